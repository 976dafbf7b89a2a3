// SPDX-License-Identifier: GPL-3.0-or-later
// Catalogue rows, list texts and the list read operations.
#include "design/design.h"
#include "model/catalogues.h"
#include "model/readoperations.h"
#include "support/recordingprompter.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the entry texts of the lists, the angle section table and the reads that turn a selected
// index into dimensions, areas and yield stresses in a Design's input. QtTest pairs a slot with
// the slot of the same name plus _data and runs it once per row, so a failing row is reported by
// its own name. The tests that read values build a new prompter, design and form for each run, so
// no row sees what another one read. The last two slots use no table: one reads the start-up form,
// the other then moves selections outside the tables.
class TestCatalogues : public QObject {
    Q_OBJECT
private slots:
    void listTexts_data();
    void listTexts();
    void angleRows_data();
    void angleRows();
    void listReads_data();
    void listReads();
    void startupSelections();
    void selectionOutsideTables();
};

// The list travels through the table as an int and is cast back in listTexts, so List itself needs
// no meta-type.
void TestCatalogues::listTexts_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("texts");
    const QString none = u"ندارد"_s;
    QStringList widths;
    // Thirteen widths, so index i stands for 8 + i cm; listReads relies on the same rule when it
    // expects 20 at index 12.
    for (int w = 8; w <= 20; ++w)
        widths << QString::number(w);
    const QStringList bars{u"5"_s, u"6"_s, u"8"_s, u"10"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s};
    QTest::newRow("plate width") << int(List::PlateWidth) << widths;
    QTest::newRow("plate thickness") << int(List::PlateThickness)
                                     << QStringList{u"3"_s,  u"4"_s,  u"5"_s,  u"6"_s,  u"8"_s,
                                                    u"10"_s, u"12"_s, u"14"_s, u"15"_s, u"20"_s};
    QTest::newRow("angle") << int(List::Angle)
                           << QStringList{u"L3*3*0.3"_s, u"L4*4*0.4"_s, u"L5*5*0.5"_s, u"L6*6*0.6"_s,  u"L7*7*0.7"_s,
                                          u"L8*8*0.8"_s, u"L9*9*0.9"_s, u"L10*10*1"_s, u"L12*12*1.2"_s};
    // The entry for no bar comes after the nine diameters, at index 9; the diagonal list has no
    // such entry. The copies are needed because << appends in place and the const bars serve three
    // rows.
    QTest::newRow("top bar") << int(List::TopBar) << (QStringList(bars) << none);
    QTest::newRow("diagonal bar") << int(List::DiagonalBar) << bars;
    QTest::newRow("bottom bar") << int(List::BottomBar) << (QStringList(bars) << none);
    QTest::newRow("bar steel") << int(List::BarSteel) << QStringList{u"AI"_s, u"AII"_s};
    QTest::newRow("plate steel") << int(List::PlateSteel) << QStringList{u"ST37"_s, u"ST52"_s};
}

// The whole list is compared in order, because a form stores only an index: an entry inserted in
// the middle would give every later selection another meaning.
void TestCatalogues::listTexts() {
    QFETCH(int, list);
    QFETCH(QStringList, texts);
    QCOMPARE(listEntries(static_cast<List>(list)), texts);
}

void TestCatalogues::angleRows_data() {
    QTest::addColumn<int>("index");
    // The radii are tabulated values, not ones computed from area and inertia: for L3, √(1.4 /
    // 1.74) gives 0.897 where the row holds 0.899.
    QTest::addColumn<QList<double>>("row"); // area, centroid, thickness, inertia, radius, minRadius, b, minInertia
    QTest::newRow("L3") << 0 << QList<double>{1.74, 0.835, 0.3, 1.4, 0.899, 0.581, 3, 0.585};
    QTest::newRow("L4") << 1 << QList<double>{3.08, 1.12, 0.4, 4.47, 1.21, 0.777, 4, 1.86};
    QTest::newRow("L5") << 2 << QList<double>{4.8, 1.4, 0.5, 11, 1.51, 0.973, 5, 4.55};
    QTest::newRow("L6") << 3 << QList<double>{6.91, 1.69, 0.6, 22.8, 1.82, 1.17, 6, 9.44};
    QTest::newRow("L7") << 4 << QList<double>{9.4, 1.97, 0.7, 42.3, 2.12, 1.36, 7, 17.5};
    QTest::newRow("L8") << 5 << QList<double>{12.3, 2.26, 0.8, 72.2, 2.43, 1.56, 8, 29.9};
    QTest::newRow("L9") << 6 << QList<double>{15.5, 2.54, 0.9, 116, 2.73, 1.76, 9, 47.9};
    QTest::newRow("L10") << 7 << QList<double>{19.2, 2.82, 1, 177, 3.04, 1.95, 10, 73};
    QTest::newRow("L12") << 8 << QList<double>{27.5, 3.4, 1.2, 368, 3.65, 2.35, 12, 152};
}

// The members of the angle are listed in the order of the row's columns, so a change to one order
// needs the same change in the other.
void TestCatalogues::angleRows() {
    QFETCH(int, index);
    QFETCH(QList<double>, row);
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    form.selection(List::Angle) = index;
    loadAngleSection(design.input, form);
    const AngleSection& a = design.input.angle;
    QCOMPARE(
        (QList<double>{a.area, a.centroid, a.thickness, a.inertia, a.radius, a.minRadius, a.legWidth, a.minInertia}),
        row);
    // Every angle in the table has legs ten times its thickness, as 3 / 0.3 or 12 / 1.2. This
    // catches a mistyped leg or thickness even if the expected row repeats it.
    QCOMPARE(a.legWidth / a.thickness, 10.0);
}

void TestCatalogues::listReads_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("value");  // the first field the read sets
    QTest::addColumn<double>("second"); // the diameter, where there is one
    QTest::newRow("plate width index 0") << int(List::PlateWidth) << 0 << 8.0 << 0.0;
    QTest::newRow("plate width index 12") << int(List::PlateWidth) << 12 << 20.0 << 0.0;
    // The entries are in millimetres and the values read are in centimetres: index 8 is the text
    // 15, read as 1.5.
    QTest::newRow("plate thickness 15 mm") << int(List::PlateThickness) << 8 << 1.5 << 0.0;
    QTest::newRow("plate thickness 3 mm") << int(List::PlateThickness) << 0 << 0.3 << 0.0;
    QTest::newRow("top bar none") << int(List::TopBar) << 9 << 0.0 << 0.0;
    QTest::newRow("top bar 10") << int(List::TopBar) << 3 << 0.785 << 1.0;
    QTest::newRow("bottom bar none") << int(List::BottomBar) << 9 << 0.0 << 0.0;
    // Bar areas use 3.14 for π: 0.8² × 3.14 / 4 = 0.5024. With the full π the area would be
    // 0.50265, which QCOMPARE does not accept as equal.
    QTest::newRow("diagonal bar 8") << int(List::DiagonalBar) << 2 << 0.5024 << 0.8;
    QTest::newRow("diagonal bar 20") << int(List::DiagonalBar) << 8 << 3.14 << 2.0;
    QTest::newRow("bar grade AI") << int(List::BarSteel) << 0 << 2400.0 << 0.0;
    QTest::newRow("bar grade AII") << int(List::BarSteel) << 1 << 3000.0 << 0.0;
    // With nothing selected the bar grade reads as AII, not as zero or as the first entry.
    QTest::newRow("bar grade no selection") << int(List::BarSteel) << -1 << 3000.0 << 0.0;
    QTest::newRow("plate grade ST37") << int(List::PlateSteel) << 0 << 2400.0 << 0.0;
    QTest::newRow("plate grade ST52") << int(List::PlateSteel) << 1 << 3600.0 << 0.0;
}

void TestCatalogues::listReads() {
    QFETCH(int, list);
    QFETCH(int, index);
    QFETCH(double, value);
    QFETCH(double, second);
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    form.selection(static_cast<List>(list)) = index;
    // A reference, so it shows what the read below writes into design.input.
    const JoistInput& in = design.input;
    // The diameter stays 0 for lists that set none, which is what their rows give as the second
    // value.
    double first = 0, diameter = 0;
    switch (static_cast<List>(list)) {
    case List::PlateWidth:
        readPlateWidth(design.input, form);
        first = in.plateWidth;
        break;
    case List::PlateThickness:
        readPlateThickness(design.input, form);
        first = in.plateThickness;
        break;
    case List::TopBar:
        readTopBar(design.input, form);
        first = in.topBarArea;
        diameter = in.topBarDiameter;
        break;
    case List::DiagonalBar:
        readDiagonalBar(design.input, form);
        first = in.diagonalBarArea;
        diameter = in.diagonalBarDiameter;
        break;
    case List::BottomBar:
        readBottomBar(design.input, form);
        first = in.bottomBarArea;
        diameter = in.bottomBarDiameter;
        break;
    case List::BarSteel:
        readBarSteel(design.input, form);
        first = in.barYield;
        break;
    case List::PlateSteel:
        readPlateSteel(design.input, form);
        first = in.plateYield;
        break;
    // No row uses the angle list, whose read sets a whole section; angleRows checks it instead.
    case List::Angle:
        break;
    }
    QCOMPARE(first, value);
    QCOMPARE(diameter, second);
    // None of these reads may raise a message, not even the one with no selection.
    QVERIFY(prompter.messages.isEmpty());
}

void TestCatalogues::startupSelections() {
    RecordingPrompter prompter;
    Design design(prompter);
    const FormState form = FormState::startup();
    for (int list = 0; list < kListCount; ++list)
        readList(design.input, form, static_cast<List>(list));
    // The plate grade is read once more by a direct call, so the yield of 2400 checked below rests
    // on this call and does not show what readList does for that list.
    readPlateSteel(design.input, form);
    const JoistInput& in = design.input;
    QCOMPARE(in.plateWidth, 10.0);
    QCOMPARE(in.plateThickness, 0.4);
    QCOMPARE(in.angle.area, 1.74);
    // The tolerance of QCOMPARE is relative and vanishes at 0, so a missing bar must give exactly
    // zero.
    QCOMPARE(in.topBarArea, 0.0);
    QCOMPARE(in.bottomBarDiameter, 0.0);
    QCOMPARE(in.diagonalBarArea, 0.5024);
    QCOMPARE(in.diagonalBarDiameter, 0.8);
    QCOMPARE(in.barYield, 3000.0);
    QCOMPARE(in.plateYield, 2400.0);
}

void TestCatalogues::selectionOutsideTables() {
    // An angle or plate thickness outside its table changes nothing; the width follows the index.
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    // The start-up values go in first, so that a read which changes nothing can be told from one
    // that writes zero.
    for (int list = 0; list < kListCount; ++list)
        readList(design.input, form, static_cast<List>(list));
    form.selection(List::Angle) = -1;
    // The ten thicknesses have indices 0 to 9, so 10 is the first one past the end.
    form.selection(List::PlateThickness) = 10;
    form.selection(List::PlateWidth) = -1;
    form.selection(List::TopBar) = -1;
    readAngle(design.input, form);
    readPlateThickness(design.input, form);
    readPlateWidth(design.input, form);
    readTopBar(design.input, form);
    QCOMPARE(design.input.angle.area, 1.74);
    QCOMPARE(design.input.plateThickness, 0.4);
    // The width is computed from the index without a range check: 8 + (-1) = 7, a width the list
    // does not offer.
    QCOMPARE(design.input.plateWidth, 7.0);
    QCOMPARE(design.input.topBarArea, 0.0);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
