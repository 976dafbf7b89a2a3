// SPDX-License-Identifier: GPL-3.0-or-later
#include "floorchooser.h"

#include "floor/floordocument.h"
#include "floor/markname.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

// Both letter cases are listed, so that a project named in capitals is found also where a dialog
// matches patterns by case.
const QString kProjectFilter = u"پروژه ها (*.plx *.PLX)"_s;
const QString kFloorFilter = u"طبقه ها (*.plxf)"_s;

// A mark's name, and with `count` its number of joists, in one small dialog.
std::optional<FloorChooser::NewMark> askMark(const QString& title, const QString& name, bool withCount,
                                             QWidget* parent) {
    // The dialog lives on the stack and owns its widgets, so the answer is copied out of them
    // before the function returns.
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLayoutDirection(Qt::RightToLeft);
    auto* nameEdit = new QLineEdit(name, &dialog);
    nameEdit->setObjectName(u"MARKNAME"_s);
    nameEdit->setMaxLength(markname::kLongestName);
    auto* countEdit = new QSpinBox(&dialog);
    countEdit->setObjectName(u"MARKCOUNT"_s);
    countEdit->setRange(1, kLargestMarkCount);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QFormLayout(&dialog);
    layout->addRow(u"نام تير:"_s, nameEdit);
    // Without a count the spin box stays out of the form and hidden. Its range starts at 1, which
    // lifts its value from 0 to 1, so the answer then carries a count of 1.
    if (withCount)
        layout->addRow(u"تعداد:"_s, countEdit);
    else
        countEdit->hide();
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The name is only trimmed here. An empty or unfit one is still returned, and the caller
    // judges it.
    return FloorChooser::NewMark{nameEdit->text().trimmed(), countEdit->value()};
}

} // namespace

std::optional<FloorChooser::NewMark> DialogFloorChooser::askNewMark(const QString& suggested, QWidget* parent) {
    return askMark(u"تير تازه طبقه"_s, suggested, true, parent);
}

std::optional<QString> DialogFloorChooser::askMarkName(const QString& current, QWidget* parent) {
    const std::optional<NewMark> answer = askMark(u"نام تازه تير"_s, current, false, parent);
    if (!answer)
        return std::nullopt;
    return answer->name;
}

QStringList DialogFloorChooser::askProjectFiles(QWidget* parent) {
    return QFileDialog::getOpenFileNames(parent, u"پروژه هايي که تير طبقه ميشوند"_s, QString(), kProjectFilter);
}

std::optional<int> DialogFloorChooser::askTypes(int most, QWidget* parent) {
    QInputDialog dialog(parent);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setWindowTitle(u"طراحي همه تيرها"_s);
    dialog.setLabelText(u"بيشترين شمار تيپ ها (صفر: هر تير سبکترين مقطع خود):"_s);
    dialog.setInputMode(QInputDialog::IntInput);
    // The range runs from 0 to `most`: for a floor of 8 marks the user may give 0 to 8.
    dialog.setIntRange(0, most);
    dialog.setIntValue(0);
    // 0 is a real answer, so a cancelled dialog has to come back as no value and not as 0.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.intValue();
}

QString DialogFloorChooser::askOpenFloor(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, u"باز کردن طبقه"_s, QString(), kFloorFilter);
}

// The path comes back as the user gave it, empty when cancelled; a missing suffix is the caller's
// to add.
QString DialogFloorChooser::askSavePath(const QString& suggested, const QString& filter, QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, u"ذخيره"_s, suggested, filter);
}
