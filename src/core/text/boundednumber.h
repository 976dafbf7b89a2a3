// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A figure as a table or a summary prints it: `decimals` decimals with "." as the point while that
// text fits in `width` characters, otherwise in scientific form ("1.23e+300") within the same
// width, so that absurd inputs cannot widen a column without bound; "-" for a value that is not
// finite. Machine-readable exports keep the full double instead.
QString boundedNumber(double value, int decimals, int width = 12);
