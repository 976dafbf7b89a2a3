#include "tables/spantableexport.h"

#include "files/filemessage.h"
#include "files/outputfile.h"
#include "tables/sectionnames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <optional>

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
    auto add = [&](std::optional<double> value) {
        values << (value ? std::optional<QString>(number(*value)) : std::nullopt);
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
    quoted.replace(u"\""_qs, u"\"\""_qs);
    return u'"' + quoted + u'"';
}

} // namespace

const QStringList& keys() {
    static const QStringList list{u"plateWidth"_qs,     u"plateThickness"_qs, u"angle"_qs,         u"topBar"_qs,
                                  u"diagonalBar"_qs,    u"bottomBar"_qs,      u"weight"_qs,        u"governing"_qs,
                                  u"ratio"_qs,          u"span"_qs,           u"liveLoad"_qs,      u"height"_qs,
                                  u"floorThickness"_qs, u"minHeight"_qs,      u"weightPerArea"_qs, u"costPerArea"_qs};
    return list;
}

const QStringList& nameColumns() {
    static const QStringList list{u"plateName"_qs, u"angleName"_qs, u"topBarName"_qs, u"diagonalBarName"_qs,
                                  u"bottomBarName"_qs};
    return list;
}

QByteArray json(const SpanTable& table) {
    // Written key by key, so that every object lists its keys in the order of the CSV's columns.
    QString text = u"["_qs;
    for (qsizetype i = 0; i < table.cells.size(); ++i) {
        const Values values = valuesOf(table.cells[i]);
        text += (i == 0 ? u"\n    {"_qs : u",\n    {"_qs);
        for (qsizetype k = 0; k < keys().size(); ++k) {
            QString value = u"null"_qs;
            if (values[k])
                value = k == kGoverningColumn ? jsonString(*values[k]) : *values[k];
            text += (k == 0 ? u"\n        \""_qs : u",\n        \""_qs) + keys()[k] + u"\": " + value;
        }
        text += u"\n    }"_qs;
    }
    text += u"\n]\n"_qs;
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
