#include "sim/pace.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using Time = Pacer::Time;

Q_DECLARE_METATYPE(std::optional<double>)

class TestPace : public QObject {
    Q_OBJECT

private slots:
    void parsePace_data();
    void parsePace();
    void paceTextReadsBack();
    void dueTimes_data();
    void dueTimes();
    void lateStepBecomesTheNewStartWithoutSprinting();
    void smallLatenessIsMadeUp();
    void resumingAfterANestedRunGoesOnAtThePace();
    void paceChangeTakesEffectFromTheNextStepWithoutAJump();
    void pacingAnUnpacedRunStartsFromNow();
    void stepsDrawnAtAChosenWakeAreNotLate_data();
    void stepsDrawnAtAChosenWakeAreNotLate();
};

void TestPace::parsePace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("pace");

    const std::optional<double> refused;
    QTest::newRow("max") << "max" << std::optional(0.0);
    QTest::newRow("realtime") << "realtime" << std::optional(1.0);
    QTest::newRow("1") << "1" << std::optional(1.0);
    QTest::newRow("slow motion 0.1") << "0.1" << std::optional(0.1);
    QTest::newRow("slowest 0.01") << "0.01" << std::optional(0.01);
    QTest::newRow("fastest 100") << "100" << std::optional(100.0);
    QTest::newRow("fastest written 100.000") << "100.000" << std::optional(100.0);
    QTest::newRow("leading point .5") << ".5" << std::optional(0.5);
    QTest::newRow("below the slowest") << "0.009" << refused;
    QTest::newRow("above the fastest") << "100.01" << refused;
    QTest::newRow("zero") << "0" << refused;
    QTest::newRow("negative") << "-1" << refused;
    QTest::newRow("plus sign") << "+1" << refused;
    QTest::newRow("exponent") << "1e0" << refused;
    QTest::newRow("comma") << "0,5" << refused;
    QTest::newRow("trailing junk") << "1x" << refused;
    QTest::newRow("blank around") << " 1" << refused;
    QTest::newRow("empty") << "" << refused;
    QTest::newRow("point only") << "." << refused;
    QTest::newRow("two points") << "0.1.1" << refused;
    QTest::newRow("capital MAX") << "MAX" << refused;
    QTest::newRow("inf") << "inf" << refused;
    QTest::newRow("nan") << "nan" << refused;
    QTest::newRow("hexadecimal") << "0x1" << refused;
    QTest::newRow("long run of digits") << QString(400, '9') << refused;
}

void TestPace::parsePace()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, pace);
    QCOMPARE(::parsePace(text.toStdString()), pace);
}

void TestPace::paceTextReadsBack()
{
    for (double pace : {0.0, 0.01, 0.1, 0.25, 1.0, 2.5, 100.0})
        QCOMPARE(::parsePace(paceText(pace)), std::optional(pace));
    QCOMPARE(QString::fromStdString(paceText(AsFastAsPossible)), QString("max"));
}

void TestPace::dueTimes_data()
{
    QTest::addColumn<double>("pace");
    QTest::addColumn<int>("step");
    QTest::addColumn<qint64>("dueMs");

    QTest::newRow("real time, step 1") << 1.0 << 1 << qint64(1);
    QTest::newRow("real time, last step") << 1.0 << 10000 << qint64(10000);
    QTest::newRow("slow motion x10, step 1") << 0.1 << 1 << qint64(10);
    QTest::newRow("slow motion x10, last step") << 0.1 << 10000 << qint64(100000);
    QTest::newRow("slow motion x4, step 3") << 0.25 << 3 << qint64(12);
    QTest::newRow("ten times faster, step 10") << 10.0 << 10 << qint64(1);
    QTest::newRow("slowest, step 1") << 0.01 << 1 << qint64(100);
}

void TestPace::dueTimes()
{
    QFETCH(double, pace);
    QFETCH(int, step);
    QFETCH(qint64, dueMs);

    Pacer pacer;
    const Time start = 5s;
    pacer.begin(pace, start);
    QVERIFY(pacer.paced());
    // Drawing every step on time leaves the schedule as it was.
    for (int k = 1; k < step; ++k)
        pacer.drawn(k, pacer.due(k));
    const Time due = pacer.due(step) - start;
    QVERIFY2(std::chrono::abs(due - std::chrono::milliseconds(dueMs)) <= 1us, qPrintable(QString::number(due.count())));
}

void TestPace::lateStepBecomesTheNewStartWithoutSprinting()
{
    Pacer pacer;
    pacer.begin(RealTime, 0s);
    for (int k = 1; k <= 99; ++k)
        pacer.drawn(k, pacer.due(k));
    // Step 100 takes half a second longer than it should: the steps after it
    // come a millisecond apart from then on, not all at once.
    pacer.drawn(100, 600ms);
    QVERIFY(pacer.restarted());
    QCOMPARE(pacer.due(101), Time(601ms));
    QCOMPARE(pacer.due(200), Time(700ms));
}

void TestPace::smallLatenessIsMadeUp()
{
    // A timer a few milliseconds late is jitter: the run keeps its schedule,
    // so ten seconds of real time stay ten seconds.
    Pacer pacer;
    pacer.begin(RealTime, 0s);
    pacer.drawn(1, 4ms);
    QVERIFY(!pacer.restarted());
    QCOMPARE(pacer.due(2), Time(2ms));
    QCOMPARE(pacer.due(10000), Time(10s));
}

void TestPace::resumingAfterANestedRunGoesOnAtThePace()
{
    // The outer run waits for step 50 while a nested run takes ten seconds;
    // it then draws step 50 at once and goes on at its pace from there.
    Pacer outer;
    outer.begin(0.1, 0s);
    for (int k = 1; k < 50; ++k)
        outer.drawn(k, outer.due(k));
    const Time resumed = 10s;
    QVERIFY(outer.due(50) < resumed);
    outer.drawn(50, resumed);
    QVERIFY(outer.restarted());
    QCOMPARE(outer.due(51), resumed + 10ms);
    QCOMPARE(outer.due(60), resumed + 100ms);
}

void TestPace::paceChangeTakesEffectFromTheNextStepWithoutAJump()
{
    Pacer pacer;
    pacer.begin(RealTime, 0s);
    for (int k = 1; k <= 1000; ++k)
        pacer.drawn(k, pacer.due(k));
    pacer.setPace(0.1, 1000, 1000500us);
    QCOMPARE(pacer.pace(), 0.1);
    // Step 1001 is a slow-motion step after step 1000, not a step at the
    // time slow motion would have reached from the start.
    QCOMPARE(pacer.due(1001), Time(1010ms));
    QCOMPARE(pacer.due(1100), Time(2s));
    for (int k = 1001; k <= 1100; ++k)
        pacer.drawn(k, pacer.due(k));
    pacer.setPace(10.0, 1100, 2s);
    QCOMPARE(pacer.due(1110), Time(2001ms));
    // Back to as fast as possible, then paced again: it starts from then.
    pacer.setPace(AsFastAsPossible, 1110, 2001ms);
    QVERIFY(!pacer.paced());
    // Steps drawn as fast as possible are never late.
    pacer.drawn(1111, 3s);
    QVERIFY(!pacer.restarted());
    QVERIFY(pacer.due(1112) <= 3s);
}

void TestPace::pacingAnUnpacedRunStartsFromNow()
{
    Pacer pacer;
    pacer.begin(AsFastAsPossible, 0s);
    QVERIFY(!pacer.paced());
    pacer.setPace(RealTime, 4000, 700ms);
    QVERIFY(pacer.paced());
    QCOMPARE(pacer.due(4001), Time(701ms));
    QCOMPARE(pacer.due(5000), Time(1700ms));
}

void TestPace::stepsDrawnAtAChosenWakeAreNotLate_data()
{
    // A real-time run draws step 1 on time, then sleeps until a frame has
    // passed (the wake) and draws step 2, due at 2 ms, at the time given.
    QTest::addColumn<int>("wakeMs");
    QTest::addColumn<int>("drawnMs");
    QTest::addColumn<bool>("restarted");
    QTest::addColumn<int>("step3DueMs");

    QTest::newRow("at the wake, a frame after it was due") << 17 << 17 << false << 3;
    QTest::newRow("a wake a little late") << 17 << 30 << false << 3;
    QTest::newRow("a slow frame of a tenth of a second") << 100 << 101 << false << 3;
    QTest::newRow("a wake late by a frame of 30 a second") << 17 << 60 << false << 3;
    QTest::newRow("a wake after a stall") << 17 << 300 << true << 301;
}

void TestPace::stepsDrawnAtAChosenWakeAreNotLate()
{
    QFETCH(int, wakeMs);
    QFETCH(int, drawnMs);
    QFETCH(bool, restarted);
    QFETCH(int, step3DueMs);

    Pacer pacer;
    pacer.begin(RealTime, 0s);
    pacer.drawn(1, 1ms);
    pacer.sleepsUntil(std::chrono::milliseconds(wakeMs));
    pacer.drawn(2, std::chrono::milliseconds(drawnMs));
    QCOMPARE(pacer.restarted(), restarted);
    QCOMPARE(pacer.due(3), Time(std::chrono::milliseconds(step3DueMs)));
}

QTEST_APPLESS_MAIN(TestPace)
#include "tst_pace.moc"
