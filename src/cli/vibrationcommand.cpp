// SPDX-License-Identifier: GPL-3.0-or-later
#include "vibrationcommand.h"

#include "commands.h"
#include "options.h"
#include "stderrprompter.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "design/validateall.h"
#include "exports/recordwriter.h"
#include "files/standardstreams.h"
#include "model/application.h"
#include "project/projectfile.h"
#include "text/boundednumber.h"
#include "vibration/floorvibration.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The options given over the project's settings; the table has read each value and kept it within
// its setting's rule.
void applyOptions(const Options& options, VibrationSettings& settings) {
    // The occupancy goes first because it replaces the settings as a whole; --damping and --live
    // are then laid over the result, so they hold whatever the occupancy brings with it.
    if (options.values.contains(u"--occupancy"_s))
        settings = settings.withOccupancy(*occupancyNamed(options.value(u"--occupancy"_s)));
    settings.damping = options.number(u"--damping"_s).value_or(settings.damping);
    settings.liveLoad = options.number(u"--live"_s).value_or(settings.liveLoad);
    // The width is itself optional in the settings. It is assigned only when the option is given,
    // since assigning an absent option would erase the width saved in the project.
    if (const std::optional<double> width = options.number(u"--floor-width"_s))
        settings.floorWidth = width;
}

// A figure with its decimals, bounded in width whatever the inputs.
QByteArray fixed(double value, int decimals) { return boundedNumber(value, decimals).toUtf8(); }

// A setting as given, in the file's syntax while that is short, otherwise in scientific form.
QByteArray setting(double value) {
    const QString text = settingNumberText(value);
    // Up to 12 characters the text stands as it is; a longer one is cut to six significant digits,
    // so a value whose text is 0.123456789012 (14 characters) is shown as 0.123457.
    return (text.size() <= 12 ? text : QString::number(value, 'g', 6)).toUtf8();
}

// The name is padded to 34 characters but never cut, so a longer name would run straight into its
// value.
QByteArray row(const char* name, const QByteArray& value) { return QByteArray(name).leftJustified(34) + value + '\n'; }

QByteArray textOf(const VibrationSettings& s, const FloorVibration& r) {
    QByteArray text = "floor vibration under walking: a serviceability estimate beside the code checks\n";
    text += row("occupancy", occupancyName(s.occupancy).toUtf8());
    text += row("damping ratio", setting(s.damping));
    text += row("live load present", setting(s.liveLoad) + " kg/m2");
    text +=
        row("floor width across the joists", s.floorWidth ? setting(*s.floorWidth) + " m" : QByteArray("not given"));
    text += row("modular ratio nd", fixed(r.modularRatio, 4));
    text += row("moment of inertia Iv", fixed(r.inertia, 2) + " cm4");
    text += row("weight per length w", fixed(r.weightPerLength, 4) + " kg/cm");
    text += row("bending deflection", fixed(r.bendingDeflection, 4) + " cm");
    text += row("web deflection", fixed(r.webDeflection, 4) + " cm");
    text += row("deflection", fixed(r.deflection, 4) + " cm");
    text += row("natural frequency fn", fixed(r.frequency, 2) + " Hz");
    text += row("effective moment of inertia Ie", fixed(r.effectiveInertia, 2) + " cm4");
    text += row("slab stiffness Ds", fixed(r.slabStiffness, 4) + " cm4/cm");
    text += row("joist stiffness Dj", fixed(r.joistStiffness, 4) + " cm4/cm");
    text += row("panel width Bj",
                fixed(r.panelWidth, 2) + " cm" + (r.panelWidthLimited ? " (two thirds of the floor's width)" : ""));
    text += row("panel weight W", fixed(r.panelWeight, 2) + " kN");
    // The acceleration is a fraction of g, shown again as a percentage: 0.005 reads as 0.00500
    // (0.500 %). The limit below follows the same pattern.
    text += row("peak acceleration ap/g", fixed(r.acceleration, 5) + " (" + fixed(r.acceleration * 100, 3) + " %)");
    text += row("limit", fixed(r.limit, 3) + " (" + fixed(r.limit * 100, 1) + " %)");
    // The 0.1 cm, 454 kg and 9 Hz are fixed words here, not read from the result, so they must be
    // kept in step with the computation that sets stiffnessGoverns and stiffnessPasses.
    text += row("point deflection under 454 kg", r.stiffnessGoverns ? fixed(r.pointDeflection, 4) + " cm (limit 0.1 cm)"
                                                                    : QByteArray("not checked at 9 Hz or below"));
    // Yes or no comes from `acceptable` alone; the three flags only supply the reasons, joined by
    // "; " when several checks fail at once.
    QByteArrayList failures;
    if (!r.accelerationPasses)
        failures << "the peak acceleration exceeds its limit";
    if (!r.frequencyPasses)
        failures << "the frequency is below 3 Hz";
    if (!r.stiffnessPasses)
        failures << "the point deflection exceeds 0.1 cm";
    text += row("acceptable", r.acceptable ? QByteArray("yes") : "no: " + failures.join("; "));
    return text;
}

QByteArray jsonOf(const FloorVibration& r) {
    // The values in the order they are found; the point deflection only where it is checked.
    const std::pair<const char*, double> values[] = {
        {"modularRatio", r.modularRatio},
        {"inertia", r.inertia},
        {"weightPerLength", r.weightPerLength},
        {"bendingDeflection", r.bendingDeflection},
        {"webDeflection", r.webDeflection},
        {"frequency", r.frequency},
        {"effectiveInertia", r.effectiveInertia},
        {"slabStiffness", r.slabStiffness},
        {"joistStiffness", r.joistStiffness},
        {"panelWidth", r.panelWidth},
        {"panelWeight", r.panelWeight},
        {"acceleration", r.acceleration},
        {"limit", r.limit},
    };
    QByteArrayList columns;
    // The keys come from the same array as the numbers written below, so an entry added to
    // `values` gets its key and its number in the same place.
    for (const auto& [key, value] : values)
        columns << key;
    columns << "acceptable"
            << "pointDeflection";
    // The sink writes into `json`, and no flush is called here, so the inner block ends the writer
    // and the sink before the bytes are returned.
    QByteArray json;
    {
        ExportSink sink(json);
        RecordWriter writer(sink, RecordWriter::Format::Json, columns, RecordWriter::Shape::Object);
        writer.beginRecord();
        for (const auto& [key, value] : values)
            writer.number(value);
        // Values are matched to columns by position: these two must follow the numbers in the
        // order in which their keys were appended. Where the stiffness is not checked, skip()
        // takes the last column's turn.
        writer.boolean(r.acceptable);
        if (r.stiffnessGoverns)
            writer.number(r.pointDeflection);
        else
            writer.skip();
        writer.endRecord();
        writer.finish();
    }
    return json;
}

} // namespace

int vibrationCommand(const Options& options) {
    QString message;
    StderrPrompter prompter;
    std::optional<FormState> form = readProjectFile(options.project, &message);
    VibrationSettings settings;
    // Without a readable project the settings keep their defaults; the failure is reported just
    // below, before the form is dereferenced.
    if (form)
        settings = form->vibration;
    applyOptions(options, settings);
    if (!form) {
        prompter.showMessage(message, kAppTitle);
        return kExitUsage;
    }

    // The inputs are read and checked as a run reads them; the estimate needs no report.
    Design design(prompter);
    // Validation has to come before the estimate, because it carries the form's fields into
    // design.input, which the computation then reads.
    if (!validateInputs(design, *form))
        return kExitInputInvalid;
    const FloorVibration result = computeFloorVibration(design.input, settings);
    // A value that is not finite ends the command before anything reaches standard output, and
    // counts as invalid input rather than as a floor that fails.
    if (const std::optional<VibrationValue> missing = firstValueNotFinite(result)) {
        prompter.showMessage(estimateNotMadeMessage(*missing), kAppTitle);
        return kExitInputInvalid;
    }
    // The result is printed whether or not it is acceptable; only the exit code differs. The
    // settings used appear in the text form alone, as the JSON is made from the result only.
    standardstreams::writeOut(options.has(u"--json"_s) ? jsonOf(result) : textOf(settings, result));
    return result.acceptable ? kExitAcceptable : kExitNotAcceptable;
}

// Pairs the command word with its handler while the program's static objects are constructed.
static const HandlerEntry kVibration("vibration", vibrationCommand);
