// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Lengths as the workshop's lists carry them: whole tenths of a millimetre, so that a cutting plan
// adds, compares and fills stock lengths exactly. A shop measures to the millimetre; the tenth
// keeps the sums of many pieces true to it.
namespace workshoplength {

inline constexpr qint64 kPerCentimetre = 100;

inline qint64 fromCentimetres(double cm) { return qRound64(cm * double(kPerCentimetre)); }
inline qint64 fromMetres(double m) { return qRound64(m * 100 * double(kPerCentimetre)); }
inline qint64 fromMillimetres(double mm) { return qRound64(mm * double(kPerCentimetre) / 10); }
inline double centimetres(qint64 tenths) { return double(tenths) / double(kPerCentimetre); }

} // namespace workshoplength
