#pragma once

#include "sim/drawing.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

inline QColor colourOf(Ink ink)
{
    return {ink.red, ink.green, ink.blue};
}

namespace Colours {
inline const QColor Yellow = colourOf(Inks::Yellow);       // panel backgrounds
inline const QColor LightCyan(192, 255, 255);              // window, frames, buttons, headings
inline const QColor PaleYellow(255, 255, 128);             // behind "T =" and T
inline const QColor Magenta = colourOf(Inks::Magenta);     // phasor traces
inline const QColor Black = colourOf(Inks::Black);         // axes, ticks, marker borders, time traces
inline const QColor LightGrey = colourOf(Inks::LightGrey); // half-second grid
inline const QColor Red(255, 0, 0);                        // markers
inline const QColor Blue = colourOf(Inks::Blue);           // the envelope of the sum
} // namespace Colours

// Gives a widget an opaque background of its own colour, with black text.
inline void setBackground(QWidget& widget, const QColor& colour)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, colour);
    colours.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(colours);
    widget.setAutoFillBackground(true);
}
