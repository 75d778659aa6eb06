/*
 * Checks Stepper, which advances a run one step at a time. Each advance takes the current
 * WaveParameters and returns a StepTaken whose positions are compared with the rotating-tip
 * formulas written out in tip. coming gives the number of the step about to be taken, finished
 * ends a run, and omega1 and omega2 report the frequencies fixed at construction.
 */
#include "sim/step.h"

#include <QTest>

#include <cmath>

namespace {

// The formulas of motion written out, for comparison with what a step draws.
PlanePoint tip(float amp, float freq, float phase, double t)
{
    // A tip turns on a circle of radius amp at freq turns per second. At t = 0.125, a freq of −2
    // gives an angle of −π/2, so an amplitude-5 tip sits at (0, −5).
    const double angle = static_cast<double>(phase) + 2 * 3.141592654 * static_cast<double>(freq) * t;
    return {amp * std::cos(angle), amp * std::sin(angle)};
}

// The last advance's result is returned through last. With n = 0, last is left as it was.
void takeSteps(Stepper& steps, const WaveParameters& p, int n, StepTaken& last)
{
    for (int k = 0; k < n; ++k)
        last = steps.advance(p);
}

} // namespace

class TestStep : public QObject {
    Q_OBJECT

private slots:
    void stepsFollowTheFormulas_data();
    void stepsFollowTheFormulas();
    void frequenciesAreFixedForTheRunAmplitudesAndPhasesAreNot();
    void aRunIsTenThousandStepsOfAMillisecond();
};

void TestStep::stepsFollowTheFormulas_data()
{
    QTest::addColumn<float>("a1");
    QTest::addColumn<float>("f1");
    QTest::addColumn<float>("p1");
    QTest::addColumn<float>("a2");
    QTest::addColumn<float>("f2");
    QTest::addColumn<float>("p2");
    QTest::addColumn<int>("step");

    QTest::newRow("defaults, first step") << 5.0f << 2.6f << 0.0f << 5.0f << 1.8f << 0.0f << 1;
    QTest::newRow("defaults, last step") << 5.0f << 2.6f << 0.0f << 5.0f << 1.8f << 0.0f << 10000;
    QTest::newRow("phases and unequal amplitudes") << 3.0f << 2.0f << 1.5f << -4.0f << 2.2f << -0.7f << 4321;
    QTest::newRow("negative frequency turns clockwise") << 5.0f << -2.0f << 0.0f << 5.0f << 2.0f << 0.0f << 125;
    QTest::newRow("zero frequency stands still") << 5.0f << 0.0f << 0.5f << 0.0f << 0.0f << 0.0f << 7777;
}

void TestStep::stepsFollowTheFormulas()
{
    QFETCH(float, a1);
    QFETCH(float, f1);
    QFETCH(float, p1);
    QFETCH(float, a2);
    QFETCH(float, f2);
    QFETCH(float, p2);
    QFETCH(int, step);

    const WaveParameters p {a1, f1, p1, a2, f2, p2};
    Stepper steps(p);
    StepTaken last;
    takeSteps(steps, p, step, last);
    // After step steps, the next one is numbered step + 1, so numbering starts at 1.
    QCOMPARE(steps.coming(), step + 1);

    // Time is summed a millisecond at a time, as the run's clock ticks.
    double t = 0;
    for (int k = 0; k < step; ++k)
        t += 0.001;
    // Exact equality holds only if the stepper adds 0.001 the same way, one step at a time. A
    // product of step × 0.001 can differ in the last bits.
    QCOMPARE(last.points.t, t);
    const PlanePoint one = tip(a1, f1, p1, t);
    const PlanePoint two = tip(a2, f2, p2, t);
    const double expected[] = {one.x, one.y, two.x, two.y, one.x + two.x, one.y + two.y};
    const Positions& at = last.at;
    const double computed[] = {at.tip1.x, at.tip1.y, at.tip2.x, at.tip2.y, at.sum.x, at.sum.y};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(std::abs(computed[i] - expected[i]) < 1e-9, qPrintable(QString("%1: %2 against %3").arg(i).arg(computed[i]).arg(expected[i])));
    // X grows by 10 units per second of simulated time.
    QCOMPARE(at.X, 10 * t);

    // The panels are handed, and the record keeps, the same values in
    // single precision.
    const float drawn[] = {last.points.x1, last.points.y1, last.points.x2, last.points.y2, last.points.xsum, last.points.ysum};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(drawn[i], static_cast<float>(computed[i]));
}

void TestStep::frequenciesAreFixedForTheRunAmplitudesAndPhasesAreNot()
{
    const WaveParameters start {5, 2.6f, 0, 5, 1.8f, 0};
    Stepper steps(start);
    StepTaken last;
    takeSteps(steps, start, 100, last);

    // A RESET during the run: new amplitudes and phases act from the next
    // step, new frequencies do not.
    const WaveParameters reset {2, 9, 1, 3, 9, -1};
    // The reset's frequency of 9 is ignored. Positions use 2.6 and 1.8 with the reset's amplitudes
    // and phases.
    last = steps.advance(reset);
    const double t = last.points.t;
    const PlanePoint one = tip(2, 2.6f, 1, t);
    const PlanePoint two = tip(3, 1.8f, -1, t);
    QVERIFY(std::abs(last.at.tip1.x - one.x) < 1e-9 && std::abs(last.at.tip1.y - one.y) < 1e-9);
    QVERIFY(std::abs(last.at.tip2.x - two.x) < 1e-9 && std::abs(last.at.tip2.y - two.y) < 1e-9);
    QCOMPARE(steps.omega1(), angularFrequency(2.6f));
    QCOMPARE(steps.omega2(), angularFrequency(1.8f));
}

void TestStep::aRunIsTenThousandStepsOfAMillisecond()
{
    const WaveParameters p {5, 2.6f, 0, 5, 1.8f, 0};
    Stepper steps(p);
    int taken = 0;
    StepTaken last;
    while (!steps.finished()) {
        QCOMPARE(steps.coming(), taken + 1);
        last = steps.advance(p);
        ++taken;
    }
    QCOMPARE(taken, 10000);
    // 10000 steps of 0.001 s reach t = 10 to within 1e-9, which matches RunSeconds.
    QVERIFY(std::abs(last.points.t - 10) < 1e-9);
    QCOMPARE(RunSeconds, 10.0);
}

QTEST_APPLESS_MAIN(TestStep)
#include "tst_step.moc"
