// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/check.h"
#include "model/joistinput.h"

#include <QList>

class Design;

// The steel joist alone under the load before the concrete sets: moments in kg·cm, heights above
// the underside of the plate and lengths in cm, forces in kg, stresses in kg/cm², Is in cm⁴,
// Ss in cm³.
struct BareJoist {
    double momentBefore = 0;
    double momentTotal = 0;
    double joistCentroid = 0;
    double nodeSpacing = 0;
    double topChordCentroid = 0;
    double bottomChordCentroid = 0;
    double chordForce = 0;
    double bottomChordStress = 0;
    double allowableTension = 0; // of the bottom chord, 0.6 × the plate's yield stress
    double topChordStress = 0;
    double diagonalForce = 0;
    double diagonalStress = 0;
    double shapeFactor = 0;
    double topChordRadius = 0;
    double topTransitionSlenderness = 0;
    double allowableTopStress = 0;
    double diagonalLength = 0;
    double diagonalTransitionSlenderness = 0;
    double allowableDiagonalStress = 0;
    double steelInertia = 0;
    double steelSectionModulus = 0;

    // Verdicts of the three member checks, and the node-spacing limit beyond which the buckling
    // formulas no longer cover the chords.
    bool bottomChordPasses = false;
    bool topChordPasses = false;
    bool diagonalPasses = false;
    bool nodeSpacingBeyondLimit = false;
};

// Allowable compressive stress of a column of slenderness `lambda`, yield stress `fy` and shape
// factor `q`; `transition` receives Cc.
double allowableCompressiveStress(double lambda, double fy, double q, double* transition = nullptr);

BareJoist computeBareJoist(const JoistInput& input);

// The values the step writes, by the members they read: those of the chords (moments, centroids,
// chord stresses, Q, node spacing, Is, Ss) and those of the web bar (its force, its stress and
// its allowable stress). Beyond the node-spacing limit only those before its message are written.
bool chordValuesWritable(const BareJoist& result);
bool webValuesWritable(const BareJoist& result);
inline bool isWritable(const BareJoist& result) { return chordValuesWritable(result) && webValuesWritable(result); }

// The step's three member checks in report order; beyond the node-spacing limit only the
// bottom chord's tension, the one written before the limit's message.
QList<UtilisationItem> checksOf(const JoistInput& input, const BareJoist& result);

// The step's lines; beyond the node-spacing limit, those before its message, and the message.
void writeBareJoist(Design& design, const BareJoist& result);
