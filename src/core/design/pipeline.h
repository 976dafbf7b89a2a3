// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/check.h"
#include "design/designstate.h"
#include "model/joistinput.h"

#include <QList>

#include <span>

class Design;

// The steps of a design, in the order a run takes them and its report holds their sections.
enum class DesignStepId {
    BareJoist,
    CompositeSection,
    StressControls,
    Slenderness,
    Shear,
    Deflection,
    Ultimate,
    SlabAndTies,
};

// The adequacy flags of a run, in the order its verdict looks at them: a failing check of a step
// clears its step's flag.
enum class Adequacy { None, Section, Elastic, Ultimate };

// How a printout takes a step: its lines written, its values computed for the later steps without
// a line, or left out. A printout of several parts takes each step as the part that does most.
enum class InPrintout { Written, ComputedOnly, Left };

// What a search over the member lists designs of a step (see JoistSizer): the search settles the
// checks that read the web bar, and those that read neither the span nor the loads, from tables of
// its own. `checksPass` says whether the step's other checks pass (null: it has none);
// `writable`, whether the values it writes that read no web bar are finite. A step with neither
// is settled by those tables whole, and no later step reads its values.
struct ChordVerdict {
    bool (*checksPass)(const DesignState&) = nullptr;
    bool (*writable)(const DesignState&) = nullptr;
};

// One step of the design, as every sequence of steps takes it: the run, the printouts' reruns,
// the utilisation summary and the sizing search.
struct DesignStep {
    DesignStepId id;
    // Its values, from the inputs and the earlier steps' values.
    void (*compute)(const JoistInput&, DesignState&);
    // Every value its lines show is finite: a step writes only then, else the run stops there.
    bool (*writable)(const DesignState&);
    // Its report lines.
    void (*write)(Design&);
    // The checks it declares, in report order (null: none); a failing one clears `clears`.
    QList<UtilisationItem> (*checks)(const JoistInput&, const DesignState&);
    Adequacy clears;
    // True when the run ends after its lines, the joist being beyond what the program designs
    // (null: never).
    bool (*endsRun)(const DesignState&);
    InPrintout elasticPrintout;
    InPrintout ultimatePrintout;
    ChordVerdict chords;
    // For the search's tables of web bars: whether the step's checks that read the web bar pass,
    // with the values they write finite (null: it has none).
    bool (*webBarPasses)(const DesignState&);
};

// Every step, in order.
std::span<const DesignStep> designPipeline();
const DesignStep& designStep(DesignStepId id);

// The adequacy flag of a state.
bool& adequacyFlag(DesignState& state, Adequacy adequacy);

// Computes the step, and when its values are writable writes its lines and clears the flag of
// each failing check. False when the run stops there: its values cannot be written (notComputable
// set) or the step ends the run (outOfScope set).
bool runDesignStep(Design& design, const DesignStep& step);

// The values of every step up to `last`, computed without a line of report text: what a run that
// reaches that step leaves in its state. The flags of a run stay at their defaults.
DesignState computeDesign(const JoistInput& input, DesignStepId last = DesignStepId::SlabAndTies);

// The named steps of a run, each one entry of the pipeline; checkCompositeSection holds the
// composite section and then its elastic stress controls.
void designBareJoist(Design& design);
void checkCompositeSection(Design& design);
void checkStressControls(Design& design);
void checkSlenderness(Design& design);
void checkShear(Design& design);
void checkDeflection(Design& design);
void designUltimate(Design& design);
void checkSlabAndTies(Design& design);
