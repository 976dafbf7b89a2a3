// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fabricationsettings.h"
#include "model/vibrationsettings.h"

#include <QString>
#include <QStringList>

#include <array>

// The ten typed fields of the main window, in window and file order.
enum class Field {
    Span,
    Spacing,
    DeadLoad,
    LiveLoad,
    ConstructionLoad,
    JoistHeight,
    FloorThickness,
    SlabThickness,
    DiagonalAngle,
    ConcreteStrength
};
inline constexpr int kFieldCount = 10;

// The eight drop-down lists of the main window, in window and file order.
enum class List { PlateWidth, PlateThickness, Angle, TopBar, DiagonalBar, BottomBar, BarSteel, PlateSteel };
inline constexpr int kListCount = 8;

// What the print dialog shows: three section ticks, the text-file tick and the enabled states.
// Ticks are 0 (clear) or 1 (ticked), as the dialog's check boxes hold them.
struct PrintState {
    int inputData = 0;      // "اطلاعات ورودي"
    int elasticDesign = 0;  // "طراحي به روش الاستيک"
    int ultimateDesign = 0; // "طراحي به روش حدي "
    int toTextFile = 0;     // "PRINT TO TEXT FILE:"
    bool elasticEnabled = true;
    bool ultimateEnabled = true;
    QString fileName;
    bool fileNameEnabled = false;
    bool okEnabled = true;
    bool browseEnabled = false;

    bool operator==(const PrintState&) const = default;
};

// The texts and selections the main window shows, with the print dialog's state, the settings
// of the floor-vibration estimate and how the joist is made: what the read operations read and
// rewrite and what a project file keeps. A selection of -1 means none.
struct FormState {
    std::array<QString, kFieldCount> texts;
    std::array<int, kListCount> selections{};
    PrintState print;
    VibrationSettings vibration;
    FabricationSettings fabrication;

    QString& text(Field field) { return texts[static_cast<int>(field)]; }
    const QString& text(Field field) const { return texts[static_cast<int>(field)]; }
    int& selection(List list) { return selections[static_cast<int>(list)]; }
    int selection(List list) const { return selections[static_cast<int>(list)]; }

    // The entry text the list shows, or an empty text when nothing valid is selected.
    QString selectedText(List list) const;

    // Start-up texts and selections; a new project differs only in the slab text.
    static FormState startup();
    static FormState newProject();

    bool operator==(const FormState&) const = default;
};

// The entries of one list, in order.
const QStringList& listEntries(List list);
