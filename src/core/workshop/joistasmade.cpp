// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/joistasmade.h"

#include <cmath>

namespace {

// How near a whole number of panels a span may come and still be taken as whole: the node spacing
// comes out of a tangent, so a span laid out at it is rarely a whole multiple to the last bit.
constexpr double kWholeTolerance = 1e-9;

} // namespace

WebGeometry webOf(double span, double webHeight, double nodeSpacing) {
    WebGeometry web;
    if (!(span > 0) || !(nodeSpacing > 0) || !std::isfinite(span / nodeSpacing))
        return web;
    const double panels = span / nodeSpacing;
    web.panels = int(std::ceil(panels - kWholeTolerance * std::max(1.0, panels)));
    web.panelLength = span / web.panels;
    web.diagonalLength = std::sqrt(webHeight * webHeight + (web.panelLength / 2) * (web.panelLength / 2));
    web.diagonals = 2 * web.panels;
    web.bends = web.diagonals - 1;
    web.length = web.diagonals * web.diagonalLength;
    return web;
}

QList<double> JoistAsMade::nodes() const {
    QList<double> at;
    for (int i = 0; i <= web.diagonals; ++i)
        at << bearing + i * web.panelLength / 2;
    return at;
}

double designNodeSpacing(const JoistInput& in) {
    return (in.joistHeight - in.plateThickness - in.angle.thickness) * 2 / std::tan(in.diagonalAngle * 3.14 / 180);
}

JoistAsMade joistAsMade(const JoistInput& in, double bearing) {
    JoistAsMade joist;
    joist.span = in.span;
    joist.bearing = bearing;
    joist.length = in.span + 2 * bearing;
    joist.webHeight = in.joistHeight - in.plateThickness - in.angle.thickness;
    joist.nodeSpacing = designNodeSpacing(in);
    joist.web = webOf(joist.span, joist.webHeight, joist.nodeSpacing);
    return joist;
}
