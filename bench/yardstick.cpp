// The yardstick for start-up: the least a Qt Widgets program does to show
// the same window as korvandel (the same controls, fonts, colours and
// places, the panels filled yellow), and nothing else: no command line, no
// settings, no menu, no sound library. bench_xvfb times both to their first
// painted window.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Twips to pixels at 15 twips per pixel, rounded to the nearest: 1080 twips gives 72 px and 375
// gives 25.
int px(double twips)
{
    return qRound(twips / 15);
}

// Each edge is converted on its own, so a width is rounded from its own twips, not from right
// minus left.
QRect twips(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

// The palette alone is not drawn; autoFillBackground makes the widget paint its Window colour
// opaquely over its parent.
void paint(QWidget* widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

int main(int argc, char* argv[])
{
    // Set before QApplication exists, since the xcb platform reads its environment when the
    // application starts.
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    const QColor cyan(192, 255, 255);
    QFont heading("Arial");
    heading.setPointSizeF(9.75);
    heading.setBold(true);

    QWidget window;
    window.setWindowTitle("KORVANDEL");
    paint(&window, cyan);
    // The window covers the whole primary screen, and the frame below is placed from that screen's
    // size.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.setGeometry(screen);

    auto* frame2 = new QGroupBox(&window);
    // Centred across and a third of the way down, in twips: on a 1920 px screen, (28800 - 11745) /
    // 2 = 8527.5 twips, which rounds to 569 px, with a width of 783 px.
    frame2->setGeometry(px((screen.width() * 15.0 - 11745) / 2), px((screen.height() * 15.0 - 8490) / 3), px(11745), px(8490));
    paint(frame2, cyan);
    // A style sheet on the frame reaches every button created inside it.
    frame2->setStyleSheet("QPushButton { background-color: rgb(192, 255, 255); color: black;"
                          " border: 2px outset rgb(150, 200, 200); }");
    const std::pair<const char*, QRect> buttons[] = {{"RUN", twips(240, 120, 1080, 375)}, {"STOP", twips(1320, 120, 975, 375)},
                                                     {"RESET", twips(240, 480, 1080, 375)}, {"QUIT", twips(1320, 480, 975, 375)}};
    for (const auto& [caption, geometry] : buttons)
        (new QPushButton(caption, frame2))->setGeometry(geometry);

    auto* frame1 = new QGroupBox("amplitude - frequency - phase", frame2);
    frame1->setGeometry(twips(2640, 120, 7560, 795));
    frame1->setFont(heading);
    paint(frame1, cyan);
    for (const auto& [caption, left] : {std::pair {"wave 1", 120}, std::pair {"wave 2", 4200}}) {
        auto* label = new QLabel(caption, frame1);
        label->setGeometry(twips(left, 410, 735, 195));
        label->setFont(heading);
    }
    const char* const texts[] = {"5", "2.6", "0", "5", "1.8", "0"};
    const int lefts[] = {1080, 1920, 2640, 5160, 5880, 6600};
    // texts and lefts are read in step: the first three fields sit beside "wave 1", the last three
    // beside "wave 2".
    for (int i = 0; i < 6; ++i) {
        auto* field = new QLineEdit(texts[i], frame1);
        field->setGeometry(twips(lefts[i], 360, 615, 360));
        field->setFont(heading);
    }

    // Rows are 2520 twips apart and 2400 high, leaving 120 between them; the third ends at 8400,
    // inside the frame's 8490.
    for (int row = 0; row < 3; ++row) {
        for (const auto& [left, width] : {std::pair {120, 2400}, std::pair {2640, 9000}}) {
            auto* panel = new QFrame(frame2);
            panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            panel->setGeometry(twips(left, 960 + 2520 * row, width, 2400));
            paint(panel, QColor(255, 255, 0));
        }
    }

    window.show();
    return app.exec();
}
