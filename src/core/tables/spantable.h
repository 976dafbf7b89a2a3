// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"
#include "sizing/sizing.h"
#include "vibration/floorvibration.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

// What a span table is asked for: a project, whose spacing, loads, slab, floor build-up, diagonal
// angle, concrete and steel grades every cell keeps, and the spans (m), live loads (kg/m²) and
// joist heights (cm) it is drawn up for, each as its field keeps it (tableaxes). Without heights
// the project's own joist height is taken. An optional price of steel per kg.
struct SpanTableRequest {
    FormState project;
    QList<double> spans;
    QList<double> liveLoads;
    QList<double> heights;
    std::optional<double> pricePerKg;
    // Every cell's section must also pass the floor-vibration estimate under the project's
    // vibration settings.
    bool vibration = false;
};

// One cell of the table, for one span (m) and live load (kg/m²): the lightest section of the
// member lists that passes every check of a full run at some height (and the floor-vibration
// estimate when the request demands it), with the height (cm) and
// floor thickness (cm) it was found at, its steel per m² of floor (kg/m²) and cost per m² of floor;
// and the lowest height at which any section passes (cm). No section when none passes at any
// height; the other values are then 0.
struct SpanTableCell {
    double span = 0;
    double liveLoad = 0;
    std::optional<SizedSection> section;
    double height = 0;
    double floorThickness = 0;
    double minHeight = 0;
    double weightPerArea = 0;
    std::optional<double> costPerArea;
};

// A whole table: the request's axes (the heights as searched), the project's spacing (cm) and the
// cells, span by span and within a span in the order of the live loads. `messages` holds, each
// once, what left cells without a section: the cross-field rule their inputs break whatever the
// section. For refused project inputs the status is InputInvalid, the messages are those of the
// refused fields and there are no cells; a cancelled table has no cells either.
struct SpanTable {
    SizingStatus status = SizingStatus::Completed;
    QStringList messages;
    QList<double> spans;
    QList<double> liveLoads;
    QList<double> heights;
    double spacing = 0;
    std::optional<double> pricePerKg;
    bool vibration = false; // the sections pass the floor-vibration estimate too
    // Where cells have no section because the floor-vibration estimate of sections that pass
    // every code check could not be made: the first value that was not finite.
    std::optional<VibrationValue> vibrationNotMade;
    QList<SpanTableCell> cells;

    const SpanTableCell& cell(qsizetype span, qsizetype liveLoad) const {
        return cells[span * liveLoads.size() + liveLoad];
    }
    bool anySection() const;
};

// How a table is computed. `progress` and `cellFinished` are called on the thread that computes
// the table, never two at once, as the cells are finished (`cellFinished` with the cell's index in
// `cells`); the counts of `progress` never decrease and the last reports every cell. When `cancel`
// becomes true the table stops soon after and comes back Cancelled.
struct SpanTableOptions {
    SizingCatalogue catalogue = SizingCatalogue::full();
    int threads = 0; // 0: as many as workers::available() gives, no more than the spans
    std::function<void(qint64 done, qint64 total)> progress;
    std::function<void(qsizetype index, const SpanTableCell& cell)> cellFinished;
    const std::atomic<bool>* cancel = nullptr;
    // The cells of a span share each section's floor-vibration verdict at a height, found once,
    // and a screen passes over the sections bound to fail it; without, every cell makes every
    // estimate in full. Both give the same table.
    bool shareVibrationVerdicts = true;
};

// The project as one search of the table designs it: the span, the live load and the joist height
// given, and the floor thickness shifted by as much as the height, so that the slab and the
// build-up above the angle stay as they are.
FormState spanTableForm(const FormState& project, double span, double liveLoad, double height);

SpanTable computeSpanTable(const SpanTableRequest& request, const SpanTableOptions& options = {});
