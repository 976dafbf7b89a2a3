// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/barejoist.h"
#include "design/compositesection.h"
#include "design/deflection.h"
#include "design/shear.h"
#include "design/slabties.h"
#include "design/slenderness.h"
#include "design/stresscontrols.h"
#include "design/ultimate.h"

#include <QString>

// What the design steps compute and later steps read, with the adequacy flags of a run.
struct DesignState {
    BareJoist bare;
    CompositeSection composite;
    StressControls stresses;
    Slenderness slenderness;
    Shear shear;
    Deflection deflection;
    Ultimate ultimate;
    SlabAndTies slabAndTies;

    bool sectionAdequate = true;
    bool elasticAdequate = true;
    bool ultimateAdequate = true;
    bool inputInvalid = false;
    QString slabRebarNote;

    // The run stopped inside a step: the node spacing is beyond what the program designs, or a
    // value could not be computed from these inputs.
    bool outOfScope = false;
    bool notComputable = false;
};
