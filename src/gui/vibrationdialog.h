// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/joistinput.h"
#include "model/vibrationsettings.h"
#include "vibration/floorvibration.h"

#include <QDialog>

#include <array>
#include <functional>

class Prompter;
class QComboBox;
class QLabel;
class QLineEdit;

// FLOOR VIBRATION: the floor-vibration estimate of the main window's joist, a serviceability
// estimate beside the code checks. It shows the project's settings (occupancy, damping, the live
// load present under walking in kg/m², the floor's width across the joists in m) for editing, and
// every value of the estimate for them, computed afresh as they change. OK hands the settings back
// to the project; CANCEL keeps the project's as they were.
class VibrationDialog : public QDialog {
    Q_OBJECT
public:
    // `apply` receives the settings on OK. Messages about a setting go through `prompter`.
    VibrationDialog(const JoistInput& input, const VibrationSettings& settings, Prompter& prompter,
                    std::function<void(const VibrationSettings&)> apply, QWidget* parent = nullptr);

    // The settings as the controls hold them; none while one of them is not a value it takes.
    std::optional<VibrationSettings> settings() const;

private:
    enum Value {
        ModularRatio,
        Inertia,
        WeightPerLength,
        BendingDeflection,
        WebDeflection,
        Deflection,
        Frequency,
        EffectiveInertia,
        SlabStiffness,
        JoistStiffness,
        PanelWidth,
        PanelWeight,
        Acceleration,
        Limit,
        PointDeflection,
        Verdict,
        kValueCount
    };

    void occupancyChanged();
    void refresh();
    void showEstimate(const FloorVibration& result);
    void okClicked();
    // The first setting whose text is not a value it takes, or none.
    std::optional<VibrationSetting> firstRefusedSetting() const;
    QLineEdit* editOf(VibrationSetting setting) const;

    JoistInput input_;
    Prompter& prompter_;
    std::function<void(const VibrationSettings&)> apply_;
    Occupancy shownOccupancy_ = Occupancy::Office;

    QComboBox* occupancy_ = nullptr;
    QLineEdit* damping_ = nullptr;
    QLineEdit* liveLoad_ = nullptr;
    QLineEdit* floorWidth_ = nullptr;
    std::array<QLabel*, kValueCount> values_{};
};
