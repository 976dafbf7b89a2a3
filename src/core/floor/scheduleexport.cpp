// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor/scheduleexport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace scheduleexport {

namespace {

QString number(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }
QString jsonNumber(std::optional<double> value) { return value ? number(*value) : u"null"_s; }

QString jsonString(const QString& text) {
    const QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
}

QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QStringList memberNames(const ScheduleRow& row) {
    if (!row.names)
        return {};
    return {row.names->plate, row.names->angle, row.names->topBar, row.names->diagonalBar, row.names->bottomBar};
}

// An object's members as "key": value, one a line at the given indent.
QString jsonObject(const QList<std::pair<QString, QString>>& members, const QString& indent) {
    if (members.isEmpty())
        return u"{}"_s;
    QString text = u"{"_s;
    for (qsizetype i = 0; i < members.size(); ++i)
        text += (i == 0 ? u"\n"_s : u",\n"_s) + indent + u"    \"" + members[i].first + u"\": " + members[i].second;
    return text + u'\n' + indent + u'}';
}

QString fixed(std::optional<double> value, int decimals) {
    return value ? QString::number(*value, 'f', decimals) : u"-"_s;
}

} // namespace

QString verdictName(MarkVerdict verdict) {
    switch (verdict) {
    case MarkVerdict::Passes:
        return u"passes"_s;
    case MarkVerdict::Fails:
        return u"fails"_s;
    case MarkVerdict::Refused:
        return u"refused"_s;
    case MarkVerdict::OutOfScope:
        return u"outOfScope"_s;
    }
    return {};
}

QByteArray text(const FloorSchedule& schedule, const FloorSettings& floor) {
    QString out;
    for (const auto& [key, value] : floor.entries())
        out += key + u": " + value + u'\n';
    auto column = [](const QString& cell, int width) { return cell.leftJustified(width); };
    out += column(u"mark"_s, 18) + column(u"count"_s, 7) + column(u"span"_s, 6) + column(u"height"_s, 8) +
           column(u"section"_s, 34) + column(u"verdict"_s, 11) + column(u"ratio"_s, 7) + column(u"kg/m"_s, 8) +
           column(u"kg/joist"_s, 10) + column(u"kg"_s, 11) + u"governing\n";
    for (const ScheduleRow& row : schedule.rows) {
        out += column(row.mark, 18) + column(QString::number(row.count), 7);
        if (row.verdict == MarkVerdict::Refused) {
            out += column(u"-"_s, 6) + column(u"-"_s, 8) + column(u"-"_s, 34) + verdictName(row.verdict) + u": " +
                   QString(row.message).replace(u'\n', u"; "_s) + u'\n';
            continue;
        }
        out += column(fixed(row.span, 2), 6) + column(fixed(row.height, 1), 8) +
               column(memberNames(row).join(u' '), 34) + column(verdictName(row.verdict), 11) +
               column(fixed(row.ratio, 3), 7) + column(fixed(row.weight, 3), 8) +
               column(fixed(row.weightPerJoist, 2), 10) + column(fixed(row.weightTotal, 1), 11) + row.governing + u'\n';
    }
    const ScheduleTotals& t = schedule.totals;
    out += u"joists: "_s + QString::number(t.joists) + u'\n';
    out += u"steel: "_s + QString::number(t.weightTotal, 'f', 1) + u" kg\n";
    out += u"floor area: "_s + QString::number(t.area, 'f', 2) + u" m²\n";
    out += u"steel per m²: "_s + fixed(t.weightPerArea, 2) + u" kg/m²\n";
    if (t.cost) {
        out += u"cost: "_s + QString::number(*t.cost, 'f', 0) + u'\n';
        out += u"cost per m²: "_s + fixed(t.costPerArea, 0) + u'\n';
    }
    return out.toUtf8();
}

QByteArray json(const FloorSchedule& schedule, const FloorSettings& floor) {
    QList<std::pair<QString, QString>> floorMembers;
    for (const auto& [key, value] : floor.entries())
        floorMembers.append({key, key == u"price" ? value : jsonString(value)});

    QString marks = u"["_s;
    for (qsizetype i = 0; i < schedule.rows.size(); ++i) {
        const ScheduleRow& row = schedule.rows[i];
        auto position = [&](int SectionChoice::*member) {
            return row.section ? QString::number((*row.section).*member) : u"null"_s;
        };
        QString section = u"null"_s;
        if (row.names) {
            QStringList names;
            for (const QString& name : memberNames(row))
                names << jsonString(name);
            section = u'[' + names.join(u", "_s) + u']';
        }
        QList<std::pair<QString, QString>> members{
            {u"mark"_s, jsonString(row.mark)},
            {u"count"_s, QString::number(row.count)},
            {u"span"_s, jsonNumber(row.span)},
            {u"spacing"_s, jsonNumber(row.spacing)},
            {u"height"_s, jsonNumber(row.height)},
            {u"plateWidth"_s, position(&SectionChoice::plateWidth)},
            {u"plateThickness"_s, position(&SectionChoice::plateThickness)},
            {u"angle"_s, position(&SectionChoice::angle)},
            {u"topBar"_s, position(&SectionChoice::topBar)},
            {u"diagonalBar"_s, position(&SectionChoice::diagonalBar)},
            {u"bottomBar"_s, position(&SectionChoice::bottomBar)},
            {u"weight"_s, jsonNumber(row.weight)},
            {u"governing"_s, row.ratio ? jsonString(row.governing) : u"null"_s},
            {u"ratio"_s, jsonNumber(row.ratio)},
            {u"section"_s, section},
            {u"verdict"_s, jsonString(verdictName(row.verdict))},
            {u"weightPerJoist"_s, jsonNumber(row.weightPerJoist)},
            {u"weightTotal"_s, jsonNumber(row.weightTotal)},
        };
        if (row.verdict == MarkVerdict::Refused)
            members.append({u"message"_s, jsonString(row.message)});
        marks += (i == 0 ? u"\n        "_s : u",\n        "_s) + jsonObject(members, u"        "_s);
    }
    marks += schedule.rows.isEmpty() ? u"]"_s : u"\n    ]"_s;

    const ScheduleTotals& t = schedule.totals;
    QList<std::pair<QString, QString>> totals{{u"joists"_s, QString::number(t.joists)},
                                              {u"weightTotal"_s, number(t.weightTotal)},
                                              {u"area"_s, number(t.area)},
                                              {u"weightPerArea"_s, jsonNumber(t.weightPerArea)}};
    if (schedule.price) {
        totals.append({u"cost"_s, jsonNumber(t.cost)});
        totals.append({u"costPerArea"_s, jsonNumber(t.costPerArea)});
    }
    const QString out = u"{\n    \"floor\": "_s + jsonObject(floorMembers, u"    "_s) + u",\n    \"marks\": " + marks +
                        u",\n    \"totals\": " + jsonObject(totals, u"    "_s) + u"\n}\n";
    return out.toUtf8();
}

QByteArray csv(const FloorSchedule& schedule) {
    const QStringList header{
        u"mark"_s,           u"count"_s,   u"span"_s,           u"spacing"_s,     u"height"_s,     u"plateWidth"_s,
        u"plateThickness"_s, u"angle"_s,   u"topBar"_s,         u"diagonalBar"_s, u"bottomBar"_s,  u"weight"_s,
        u"governing"_s,      u"ratio"_s,   u"plateName"_s,      u"angleName"_s,   u"topBarName"_s, u"diagonalBarName"_s,
        u"bottomBarName"_s,  u"verdict"_s, u"weightPerJoist"_s, u"weightTotal"_s, u"message"_s,    u"area"_s,
        u"weightPerArea"_s,  u"cost"_s,    u"costPerArea"_s};
    auto cell = [](std::optional<double> value) { return value ? number(*value) : QString(); };
    QString out = header.join(u',') + u"\r\n";
    for (const ScheduleRow& row : schedule.rows) {
        QStringList fields{csvField(row.mark), QString::number(row.count), cell(row.span), cell(row.spacing),
                           cell(row.height)};
        for (int SectionChoice::*member :
             {&SectionChoice::plateWidth, &SectionChoice::plateThickness, &SectionChoice::angle, &SectionChoice::topBar,
              &SectionChoice::diagonalBar, &SectionChoice::bottomBar})
            fields << (row.section ? QString::number((*row.section).*member) : QString());
        fields << cell(row.weight) << csvField(row.ratio ? row.governing : QString()) << cell(row.ratio);
        QStringList names = memberNames(row);
        while (names.size() < 5)
            names << QString();
        fields << names << verdictName(row.verdict) << cell(row.weightPerJoist) << cell(row.weightTotal)
               << csvField(row.message);
        for (int i = 0; i < 4; ++i)
            fields << QString();
        out += fields.join(u',') + u"\r\n";
    }
    const ScheduleTotals& t = schedule.totals;
    QStringList totals{u"totals"_s, QString::number(t.joists)};
    while (totals.size() < header.size() - 6)
        totals << QString();
    totals << number(t.weightTotal) << QString() << number(t.area) << cell(t.weightPerArea) << cell(t.cost)
           << cell(t.costPerArea);
    out += totals.join(u',') + u"\r\n";
    return "\xEF\xBB\xBF" + out.toUtf8();
}

} // namespace scheduleexport
