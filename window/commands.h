#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class QActionGroup;
class QKeySequence;
class QMenu;
class QWidget;

// Every command of the window as a QAction, with its shortcut, and the
// context menu that offers them. It says what was asked through its
// signals and shows the state it is told through plain calls; it decides
// nothing itself.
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

    // Checks the item of this pace; a pace that no item offers gets one.
    void showPace(double pace);
    // The Sound item: checked when chosen; offered only where it can be
    // heard, and otherwise saying why (noOutput is the reason there is no
    // sound output, if there is none).
    void showSound(bool chosen, bool paced, const QString& noOutput);
    // Save data needs a run to save.
    void enableSaveData(bool enabled);
    // Pause is offered while a run goes on and says Continue while it is
    // paused; Step forward only then.
    void showRun(bool running, bool paused);
    void showEnvelope(bool on);
    // Fill the screen is checked while the zoom is the one that fills it.
    void showFillScreen(bool on);
    // Checks the item of the language chosen ("" for the desktop's).
    void showLanguage(const QString& choice);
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
    // Every fixed text in the language now spoken.
    void retranslate();
    void buildMenu();
    void retranslateMenu();
    QAction* addCommand(const QKeySequence& key, void (Commands::*asked)());
    // A menu item whose key acts only while it is enabled, yet is never
    // typed into a field.
    QAction* addKeyedItem(const QKeySequence& key, void (Commands::*asked)());
    QAction* addPace(double pace);
    static QString paceName(double pace);
    void addExamples();
    void addLanguages();
    // Makes the action close the menu when it is triggered in any way.
    void closeMenuOn(QAction* action);

    QWidget& window_;
    QMenu* menu_ = nullptr;
    QActionGroup* paces_ = nullptr;
    QAction* afterPaces_ = nullptr;
    QAction* sound_ = nullptr;
    QAction* run_ = nullptr;
    QAction* stop_ = nullptr;
    QAction* reset_ = nullptr;
    QAction* savePicture_ = nullptr;
    QAction* saveData_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* step_ = nullptr;
    QAction* envelope_ = nullptr;
    QAction* fillScreen_ = nullptr;
    QMenu* examples_ = nullptr;
    QMenu* languages_ = nullptr;
    QAction* systemLanguage_ = nullptr;
    // The language whose item is checked once the menu is made.
    QString languageChoice_;
};
