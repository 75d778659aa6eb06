#include "window/commands.h"

#include "sim/examples.h"
#include "sim/pace.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <utility>

Commands::Commands(QWidget& window) : QObject(&window), window_(window)
{
    menu_ = new QMenu(&window);
    menu_->setToolTipsVisible(true);
    connect(menu_, &QMenu::aboutToShow, this, &Commands::menuOpening);

    addCommand("Run", Qt::Key_F5, &Commands::runAsked);
    addCommand("Stop", Qt::Key_Escape, &Commands::stopAsked);
    addCommand("Reset", Qt::CTRL | Qt::Key_R, &Commands::resetAsked);
    // Alt+K and Alt+L, as in the best-known teaching simulations. Held down,
    // Step forward repeats.
    pause_ = addKeyedItem("Pause", Qt::ALT | Qt::Key_K, &Commands::pauseAsked);
    step_ = addKeyedItem("Step forward", Qt::ALT | Qt::Key_L, &Commands::stepAsked);
    step_->setToolTip("0.02 s of the paused run, step by step");
    showRun(false, false);
    menu_->addSeparator();

    paces_ = new QActionGroup(this);
    paces_->setExclusive(true);
    const std::pair<const char*, double> choices[] = {
        {"As fast as possible", AsFastAsPossible}, {"Real time", RealTime}, {"Slow motion \u00d74", 0.25}, {"Slow motion \u00d710", 0.1}};
    for (const auto& [text, pace] : choices)
        menu_->addAction(addPace(QString::fromUtf8(text), pace));
    afterPaces_ = menu_->addSeparator();

    sound_ = new QAction("Sound", this);
    sound_->setShortcut(Qt::CTRL | Qt::Key_M);
    sound_->setCheckable(true);
    closeMenuOn(sound_);
    connect(sound_, &QAction::triggered, this, &Commands::soundChosen);
    window_.addAction(sound_);
    menu_->addAction(sound_);

    envelope_ = new QAction("Envelope", this);
    envelope_->setCheckable(true);
    envelope_->setToolTip("The length of the sum's phasor, \u00b1, behind the sum against time, from the next RUN or RESET");
    closeMenuOn(envelope_);
    connect(envelope_, &QAction::triggered, this, &Commands::envelopeChosen);
    menu_->addAction(envelope_);
    addExamples();
    menu_->addSeparator();

    addCommand("Save picture\u2026", QKeySequence::Save, &Commands::savePictureAsked);
    saveData_ = addCommand("Save data\u2026", Qt::CTRL | Qt::SHIFT | Qt::Key_S, &Commands::saveDataAsked);
    // Nothing to save before the first run.
    saveData_->setEnabled(false);
    menu_->addSeparator();
    addCommand("Quit", Qt::CTRL | Qt::Key_Q, &Commands::quitAsked);

    // The menu from the keyboard, by either of the usual keys.
    auto* menuKey = new QAction(this);
    menuKey->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    connect(menuKey, &QAction::triggered, this, [this] {
        const QWidget* focus = window_.focusWidget() ? window_.focusWidget() : &window_;
        popUp(focus->mapToGlobal(focus->rect().center()));
    });
    window_.addAction(menuKey);
}

QAction* Commands::addCommand(const QString& text, const QKeySequence& key, void (Commands::*asked)())
{
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    closeMenuOn(action);
    connect(action, &QAction::triggered, this, asked);
    // Shortcuts work wherever the focus is in the window; none of these
    // keys means anything to a text field, so typing is never taken.
    window_.addAction(action);
    menu_->addAction(action);
    return action;
}

QAction* Commands::addKeyedItem(const QString& text, const QKeySequence& key, void (Commands::*asked)())
{
    // A field takes Alt and a letter as the letter, and a disabled item
    // lets its key through to it. So the item answers its key only while
    // the menu has the focus, and a key of the window's own takes it
    // everywhere else, whether the item is enabled or not.
    auto* item = new QAction(text, this);
    item->setShortcut(key);
    item->setShortcutContext(Qt::WidgetShortcut);
    closeMenuOn(item);
    connect(item, &QAction::triggered, this, asked);
    menu_->addAction(item);

    auto* windowKey = new QAction(this);
    windowKey->setShortcut(key);
    connect(windowKey, &QAction::triggered, item, [item] {
        if (item->isEnabled())
            item->trigger();
    });
    window_.addAction(windowKey);
    return item;
}

void Commands::addExamples()
{
    QMenu* list = menu_->addMenu("Examples");
    list->setToolTipsVisible(true);
    int index = 0;
    for (const Example& example : examples()) {
        QAction* item = list->addAction(example.name);
        item->setToolTip(example.lookFor);
        closeMenuOn(item);
        connect(item, &QAction::triggered, this, [this, index] { emit exampleChosen(index); });
        ++index;
    }
}

QAction* Commands::addPace(const QString& text, double pace)
{
    QAction* choice = paces_->addAction(text);
    choice->setCheckable(true);
    choice->setData(pace);
    closeMenuOn(choice);
    connect(choice, &QAction::triggered, this, [this, pace] { emit paceChosen(pace); });
    return choice;
}

void Commands::closeMenuOn(QAction* action)
{
    // A click or Return closes the menu before the item acts, but an item
    // pressed through the accessibility bus (voice control, switch access)
    // is only triggered, which would leave the menu open with the keyboard.
    // Connected first, so the menu is closed before the command runs.
    connect(action, &QAction::triggered, this, [this] {
        if (menu_->isVisible())
            menu_->hide();
    });
}

void Commands::popUp(QPoint global)
{
    menu_->popup(global);
}

void Commands::showPace(double pace)
{
    QAction* match = nullptr;
    for (QAction* choice : paces_->actions())
        if (choice->data().toDouble() == pace)
            match = choice;
    if (!match) {
        match = addPace(QString("%1 \u00d7 real time").arg(pace), pace);
        menu_->insertAction(afterPaces_, match);
    }
    match->setChecked(true);
}

void Commands::showSound(bool chosen, bool paced, const QString& noOutput)
{
    QString why;
    if (!paced)
        why = "Sound is heard in paced runs only: choose Real time or Slow motion.";
    else if (!noOutput.isEmpty())
        why = "No sound: " + noOutput + ".";
    sound_->setChecked(chosen);
    sound_->setEnabled(why.isEmpty());
    sound_->setToolTip(why.isEmpty() ? QString("Hear the sum of the waves") : why);
    sound_->setText(!paced ? "Sound (paced runs only)" : why.isEmpty() ? "Sound" : "Sound (no output)");
}

void Commands::enableSaveData(bool enabled)
{
    saveData_->setEnabled(enabled);
}

void Commands::showRun(bool running, bool paused)
{
    pause_->setText(paused ? "Continue" : "Pause");
    pause_->setToolTip(paused ? "Go on from here at the chosen pace" : "Hold the run between two steps");
    pause_->setEnabled(running);
    step_->setEnabled(paused);
}

void Commands::showEnvelope(bool on)
{
    envelope_->setChecked(on);
}
