// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/anglesection.h"

// Every design input of one joist in calculation units: lengths in cm, area loads in kg/m²,
// strengths in kg/cm², angles in degrees, bar areas in cm². Written only by the read operations.
struct JoistInput {
    double span = 0;
    double spacing = 0;
    double deadLoad = 0;
    double liveLoad = 0;
    double constructionLoad = 0;
    double joistHeight = 0;
    double floorThickness = 0;
    double slabThickness = 0;
    double diagonalAngle = 0;
    double concreteStrength = 0;
    double plateWidth = 0;
    double plateThickness = 0;
    AngleSection angle;
    double topBarArea = 0;
    double topBarDiameter = 0;
    double diagonalBarArea = 0;
    double diagonalBarDiameter = 0;
    double bottomBarArea = 0;
    double bottomBarDiameter = 0;
    double barYield = 0;
    double plateYield = 0;

    bool operator==(const JoistInput&) const = default;
};
