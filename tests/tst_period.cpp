/*
 * Tests three helpers. PeriodText is checked against fixed strings for ordinary, tied, degenerate
 * and out-of-range frequency pairs. Min is checked against int pairs up to the range ends.
 * Simplify is checked against literalSimplify, a trial-division reducer. sameAsTrialDivision is
 * the shared check: it runs both reducers on copies of one int16 pair and logs the pair when they
 * disagree. That check covers every pair from -8 to 600, 200 seeded random pairs built on a common
 * factor, and rows at the int16 extremes.
 */
#include "sim/period.h"
#include "support/literal_simplify.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <limits>

#include <cstdint>

class TestPeriod : public QObject {
    Q_OBJECT

private slots:
    void periodText_data();
    void periodText();
    void minGivesTheSmaller_data();
    void minGivesTheSmaller();
    void simplifyMatchesTrialDivisionExhaustively();
    void simplifyMatchesTrialDivisionOnLargePairs();
    void simplifyMatchesTrialDivisionAtTheExtremes_data();
    void simplifyMatchesTrialDivisionAtTheExtremes();
};

void TestPeriod::periodText_data()
{
    QTest::addColumn<float>("freq1");
    QTest::addColumn<float>("freq2");
    QTest::addColumn<QString>("text");

    // The em dash is the text expected wherever no period can be given.
    const QString none = QString::fromUtf8("\u2014");
    QTest::newRow("defaults 2.6 and 1.8") << 2.6f << 1.8f << "5.00";
    QTest::newRow("1 and 1") << 1.0f << 1.0f << "1.00";
    QTest::newRow("2.6 and 1.3") << 2.6f << 1.3f << "0.77";
    QTest::newRow("0.26 and 0.13 left unreduced") << 0.26f << 0.13f << "100.00";
    QTest::newRow("0.13 and 0.13 left unreduced") << 0.13f << 0.13f << "100.00";
    QTest::newRow("second frequency zero") << 2.6f << 0.0f << "100.00";
    QTest::newRow("second frequency negative") << 2.6f << -1.8f << "100.00";
    QTest::newRow("second frequency below 1.5 hundredths") << 2.6f << 0.014f << "100.00";
    QTest::newRow("both negative") << -2.6f << -1.8f << "100.00";
    // These rows use ties in hundredths, 12.5 and 37.5, which are expected to round to even on
    // input. The T rows below use periods of 0.125, 3.125 and 0.625, which are exact binary
    // fractions and so true ties, and those round half up in the two-decimal text.
    QTest::newRow("12.5 hundredths round to even 12") << 0.125f << 1.0f << "24.00";
    QTest::newRow("37.5 hundredths round to even 38") << 0.375f << 1.0f << "50.67";
    QTest::newRow("T of 0.125 rounds its half up") << 8.0f << 8.0f << "0.13";
    QTest::newRow("T of 3.125 rounds its half up") << 8.0f << 0.32f << "3.13";
    QTest::newRow("T of 0.625 rounds its half up") << 1.6f << 1.6f << "0.63";
    QTest::newRow("first frequency zero") << 0.0f << 1.8f << none;
    QTest::newRow("first frequency negative zero") << -0.0f << 1.8f << none;
    // 400 is 40000 hundredths, past the int16 top of 32767, so the dash is expected; 327.67 in a
    // later row is exactly that top.
    QTest::newRow("first frequency out of 16 bits") << 400.0f << 1.8f << none;
    QTest::newRow("second frequency out of 16 bits") << 2.6f << -400.0f << none;
    QTest::newRow("largest frequency in 16 bits") << 327.67f << 327.66f << "100.00";
    QTest::newRow("huge frequency") << 3e38f << 1.0f << none;
    QTest::newRow("tiny first frequency") << 1e-30f << 1.0f << "0.00";
    QTest::newRow("tiny negative first frequency") << -1e-30f << 1.0f << "0.00";
}

void TestPeriod::periodText()
{
    QFETCH(float, freq1);
    QFETCH(float, freq2);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(PeriodText(freq1, freq2)), text);
}

void TestPeriod::minGivesTheSmaller_data()
{
    // Equal integers are the same number whichever argument comes back, so
    // only the order of unequal ones can show a fault.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("smaller");
    QTest::newRow("first smaller") << 3 << 5 << 3;
    QTest::newRow("second smaller") << 5 << 3 << 3;
    QTest::newRow("equal") << -4 << -4 << -4;
    QTest::newRow("negative first") << -7 << 2 << -7;
    QTest::newRow("negative second") << 0 << -1 << -1;
    QTest::newRow("neighbours at the 16-bit top") << 32767 << 32766 << 32766;
    // INT_MAX and INT_MIN differ by more than an int can hold, so this pair tests the comparison
    // where a wrapped difference would give the wrong order.
    QTest::newRow("the int range's ends") << std::numeric_limits<int>::max() << std::numeric_limits<int>::min()
                                          << std::numeric_limits<int>::min();
}

void TestPeriod::minGivesTheSmaller()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, smaller);
    QCOMPARE(Min(x, y), smaller);
}

// Compares one pair, reporting the pair on a mismatch.
static bool sameAsTrialDivision(std::int16_t a, std::int16_t b)
{
    // Each reducer works in place on its own copies, so a and b stay unchanged for the report.
    std::int16_t fastA = a, fastB = b, slowA = a, slowB = b;
    Simplify(fastA, fastB);
    literalSimplify(slowA, slowB);
    if (fastA == slowA && fastB == slowB)
        return true;
    // The int16_t arguments are promoted to int when passed through the variadic call, which
    // matches %d.
    qWarning("Simplify(%d, %d) gave (%d, %d), trial division (%d, %d)", a, b, fastA, fastB, slowA, slowB);
    return false;
}

void TestPeriod::simplifyMatchesTrialDivisionExhaustively()
{
    // Every pair in -8 ... 600: negatives, 0 and 1 return at once, and the
    // positive square covers every kind of prime and composite overlap.
    const int low = -8;
    const int high = 600;
    QElapsedTimer clock;
    clock.start();
    // With 609 values each way this is 370,881 pairs, and the loop stops at the first mismatch.
    for (int a = low; a <= high; ++a) {
        for (int b = low; b <= high; ++b) {
            if (!sameAsTrialDivision(static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)))
                QFAIL("mismatch");
        }
    }
    // The elapsed time is only logged; no limit is checked.
    qInfo("all pairs in %d ... %d checked in %lld ms", low, high, static_cast<long long>(clock.elapsed()));
}

void TestPeriod::simplifyMatchesTrialDivisionOnLargePairs()
{
    // A fixed seed makes the 200 pairs the same on every run, so a failure can be repeated.
    QRandomGenerator random(20261212);
    for (int n = 0; n < 200; ++n) {
        // A common factor is made likely, so reductions are exercised too.
        const int factor = random.bounded(1, 60);
        // bounded excludes its upper end, so factor is 1 to 59 and the multiplier at most 4000 /
        // factor. With factor 59 that is 67, giving at most 3953, so every value fits int16 and is
        // a multiple of the factor.
        const auto a = static_cast<std::int16_t>(factor * random.bounded(1, 4000 / factor + 1));
        const auto b = static_cast<std::int16_t>(factor * random.bounded(1, 4000 / factor + 1));
        if (!sameAsTrialDivision(a, b))
            QFAIL("mismatch");
    }
}

void TestPeriod::simplifyMatchesTrialDivisionAtTheExtremes_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");

    // -32768 is the lowest int16, a value whose negation does not fit the type.
    QTest::newRow("lowest with highest") << -32768 << 32767;
    QTest::newRow("highest twice") << 32767 << 32767;
    QTest::newRow("highest with 2") << 32767 << 2;
    QTest::newRow("largest 16-bit prime twice") << 32749 << 32749;
    QTest::newRow("large prime dividing its double") << 16381 << 32762;
    QTest::newRow("two large coprime numbers") << 32767 << 32766;
    // 32768 / 2 is worked out in int and gives 16384, a power of two whose factors are all shared
    // with 8192.
    QTest::newRow("large power of two") << 32768 / 2 << 8192;
}

void TestPeriod::simplifyMatchesTrialDivisionAtTheExtremes()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QVERIFY(sameAsTrialDivision(static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)));
}

QTEST_APPLESS_MAIN(TestPeriod)
#include "tst_period.moc"
