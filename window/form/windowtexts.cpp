#include "window/form/windowtexts.h"

#include "display/plotpanel.h"
#include "lesson/readouts.h"
#include "lesson/windowwords.h"
#include "window/shared/lessontext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// How many blanks fit after text before the pixel at, and none when not
// even one does. The blanks after a text add a blank's advance each, so
// their number is worked out from the text's exact advance and a blank's,
// then checked by measuring the text with them and with one more: two
// measures, not one for every blank, which cost most of a start's setting
// of texts.
int blanksBefore(const QFontMetrics& font, const QString& text, int at)
{
    const auto fit = [&](int blanks) { return font.horizontalAdvance(text + QString(blanks, ' ')) <= at; };
    const QFontMetricsF exact(font);
    const qreal blank = exact.horizontalAdvance(QChar(' '));
    // A width rounds to the pixel at or below at while under at + 0.5.
    int blanks = blank > 0 ? int(std::ceil((at + 0.5 - exact.horizontalAdvance(text)) / blank)) - 1 : 0;
    blanks = std::clamp(blanks, 0, 1000);
    while (blanks > 0 && !fit(blanks))
        --blanks;
    while (fit(blanks + 1))
        ++blanks;
    return blanks;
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
    const QString title = first + QString(blanksBefore(heading, first, secondAt), ' ');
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
