// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader, the field patterns and the three number texts of the report.
#include "model/numberreader.h"
#include "text/boundednumber.h"
#include "text/numbertext.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// Checks the conversions between typed text and numbers in both directions. Slots ending in _data
// fill a table, and Qt Test runs the slot of the same name once per row, fetching the cells by
// column name. The lenient reader takes the number a text starts with and gives 0 when there is
// none, while the strict reader wants the whole text to be a number. The formatters are compared
// as exact strings, so blanks, points and dropped zeros all count. The slots share no state and
// need no order.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void reader_data();
    void reader();
    void readerOverflow();
    void wholeNumber_data();
    void wholeNumber();
    void boundedFigures_data();
    void boundedFigures();
    void patterns_data();
    void patterns();
    void wholeText_data();
    void wholeText();
    void hundredthsText_data();
    void hundredthsText();
    void plainText_data();
    void plainText();
    void tenthsText();
};

void TestNumbers::reader_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("letters") << u"abc"_s << 0.0;
    QTest::newRow("point alone") << u"."_s << 0.0;
    QTest::newRow("comma stops") << u"4,"_s << 4.0;
    // A comma is no decimal separator here: reading stops at it and the fraction is lost. The
    // Arabic separator U+066B, further down, does count as a decimal point.
    QTest::newRow("decimal comma stops") << u"1,5"_s << 1.0;
    QTest::newRow("leading blanks") << u"  \t22.5"_s << 22.5;
    QTest::newRow("sign") << u"-5"_s << -5.0;
    QTest::newRow("plus sign") << u"+7"_s << 7.0;
    QTest::newRow("leading point") << u".5"_s << 0.5;
    QTest::newRow("second point stops") << u"1.2.3"_s << 1.2;
    // The exponent is applied before the x stops the reading: 1.5 * 10^2 = 150.
    QTest::newRow("exponent") << u"1.5e2x"_s << 150.0;
    QTest::newRow("negative exponent") << u"25E-1"_s << 2.5;
    // An e belongs to the number when digits follow it, with or without a sign between. Otherwise
    // reading ends before the e and the 4 stands.
    QTest::newRow("letter e without digits") << u"4e"_s << 4.0;
    QTest::newRow("exponent sign without digits") << u"4e+"_s << 4.0;
    QTest::newRow("sign without digits") << u"-"_s << 0.0;
    QTest::newRow("inner blank stops") << u"1 2"_s << 1.0;
    QTest::newRow("nan is no number") << u"nan"_s << 0.0;
    QTest::newRow("inf is no number") << u"inf"_s << 0.0;
    QTest::newRow("Persian digits") << u"\u06F4\u06F0"_s << 40.0;
    QTest::newRow("Persian decimal separator") << u"\u06F2\u06F2\u066B\u06F5"_s << 22.5;
    QTest::newRow("Arabic-Indic digits") << u"\u0662\u0661\u0660"_s << 210.0;
    QTest::newRow("underflow") << u"1e-999"_s << 0.0;
    // The 1 sits at decimal place 5001, so the value is 10^-5001 * 10^5000 = 0.1. A reader that
    // cuts long fractions, or applies the digits and the exponent separately in a double, would
    // get 0 or infinity.
    QTest::newRow("long fraction") << (u"0."_s + QString(5000, u'0') + u"1e5000") << 0.1;
}

void TestNumbers::reader() {
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE on doubles allows a relative difference of about 1 in 10^12, so the last bit may
    // differ. Against an expected 0 that leaves no tolerance.
    QCOMPARE(readNumber(text), value);
}

// Too large a number becomes infinity with its sign kept, whereas too small a one becomes 0. The
// 400 nines show that plain digits can pass the double limit of about 1.8e308 without an exponent.
void TestNumbers::readerOverflow() {
    QCOMPARE(readNumber(u"1e999"_s), std::numeric_limits<double>::infinity());
    QCOMPARE(readNumber(u"-1e999"_s), -std::numeric_limits<double>::infinity());
    QCOMPARE(readNumber(QString(400, u'9')), std::numeric_limits<double>::infinity());
}

void TestNumbers::wholeNumber_data() {
    // The syntax of the fields, the whole text: "!" for a text that holds anything else.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << u"200"_s << u"200"_s;
    QTest::newRow("blanks around") << u" \t22.5 "_s << u"22.5"_s;
    QTest::newRow("exponent") << u"1e3"_s << u"1000"_s;
    QTest::newRow("negative") << u"-0.1"_s << u"-0.1"_s;
    QTest::newRow("leading point") << u".5"_s << u"0.5"_s;
    QTest::newRow("Persian digits") << u"۲۰۰"_s << u"200"_s;
    QTest::newRow("Persian decimal separator") << u"۶٫۵"_s << u"6.5"_s;
    QTest::newRow("Arabic-Indic digits") << u"٢٠٠"_s << u"200"_s;
    // The syntax is that of a number, so the text is accepted and yields infinity, though the word
    // "inf" is refused below. A caller that needs a finite value has to test for it.
    QTest::newRow("beyond a double") << u"1e400"_s << u"inf"_s;
    QTest::newRow("empty") << QString() << u"!"_s;
    QTest::newRow("a unit after it") << u"50kg"_s << u"!"_s;
    // The lenient reader would stop at the comma and return 0 here. The strict one refuses the
    // text, so a caller can tell a mistyped figure from a real zero.
    QTest::newRow("decimal comma") << u"0,03"_s << u"!"_s;
    QTest::newRow("letter e without digits") << u"4e"_s << u"!"_s;
    QTest::newRow("inner blank") << u"1 2"_s << u"!"_s;
    QTest::newRow("nan") << u"nan"_s << u"!"_s;
    QTest::newRow("inf") << u"inf"_s << u"!"_s;
    QTest::newRow("sign alone") << u"-"_s << u"!"_s;
}

void TestNumbers::wholeNumber() {
    QFETCH(QString, text);
    QFETCH(QString, value);
    const std::optional<double> read = readWholeNumber(text);
    // Refused texts end here, because there is no value to dereference below.
    if (value == u"!") {
        QVERIFY(!read);
        return;
    }
    // QVERIFY leaves the slot when it fails, so the next line never dereferences an empty
    // optional.
    QVERIFY(read);
    QCOMPARE(*read, value == u"inf" ? std::numeric_limits<double>::infinity() : value.toDouble());
}

// The width is the greatest number of characters, sign and exponent included. Fixed decimals are
// used while they fit; beyond that the exponent form takes as many digits as the width leaves room
// for. Values that are not finite become a dash.
void TestNumbers::boundedFigures_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("fits") << 1234.5678 << 2 << 12 << u"1234.57"_s;
    QTest::newRow("negative, fits") << -6380489.14 << 2 << 12 << u"-6380489.14"_s;
    QTest::newRow("too wide") << 4.0111429e299 << 3 << 14 << u"4.0111429e+299"_s;
    // Fixed form would be 20000000.00, 11 characters against 9. The exponent e+07 takes 4, which
    // leaves 5 for 2.000.
    QTest::newRow("too wide, narrow") << 2e7 << 2 << 9 << u"2.000e+07"_s;
    QTest::newRow("negative, too wide") << -1.5e300 << 2 << 12 << u"-1.5000e+300"_s;
    QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << 2 << 12 << u"-"_s;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 2 << 12 << u"-"_s;
}

void TestNumbers::boundedFigures() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(boundedNumber(value, decimals, width), text);
    QVERIFY(boundedNumber(value, decimals, width).size() <= width);
}

// The pattern drops a zero before the point and zeros at the end but keeps the point, so zero
// shrinks to a lone point. Halves round away from zero, unlike in the report texts below.
void TestNumbers::patterns_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("rewritten");
    QTest::newRow("4") << u"4"_s << 2 << u"4."_s;
    QTest::newRow("4.0") << u"4.0"_s << 2 << u"4."_s;
    QTest::newRow("4.567") << u"4.567"_s << 2 << u"4.57"_s;
    QTest::newRow("0.5") << u"0.5"_s << 2 << u".5"_s;
    QTest::newRow("abc") << u"abc"_s << 2 << u"."_s;
    QTest::newRow("0 span") << u"0"_s << 2 << u"."_s;
    // The double nearest 2.675 lies slightly below it, so rounding the binary value would give
    // 2.67. The expected 2.68 needs rounding on the decimal digits as typed.
    QTest::newRow("2.675 on the typed decimal") << u"2.675"_s << 2 << u"2.68"_s;
    QTest::newRow("70") << u"70"_s << 1 << u"70."_s;
    QTest::newRow("22.5") << u"22.5"_s << 1 << u"22.5"_s;
    QTest::newRow("22.56") << u"22.56"_s << 1 << u"22.6"_s;
    QTest::newRow("-5") << u"-5"_s << 1 << u"-5."_s;
    QTest::newRow("0.04") << u"0.04"_s << 1 << u"."_s;
    QTest::newRow("0.15 half on the typed decimal") << u"0.15"_s << 1 << u".2"_s;
    QTest::newRow("89.96 carries") << u"89.96"_s << 1 << u"90."_s;
    QTest::newRow("9.95 carries into the integer") << u"9.95"_s << 1 << u"10."_s;
    QTest::newRow("-2.25 away from zero") << u"-2.25"_s << 1 << u"-2.3"_s;
    QTest::newRow("exponent") << u"1e3"_s << 1 << u"1000."_s;
    QTest::newRow("large") << u"99999999999"_s << 1 << u"99999999999."_s;
    QTest::newRow("tiny") << u".00001"_s << 1 << u"."_s;
    QTest::newRow("Persian digits show ASCII") << u"\u06F7\u06F0"_s << 1 << u"70."_s;
}

void TestNumbers::patterns() {
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, rewritten);
    QCOMPARE(formatWithPattern(readNumber(text), decimals), rewritten);
    // A rewritten text rewrites to itself.
    QCOMPARE(formatWithPattern(readNumber(rewritten), decimals), rewritten);
}

// A value that is not negative gets a blank where the minus would stand.
void TestNumbers::wholeText_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("42000") << 42000.0 << u" 42000"_s;
    QTest::newRow("-12.7") << -12.7 << u"-13"_s;
    QTest::newRow("half to even down") << 2.5 << u" 2"_s;
    QTest::newRow("half to even up") << 3.5 << u" 4"_s;
    // The sign has to be chosen after rounding: -0.4 rounds to zero, and a sign taken from the
    // input would give -0.
    QTest::newRow("rounded zero is not negative") << -0.4 << u" 0"_s;
    QTest::newRow("zero") << 0.0 << u" 0"_s;
    QTest::newRow("beyond 32 bits") << 5e12 << u" 5000000000000"_s;
    // 1e20 exceeds the signed 64-bit limit of about 9.2e18, so the text cannot be made through
    // such an integer.
    QTest::newRow("beyond 64 bits") << 1e20 << u" 100000000000000000000"_s;
}

void TestNumbers::wholeText() {
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(toWholeText(x), text);
}

void TestNumbers::hundredthsText_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("6.7068") << 6.7068 << u" 6.71"_s;
    QTest::newRow("whole") << 1.0 << u" 1"_s;
    QTest::newRow("half") << 0.5 << u" .5"_s;
    // The stored double is a trace above 0.005, yet times 100 it comes out as exactly 0.5, and
    // half to even gives 0. Rounding the exact binary value to two decimals would give .01
    // instead.
    QTest::newRow("0.005 to even") << 0.005 << u" 0"_s;
    QTest::newRow("1.005 below the half in binary") << 1.005 << u" 1"_s;
    // The 7 hundredths must be padded to 07, or the text would read 3.7.
    QTest::newRow("hundredths with zero tenth") << 3.07 << u" 3.07"_s;
    QTest::newRow("negative fraction") << -0.25 << u"-.25"_s;
    QTest::newRow("negative rounding to zero") << -0.001 << u" 0"_s;
    QTest::newRow("deflection") << 0.6096 << u" .61"_s;
    QTest::newRow("beyond 64 bits") << 1e20 << u" 100000000000000000000"_s;
}

void TestNumbers::hundredthsText() {
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(toHundredthsText(x), text);
}

void TestNumbers::plainText_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("2400") << 2400.0 << u" 2400"_s;
    QTest::newRow("3600") << 3600.0 << u" 3600"_s;
    QTest::newRow("22.5") << 22.5 << u" 22.5"_s;
    QTest::newRow("0.4") << 0.4 << u" .4"_s;
    QTest::newRow("steel modulus") << 2050000.0 << u" 2050000"_s;
    // The sum is 0.30000000000000004 as a double. Cut to 15 significant digits the tail disappears
    // and .3 is left.
    QTest::newRow("15 significant digits") << 0.1 + 0.2 << u" .3"_s;
    QTest::newRow("negative") << -27.5 << u"-27.5"_s;
    QTest::newRow("zero") << 0.0 << u" 0"_s;
    QTest::newRow("small") << 0.00012 << u" .00012"_s;
    QTest::newRow("large, no exponent") << 1e20 << u" 100000000000000000000"_s;
}

void TestNumbers::plainText() {
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(toPlainText(x), text);
}

void TestNumbers::tenthsText() {
    QCOMPARE(toTenthsText(9.36844), u" 9.4"_s);
    QCOMPARE(toTenthsText(7.4719), u" 7.5"_s);
    // 0.25 is exact in binary, so this is a true tie; the field pattern would turn it into .3.
    QCOMPARE(toTenthsText(0.25), u" .2"_s); // halves to even
    QCOMPARE(toTenthsText(12.0), u" 12"_s);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
