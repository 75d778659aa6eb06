/*
 * Checks the zoom helpers, which need no window. parseZoom turns text into an optional ZoomChoice,
 * and zoomText must write text that parses back to the same choice. fitZoom gives the largest
 * factor at which the design's window fits an area, kept between 1 and 4. shownZoom caps a choice
 * at that fit, and zoomStepUp and zoomStepDown walk a fixed ladder of factors.
 */
#include "sim/zoomfactor.h"

#include <QTest>

// Registered so that QFETCH can carry the expected result; an empty optional stands for a refused
// text.
Q_DECLARE_METATYPE(std::optional<ZoomChoice>)

class TestZoomFactor : public QObject {
    Q_OBJECT

private slots:
    void parseZoom_data();
    void parseZoom();
    void zoomTextReadsBack();
    void fitZoom_data();
    void fitZoom();
    void shownZoomNeverExceedsTheFit();
    void stepsGoUpAndBackToTheDesign();
};

void TestZoomFactor::parseZoom_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<ZoomChoice>>("zoom");

    const std::optional<ZoomChoice> refused;
    // Only the lower-case word is accepted, and it carries factor 1 with the fit flag set.
    QTest::newRow("fit") << "fit" << std::optional(ZoomChoice {true, 1});
    QTest::newRow("design 1") << "1" << std::optional(ZoomChoice {false, 1});
    QTest::newRow("1.5") << "1.5" << std::optional(ZoomChoice {false, 1.5});
    QTest::newRow("largest 4") << "4" << std::optional(ZoomChoice {false, 4});
    QTest::newRow("4.0") << "4.0" << std::optional(ZoomChoice {false, 4});
    QTest::newRow("below the design") << "0.5" << refused;
    QTest::newRow("beyond 4") << "4.01" << refused;
    QTest::newRow("zero") << "0" << refused;
    QTest::newRow("empty") << "" << refused;
    // Only plain digits with an optional point inside 1 to 4 pass; a sign, an exponent, a comma or
    // trailing text is refused.
    QTest::newRow("sign") << "+2" << refused;
    QTest::newRow("exponent") << "2e0" << refused;
    QTest::newRow("comma") << "1,5" << refused;
    QTest::newRow("trailing junk") << "2x" << refused;
    QTest::newRow("Fit in capitals") << "FIT" << refused;
    QTest::newRow("lone point") << "." << refused;
    QTest::newRow("nan") << "nan" << refused;
}

void TestZoomFactor::parseZoom()
{
    QFETCH(QString, text);
    QFETCH(std::optional<ZoomChoice>, zoom);
    QCOMPARE(::parseZoom(text.toStdString()), zoom);
}

void TestZoomFactor::zoomTextReadsBack()
{
    // The round trip covers the fit choice and both ends of the allowed range.
    for (const ZoomChoice zoom : {ZoomChoice {true, 1}, ZoomChoice {false, 1}, ZoomChoice {false, 1.25}, ZoomChoice {false, 2.5},
                                  ZoomChoice {false, 4}})
        QCOMPARE(::parseZoom(zoomText(zoom)), std::optional(zoom));
}

void TestZoomFactor::fitZoom_data()
{
    // The design's window is 792 x 566 pixels.
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("fit");

    // 1920 / 792 is about 2.42 and 1080 / 566 about 1.908; the smaller ratio wins.
    QTest::newRow("1920 x 1080: the height decides") << 1920.0 << 1080.0 << 1080.0 / 566;
    // 1280 / 792 is about 1.616, which is below 1024 / 566, about 1.809.
    QTest::newRow("1280 x 1024: the width decides") << 1280.0 << 1024.0 << 1280.0 / 792;
    QTest::newRow("exactly twice") << 1584.0 << 1132.0 << 2.0;
    // A ratio below 1 is raised to the design's size; zero area and NaN give 1 too.
    QTest::newRow("a screen smaller than the design") << 640.0 << 480.0 << 1.0;
    // 7680 / 792 is about 9.7 and 4320 / 566 about 7.6, both cut to 4.
    QTest::newRow("a wall of screens stops at 4") << 7680.0 << 4320.0 << 4.0;
    QTest::newRow("no area") << 0.0 << 0.0 << 1.0;
    QTest::newRow("not a number") << qQNaN() << 1080.0 << 1.0;
}

void TestZoomFactor::fitZoom()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, fit);
    QCOMPARE(::fitZoom(width, height), fit);
}

void TestZoomFactor::shownZoomNeverExceedsTheFit()
{
    const double fit = ::fitZoom(1920, 1080);
    QCOMPARE(shownZoom({true, 1}, fit), fit);
    QCOMPARE(shownZoom({false, 1.5}, fit), 1.5);
    // A chosen 3 is above the fit of about 1.908, so the fit is shown.
    QCOMPARE(shownZoom({false, 3}, fit), fit);
    QCOMPARE(shownZoom({false, 1}, 1), 1.0);
    QCOMPARE(shownZoom({false, 2}, 1), 1.0);
}

void TestZoomFactor::stepsGoUpAndBackToTheDesign()
{
    QList<double> up {1};
    while (up.size() < 10)
        up << zoomStepUp(up.last());
    // The ladder tops out at 3, though parsing accepts up to 4.
    QCOMPARE(up, (QList<double> {1, 1.25, 1.5, 2, 2.5, 3, 3, 3, 3, 3}));
    QList<double> down {3};
    while (down.size() < 8)
        down << zoomStepDown(down.last());
    QCOMPARE(down, (QList<double> {3, 2.5, 2, 1.5, 1.25, 1, 1, 1}));
    // From a fit between two steps, to the steps on either side.
    QCOMPARE(zoomStepUp(1.908), 2.0);
    QCOMPARE(zoomStepDown(1.908), 1.5);
}

QTEST_GUILESS_MAIN(TestZoomFactor)
#include "tst_zoomfactor.moc"
