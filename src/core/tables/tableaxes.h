// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"

#include <QList>
#include <QString>

#include <optional>

// The spans, live loads and joist heights of a span table as the engineer gives them, each value
// rewritten as its main-window field rewrites it: spans in m ("##.##"), live loads in kg/m² and
// heights in cm ("##.#"). A value its field would refuse, a repeated value or a list too long is
// refused with the problem in `problem`, naming no option or field (the caller names it), in the
// command line's English or in the window's Persian.
namespace tableaxes {

// The language a refusal is worded in: the command line's English or the window's Persian.
enum class Wording { English, Persian };

// FROM:TO:STEP in the span field's precision: FROM, FROM + STEP, ... each as the field keeps it,
// up to TO as the field keeps it, at most 1000 spans. Each number is read as a field reads one.
std::optional<QList<double>> spansOf(const QString& range, QString* problem, Wording wording = Wording::English);
std::optional<QList<double>> spansOf(double from, double to, double step, QString* problem,
                                     Wording wording = Wording::English);
// A comma-separated list of live loads, or of joist heights.
std::optional<QList<double>> valuesOf(const QString& list, Field field, QString* problem,
                                      Wording wording = Wording::English);
// A price of steel per kg: a positive number, at most kMaxPrice.
std::optional<double> priceOf(const QString& text, QString* problem, Wording wording = Wording::English);

// The most sizing searches (spans × live loads × heights) one table may ask for: ten times a
// table of 21 spans, 6 live loads and 4 heights, a second or two of work; a table in which no
// section passes anywhere, each search walking every chord combination, then takes under half a
// minute on two cores.
inline constexpr qsizetype kMaxSearches = 5000;

// The dearest steel a price may name, per kg: far above any currency's, and low enough that the
// cost of every section's steel per m² of floor stays a finite number.
inline constexpr double kMaxPrice = 1e12;

// The value `x` as the field keeps it.
double asField(double x, Field field);
// The value a typed field of `form` holds once read.
double fieldValue(const FormState& form, Field field);
// A value as its field shows it ("4.", "22.5").
QString fieldText(double value, Field field);
// A value as a table shows it: no trailing point ("4", "22.5", "3.25").
QString shownNumber(double value);

} // namespace tableaxes
