// SPDX-License-Identifier: GPL-3.0-or-later
// planox-cli dxf: the structure of the drawing as a CAD program reads it (header, layers,
// dimensions and their blocks, texts), the files of --directory and the exit codes.
#include "support/clirun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }
QString exampleFloor() { return QStringLiteral(PLANOX_SOURCE_DIR) + u"/examples/floor-apartment.plxf"; }

// For runs that need nothing but arguments; usage() fills a CliRun itself to set the working
// folder.
CliResult run(const QStringList& arguments) {
    CliRun cli;
    cli.arguments = arguments;
    return runCli(cli);
}

// One group of a DXF file: its code and its value, as the file's pairs of lines hold them.
struct Group {
    int code = 0;
    // Kept as the bytes of the line, untrimmed: only the code is trimmed by parse().
    QByteArray value;
};

// An entity, table entry or block: its type and its groups up to the next type.
struct Record {
    QByteArray type;
    QList<Group> groups;

    // The values keep the order of the file, as a code may occur several times in one record.
    QList<QByteArray> values(int code) const {
        QList<QByteArray> found;
        for (const Group& group : groups)
            if (group.code == code)
                found << group.value;
        return found;
    }
    // An absent group and one with an empty value both give an empty result.
    QByteArray value(int code) const {
        const QList<QByteArray> found = values(code);
        return found.isEmpty() ? QByteArray() : found.first();
    }
};

// The records of each section by its name: HEADER, TABLES, BLOCKS, ENTITIES, OBJECTS.
struct DxfFile {
    // A header variable has no type of its own, so HEADER holds records with an empty type and one
    // group each.
    QHash<QByteArray, QList<Record>> sections;
    // Stays false unless parse() reaches the EOF mark with nothing after it. Whatever was read
    // before a fault is still in sections, so the tests check this first.
    bool wellFormed = false;

    QList<Record> of(const QByteArray& section, const QByteArray& type) const {
        QList<Record> found;
        for (const Record& record : sections.value(section))
            if (record.type == type)
                found << record;
        return found;
    }
};

// Reads the file as pairs of lines, a code and its value. Code 0 opens or closes something: a
// section, a record or the file. Any other code belongs to the record opened last, so 0/LAYER
// followed by 2/PLANOX-DIM becomes one LAYER record with one group.
DxfFile parse(const QByteArray& bytes) {
    DxfFile file;
    QList<QByteArray> lines = bytes.split('\n');
    // The newline at the end of the file leaves an empty last part after the split, which would
    // make the number of lines odd.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // An odd number of lines cannot be pairs. An empty file passes this test but never meets EOF,
    // so it is not well formed either.
    if (lines.size() % 2 != 0)
        return file;
    QByteArray section;
    bool ended = false;
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        bool number = false;
        // Codes are commonly padded with spaces on the left, as in "  0".
        const int code = lines[i].trimmed().toInt(&number);
        if (!number || ended)
            return file;
        const QByteArray& value = lines[i + 1];
        if (code == 0) {
            if (value == "EOF") {
                ended = true;
                continue;
            }
            if (value == "SECTION") {
                // A section opens with two pairs, 0/SECTION and 2/name. The name is at i + 3, so
                // that index has to exist before it is read.
                if (i + 3 >= lines.size() || lines[i + 2].trimmed() != "2")
                    return file;
                section = lines[i + 3];
                // Together with the loop's own step this passes over the pair holding the name,
                // which would otherwise be taken for a group.
                i += 2;
                continue;
            }
            if (value == "ENDSEC") {
                // Between sections the name is empty, so stray records there do not end up in the
                // section just closed.
                section.clear();
                continue;
            }
            file.sections[section] << Record{value, {}};
        } else if (section == "HEADER") {
            // The header has no code 0 to part its entries. Each pair becomes a record of its own,
            // so that headerValue() can step from a variable's name to the pair after it.
            file.sections[section] << Record{"", {{code, value}}};
        } else if (!file.sections[section].isEmpty()) {
            // A group that comes before the first record of its section has nowhere to go and is
            // dropped.
            file.sections[section].last().groups << Group{code, value};
        }
    }
    file.wellFormed = ended;
    return file;
}

// The value that follows a header variable.
QByteArray headerValue(const DxfFile& file, const QByteArray& variable) {
    // value() returns a copy; binding it to a const reference keeps that copy alive until the
    // function ends.
    const QList<Record>& header = file.sections.value("HEADER");
    // Code 9 holds a variable's name and the next pair its value: 9/$ACADVER followed by 1/AC1015
    // gives AC1015. Stopping one short of the end keeps i + 1 inside the list. For a variable of
    // several groups, such as a point, only the first is returned.
    for (qsizetype i = 0; i + 1 < header.size(); ++i)
        if (header[i].groups.first().code == 9 && header[i].groups.first().value == variable)
            return header[i + 1].groups.first().value;
    return {};
}

// A file that cannot be opened reads as empty, which parse() reports as not well formed, so a
// drawing that was not written fails there.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QStringList kLayers{u"PLANOX-CHORD"_s, u"PLANOX-WEB"_s, u"PLANOX-BARS"_s,
                          u"PLANOX-SLAB"_s,  u"PLANOX-DIM"_s, u"PLANOX-TEXT"_s};

} // namespace

class TestDxfCli : public QObject {
    Q_OBJECT
private slots:
    void floorAsOneDrawing();
    void everyDimensionHasItsBlock();
    void textsInTheDrawingsLetters();
    void directoryHasAFileForEachMark();
    void exitCodes_data();
    void exitCodes();
    void usage_data();
    void usage();
    void unwritableTargets_data();
    void unwritableTargets();
};

void TestDxfCli::floorAsOneDrawing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"floor.dxf"_s);
    const CliResult result = run({u"dxf"_s, exampleFloor(), u"--output"_s, path});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    const DxfFile file = parse(readAll(path));
    QVERIFY(file.wellFormed);
    // AC1015 is the DXF version of AutoCAD 2000, and 4 for $INSUNITS means millimetres.
    QCOMPARE(headerValue(file, "$ACADVER"), "AC1015");
    QCOMPARE(headerValue(file, "$INSUNITS"), "4");

    // Each layer once, with a colour and a line type of its own.
    QHash<QString, std::pair<QByteArray, QByteArray>> layers;
    // In a LAYER entry code 2 is the name, 62 the colour and 6 the line type.
    for (const Record& layer : file.of("TABLES", "LAYER"))
        layers.insert(QString::fromLatin1(layer.value(2)), {layer.value(62), layer.value(6)});
    QSet<QByteArray> colours;
    QSet<QByteArray> lineTypes;
    for (const QString& name : kLayers) {
        QVERIFY2(layers.contains(name), qPrintable(name));
        colours << layers[name].first;
        lineTypes << layers[name].second;
    }
    // As many colours as layers means that no two share one. Line types may be shared: four
    // different ones among the six layers are enough.
    QCOMPARE(colours.size(), kLayers.size());
    QVERIFY(lineTypes.size() >= 4);
    QSet<QByteArray> defined;
    for (const Record& type : file.of("TABLES", "LTYPE"))
        defined << type.value(2);
    // A layer refers to its line type by name, so that name needs an entry in the LTYPE table.
    for (const QByteArray& type : lineTypes)
        QVERIFY2(defined.contains(type), type.constData());

    // Every entity on one of the drawing's layers, and each layer used.
    QSet<QString> used;
    // VERTEX and SEQEND are the parts of a POLYLINE and not entities by themselves, so their
    // layers are not looked at.
    for (const Record& entity : file.sections.value("ENTITIES"))
        if (entity.type != "VERTEX" && entity.type != "SEQEND")
            used << QString::fromLatin1(entity.value(8));
    // Comparing the sets works both ways: an entity on any other layer fails, and so does a layer
    // with nothing on it.
    QCOMPARE(used, QSet<QString>(kLayers.begin(), kLayers.end()));
    // The five marks one above the other: five elevations' titles.
    int titles = 0;
    for (const Record& text : file.of("ENTITIES", "TEXT"))
        titles += text.value(1).startsWith("MARK ") ? 1 : 0;
    QCOMPARE(titles, 5);
}

void TestDxfCli::everyDimensionHasItsBlock() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"one.dxf"_s);
    QCOMPARE(run({u"dxf"_s, fixture(u"acceptable"_s), u"--output"_s, path}).exitCode, 0);
    const DxfFile file = parse(readAll(path));
    QVERIFY(file.wellFormed);
    QHash<QByteArray, int> blocks; // name → entities drawn in it
    QByteArray current;
    // Entities follow their BLOCK until ENDBLK, so a count starts at 0 on BLOCK and rises with
    // each record in between.
    for (const Record& record : file.sections.value("BLOCKS")) {
        if (record.type == "BLOCK")
            blocks.insert(current = record.value(2), 0);
        else if (record.type == "ENDBLK")
            current.clear();
        else if (!current.isEmpty())
            ++blocks[current];
    }
    // A block is also listed by name in the BLOCK_RECORD table, and the two have to agree.
    QSet<QByteArray> records;
    for (const Record& record : file.of("TABLES", "BLOCK_RECORD"))
        records << record.value(2);
    const QList<Record> dimensions = file.of("ENTITIES", "DIMENSION");
    QCOMPARE(dimensions.size(), 6); // length, span, height, node spacing, floor, slab
    QSet<QByteArray> names;
    QList<double> measured;
    for (const Record& dimension : dimensions) {
        // For a DIMENSION code 2 names the block that holds its drawn picture; names starting with
        // *D are the anonymous blocks of dimensions.
        const QByteArray block = dimension.value(2);
        QVERIFY(block.startsWith("*D"));
        // A block that is not in the file counts as 0 here, so a dangling name fails too.
        QVERIFY2(blocks.value(block) >= 6, block.constData()); // lines, two arrows and the text
        QVERIFY(records.contains(block));
        names << block;
        QCOMPARE(dimension.value(8), "PLANOX-DIM");
        // The arrows are not flipped: written as such, never left to chance.
        QCOMPARE(dimension.value(74), "0");
        QCOMPARE(dimension.value(75), "0");
        // Codes 13 and 23 are the x and y of the first measured point, 14 and 24 those of the
        // second. Their distance serves horizontal and vertical dimensions alike.
        const double dx = dimension.value(14).toDouble() - dimension.value(13).toDouble();
        const double dy = dimension.value(24).toDouble() - dimension.value(23).toDouble();
        measured << std::hypot(dx, dy);
    }
    // As many names as dimensions: no two dimensions share a block.
    QCOMPARE(names.size(), dimensions.size());
    // The span and the length of the acceptable project's joist, in mm: 400 cm between supports,
    // 10 cm onto each.
    QVERIFY(measured.contains(4000.0));
    // 4000 for the span and 100 at each end make 4200. The list is searched for equal values
    // without tolerance, so the coordinates in the file have to give these lengths exactly.
    QVERIFY(measured.contains(4200.0));
}

void TestDxfCli::textsInTheDrawingsLetters() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"floor.dxf"_s);
    QCOMPARE(run({u"dxf"_s, exampleFloor(), u"--output"_s, path}).exitCode, 0);
    const QByteArray bytes = readAll(path);
    // Where char is signed, a byte above 0x7F is negative and would pass the comparison; the cast
    // to uchar prevents that.
    for (const char byte : bytes)
        QVERIFY(uchar(byte) < 0x80);
    QStringList texts;
    // Letters outside ASCII are written as \U+ and four hexadecimal digits, so reading the text as
    // Latin-1 loses nothing and the escapes are compared as they stand in the file.
    for (const Record& text : parse(bytes).of("ENTITIES", "TEXT"))
        texts << QString::fromLatin1(text.value(1));
    // The floor's Persian name, «طبقه اول ...», as its code points.
    QVERIFY(texts.contains(u"FLOOR \\U+0637\\U+0628\\U+0642\\U+0647 \\U+0627\\U+0648\\U+0644 "
                           u"\\U+0622\\U+067E\\U+0627\\U+0631\\U+062A\\U+0645\\U+0627\\U+0646 "
                           u"\\U+0645\\U+0633\\U+06A9\\U+0648\\U+0646\\U+064A"_s));
    QVERIFY(texts.contains(u"ANGLE L30x30x3 ST37"_s));
    QVERIFY(texts.contains(u"PLATE PL160x3 ST37"_s));
    // %%c is the DXF code for the diameter sign, which lies outside ASCII too.
    QVERIFY(texts.contains(u"TOP BAR %%c12 AII"_s));
}

void TestDxfCli::directoryHasAFileForEachMark() {
    QTemporaryDir dir;
    // The folder is not made beforehand, so the command has to create it.
    const QString folder = dir.filePath(u"drawings"_s);
    const CliResult result = run({u"dxf"_s, exampleFloor(), u"--directory"_s, folder});
    QCOMPARE(result.exitCode, 0);
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    // The whole listing is compared, so a file left out fails and so does an extra one. The five
    // names match the five titles counted in floorAsOneDrawing().
    QCOMPARE(files, (QStringList{u"B1.dxf"_s, u"J1.dxf"_s, u"J2.dxf"_s, u"J3.dxf"_s, u"J4.dxf"_s}));
    for (const QString& name : files) {
        const DxfFile file = parse(readAll(QDir(folder).filePath(name)));
        QVERIFY(file.wellFormed);
        // Each mark's file has the same six dimensions as the drawing of a single project.
        QCOMPARE(file.of("ENTITIES", "DIMENSION").size(), 6);
    }
}

// `drawn` is separate from the exit code because 1 covers two outcomes: a joist that fails a check
// is still drawn, a refused one is not.
void TestDxfCli::exitCodes_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("passing") << u"acceptable"_s << 0 << true;
    QTest::newRow("a check fails: drawn and said") << u"startup"_s << 1 << true;
    QTest::newRow("refused: left out") << u"slab-too-thin"_s << 1 << false;
}

void TestDxfCli::exitCodes() {
    QFETCH(QString, project);
    QFETCH(int, exitCode);
    QFETCH(bool, drawn);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.dxf"_s);
    const CliResult result = run({u"dxf"_s, fixture(project), u"--output"_s, path});
    QCOMPARE(result.exitCode, exitCode);
    // A passing project is silent, and the other two give exactly one message.
    QCOMPARE(result.messages().size(), exitCode == 0 ? 0 : 1);
    const DxfFile file = parse(readAll(path));
    // A file is written even when the only joist is refused; it is a complete DXF without
    // dimensions, and their absence is what shows that nothing was drawn.
    QVERIFY(file.wellFormed);
    QCOMPARE(file.of("ENTITIES", "DIMENSION").isEmpty(), !drawn);
}

// The command needs exactly one target, so giving neither is refused just as giving both is.
void TestDxfCli::usage_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("no target") << QStringList{};
    QTest::newRow("both targets") << QStringList{u"--output"_s, u"a.dxf"_s, u"--directory"_s, u"d"_s};
}

void TestDxfCli::usage() {
    QFETCH(QStringList, options);
    QTemporaryDir dir;
    CliRun cli;
    cli.arguments = QStringList{u"dxf"_s, fixture(u"acceptable"_s)} + options;
    // The targets a.dxf and d are relative names, so anything written by mistake would land in
    // this folder, which has to be empty afterwards.
    cli.workingDirectory = dir.path();
    const CliResult result = runCli(cli);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestDxfCli::unwritableTargets_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("target");
    QTest::newRow("a file in a missing folder") << u"--output"_s << u"missing/floor.dxf"_s;
    QTest::newRow("a folder that is a file") << u"--directory"_s << u"plain"_s;
}

void TestDxfCli::unwritableTargets() {
    QFETCH(QString, option);
    QFETCH(QString, target);
    QTemporaryDir dir;
    // An empty file stands where the second row asks for a folder; the first row names a folder
    // that does not exist.
    QFile plain(dir.filePath(u"plain"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    CliRun cli;
    cli.arguments = QStringList{u"dxf"_s, fixture(u"acceptable"_s), option, dir.filePath(target)};
    const CliResult result = runCli(cli);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.messages().size(), 1);
    // The message has to name the last part of the target, "floor.dxf" in one row and "plain" in
    // the other.
    QVERIFY(result.err.contains(QFileInfo(dir.filePath(target)).fileName()));
    // The file in the way must still be empty after the refusal: nothing was written into it.
    QCOMPARE(QFileInfo(dir.filePath(u"plain"_s)).size(), 0);
}

QTEST_GUILESS_MAIN(TestDxfCli)
#include "tst_dxfcli.moc"
