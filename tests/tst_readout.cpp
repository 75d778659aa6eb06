// What the lesson tools compute: the envelope, the readouts' texts and the
// examples, against the formulas.
#include "sim/envelope.h"
#include "sim/examples.h"
#include "sim/parse.h"
#include "sim/period.h"
#include "sim/readout.h"
#include "sim/waves.h"

#include <QTest>

#include <cmath>
#include <limits>

// Registering WaveParameters lets it serve as a QTest data column.
Q_DECLARE_METATYPE(WaveParameters)

namespace {

// Copies the example's six texts into std::string form for ReadParameters. A true result means the
// texts were refused, and qFatal then ends the whole test program, not just one row.
WaveParameters wavesOf(const Example& example)
{
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = example.texts[i];
    WaveParameters p;
    if (ReadParameters(texts, p))
        qFatal("example %s refused", example.name);
    return p;
}

// The least and most of the envelope over a run's first 10 s.
struct Range {
    // least starts at infinity so the first sample replaces it. most can start at 0 because the
    // envelope is a length and so never negative, as envelopeIsTheLengthOfTheSum checks.
    double least = std::numeric_limits<double>::infinity();
    double most = 0;
};
Range envelopeRange(const WaveParameters& p)
{
    Range range;
    // Takes 10,001 samples 1 ms apart from 0 s to 10 s inclusive. Computing each time as step *
    // 0.001 keeps it free of summed rounding.
    for (int step = 0; step <= 10000; ++step) {
        const double height = envelopeAt(p, step * 0.001);
        range.least = std::min(range.least, height);
        range.most = std::max(range.most, height);
    }
    return range;
}

} // namespace

class TestReadout : public QObject {
    Q_OBJECT

private slots:
    void envelopeIsTheLengthOfTheSum_data();
    void envelopeIsTheLengthOfTheSum();
    void numbersAreWrittenWithAPoint_data();
    void numbersAreWrittenWithAPoint();
    void readoutsOfHostileWaves_data();
    void readoutsOfHostileWaves();
    void examplesShowWhatTheyPromise_data();
    void examplesShowWhatTheyPromise();
};

void TestReadout::envelopeIsTheLengthOfTheSum_data()
{
    QTest::addColumn<WaveParameters>("p");
    QTest::newRow("defaults") << WaveParameters {5, 2.6f, 0, 5, 1.8f, 0};
    QTest::newRow("unequal, with phases") << WaveParameters {3, 1.1f, 0.4f, 7, 1.35f, -2};
    QTest::newRow("negative amplitude and frequency") << WaveParameters {-4, 2, 1, 2, -2, 0};
    QTest::newRow("one wave") << WaveParameters {5, 2, 0, 0, 7, 1};
    // Equal waves with a phase of 3.1416, just over pi, nearly cancel, so the envelope stays close
    // to zero.
    QTest::newRow("cancelling") << WaveParameters {5, 2, 0, 5, 2, 3.1416f};
}

void TestReadout::envelopeIsTheLengthOfTheSum()
{
    QFETCH(WaveParameters, p);
    const double omega1 = angularFrequency(p.Freq1);
    const double omega2 = angularFrequency(p.Freq2);
    for (double t = 0; t <= 10; t += 0.0137) {
        const Positions at = positionsAt(p, omega1, omega2, t);
        const double length = std::hypot(at.sum.x, at.sum.y);
        QVERIFY2(std::abs(envelopeAt(p, t) - length) < 1e-6, qPrintable(QString("t = %1").arg(t)));
        // The trace lies within it.
        QVERIFY(std::abs(at.sum.y) <= envelopeAt(p, t) + 1e-9);
    }
}

void TestReadout::numbersAreWrittenWithAPoint_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << -3.5355 << 2 << "-3.54";
    // A value that rounds to zero at the given decimals is written without its minus sign.
    QTest::newRow("rounds to zero without a sign") << -0.001 << 2 << "0.00";
    QTest::newRow("an angle") << 93.6449 << 1 << "93.6";
    QTest::newRow("large") << 123456789.0 << 2 << "123456789.00";
    // Written with two decimals, 3e38 would need 39 digits before the point, so exponent form is
    // expected instead.
    QTest::newRow("too long for decimals") << 3e38 << 2 << "3e+38";
    // Infinity and NaN both read as the em dash.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << QString::fromUtf8("\u2014");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 2 << QString::fromUtf8("\u2014");
}

void TestReadout::numbersAreWrittenWithAPoint()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(readoutNumber(value, decimals)), text);
}

void TestReadout::readoutsOfHostileWaves_data()
{
    QTest::addColumn<WaveParameters>("p");
    const float big = std::numeric_limits<float>::max();
    QTest::newRow("largest amplitudes") << WaveParameters {big, 2, 0, big, 2, 0};
    QTest::newRow("largest frequencies") << WaveParameters {5, big, 0, 5, -big, 0};
    QTest::newRow("largest phases") << WaveParameters {5, 2, big, 5, 2, -big};
    QTest::newRow("zero amplitudes") << WaveParameters {0, 2, 0, 0, 3, 0};
}

void TestReadout::readoutsOfHostileWaves()
{
    // A short number or a dash in every place, whatever the waves.
    QFETCH(WaveParameters, p);
    // Positions at t = 1.5 feed the phasor readings, while the time readings are taken at t = 2.5.
    // Only finiteness and text length are checked, not the values.
    const Positions at = positionsAt(p, angularFrequency(p.Freq1), angularFrequency(p.Freq2), 1.5);
    for (Trace trace : {Trace::Wave1, Trace::Wave2, Trace::Sum}) {
        const TimeReading time = timeReading(p, trace, 2.5);
        const PhasorReading phasor = phasorReading(p, trace, at);
        for (const double value : {time.t, time.y, time.envelope, time.beats, phasor.length, phasor.degrees, phasor.fractionOfLongest}) {
            const std::string text = readoutNumber(value);
            // Each of the seven values must print as 1 to 15 characters with no nan or inf in it.
            QVERIFY2(!text.empty() && text.size() < 16, text.c_str());
            QVERIFY2(text.find("nan") == std::string::npos && text.find("inf") == std::string::npos, text.c_str());
        }
        QVERIFY(std::isfinite(time.y) && std::isfinite(phasor.length));
    }
    QVERIFY(std::isfinite(envelopeAt(p, 2.5)));
}

void TestReadout::examplesShowWhatTheyPromise_data()
{
    QTest::addColumn<int>("index");
    // There is one row per example, named after it, so an example added without a branch below
    // reaches the QFAIL at the end.
    for (std::size_t i = 0; i < examples().size(); ++i)
        QTest::newRow(examples()[i].name) << int(i);
}

void TestReadout::examplesShowWhatTheyPromise()
{
    QFETCH(int, index);
    const Example& example = examples()[index];
    const WaveParameters p = wavesOf(example);
    const Range range = envelopeRange(p);
    const QString name = example.name;
    if (name == "Beats") {
        // A period of 5.00 and a beat frequency of 0.20 agree, as 1 / 5 = 0.2. Over the 10 s the
        // envelope dips to near 0 and peaks near 10.
        QCOMPARE(PeriodText(p.Freq1, p.Freq2), std::string("5.00"));
        QVERIFY(range.least < 0.01 && std::abs(range.most - 10) < 0.01);
        QCOMPARE(readoutNumber(beatFrequency(p)), std::string("0.20"));
    } else if (name == "Cancelling") {
        QVERIFY(range.most < 0.001);
    } else if (name == "Reinforcing") {
        // A constant envelope of 10, to within 1e-9, means the angle between the two phasors never
        // changes over the run.
        QVERIFY(std::abs(range.least - 10) < 1e-9 && std::abs(range.most - 10) < 1e-9);
    } else if (name == "Octave") {
        QCOMPARE(PeriodText(p.Freq1, p.Freq2), std::string("1.00"));
    } else if (name == "Opposite turning") {
        // The tip of the sum stays on the horizontal axis.
        for (double t = 0; t < 2; t += 0.01) {
            const Positions at = positionsAt(p, angularFrequency(p.Freq1), angularFrequency(p.Freq2), t);
            QVERIFY(std::abs(at.sum.y) < 1e-9);
        }
    } else if (name == "Unequal amplitudes") {
        // For two phasors the length of their sum ranges from the difference to the sum of the
        // amplitudes, so the expected 3 and 7 are that difference and that sum.
        QVERIFY(std::abs(range.least - 3) < 0.01 && std::abs(range.most - 7) < 0.01);
    } else {
        QFAIL(qPrintable("no check for the example " + name));
    }
}

QTEST_APPLESS_MAIN(TestReadout)
#include "tst_readout.moc"
