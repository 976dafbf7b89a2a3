// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's first paint is made of: captions laid out once and drawn at the side they read
// from, the menu bar's overflow arrow drawn without reading an image, no image format loaded for
// the window to show, member lists that build their open list only when opened, buttons whose
// Latin captions come from a face that has their letters, and painting on one helper thread.
#include "caption.h"
#include "drawniconstyle.h"
#include "fonts.h"
#include "mainwindowdriver.h"
#include "paintthreads.h"

#include "model/fields.h"
#include "support/qtwarnings.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The columns of `image` that hold ink of `ink`'s colour family: the first and the last.
std::pair<int, int> inkColumns(const QImage& image, QRgb background) {
    int first = image.width(), last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
                break;
            }
    return {first, last};
}

} // namespace

class TestFirstPaint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // First: a later test reads a standard icon of the style's own, which loads image formats.
    void noImageFormatOrPrinterIsLoaded();
    void captionsReadFromTheirSide_data();
    void captionsReadFromTheirSide();
    void overflowArrowIsDrawn_data();
    void overflowArrowIsDrawn();
    void memberListsOpenOnlyWhenAsked();
    void buttonCaptionsHaveTheirLetters();
    void paintingUsesOneHelperThread();
};

void TestFirstPaint::initTestCase() {
    // As the program does, before anything is painted.
    limitPaintingThreads();
    QApplication::setStyle(new DrawnIconStyle);
}

void TestFirstPaint::captionsReadFromTheirSide_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<bool>("unit"); // the caption after the field, or the label before it
    QTest::newRow("span's label") << Field::Span << false;
    QTest::newRow("span's unit") << Field::Span << true;
    QTest::newRow("floor thickness's label") << Field::FloorThickness << false;
    QTest::newRow("concrete strength's unit") << Field::ConcreteStrength << true;
}

void TestFirstPaint::captionsReadFromTheirSide() {
    QFETCH(Field, field);
    QFETCH(bool, unit);
    MainWindowDriver d;
    QVERIFY(d.ready());
    const FieldInfo& info = fieldInfo(field);
    const QString text = unit ? info.unit : info.label;
    Caption* caption = nullptr;
    for (Caption* c : d.window.findChildren<Caption*>())
        if (c->text() == text)
            caption = c;
    QVERIFY2(caption, qPrintable(text));
    // Its whole text fits, as a label's would, and it stands where a label sets it: at the side
    // its own text starts from, a Persian label on the right and a unit on the left.
    QCOMPARE(caption->sizeHint().height(), caption->fontMetrics().height());
    QVERIFY(caption->sizeHint().width() >= caption->fontMetrics().horizontalAdvance(text) - 1);
    const QImage painted = caption->grab().toImage();
    const auto [first, last] = inkColumns(painted, painted.pixel(0, 0));
    QVERIFY2(last >= 0, qPrintable(text));
    if (unit) {
        QVERIFY2(first <= 3, qPrintable(u"%1: ink starts at %2"_s.arg(text).arg(first)));
        return;
    }
    QVERIFY2(last >= painted.width() - 4,
             qPrintable(u"%1: ink ends at %2 of %3"_s.arg(text).arg(last).arg(painted.width())));
    QVERIFY(first >= painted.width() - caption->sizeHint().width() - 2);
}

void TestFirstPaint::overflowArrowIsDrawn_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("right to left") << Qt::RightToLeft;
    QTest::newRow("left to right") << Qt::LeftToRight;
}

void TestFirstPaint::overflowArrowIsDrawn() {
    QFETCH(Qt::LayoutDirection, direction);
    QWidget owner;
    owner.setLayoutDirection(direction);
    const QIcon icon =
        QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &owner);
    QVERIFY(!icon.isNull());
    const QImage arrow = icon.pixmap(QSize(16, 16)).toImage();
    const auto [first, last] = inkColumns(arrow, qRgba(0, 0, 0, 0));
    QVERIFY(last >= first);
    // Any other icon is the platform style's own.
    QVERIFY(!QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).isNull());
}

void TestFirstPaint::noImageFormatOrPrinterIsLoaded() {
    // The window, its menu bar among it, shown and painted: no image plugin is in the process, nor
    // Qt Print Support, which only a printout loads.
    MainWindowDriver d;
    QVERIFY(d.ready());
    QVERIFY(d.window.menuBar()->isVisible());
    d.window.grab();
    QFile maps(u"/proc/self/maps"_s);
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("imageformats/"), mapped.constData());
    QVERIFY2(!mapped.contains("libQt6PrintSupport"), mapped.constData());
}

void TestFirstPaint::memberListsOpenOnlyWhenAsked() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    d.window.grab();
    for (int i = 0; i < kListCount; ++i) {
        QComboBox* list = d.list(static_cast<List>(i));
        QVERIFY2(list->findChildren<QAbstractItemView*>().isEmpty(), qPrintable(list->objectName()));
        // As tall as a list that measures its entries, in the width the window gives it.
        QComboBox measured;
        measured.setFont(list->font());
        for (int row = 0; row < list->count(); ++row)
            measured.addItem(list->itemText(row));
        QCOMPARE(list->sizeHint().height(), measured.sizeHint().height());
        QCOMPARE(list->width(), 112);
    }
    QComboBox* angle = d.list(List::Angle);
    angle->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(angle->view()->window()));
    QCOMPARE(angle->view()->model()->rowCount(), angle->count());
    angle->hidePopup();
}

void TestFirstPaint::buttonCaptionsHaveTheirLetters() {
    const auto hasLatin = [](const QString& family) {
        return QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
    };
    const QStringList installed = QFontDatabase::families();
    const bool anyLatinFace = std::any_of(persianFontFamilies().begin(), persianFontFamilies().end(),
                                          [&](const QString& f) { return installed.contains(f) && hasLatin(f); });
    MainWindowDriver d;
    QVERIFY(d.ready());
    for (const char* name : {"Command1", "Command3", "Command2", "Command4"}) {
        const QPushButton* button = d.button(name);
        QVERIFY(button->font().bold());
        QVERIFY(button->font().italic());
        // Its face has Latin letters itself: not a Persian face that hands every letter on.
        if (anyLatinFace)
            QVERIFY2(hasLatin(QFontInfo(button->font()).family()), qPrintable(QFontInfo(button->font()).family()));
        const QFontMetrics metrics(button->font());
        for (const QChar letter : button->text())
            QVERIFY2(metrics.inFont(letter), qPrintable(button->text()));
        QVERIFY(button->width() >= metrics.horizontalAdvance(button->text()));
    }
}

void TestFirstPaint::paintingUsesOneHelperThread() {
    // The window painted whole, its drawing's concrete and its scroll bar among it (the offscreen
    // screen is smaller than the window): Qt cut those fills for its thread pool, which has
    // started one thread for them, not one a core.
    MainWindowDriver d;
    QVERIFY(d.ready());
    d.window.grab();
    int pooled = 0;
    const QDir tasks(u"/proc/self/task"_s);
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + u"/comm"_s));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)"))
            ++pooled;
    }
    QVERIFY2(pooled <= 1, qPrintable(QString::number(pooled)));
}

PLANOX_GUI_TEST_MAIN(TestFirstPaint)
#include "tst_firstpaint.moc"
