/*
 * Unit tests for the wave arithmetic: ReadParameters turning six texts into WaveParameters,
 * startPositions, positionsAt and angularFrequency. ReadParameters gives an empty result on
 * success and otherwise the index of the first refused field, leaving the parameters as they were.
 * Field indices follow the order Amp1, Freq1, Phase1, Amp2, Freq2, Phase2, as the first test
 * checks. positionsAt takes the two angular frequencies already computed, so each test gets them
 * from angularFrequency first. No QApplication is made, since none of this needs one.
 */
#include "sim/waves.h"

#include <QTest>

#include <cmath>

class TestWaves : public QObject {
    Q_OBJECT

private slots:
    void readsTheSixFieldsInOrder();
    void refusesNumbersBeyondSinglePrecision_data();
    void refusesNumbersBeyondSinglePrecision();
    void startPositions_data();
    void startPositions();
    void motion_data();
    void motion();
    void omegaUsesTheDecimalConstant();
};

void TestWaves::readsTheSixFieldsInOrder()
{
    WaveParameters p;
    // Surrounding spaces are ignored, and "abc" and the empty text are accepted and stored as
    // zero, so no field is refused here.
    QVERIFY(!ReadParameters({"1", " 2.6 ", "3", "-4", "abc", ""}, p));
    QCOMPARE(p.Amp1, 1.0f);
    QCOMPARE(p.Freq1, 2.6f);
    QCOMPARE(p.Phase1, 3.0f);
    QCOMPARE(p.Amp2, -4.0f);
    QCOMPARE(p.Freq2, 0.0f);
    QCOMPARE(p.Phase2, 0.0f);
    // 2.6 is stored as the nearest float, which lies just below 2.6.
    QVERIFY(static_cast<double>(p.Freq1) < 2.6);
}

void TestWaves::refusesNumbersBeyondSinglePrecision_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");

    // 1e39 and 3.5e38 fit in a double but exceed the largest float, about 3.4e38; 1e400 exceeds
    // even a double.
    QTest::newRow("1e39 as amplitude 1") << 0 << "1e39";
    QTest::newRow("-1e39 as frequency 2") << 4 << "-1e39";
    QTest::newRow("1e400 as phase 2") << 5 << "1e400";
    QTest::newRow("just above the float maximum") << 2 << "3.5e38";
}

void TestWaves::refusesNumbersBeyondSinglePrecision()
{
    QFETCH(int, field);
    QFETCH(QString, text);

    WaveParameters p;
    // Reading the defaults first gives a known state to compare against after the refused read.
    QVERIFY(!ReadParameters(DefaultTexts, p));
    const WaveParameters before = p;

    // Every other field holds an acceptable "9", which would show up in p if accepted fields were
    // stored before the refusal.
    std::array<std::string, 6> texts = {"9", "9", "9", "9", "9", "9"};
    texts[field] = text.toStdString();
    const auto refused = ReadParameters(texts, p);
    QVERIFY(refused);
    QCOMPARE(*refused, field);
    // All or nothing: fields before the refused one are not stored either.
    QCOMPARE(p.Amp1, before.Amp1);
    QCOMPARE(p.Freq1, before.Freq1);
    QCOMPARE(p.Phase1, before.Phase1);
    QCOMPARE(p.Amp2, before.Amp2);
    QCOMPARE(p.Freq2, before.Freq2);
    QCOMPARE(p.Phase2, before.Phase2);

    // The first refused field is the one named.
    texts[field] = "1e39";
    // Both the tested field and the last one are now refused, and the lower index must be
    // reported; when the tested field is 5 both are the same.
    texts[5] = "1e39";
    QCOMPARE(*ReadParameters(texts, p), field);
}

void TestWaves::startPositions_data()
{
    QTest::addColumn<QString>("phase1");
    QTest::addColumn<QPointF>("tip1");
    QTest::addColumn<QPointF>("tip2");
    QTest::addColumn<QPointF>("sum");

    QTest::newRow("defaults") << "0" << QPointF(5, 0) << QPointF(5, 0) << QPointF(10, 0);
    QTest::newRow("phase 1.57 for wave 1") << "1.57" << QPointF(0, 5) << QPointF(5, 0) << QPointF(5, 5);
}

void TestWaves::startPositions()
{
    QFETCH(QString, phase1);
    QFETCH(QPointF, tip1);
    QFETCH(QPointF, tip2);
    QFETCH(QPointF, sum);

    std::array<std::string, 6> texts = DefaultTexts;
    texts[2] = phase1.toStdString();
    WaveParameters p;
    QVERIFY(!ReadParameters(texts, p));
    const Positions at = ::startPositions(p);
    // 1.57 is not exactly a quarter turn: 5·cos(1.57) is about 0.004, which this tolerance
    // absorbs.
    const double tolerance = 0.01;
    QVERIFY(std::abs(at.tip1.x - tip1.x()) < tolerance && std::abs(at.tip1.y - tip1.y()) < tolerance);
    QVERIFY(std::abs(at.tip2.x - tip2.x()) < tolerance && std::abs(at.tip2.y - tip2.y()) < tolerance);
    QVERIFY(std::abs(at.sum.x - sum.x()) < tolerance && std::abs(at.sum.y - sum.y()) < tolerance);
    // The horizontal position starts at zero; motion checks that it is 10·t afterwards.
    QCOMPARE(at.X, 0.0);
}

void TestWaves::motion_data()
{
    QTest::addColumn<float>("amp");
    QTest::addColumn<float>("freq");
    QTest::addColumn<float>("phase");
    QTest::addColumn<double>("t");
    QTest::addColumn<QPointF>("tip");

    // A quarter period after the start the tip has turned by 90 degrees.
    QTest::newRow("positive frequency turns counter-clockwise") << 5.0f << 1.0f << 0.0f << 0.25 << QPointF(0, 5);
    QTest::newRow("negative frequency turns clockwise") << 5.0f << -1.0f << 0.0f << 0.25 << QPointF(0, -5);
    QTest::newRow("negative amplitude is on the opposite side") << -5.0f << 1.0f << 0.0f << 0.0 << QPointF(-5, 0);
    // With zero frequency the angle stays at the phase of 1 rad however late t is, so at 7.5 s the
    // tip is still 3·(cos 1, sin 1).
    QTest::newRow("zero frequency stays at the start") << 3.0f << 0.0f << 1.0f << 7.5
                                                         << QPointF(3 * std::cos(1.0), 3 * std::sin(1.0));
}

void TestWaves::motion()
{
    QFETCH(float, amp);
    QFETCH(float, freq);
    QFETCH(float, phase);
    QFETCH(double, t);
    QFETCH(QPointF, tip);

    WaveParameters p;
    p.Amp1 = amp;
    p.Freq1 = freq;
    p.Phase1 = phase;
    p.Amp2 = 2;
    p.Freq2 = 0;
    const Positions at = positionsAt(p, angularFrequency(p.Freq1), angularFrequency(p.Freq2), t);
    QVERIFY2(std::abs(at.tip1.x - tip.x()) < 1e-6 && std::abs(at.tip1.y - tip.y()) < 1e-6,
             qPrintable(QString("tip at (%1, %2)").arg(at.tip1.x).arg(at.tip1.y)));
    // Compared exactly, so the sum must be formed by adding the two tips, not worked out on its
    // own.
    QCOMPARE(at.sum.x, at.tip1.x + at.tip2.x);
    QCOMPARE(at.sum.y, at.tip1.y + at.tip2.y);
    // X advances 10 units per second: t = 0.25 gives 2.5.
    QCOMPARE(at.X, 10 * t);
}

void TestWaves::omegaUsesTheDecimalConstant()
{
    // 3.141592654 differs from pi in the tenth digit; the curves must use it.
    QCOMPARE(angularFrequency(1.0f), 2 * 3.141592654);
    // 2.6f is widened to double before the multiplication, so the expected value uses the float's
    // value just below 2.6, and the exact comparison holds only if angularFrequency does the same.
    QCOMPARE(angularFrequency(2.6f), 2 * 3.141592654 * static_cast<double>(2.6f));
}

QTEST_APPLESS_MAIN(TestWaves)
#include "tst_waves.moc"
