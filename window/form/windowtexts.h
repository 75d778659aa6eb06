#pragma once

#include <QObject>
#include <QString>

#include <array>

class PanelLabel;
class PlotPanel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Every caption, heading and accessible name of the window, in the language
// now spoken: set once the controls exist, and again whenever the language
// changes.
class WindowTexts : public QObject {
    Q_OBJECT

public:
    // The controls that carry a text of their own.
    struct Controls {
        std::array<QPushButton*, 4> commands; // RUN, STOP, QUIT, RESET
        QGroupBox* headings = nullptr;
        std::array<QLabel*, 2> waves;
        std::array<QLineEdit*, 6> fields;
        std::array<PlotPanel*, 6> panels;
        std::array<PanelLabel*, 3> seconds;
        PanelLabel* period = nullptr;
    };
    WindowTexts(QWidget& window, const Controls& controls);

    // T's value, as the period's label shows it and a screen reader reads it.
    void showPeriod(const QString& period);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void describePeriod();

    Controls controls_;
    QString period_;
};
