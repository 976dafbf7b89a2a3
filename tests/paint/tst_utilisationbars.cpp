// SPDX-License-Identifier: GPL-3.0-or-later
// The utilisation bars as painted on an image: each bar's length in proportion to its ratio up to
// the scale's end, where it is cut off with an arrow, every bar growing leftwards from one edge,
// green while a check passes and red once it fails, the estimates in their own colours under a
// caption row of their own, and the mark of full utilisation where a ratio of 1 ends.
#include "fonts.h"
#include "utilisationbars.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QRectF kArea(10, 10, 780, 300);

UtilisationItem item(UtilisationCheck check, double ratio, bool passes, bool estimate = false) {
    UtilisationItem i;
    i.check = check;
    i.label = u"کنترل "_s + QString::number(int(check));
    i.demand = ratio;
    i.capacity = 1;
    i.ratio = ratio;
    i.passes = passes;
    i.estimate = estimate;
    return i;
}

QImage painted(const QList<UtilisationItem>& items) {
    QImage image(800, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(persianFont(9));
    paintUtilisation(painter, kArea, items);
    return image;
}

// A bar of one colour: the rows in which the colour runs on for at least 20 pixels, and the
// longest such run (the ratio's text, in the colour of a failing bar, never runs that long).
struct Bar {
    int top = -1, bottom = -1, left = 0, right = -1;
    bool found() const { return top >= 0; }
    int length() const { return right - left + 1; }
};

Bar barOf(const QImage& image, const QColor& colour) {
    Bar bar;
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixel(x, y) == wanted ? run + 1 : 0;
            if (run < 20)
                continue;
            if (!bar.found())
                bar.top = y;
            bar.bottom = y;
            if (run > bar.length()) {
                bar.left = x - run + 1;
                bar.right = x;
            }
        }
    }
    return bar;
}

} // namespace

class TestUtilisationBars : public QObject {
    Q_OBJECT
private slots:
    void barsInProportionToTheirRatios();
    void estimatesStandApart();
    void rowsAndHeight();
    void ratiosThatAreNoNumbers();
};

void TestUtilisationBars::barsInProportionToTheirRatios() {
    // One check of each colour: the lengths compare as their ratios do.
    const QImage image =
        painted({item(UtilisationCheck::BottomChordTension, 0.5, true), item(UtilisationCheck::Shear, 1.2, false),
                 item(UtilisationCheck::FloorAcceleration, 0.75, true, true),
                 item(UtilisationCheck::FloorFrequency, 3.0, false, true)});
    const Bar pass = barOf(image, kCheckPassColour);
    const Bar fail = barOf(image, kCheckFailColour);
    const Bar estimate = barOf(image, kEstimatePassColour);
    const Bar beyond = barOf(image, kEstimateFailColour);
    QVERIFY(pass.found() && fail.found() && estimate.found() && beyond.found());
    const QImage full = painted({item(UtilisationCheck::Shear, 1.5, false)});
    const Bar track = barOf(full, kCheckFailColour);
    QVERIFY(track.found());

    QVERIFY2(std::fabs(double(fail.length()) / pass.length() - 1.2 / 0.5) < 0.05,
             qPrintable(QString::number(fail.length())));
    QVERIFY2(std::fabs(double(estimate.length()) / track.length() - 0.75 / 1.5) < 0.02,
             qPrintable(QString::number(estimate.length())));
    // A ratio past the scale's end of 1.5 fills the track and no more.
    QVERIFY2(std::abs(beyond.length() - track.length()) <= 1, qPrintable(QString::number(beyond.length())));

    // Every bar grows leftwards from the same edge, in the order of the items, top down.
    for (const Bar& bar : {fail, estimate, beyond, track})
        QVERIFY(std::abs(bar.right - pass.right) <= 1);
    QVERIFY(pass.bottom < fail.top && fail.bottom < estimate.top && estimate.bottom < beyond.top);
    // The bars stand left of the labels, which take the right half of the area.
    QVERIFY(pass.right < kArea.center().x());
}

void TestUtilisationBars::estimatesStandApart() {
    const QList<UtilisationItem> items{item(UtilisationCheck::BottomChordTension, 0.5, true),
                                       item(UtilisationCheck::TopChordCompression, 0.6, true),
                                       item(UtilisationCheck::FloorAcceleration, 0.7, true, true)};
    // Two checks one row apart; the estimate two rows below the last check, the caption's row
    // between them.
    const Bar one = barOf(painted({items[0]}), kCheckPassColour);
    const QImage image = painted(items);
    const Bar both = barOf(image, kCheckPassColour);
    const int row = both.bottom - one.bottom;
    QVERIFY(row > 0);
    const Bar estimate = barOf(image, kEstimatePassColour);
    QVERIFY2(std::abs(estimate.bottom - both.bottom - 2 * row) <= 2,
             qPrintable(u"%1 %2 %3"_s.arg(estimate.bottom).arg(both.bottom).arg(row)));
}

void TestUtilisationBars::rowsAndHeight() {
    const QList<UtilisationItem> checks{item(UtilisationCheck::BottomChordTension, 0.5, true),
                                        item(UtilisationCheck::Shear, 0.9, true)};
    QCOMPARE(utilisationRows(checks), 2);
    QList<UtilisationItem> withEstimate = checks;
    withEstimate << item(UtilisationCheck::FloorAcceleration, 0.5, true, true)
                 << item(UtilisationCheck::FloorFrequency, 0.5, true, true);
    QCOMPARE(utilisationRows(withEstimate), 5);
    const QFontMetricsF metrics(persianFont(9));
    QVERIFY(utilisationHeight(metrics, 5) > utilisationHeight(metrics, 2));
    // Given the height it asks for, every bar lies inside the area.
    const qreal height = utilisationHeight(metrics, utilisationRows(withEstimate));
    QImage image(800, int(height) + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(persianFont(9));
        paintUtilisation(painter, QRectF(0, 0, 800, height), withEstimate);
    }
    const Bar last = barOf(image, kEstimatePassColour);
    QVERIFY(last.found() && last.bottom < height);
}

void TestUtilisationBars::ratiosThatAreNoNumbers() {
    // A failing check whose capacity is zero fills its track; a passing one that is no number
    // shows no bar at all.
    const Bar filled = barOf(painted({item(UtilisationCheck::Shear, std::numeric_limits<double>::infinity(), false)}),
                             kCheckFailColour);
    const Bar full = barOf(painted({item(UtilisationCheck::Shear, 1.5, false)}), kCheckFailColour);
    QVERIFY(filled.found());
    QCOMPARE(filled.right, full.right);
    QVERIFY(filled.left <= full.left && filled.left >= full.left - 7);
    QVERIFY(
        !barOf(painted({item(UtilisationCheck::BottomChordTension, std::nan(""), true)}), kCheckPassColour).found());
}

QTEST_MAIN(TestUtilisationBars)
#include "tst_utilisationbars.moc"
