#pragma once

#include "sim/waves.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class Choices;
class Commands;
class FieldReading;
class Hearing;
class KeyboardMoves;
class Measuring;
class PanelLabel;
class PlotPanel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class RunClock;
class RunState;
class ScreenFit;
class WindowTexts;
class Worksheet;
class Zoom;

// The program's one window: the six fields, the four commands, the six
// panels, and the state the commands share.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The texts of one wave's three fields (wave 1 or 2).
    void setWaveTexts(int wave, const std::array<QString, 3>& texts);
    // As a click on RUN.
    void pressRun();
    // Ends the program with status: runs end, sound fades, the event
    // loop ends.
    void endProgram(int status);
    bool ending() const;

    // The pace, the sound, the envelope and the language runs are made with.
    Choices& choices() const { return *choices_; }
    // The picture, the latest run's steps and the sound, saved.
    Worksheet& worksheet() const { return *worksheet_; }
    // How large the window is drawn.
    Zoom& zoom() const { return *zoom_; }
    // The cursors A and B over the time panels.
    Measuring& measuring() const { return *measuring_; }
    QMenu* contextMenu() const;

signals:
    // A run has drawn its last step or been stopped.
    void runEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildLayout();
    void placeButtons();
    void placeFields();
    void placePanels();
    void placePanelLabels();
    void connectCommands();
    void Form_Load();

    void Command1_Click(); // RUN
    void Command2_Click(); // STOP
    void Command3_Click(); // QUIT
    void Command4_Click(); // RESET
    // Every run still on the stack ends, and the sound fades.
    void endRuns();

    // Starts a run of the fields' waves, inside the one going on if any,
    // and shows T; a refused field says why instead.
    void RunAnimation();
    // The innermost run's turn, called by the clock: what the run is to do
    // now, done; at most one step.
    void stepAnimation();
    // The innermost run is over, as the runs' rules say.
    // Plays what the lesson said is to be heard.
    // Fills the fields with the example numbered index and does what RESET does.
    void showExample(int index);
    // The fields' waves, or none when a field's number is too large, which
    // that field then says.
    std::optional<WaveParameters> readWaves();

    // The six panels' picture: the lesson draws on it, the panels show it.
    // The waves, StopFlag, the pace and the runs, with their rules; once the
    // program is ending, every run still on the stack ends at its next turn
    // and no handler does anything more.
    RunState* state_ = nullptr;
    Commands* commands_ = nullptr;
    FieldReading* fields_ = nullptr;
    Choices* choices_ = nullptr;
    RunClock* clock_ = nullptr;
    Hearing* hearing_ = nullptr;
    KeyboardMoves* keys_ = nullptr;
    Measuring* measuring_ = nullptr;
    WindowTexts* texts_ = nullptr;
    Worksheet* worksheet_ = nullptr;
    ScreenFit* screenFit_ = nullptr;
    Zoom* zoom_ = nullptr;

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
    PanelLabel* Label2 = nullptr;
    PanelLabel* Label3 = nullptr;
    PanelLabel* Label4 = nullptr;
    PanelLabel* Label7 = nullptr;
    PanelLabel* Label8 = nullptr;
};
