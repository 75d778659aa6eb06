#pragma once

#include "sim/pace.h"
#include "sim/record.h"
#include "sim/waves.h"
#include "window/startoptions.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class Marker;
class PanelLabel;
class PlotPanel;
class BeatPlayer;
class QAction;
class QActionGroup;
class QEventLoop;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
struct Graphs;

// The program's one window: the six fields, the four commands, the six
// panels, and the state the commands share.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    // A start from the command line: the fields' texts, RUN pressed once
    // shown, sound on or off and the pace runs go at (each the command
    // line's or the remembered one).
    Form1(const StartOptions& options, double pace, QWidget* parent = nullptr);

    double pace() const { return pace_; }
    // Chosen in the menu: from the next step of a run in progress on, and
    // remembered for the next start.
    void choosePace(double pace);

    QMenu* contextMenu() const { return menu_; }

    // The steps of the run started last, as drawn so far; none before a run.
    const RunRecord* latestRun() const { return latestRun_.get(); }
    // Whether runs at a pace are heard; from the menu, remembered.
    void chooseSound(bool on);
    bool soundChosen() const { return soundOn_; }
    // Writes the sound of a run of the fields' waves at the chosen pace.
    std::optional<QString> saveSound(const QString& path);

    // Save Frame2 as the student sees it (PNG, at the screen's scale) and
    // the latest run's steps (CSV). Each gives the reason when it fails, and
    // then leaves the file system as it was.
    std::optional<QString> savePicture(const QString& path);
    std::optional<QString> saveData(const QString& path);

signals:
    // A run has drawn its last step or been stopped.
    void runEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildLayout();
    // The commands as actions with their shortcuts, and the menu that
    // offers them; the buttons call the same handlers.
    void buildCommands();
    void showPaceInMenu();
    // The menu's saving: a file dialog, then a message box on failure.
    void savePictureAs();
    void saveDataAs();
    void saveAs(const QString& title, const QString& proposed, const QString& filter,
                std::optional<QString> (Form1::*save)(const QString&));
    // What the command line asked to save, then the end of the program.
    void saveForCommandLineAndQuit(const StartOptions& options);
    void fitOuterSizeToScreen();
    void Form_Load();

    void Command1_Click(); // RUN
    void Command2_Click(); // STOP
    void Command3_Click(); // QUIT
    void Command4_Click(); // RESET
    // Ends the program with status: runs return, sound fades, the event
    // loop ends.
    void endProgram(int status);

    void RunAnimation();
    // Waits in the event loop, where every command still acts at once,
    // until step is due at the chosen pace. Returns at once in a run that
    // goes as fast as possible.
    void waitForStep(Pacer& pacer, int step);
    void wakeWaitingRun();
    // Lets the run with this id be heard while the sound is chosen and the
    // run is paced, from step on; anchored says the run's clock was set anew.
    void hearRun(int id, const Pacer& pacer, int step, bool anchored, double omega1, double omega2);
    void endHearing(int id);
    BeatPlayer* player();
    // The Sound item says whether it can be chosen, and why not.
    void showSoundInMenu();
    // A run shows what its steps drew once a display frame: drawing is held
    // in the panels and shown when a frame has passed, before a longer wait
    // and when the run ends.
    void holdRepaints(bool hold);
    void showHeldDrawing();
    // How long until the next frame is shown, in a paced run or not.
    Pacer::Time frameInterval(bool paced) const;
    Pacer::Time refreshInterval() const;
    void keepFramesLight();
    void PrepareGraphs();
    // Reads the six fields into p, or refuses at the first field whose
    // number is too large, telling the user there; p is then unchanged.
    bool readFields(WaveParameters& p);
    Graphs graphs() const;

    WaveParameters Waves;
    // -1 asks the running animation to stop, 0 lets it go on.
    std::int16_t StopFlag = 0;
    // Set once the program is ending: every run still on the stack returns
    // at once and no handler does anything more.
    bool Ending = false;
    bool fittedToScreen_ = false;
    double pace_ = AsFastAsPossible;
    // The event loop the innermost paced run is waiting in, if it is.
    QEventLoop* waiting_ = nullptr;
    Pacer::Time lastShown_ {};
    Pacer::Time refresh_ {}; // of the screen, looked up when a run starts
    // Frames of paced runs come no closer than this, and how much CPU the
    // program had used at a wall-clock time, to keep their cost low.
    Pacer::Time pacedFrame_ {};
    std::pair<Pacer::Time, Pacer::Time> budgetSince_ {};

    QMenu* menu_ = nullptr;
    QActionGroup* paces_ = nullptr;
    QAction* paceEnd_ = nullptr; // the separator after the pace items
    QAction* saveDataAction_ = nullptr;
    QAction* soundAction_ = nullptr;
    bool soundOn_ = false;
    BeatPlayer* player_ = nullptr; // made when sound is first wanted
    int runsStarted_ = 0;
    int heardRun_ = 0; // the id of the run being heard, 0 for none
    std::shared_ptr<RunRecord> latestRun_;

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    PlotPanel* Picture1 = nullptr;
    PlotPanel* Picture2 = nullptr;
    PlotPanel* Picture3 = nullptr;
    PlotPanel* Picture4 = nullptr;
    PlotPanel* Picture5 = nullptr;
    PlotPanel* Picture6 = nullptr;
    Marker* Shape1 = nullptr;
    Marker* Shape2 = nullptr;
    Marker* Shape3 = nullptr;
    Marker* Shape4 = nullptr;
    Marker* Shape5 = nullptr;
    Marker* Shape6 = nullptr;
    PanelLabel* Label2 = nullptr;
    PanelLabel* Label3 = nullptr;
    PanelLabel* Label4 = nullptr;
    PanelLabel* Label7 = nullptr;
    PanelLabel* Label8 = nullptr;
};
