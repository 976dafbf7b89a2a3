// SPDX-License-Identifier: GPL-3.0-or-later
// The joist as the workshop makes it, and the pieces each mark is cut from.
#include "design/barejoist.h"
#include "model/readoperations.h"
#include "workshop/cutlist.h"
#include "workshop/workshoplength.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Follows a joist from its design input to the pieces the workshop cuts. joistAsMade takes the
// node spacing of the design and divides the span into whole panels, and cutListOf turns each mark
// of a floor into a verdict and a list of pieces, or sets the mark aside as refused. The geometry
// is in centimetres, while the pieces hold whole tenths of a millimetre, so 420 cm becomes 42000.
// The expected numbers are worked out apart from the code under test.
class TestCutList : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void wholeNumberOfPanels_data();
    void wholeNumberOfPanels();
    void nodeSpacingAsDesigned();
    void startupCutList();
    void barsAndGrades();
    void refusedMarkLeftOut();
};

void TestCutList::geometry_data() {
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("plate");
    QTest::addColumn<double>("angleThickness");
    QTest::addColumn<double>("webAngle");
    QTest::addColumn<double>("bearing");
    // Worked by hand: H = h − tP − tA, ns = 2H / tan(θ × 3.14 / 180), n = ⌈span / ns⌉.
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("nodeSpacing");
    QTest::addColumn<int>("panels");
    QTest::addColumn<double>("diagonal");
    QTest::addColumn<double>("web");
    // H = 22.5 − 0.4 − 0.3 = 21.8 and ns = 25.2033, so 400 / 25.2033 = 15.87 gives 16 panels of 25
    // cm. A diagonal is √(21.8² + 12.5²) = 25.1295, and 32 of them make the web. The length adds a
    // bearing at both ends: 400 + 2 × 10.
    QTest::newRow("start-up joist") << 400.0 << 22.5 << 0.4 << 0.3 << 60.0 << 10.0 << 420.0 << 25.2033 << 16 << 25.1295
                                    << 804.1429;
    // 520 / 57.8460 = 8.99, so nine panels of 57.78 cm fit just below the spacing.
    QTest::newRow("45 degrees, a panel just inside the spacing")
        << 520.0 << 30.0 << 0.6 << 0.5 << 45.0 << 10.0 << 540.0 << 57.8460 << 9 << 40.8629 << 735.5325;
    QTest::newRow("no bearing: the span is the whole length")
        << 300.0 << 18.0 << 0.5 << 0.4 << 50.0 << 0.0 << 300.0 << 28.7230 << 11 << 21.8715 << 481.1719;
    QTest::newRow("a wide seat") << 610.0 << 25.0 << 0.8 << 0.6 << 55.0 << 15.0 << 640.0 << 33.0840 << 19 << 28.5420
                                 << 1084.5968;
}

void TestCutList::geometry() {
    QFETCH(double, span);
    QFETCH(double, height);
    QFETCH(double, plate);
    QFETCH(double, angleThickness);
    QFETCH(double, webAngle);
    QFETCH(double, bearing);
    QFETCH(double, length);
    QFETCH(double, nodeSpacing);
    QFETCH(int, panels);
    QFETCH(double, diagonal);
    QFETCH(double, web);
    // The start-up input supplies whatever the table does not set; only the thickness of the angle
    // is replaced, not its whole section.
    JoistInput in = startupInput();
    in.span = span;
    in.joistHeight = height;
    in.plateThickness = plate;
    in.angle.thickness = angleThickness;
    in.diagonalAngle = webAngle;
    const JoistAsMade joist = joistAsMade(in, bearing);
    QCOMPARE(joist.length, length);
    QCOMPARE(joist.webHeight, height - plate - angleThickness);
    // Half a unit of the fourth decimal, the precision of the table. It is fine enough to tell
    // 3.14 from π, which would give 25.172 for the start-up joist.
    QVERIFY(qAbs(joist.nodeSpacing - nodeSpacing) < 5e-5);
    QCOMPARE(joist.web.panels, panels);
    // Rounding the panel count up can only shorten the panels, so the chords never span further
    // between nodes than the design checked.
    QVERIFY(joist.web.panelLength <= joist.nodeSpacing);
    QCOMPARE(joist.web.panelLength * panels, span);
    QVERIFY(qAbs(joist.web.diagonalLength - diagonal) < 5e-5);
    QCOMPARE(joist.web.diagonals, 2 * panels);
    // The web is one bar bent wherever two diagonals meet, so 32 diagonals need 31 bends.
    QCOMPARE(joist.web.bends, 2 * panels - 1);
    QVERIFY(qAbs(joist.web.length - web) < 5e-4);

    // The nodes run from one support's face to the other, half a panel apart.
    const QList<double> nodes = joist.nodes();
    // Top and bottom nodes alternate, one more than the diagonals: the start-up joist has 33, from
    // 10 cm to 410 cm in steps of 12.5.
    QCOMPARE(nodes.size(), 2 * panels + 1);
    QCOMPARE(nodes.front(), bearing);
    QVERIFY(qAbs(nodes.back() - (bearing + span)) < 1e-9);
}

void TestCutList::wholeNumberOfPanels_data() {
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("nodeSpacing");
    QTest::addColumn<int>("panels");
    QTest::newRow("375 cm at 25 cm: 15 panels of the spacing itself") << 375.0 << 25.0 << 15;
    // Here 400 / ns comes out a few units of rounding above 16, and a plain ceiling would give 17
    // panels. webOf must absorb such an error.
    QTest::newRow("a spacing a rounding below a whole division") << 400.0 << 25.0 * (1 - 1e-15) << 16;
    QTest::newRow("a spacing a rounding above it") << 400.0 << 25.0 * (1 + 1e-15) << 16;
    // 375.1 / 25 = 15.004, so the allowance for rounding must stay well below 0.004 of a panel.
    QTest::newRow("a millimetre more needs one panel more") << 375.1 << 25.0 << 16;
    QTest::newRow("a span shorter than one spacing") << 20.0 << 25.0 << 1;
}

void TestCutList::wholeNumberOfPanels() {
    QFETCH(double, span);
    QFETCH(double, nodeSpacing);
    QFETCH(int, panels);
    const WebGeometry web = webOf(span, 20, nodeSpacing);
    QCOMPARE(web.panels, panels);
    // Only this row has its lengths worked out; the others check the panel count alone.
    if (span == 375.0 && nodeSpacing == 25.0) {
        QCOMPARE(web.panelLength, 25.0);
        // √(20² + 12.5²) = 23.5850 cm, thirty of them.
        QVERIFY(qAbs(web.diagonalLength - 23.584952) < 1e-6);
        QVERIFY(qAbs(web.length - 707.548585) < 1e-5);
        QCOMPARE(web.bends, 29);
    }
}

void TestCutList::nodeSpacingAsDesigned() {
    // The workshop lays the web out at the spacing the design checked the chords for.
    JoistInput in = startupInput();
    in.span = 455;
    in.joistHeight = 27.5;
    in.plateThickness = 0.5;
    in.diagonalAngle = 52;
    // Both functions must give the same spacing. If one formula changed alone, the web would be
    // made with nodes in other places than those the buckling checks assumed.
    QCOMPARE(designNodeSpacing(in), computeBareJoist(in).nodeSpacing);
}

void TestCutList::startupCutList() {
    WorkshopFloor floor;
    floor.marks << WorkshopMark{u"J1"_s, 12, FormState::startup()};
    const FloorCutList list = cutListOf(floor);
    QCOMPARE(list.marks.size(), 1);
    QVERIFY(list.refused.isEmpty());
    const MarkCutList& mark = list.marks.front();
    QCOMPARE(mark.mark, u"J1"_s);
    QCOMPARE(mark.count, 12);
    // The start-up joist fails its web bar's buckling check before the concrete sets.
    QCOMPARE(mark.verdict, MarkVerdict::Fails);
    // A failing mark is still cut: it keeps its pieces and only its verdict and allPass report the
    // failure.
    QVERIFY(!list.allPass());
    QCOMPARE(mark.joist.length, 420.0);

    // The start-up form selects no top or bottom bar, and a missing bar yields no piece at all
    // rather than one of zero size.
    QCOMPARE(mark.pieces.size(), 3);
    const CutPiece& angle = mark.pieces[0];
    QCOMPARE(angle.member, Member::Angle);
    // Profiles are written in millimetres, though the input holds the leg as 3 cm and the
    // thickness as 0.3 cm.
    QCOMPARE(angle.profile, u"L30×30×3"_s);
    QCOMPARE(angle.grade, u"ST37"_s);
    QCOMPARE(angle.length, qint64(42000));
    // Pieces are counted per joist; the twelve joists of the mark enter only in weightTotal.
    QCOMPARE(angle.count, 1);
    // 1.74 cm² over 4.20 m at 7850 kg/m³.
    QVERIFY(qAbs(angle.weight() - 5.73678) < 1e-9);
    const CutPiece& plate = mark.pieces[1];
    QCOMPARE(plate.member, Member::Plate);
    QCOMPARE(plate.profile, u"PL100×4"_s);
    QCOMPARE(plate.grade, u"ST37"_s);
    // 10 × 0.4 cm² × 420 cm × 0.00785 kg/cm³ = 13.188 kg.
    QVERIFY(qAbs(plate.weight() - 13.188) < 1e-9);
    const CutPiece& web = mark.pieces[2];
    QCOMPARE(web.member, Member::Web);
    QCOMPARE(web.profile, u"Φ8"_s);
    QCOMPARE(web.grade, u"AII"_s);
    // 32 diagonals of 25.1295 cm, to a tenth of a millimetre.
    QCOMPARE(web.length, qint64(80414));
    // The weight follows the rounded length of 804.14 cm, not the exact 804.1429; the difference
    // of about 0.00001 kg is beyond the tolerance.
    QVERIFY(qAbs(web.weight() - 0.5024 * 804.14 * 0.00785) < 1e-9);
    QVERIFY(qAbs(mark.weightPerJoist() - (5.73678 + 13.188 + web.weight())) < 1e-9);
    QVERIFY(qAbs(mark.weightTotal() - 12 * mark.weightPerJoist()) < 1e-9);
}

void TestCutList::barsAndGrades() {
    FormState form = FormState::startup();
    form.selection(List::TopBar) = 3;     // Φ10
    form.selection(List::BottomBar) = 1;  // Φ6
    form.selection(List::BarSteel) = 0;   // AI
    form.selection(List::PlateSteel) = 1; // ST52
    form.selection(List::Angle) = 1;      // L40×40×4
    form.fabrication.bearing = 0;
    WorkshopFloor floor;
    floor.marks << WorkshopMark{u"J2"_s, 1, form};
    // value(0) returns an empty mark if the list is empty, so the size check below fails cleanly
    // instead of an index running out of range.
    const MarkCutList mark = cutListOf(floor).marks.value(0);
    QCOMPARE(mark.pieces.size(), 5);
    // The order of the pieces is part of what is checked: chords first, then the bars along them,
    // the web last.
    const Member members[] = {Member::Angle, Member::Plate, Member::TopBar, Member::BottomBar, Member::Web};
    const char16_t* profiles[] = {u"L40×40×4", u"PL100×4", u"Φ10", u"Φ6", u"Φ8"};
    // The plate grade applies to the angle and the plate, the bar grade to all three bars.
    const char16_t* grades[] = {u"ST52", u"ST52", u"AI", u"AI", u"AI"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(mark.pieces[i].member, members[i]);
        QCOMPARE(mark.pieces[i].profile, QString::fromUtf16(profiles[i]));
        QCOMPARE(mark.pieces[i].grade, QString::fromUtf16(grades[i]));
    }
    // Without bearings the chords and bars run the span.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(mark.pieces[i].length, qint64(40000));
    QCOMPARE(memberName(Member::TopBar), u"topBar"_s);
    QCOMPARE(memberName(Member::BottomBar), u"bottomBar"_s);
}

void TestCutList::refusedMarkLeftOut() {
    FormState refused = FormState::startup();
    refused.text(Field::Span) = u"abc"_s;
    WorkshopFloor floor;
    // The unreadable mark comes first, which shows that it does not stop the marks after it. J2
    // then stands at index 0 of the cut list, so positions there need not match those in the
    // floor.
    floor.marks << WorkshopMark{u"J1"_s, 2, refused} << WorkshopMark{u"J2"_s, 3, FormState::startup()};
    const FloorCutList list = cutListOf(floor);
    QCOMPARE(list.marks.size(), 1);
    QCOMPARE(list.marks[0].mark, u"J2"_s);
    QCOMPARE(list.refused.size(), 1);
    QCOMPARE(list.refused[0].mark, u"J1"_s);
    // A refused mark carries the messages that tell why it was left out.
    QVERIFY(!list.refused[0].messages.isEmpty());
    QVERIFY(!list.allPass());
}

QTEST_GUILESS_MAIN(TestCutList)
#include "tst_cutlist.moc"
