#pragma once

#include "lesson/measure.h"
#include "sim/zoomfactor.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <variant>

// What the command line asks of this start. main reads it once and hands it
// to the window; nothing else looks at argv.
struct StartOptions {
    // From --pace; when absent the remembered pace holds.
    std::optional<double> pace;
    // From --zoom; when absent the remembered zoom holds.
    std::optional<ZoomChoice> zoom;
    // Texts for Text1 ... Text3 and Text4 ... Text6 instead of the defaults.
    std::optional<std::array<QString, 3>> wave1;
    std::optional<std::array<QString, 3>> wave2;
    // Press RUN once the window is shown.
    bool run = false;
    // Files to save once the run started by --run ends (the picture also
    // without one, once the window is shown); then the program ends.
    QString savePicture;
    QString saveData;
    // Sound on for this start (or, once main has looked, remembered on).
    bool sound = false;
    // The envelope drawn for this start (or, once main has looked,
    // remembered on).
    bool envelope = false;
    // The remembered language, once main has looked ("" for the desktop's).
    QString language;
    // Write the sound of the run of --run to this WAV file, then end.
    QString saveSound;
    // Measure on from the start (--measure), or with its cursors at these
    // times (--measure-at).
    bool measure = false;
    std::optional<MeasureAt> measureAt;
    // A class's recording to start with, its fit filling the fields; with
    // fit, only the fit is printed, and no window shown.
    QString openSound;
    bool fit = false;
};

// A start that ends before any window: help, version or a refused option.
struct EarlyExit {
    int code = 0;
    QString text;           // printed as it is
    bool toStandardOutput = false;
};

// Reads the arguments left after Qt took its own (-platform and the like).
// Gives the options, or how the program must end instead.
std::variant<StartOptions, EarlyExit> readCommandLine(const QStringList& arguments);
