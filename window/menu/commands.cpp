#include "window/menu/commands.h"

#include "window/shared/lessontext.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace {

bool isShownAsAction(const MenuItem& item)
{
    return item.kind != MenuItem::Kind::Separator && item.kind != MenuItem::Kind::Submenu;
}

} // namespace

Commands::Commands(QWidget& window) : QObject(&window), window_(window)
{
    // The commands and their keys are there from the start; the menu that
    // offers them is made when it is first wanted, which a start need not
    // wait for.
    paces_ = new QActionGroup(this);
    paces_->setExclusive(true);
    for (const MenuItem& item : lessonMenu(state_)) {
        if (item.does == MenuItem::Does::ChoosePace)
            addPace(item.pace);
        else if (isShownAsAction(item))
            addItem(item);
    }
    addWindowKeys();
    apply();
    window_.installEventFilter(this);
}

QAction* Commands::addItem(const MenuItem& item)
{
    auto* action = new QAction(this);
    action->setCheckable(item.kind == MenuItem::Kind::Check);
    closeMenuOn(action);
    connect(action, &QAction::triggered, this, [this, item](bool checked) { act(item, checked); });
    shown_.push_back({item.does, item.pace, action});
    if (!*item.desktopKey)
        return action;
    const QKeySequence key = QKeySequence::fromString(QString::fromLatin1(item.desktopKey), QKeySequence::PortableText);
    action->setShortcut(key);
    if (item.does != MenuItem::Does::PauseOrContinue && item.does != MenuItem::Does::StepForward) {
        // Shortcuts work wherever the focus is in the window; none of these
        // keys means anything to a text field, so typing is never taken.
        window_.addAction(action);
        return action;
    }
    // A field takes Alt and a letter as the letter, and a disabled item
    // lets its key through to it. So the item answers its key only while
    // the menu has the focus, and a key of the window's own takes it
    // everywhere else, whether the item is enabled or not. Held down, Step
    // forward repeats.
    action->setShortcutContext(Qt::WidgetShortcut);
    auto* windowKey = new QAction(this);
    windowKey->setShortcut(key);
    connect(windowKey, &QAction::triggered, action, [action] {
        if (action->isEnabled())
            action->trigger();
    });
    window_.addAction(windowKey);
    return action;
}

QAction* Commands::addPace(double pace)
{
    MenuItem item;
    item.kind = MenuItem::Kind::Radio;
    item.does = MenuItem::Does::ChoosePace;
    item.pace = pace;
    QAction* choice = addItem(item);
    choice->setCheckable(true);
    choice->setData(pace);
    paces_->addAction(choice);
    return choice;
}

void Commands::addWindowKeys()
{
    // The zoom keys of every browser and document viewer; Ctrl+= is Ctrl++
    // without Shift on most keyboards.
    const auto addKeys = [this](const QList<QKeySequence>& keys, void (Commands::*asked)()) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, asked);
        window_.addAction(action);
    };
    addKeys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &Commands::zoomInAsked);
    addKeys({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &Commands::zoomOutAsked);
    addKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, &Commands::designSizeAsked);

    // The menu from the keyboard, by the lesson's keys for it.
    QList<QKeySequence> menuKeys;
    for (const char* key : MenuKeys)
        menuKeys << QKeySequence::fromString(QString::fromLatin1(key), QKeySequence::PortableText);
    auto* menuKey = new QAction(this);
    menuKey->setShortcuts(menuKeys);
    connect(menuKey, &QAction::triggered, this, [this] {
        const QWidget* focus = window_.focusWidget() ? window_.focusWidget() : &window_;
        popUp(focus->mapToGlobal(focus->rect().center()));
    });
    window_.addAction(menuKey);
}

void Commands::act(const MenuItem& item, bool checked)
{
    showsApplied_ = false;
    switch (item.does) {
    case MenuItem::Does::Nothing: return;
    case MenuItem::Does::Run: emit runAsked(); return;
    case MenuItem::Does::Stop: emit stopAsked(); return;
    case MenuItem::Does::Reset: emit resetAsked(); return;
    case MenuItem::Does::PauseOrContinue: emit pauseAsked(); return;
    case MenuItem::Does::StepForward: emit stepAsked(); return;
    case MenuItem::Does::ChoosePace: emit paceChosen(item.pace); return;
    case MenuItem::Does::ToggleSound: emit soundChosen(checked); return;
    case MenuItem::Does::ToggleEnvelope: emit envelopeChosen(checked); return;
    case MenuItem::Does::ShowExample: emit exampleChosen(item.example); return;
    case MenuItem::Does::ChooseLanguage: emit languageChosen(QString::fromStdString(item.language)); return;
    case MenuItem::Does::ToggleFillScreen: emit fillScreenChosen(checked); return;
    case MenuItem::Does::ToggleMeasure: emit measureChosen(checked); return;
    case MenuItem::Does::SavePicture: emit savePictureAsked(); return;
    case MenuItem::Does::SaveData: emit saveDataAsked(); return;
    case MenuItem::Does::Quit: emit quitAsked(); return;
    }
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
    bool pacesPassed = false;
    for (const MenuItem& item : lessonMenu(state_)) {
        if (item.kind == MenuItem::Kind::Separator) {
            QAction* separator = menu_->addSeparator();
            if (pacesPassed && !afterPaces_)
                afterPaces_ = separator;
        } else if (item.kind == MenuItem::Kind::Submenu) {
            addSubmenu(item);
        } else {
            menu_->addAction(actionOf(item));
            pacesPassed = pacesPassed || item.does == MenuItem::Does::ChoosePace;
        }
    }
    apply();
}

QMenu* Commands::addSubmenu(const MenuItem& item)
{
    QMenu* submenu = menu_->addMenu(QString());
    submenu->setToolTipsVisible(true);
    const bool languages = !item.items.empty() && item.items.front().does == MenuItem::Does::ChooseLanguage;
    auto* group = languages ? new QActionGroup(this) : nullptr;
    for (const MenuItem& inner : item.items) {
        if (inner.kind == MenuItem::Kind::Separator) {
            submenu->addSeparator();
            continue;
        }
        QAction* action = submenu->addAction(QString());
        action->setCheckable(inner.kind != MenuItem::Kind::Command);
        if (languages)
            action->setData(QString::fromStdString(inner.language));
        if (group)
            group->addAction(action);
        closeMenuOn(action);
        connect(action, &QAction::triggered, this, [this, inner](bool checked) { act(inner, checked); });
    }
    if (languages) {
        languages_ = submenu;
        languages_->setObjectName("languages");
    } else {
        examples_ = submenu;
    }
    return submenu;
}

bool Commands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        apply();
        emit retranslated();
    }
    return QObject::eventFilter(watched, event);
}

QAction* Commands::actionOf(const MenuItem& item) const
{
    const auto found = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& shown) {
        return shown.does == item.does && (item.does != MenuItem::Does::ChoosePace || shown.pace == item.pace);
    });
    return found == shown_.end() ? nullptr : found->action;
}

void Commands::read()
{
    if (!reader_)
        return;
    state_ = reader_();
}

void Commands::applyChanged()
{
    if (!showsApplied_ || state_ != applied_)
        apply();
}

void Commands::apply()
{
    applied_ = state_;
    showsApplied_ = true;
    for (const MenuItem& item : lessonMenu(state_)) {
        if (item.kind == MenuItem::Kind::Submenu) {
            QMenu* submenu = !item.items.empty() && item.items.front().does == MenuItem::Does::ChooseLanguage ? languages_ : examples_;
            if (!submenu)
                continue;
            submenu->setTitle(say(item.text));
            const QList<QAction*> actions = submenu->actions();
            for (qsizetype i = 0; i < actions.size() && i < qsizetype(item.items.size()); ++i)
                if (!actions[i]->isSeparator())
                    show(actions[i], item.items[std::size_t(i)]);
            continue;
        }
        if (!isShownAsAction(item))
            continue;
        QAction* action = actionOf(item);
        if (!action) {
            // A pace no item offered, from the start's choices.
            action = addPace(item.pace);
            if (menu_)
                menu_->insertAction(afterPaces_, action);
        }
        show(action, item);
    }
}

void Commands::show(QAction* action, const MenuItem& item)
{
    action->setText(say(item.text));
    action->setToolTip(*item.tooltip.source ? say(item.tooltip) : QString());
    action->setEnabled(item.enabled);
    if (action->isCheckable())
        action->setChecked(item.checked);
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

void Commands::readStateWith(StateReader reader)
{
    reader_ = std::move(reader);
    read();
    apply();
}

void Commands::refresh()
{
    read();
    applyChanged();
}
