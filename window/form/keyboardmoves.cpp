#include "window/form/keyboardmoves.h"

#include <QWidget>

#include <algorithm>
#include <utility>

KeyboardMoves::KeyboardMoves(Keyboard& keyboard, QWidget& window, std::map<KeyPlace, QWidget*> controls, QObject* parent)
    : QObject(parent), keyboard_(keyboard), window_(window), controls_(std::move(controls))
{
}

void KeyboardMoves::after(Keyboard::Move (Keyboard::*happened)())
{
    // The window's focus widget, not the application's: it is the same
    // while the window is active, and still known while it is not.
    QWidget* holder = window_.focusWidget();
    const auto held = std::find_if(controls_.begin(), controls_.end(), [holder](const auto& control) { return control.second == holder; });
    keyboard_.tookTo(held == controls_.end() ? KeyPlace::Nowhere : held->first);
    const Keyboard::Move move = (keyboard_.*happened)();
    if (!move)
        return;
    const auto to = controls_.find(*move);
    if (to == controls_.end())
        return;
    to->second->setFocus(Qt::OtherFocusReason);
    // Shown at once, before a run's first step keeps the window busy.
    to->second->repaint();
}

void KeyboardMoves::closeRing()
{
    const auto ring = keyboard_.tabRing();
    for (std::size_t i = 0; i < ring.size(); ++i)
        QWidget::setTabOrder(controls_.at(ring[i]), controls_.at(ring[(i + 1) % ring.size()]));
}
