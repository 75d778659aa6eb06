#pragma once

#include "sim/zoomfactor.h"

#include <QString>

// The choices made in the menu that a teacher expects to find again at the
// next start. A missing, unreadable or damaged settings file gives the
// defaults and at most a line on standard error; nothing here ever fails.
struct Remembered {
    double pace = 0;
    bool sound = false;
    bool envelope = false;
    // A language code, or empty to follow the desktop.
    QString language;
    ZoomChoice zoom;
};
// Every choice, from one reading of the file.
Remembered remembered();

void rememberPace(double pace);
void rememberSound(bool on);
void rememberEnvelope(bool on);
void rememberLanguage(const QString& choice);
void rememberZoom(const ZoomChoice& zoom);
