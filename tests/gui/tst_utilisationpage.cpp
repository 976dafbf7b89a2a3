// SPDX-License-Identifier: GPL-3.0-or-later
// The utilisation page of the results window: after each run, every check of that run as demand
// over capacity and after them the floor-vibration estimates, the governing check's ratio named on
// the page's tab, red while a check fails (an estimate, failing or not, does neither).
#include "mainwindow.h"
#include "messagetext.h"
#include "resultswindow.h"
#include "utilisationpanel.h"
#include "windowcontrols.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "support/qtwarnings.h"
#include "support/recordingprompter.h"
#include "vibration/floorvibration.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestUtilisationPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void followsEachRun_data();
    void followsEachRun();

private:
    QTemporaryDir dir_;
    QString previousFolder_;
};

void TestUtilisationPage::init() {
    QVERIFY(dir_.isValid());
    previousFolder_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
}

void TestUtilisationPage::cleanup() { QDir::setCurrent(previousFolder_); }

void TestUtilisationPage::followsEachRun_data() {
    QTest::addColumn<QString>("liveLoad");
    QTest::addColumn<QList<int>>("members");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<double>("damping");
    QTest::newRow("start-up joist: the web bar fails")
        << u"200"_s << QList<int>{2, 1, 0, 9, 2, 9} << true << VibrationSettings().damping;
    // Every check passes; the floor is a little too lively for an office, which is no failure.
    QTest::newRow("a passing joist") << u"200"_s << QList<int>{2, 0, 0, 9, 4, 3} << false
                                     << VibrationSettings().damping;
    // A damping above 0 is accepted, and one this small makes the acceleration overflow: the page
    // shows the checks and says why the estimate is not among them.
    QTest::newRow("an estimate that cannot be made") << u"200"_s << QList<int>{2, 0, 0, 9, 4, 3} << false << 1e-320;
}

void TestUtilisationPage::followsEachRun() {
    QFETCH(QString, liveLoad);
    QFETCH(QList<int>, members);
    QFETCH(bool, failing);
    QFETCH(double, damping);

    RecordingPrompter prompter;
    Form1 window(prompter);
    FormState form = window.document().form();
    form.vibration.damping = damping;
    form.text(Field::LiveLoad) = liveLoad;
    for (int i = 0; i < members.size(); ++i)
        form.selections[i] = members[i];
    window.document().setInputs(form);
    window.runCommand();

    // The same run on its own gives the checks the page must show.
    RecordingPrompter quiet;
    Design alone(quiet);
    FormState copy = window.document().form();
    QVERIFY(hasReport(runDesign(alone, copy, dir_.filePath(u"alone"_s))));
    const QList<UtilisationItem> checks = utilisationSummary(alone.input, alone.state);
    const FloorVibration vibration = computeFloorVibration(alone.input, form.vibration);
    const std::optional<VibrationValue> notMade = firstValueNotFinite(vibration);
    QCOMPARE(notMade.has_value(), damping < 1e-300);
    QList<UtilisationItem> expected = checks;
    if (!notMade) {
        expected << checksOf(alone.input, vibration);
        QVERIFY(!expected[checks.size()].passes); // both floors are lively for an office
    }

    Form2* results = resultsWindow();
    QVERIFY(results);
    const QList<UtilisationItem>& shown = control<UtilisationPanel>(*results, u"UtilisationPanel"_s)->items();
    QCOMPARE(shown.size(), expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i].label, expected[i].label);
        QCOMPARE(shown[i].ratio, expected[i].ratio);
        QCOMPARE(shown[i].passes, expected[i].passes);
        QCOMPARE(shown[i].estimate, i >= checks.size());
    }
    const UtilisationItem& governing = checks[governingItem(checks)];
    QCOMPARE(control<QTabWidget>(*results, u"Pages"_s)->tabText(1),
             u"UTILISATION  "_s + QString::number(governing.ratio, 'f', 2));
    QCOMPARE(control<QTabWidget>(*results, u"Pages"_s)->tabBar()->tabTextColor(1) == QColor(0xc6, 0x28, 0x28), failing);
    const QLabel* note = control<QLabel>(*results, u"EstimateNotMade"_s);
    QCOMPARE(note->isHidden(), !notMade);
    if (notMade) {
        QCOMPARE(*notMade, VibrationValue::Acceleration);
        QCOMPARE(note->text().remove(QChar(kLeftToRightIsolate)).remove(QChar(kPopDirectionalIsolate)),
                 estimateNotMadeMessage(*notMade));
    }
    // The report itself is what a run shows first.
    QCOMPARE(control<QTabWidget>(*results, u"Pages"_s)->currentIndex(), 0);
}

PLANOX_GUI_TEST_MAIN(TestUtilisationPage)
#include "tst_utilisationpage.moc"
