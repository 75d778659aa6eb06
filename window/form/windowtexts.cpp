#include "window/form/windowtexts.h"

#include "display/plotpanel.h"
#include "lesson/readouts.h"
#include "lesson/windowwords.h"
#include "window/shared/lessontext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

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

WindowTexts::WindowTexts(QWidget& window, const Controls& controls) : QObject(&window), window_(window), controls_(controls)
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
    for (const ControlWords& words : windowWords()) {
        QWidget* control = window_.findChild<QWidget*>(QString::fromUtf8(words.control.data(), qsizetype(words.control.size())));
        if (!control)
            continue;
        const QString said = say(words.text);
        if (words.as == ControlWords::As::Name)
            control->setAccessibleName(said);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            button->setText(said);
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(said);
    }

    // One title holds both headings; the second starts where it does in
    // English, above wave 2's fields, however long the first one is.
    const Headings words = headings();
    const QFontMetrics heading(controls_.headings->font());
    const int secondAt = heading.horizontalAdvance(QString::fromStdString(words.secondAt));
    const QString first = QString(Headings::LeadBlanks, ' ') + say(words.first) + ' ';
    QString title = first + QString(blanksBefore(heading, first, secondAt), ' ');
    while (heading.horizontalAdvance(title + ' ') <= secondAt)
        title += ' ';
    controls_.headings->setTitle(title + say(words.second));
    for (PanelLabel* second : controls_.seconds)
        second->setCaption(say(secondLabelCaption()));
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
