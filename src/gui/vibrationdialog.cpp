// SPDX-License-Identifier: GPL-3.0-or-later
#include "vibrationdialog.h"

#include "fonts.h"
#include "messagetext.h"

#include "model/application.h"
#include "model/prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Lets the user edit the floor-vibration settings while the estimate beside them is remade at
// every change. Edits lead to refresh, which reads the fields through settings(), computes the
// result and either hands it to showEstimate or puts dashes and a reason in its place. A change of
// occupancy first moves fields that hold the old defaults. OK checks the fields once more and
// passes the settings to the callback given at construction; cancelling leaves that callback
// uncalled.
struct Row {
    const char* name;
    QString label;
    QString unit;
};

// The values in the order the estimate finds them, each with the symbol an engineer knows it by.
const Row kValueRows[] = {
    {"ModularRatio", u"نسبت مدول الاستيسيته فولاد به مدول ديناميکي بتن (nd)"_s, QString()},
    {"Inertia", u"ممان اينرسي مقطع مرکب با مدول ديناميکي بتن (Iv)"_s, u"cm^4"_s},
    {"WeightPerLength", u"بار مرده و زنده موجود بر هر تيرچه (w)"_s, u"kg/cm"_s},
    {"BendingDeflection", u"تغيير مکان ناشي از خمش (Δb)"_s, u"cm"_s},
    {"WebDeflection", u"تغيير مکان ناشي از تغيير طول ميلگردهاي قطري (Δw)"_s, u"cm"_s},
    {"Deflection", u"تغيير مکان کل (Δ)"_s, u"cm"_s},
    {"Frequency", u"فرکانس طبيعي کف (fn)"_s, u"Hz"_s},
    {"EffectiveInertia", u"ممان اينرسي موثر (Ie)"_s, u"cm^4"_s},
    {"SlabStiffness", u"سختي دال در واحد عرض (Ds)"_s, u"cm^4/cm"_s},
    {"JoistStiffness", u"سختي تيرچه ها در واحد عرض (Dj)"_s, u"cm^4/cm"_s},
    {"PanelWidth", u"عرض موثر پانل (Bj)"_s, u"cm"_s},
    {"PanelWeight", u"وزن موثر پانل (W)"_s, u"kN"_s},
    {"Acceleration", u"شتاب حداکثر ناشي از راه رفتن (ap/g)"_s, u"%"_s},
    {"Limit", u"حد مجاز شتاب"_s, u"%"_s},
    {"PointDeflection", u"تغيير مکان زير بار متمرکز 454 کيلوگرم، بالاي 9 هرتز (δ1)"_s, u"cm"_s},
    {"Verdict", QString(), QString()},
};

// These three labels are constants because the refusal message in okClicked must name a field with
// the same words the form shows.
const QString kDampingLabel = u"نسبت ميرايي (β)"_s;
const QString kLiveLoadLabel = u"بار زنده موجود هنگام راه رفتن"_s;
const QString kFloorWidthLabel = u"عرض کف عمود بر تيرچه ها"_s;

// Fixed notation with trailing zeros kept: number(0.5, 3) gives "0.500".
QString number(double value, int decimals) { return QString::number(value, 'f', decimals); }

// The dialog runs right to left, where Qt mirrors AlignLeft; AlignAbsolute keeps the text at the
// true left.
QLabel* valueLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Each value beside its unit, numbers and words alike.
    label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLineEdit* settingEdit(const QString& name, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFixedWidth(92);
    return edit;
}

} // namespace

// shownOccupancy_ starts from the given settings, so that the first change of occupancy is
// compared with the right set of defaults.
VibrationDialog::VibrationDialog(const JoistInput& input, const VibrationSettings& settings, Prompter& prompter,
                                 std::function<void(const VibrationSettings&)> apply, QWidget* parent)
    : QDialog(parent), input_(input), prompter_(prompter), apply_(std::move(apply)),
      shownOccupancy_(settings.occupancy) {
    setObjectName(u"VibrationDialog"_s);
    setWindowTitle(u"FLOOR VIBRATION"_s);
    setModal(true);
    setLayoutDirection(Qt::RightToLeft);
    setFont(persianFont(9.5));

    auto* note = new QLabel(u"برآورد ارتعاش کف ناشي از راه رفتن، براي تيرچه هاي دو سر ساده روي تکيه گاه صلب. "
                            u"اين برآورد خارج از کنترلهاي آيين نامه است و نتيجه طراحي را تغيير نميدهد."_s,
                            this);
    note->setObjectName(u"Note"_s);
    note->setWordWrap(true);

    auto* settingsBox = new QGroupBox(u"تنظيمات"_s, this);
    auto* settingsGrid = new QGridLayout(settingsBox);
    occupancy_ = new QComboBox(settingsBox);
    occupancy_->setObjectName(u"Occupancy"_s);
    // Items are added in the order of the enum from 0, so a combo index and an Occupancy convert
    // into each other by a plain cast. settings() and occupancyChanged rely on this.
    for (int i = 0; i < kOccupancyCount; ++i)
        occupancy_->addItem(occupancyTitle(static_cast<Occupancy>(i)));
    occupancy_->setCurrentIndex(static_cast<int>(settings.occupancy));
    damping_ = settingEdit(u"Damping"_s, settingNumberText(settings.damping), settingsBox);
    liveLoad_ = settingEdit(u"LiveLoad"_s, settingNumberText(settings.liveLoad), settingsBox);
    // A width that is not set shows as an empty field with the placeholder, and an empty field is
    // read back as not set.
    floorWidth_ = settingEdit(u"FloorWidth"_s,
                              settings.floorWidth ? settingNumberText(*settings.floorWidth) : QString(), settingsBox);
    floorWidth_->setPlaceholderText(u"داده نشده"_s);
    const std::pair<QString, QWidget*> settingRows[] = {
        {u"نوع کاربري"_s, occupancy_},
        {kDampingLabel, damping_},
        {kLiveLoadLabel, liveLoad_},
        {kFloorWidthLabel, floorWidth_},
    };
    // Runs parallel to settingRows: a new setting needs an entry in both arrays and a higher bound
    // in the loop below.
    const QString settingUnits[] = {QString(), u"(3% = 0.03)"_s, u"kg/m^2"_s, u"m"_s};
    for (int row = 0; row < 4; ++row) {
        settingsGrid->addWidget(new QLabel(settingRows[row].first, settingsBox), row, 0);
        settingsGrid->addWidget(settingRows[row].second, row, 1, Qt::AlignLeading);
        settingsGrid->addWidget(new QLabel(settingUnits[row], settingsBox), row, 2);
    }
    settingsGrid->setColumnStretch(0, 1);

    auto* valuesBox = new QGroupBox(u"مقادير برآورد"_s, this);
    auto* valuesGrid = new QGridLayout(valuesBox);
    valuesGrid->setVerticalSpacing(3);
    // One index serves for the row table, the label array and the grid row. showEstimate reaches
    // the labels through the named indexes, so the order of kValueRows has to match those names,
    // or values would appear beside the wrong text.
    for (int i = 0; i < kValueCount; ++i) {
        values_[i] = valueLabel(kValueRows[i].name, valuesBox);
        // The verdict's label is created here with the others but placed after the loop, without a
        // caption or unit.
        if (i == Verdict)
            continue;
        valuesGrid->addWidget(new QLabel(kValueRows[i].label, valuesBox), i, 0);
        valuesGrid->addWidget(values_[i], i, 1);
        valuesGrid->addWidget(new QLabel(kValueRows[i].unit, valuesBox), i, 2);
    }
    // The verdict closes the values across the whole box.
    QFont verdictFont = values_[Verdict]->font();
    verdictFont.setBold(true);
    values_[Verdict]->setFont(verdictFont);
    values_[Verdict]->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    values_[Verdict]->setWordWrap(true);
    valuesGrid->addWidget(values_[Verdict], Verdict, 0, 1, 3);
    valuesGrid->setColumnStretch(0, 1);
    valuesGrid->setColumnMinimumWidth(1, 120);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(u"تاييد"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"OK"_s);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(u"انصراف"_s, QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"CANCEL"_s);
    // OK goes to okClicked and not straight to accept(), so that a refused setting can keep the
    // dialog open.
    connect(ok, &QPushButton::clicked, this, &VibrationDialog::okClicked);
    connect(cancel, &QPushButton::clicked, this, &VibrationDialog::reject);

    // The settings beside the values they give, so that the dialog fits a small screen.
    auto* settingsColumn = new QVBoxLayout;
    settingsColumn->addWidget(settingsBox);
    settingsColumn->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(settingsColumn);
    columns->addWidget(valuesBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    // Connected after the fields have been filled, so filling them starts no estimate; the
    // refresh() at the end makes the first one.
    connect(occupancy_, &QComboBox::currentIndexChanged, this, &VibrationDialog::occupancyChanged);
    for (QLineEdit* edit : {damping_, liveLoad_, floorWidth_})
        connect(edit, &QLineEdit::textChanged, this, &VibrationDialog::refresh);
    refresh();
}

// Gives null for Occupancy, which is a combo box and has no line edit. okClicked may use the
// result unchecked because firstRefusedSetting does not return Occupancy.
QLineEdit* VibrationDialog::editOf(VibrationSetting setting) const {
    switch (setting) {
    case VibrationSetting::Damping:
        return damping_;
    case VibrationSetting::LiveLoad:
        return liveLoad_;
    case VibrationSetting::FloorWidth:
        return floorWidth_;
    case VibrationSetting::Occupancy:
        break;
    }
    return nullptr;
}

// Checks in a fixed order: damping, live load, floor width. With several bad fields the first of
// these is reported, and the next one at the following OK. Spaces around the text are ignored.
std::optional<VibrationSetting> VibrationDialog::firstRefusedSetting() const {
    auto refused = [](VibrationSetting setting, const QLineEdit* edit) {
        return !settingValueOf(setting, edit->text().trimmed());
    };
    if (refused(VibrationSetting::Damping, damping_))
        return VibrationSetting::Damping;
    if (refused(VibrationSetting::LiveLoad, liveLoad_))
        return VibrationSetting::LiveLoad;
    // An empty width is a width not given.
    if (!floorWidth_->text().trimmed().isEmpty() && refused(VibrationSetting::FloorWidth, floorWidth_))
        return VibrationSetting::FloorWidth;
    return std::nullopt;
}

std::optional<VibrationSettings> VibrationDialog::settings() const {
    // This check comes first because the optionals below are dereferenced without a test of their
    // own.
    if (firstRefusedSetting())
        return std::nullopt;
    VibrationSettings settings;
    settings.occupancy = static_cast<Occupancy>(occupancy_->currentIndex());
    settings.damping = *settingNumberOf(damping_->text().trimmed());
    settings.liveLoad = *settingNumberOf(liveLoad_->text().trimmed());
    if (!floorWidth_->text().trimmed().isEmpty())
        settings.floorWidth = *settingNumberOf(floorWidth_->text().trimmed());
    return settings;
}

void VibrationDialog::occupancyChanged() {
    // A damping or live load at the old occupancy's default moves to the new one's, as a project's
    // settings do; one typed on purpose stays.
    const Occupancy now = static_cast<Occupancy>(occupancy_->currentIndex());
    auto follow = [](QLineEdit* edit, double oldDefault, double newDefault) {
        // Compared as numbers, not as text. If the old default were 0.03 and the new one 0.05, a
        // field holding 0.03 would become 0.05 and one holding 0.04 would stay.
        const std::optional<double> value = settingNumberOf(edit->text().trimmed());
        if (value && *value == oldDefault)
            edit->setText(settingNumberText(newDefault));
    };
    {
        // Each setText would otherwise emit textChanged and run refresh, the first time with one
        // field moved and the other not. The blockers end with this scope, and the single refresh
        // below does the work.
        const QSignalBlocker dampingQuiet(damping_), liveQuiet(liveLoad_);
        follow(damping_, defaultDamping(shownOccupancy_), defaultDamping(now));
        follow(liveLoad_, defaultLiveLoad(shownOccupancy_), defaultLiveLoad(now));
    }
    // Updated only after both fields have been compared, since the comparison needs the previous
    // occupancy's defaults.
    shownOccupancy_ = now;
    refresh();
}

// Ends in one of three states: the estimate, a request to correct the settings when a field is
// refused, or the name of the value that did not come out finite.
void VibrationDialog::refresh() {
    const std::optional<VibrationSettings> current = settings();
    // With refused settings nothing is computed; the default-constructed result is a filler that
    // does not reach the labels.
    const FloorVibration result = current ? computeFloorVibration(input_, *current) : FloorVibration();
    const std::optional<VibrationValue> missing = current ? firstValueNotFinite(result) : std::nullopt;
    // The reason is longer than a verdict and wraps: its two lines are made room for, growing the
    // dialog if need be, and given back once the estimate is made again.
    values_[Verdict]->setMinimumHeight(missing ? 2 * values_[Verdict]->fontMetrics().lineSpacing() + 4 : 0);
    if (current && !missing) {
        showEstimate(result);
        return;
    }
    // Clears every label, so that no number from earlier settings stays beside the new ones. The
    // verdict gets its dash here too and is overwritten just below.
    for (QLabel* value : values_)
        value->setText(u"—"_s);
    // Which value could not be computed tells the engineer which setting or member to look at.
    values_[Verdict]->setText(current ? isolatedForDisplay(estimateNotMadeMessage(*missing))
                                      : u"نتيجه برآورد: مقادير تنظيمات را اصلاح نماييد"_s);
}

// Expects a result whose values refresh has found finite. The decimals are set value by value, and
// the units stand in kValueRows.
void VibrationDialog::showEstimate(const FloorVibration& r) {
    values_[ModularRatio]->setText(number(r.modularRatio, 3));
    values_[Inertia]->setText(number(r.inertia, 1));
    values_[WeightPerLength]->setText(number(r.weightPerLength, 3));
    values_[BendingDeflection]->setText(number(r.bendingDeflection, 3));
    values_[WebDeflection]->setText(number(r.webDeflection, 3));
    values_[Deflection]->setText(number(r.deflection, 3));
    values_[Frequency]->setText(number(r.frequency, 2));
    values_[EffectiveInertia]->setText(number(r.effectiveInertia, 1));
    values_[SlabStiffness]->setText(number(r.slabStiffness, 3));
    values_[JoistStiffness]->setText(number(r.joistStiffness, 3));
    values_[PanelWidth]->setText(number(r.panelWidth, 1) + (r.panelWidthLimited ? u" (2/3 عرض کف)"_s : QString()));
    values_[PanelWeight]->setText(number(r.panelWeight, 2));
    // The result holds fractions of g and the row's unit is percent: 0.0045 is shown as "0.450",
    // and a limit of 0.005 as "0.5".
    values_[Acceleration]->setText(number(r.acceleration * 100, 3));
    values_[Limit]->setText(number(r.limit * 100, 1));
    // The deflection under the point load is shown only where the stiffness check governs;
    // elsewhere the row has a dash.
    values_[PointDeflection]->setText(r.stiffnessGoverns ? number(r.pointDeflection, 3) + u" (حداکثر 0.1)" : u"—"_s);
    // Gathers a reason for each check that failed. With acceleration and frequency both failing,
    // the verdict gives the two reasons separated by a comma; an acceptable result ignores the
    // list.
    QStringList failures;
    if (!r.accelerationPasses)
        failures << u"شتاب بيش از حد مجاز"_s;
    if (!r.frequencyPasses)
        failures << u"فرکانس کمتر از 3 هرتز"_s;
    if (!r.stiffnessPasses)
        failures << u"تغيير مکان زير بار متمرکز بيش از 0.1 سانتيمتر"_s;
    values_[Verdict]->setText(u"نتيجه برآورد: "_s +
                              (r.acceptable ? u"قابل قبول"_s : u"غير قابل قبول، "_s + failures.join(u"، "_s)));
}

void VibrationDialog::okClicked() {
    if (const std::optional<VibrationSetting> refused = firstRefusedSetting()) {
        // The last branch can only be the floor width, the one setting left that
        // firstRefusedSetting returns.
        const QString label = *refused == VibrationSetting::Damping    ? kDampingLabel
                              : *refused == VibrationSetting::LiveLoad ? kLiveLoadLabel
                                                                       : kFloorWidthLabel;
        prompter_.showMessage(u"مقدار "_s + label + u" بايد " + acceptedValuesText(*refused) + u" باشد", kAppTitle);
        // After the message, the refused field has the focus with its text selected, so typing
        // replaces the bad value. The return leaves the dialog open and apply_ uncalled.
        editOf(*refused)->setFocus(Qt::OtherFocusReason);
        editOf(*refused)->selectAll();
        return;
    }
    // settings() holds a value here, because no field was refused above. The callback runs before
    // accept() closes the dialog, so the new settings are handed over by the time it is gone.
    apply_(*settings());
    accept();
}
