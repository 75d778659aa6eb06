/*
 * Reads and writes the menu's remembered choices in a per-user INI settings store. remembered()
 * opens one store and reads each choice with its own reader. Each reader falls back to a default
 * on an unreadable store, a missing key or a bad value, and the pace, language and zoom readers
 * also report a bad value on standard error. Each remember function opens a fresh store, writes
 * one key as text and syncs it at once.
 */
#include "window/menu/settings.h"

#include "lesson/remembered.h"
#include "sim/pace.h"
#include "window/shared/language.h"
#include "window/shared/lessontext.h"
#include "window/shared/programname.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

namespace {

// Read afresh each time: a file changed between two looks is seen as it is.
std::unique_ptr<QSettings> store()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, ApplicationId, ProgramName);
}

void complain(const QSettings& settings, const QString& what)
{
    tellStandardError(say(usingTheDefault(what.toStdString(), settings.fileName().toStdString())));
}

// What is wrong with a remembered value, as the lesson says it.
QString wrong(RememberedChoice choice, const QString& value)
{
    return say(rememberedValueWrong(choice, value.toStdString()));
}

double paceIn(const QSettings& settings)
{
    // Status is checked before reading here, so a store that cannot be read is reported here.
    if (settings.status() != QSettings::NoError) {
        complain(settings, QCoreApplication::translate("Remembered", "cannot read the settings"));
        return AsFastAsPossible;
    }
    const QVariant value = settings.value("pace");
    // A key never written is simply the default, with no complaint.
    if (!value.isValid())
        return AsFastAsPossible;
    const auto pace = parsePace(value.toString().toStdString());
    if (!pace) {
        complain(settings, wrong(RememberedChoice::Pace, value.toString()));
        return AsFastAsPossible;
    }
    return *pace;
}

// A choice that is on or off: anything but "true" is off.
bool switchIn(const QSettings& settings, const char* key)
{
    const QString value = settings.value(key).toString();
    if (settings.status() != QSettings::NoError || (value != "true" && value != "false" && !value.isEmpty()))
        return false;
    return value == "true";
}

// One of the languages offered, or the desktop's.
QString languageIn(const QSettings& settings)
{
    const QString value = settings.value("language").toString();
    if (settings.status() != QSettings::NoError || value.isEmpty())
        return {};
    // Compared case-sensitively with each offered code, so a code in other case is reported as
    // wrong.
    for (const OfferedLanguage& language : offeredLanguages())
        if (value == language.code)
            return value;
    complain(settings, wrong(RememberedChoice::Language, value));
    return {};
}

ZoomChoice zoomIn(const QSettings& settings)
{
    const QVariant value = settings.value("zoom");
    if (settings.status() != QSettings::NoError || !value.isValid())
        return {};
    const auto zoom = parseZoom(value.toString().toStdString());
    if (!zoom) {
        complain(settings, wrong(RememberedChoice::Zoom, value.toString()));
        return {};
    }
    return *zoom;
}

} // namespace

Remembered remembered()
{
    const auto settings = store();
    // A braced list is evaluated left to right, so pace is read first and is the only reader that
    // reports an unreadable store; the later readers fall back silently on the same status.
    return {paceIn(*settings), switchIn(*settings, "sound"), switchIn(*settings, "envelope"), languageIn(*settings), zoomIn(*settings)};
}

namespace {

void rememberValue(const char* key, const QString& value)
{
    const auto settings = store();
    settings->setValue(key, value);
    // Synced at once, because the store is dropped on return and the next reading opens the file
    // afresh.
    settings->sync();
}

} // namespace

void rememberSound(bool on)
{
    // Written as exactly the two texts switchIn tells apart.
    rememberValue("sound", on ? "true" : "false");
}

void rememberEnvelope(bool on)
{
    rememberValue("envelope", on ? "true" : "false");
}

void rememberLanguage(const QString& choice)
{
    rememberValue("language", choice);
}

void rememberZoom(const ZoomChoice& zoom)
{
    // Stored as zoomText's text, which zoomIn reads back through parseZoom.
    rememberValue("zoom", QString::fromStdString(zoomText(zoom)));
}

void rememberPace(double pace)
{
    rememberValue("pace", QString::fromStdString(paceText(pace)));
}
