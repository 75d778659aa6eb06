#include "window/form/form1.h"

#include "display/colours.h"
#include "display/plotpanel.h"
#include "lesson/layout.h"
#include "lesson/scene.h"
#include "sim/examples.h"
#include "sim/mapping.h"
#include "sim/runs.h"
#include "window/form/fieldreading.h"
#include "window/form/keyboardmoves.h"
#include "window/form/measuring.h"
#include "window/form/readouts.h"
#include "window/form/windowtexts.h"
#include "window/menu/choices.h"
#include "window/menu/commands.h"
#include "window/run/runclock.h"
#include "window/run/runpause.h"
#include "window/run/runstate.h"
#include "window/screen/screenfit.h"
#include "window/screen/zoom.h"
#include "window/sound/hearing.h"
#include "window/worksheet/worksheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QRect twips(const TwipsBox& box)
{
    return {twipsToPixels(box.left), twipsToPixels(box.top), twipsToPixels(box.width), twipsToPixels(box.height)};
}

QString nameOf(const DesignedControl& control)
{
    return QString::fromLatin1(control.name.data(), qsizetype(control.name.size()));
}

// A widget named and placed as the layout table has it.
template<typename Widget>
Widget* place(Widget* widget, const DesignedControl& control)
{
    widget->setObjectName(nameOf(control));
    widget->setGeometry(twips(control.twips));
    return widget;
}

QFont headingFont()
{
    QFont font("Arial");
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), state_(new RunState(this))
{
    buildLayout();
    constexpr TwipsBox frame2 = designed("Frame2").twips;
    screenFit_ = new ScreenFit(*this, *Frame2, frame2.width, frame2.height);
    texts_ = new WindowTexts(*this, {Frame1, {Label2, Label3, Label4}, Label8});
    commands_ = new Commands(*this);
    fields_ = new FieldReading({Text1, Text2, Text3, Text4, Text5, Text6}, this);
    clock_ = new RunClock(*this, {Picture1, Picture2, Picture3, Picture4, Picture5, Picture6}, *state_);
    connect(clock_, &RunClock::turnDue, this, &Form1::stepAnimation);
    new RunPause(*commands_, *state_, this);
    hearing_ = new Hearing(*state_, this);
    connect(state_, &RunState::heard, hearing_, &Hearing::play);
    new Readouts({Picture1, Picture2, Picture5}, {Picture3, Picture4, Picture6}, *state_, this);
    keys_ = new KeyboardMoves(*state_, *this,
                              {{KeyPlace::Text1, Text1},
                               {KeyPlace::Text2, Text2},
                               {KeyPlace::Text3, Text3},
                               {KeyPlace::Text4, Text4},
                               {KeyPlace::Text5, Text5},
                               {KeyPlace::Text6, Text6},
                               {KeyPlace::Command1, Command1},
                               {KeyPlace::Command2, Command2},
                               {KeyPlace::Command3, Command3},
                               {KeyPlace::Command4, Command4},
                               {KeyPlace::Picture6, Picture6}},
                              this);
    keys_->closeRing();
    // After the readouts, so that its look at the time panels comes first.
    measuring_ = new Measuring(*state_, *hearing_, *commands_, {Picture3, Picture4, Picture6}, *keys_, this);
    choices_ = new Choices(*state_, *hearing_, *commands_, this);
    worksheet_ = new Worksheet(*commands_, *state_, {Frame2, [this] { return readWaves(); }}, this);
    zoom_ = new Zoom(*this, *screenFit_, *commands_, this);
    commands_->readStateWith([this] {
        Session::FaceState face;
        face.noOutput = choices_->noOutput().toStdString();
        face.language = choices_->language().toStdString();
        face.fillScreen = zoom_->chosen().fit;
        return state_->session().menuState(face);
    });
    worksheet_->makePicturesWith([this](const std::function<void()>& grab) { zoom_->atChosenZoom(grab); });
    connectCommands();
    Form_Load();
}

// The controls and panels go first, while the session they show and the
// rooms that watch their events are still there; then the rest of the Qt
// children, with the window. None of them draws as it goes.
Form1::~Form1()
{
    delete Frame2;
}

void Form1::buildLayout()
{
    setWindowTitle("KORVANDEL");
    setWindowIcon(QIcon(":/icons/org.korvandel.korvandel.png"));
    setBackground(*this, Colours::LightCyan);

    Frame2 = place(new QGroupBox(this), designed("Frame2"));
    setBackground(*Frame2, Colours::LightCyan);

    placeButtons();
    placeFields();
    placePanels();
    placePanelLabels();
}

void Form1::placeButtons()
{
    // A style sheet paints the commands' faces in exactly their light cyan
    // whatever the platform style, with a raised border that sinks when pressed
    // and darkens on the button that has the focus.
    Frame2->setStyleSheet("QPushButton { background-color: rgb(192, 255, 255); color: black;"
                          " border: 2px outset rgb(150, 200, 200); }"
                          "QPushButton:pressed { border-style: inset; }"
                          "QPushButton:focus { border-color: rgb(40, 90, 90); }");
    Command1 = place(new QPushButton(Frame2), designed("Command1"));
    Command2 = place(new QPushButton(Frame2), designed("Command2"));
    Command4 = place(new QPushButton(Frame2), designed("Command4"));
    Command3 = place(new QPushButton(Frame2), designed("Command3"));

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
}

void Form1::placeFields()
{
    Frame1 = place(new QGroupBox(Frame2), designed("Frame1"));
    Frame1->setFont(headingFont());
    setBackground(*Frame1, Colours::LightCyan);

    auto makeLabel = [&](const DesignedControl& control) {
        auto* label = place(new QLabel(Frame1), control);
        label->setFont(headingFont());
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setBackground(*label, Colours::LightCyan);
        return label;
    };
    Label5 = makeLabel(designed("Label5"));
    Label6 = makeLabel(designed("Label6"));

    auto makeField = [&](const DesignedControl& control, int index) {
        auto* field = place(new QLineEdit(QString::fromStdString(DefaultTexts[index]), Frame1), control);
        field->setFont(headingFont());
        return field;
    };
    Text1 = makeField(designed("Text1"), 0);
    Text2 = makeField(designed("Text2"), 1);
    Text3 = makeField(designed("Text3"), 2);
    Text4 = makeField(designed("Text4"), 3);
    Text5 = makeField(designed("Text5"), 4);
    Text6 = makeField(designed("Text6"), 5);
}

void Form1::placePanels()
{
    // Each shows the scene's panel of its number.
    auto makePanel = [&](const DesignedControl& control, int number) {
        return place(new PlotPanel(state_->scene(), number - 1, Frame2), control);
    };
    Picture1 = makePanel(designed("Picture1"), 1);
    Picture3 = makePanel(designed("Picture3"), 3);
    Picture2 = makePanel(designed("Picture2"), 2);
    Picture4 = makePanel(designed("Picture4"), 4);
    Picture5 = makePanel(designed("Picture5"), 5);
    Picture6 = makePanel(designed("Picture6"), 6);
}

void Form1::placePanelLabels()
{
    auto makeSecondLabel = [&](const char* name, PlotPanel* panel) {
        auto* label = new PanelLabel(*panel, SecondLabelTwips.width, SecondLabelTwips.height, Colours::Yellow);
        label->setObjectName(name);
        // "1 s" just under the axis, one unit left of the one-second line.
        label->placeAtSecondLine();
        return label;
    };
    Label2 = makeSecondLabel("Label2", Picture3);
    Label3 = makeSecondLabel("Label3", Picture4);
    Label4 = makeSecondLabel("Label4", Picture6);

    // "T =" and the period, in the sum's time panel from its interior's corner.
    auto makePeriodLabel = [&](const DesignedControl& control) {
        const TwipsBox& box = control.twips;
        auto* label = new PanelLabel(*Picture6, box.width, box.height, Colours::PaleYellow);
        label->setObjectName(nameOf(control));
        label->setFont(headingFont());
        label->placeInTwips(box.left, box.top);
        return label;
    };
    Label7 = makePeriodLabel(designed("Label7"));
    Label7->setCaption("T =");
    Label8 = makePeriodLabel(designed("Label8"));
}

void Form1::connectCommands()
{
    // The menu's items and shortcuts call the buttons' own handlers.
    connect(commands_, &Commands::runAsked, this, &Form1::Command1_Click);
    connect(commands_, &Commands::stopAsked, this, &Form1::Command2_Click);
    connect(commands_, &Commands::quitAsked, this, &Form1::Command3_Click);
    connect(commands_, &Commands::resetAsked, this, &Form1::Command4_Click);
    connect(commands_, &Commands::exampleChosen, this, &Form1::showExample);
    connect(measuring_, &Measuring::stopAsked, this, &Form1::Command2_Click);
}

void Form1::setWaveTexts(int wave, const std::array<QString, 3>& texts)
{
    if (wave != 1 && wave != 2)
        return;
    QLineEdit* const fields[] = {Text1, Text2, Text3, Text4, Text5, Text6};
    for (int i = 0; i < 3; ++i)
        fields[(wave - 1) * 3 + i]->setText(texts[i]);
}

void Form1::pressRun()
{
    Command1_Click();
}

QMenu* Form1::contextMenu() const
{
    return commands_->menu();
}

void Form1::contextMenuEvent(QContextMenuEvent* event)
{
    commands_->popUp(event->globalPos());
}

void Form1::Form_Load()
{
    screenFit_->fill();
    state_->loaded();
    clock_->showDrawing();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing ends every run together with the window.
    endRuns();
    event->accept();
}

bool Form1::ending() const
{
    return state_->ending();
}

void Form1::Command1_Click()
{
    if (ending())
        return;
    RunAnimation();
}

void Form1::Command2_Click()
{
    if (ending())
        return;
    state_->stop();
}

void Form1::Command3_Click()
{
    if (ending())
        return;
    endProgram(0);
}

void Form1::endProgram(int status)
{
    endRuns();
    hide();
    QCoreApplication::exit(status);
}

void Form1::endRuns()
{
    // Every run still on the stack ends at the clock's next turn.
    state_->quit();
    hearing_->silence();
}

void Form1::Command4_Click()
{
    if (ending())
        return;
    fields_->refuse(state_->reset(fields_->texts()));
    clock_->showDrawing();
}

void Form1::showExample(int index)
{
    if (ending() || index < 0 || index >= int(examples().size()))
        return;
    const auto& texts = examples()[index].texts;
    setWaveTexts(1, {texts[0], texts[1], texts[2]});
    setWaveTexts(2, {texts[3], texts[4], texts[5]});
    Command4_Click();
}

void Form1::RunAnimation()
{
    clock_->startRun();
    // A refused field leaves everything as it was, a run in progress included.
    const bool refused = fields_->refuse(state_->run(fields_->texts(), RunClock::now()));
    clock_->showDrawing();
    if (refused)
        return;
    texts_->showPeriod(QString::fromStdString(state_->lesson().period()));
}

void Form1::stepAnimation()
{
    // What is drawn is shown once a frame, not once a step.
    clock_->holdDrawing();
    const Outcome& done = state_->advance(RunClock::now());
    // Read first: whoever hears of a run's end may give the lesson a command.
    const Outcome::Wake wake = done.wake;
    const RunClock::Time wakeAt = done.wakeAt;
    if (done.frameDue)
        clock_->showFrame();
    if (done.runsEnded > 0 && !ending()) {
        clock_->releaseDrawing();
        emit runEnded();
    }
    switch (wake) {
    case Outcome::Wake::Now:
        // The yield: the next step comes at the next turn of the event loop,
        // so other code runs between two steps: repaints, and every button,
        // RUN included, which may start a run inside this one.
        clock_->turnAgain();
        return;
    case Outcome::Wake::At: clock_->sleepUntil(wakeAt); return;
    case Outcome::Wake::Held:
        // Paused between two steps: what was drawn is shown, the sound has
        // faded, and the run sleeps until it is continued or stepped.
        clock_->releaseDrawing();
        clock_->rest();
        return;
    case Outcome::Wake::Idle: clock_->releaseDrawing(); return;
    }
}

std::optional<WaveParameters> Form1::readWaves()
{
    return fields_->read(state_->waves());
}

