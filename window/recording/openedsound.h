#pragma once

#include "sim/recording.h"

#include <QString>

#include <optional>

// A class's recording opened from a file: a sound file, or a CSV of time and
// value, told apart by their contents rather than their names.
struct OpenedSound {
    // Nothing when the file was not taken.
    std::optional<Recording> recording;
    // Why not, in one line of the language spoken.
    QString refusal;
    // The file could not be read, as a failing disk fails: not the file's
    // fault, which the command line answers as it does a failed save.
    bool unreadable = false;
};

OpenedSound openSound(const QString& path);
