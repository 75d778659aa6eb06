#pragma once

// The set-up of every widget test: a fresh window as a user finds it.
#include "window/form/form1.h"

#include <QTest>

#include <memory>

// Whether the window is the active one, with the keyboard, or only shown,
// where a test reads nothing but pixels and words.
enum class Activation { Active, ShownOnly };

// Shows form and waits until it is on the screen and, if asked, active.
// False when it never got there.
[[nodiscard]] inline bool showAsFound(Form1& form, Activation activation = Activation::Active)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    if (activation == Activation::ShownOnly)
        return true;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}
