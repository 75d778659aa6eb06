#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;
class RunRecord;
struct WaveParameters;

// What a class takes away for a worksheet. Each save gives the reason when
// it fails, naming the file, and then leaves the file system as it was.

// The picture of frame as the student sees it (PNG, at the screen's scale),
// without the text cursor or the focus frame of the control that has the
// keyboard.
std::optional<QString> writePicture(QWidget& frame, const QString& path);
// The steps of a run (CSV); run may be none.
std::optional<QString> writeData(const RunRecord* run, const QString& path);
// The sound of a whole run of these waves at pace (WAV).
std::optional<QString> writeSound(const WaveParameters& waves, double pace, const QString& path);

// The menu's saving: a file dialog over parent that proposes a name in the
// usual folder, then save to the chosen path, and a message box on failure.
using Save = std::function<std::optional<QString>(const QString& path)>;
void savePictureAs(QWidget& parent, const Save& save);
void saveDataAs(QWidget& parent, const Save& save);
