#pragma once

#include "sim/waves.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Commands;
class QWidget;
class RunRecord;
class RunState;

// What a class takes away for a worksheet: the picture of the frame, the
// steps of the latest run and the sound of the fields' waves, saved from the
// menu or the command line. Each save gives the reason when it fails, naming
// the file, and then leaves the file system as it was.
class Worksheet : public QObject {
    Q_OBJECT

public:
    struct WindowParts {
        // Saved as the picture, without the text cursor or the focus frame
        // of the control that has the keyboard; also the file dialogs' parent.
        QWidget* frame = nullptr;
        // The fields' waves, or none when a field is refused.
        std::function<std::optional<WaveParameters>()> readWaves;
    };
    // The runs' state gives the steps, the pace, and whether the program is
    // ending, when the menu saves nothing.
    Worksheet(Commands& commands, const RunState& state, WindowParts window, QObject* parent);

    // The steps of the run started last, as drawn so far; none before a run.
    const RunRecord* latestRun() const;

    // The picture is grabbed inside drawAtPictureZoom, which draws the
    // window at the zoom chosen while it runs the grab.
    void makePicturesWith(std::function<void(const std::function<void()>& grab)> drawAtPictureZoom);

    // Frame2 as the student sees it (PNG, at the screen's scale and the zoom chosen).
    std::optional<QString> savePicture(const QString& path);
    // The latest run's steps (CSV).
    std::optional<QString> saveData(const QString& path);
    // The sound of a whole run of the fields' waves at the chosen pace (WAV).
    std::optional<QString> saveSound(const QString& path);

private:
    Commands& commands_;
    const RunState& state_;
    WindowParts window_;
    std::function<void(const std::function<void()>&)> drawAtPictureZoom_;
};
