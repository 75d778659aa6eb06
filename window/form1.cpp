#include "window/form1.h"

#include "display/colours.h"
#include "display/plotpanel.h"
#include "display/preparegraphs.h"
#include "sim/period.h"

#include "window/beatplayer.h"
#include "window/filesaving.h"
#include "window/settings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileDialog>
#include <QImageWriter>
#include <QMessageBox>
#include <QStandardPaths>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr int Frame2WidthTwips = 11745;
constexpr int Frame2HeightTwips = 8490;

QRect twips(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QFont headingFont()
{
    QFont font("Arial");
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

// A standard folder when it exists, the home folder otherwise.
QString existingFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

Pacer::Time now()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    colours.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    buildLayout();
    buildCommands();
    Form_Load();
}

Form1::Form1(const StartOptions& options, double pace, QWidget* parent) : Form1(parent)
{
    pace_ = pace;
    showPaceInMenu();
    soundOn_ = options.sound;
    soundAction_->setChecked(soundOn_);
    showSoundInMenu();
    // Ready before the first RUN: finding the output takes a moment.
    if (soundOn_ && pace_ != AsFastAsPossible && options.saveSound.isEmpty())
        player();
    QLineEdit* const fields[] = {Text1, Text2, Text3, Text4, Text5, Text6};
    for (int i = 0; i < 3; ++i) {
        if (options.wave1)
            fields[i]->setText((*options.wave1)[i]);
        if (options.wave2)
            fields[3 + i]->setText((*options.wave2)[i]);
    }
    // Fires once the event loop runs, that is once the window is shown.
    if (options.run)
        QTimer::singleShot(0, this, &Form1::Command1_Click);
    if (!options.saveSound.isEmpty()) {
        // The sound is worked out, not played: no run, no waiting.
        QTimer::singleShot(0, this, [this, path = options.saveSound] {
            const auto failure = saveSound(path);
            if (failure)
                std::fprintf(stderr, "korvandel: %s\n", qPrintable(*failure));
            endProgram(failure ? 1 : 0);
        });
        return;
    }
    if (!options.savePicture.isEmpty() || !options.saveData.isEmpty()) {
        auto save = [this, options] { saveForCommandLineAndQuit(options); };
        if (options.run)
            connect(this, &Form1::runEnded, this, save, Qt::SingleShotConnection);
        else
            QTimer::singleShot(0, this, save);
    }
}

void Form1::buildLayout()
{
    setWindowTitle("KORVANDEL");
    setWindowIcon(QIcon(":/icons/org.korvandel.korvandel.png"));
    setBackground(this, Colours::LightCyan);
    resize(twipsToPixels(11880), twipsToPixels(8490));

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(twips(45, 0, Frame2WidthTwips, Frame2HeightTwips));
    setBackground(Frame2, Colours::LightCyan);

    // A style sheet paints the commands' faces in exactly their light cyan
    // whatever the platform style, with a raised border that sinks when pressed
    // and darkens on the button that has the focus.
    Frame2->setStyleSheet("QPushButton { background-color: rgb(192, 255, 255); color: black;"
                          " border: 2px outset rgb(150, 200, 200); }"
                          "QPushButton:pressed { border-style: inset; }"
                          "QPushButton:focus { border-color: rgb(40, 90, 90); }");
    auto makeButton = [&](const char* name, const char* caption, QRect geometry) {
        auto* button = new QPushButton(caption, Frame2);
        button->setObjectName(name);
        button->setGeometry(geometry);
        return button;
    };
    Command1 = makeButton("Command1", "RUN", twips(240, 120, 1080, 375));
    Command2 = makeButton("Command2", "STOP", twips(1320, 120, 975, 375));
    Command4 = makeButton("Command4", "RESET", twips(240, 480, 1080, 375));
    Command3 = makeButton("Command3", "QUIT", twips(1320, 480, 975, 375));

    const QString heading = QString(9, ' ') + "amplitude - frequency - phase" + QString(21, ' ') + "amplitude-frequency-phase";
    Frame1 = new QGroupBox(heading, Frame2);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(twips(2640, 120, 7560, 795));
    Frame1->setFont(headingFont());
    setBackground(Frame1, Colours::LightCyan);

    auto makeLabel = [&](const char* name, const char* caption, QRect geometry) {
        auto* label = new QLabel(caption, Frame1);
        label->setObjectName(name);
        label->setGeometry(geometry);
        label->setFont(headingFont());
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setBackground(label, Colours::LightCyan);
        return label;
    };
    Label5 = makeLabel("Label5", "wave 1", twips(120, 420, 735, 195));
    Label6 = makeLabel("Label6", "wave 2", twips(4200, 405, 735, 195));

    auto makeField = [&](const char* name, int index, int left) {
        auto* field = new QLineEdit(QString::fromStdString(DefaultTexts[index]), Frame1);
        field->setObjectName(name);
        // The headings sit above the fields, where a screen reader does not
        // connect them, so each field says what it holds.
        static const char* const quantities[] = {"amplitude", "frequency", "phase"};
        field->setAccessibleName(QString("wave %1 %2").arg(index / 3 + 1).arg(quantities[index % 3]));
        field->setGeometry(twips(left, 360, 615, 360));
        field->setFont(headingFont());
        return field;
    };
    Text1 = makeField("Text1", 0, 1080);
    Text2 = makeField("Text2", 1, 1920);
    Text3 = makeField("Text3", 2, 2640);
    Text4 = makeField("Text4", 3, 5160);
    Text5 = makeField("Text5", 4, 5880);
    Text6 = makeField("Text6", 5, 6600);

    auto makePanel = [&](const char* name, const char* spoken, QRect geometry) {
        auto* panel = new PlotPanel(Frame2);
        panel->setObjectName(name);
        panel->setAccessibleName(spoken);
        panel->setGeometry(geometry);
        panel->setBackgroundColour(Colours::Yellow);
        return panel;
    };
    Picture1 = makePanel("Picture1", "wave 1 phasor", twips(120, 960, 2400, 2400));
    Picture3 = makePanel("Picture3", "wave 1 against time", twips(2640, 960, 9000, 2400));
    Picture2 = makePanel("Picture2", "wave 2 phasor", twips(120, 3480, 2400, 2400));
    Picture4 = makePanel("Picture4", "wave 2 against time", twips(2640, 3480, 9000, 2400));
    Picture5 = makePanel("Picture5", "sum phasor", twips(120, 6000, 2400, 2400));
    Picture6 = makePanel("Picture6", "sum against time", twips(2640, 6000, 9000, 2400));
    Shape1 = &Picture1->marker();
    Shape2 = &Picture2->marker();
    Shape3 = &Picture3->marker();
    Shape4 = &Picture4->marker();
    Shape5 = &Picture5->marker();
    Shape6 = &Picture6->marker();

    auto makeSecondLabel = [&](const char* name, PlotPanel* panel) {
        auto* label = new PanelLabel(*panel, 450, 255, Colours::Yellow);
        label->setObjectName(name);
        label->setCaption("1 s");
        return label;
    };
    Label2 = makeSecondLabel("Label2", Picture3);
    Label3 = makeSecondLabel("Label3", Picture4);
    Label4 = makeSecondLabel("Label4", Picture6);

    Label7 = new PanelLabel(*Picture6, 400, 220, Colours::PaleYellow);
    Label7->setObjectName("Label7");
    Label7->setFont(headingFont());
    Label7->setCaption("T =");
    Label7->placeInTwips(0, 2050);
    Label8 = new PanelLabel(*Picture6, 500, 220, Colours::PaleYellow);
    Label8->setObjectName("Label8");
    Label8->setAccessibleName("common period T in seconds");
    Label8->setFont(headingFont());
    Label8->placeInTwips(480, 2050);

    // The designed Tab order, a closed ring.
    QWidget* ring[] = {Text2, Text6, Text5, Text4, Text3, Text1, Command4, Command3, Command1, Command2, Text2};
    for (std::size_t i = 0; i + 1 < std::size(ring); ++i)
        setTabOrder(ring[i], ring[i + 1]);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
}

void Form1::buildCommands()
{
    menu_ = new QMenu(this);
    auto command = [&](const QString& text, const QKeySequence& key, void (Form1::*handler)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        // Shortcuts work wherever the focus is in the window; none of these
        // keys means anything to a text field, so typing is never taken.
        addAction(action);
        menu_->addAction(action);
        return action;
    };
    command("Run", Qt::Key_F5, &Form1::Command1_Click);
    command("Stop", Qt::Key_Escape, &Form1::Command2_Click);
    command("Reset", Qt::CTRL | Qt::Key_R, &Form1::Command4_Click);
    menu_->addSeparator();

    paces_ = new QActionGroup(this);
    paces_->setExclusive(true);
    const std::pair<const char*, double> choices[] = {
        {"As fast as possible", AsFastAsPossible}, {"Real time", RealTime}, {"Slow motion \u00d74", 0.25}, {"Slow motion \u00d710", 0.1}};
    for (const auto& [text, value] : choices) {
        QAction* choice = paces_->addAction(QString::fromUtf8(text));
        choice->setCheckable(true);
        choice->setData(value);
        connect(choice, &QAction::triggered, this, [this, value] { choosePace(value); });
        menu_->addAction(choice);
    }
    paceEnd_ = menu_->addSeparator();
    soundAction_ = new QAction("Sound", this);
    soundAction_->setShortcut(Qt::CTRL | Qt::Key_M);
    soundAction_->setCheckable(true);
    connect(soundAction_, &QAction::triggered, this, &Form1::chooseSound);
    addAction(soundAction_);
    menu_->addAction(soundAction_);
    menu_->setToolTipsVisible(true);
    // Whether an output exists is asked when the menu opens, not at start.
    connect(menu_, &QMenu::aboutToShow, this, &Form1::showSoundInMenu);
    menu_->addSeparator();
    command("Save picture\u2026", QKeySequence::Save, &Form1::savePictureAs);
    saveDataAction_ = command("Save data\u2026", Qt::CTRL | Qt::SHIFT | Qt::Key_S, &Form1::saveDataAs);
    // Nothing to save before the first run.
    saveDataAction_->setEnabled(false);
    menu_->addSeparator();
    command("Quit", Qt::CTRL | Qt::Key_Q, &Form1::Command3_Click);

    // The menu from the keyboard, by either of the usual keys.
    auto* menuKey = new QAction(this);
    menuKey->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    connect(menuKey, &QAction::triggered, this, [this] {
        const QWidget* focus = focusWidget() ? focusWidget() : this;
        menu_->popup(focus->mapToGlobal(focus->rect().center()));
    });
    addAction(menuKey);
    showPaceInMenu();
    showSoundInMenu();
}

void Form1::showPaceInMenu()
{
    // A pace from the command line that no item offers gets an item of its own.
    QAction* match = nullptr;
    for (QAction* choice : paces_->actions())
        if (choice->data().toDouble() == pace_)
            match = choice;
    if (!match) {
        match = paces_->addAction(QString("%1 \u00d7 real time").arg(pace_));
        match->setCheckable(true);
        match->setData(pace_);
        const double value = pace_;
        connect(match, &QAction::triggered, this, [this, value] { choosePace(value); });
        menu_->insertAction(paceEnd_, match);
    }
    match->setChecked(true);
}

void Form1::chooseSound(bool on)
{
    soundOn_ = on;
    if (on)
        player();
    soundAction_->setChecked(on);
    rememberSound(on);
    showSoundInMenu();
}

void Form1::showSoundInMenu()
{
    QString why;
    if (pace_ == AsFastAsPossible)
        why = "Sound is heard in paced runs only: choose Real time or Slow motion.";
    else if (soundOn_ && !player()->available())
        why = "No sound: " + player()->unavailableReason() + ".";
    soundAction_->setEnabled(why.isEmpty());
    soundAction_->setToolTip(why.isEmpty() ? QString("Hear the sum of the waves") : why);
    soundAction_->setText(pace_ == AsFastAsPossible ? "Sound (paced runs only)" : why.isEmpty() ? "Sound" : "Sound (no output)");
}

BeatPlayer* Form1::player()
{
    if (!player_) {
        player_ = new BeatPlayer(Waves, this);
        if (!player_->available())
            std::fprintf(stderr, "korvandel: %s; running without sound\n", qPrintable(player_->unavailableReason()));
        connect(player_, &BeatPlayer::lost, this, [this](const QString& reason) {
            std::fprintf(stderr, "korvandel: %s; running on without sound\n", qPrintable(reason));
            heardRun_ = 0;
            showSoundInMenu();
        });
    }
    return player_;
}

void Form1::hearRun(int id, const Pacer& pacer, int step, bool anchored, double omega1, double omega2)
{
    const bool wanted = soundOn_ && pacer.paced() && player()->available();
    if (!wanted) {
        endHearing(id);
        return;
    }
    // Step k is drawn at simulated time k ms: the sound goes on from there.
    const double t = step * 0.001;
    if (heardRun_ != id) {
        player()->play(pacer.pace(), omega1, omega2, t);
        heardRun_ = id;
    } else if (anchored || player()->pace() != pacer.pace()) {
        player()->follow(t, pacer.pace());
    }
}

void Form1::endHearing(int id)
{
    if (heardRun_ != id)
        return;
    heardRun_ = 0;
    player()->stop();
}

std::optional<QString> Form1::saveSound(const QString& path)
{
    WaveParameters read = Waves;
    if (!readFields(read))
        return QString("cannot save %1: a field holds a number too large").arg(path);
    const std::vector<std::int16_t> samples = runSound(read, pace_);
    const std::string bytes = wavBytes(samples, BeatSound::SampleRate);
    return saveWhole(path, [&](QIODevice& file) {
        return file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    });
}

void Form1::choosePace(double pace)
{
    pace_ = pace;
    showPaceInMenu();
    showSoundInMenu();
    rememberPace(pace);
    // A waiting run works out its next step again at the new pace.
    wakeWaitingRun();
}

std::optional<QString> Form1::savePicture(const QString& path)
{
    // Grabbed at the window's scale, so a 2x screen gives a sharp picture.
    const QImage picture = Frame2->grab().toImage();
    // Encoded in memory first: a full disk then fails a plain write, not the
    // PNG encoder half way, which would leave some of its memory behind.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture))
        return QString("cannot save %1: the picture could not be encoded").arg(path);
    return saveWhole(path, [&](QIODevice& file) { return file.write(png) == png.size(); });
}

std::optional<QString> Form1::saveData(const QString& path)
{
    if (!latestRun_)
        return QString("cannot save %1: there is no run to save").arg(path);
    const std::string text = csvText(*latestRun_);
    return saveWhole(path, [&](QIODevice& file) {
        return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
}

void Form1::savePictureAs()
{
    saveAs("Save picture", existingFolder(QStandardPaths::PicturesLocation) + "/korvandel.png", "PNG pictures (*.png)",
           &Form1::savePicture);
}

void Form1::saveDataAs()
{
    if (!latestRun_)
        return;
    saveAs("Save data", existingFolder(QStandardPaths::DocumentsLocation) + "/korvandel.csv", "CSV tables (*.csv)",
           &Form1::saveData);
}

void Form1::saveAs(const QString& title, const QString& proposed, const QString& filter,
                   std::optional<QString> (Form1::*save)(const QString&))
{
    if (Ending)
        return;
    const QString path = QFileDialog::getSaveFileName(this, title, proposed, filter);
    if (path.isEmpty())
        return;
    if (const auto failure = (this->*save)(path))
        QMessageBox::warning(this, title, *failure);
}

void Form1::saveForCommandLineAndQuit(const StartOptions& options)
{
    if (Ending)
        return;
    std::optional<QString> failure;
    if (!options.savePicture.isEmpty())
        failure = savePicture(options.savePicture);
    if (!failure && !options.saveData.isEmpty())
        failure = saveData(options.saveData);
    if (failure)
        std::fprintf(stderr, "korvandel: %s\n", qPrintable(*failure));
    endProgram(failure ? 1 : 0);
}

void Form1::contextMenuEvent(QContextMenuEvent* event)
{
    // Not modal: a run goes on while the menu is open.
    menu_->popup(event->globalPos());
}

void Form1::Form_Load()
{
    // The window is as large as the screen; Frame2 is centred across it and
    // placed a third of the way down, from the window's outer size.
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = display->geometry();
    setGeometry(screenArea);
    const double outerWidth = screenArea.width() * TwipsPerPixel;
    const double outerHeight = screenArea.height() * TwipsPerPixel;
    const auto left = static_cast<float>((outerWidth - Frame2WidthTwips) / 2.0);
    const auto top = static_cast<float>((outerHeight - Frame2HeightTwips) / 3.0);
    Frame2->move(twipsToPixels(left), twipsToPixels(top));

    Picture1->setCoordinates(-10, 10, 10, -10);
    Picture2->setCoordinates(-10, 10, 10, -10);
    Picture5->setCoordinates(-10, 10, 10, -10);
    Picture3->setCoordinates(0, 10, 50, -10);
    Picture4->setCoordinates(0, 10, 50, -10);
    Picture6->setCoordinates(0, 10, 50, -10);

    PrepareGraphs();
    Command1->setFocus();
}

void Form1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    fitOuterSizeToScreen();
}

void Form1::fitOuterSizeToScreen()
{
    // A window manager adds a title bar and borders, and tells their size
    // only once it has framed the window, which is before the first paint:
    // then the client area shrinks, once, so that the outer window is the
    // screen's size.
    if (fittedToScreen_ || !isVisible() || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    fittedToScreen_ = true;
    const QRect screenArea = windowHandle()->screen()->geometry();
    setGeometry(screenArea.marginsRemoved(frame));
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing ends every run together with the window.
    Ending = true;
    wakeWaitingRun();
    if (player_)
        player_->stop();
    event->accept();
}

void Form1::Command1_Click()
{
    if (Ending)
        return;
    RunAnimation();
}

void Form1::Command2_Click()
{
    if (Ending)
        return;
    StopFlag = -1;
    wakeWaitingRun();
}

void Form1::Command3_Click()
{
    if (Ending)
        return;
    endProgram(0);
}

void Form1::endProgram(int status)
{
    // Every run still on the stack returns at its next yield or wait.
    Ending = true;
    wakeWaitingRun();
    if (player_)
        player_->stop();
    hide();
    QCoreApplication::exit(status);
}

void Form1::Command4_Click()
{
    if (Ending)
        return;
    if (!readFields(Waves))
        return;
    PrepareGraphs();
    Command1->setFocus();
}

void Form1::RunAnimation()
{
    // Read first: a refused field leaves everything as it was, a run in
    // progress included.
    WaveParameters read = Waves;
    if (!readFields(read))
        return;

    StopFlag = 0;
    Command2->setFocus();
    Command2->repaint();
    double t = 0;
    const double dt = 0.001;
    Waves = read;
    Shape1->show();
    Shape2->show();
    Shape5->show();
    const QString period = QString::fromStdString(PeriodText(Waves.Freq1, Waves.Freq2));
    Label8->setCaption(period);
    Label8->setAccessibleDescription(period.front().isDigit() ? period : "no common period");
    // Fixed for this run; amplitudes and phases are read afresh every step,
    // so a RESET during the run changes them but not the frequencies.
    const double omega1 = angularFrequency(Waves.Freq1);
    const double omega2 = angularFrequency(Waves.Freq2);
    Pacer pacer;
    pacer.begin(pace_, now());
    refresh_ = refreshInterval();
    const int id = ++runsStarted_;
    // Storage for every step, taken now so that recording one never allocates.
    const auto record = std::make_shared<RunRecord>();
    latestRun_ = record;
    saveDataAction_->setEnabled(true);

    for (int step = 1; step <= 10000; ++step) {
        if (pacer.paced() || pace_ != AsFastAsPossible) {
            waitForStep(pacer, step);
            if (Ending)
                return;
            if (StopFlag == -1)
                break;
            const bool anchored = pacer.drawing(step, now());
            hearRun(id, pacer, step, anchored, omega1, omega2);
        }
        holdRepaints(true);
        t += dt;
        const Positions at = positionsAt(Waves, omega1, omega2, t);
        const auto X = static_cast<float>(at.X);
        // What the panels are handed, in single precision, is what is recorded.
        const StepRow drawn {t,
                             static_cast<float>(at.tip1.x), static_cast<float>(at.tip1.y),
                             static_cast<float>(at.tip2.x), static_cast<float>(at.tip2.y),
                             static_cast<float>(at.sum.x), static_cast<float>(at.sum.y)};

        Picture1->plotPoint(drawn.x1, drawn.y1, Colours::Magenta);
        Picture2->plotPoint(drawn.x2, drawn.y2, Colours::Magenta);
        Picture5->plotPoint(drawn.xsum, drawn.ysum, Colours::Magenta);
        Shape1->centreOn(at.tip1.x, at.tip1.y);
        Shape2->centreOn(at.tip2.x, at.tip2.y);
        Shape5->centreOn(at.sum.x, at.sum.y);

        Picture3->plotPoint(X, drawn.y1);
        Picture4->plotPoint(X, drawn.y2);
        Picture6->plotPoint(X, drawn.ysum);
        Shape3->centreOn(at.X, at.tip1.y);
        Shape4->centreOn(at.X, at.tip2.y);
        Shape6->centreOn(at.X, at.sum.y);
        record->add(drawn);
        // A screen shows one frame a refresh: more would only be copied and
        // sent for nothing, which costs most where a compositor takes a
        // copy of the whole window for every frame.
        if (now() - lastShown_ >= frameInterval(pacer.paced())) {
            showHeldDrawing();
            if (pacer.paced())
                keepFramesLight();
        }

        // The one place other code runs during a run: repaints, and every
        // button, RUN included, which may start a run of its own in here.
        QCoreApplication::processEvents();
        if (Ending)
            return;
        if (StopFlag == -1)
            break;
    }

    endHearing(id);
    holdRepaints(false);
    StopFlag = 0;
    Text1->setFocus();
    emit runEnded();
}

void Form1::waitForStep(Pacer& pacer, int step)
{
    pacer.setPace(pace_, step - 1, now());
    if (!pacer.paced() || pacer.due(step) <= now())
        return;

    QEventLoop idle;
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    connect(&alarm, &QTimer::timeout, &idle, &QEventLoop::quit);
    QEventLoop* const outer = waiting_;
    for (;;) {
        const Pacer::Time wait = pacer.due(step) - now();
        if (wait <= Pacer::Time::zero())
            break;
        // What was drawn is not left unseen for longer than a frame.
        if (now() + wait > lastShown_ + frameInterval(true))
            showHeldDrawing();
        // Rounded up, so a step is never drawn before it is due.
        alarm.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
        waiting_ = &idle;
        idle.exec();
        waiting_ = outer;
        // Woken early by a command: STOP, QUIT, closing, or a new pace.
        if (Ending || StopFlag == -1)
            return;
        pacer.setPace(pace_, step - 1, now());
        if (!pacer.paced())
            return;
    }
}

void Form1::holdRepaints(bool hold)
{
    for (PlotPanel* panel : {Picture1, Picture2, Picture3, Picture4, Picture5, Picture6})
        panel->holdRepaints(hold);
}

void Form1::showHeldDrawing()
{
    for (PlotPanel* panel : {Picture1, Picture2, Picture3, Picture4, Picture5, Picture6})
        panel->releaseRepaints();
    lastShown_ = now();
}

Pacer::Time Form1::refreshInterval() const
{
    // A screen shows no more than its refresh rate; some report none.
    const QScreen* display = screen();
    const double hertz = display && display->refreshRate() >= 20 ? display->refreshRate() : 60;
    return std::chrono::duration_cast<Pacer::Time>(std::chrono::duration<double>(1 / hertz));
}

Pacer::Time Form1::frameInterval(bool paced) const
{
    return paced ? std::max(refresh_, pacedFrame_) : refresh_;
}

void Form1::keepFramesLight()
{
    // A paced run should leave the machine nearly idle. Where showing a
    // frame is dear (a large window that a compositor has copied whole for
    // every frame) frames come less often, down to 10 a second, until the
    // program uses under 3 % of a core; where it is cheap, as often as the
    // screen refreshes.
    using namespace std::chrono_literals;
    const Pacer::Time wall = now();
    const auto cpu = std::chrono::duration_cast<Pacer::Time>(std::chrono::duration<double>(double(std::clock()) / CLOCKS_PER_SEC));
    const Pacer::Time measured = wall - budgetSince_.first;
    if (measured < 250ms)
        return;
    if (measured < 2s) {
        const double share = double((cpu - budgetSince_.second).count()) / double(measured.count());
        const Pacer::Time current = frameInterval(true);
        if (share > 0.03)
            pacedFrame_ = std::min(Pacer::Time(static_cast<Pacer::Time::rep>(double(current.count()) * share / 0.025)), Pacer::Time(100ms));
        else if (share < 0.015)
            pacedFrame_ = std::max(current * 4 / 5, refresh_);
    }
    // A longer gap was a pause (a menu, a nested run): it starts afresh.
    budgetSince_ = {wall, cpu};
}

void Form1::wakeWaitingRun()
{
    if (waiting_)
        waiting_->quit();
}

void Form1::PrepareGraphs()
{
    ::PrepareGraphs(graphs(), Waves);
}

bool Form1::readFields(WaveParameters& p)
{
    QLineEdit* const fields[] = {Text1, Text2, Text3, Text4, Text5, Text6};
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = fields[i]->text().toStdString();
    const auto refused = ReadParameters(texts, p);
    if (!refused)
        return true;
    QLineEdit* field = fields[*refused];
    field->setFocus();
    field->selectAll();
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), "Number too large", field);
    return false;
}

Graphs Form1::graphs() const
{
    Graphs g;
    g.Picture1 = Picture1;
    g.Picture2 = Picture2;
    g.Picture3 = Picture3;
    g.Picture4 = Picture4;
    g.Picture5 = Picture5;
    g.Picture6 = Picture6;
    g.Shape1 = Shape1;
    g.Shape2 = Shape2;
    g.Shape3 = Shape3;
    g.Shape4 = Shape4;
    g.Shape5 = Shape5;
    g.Shape6 = Shape6;
    g.Label2 = Label2;
    g.Label3 = Label3;
    g.Label4 = Label4;
    return g;
}
