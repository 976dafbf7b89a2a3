// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/design.h"
#include "model/formstate.h"

#include <QObject>
#include <QString>

class Prompter;

// One open project: the form state its windows show and edit (the ten field texts, the eight list
// selections, the print dialog's state and the project's further settings), the design session that
// reads them (values in the session's units: cm, kg, kg/cm²), the file it was saved to or opened
// from, whether it has one, and the mark of changes not saved. It knows nothing of windows, so
// that a floor may hold several side by side; each window shows it and follows its signals.
class ProjectDocument : public QObject {
    Q_OBJECT
public:
    // Messages and questions of the design session go through `prompter`.
    explicit ProjectDocument(Prompter& prompter, QObject* parent = nullptr);

    // Everything a project file keeps.
    const FormState& form() const { return form_; }
    // The texts, selections and settings that the read operations take, the print dialog's state
    // left at its default.
    FormState inputs() const;
    // Takes texts, selections and settings (the print dialog's state stays); selecting the angle
    // loads it, also when the selection was already there. Tells the windows.
    void setInputs(const FormState& form);
    // A window's own edit of one control, which it already shows.
    void setText(Field field, const QString& text);
    void setSelection(List list, int index);
    // The print dialog's state; the windows are told when it differs from the one held.
    void setPrintState(const PrintState& print);
    // A design run in which every check passed lets the two design sections be printed.
    void allowDesignSections();

    Design& design() { return design_; }
    const Design& design() const { return design_; }

    // True once a save or an open has succeeded, until NEW.
    bool hasFileName() const { return hasFileName_; }
    void setHasFileName(bool named) { hasFileName_ = named; }
    // The path formed by the latest save or open request, whether or not it then succeeded; the
    // print dialog puts its output file there too.
    QString currentFilePath() const { return currentFilePath_; }
    void setCurrentFilePath(const QString& path) { currentFilePath_ = path; }
    // The file the project was last saved to or opened from, and its name; empty while it has none.
    QString filePath() const { return hasFileName_ ? filePath_ : QString(); }
    QString projectName() const;

    // Whether the project has changes made since its last save or open.
    bool isModified() const { return modified_; }
    void markChanged();
    void markSaved(const QString& path);
    // The changes were kept somewhere other than a project file (a floor's mark): no mark of
    // changes, and no file.
    void markKept();
    // Takes everything a project file keeps from the file at `path`.
    void open(const QString& path, const FormState& form);
    // A new project: the new project's texts and selections, the print dialog's first state, no file.
    void startNew();

signals:
    // The mark of changes not saved was set.
    void changed();
    void saved(const QString& filePath);
    void opened(const QString& filePath);
    // Texts, selections or settings changed other than by the window's own edit of a control.
    void inputsReplaced();
    void printStateReplaced();

private:
    void takeInputs(const FormState& form);

    Design design_;
    FormState form_;
    bool hasFileName_ = false;
    QString currentFilePath_;
    QString filePath_;
    bool modified_ = false;
};
