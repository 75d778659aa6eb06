/*
 * Reads and writes the remembered pace, sound and envelope choices in a per-user INI file, opening
 * a fresh QSettings for every read and write. Unreadable or senseless values fall back to
 * defaults, the pace with a message on standard error; each write is synced at once.
 */
#include "window/settings.h"

#include "sim/pace.h"
#include "window/programname.h"

#include <QSettings>

#include <memory>

namespace {

// Read afresh each time: a file changed between two looks is seen as it is.
std::unique_ptr<QSettings> store()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "org.korvandel.korvandel", "korvandel");
}

void complain(const QSettings& settings, const QString& what)
{
    tellStandardError(QString("%1 in %2; using the default").arg(what, settings.fileName()));
}

double paceIn(const QSettings& settings)
{
    if (settings.status() != QSettings::NoError) {
        complain(settings, "cannot read the settings");
        return AsFastAsPossible;
    }
    const QVariant value = settings.value("pace");
    // A pace never remembered is the default, with no complaint.
    if (!value.isValid())
        return AsFastAsPossible;
    const auto pace = parsePace(value.toString().toStdString());
    if (!pace) {
        // Only the first 40 characters of the stored text are quoted, so a long value cannot flood
        // the message.
        complain(settings, "the remembered pace '" + value.toString().left(40) + "' makes no sense");
        return AsFastAsPossible;
    }
    return *pace;
}

// A choice that is on or off: anything but "true" is off.
bool switchIn(const QSettings& settings, const char* key)
{
    const QString value = settings.value(key).toString();
    // A status error or any text other than true, false or empty gives off; an empty value, as for
    // a key never written, also reads as off.
    if (settings.status() != QSettings::NoError || (value != "true" && value != "false" && !value.isEmpty()))
        return false;
    return value == "true";
}

} // namespace

Remembered remembered()
{
    const auto settings = store();
    return {paceIn(*settings), switchIn(*settings, "sound"), switchIn(*settings, "envelope")};
}

double rememberedPace()
{
    return paceIn(*store());
}

namespace {

void rememberSwitch(const char* key, bool on)
{
    const auto settings = store();
    settings->setValue(key, on ? "true" : "false");
    settings->sync();
}

} // namespace

void rememberSound(bool on)
{
    rememberSwitch("sound", on);
}

void rememberEnvelope(bool on)
{
    rememberSwitch("envelope", on);
}

void rememberPace(double pace)
{
    const auto settings = store();
    settings->setValue("pace", QString::fromStdString(paceText(pace)));
    settings->sync();
}
