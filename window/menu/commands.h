#pragma once

#include "lesson/menu.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// The lesson's menu as QActions, with their shortcuts, and the context menu
// that offers them. It says what was asked through its signals and shows
// the state it reads, derived from the lesson's, not a copy kept beside it;
// what each item says, whether it is offered and why not are the lesson's
// (lessonMenu).
class Commands : public QObject {
    Q_OBJECT

public:
    // The shortcuts act wherever the focus is in window.
    explicit Commands(QWidget& window);

    // The context menu, made the first time it is asked for.
    QMenu* menu();
    // Opens the menu at a point of the screen. It is not modal: a run goes
    // on while it is open.
    void popUp(QPoint global);

    // What the menu shows is read whenever it may have changed: the
    // lesson's state, with what only the window knows.
    using StateReader = std::function<MenuState()>;
    void readStateWith(StateReader reader);
    // The state may have changed: it is read again and shown.
    void refresh();

signals:
    void runAsked();
    void stopAsked();
    void resetAsked();
    void quitAsked();
    void paceChosen(double pace);
    void soundChosen(bool on);
    void savePictureAsked();
    void saveDataAsked();
    void pauseAsked();
    void stepAsked();
    void envelopeChosen(bool on);
    void fillScreenChosen(bool on);
    void measureChosen(bool on);
    void zoomInAsked();
    void zoomOutAsked();
    void designSizeAsked();
    // The example numbered index in the list of examples.
    void exampleChosen(int index);
    // A language code, or "" for the desktop's.
    void languageChosen(const QString& choice);
    // The menu is about to open: the moment to bring its state up to date.
    void menuOpening();
    // Every fixed text is set again in the language now spoken: whoever
    // knows a state the menu shows (the run, the sound) shows it again.
    void retranslated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An item of the lesson's menu and the action that shows it.
    struct Shown {
        MenuItem::Does does;
        double pace = 0;
        QAction* action;
    };

    void buildMenu();
    void addWindowKeys();
    QAction* addItem(const MenuItem& item);
    QAction* addPace(double pace);
    QMenu* addSubmenu(const MenuItem& item);
    // Does what the item says, with its check as it now stands.
    void act(const MenuItem& item, bool checked);
    // Makes the action close the menu when it is triggered in any way.
    void closeMenuOn(QAction* action);
    // The state as it is now, from the reader.
    void read();
    // The lesson's menu for the state now, onto the actions.
    void apply();
    // The same, unless the actions show this state already: a start tells
    // the menu its choices one by one, most of them as they were.
    void applyChanged();
    void show(QAction* action, const MenuItem& item);
    QAction* actionOf(const MenuItem& item) const;

    QWidget& window_;
    StateReader reader_;
    // As last read; a pace no item offers, from the start's choices, is
    // offered from then on.
    MenuState state_;
    // The state the actions show, unless an item was chosen since: a check
    // or radio item changes its own mark as it is chosen.
    MenuState applied_;
    bool showsApplied_ = false;
    QMenu* menu_ = nullptr;
    QActionGroup* paces_ = nullptr;
    QAction* afterPaces_ = nullptr;
    std::vector<Shown> shown_;
    QMenu* examples_ = nullptr;
    QMenu* languages_ = nullptr;
};
