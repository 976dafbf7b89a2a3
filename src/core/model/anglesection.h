// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One equal-leg steel angle of the top chord. Lengths in cm, areas in cm², second moments in cm⁴.
struct AngleSection {
    double area = 0;       // cross-section area A
    double centroid = 0;   // distance e of the centroid from the outer face of a leg
    double thickness = 0;  // leg thickness t
    double inertia = 0;    // Ix about the axis parallel to a leg
    double radius = 0;     // ix about that axis
    double minRadius = 0;  // radius of gyration about the minor principal axis
    double legWidth = 0;   // leg width b
    double minInertia = 0; // second moment about the minor principal axis

    bool operator==(const AngleSection&) const = default;
};
