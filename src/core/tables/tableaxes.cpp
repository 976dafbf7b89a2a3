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
    const std::optional<double> value = readWholeNumber(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// Far more spans than any table needs, and few enough that the range is walked in no time.
constexpr qsizetype kMaxSpans = 1000;

QString shown(const QString& text) { return withVisibleControls(text.trimmed()); }

// How many spans a range gives, as a message may say it: exact while it can be counted.
QString countText(double count) {
    if (count < 1e15)
        return QString::number(count, 'f', 0);
    return u"about "_s + QString::number(count, 'g', 3);
}

} // namespace

double asField(double x, Field field) { return readNumber(formatWithPattern(x, fieldInfo(field).decimals)); }

double fieldValue(const FormState& form, Field field) { return asField(readNumber(form.text(field)), field); }

QString fieldText(double value, Field field) { return formatWithPattern(value, fieldInfo(field).decimals); }

QString shownNumber(double value) { return QString::number(value, 'g', 12); }

std::optional<QList<double>> spansOf(const QString& range, QString* problem) {
    const QStringList parts = range.split(u':');
    if (parts.size() != 3) {
        *problem = u"needs FROM:TO:STEP, three numbers in metres such as 3:8:0.25"_s;
        return std::nullopt;
    }
    static const char16_t* const names[] = {u"FROM", u"TO", u"STEP"};
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> value = strictNumber(parts[i]);
        if (!value) {
            *problem = QString::fromUtf16(names[i]) + u" \"" + shown(parts[i]) +
                       u"\" is not a finite number; FROM:TO:STEP are three numbers in metres such as 3:8:0.25";
            return std::nullopt;
        }
        values[i] = *value;
    }
    return spansOf(values[0], values[1], values[2], problem);
}

std::optional<QList<double>> spansOf(double from, double to, double step, QString* problem) {
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)) {
        *problem = u"FROM, TO and STEP must be finite numbers of metres"_s;
        return std::nullopt;
    }
    if (!(step > 0)) {
        *problem = u"STEP must be a positive number of metres"_s;
        return std::nullopt;
    }
    if (!(asField(step, Field::Span) > 0)) {
        *problem = u"STEP "_s + shownNumber(step) + u" is finer than the span field's 0.01 m";
        return std::nullopt;
    }
    const double first = asField(from, Field::Span);
    if (!(first > 0)) {
        *problem = u"FROM must be a span of at least 0.01 m"_s;
        return std::nullopt;
    }
    // The range in the span field's own precision: TO as the field keeps it, and every span as
    // the field keeps FROM plus its own multiple of the step, so that no rounding adds up.
    const double last = asField(to, Field::Span);
    if (last < first) {
        *problem = u"TO "_s + shownNumber(last) + u" is below FROM " + shownNumber(first);
        return std::nullopt;
    }
    auto tooMany = [&](const QString& count) {
        *problem = u"gives "_s + count + u" spans; a table holds at most " + QString::number(kMaxSpans);
        return std::nullopt;
    };
    // Far beyond the limit the spans are not walked: their count is near enough.
    const double estimate = std::floor((last - from) / step) + 1;
    if (estimate > double(2 * kMaxSpans))
        return tooMany(countText(estimate));
    QList<double> spans;
    for (qsizetype i = 0;; ++i) {
        const double kept = asField(from + double(i) * step, Field::Span);
        if (kept > last)
            break;
        if (!spans.isEmpty() && kept <= spans.last()) {
            *problem =
                u"STEP is finer than the span field's 0.01 m: "_s + fieldText(kept, Field::Span) + u" would come twice";
            return std::nullopt;
        }
        spans << kept;
    }
    if (spans.size() > kMaxSpans)
        return tooMany(QString::number(spans.size()));
    return spans;
}

std::optional<QList<double>> valuesOf(const QString& list, Field field, QString* problem) {
    const QString unit = field == Field::LiveLoad ? u"kg/m²"_s : u"cm"_s;
    QList<double> values;
    const QStringList parts = list.split(u',');
    for (const QString& part : parts) {
        const std::optional<double> value = strictNumber(part);
        if (!value) {
            *problem = u"\""_s + shown(part) + u"\" is not a number: needs numbers in " + unit +
                       u" separated by commas, such as " +
                       (field == Field::LiveLoad ? u"200,300,400"_s : u"20,22.5,25"_s);
            return std::nullopt;
        }
        const double kept = asField(*value, field);
        if (!(kept > 0)) {
            *problem = shown(part) + u" is not a positive number of " + unit + u" once kept to 0.1";
            return std::nullopt;
        }
        if (values.contains(kept)) {
            *problem = fieldText(kept, field) + u" is given twice";
            return std::nullopt;
        }
        values << kept;
    }
    return values;
}

std::optional<double> priceOf(const QString& text, QString* problem) {
    const std::optional<double> price = strictNumber(text);
    if (!price || !(*price > 0) || *price > kMaxPrice) {
        *problem = u"needs a positive price of steel per kg, at most "_s + shownNumber(kMaxPrice) + u", not \"" +
                   shown(text) + u"\"";
        return std::nullopt;
    }
    return price;
}

} // namespace tableaxes
