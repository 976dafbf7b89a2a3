#pragma once

#include "model/joistinput.h"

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
void designBareJoist(Design& design);
