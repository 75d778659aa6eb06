#pragma once

#include "sim/waves.h"

#include <QWidget>

#include <cstdint>

class Marker;
class PanelLabel;
class PlotPanel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Graphs;

// The program's one window: the six fields, the four commands, the six
// panels, and the state the commands share.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildLayout();
    void fitOuterSizeToScreen();
    void Form_Load();

    void Command1_Click(); // RUN
    void Command2_Click(); // STOP
    void Command3_Click(); // QUIT
    void Command4_Click(); // RESET

    void RunAnimation();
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
