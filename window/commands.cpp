#include "window/commands.h"

#include "sim/examples.h"
#include "sim/pace.h"
#include "window/language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <utility>

Commands::Commands(QWidget& window) : QObject(&window), window_(window)
{
    // The commands and their keys are there from the start; the menu that
    // offers them is made when it is first wanted, which a start need not
    // wait for.
    run_ = addCommand(Qt::Key_F5, &Commands::runAsked);
    stop_ = addCommand(Qt::Key_Escape, &Commands::stopAsked);
    reset_ = addCommand(Qt::CTRL | Qt::Key_R, &Commands::resetAsked);
    // Alt+K and Alt+L, as in the best-known teaching simulations. Held down,
    // Step forward repeats.
    pause_ = addKeyedItem(Qt::ALT | Qt::Key_K, &Commands::pauseAsked);
    step_ = addKeyedItem(Qt::ALT | Qt::Key_L, &Commands::stepAsked);

    paces_ = new QActionGroup(this);
    paces_->setExclusive(true);
    for (const double pace : {AsFastAsPossible, RealTime, SlowMotionX4, SlowMotionX10})
        addPace(pace);

    sound_ = new QAction(this);
    sound_->setShortcut(Qt::CTRL | Qt::Key_M);
    sound_->setCheckable(true);
    closeMenuOn(sound_);
    connect(sound_, &QAction::triggered, this, &Commands::soundChosen);
    window_.addAction(sound_);

    envelope_ = new QAction(this);
    envelope_->setCheckable(true);
    closeMenuOn(envelope_);
    connect(envelope_, &QAction::triggered, this, &Commands::envelopeChosen);

    fillScreen_ = new QAction(this);
    fillScreen_->setCheckable(true);
    closeMenuOn(fillScreen_);
    connect(fillScreen_, &QAction::triggered, this, &Commands::fillScreenChosen);
    // The zoom keys of every browser and document viewer; Ctrl+= is Ctrl++
    // without Shift on most keyboards.
    QAction* zoomIn = addCommand(Qt::CTRL | Qt::Key_Plus, &Commands::zoomInAsked);
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    addCommand(Qt::CTRL | Qt::Key_Minus, &Commands::zoomOutAsked);
    addCommand(Qt::CTRL | Qt::Key_0, &Commands::designSizeAsked);

    savePicture_ = addCommand(QKeySequence::Save, &Commands::savePictureAsked);
    saveData_ = addCommand(Qt::CTRL | Qt::SHIFT | Qt::Key_S, &Commands::saveDataAsked);
    // Nothing to save before the first run.
    saveData_->setEnabled(false);
    quit_ = addCommand(Qt::CTRL | Qt::Key_Q, &Commands::quitAsked);

    // The menu from the keyboard, by either of the usual keys.
    auto* menuKey = new QAction(this);
    menuKey->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    connect(menuKey, &QAction::triggered, this, [this] {
        const QWidget* focus = window_.focusWidget() ? window_.focusWidget() : &window_;
        popUp(focus->mapToGlobal(focus->rect().center()));
    });
    window_.addAction(menuKey);
    retranslate();
    showRun(false, false);
    window_.installEventFilter(this);
}

QMenu* Commands::menu()
{
    if (!menu_)
        buildMenu();
    return menu_;
}

void Commands::buildMenu()
{
    menu_ = new QMenu(&window_);
    menu_->setToolTipsVisible(true);
    connect(menu_, &QMenu::aboutToShow, this, &Commands::menuOpening);
    menu_->addActions({run_, stop_, reset_, pause_, step_});
    menu_->addSeparator();
    menu_->addActions(paces_->actions());
    afterPaces_ = menu_->addSeparator();
    menu_->addActions({sound_, envelope_});
    addExamples();
    addLanguages();
    menu_->addAction(fillScreen_);
    menu_->addSeparator();
    menu_->addActions({savePicture_, saveData_});
    menu_->addSeparator();
    menu_->addAction(quit_);
    retranslateMenu();
    showLanguage(languageChoice_);
}

bool Commands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        emit retranslated();
    }
    return QObject::eventFilter(watched, event);
}

void Commands::retranslate()
{
    run_->setText(tr("Run"));
    stop_->setText(tr("Stop"));
    reset_->setText(tr("Reset"));
    step_->setText(tr("Step forward"));
    step_->setToolTip(tr("0.02 s of the paused run, step by step"));
    for (QAction* choice : paces_->actions())
        choice->setText(paceName(choice->data().toDouble()));
    envelope_->setText(tr("Envelope"));
    envelope_->setToolTip(tr("The length of the sum's phasor, ±, behind the sum against time, from the next RUN or RESET"));
    fillScreen_->setText(tr("Fill the screen"));
    fillScreen_->setToolTip(tr("The whole window as large as the screen allows, for a projector; Ctrl++ and Ctrl+- make it larger or smaller, Ctrl+0 gives the design's size"));
    savePicture_->setText(tr("Save picture…"));
    saveData_->setText(tr("Save data…"));
    quit_->setText(tr("Quit"));
    if (menu_)
        retranslateMenu();
}

void Commands::retranslateMenu()
{
    examples_->setTitle(tr("Examples"));
    const auto list = examples();
    for (std::size_t i = 0; i < list.size(); ++i) {
        QAction* item = examples_->actions().value(int(i));
        item->setText(QCoreApplication::translate("Examples", list[i].name));
        item->setToolTip(QCoreApplication::translate("Examples", list[i].lookFor));
    }
    languages_->setTitle(tr("Language"));
    systemLanguage_->setText(tr("As the desktop"));
}

QString Commands::paceName(double pace)
{
    if (pace == AsFastAsPossible)
        return tr("As fast as possible");
    if (pace == RealTime)
        return tr("Real time");
    if (pace == SlowMotionX4)
        return tr("Slow motion ×4");
    if (pace == SlowMotionX10)
        return tr("Slow motion ×10");
    return tr("%1 × real time").arg(pace);
}

QAction* Commands::addCommand(const QKeySequence& key, void (Commands::*asked)())
{
    auto* action = new QAction(this);
    action->setShortcut(key);
    closeMenuOn(action);
    connect(action, &QAction::triggered, this, asked);
    // Shortcuts work wherever the focus is in the window; none of these
    // keys means anything to a text field, so typing is never taken.
    window_.addAction(action);
    return action;
}

QAction* Commands::addKeyedItem(const QKeySequence& key, void (Commands::*asked)())
{
    // A field takes Alt and a letter as the letter, and a disabled item
    // lets its key through to it. So the item answers its key only while
    // the menu has the focus, and a key of the window's own takes it
    // everywhere else, whether the item is enabled or not.
    auto* item = new QAction(this);
    item->setShortcut(key);
    item->setShortcutContext(Qt::WidgetShortcut);
    closeMenuOn(item);
    connect(item, &QAction::triggered, this, asked);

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
    examples_ = menu_->addMenu(QString());
    examples_->setToolTipsVisible(true);
    int index = 0;
    for ([[maybe_unused]] const Example& example : examples()) {
        QAction* item = examples_->addAction(QString());
        closeMenuOn(item);
        connect(item, &QAction::triggered, this, [this, index] { emit exampleChosen(index); });
        ++index;
    }
}

void Commands::addLanguages()
{
    languages_ = menu_->addMenu(QString());
    languages_->setObjectName("languages");
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    auto add = [&](const QString& code, const QString& name) {
        QAction* item = languages_->addAction(name);
        item->setCheckable(true);
        item->setData(code);
        group->addAction(item);
        closeMenuOn(item);
        connect(item, &QAction::triggered, this, [this, code] { emit languageChosen(code); });
        return item;
    };
    systemLanguage_ = add(QString(), QString());
    languages_->addSeparator();
    // Each in its own name, so that anyone finds theirs.
    for (const OfferedLanguage& language : offeredLanguages())
        add(language.code, QString::fromUtf8(language.ownName));
}

QAction* Commands::addPace(double pace)
{
    QAction* choice = paces_->addAction(paceName(pace));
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
        if (menu_ && menu_->isVisible())
            menu_->hide();
    });
}

void Commands::popUp(QPoint global)
{
    menu()->popup(global);
}

void Commands::showPace(double pace)
{
    QAction* match = nullptr;
    for (QAction* choice : paces_->actions())
        if (choice->data().toDouble() == pace)
            match = choice;
    if (!match) {
        match = addPace(pace);
        if (menu_)
            menu_->insertAction(afterPaces_, match);
    }
    match->setChecked(true);
}

void Commands::showSound(bool chosen, bool paced, const QString& noOutput)
{
    QString why;
    if (!paced)
        why = tr("Sound is heard in paced runs only: choose Real time or Slow motion.");
    else if (!noOutput.isEmpty())
        why = tr("No sound: %1.").arg(noOutput);
    sound_->setChecked(chosen);
    sound_->setEnabled(why.isEmpty());
    sound_->setToolTip(why.isEmpty() ? tr("Hear the sum of the waves") : why);
    sound_->setText(!paced ? tr("Sound (paced runs only)") : why.isEmpty() ? tr("Sound") : tr("Sound (no output)"));
}

void Commands::enableSaveData(bool enabled)
{
    saveData_->setEnabled(enabled);
}

void Commands::showRun(bool running, bool paused)
{
    pause_->setText(paused ? tr("Continue") : tr("Pause"));
    pause_->setToolTip(paused ? tr("Go on from here at the chosen pace") : tr("Hold the run between two steps"));
    pause_->setEnabled(running);
    step_->setEnabled(paused);
}

void Commands::showEnvelope(bool on)
{
    envelope_->setChecked(on);
}

void Commands::showFillScreen(bool on)
{
    fillScreen_->setChecked(on);
}

void Commands::showLanguage(const QString& choice)
{
    languageChoice_ = choice;
    if (!languages_)
        return;
    for (QAction* item : languages_->actions())
        if (!item->isSeparator() && item->data().toString() == choice)
            item->setChecked(true);
}
