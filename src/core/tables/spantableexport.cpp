// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/spantableexport.h"

#include "files/filemessage.h"
#include "files/outputfile.h"
#include "tables/sectionnames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace spantableexport {

namespace {

// A cell's values by key; none where the key is null.
using Values = QList<std::optional<QString>>;

QString number(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QString jsonString(const QString& text) {
    QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
}

// The values of keys(), numbers as text and the governing check as it stands.
Values valuesOf(const SpanTableCell& cell) {
    Values values;
    const bool found = cell.section.has_value();
    // A figure that is not finite is no number JSON or a spreadsheet can hold: null, or an empty cell.
    auto add = [&](std::optional<double> value) {
        values << (value && std::isfinite(*value) ? std::optional<QString>(number(*value)) : std::nullopt);
    };
    auto ifFound = [&](double value) { return found ? std::optional<double>(value) : std::nullopt; };
    const SectionChoice c = found ? cell.section->choice : SectionChoice{};
    for (int position : {c.plateWidth, c.plateThickness, c.angle, c.topBar, c.diagonalBar, c.bottomBar})
        add(ifFound(position));
    add(ifFound(found ? cell.section->weight : 0));
    values << (found ? std::optional<QString>(cell.section->governing) : std::nullopt);
    add(ifFound(found ? cell.section->governingRatio : 0));
    add(cell.span);
    add(cell.liveLoad);
    add(ifFound(cell.height));
    add(ifFound(cell.floorThickness));
    add(ifFound(cell.minHeight));
    add(ifFound(cell.weightPerArea));
    add(found ? cell.costPerArea : std::nullopt);
    return values;
}

constexpr int kGoverningColumn = 7;

QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

} // namespace

const QStringList& keys() {
    static const QStringList list{u"plateWidth"_s,     u"plateThickness"_s, u"angle"_s,         u"topBar"_s,
                                  u"diagonalBar"_s,    u"bottomBar"_s,      u"weight"_s,        u"governing"_s,
                                  u"ratio"_s,          u"span"_s,           u"liveLoad"_s,      u"height"_s,
                                  u"floorThickness"_s, u"minHeight"_s,      u"weightPerArea"_s, u"costPerArea"_s};
    return list;
}

const QStringList& nameColumns() {
    static const QStringList list{u"plateName"_s, u"angleName"_s, u"topBarName"_s, u"diagonalBarName"_s,
                                  u"bottomBarName"_s};
    return list;
}

QByteArray json(const SpanTable& table) {
    // Written key by key, so that every object lists its keys in the order of the CSV's columns.
    QString text = u"["_s;
    for (qsizetype i = 0; i < table.cells.size(); ++i) {
        const Values values = valuesOf(table.cells[i]);
        text += (i == 0 ? u"\n    {"_s : u",\n    {"_s);
        for (qsizetype k = 0; k < keys().size(); ++k) {
            QString value = u"null"_s;
            if (values[k])
                value = k == kGoverningColumn ? jsonString(*values[k]) : *values[k];
            text += (k == 0 ? u"\n        \""_s : u",\n        \""_s) + keys()[k] + u"\": " + value;
        }
        text += u"\n    }"_s;
    }
    text += u"\n]\n"_s;
    return text.toUtf8();
}

QByteArray csv(const SpanTable& table) {
    QString text = (keys() + nameColumns()).join(u',') + u"\r\n";
    for (const SpanTableCell& cell : table.cells) {
        QStringList fields;
        for (const std::optional<QString>& value : valuesOf(cell))
            fields << (value ? csvField(*value) : QString());
        if (cell.section) {
            const SectionNames names = SectionNames::of(cell.section->choice);
            fields << names.plate << names.angle << names.topBar << names.diagonalBar << names.bottomBar;
        } else {
            for (qsizetype i = 0; i < nameColumns().size(); ++i)
                fields << QString();
        }
        text += fields.join(u',') + u"\r\n";
    }
    return "\xEF\xBB\xBF" + text.toUtf8();
}

bool write(const QString& path, const QByteArray& bytes, QString* message) {
    OutputFile file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    *message = filemessage::notWritten(path, file.errorText());
    file.discard();
    return false;
}

} // namespace spantableexport
