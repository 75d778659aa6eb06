#include "sim/framebudget.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using Time = FrameBudget::Time;

class TestFrameBudget : public QObject {
    Q_OBJECT

private slots:
    void pacedFramesKeepTheirCostLow_data();
    void pacedFramesKeepTheirCostLow();
};

void TestFrameBudget::pacedFramesKeepTheirCostLow_data()
{
    // Readings at the frames a paced run showed: wall-clock time and the
    // processor time used by then, both in ms. The first only starts the
    // measure. The screen refreshes every 16 ms.
    QTest::addColumn<QList<int>>("wall");
    QTest::addColumn<QList<int>>("cpu");
    QTest::addColumn<int>("intervalUs");

    QTest::newRow("cheap frames keep the screen's rate") << QList {0, 500, 1000} << QList {0, 5, 10} << 16000;
    QTest::newRow("dear frames come less often") << QList {0, 500} << QList {0, 30} << 38400;
    QTest::newRow("never fewer than ten a second") << QList {0, 500} << QList {0, 400} << 100000;
    QTest::newRow("a cost within the band is left as it is") << QList {0, 500, 1000} << QList {0, 30, 40} << 38400;
    QTest::newRow("cheap again, a fifth more often at a time") << QList {0, 500, 1000, 1500} << QList {0, 400, 402, 404} << 64000;
    QTest::newRow("never more often than the screen refreshes") << QList {0, 500, 1000, 1500, 2000, 2500} << QList {0, 30, 30, 30, 30, 30}
                                                                 << 16000;
    QTest::newRow("too short a measure is not judged") << QList {0, 100} << QList {0, 100} << 16000;
    QTest::newRow("short gaps add up to a measure") << QList {0, 100, 200, 300} << QList {0, 6, 12, 18} << 38400;
    QTest::newRow("a pause says nothing of the cost") << QList {0, 3000} << QList {0, 3000} << 16000;
}

void TestFrameBudget::pacedFramesKeepTheirCostLow()
{
    QFETCH(QList<int>, wall);
    QFETCH(QList<int>, cpu);
    QFETCH(int, intervalUs);

    FrameBudget frames;
    frames.setRefresh(16ms);
    // Far from the clock's zero, as a steady clock reads.
    const Time start = 1000h;
    for (qsizetype i = 0; i < wall.size(); ++i)
        frames.frameShown(start + std::chrono::milliseconds(wall[i]), std::chrono::milliseconds(cpu[i]));
    const auto interval = std::chrono::duration_cast<std::chrono::microseconds>(frames.interval(true));
    QVERIFY2(std::abs(interval.count() - intervalUs) <= 1, qPrintable(QString::number(interval.count())));
    // A run as fast as possible shows a frame every refresh, whatever paced
    // runs found.
    QCOMPARE(frames.interval(false), Time(16ms));
}

QTEST_APPLESS_MAIN(TestFrameBudget)
#include "tst_framebudget.moc"
