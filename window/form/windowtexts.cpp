#include "window/form/windowtexts.h"

#include "display/plotpanel.h"
#include "lesson/readouts.h"
#include "window/shared/lessontext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The captions, headings and accessible names are said by both faces, under
// the lesson's context Captions.
struct Captions {
    Q_DECLARE_TR_FUNCTIONS(Captions)
};

// About as many blanks as fit after text before the pixel at, and never more:
// counted from the width of one blank rather than by measuring the text again
// for every blank added, which costs most of a start's setting of texts.
int blanksBefore(const QFontMetrics& font, const QString& text, int at)
{
    const int blank = font.horizontalAdvance(' ');
    if (blank <= 0)
        return 0;
    const int estimate = (at - font.horizontalAdvance(text)) / blank - 2;
    if (estimate <= 0 || font.horizontalAdvance(text + QString(estimate + 1, ' ')) > at)
        return 0;
    return estimate;
}

} // namespace

WindowTexts::WindowTexts(QWidget& window, const Controls& controls) : QObject(&window), controls_(controls)
{
    apply();
    window.installEventFilter(this);
}

bool WindowTexts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        apply();
    return QObject::eventFilter(watched, event);
}

void WindowTexts::apply()
{
    const auto& [run, stop, quit, reset] = controls_.commands;
    run->setText(Captions::tr("RUN"));
    stop->setText(Captions::tr("STOP"));
    reset->setText(Captions::tr("RESET"));
    quit->setText(Captions::tr("QUIT"));

    // One title holds both headings; the second starts where it does in
    // English, above wave 2's fields, however long the first one is.
    const QFontMetrics heading(controls_.headings->font());
    const QString lead(9, ' ');
    const int secondAt = heading.horizontalAdvance(lead + "amplitude - frequency - phase" + QString(21, ' '));
    const QString first = lead + Captions::tr("amplitude - frequency - phase") + ' ';
    QString title = first + QString(blanksBefore(heading, first, secondAt), ' ');
    while (heading.horizontalAdvance(title + ' ') <= secondAt)
        title += ' ';
    controls_.headings->setTitle(title + Captions::tr("amplitude-frequency-phase"));
    controls_.waves[0]->setText(Captions::tr("wave 1"));
    controls_.waves[1]->setText(Captions::tr("wave 2"));

    // The headings sit above the fields, where a screen reader does not
    // connect them, so each field says what it holds.
    const QString quantities[] = {Captions::tr("wave %1 amplitude"), Captions::tr("wave %1 frequency"), Captions::tr("wave %1 phase")};
    for (int i = 0; i < 6; ++i)
        controls_.fields[i]->setAccessibleName(quantities[i % 3].arg(i / 3 + 1));
    const QString panels[] = {Captions::tr("wave 1 phasor"), Captions::tr("wave 2 phasor"), Captions::tr("wave 1 against time"),
                              Captions::tr("wave 2 against time"), Captions::tr("sum phasor"), Captions::tr("sum against time")};
    for (int i = 0; i < 6; ++i)
        controls_.panels[i]->setAccessibleName(panels[i]);
    for (PanelLabel* second : controls_.seconds)
        second->setCaption(Captions::tr("1 s"));
    controls_.period->setAccessibleName(Captions::tr("common period T in seconds"));
    describePeriod();
}

void WindowTexts::showPeriod(const QString& period)
{
    period_ = period;
    controls_.period->setCaption(period);
    describePeriod();
}

void WindowTexts::describePeriod()
{
    // Before the first run the label is empty, and so is its description.
    if (!period_.isEmpty())
        controls_.period->setAccessibleDescription(say(periodDescription(period_.toStdString())));
}
