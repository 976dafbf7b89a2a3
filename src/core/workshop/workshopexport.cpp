// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workshopexport.h"

#include "exports/exportsink.h"
#include "exports/recordwriter.h"
#include "workshop/workshoplength.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace workshopexport {

namespace {

// Writes the cut list and the order list as JSON, CSV and plain text, each returned as bytes. The
// JSON is put together from strings, so that members keep their given order and numbers their
// shortest form: small helpers write values, object and array nest them, and the caller passes the
// indent for each level. JSON and CSV share the same rounding of lengths, weights and percentages,
// while the text reports use fixed decimals and padded columns.
QString shortest(double value) {
    // A zero below zero would be written with its sign.
    if (value == 0)
        value = 0;
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A QJsonDocument holds an array or an object, not a bare string, so the text is wrapped in a
// one-element array for Qt to escape and the two brackets are cut off again: ["A1"] becomes "A1"
// with its quotes.
QString jsonString(const QString& text) {
    QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
}

// A JSON object's members in the order given, each value already written.
QString object(const QList<std::pair<QString, QString>>& members, const QString& indent) {
    // Values go in as they are, so strings must have passed through jsonString first. Keys are not
    // escaped and have to be plain names.
    QStringList lines;
    for (const auto& [key, value] : members)
        lines << indent + u"    \"" + key + u"\": " + value;
    // The opening brace gets no indent, because the object follows a key or an indent its caller
    // has written; only the members and the closing brace are indented here.
    return u"{\n"_s + lines.join(u",\n"_s) + u'\n' + indent + u'}';
}

// The items stand four spaces deeper than the indent given, so an object used as an item must
// itself be built with that deeper indent, or its closing brace will not line up.
QString array(const QStringList& items, const QString& indent) {
    if (items.isEmpty())
        return u"[]"_s;
    QStringList lines;
    for (const QString& item : items)
        lines << indent + u"    " + item;
    return u"[\n"_s + lines.join(u",\n"_s) + u'\n' + indent + u']';
}

// Kept on one line, unlike array, since it sits inside the single-line entries of plans and
// splices. An empty list gives [].
QString lengthsArray(const QList<qint64>& lengths) {
    QStringList items;
    for (qint64 length : lengths)
        items << centimetresText(length);
    return u'[' + items.join(u", "_s) + u']';
}

QString verdictText(MarkVerdict verdict) {
    switch (verdict) {
    case MarkVerdict::Passes:
        return u"passes"_s;
    case MarkVerdict::Fails:
        return u"fails"_s;
    case MarkVerdict::Refused:
        return u"refused"_s;
    case MarkVerdict::OutOfScope:
        return u"out of scope: node spacing of 60 cm or more"_s;
    }
    // The switch covers the whole enumeration; a new verdict needs its own case, because reaching
    // this point is undefined behaviour.
    Q_UNREACHABLE();
}

// Only ever lengthens: a text wider than its column is kept in full and pushes the rest of its
// line to the right.
QString padded(const QString& text, int width, bool right = false) {
    return right ? text.rightJustified(width) : text.leftJustified(width);
}

// Drops the sign of a negative zero, as shortest does, but keeps a fixed number of decimals so
// that columns line up.
QString fixed(double value, int decimals) {
    if (value == 0)
        value = 0;
    return QString::number(value, 'f', decimals);
}

QString metresText(qint64 tenths) { return fixed(workshoplength::centimetres(tenths) / 100, 2) + u" m"; }

} // namespace

namespace {

// The values as every export gives them: cm, kg to the gram, % to the hundredth.
double rounded(qint64 tenths) { return workshoplength::centimetres(tenths); }
// Rounds to three decimals of a kilogram: 12.3456 becomes 12.346.
double grams(double kg) { return std::round(kg * 1000) / 1000; }
// Rounds to two decimals: 3.3333 becomes 3.33.
double hundredths(double percent) { return std::round(percent * 100) / 100; }

} // namespace

// 12345 tenths of a millimetre are written as 123.45.
QString centimetresText(qint64 tenths) { return shortest(rounded(tenths)); }
QString kilogramsText(double kg) { return shortest(grams(kg)); }
QString percentText(double percent) { return shortest(hundredths(percent)); }

// Nests marks and their pieces with literal indents: marks at eight spaces, pieces eight deeper,
// and the arrays around them at the levels between. Changing one indent means changing the others
// with it.
QByteArray cutListJson(const FloorCutList& list) {
    QStringList marks;
    const QString markIndent = u"        "_s;
    const QString pieceIndent = markIndent + u"        ";
    for (const MarkCutList& mark : list.marks) {
        QStringList pieces;
        for (const CutPiece& piece : mark.pieces)
            pieces << object({{u"member"_s, jsonString(memberName(piece.member))},
                              {u"profile"_s, jsonString(piece.profile)},
                              {u"grade"_s, jsonString(piece.grade)},
                              {u"length"_s, centimetresText(piece.length)},
                              {u"count"_s, QString::number(piece.count)},
                              {u"weight"_s, kilogramsText(piece.weight())}},
                             pieceIndent);
        // The joist's length is held in centimetres as a double; passing it through whole tenths
        // of a millimetre gives it the same precision as the pieces' lengths.
        marks << object({{u"mark"_s, jsonString(mark.mark)},
                         {u"count"_s, QString::number(mark.count)},
                         {u"length"_s, centimetresText(workshoplength::fromCentimetres(mark.joist.length))},
                         {u"pieces"_s, array(pieces, markIndent + u"    ")},
                         {u"weightPerJoist"_s, kilogramsText(mark.weightPerJoist())},
                         {u"weightTotal"_s, kilogramsText(mark.weightTotal())}},
                        markIndent);
    }
    // The outermost object has no indent, and a line break ends the output.
    return (object({{u"marks"_s, array(marks, u"    "_s)}}, QString()) + u'\n').toUtf8();
}

QByteArray cutListCsv(const FloorCutList& list) {
    // The block ends the lifetimes of the writer and the sink, which refers to bytes, before bytes
    // is returned.
    QByteArray bytes;
    {
        ExportSink sink(bytes);
        RecordWriter writer(sink, RecordWriter::Format::Csv,
                            {"mark", "count", "length", "member", "profile", "grade", "pieceLength", "piecesPerJoist",
                             "pieceWeight", "weightPerJoist", "weightTotal"});
        // One record for each piece, with the mark's own figures repeated in each. A mark without
        // pieces therefore leaves no record, though cutListJson still lists it.
        for (const MarkCutList& mark : list.marks)
            for (const CutPiece& piece : mark.pieces) {
                // The fields are written by position and must follow the column names given to the
                // writer, one call for each of the eleven.
                writer.beginRecord();
                writer.text(mark.mark);
                writer.integer(mark.count);
                writer.number(rounded(workshoplength::fromCentimetres(mark.joist.length)));
                writer.text(memberName(piece.member));
                writer.text(piece.profile);
                writer.text(piece.grade);
                writer.number(rounded(piece.length));
                writer.integer(piece.count);
                writer.number(grams(piece.weight()));
                // Each weight is rounded on its own from the unrounded figure, so the total can
                // differ slightly from the count times the rounded weight per joist.
                writer.number(grams(mark.weightPerJoist()));
                writer.number(grams(mark.weightTotal()));
                writer.endRecord();
            }
        writer.finish();
    }
    return bytes;
}

// Gives each mark a block: a line for the joist and its verdict, one for the web's geometry, a
// table of pieces and a closing line of weights. The figures are rounded for reading, so some
// carry fewer decimals than in the other formats.
QByteArray cutListText(const FloorCutList& list) {
    QString text;
    for (const MarkCutList& mark : list.marks) {
        const JoistAsMade& j = mark.joist;
        text += u"mark "_s + mark.mark + u": " + QString::number(mark.count) + u" joist" +
                (mark.count == 1 ? u""_s : u"s"_s) + u" of " + fixed(j.length, 1) + u" cm (span " + fixed(j.span, 1) +
                u" cm, bearings " + fixed(j.bearing, 1) + u" cm), " + verdictText(mark.verdict) + u'\n';
        text += u"  web: "_s + QString::number(j.web.panels) + u" panels of " + fixed(j.web.panelLength, 2) + u" cm, " +
                QString::number(j.web.diagonals) + u" diagonals of " + fixed(j.web.diagonalLength, 2) + u" cm, " +
                QString::number(j.web.bends) + u" bends\n";
        // The widths 10, 12, 6, 11, 11 and 10 are repeated in the piece rows below; the two must
        // be changed together to keep the columns under their headings.
        text += u"  "_s + padded(u"member"_s, 10) + padded(u"profile"_s, 12) + padded(u"grade"_s, 6) +
                padded(u"length cm"_s, 11, true) + padded(u"per joist"_s, 11, true) + padded(u"kg each"_s, 10, true) +
                u'\n';
        for (const CutPiece& piece : mark.pieces)
            text += u"  "_s + padded(memberName(piece.member), 10) + padded(piece.profile, 12) +
                    padded(piece.grade, 6) + padded(fixed(workshoplength::centimetres(piece.length), 2), 11, true) +
                    padded(QString::number(piece.count), 11, true) + padded(fixed(piece.weight(), 3), 10, true) + u'\n';
        text += u"  weight per joist "_s + fixed(mark.weightPerJoist(), 2) + u" kg, for the count " +
                fixed(mark.weightTotal(), 2) + u" kg\n";
    }
    return text.toUtf8();
}

namespace {

QString pieceName(Member member) { return memberName(member); }

} // namespace

// Carries the full order, including the cutting plan and the splices, which orderCsv leaves out.
QByteArray orderJson(const OrderList& order) {
    QStringList profiles;
    const QString indent = u"        "_s;
    for (const ProfileOrder& p : order.profiles) {
        QStringList plan;
        // One entry for each stock length to buy, with its pieces and what is left over. Whole
        // lengths from splices come first and show a single piece and an offcut of 0.
        for (const StockCut& cut : p.plan)
            plan << u"{\"pieces\": "_s + lengthsArray(cut.pieces) + u", \"offcut\": " + centimetresText(cut.offcut) +
                        u'}';
        QStringList splices;
        for (const OrderSplice& s : p.splices)
            splices << u"{\"mark\": "_s + jsonString(s.mark) + u", \"piece\": " + jsonString(pieceName(s.member)) +
                           u", \"parts\": " + lengthsArray(s.plan.parts) + u", \"at\": " + lengthsArray(s.plan.at) +
                           u'}';
        // The member key holds the kind of stock here, not a joist member, so top, bottom and web
        // bars of one profile and grade share an entry. A profile cut to length has a stock of 0,
        // an empty plan, and proven left at its default of true.
        profiles << object({{u"member"_s, jsonString(stockKindName(p.kind))},
                            {u"profile"_s, jsonString(p.profile)},
                            {u"grade"_s, jsonString(p.grade)},
                            {u"count"_s, QString::number(p.count)},
                            {u"totalLength"_s, centimetresText(p.totalLength)},
                            {u"weight"_s, kilogramsText(p.weight)},
                            {u"stock"_s, centimetresText(p.stock)},
                            {u"stockLengths"_s, QString::number(p.plan.size())},
                            {u"lowerBound"_s, QString::number(p.lowerBound)},
                            {u"proven"_s, p.proven ? u"true"_s : u"false"_s},
                            {u"waste"_s, percentText(p.waste)},
                            {u"reusable"_s, centimetresText(p.reusable)},
                            {u"plan"_s, array(plan, indent + u"    ")},
                            {u"splices"_s, array(splices, indent + u"    ")}},
                           indent);
    }
    return (object({{u"profiles"_s, array(profiles, u"    "_s)}}, QString()) + u'\n').toUtf8();
}

// One record for each profile with its summary figures. A stock of 0 is the mark of a profile cut
// to length, whose zeros for stock lengths, bound and waste mean that no plan was made.
QByteArray orderCsv(const OrderList& order) {
    QByteArray bytes;
    {
        ExportSink sink(bytes);
        RecordWriter writer(sink, RecordWriter::Format::Csv,
                            {"member", "profile", "grade", "count", "totalLength", "weight", "stock", "stockLengths",
                             "lowerBound", "proven", "waste", "reusable"});
        for (const ProfileOrder& p : order.profiles) {
            // Twelve fields, in the order of the column names above.
            writer.beginRecord();
            writer.text(stockKindName(p.kind));
            writer.text(p.profile);
            writer.text(p.grade);
            writer.integer(p.count);
            writer.number(rounded(p.totalLength));
            writer.number(grams(p.weight));
            writer.number(rounded(p.stock));
            writer.integer(p.plan.size());
            writer.integer(p.lowerBound);
            writer.boolean(p.proven);
            writer.number(hundredths(p.waste));
            writer.number(rounded(p.reusable));
            writer.endRecord();
        }
        writer.finish();
    }
    return bytes;
}

// Writes each profile as a heading, its pieces by mark, the purchase, the waste, the numbered
// cutting plan and the splices.
QByteArray orderText(const OrderList& order) {
    QString text;
    for (const ProfileOrder& p : order.profiles) {
        text += p.profile + u' ' + p.grade + u" (" + stockKindName(p.kind) + u"): " + QString::number(p.count) +
                (p.count == 1 ? u" piece, "_s : u" pieces, "_s) + metresText(p.totalLength) + u", " +
                fixed(p.weight, 2) + u" kg\n";
        for (const OrderPieces& pieces : p.pieces)
            text += u"  "_s + padded(pieces.mark, 17) + padded(memberName(pieces.member), 10) +
                    padded(fixed(workshoplength::centimetres(pieces.length), 2) + u" cm", 13, true) + u" x " +
                    QString::number(pieces.count) + u'\n';
        // Nothing below applies without a stock length, so the profile ends after its pieces.
        if (p.stock == 0) {
            text += u"  cut to length from coil or sheet\n"_s;
            continue;
        }
        // Reaching the lower bound shows by itself that no plan can use fewer, so it is tested
        // before proven. With a bound of 10 and 11 stock lengths, proven decides whether 11 is
        // reported as the least possible or only as the best found.
        const bool atBound = p.plan.size() == p.lowerBound;
        text += u"  buy "_s + QString::number(p.plan.size()) + u" stock lengths of " + metresText(p.stock) +
                u" (at least " + QString::number(p.lowerBound) + u" needed" +
                (atBound    ? u": the fewest"_s
                 : p.proven ? u"; the search went through every plan: no fewer will do"_s
                            : u"; the best plan found within the search's bound"_s) +
                u")\n";
        text += u"  waste "_s + fixed(p.waste, 2) + u" %, reusable offcuts " + metresText(p.reusable) + u'\n';
        // Numbered from 1 for the reader, while the list counts from 0.
        for (qsizetype i = 0; i < p.plan.size(); ++i) {
            QStringList pieces;
            for (qint64 piece : p.plan[i].pieces)
                pieces << fixed(workshoplength::centimetres(piece), 2);
            text += u"  "_s + padded(QString::number(i + 1), 5, true) + u": " + pieces.join(u" + "_s) + u"  | offcut " +
                    fixed(workshoplength::centimetres(p.plan[i].offcut), 2) + u'\n';
        }
        // The parts are lengths to cut, but the joints are places measured from the joist's left
        // end. For a web bar the two do not add up to each other, because its parts follow the
        // zigzag.
        for (const OrderSplice& s : p.splices) {
            QStringList parts, at;
            for (qint64 part : s.plan.parts)
                parts << fixed(workshoplength::centimetres(part), 2);
            for (qint64 x : s.plan.at)
                at << fixed(workshoplength::centimetres(x), 2);
            text += u"  splice "_s + s.mark + u' ' + memberName(s.member) + u": " + parts.join(u" + "_s) +
                    u", joints at " + at.join(u", "_s) + u" cm\n";
        }
    }
    return text.toUtf8();
}

} // namespace workshopexport
