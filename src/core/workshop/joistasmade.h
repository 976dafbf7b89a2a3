// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/joistinput.h"

#include <QList>

// The web bar's zigzag over the span: n panels of equal length s′ no longer than the design's node
// spacing, two diagonals in each, bent at every inner node. Lengths in cm.
struct WebGeometry {
    int panels = 0;            // n = ⌈span / node spacing⌉
    double panelLength = 0;    // s′ = span / n
    double diagonalLength = 0; // √(H² + (s′/2)²)
    int diagonals = 0;         // 2n
    int bends = 0;             // 2n − 1
    double length = 0;         // developed length, 2n diagonals
};

// The web over `span` between chords `webHeight` apart, for the design's `nodeSpacing`. A span
// that holds a whole number of node spacings (to the rounding of the arithmetic) keeps them.
WebGeometry webOf(double span, double webHeight, double nodeSpacing);

// One joist as the workshop makes it. The span is the clear span between the supports; the joist
// runs `bearing` onto each support, and the chords and bars run its whole length. Lengths in cm,
// measured along the joist from its left end.
struct JoistAsMade {
    double span = 0;
    double bearing = 0;
    double length = 0;      // span + 2 × bearing
    double webHeight = 0;   // H = h − tP − tA, between the chords
    double nodeSpacing = 0; // of the design, 2H / tan θ
    WebGeometry web;

    // Where along the joist the web's nodes lie: the bottom nodes at the supports' faces and every
    // panel apart, the top nodes between them; 2n + 1 in all, left to right.
    QList<double> nodes() const;
};

// The design's node spacing, with the angle turned into radians as every design step turns it.
double designNodeSpacing(const JoistInput& input);

JoistAsMade joistAsMade(const JoistInput& input, double bearing);
