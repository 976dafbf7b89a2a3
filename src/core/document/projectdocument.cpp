// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/projectdocument.h"

#include "model/readoperations.h"

#include <QFileInfo>

// Holds one project's form state and keeps the design session's angle section, the file name and
// the mark of unsaved changes in step with it. Bulk replacement goes through takeInputs, which
// emits nothing, so that each caller signals after its own fields are set. Edits of a single
// control emit nothing either, and leave the mark to a separate markChanged call.
ProjectDocument::ProjectDocument(Prompter& prompter, QObject* parent)
    : QObject(parent), design_(prompter), form_(FormState::startup()) {}

FormState ProjectDocument::inputs() const {
    FormState form = form_;
    form.print = PrintState();
    return form;
}

void ProjectDocument::takeInputs(const FormState& form) {
    // Everything but the print dialog's state, so that every setting a project keeps comes along.
    const PrintState print = form_.print;
    form_ = form;
    form_.print = print;
    // Must follow the assignment above, since the section is loaded for the form now held.
    loadAngleSection(design_.input, form_);
}

void ProjectDocument::setInputs(const FormState& form) {
    takeInputs(form);
    emit inputsReplaced();
}

void ProjectDocument::setText(Field field, const QString& text) { form_.text(field) = text; }

void ProjectDocument::setSelection(List list, int index) {
    form_.selection(list) = index;
    // The angle follows its list at once, however the list was changed.
    if (list == List::Angle)
        loadAngleSection(design_.input, form_);
}

void ProjectDocument::setPrintState(const PrintState& print) {
    if (form_.print == print)
        return;
    form_.print = print;
    emit printStateReplaced();
}

void ProjectDocument::allowDesignSections() {
    PrintState print = form_.print;
    print.elasticEnabled = true;
    print.ultimateEnabled = true;
    setPrintState(print);
}

QString ProjectDocument::projectName() const { return hasFileName_ ? QFileInfo(filePath_).fileName() : QString(); }

void ProjectDocument::markChanged() {
    // Only the step from unmodified to modified emits; further edits stay silent.
    if (modified_)
        return;
    modified_ = true;
    emit changed();
}

void ProjectDocument::markSaved(const QString& path) {
    modified_ = false;
    hasFileName_ = true;
    filePath_ = path;
    emit saved(path);
}

void ProjectDocument::markKept() {
    if (!modified_)
        return;
    modified_ = false;
    // The same signal as for setting the mark, so a listener has to ask isModified() which way it
    // went.
    emit changed();
}

void ProjectDocument::open(const QString& path, const FormState& form) {
    takeInputs(form);
    hasFileName_ = true;
    filePath_ = path;
    modified_ = false;
    emit inputsReplaced();
    // takeInputs kept the previous print state, so the file's own is applied here;
    // printStateReplaced goes out only if the two differ.
    setPrintState(form.print);
    emit opened(path);
}

void ProjectDocument::startNew() {
    modified_ = false;
    hasFileName_ = false;
    filePath_.clear();
    takeInputs(FormState::newProject());
    emit inputsReplaced();
    setPrintState(PrintState());
}
