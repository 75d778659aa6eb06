/*
 * Checks parseNumber, which reads any text as a double and never refuses it. lenientNumbers
 * compares each row's result with QCOMPARE, while overflowGivesInfinity checks only that the
 * result is infinite and has the expected sign. The rows fix these rules: text with no readable
 * number gives 0, reading stops at the first character that cannot continue a number, blanks
 * inside a number are skipped, and out-of-range exponents saturate to 0 or infinity.
 */
#include "sim/parse.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>

class TestParse : public QObject {
    Q_OBJECT

private slots:
    void lenientNumbers_data();
    void lenientNumbers();
    void overflowGivesInfinity_data();
    void overflowGivesInfinity();
};

void TestParse::lenientNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    // Text with no digits gives 0, the same as "0", so a result of 0 alone does not show that
    // anything was read.
    QTest::newRow("empty text") << QByteArray("") << 0.0;
    QTest::newRow("letters only") << QByteArray("abc") << 0.0;
    QTest::newRow("blanks around") << QByteArray("  2.6 \t\n") << 2.6;
    QTest::newRow("comma ends the number") << QByteArray("2,6") << 2.0;
    // Space, tab and newline are dropped wherever they fall, even between sign, digits, point and
    // exponent: "- 2 . 5 e 1" is read as -2.5e1, which is -25.
    QTest::newRow("blank inside is ignored") << QByteArray("1 5") << 15.0;
    QTest::newRow("blanks inside sign and exponent") << QByteArray("- 2 . 5 e 1") << -25.0;
    QTest::newRow("negative") << QByteArray("-3") << -3.0;
    QTest::newRow("explicit plus") << QByteArray("+4") << 4.0;
    QTest::newRow("exponent") << QByteArray("2.5e1") << 25.0;
    QTest::newRow("capital exponent with sign") << QByteArray("5E-1") << 0.5;
    // An e followed by no digits, with or without a sign, is left out and the mantissa stands, so
    // "7e+x" gives 7.
    QTest::newRow("exponent without digits is dropped") << QByteArray("1e") << 1.0;
    QTest::newRow("exponent sign without digits is dropped") << QByteArray("7e+x") << 7.0;
    QTest::newRow("lone point") << QByteArray(".") << 0.0;
    QTest::newRow("leading point") << QByteArray(".5") << 0.5;
    QTest::newRow("trailing point") << QByteArray("5.") << 5.0;
    QTest::newRow("second point ends the number") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("double sign") << QByteArray("--1") << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0;
    QTest::newRow("letters after digits") << QByteArray("12abc") << 12.0;
    QTest::newRow("hex prefix is not a base") << QByteArray("0x1A") << 0.0;
    QTest::newRow("nan is not a number") << QByteArray("nan") << 0.0;
    QTest::newRow("inf is not a number") << QByteArray("inf") << 0.0;
    QTest::newRow("non-ASCII text") << QByteArray("\xc3\xa9\xc3\xa8") << 0.0;
    QTest::newRow("digits before non-ASCII") << QByteArray("3\xe2\x80\xaf" "4") << 3.0;
    QTest::newRow("control characters") << QByteArray("\x01\x7f" "5") << 0.0;
    QTest::newRow("carriage return is not a blank") << QByteArray("4\r2") << 4.0;
    QTest::newRow("underflow gives zero") << QByteArray("1e-400") << 0.0;
    QTest::newRow("tiny long mantissa gives zero") << QByteArray("0.00000001e-320") << 0.0;
    // A zero mantissa under an exponent far past the double range still gives 0, not infinity or
    // NaN.
    QTest::newRow("huge exponent under a zero mantissa") << QByteArray("0e99999999999") << 0.0;
    QTest::newRow("long digit string") << QByteArray(300, '1').prepend("0.") << 0.1111111111111111;
    QTest::newRow("single precision range") << QByteArray("3.4e38") << 3.4e38;
}

void TestParse::lenientNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    const double value = parseNumber(text.toStdString());
    QCOMPARE(value, expected);
}

void TestParse::overflowGivesInfinity_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("sign");

    QTest::newRow("1e400") << QByteArray("1e400") << 1.0;
    QTest::newRow("-1e400") << QByteArray("-1e400") << -1.0;
    QTest::newRow("huge exponent") << QByteArray("2e99999999999999999") << 1.0;
    // 400 nines form a whole number near 1e400, past the largest double of about 1.8e308, so
    // digits alone can overflow. The next row's 0.0001e400 is 1e396 and overflows the same way.
    QTest::newRow("400 digits") << QByteArray(400, '9') << 1.0;
    QTest::newRow("small mantissa, huge exponent") << QByteArray("0.0001e400") << 1.0;
}

void TestParse::overflowGivesInfinity()
{
    QFETCH(QByteArray, text);
    QFETCH(double, sign);
    const double value = parseNumber(text.toStdString());
    QVERIFY(std::isinf(value));
    // signbit tells a negative infinity from a positive one, so "-1e400" must overflow to minus
    // infinity.
    QCOMPARE(std::signbit(value), sign < 0);
}

QTEST_APPLESS_MAIN(TestParse)
#include "tst_parse.moc"
