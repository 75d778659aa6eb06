/*
 * Checks how RunRecord rows of StepPoints become text through csvText. The output is a header
 * line, then one comma-separated line per row with a point as decimal separator, each ending in a
 * newline. initTestCase first switches both the C library and Qt to a German locale, so every
 * later check runs where locale-following formatting would write a comma. Floats are expected in a
 * short form that reads back to the stored value, and a record holds no more than StepsPerRun rows
 * in storage reserved before the first add.
 */
#include "sim/record.h"
#include "sim/waves.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

#include <clocale>
#include <cmath>

Q_DECLARE_METATYPE(StepPoints)

class TestRecord : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void csvRows_data();
    void csvRows();
    void valuesReadBackExactly();
    void aRunHoldsAtMostItsSteps();
};

void TestRecord::initTestCase()
{
    // A German user's comma must not reach the file: the test is worth
    // something only where the C library really writes one.
    QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"), "no German locale: scripts/setup --test generates it");
    // setlocale succeeding is not enough; the decimal point must also really be a comma.
    QCOMPARE(QString(std::localeconv()->decimal_point), QString(","));
    // Qt's default locale is made German too, so Qt's own number formatting would also write a
    // comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestRecord::csvRows_data()
{
    QTest::addColumn<StepPoints>("row");
    QTest::addColumn<QString>("line");

    // 9.99876594f is stored as the nearest float, whose nine significant digits end in 595, so the
    // expected text comes from the stored float rather than the literal.
    QTest::newRow("an ordinary step")
        << StepPoints {0.001, 4.99916601f, 0.0816635564f, 4.99960041f, 0.0565455407f, 9.99876594f, 0.138209105f}
        << "0.001,4.99916601,0.0816635564,4.99960041,0.0565455407,9.99876595,0.138209105";
    QTest::newRow("whole numbers lose their zeros") << StepPoints {10, 5, 0, -5, 0, 0, 0} << "10,5,0,-5,0,0,0";
    QTest::newRow("tiny values in exponent form") << StepPoints {0.5, 1.5e-7f, -2e-30f, 0, 0, 0, 0}
                                                  << "0.5,1.50000005e-07,-2.00000001e-30,0,0,0,0";
    QTest::newRow("largest floats") << StepPoints {9.999, 3.40282347e38f, -3.40282347e38f, 0, 0, 0, 0}
                                    << "9.999,3.40282347e+38,-3.40282347e+38,0,0,0,0";
    QTest::newRow("time summed in steps") << StepPoints {0.001 * 3, 1, 1, 1, 1, 1, 1} << "0.003,1,1,1,1,1,1";
}

void TestRecord::csvRows()
{
    QFETCH(StepPoints, row);
    QFETCH(QString, line);
    RunRecord record;
    record.add(row);
    const QStringList lines = QString::fromStdString(csvText(record)).split('\n');
    // The text ends with a newline, so splitting leaves an empty last item. The header names the
    // seven columns in the order of the row's fields.
    QCOMPARE(lines, QStringList({"t,x1,y1,x2,y2,xsum,ysum", line, ""}));
}

void TestRecord::valuesReadBackExactly()
{
    // Nine significant digits give back the very float that was drawn.
    RunRecord record;
    WaveParameters p {5, 2.6f, 0.3f, 4.5f, -1.8f, 2};
    const double omega1 = angularFrequency(p.Freq1);
    const double omega2 = angularFrequency(p.Freq2);
    double t = 0;
    // t is summed step by step, as in a run. Since 10001 lines means a header plus one line per
    // step, StepsPerRun must be 10000 here.
    for (int step = 1; step <= StepsPerRun; ++step) {
        t += 0.001;
        const Positions at = positionsAt(p, omega1, omega2, t);
        record.add({t, float(at.tip1.x), float(at.tip1.y), float(at.tip2.x), float(at.tip2.y), float(at.sum.x), float(at.sum.y)});
    }
    const QStringList lines = QString::fromStdString(csvText(record)).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 10001);
    for (int i = 1; i < lines.size(); ++i) {
        const StepPoints& row = record.rows()[static_cast<std::size_t>(i - 1)];
        const QStringList cells = lines[i].split(',');
        QCOMPARE(cells.size(), 7);
        const float values[] = {row.x1, row.y1, row.x2, row.y2, row.xsum, row.ysum};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(QLocale::c().toFloat(cells[c + 1]), values[c]);
        // t is compared with its value rounded to nine decimal places, so the rounding error built
        // up in t by summing is not expected in the text.
        QCOMPARE(QLocale::c().toDouble(cells[0]), std::round(row.t * 1e9) / 1e9);
    }
}

void TestRecord::aRunHoldsAtMostItsSteps()
{
    RunRecord record;
    const std::size_t reserved = record.rows().capacity();
    QVERIFY(reserved >= std::size_t(StepsPerRun));
    // The five adds beyond StepsPerRun must be dropped, not stored.
    for (int i = 0; i < StepsPerRun + 5; ++i)
        record.add({});
    QCOMPARE(record.rows().size(), std::size_t(StepsPerRun));
    // Never grown: the storage taken at the start held the whole run.
    QCOMPARE(record.rows().capacity(), reserved);
}

QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
