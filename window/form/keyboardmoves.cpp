#include "window/form/keyboardmoves.h"

#include "window/run/runstate.h"

#include <QWidget>

#include <algorithm>
#include <utility>

KeyboardMoves::KeyboardMoves(RunState& state, QWidget& window, std::map<KeyPlace, QWidget*> controls, QObject* parent)
    : QObject(parent), state_(state), window_(window), controls_(std::move(controls))
{
    state_.askHolderWith([this] { return holder(); });
    connect(&state_, &RunState::keyboardMoved, this, &KeyboardMoves::moveTo);
}

KeyPlace KeyboardMoves::holder() const
{
    // The window's focus widget, not the application's: it is the same
    // while the window is active, and still known while it is not.
    QWidget* holder = window_.focusWidget();
    const auto held = std::find_if(controls_.begin(), controls_.end(), [holder](const auto& control) { return control.second == holder; });
    return held == controls_.end() ? KeyPlace::Nowhere : held->first;
}

void KeyboardMoves::moveTo(KeyPlace place)
{
    const auto to = controls_.find(place);
    if (to == controls_.end())
        return;
    to->second->setFocus(Qt::OtherFocusReason);
    // Shown at once, before a run's first step keeps the window busy.
    to->second->repaint();
}

void KeyboardMoves::closeRing()
{
    const auto ring = state_.lesson().keyboard().tabRing();
    for (std::size_t i = 0; i < ring.size(); ++i)
        QWidget::setTabOrder(controls_.at(ring[i]), controls_.at(ring[(i + 1) % ring.size()]));
}
