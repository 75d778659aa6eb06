#pragma once

#include <QObject>
#include <QString>

#include <array>

class PanelLabel;
class QGroupBox;
class QWidget;

// Every caption, heading and accessible name of the window, in the language
// now spoken: set once the controls exist, and again whenever the language
// changes.
class WindowTexts : public QObject {
    Q_OBJECT

public:
    // The controls whose words are more than a caption or a name: the
    // headings' frame, the panels' second labels and T's value. The others
    // are found in the window by their names.
    struct Controls {
        QGroupBox* headings = nullptr;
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

    QWidget& window_;
    Controls controls_;
    QString period_;
};
