// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/designstate.h"
#include "design/rundesign.h"
#include "floor/floordocument.h"
#include "model/joistinput.h"
#include "sizing/sectionchoice.h"
#include "tables/sectionnames.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

// How the design of a mark ended, as the design command's exit code tells it: 0 passes, 1 fails,
// 3 refused, 4 out of scope (node spacing of 60 cm or more).
enum class MarkVerdict { Passes, Fails, Refused, OutOfScope };

// The design of one mark's joist, run whole as RUN runs it, its report kept in memory: how it
// ended, the messages it showed, and the inputs and values it designed with.
struct MarkDesign {
    RunOutcome outcome = RunOutcome::InputInvalid;
    QStringList messages;
    FormState form; // as the run's reads rewrote it
    JoistInput input;
    DesignState state;
};
MarkDesign designMark(const FormState& form);
MarkVerdict verdictOf(RunOutcome outcome);

// One row of a floor's schedule: the mark, its count, its span (m), spacing (cm) and height (cm),
// the section as list positions and as members' names, the verdict, the governing check and its
// ratio, the steel in kg/m, kg per joist over the span and kg for the count. A refused mark has
// none of the figures, only its messages.
struct ScheduleRow {
    QString mark;
    int count = 0;
    MarkVerdict verdict = MarkVerdict::Refused;
    QString message; // a refused mark's messages, one a line
    std::optional<double> span;
    std::optional<double> spacing;
    std::optional<double> height;
    std::optional<SectionChoice> section;
    std::optional<SectionNames> names;
    std::optional<double> weight;
    QString governing;
    std::optional<double> ratio;
    std::optional<double> weightPerJoist;
    std::optional<double> weightTotal;
};

// The floor's totals over the marks that were designed (a refused mark adds its joists alone):
// joists, steel in kg, the floor area the joists cover in m² (count × spacing × span), steel per
// m² of that area, and with a price of steel per kg the cost and the cost per m².
struct ScheduleTotals {
    qint64 joists = 0;
    double weightTotal = 0;
    double area = 0;
    std::optional<double> weightPerArea;
    std::optional<double> cost;
    std::optional<double> costPerArea;
};

struct FloorSchedule {
    QList<ScheduleRow> rows;
    ScheduleTotals totals;
    std::optional<double> price;

    bool allPass() const;
};

// What a window watching a schedule's designs reads and sets while they run on another thread: the
// marks designed so far, and a request to stop, after which the schedule is incomplete.
struct ScheduleWatch {
    std::atomic<qsizetype>* designed = nullptr;
    const std::atomic<bool>* cancel = nullptr;
};

// Designs every mark, on up to `threads` threads (0 lets the machine decide; a small floor is
// designed on one); the rows stay in the floor's order.
FloorSchedule computeSchedule(const FloorDocument& floor, std::optional<double> price, int threads = 0,
                              ScheduleWatch watch = {});
