// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/tableaxes.h"

#include "model/fields.h"
#include "model/numberreader.h"
#include "text/visibletext.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tableaxes {

namespace {

// A number as the fields read one (Latin, Persian or Arabic-Indic digits, an exponent), the whole
// text and finite.
std::optional<double> strictNumber(const QString& text) {
    // A reading that comes out infinite or NaN counts as no number, so callers can calculate with
    // the result without testing it again.
    const std::optional<double> value = readWholeNumber(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// Far more spans than any table needs, and few enough that the range is walked in no time.
constexpr qsizetype kMaxSpans = 1000;

// For text of the user's that is quoted back in a message.
QString shown(const QString& text) { return withVisibleControls(text.trimmed()); }

// How many spans a range gives, as a message may say it: exact while it can be counted.
QString countText(double count, Wording wording) {
    // Below this limit a double holds every whole number exactly, so all digits can be shown.
    // Above it three significant digits are given, as in "about 2.5e+17".
    if (count < 1e15)
        return QString::number(count, 'f', 0);
    return (wording == Wording::Persian ? u"حدود "_s : u"about "_s) + QString::number(count, 'g', 3);
}

// The refusal in the wording asked for.
QString worded(Wording wording, const QString& english, const QString& persian) {
    return wording == Wording::Persian ? persian : english;
}

} // namespace

// Writes the number with the field's decimals and reads it back, so the result is the very double
// that the field's text gives. Values that went through here for the same field can therefore be
// compared with == and <=, which the duplicate checks below rely on.
double asField(double x, Field field) { return readNumber(formatWithPattern(x, fieldInfo(field).decimals)); }

double fieldValue(const FormState& form, Field field) { return asField(readNumber(form.text(field)), field); }

QString fieldText(double value, Field field) { return formatWithPattern(value, fieldInfo(field).decimals); }

// Up to twelve significant digits without trailing zeros: 4 gives "4", and 0.1 + 0.2 gives "0.3"
// without its binary remainder.
QString shownNumber(double value) { return QString::number(value, 'g', 12); }

// Reads the text and leaves the rules of the range to the overload for numbers, so that both ways
// in refuse the same ranges. `problem` is written on refusal alone and must not be null.
std::optional<QList<double>> spansOf(const QString& range, QString* problem, Wording wording) {
    // Empty parts are kept by split(), so "3:8:" passes the count of three and it is the empty
    // STEP that goes on to the number check.
    const QStringList parts = range.split(u':');
    if (parts.size() != 3) {
        *problem = worded(wording, u"needs FROM:TO:STEP, three numbers in metres such as 3:8:0.25"_s,
                          u"بايد سه عدد بر حسب متر به صورت FROM:TO:STEP باشد (مثلا 3:8:0.25)"_s);
        return std::nullopt;
    }
    static const char16_t* const names[] = {u"FROM", u"TO", u"STEP"};
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> value = strictNumber(parts[i]);
        if (!value) {
            const QString name = QString::fromUtf16(names[i]);
            *problem =
                worded(wording,
                       name + u" \"" + shown(parts[i]) +
                           u"\" is not a finite number; FROM:TO:STEP are three numbers in metres such as 3:8:0.25",
                       u"مقدار "_s + name + u" (\"" + shown(parts[i]) +
                           u"\") يک عدد نيست؛ FROM:TO:STEP سه عدد بر حسب متر است (مثلا 3:8:0.25)");
            return std::nullopt;
        }
        values[i] = *value;
    }
    return spansOf(values[0], values[1], values[2], problem, wording);
}

// The order of the checks matters: rounding and comparing need finite numbers, the estimate
// divides by a step known to be positive, and the walk needs a bounded count.
std::optional<QList<double>> spansOf(double from, double to, double step, QString* problem, Wording wording) {
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)) {
        *problem = worded(wording, u"FROM, TO and STEP must be finite numbers of metres"_s,
                          u"مقادير FROM و TO و STEP بايد عددهايي محدود بر حسب متر باشند"_s);
        return std::nullopt;
    }
    if (!(step > 0)) {
        *problem = worded(wording, u"STEP must be a positive number of metres"_s,
                          u"مقدار STEP بايد يک عدد مثبت بر حسب متر باشد"_s);
        return std::nullopt;
    }
    // A step of 0.004 is positive but becomes 0 at the field's two decimals. The rounded step
    // serves this test alone; the walk uses the step as given.
    if (!(asField(step, Field::Span) > 0)) {
        *problem = worded(wording, u"STEP "_s + shownNumber(step) + u" is finer than the span field's 0.01 m",
                          u"مقدار STEP برابر "_s + shownNumber(step) + u" از دقت 0.01 m طول دهانه کوچکتر است");
        return std::nullopt;
    }
    const double first = asField(from, Field::Span);
    if (!(first > 0)) {
        *problem = worded(wording, u"FROM must be a span of at least 0.01 m"_s,
                          u"مقدار FROM بايد دهانه اي حداقل برابر 0.01 m باشد"_s);
        return std::nullopt;
    }
    // The range in the span field's own precision: TO as the field keeps it, and every span as
    // the field keeps FROM plus its own multiple of the step, so that no rounding adds up.
    const double last = asField(to, Field::Span);
    // TO equal to FROM is allowed and gives a single span.
    if (last < first) {
        *problem = worded(wording, u"TO "_s + shownNumber(last) + u" is below FROM " + shownNumber(first),
                          u"مقدار TO برابر "_s + shownNumber(last) + u" از مقدار FROM برابر " + shownNumber(first) +
                              u" کوچکتر است");
        return std::nullopt;
    }
    // Sets the message and returns nullopt, so a caller can refuse with one return statement.
    auto tooMany = [&](const QString& count) {
        *problem = worded(wording, u"gives "_s + count + u" spans; a table holds at most " + QString::number(kMaxSpans),
                          u"اين بازه "_s + count + u" دهانه ميدهد؛ حداکثر " + QString::number(kMaxSpans));
        return std::nullopt;
    };
    // Far beyond the limit the spans are not walked: their count is near enough.
    const double estimate = std::floor((last - from) / step) + 1;
    if (estimate > double(2 * kMaxSpans))
        return tooMany(countText(estimate, wording));
    QList<double> spans;
    for (qsizetype i = 0;; ++i) {
        // Both sides of the comparison below are in the field's precision, so TO is not lost to
        // binary error: in 0.1:0.3:0.1 the third sum is slightly above 0.3, yet is kept as 0.3.
        const double kept = asField(from + double(i) * step, Field::Span);
        if (kept > last)
            break;
        // Catches steps that passed the test above but are still too fine: from 3 with 0.006, the
        // sums 3.006 and 3.012 both become 3.01. It also ends the walk when FROM is so large that
        // adding the step no longer changes it.
        if (!spans.isEmpty() && kept <= spans.last()) {
            *problem = worded(wording,
                              u"STEP is finer than the span field's 0.01 m: "_s + fieldText(kept, Field::Span) +
                                  u" would come twice",
                              u"مقدار STEP از دقت 0.01 m طول دهانه کوچکتر است: دهانه "_s +
                                  fieldText(kept, Field::Span) + u" دو بار مي آيد");
            return std::nullopt;
        }
        spans << kept;
    }
    if (spans.size() > kMaxSpans)
        return tooMany(QString::number(spans.size()));
    return spans;
}

// Keeps the values in the order given, unsorted. An empty text still splits into one part, so a
// successful result holds at least one value.
std::optional<QList<double>> valuesOf(const QString& list, Field field, QString* problem, Wording wording) {
    // Every field other than the live load is described in centimetres, so a field with another
    // unit would need its own case here.
    const QString unit = field == Field::LiveLoad ? u"kg/m²"_s : u"cm"_s;
    QList<double> values;
    // The comma is the separator and cannot serve as a decimal sign: "22,5" is read as the two
    // values 22 and 5.
    const QStringList parts = list.split(u',');
    for (const QString& part : parts) {
        const std::optional<double> value = strictNumber(part);
        if (!value) {
            const QString example = field == Field::LiveLoad ? u"200,300,400"_s : u"20,22.5,25"_s;
            *problem = worded(wording,
                              u"\""_s + shown(part) + u"\" is not a number: needs numbers in " + unit +
                                  u" separated by commas, such as " + example,
                              u"\""_s + shown(part) + u"\" يک عدد نيست: عددهايي بر حسب " + unit +
                                  u" لازم است که با ويرگول از هم جدا شوند (مثلا " + example + u")");
            return std::nullopt;
        }
        // The sign is tested after rounding, so 0.04, which becomes 0, is refused as well.
        const double kept = asField(*value, field);
        if (!(kept > 0)) {
            *problem = worded(wording, shown(part) + u" is not a positive number of " + unit + u" once kept to 0.1",
                              shown(part) + u" پس از گرد شدن تا 0.1 يک عدد مثبت بر حسب " + unit + u" نيست");
            return std::nullopt;
        }
        // Duplicates are judged as the field keeps them: 20 and 20.04 are both 20 there and would
        // give the same column or height twice.
        if (values.contains(kept)) {
            *problem = worded(wording, fieldText(kept, field) + u" is given twice",
                              fieldText(kept, field) + u" دو بار آمده است");
            return std::nullopt;
        }
        values << kept;
    }
    return values;
}

std::optional<double> priceOf(const QString& text, QString* problem, Wording wording) {
    const std::optional<double> price = strictNumber(text);
    // The limit itself is accepted. Unlike the axis values, the price is returned as read, without
    // rounding to a field.
    if (!price || !(*price > 0) || *price > kMaxPrice) {
        *problem =
            worded(wording,
                   u"needs a positive price of steel per kg, at most "_s + shownNumber(kMaxPrice) + u", not \"" +
                       shown(text) + u"\"",
                   u"بايد عددي مثبت و حداکثر "_s + shownNumber(kMaxPrice) + u" باشد، نه \"" + shown(text) + u"\"");
        return std::nullopt;
    }
    return price;
}

} // namespace tableaxes
