#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace Colours {
inline const QColor Yellow(255, 255, 0);       // panel backgrounds
inline const QColor LightCyan(192, 255, 255);  // window, frames, buttons, headings
inline const QColor PaleYellow(255, 255, 128); // behind "T =" and T
inline const QColor Magenta(255, 0, 255);      // phasor traces
inline const QColor Black(0, 0, 0);            // axes, ticks, marker borders, time traces
inline const QColor LightGrey(200, 200, 200);  // half-second grid
inline const QColor Red(255, 0, 0);            // markers
inline const QColor Blue(0, 64, 255);          // the envelope of the sum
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
