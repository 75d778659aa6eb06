// The program in the class's own language: every language offered has its
// translations, every text goes through them and fits where it stands, and
// a change takes effect at once.
#include "sim/pace.h"
#include "support/formcontrols.h"
#include "support/shownform.h"
#include "window/form/form1.h"
#include "window/menu/choices.h"
#include "window/menu/settings.h"
#include "window/shared/language.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <memory>

namespace {

// Marks every text it is asked for, so a text that is not marked on the
// screen did not pass through translation.
class PseudoLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QString::fromUtf8("\u27e6") + QString::fromUtf8(source) + QString::fromUtf8("\u27e7");
    }
};

// Whether the font (with Qt's fallbacks) has a glyph for every character.
bool everyGlyphShown(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

// Qt tells the windows of a change of language by a posted event.
void speak(const QString& code)
{
    useLanguage(code);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void choose(QAction* language)
{
    language->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The visible captions of the window, by where they stand.
struct Caption {
    QString where;
    QString text;
};

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyLanguageOfferedHasItsTranslations();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void everyTextPassesThroughTranslation();
    void languageChosenInTheMenuTakesEffectAtOnce();
    void stateShownOutlivesAChangeOfLanguage();
    void damagedLanguageSettingGivesTheDesktops_data();
    void damagedLanguageSettingGivesTheDesktops();

private:
    template<typename T> T* control(const char* name) { return ::control<T>(*form, name); }
    QList<Caption> captions();
    QAction* languageItem(const QString& name);

    std::unique_ptr<Form1> form;
};

void TestLanguages::init()
{
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                  + "/org.korvandel.korvandel/korvandel.ini");
    speak("en");
    form = std::make_unique<Form1>();
    QVERIFY(showAsFound(*form, Activation::ShownOnly));
}

void TestLanguages::cleanup()
{
    form.reset();
    speak("en");
}

QList<Caption> TestLanguages::captions()
{
    QList<Caption> found;
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
        found.append({name, control<QPushButton>(name)->text()});
    found.append({"Frame1", control<QGroupBox>("Frame1")->title()});
    for (const char* name : {"Label2", "Label3", "Label4", "Label5", "Label6"})
        found.append({name, control<QLabel>(name)->text()});
    return found;
}

QAction* TestLanguages::languageItem(const QString& name)
{
    auto* languages = form->contextMenu()->findChild<QMenu*>("languages");
    for (QAction* item : languages->actions())
        if (item->text() == name)
            return item;
    qFatal("no language %s", qPrintable(name));
}

void TestLanguages::everyLanguageOfferedHasItsTranslations()
{
    QStringList offered;
    for (const OfferedLanguage& language : offeredLanguages())
        if (QString(language.code) != "en")
            offered << QString("korvandel_%1.qm").arg(language.code);
    QCOMPARE(QDir(":/i18n").entryList(QDir::Files, QDir::Name), offered);
    // And each of them translates the window.
    for (const OfferedLanguage& language : offeredLanguages()) {
        speak(language.code);
        const bool english = QString(language.code) == "en";
        QCOMPARE(control<QPushButton>("Command1")->text() == "RUN", english);
    }
}

void TestLanguages::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const OfferedLanguage& language : offeredLanguages())
        QTest::newRow(language.code) << QString(language.code);
}

void TestLanguages::textsFitInEveryLanguage()
{
    QFETCH(QString, code);
    speak(code);

    // A button's caption within its face, inside the border.
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
        const QPushButton* button = control<QPushButton>(name);
        const int room = button->width() - 8;
        const int needed = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(needed <= room, qPrintable(QString("%1 '%2': %3 of %4 pixels").arg(name, button->text()).arg(needed).arg(room)));
    }
    // The labels of the waves within their fixed size.
    for (const char* name : {"Label5", "Label6"}) {
        const QLabel* label = control<QLabel>(name);
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->width(), qPrintable(QString("%1 '%2': %3 of %4 pixels").arg(name, label->text()).arg(needed).arg(label->width())));
    }
    // The heading within its frame.
    const QGroupBox* frame1 = control<QGroupBox>("Frame1");
    const int heading = QFontMetrics(frame1->font()).horizontalAdvance(frame1->title());
    QVERIFY2(heading <= frame1->width() - 16, qPrintable(QString("%1 of %2 pixels").arg(heading).arg(frame1->width() - 16)));

    // Every character of every caption has a glyph: Chinese too.
    for (const Caption& caption : captions()) {
        const QWidget* widget = form->findChild<QWidget*>(caption.where);
        QVERIFY2(everyGlyphShown(caption.text, widget->font()), qPrintable(caption.where + ": " + caption.text));
    }
    for (QAction* action : form->contextMenu()->actions())
        QVERIFY2(everyGlyphShown(action->text(), form->contextMenu()->font()), qPrintable(action->text()));
}

void TestLanguages::everyTextPassesThroughTranslation()
{
    PseudoLanguage pseudo;
    QCoreApplication::installTranslator(&pseudo);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString mark = QString::fromUtf8("\u27e6");
    QStringList untranslated;
    for (const Caption& caption : captions())
        if (!caption.text.contains(mark))
            untranslated << caption.where + ": " + caption.text;
    for (QWidget* widget : form->findChildren<QWidget*>())
        if (!widget->accessibleName().isEmpty() && !widget->accessibleName().contains(mark))
            untranslated << widget->objectName() + " (accessible name): " + widget->accessibleName();
    // The menu, its submenus and their tooltips; the languages keep their
    // own names.
    QList<QMenu*> menus = {form->contextMenu()};
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            if (action->menu())
                menus.append(action->menu());
            const bool ownName = menu->objectName() == "languages" && !action->data().toString().isEmpty();
            if (!ownName && !action->text().contains(mark))
                untranslated << "menu: " + action->text();
            if (!action->toolTip().isEmpty() && action->toolTip() != action->text() && !action->toolTip().contains(mark))
                untranslated << "tooltip: " + action->toolTip();
        }
    }
    QCoreApplication::removeTranslator(&pseudo);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join("\n")));
}

void TestLanguages::languageChosenInTheMenuTakesEffectAtOnce()
{
    choose(languageItem("Deutsch"));
    QCOMPARE(control<QPushButton>("Command1")->text(), QString("START"));
    QCOMPARE(control<QLabel>("Label5")->text(), QString("Welle 1"));
    QVERIFY(::menuItem(*form, QString::fromUtf8("So schnell wie möglich"))->isChecked());
    QVERIFY(languageItem("Deutsch")->isChecked());
    QCOMPARE(remembered().language, QString("de"));
    // What a screen reader reads, too.
    QAccessibleInterface* run = QAccessible::queryAccessibleInterface(control<QPushButton>("Command1"));
    QCOMPARE(run->text(QAccessible::Name), QString("START"));
    QCOMPARE(control<QLineEdit>("Text2")->accessibleName(), QString("Frequenz von Schwingung 1"));

    // Numbers keep their point: T after a run, in German.
    untilItsRunEnds(*form, [this] { QTest::keyClick(form.get(), Qt::Key_F5); });
    QCOMPARE(control<QLabel>("Label8")->text(), QString("5.00"));

    choose(languageItem(QString::fromUtf8("Español")));
    QCOMPARE(control<QPushButton>("Command4")->text(), QString("REINICIAR"));
    QCOMPARE(remembered().language, QString("es"));

    // Back to the desktop's language, which here is none: the design's
    // English.
    choose(languageItem("Idioma del sistema"));
    QCOMPARE(control<QPushButton>("Command1")->text(), QString("RUN"));
    QCOMPARE(control<QGroupBox>("Frame1")->title().trimmed(), QString("amplitude - frequency - phase" + QString(21, ' ') + "amplitude-frequency-phase"));
    QCOMPARE(remembered().language, QString());
}

void TestLanguages::stateShownOutlivesAChangeOfLanguage()
{
    // Texts that show a state are set again in the new language and still
    // say that state: Continue for a paused run, Sound for a paced one, and
    // T's description when the waves have no common period.
    form->choices().choosePace(RealTime);
    control<QLineEdit>("Text2")->setText("0");
    QStringList items;
    QString period;
    afterSteps(3, [&] {
        ::menuItem(*form, "Pause")->trigger();
        // Inside the held run.
        QTimer::singleShot(0, [&] {
            choose(languageItem("Deutsch"));
            for (QAction* action : form->contextMenu()->actions())
                if (action->isEnabled())
                    items << action->text();
            period = control<QLabel>("Label8")->accessibleDescription();
            control<QPushButton>("Command2")->click();
        });
    });
    untilItsRunEnds(*form, [this] { QTest::keyClick(form.get(), Qt::Key_F5); });
    QVERIFY2(items.contains("Weiter") && items.contains(QString::fromUtf8("Schritt vorwärts")) && items.contains("Ton"),
             qPrintable(items.join(", ")));
    QCOMPARE(period, QString("keine gemeinsame Periodendauer"));
}

void TestLanguages::damagedLanguageSettingGivesTheDesktops_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("a language the program lacks") << QByteArray("[General]\nlanguage=sv\n");
    QTest::newRow("a path") << QByteArray("[General]\nlanguage=../../../etc/passwd\n");
    QTest::newRow("a code with more after it") << QByteArray("[General]\nlanguage=de/../fr\n");
    QTest::newRow("binary junk") << QByteArray("\x00\xff[General]\nlanguage=\x01\x02\n", 24);
    QTest::newRow("huge line") << QByteArray("[General]\nlanguage=") + QByteArray(1 << 20, 'd');
}

void TestLanguages::damagedLanguageSettingGivesTheDesktops()
{
    QFETCH(QByteArray, contents);
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/org.korvandel.korvandel/korvandel.ini";
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    const QString language = remembered().language;
    QCOMPARE(language, QString());
    // The desktop's language, which here is none: the design's English.
    speak(language);
    QCOMPARE(control<QPushButton>("Command1")->text(), QString("RUN"));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
