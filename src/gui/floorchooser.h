// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// What the floor window asks of the user beyond messages and questions: a new mark's name and
// count, a mark's new name, the project files to take in, and the files a floor or an export is
// read from or written to. An empty answer is a cancelled question.
class FloorChooser {
public:
    struct NewMark {
        QString name;
        int count = 1;
    };

    virtual ~FloorChooser() = default;

    virtual std::optional<NewMark> askNewMark(const QString& suggested, QWidget* parent) = 0;
    virtual std::optional<QString> askMarkName(const QString& current, QWidget* parent) = 0;
    virtual QStringList askProjectFiles(QWidget* parent) = 0;
    // How many distinct types (a section at a height) the floor may take, 0 for each mark its
    // own lightest; at most `most`.
    virtual std::optional<int> askTypes(int most, QWidget* parent) = 0;
    virtual QString askOpenFloor(QWidget* parent) = 0;
    // `suggested` is a path, `filter` a file dialog's filter ("... (*.csv)").
    virtual QString askSavePath(const QString& suggested, const QString& filter, QWidget* parent) = 0;
};

// Asks with the desktop's dialogs, in Persian, right to left.
class DialogFloorChooser : public FloorChooser {
public:
    std::optional<NewMark> askNewMark(const QString& suggested, QWidget* parent) override;
    std::optional<QString> askMarkName(const QString& current, QWidget* parent) override;
    QStringList askProjectFiles(QWidget* parent) override;
    std::optional<int> askTypes(int most, QWidget* parent) override;
    QString askOpenFloor(QWidget* parent) override;
    QString askSavePath(const QString& suggested, const QString& filter, QWidget* parent) override;
};
