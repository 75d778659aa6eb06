/*
 * Tests how the six plot panels of a lesson's scene draw on their own: empty graph paper, the red
 * markers, clipping of points and lines, the "1 s" labels, clearing and device resolution. A
 * Panels fixture owns one Scene, a host widget with six PlotPanel children laid out as in the
 * window, and three labels on the time panels. Each test first calls prepare to read six parameter
 * texts and draw the graph paper. It then draws into a panel's Raster or takes a step, and checks
 * either the raster alone through rasterOf or a grab of the widget, which also shows markers and
 * labels. init builds a fresh fixture for every test and cleanup destroys it.
 */
#include "display/colours.h"
#include "display/plotpanel.h"
#include "lesson/scene.h"
#include "sim/mapping.h"
#include "sim/waves.h"
#include "support/panelpixels.h"

#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

// The six panels of a lesson's scene with the "1 s" labels at the window's
// sizes, without the rest of the window.
struct Panels {
    // Declared before host, so it is destroyed after host; host, as the panels' Qt parent, deletes
    // them while the scene they were built with still exists.
    Scene scene;
    QWidget host;
    PlotPanel* panels[6] = {};
    PanelLabel* seconds[3] = {};

    Panels()
    {
        host.resize(800, 520);
        for (int i = 0; i < 6; ++i) {
            // Every panel is built on the same scene with its own index, so the scene's drawing
            // for index i reaches panel i.
            panels[i] = new PlotPanel(scene, i, &host);
            const bool phasor = Scene::isPhasor(i);
            // Panels 0 and 2 share row 0, 1 and 3 row 1, and 4 and 5 row 2; for example i = 3
            // gives row 1, so y = 8 + 168 = 176, and x is 8 or 176 depending on isPhasor.
            const int row = i == 0 || i == 2 ? 0 : i == 1 || i == 3 ? 1 : 2;
            panels[i]->setGeometry(phasor ? 8 : 176, 8 + row * 168, twipsToPixels(phasor ? 2400 : 9000), twipsToPixels(2400));
        }
        // Only panels 2, 3 and 5 get a label; seconds[0] belongs to panel 2, the panel
        // labelHidesButKeepsTheDrawing uses.
        seconds[0] = oneSecondLabel(*panels[2]);
        seconds[1] = oneSecondLabel(*panels[3]);
        seconds[2] = oneSecondLabel(*panels[5]);
    }

    static PanelLabel* oneSecondLabel(PlotPanel& panel)
    {
        auto* label = new PanelLabel(panel, 450, 255, Colours::Yellow);
        label->setCaption("1 s");
        label->placeAtSecondLine();
        return label;
    }

    void prepare(const std::array<std::string, 6>& texts)
    {
        WaveParameters p;
        // A true result from ReadParameters fails the check; QVERIFY then returns from prepare
        // alone, before any graph paper is drawn.
        QVERIFY(!ReadParameters(texts, p));
        scene.drawGraphPaper(p);
        // Without this the grabs would not show the new graph paper.
        showChanges();
    }

    // As the window does after drawing.
    void showChanges()
    {
        // Every panel is refreshed, since one step or one sheet of graph paper can change several
        // of them.
        for (PlotPanel* panel : panels)
            panel->showChanges();
    }

    // A step that centres the markers of the wave 1 panels on (x, y), with
    // its points at the same place.
    void markersOn(float x, float y)
    {
        // Only the wave 1 fields and X are set; every other member keeps its default value.
        StepTaken step;
        step.at.tip1 = {x, y};
        step.at.X = x;
        step.points.x1 = x;
        step.points.y1 = y;
        scene.drawStep(step);
        showChanges();
    }
};

static QColor pixel(const QImage& image, QPoint at)
{
    return image.pixelColor(at);
}

// Number of pure red pixels of a grabbed panel.
static int redPixels(const QImage& image)
{
    // Only exact matches count, so blended edge pixels of a disc are left out.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == Colours::Red;
    return count;
}

// The red disc's pixels in a grabbed panel, as a bounding box.
static QRect redBox(const QImage& image)
{
    // Uniting 1×1 rectangles grows the box to cover every red pixel; with no red pixel the box
    // stays a null QRect.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Colours::Red)
                box |= QRect(x, y, 1, 1);
    return box;
}

class TestDisplay : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptyGraphPaper_data();
    void emptyGraphPaper();
    void markersAtStartPositions_data();
    void markersAtStartPositions();
    void clearingLeavesUniformColour();
    void pointsOutsideThePanelChangeNothing_data();
    void pointsOutsideThePanelChangeNothing();
    void markerCutOffAtTheEdge();
    void movingAMarkerNeverTouchesTheRaster();
    void labelHidesButKeepsTheDrawing();
    void linesAreClipped();
    void drawnAtDeviceResolution();

private:
    std::unique_ptr<Panels> scene;
};

// A new fixture per test keeps drawing from one test out of the next.
void TestDisplay::init()
{
    scene = std::make_unique<Panels>();
}

void TestDisplay::cleanup()
{
    scene.reset();
}

void TestDisplay::emptyGraphPaper_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QColor>("colour");

    const QColor yellow = Colours::Yellow;
    const QColor black = Colours::Black;
    const QColor grey = Colours::LightGrey;
    // Rows for panels 0, 1 and 4, checked at axis points and one empty quadrant.
    for (int panel : {0, 1, 4}) {
        const QString name = QString("Picture%1 ").arg(panel + 1);
        QTest::newRow(qPrintable(name + "horizontal axis")) << panel << QPointF(-7, 0) << black;
        QTest::newRow(qPrintable(name + "vertical axis")) << panel << QPointF(0, 7) << black;
        QTest::newRow(qPrintable(name + "left end of the axis")) << panel << QPointF(-10, 0) << black;
        QTest::newRow(qPrintable(name + "empty quadrant")) << panel << QPointF(4, 4) << yellow;
    }
    // Rows for panels 2, 3 and 5: the time axis, the grey grid, tick edges and gaps between lines.
    for (int panel : {2, 3, 5}) {
        const QString name = QString("Picture%1 ").arg(panel + 1);
        QTest::newRow(qPrintable(name + "time axis")) << panel << QPointF(2, 0) << black;
        QTest::newRow(qPrintable(name + "time axis at the right edge")) << panel << QPointF(49.8, 0) << black;
        QTest::newRow(qPrintable(name + "grid at half a second")) << panel << QPointF(5, 6) << grey;
        QTest::newRow(qPrintable(name + "grid at 4.5 s, top")) << panel << QPointF(45, 10) << grey;
        QTest::newRow(qPrintable(name + "last grid line on the right edge")) << panel << QPointF(50, -9) << grey;
        QTest::newRow(qPrintable(name + "grid line crosses the axis")) << panel << QPointF(25, 3) << grey;
        QTest::newRow(qPrintable(name + "left side of a tick")) << panel << QPointF(24.9, -0.2) << black;
        QTest::newRow(qPrintable(name + "bottom of a tick")) << panel << QPointF(25.05, -0.3) << black;
        QTest::newRow(qPrintable(name + "no grid at t = 0")) << panel << QPointF(0, 6) << yellow;
        QTest::newRow(qPrintable(name + "between grid lines")) << panel << QPointF(7.5, 6) << yellow;
        QTest::newRow(qPrintable(name + "below the tick")) << panel << QPointF(25.1, -0.8) << yellow;
    }
}

void TestDisplay::emptyGraphPaper()
{
    QFETCH(int, panel);
    QFETCH(QPointF, at);
    QFETCH(QColor, colour);

    // All six parameters are zero for every row of this test.
    scene->prepare({"0", "0", "0", "0", "0", "0"});
    const QImage image = scene->panels[panel]->grab().toImage();
    QCOMPARE(pixel(image, grabbedPixel(*scene->panels[panel], at.x(), at.y())), colour);
}

void TestDisplay::markersAtStartPositions_data()
{
    QTest::addColumn<QString>("phase1");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<bool>("cutOff");

    QTest::newRow("defaults, Shape1 on (5, 0)") << "0" << 0 << QPointF(5, 0) << false;
    QTest::newRow("defaults, Shape2 on (5, 0)") << "0" << 1 << QPointF(5, 0) << false;
    QTest::newRow("defaults, Shape5 on (10, 0), half cut") << "0" << 4 << QPointF(10, 0) << true;
    QTest::newRow("defaults, Shape3 on (0, 0), half cut") << "0" << 2 << QPointF(0, 0) << true;
    QTest::newRow("defaults, Shape6 on (0, 0), half cut") << "0" << 5 << QPointF(0, 0) << true;
    QTest::newRow("phase 1.57, Shape1 on (0, 5)") << "1.57" << 0 << QPointF(0, 5) << false;
    QTest::newRow("phase 1.57, Shape5 on (5, 5)") << "1.57" << 4 << QPointF(5, 5) << false;
    QTest::newRow("phase 1.57, Shape3 on (0, 5), half cut") << "1.57" << 2 << QPointF(0, 5) << true;
}

void TestDisplay::markersAtStartPositions()
{
    QFETCH(QString, phase1);
    QFETCH(int, panel);
    QFETCH(QPointF, centre);
    QFETCH(bool, cutOff);

    // Index 2 is the wave 1 phase; the other five texts stay at their defaults.
    std::array<std::string, 6> texts = DefaultTexts;
    texts[2] = phase1.toStdString();
    scene->prepare(texts);
    PlotPanel& plot = *scene->panels[panel];
    const QImage image = plot.grab().toImage();
    const QPoint expected = grabbedPixel(plot, centre.x(), centre.y());
    QCOMPARE(pixel(image, expected), Colours::Red);

    // A whole disc is about 7 pixels across; cut at an edge, about half of it.
    const QRect box = redBox(image);
    // The disc's side in device pixels: 100 twips turned into logical pixels and then multiplied
    // by the scale, so it doubles when the device pixel ratio is 2.
    const double side = 100 / TwipsPerPixel * plot.devicePixelRatioF();
    QVERIFY2(std::abs(box.height() - side) <= 2, qPrintable(QString("height %1").arg(box.height())));
    const double expectedWidth = cutOff ? side / 2 : side;
    QVERIFY2(std::abs(box.width() - expectedWidth) <= 2, qPrintable(QString("width %1").arg(box.width())));
    // A cut disc's box centre lies in its visible half, so it may sit up to half a side plus one
    // pixel from the plotted centre.
    QVERIFY(std::abs(box.center().x() - expected.x()) <= (cutOff ? side / 2 + 1 : 1));
    QVERIFY(std::abs(box.center().y() - expected.y()) <= 1);
}

void TestDisplay::clearingLeavesUniformColour()
{
    scene->prepare(DefaultTexts);
    PlotPanel& plot = *scene->panels[2];
    // Drawn straight into panel 2's raster, bypassing the scene's step drawing.
    Raster& drawn = scene->scene.raster(2);
    for (int i = 0; i < 50; ++i)
        drawn.point(i, std::sin(i) * 8, Inks::Magenta);
    // The 50 magenta points along a sine must all vanish, leaving every raster pixel yellow.
    drawn.clear(Inks::Yellow);
    const QImage raster = rasterOf(plot);
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            QCOMPARE(raster.pixelColor(x, y), Colours::Yellow);

    // Another colour, then the same colour again: both clear.
    drawn.point(10, 5);
    drawn.clear({10, 20, 30});
    QCOMPARE(rasterOf(plot).pixelColor(0, 0), QColor(10, 20, 30));
    QCOMPARE(rasterOf(plot).pixelColor(raster.width() / 2, raster.height() / 2), QColor(10, 20, 30));
    // The grab at a point of the time axis shows the cleared colour as well, so clearing also
    // removes the graph paper.
    QCOMPARE(pixel(plot.grab().toImage(), grabbedPixel(plot, 25, 0)), QColor(10, 20, 30));
}

void TestDisplay::pointsOutsideThePanelChangeNothing_data()
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("markerHidden");

    // markerHidden is false only where the point lies just past an edge, since part of the disc
    // still reaches inside.
    QTest::newRow("x = 60, beyond the right edge") << 60.0f << 0.0f << true;
    QTest::newRow("just left of x = 0") << -0.1f << 0.0f << false;
    QTest::newRow("above the top") << 10.0f << 10.1f << false;
    QTest::newRow("1e30") << 1e30f << 1e30f << true;
    QTest::newRow("-1e30") << -1e30f << 0.0f << true;
    QTest::newRow("largest float") << 3.4e38f << -3.4e38f << true;
    QTest::newRow("infinity") << inf << 0.0f << true;
    QTest::newRow("minus infinity") << 0.0f << -inf << true;
    QTest::newRow("not a number") << nan << 1.0f << true;
}

void TestDisplay::pointsOutsideThePanelChangeNothing()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, markerHidden);

    scene->prepare(DefaultTexts);
    PlotPanel& plot = *scene->panels[2];
    Raster& drawn = scene->scene.raster(2);
    const QImage before = rasterOf(plot);
    // A point with the default ink, one in magenta and a line of zero length must all leave the
    // raster unchanged, even for infinite or NaN coordinates.
    drawn.point(x, y);
    drawn.point(x, y, Inks::Magenta);
    drawn.line(x, y, x, y, Inks::Magenta);
    QCOMPARE(rasterOf(plot), before);

    // A marker sent far off is simply not seen; one just off the edge is cut.
    scene->markersOn(x, y);
    // Counted in the grab, where markers appear, not in the raster.
    const int red = redPixels(plot.grab().toImage());
    QCOMPARE(red == 0, markerHidden);
}

void TestDisplay::markerCutOffAtTheEdge()
{
    scene->prepare(DefaultTexts);
    PlotPanel& plot = *scene->panels[2];

    // Mid-panel, so the whole disc is visible.
    scene->markersOn(25, 0);
    const int whole = redPixels(plot.grab().toImage());
    QVERIFY(whole > 20);

    // On the right edge, so about half the disc is clipped.
    scene->markersOn(50, 0);
    const QImage half = plot.grab().toImage();
    const int halfCount = redPixels(half);
    QVERIFY2(halfCount > whole / 3 && halfCount < 2 * whole / 3, qPrintable(QString("%1 of %2").arg(halfCount).arg(whole)));
    // Nothing red on the border: it is cut off at the interior.
    const QRect interior(plot.contentsRect().topLeft() * plot.devicePixelRatioF(), plot.contentsRect().size() * plot.devicePixelRatioF());
    QVERIFY(interior.contains(redBox(half)));

    // Ten seconds past the right edge, so no part of the disc remains.
    scene->markersOn(60, 0);
    QCOMPARE(redPixels(plot.grab().toImage()), 0);
}

void TestDisplay::movingAMarkerNeverTouchesTheRaster()
{
    scene->prepare(DefaultTexts);
    PlotPanel& plot = *scene->panels[0];
    // A magenta pixel placed by hand, before any marker is drawn.
    scene->scene.raster(0).point(3, 3, Inks::Magenta);
    const QImage before = rasterOf(plot);
    scene->markersOn(3, 3);
    QCOMPARE(pixel(plot.grab().toImage(), grabbedPixel(plot, 3, 3)), Colours::Red);
    // The step's own point lands on the magenta one; the marker leaves no trace.
    StepTaken away;
    // The marker moves away while this step's point again lands on (3, 3), so an unchanged raster
    // shows that neither marker position painted into it.
    away.at.tip1 = {-3, -3};
    away.points.x1 = 3;
    away.points.y1 = 3;
    scene->scene.drawStep(away);
    QCOMPARE(rasterOf(plot), before);
    QCOMPARE(pixel(plot.grab().toImage(), grabbedPixel(plot, 3, 3)), Colours::Magenta);
}

void TestDisplay::labelHidesButKeepsTheDrawing()
{
    scene->prepare(DefaultTexts);
    PlotPanel& plot = *scene->panels[2];
    // The "1 s" label's top-left corner sits at (9, -1).
    scene->scene.raster(2).point(9.3f, -1.3f, Inks::Magenta);
    // Subtracting the grab position of (0, 10) turns a pixel of the grab into a pixel of the
    // raster.
    const QPoint at = grabbedPixel(plot, 9.3, -1.3);
    QCOMPARE(rasterOf(plot).pixelColor(at - grabbedPixel(plot, 0, 10)), Colours::Magenta);
    // In the grab the label covers the magenta point.
    QVERIFY(pixel(plot.grab().toImage(), at) != Colours::Magenta);

    // The label's text is drawn: some dark pixels under the one-second line.
    const QImage image = plot.grab().toImage();
    // The rectangle spans from the grab pixel of (9, -1) to that of (11, -3); pixels with a
    // lightness below 100 count as text.
    const QRect labelArea(grabbedPixel(plot, 9, -1), grabbedPixel(plot, 11, -3));
    int dark = 0;
    for (int y = labelArea.top(); y <= labelArea.bottom(); ++y)
        for (int x = labelArea.left(); x <= labelArea.right(); ++x)
            dark += image.pixelColor(x, y).lightness() < 100;
    QVERIFY(dark > 5);

    // Moving the label away shows the magenta point again, so the raster under the label was kept.
    scene->seconds[0]->moveTo(30, 5);
    QCOMPARE(pixel(plot.grab().toImage(), at), Colours::Magenta);
}

void TestDisplay::linesAreClipped()
{
    scene->prepare({"0", "0", "0", "0", "0", "0"});
    PlotPanel& plot = *scene->panels[0];
    Raster& drawn = scene->scene.raster(0);
    const QImage before = rasterOf(plot);
    const float inf = std::numeric_limits<float>::infinity();

    // Both ends lie far outside; the clipped line must still reach the first and the last raster
    // column.
    drawn.line(-1e30f, 5, 1e30f, 5, Inks::Magenta);
    const QImage raster = rasterOf(plot);
    // For panel 0 the raster origin is the grab position of (-10, 10), so this gives the raster
    // row of y = 5.
    const int row = grabbedPixel(plot, 0, 5).y() - grabbedPixel(plot, -10, 10).y();
    QCOMPARE(raster.pixelColor(0, row), Colours::Magenta);
    QCOMPARE(raster.pixelColor(raster.width() - 1, row), Colours::Magenta);
    QCOMPARE(pixel(plot.grab().toImage(), grabbedPixel(plot, 10, 5)), Colours::Magenta);

    // Entirely outside, or towards infinity: nothing is drawn.
    drawn.line(11, -20, 11, 20, Inks::Magenta);
    // A vertical line at x = 11 lies outside panel 0, and this line heads towards infinity;
    // neither may change the raster.
    drawn.line(0, 0, inf, inf, Inks::Magenta);
    QCOMPARE(rasterOf(plot), raster);
    // Shows that the first line did change the raster, so the equality above is no empty check.
    QVERIFY(rasterOf(plot) != before);
}

void TestDisplay::drawnAtDeviceResolution()
{
    // Also run with QT_SCALE_FACTOR=2: the raster then has twice the pixels
    // and every line stays a hard edge, with no grey from scaling.
    scene->prepare({"0", "0", "0", "0", "0", "0"});
    PlotPanel& plot = *scene->panels[0];
    const double dpr = plot.devicePixelRatioF();
    // The raster covers only the contents rectangle; the grab also includes the panel's border, so
    // its width is taken from the whole widget.
    QCOMPARE(rasterOf(plot).width(), qRound(plot.contentsRect().width() * dpr));
    const QImage image = plot.grab().toImage();
    QCOMPARE(image.width(), qRound(plot.width() * dpr));

    // Nine pixels are checked across the axis at x = -6. The black run must be as many rows as the
    // rounded scale: 1 at a ratio of 1, and 2 at 1.5 or 2.
    const QPoint axis = grabbedPixel(plot, -6, 0);
    int black = 0;
    for (int y = axis.y() - 4; y <= axis.y() + 4; ++y) {
        const QColor c = image.pixelColor(axis.x(), y);
        QVERIFY2(c == Colours::Black || c == Colours::Yellow, qPrintable(c.name()));
        black += c == Colours::Black;
    }
    QCOMPARE(black, std::max(1, qRound(dpr)));
}

QTEST_MAIN(TestDisplay)
#include "tst_display.moc"
