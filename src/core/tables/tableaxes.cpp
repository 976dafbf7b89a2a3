// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/tableaxes.h"

#include "model/fields.h"
#include "model/numberreader.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tableaxes {

namespace {

// A number as the command line writes one: "." as the point whatever the locale, and finite.
std::optional<double> strictNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Far more spans than any table needs, and few enough that the range is walked in no time.
constexpr qsizetype kMaxSpans = 1000;

} // namespace

double asField(double x, Field field) { return readNumber(formatWithPattern(x, fieldInfo(field).decimals)); }

double fieldValue(const FormState& form, Field field) { return asField(readNumber(form.text(field)), field); }

QString fieldText(double value, Field field) { return formatWithPattern(value, fieldInfo(field).decimals); }

QString shownNumber(double value) { return QString::number(value, 'g', 12); }

std::optional<QList<double>> spansOf(const QString& range, QString* problem) {
    const QStringList parts = range.split(u':');
    std::optional<double> values[3];
    for (qsizetype i = 0; i < parts.size() && i < 3; ++i)
        values[i] = strictNumber(parts[i]);
    if (parts.size() != 3 || !values[0] || !values[1] || !values[2]) {
        *problem = u"needs FROM:TO:STEP, three numbers in metres such as 3:8:0.25"_s;
        return std::nullopt;
    }
    return spansOf(*values[0], *values[1], *values[2], problem);
}

std::optional<QList<double>> spansOf(double from, double to, double step, QString* problem) {
    if (!(step > 0)) {
        *problem = u"STEP must be a positive number of metres"_s;
        return std::nullopt;
    }
    if (!(asField(from, Field::Span) > 0)) {
        *problem = u"FROM must be a span of at least 0.01 m"_s;
        return std::nullopt;
    }
    if (to < from) {
        *problem = u"TO must not be below FROM"_s;
        return std::nullopt;
    }
    if ((to - from) / step >= double(kMaxSpans)) {
        *problem = u"gives more than "_s + QString::number(kMaxSpans) + u" spans";
        return std::nullopt;
    }
    QList<double> spans;
    const double beyond = to + step / 1000;
    // Each span from its own multiple of the step, so that no rounding adds up along the range.
    for (qsizetype i = 0;; ++i) {
        const double span = from + double(i) * step;
        if (span > beyond)
            break;
        const double kept = asField(span, Field::Span);
        if (!spans.isEmpty() && kept <= spans.last()) {
            *problem =
                u"STEP is finer than the span field's 0.01 m: "_s + fieldText(kept, Field::Span) + u" would come twice";
            return std::nullopt;
        }
        spans << kept;
    }
    return spans;
}

std::optional<QList<double>> valuesOf(const QString& list, Field field, QString* problem) {
    const QString unit = field == Field::LiveLoad ? u"kg/m²"_s : u"cm"_s;
    QList<double> values;
    const QStringList parts = list.split(u',');
    for (const QString& part : parts) {
        const std::optional<double> value = strictNumber(part);
        if (!value) {
            *problem = u"needs numbers in "_s + unit + u" separated by commas, such as " +
                       (field == Field::LiveLoad ? u"200,300,400"_s : u"20,22.5,25"_s);
            return std::nullopt;
        }
        const double kept = asField(*value, field);
        if (!(kept > 0)) {
            *problem = part.trimmed() + u" is not a positive number of " + unit + u" once kept to 0.1";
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
    if (!price || !(*price > 0)) {
        *problem = u"needs a positive price of steel per kg"_s;
        return std::nullopt;
    }
    return price;
}

} // namespace tableaxes
