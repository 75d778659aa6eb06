/*
 * Opens the sound output from a library loaded at run time, or, failing that, an output that plays
 * nothing and says why. openSoundOutput asks programLibrary for the library's path, looks up the
 * exported factory by SoundOutputFactoryName and hands it the waves callback. Either way the
 * caller owns the returned object.
 */
#include "window/sound/soundoutput.h"

#include "window/shared/programlibrary.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// Stands in for the player where the sound library cannot be loaded.
class SilentOutput : public SoundOutput {
public:
    explicit SilentOutput(QString reason) : reason_(std::move(reason)) {}

    // False here is how callers tell this output apart and show unavailableReason instead of
    // sound.
    bool available() const override { return false; }
    QString unavailableReason() const override { return reason_; }
    void play(double, double, double, double) override {}
    void follow(double, double) override {}
    void wavesChanged() override {}
    double pace() const override { return 0; }
    void stop() override {}
    void playTone(ToneSource) override {}

private:
    QString reason_;
};

} // namespace

std::unique_ptr<SoundOutput> openSoundOutput(std::function<WaveParameters()> waves)
{
    const QString path = programLibrary(KORVANDEL_SOUND_FILE);
    if (!path.isEmpty()) {
        // Loaded once and kept: the player's code runs until the program ends.
        QLibrary library(path);
        // A null result covers both a file that will not load and one that lacks the factory;
        // errorString then gives the reason.
        const auto create = reinterpret_cast<SoundOutputFactory>(library.resolve(SoundOutputFactoryName));
        if (!create)
            return std::make_unique<SilentOutput>(QCoreApplication::translate("Sound", "the sound library could not be loaded (%1)").arg(library.errorString()));
        // The factory's object is adopted by the unique_ptr, so the caller deletes it.
        return std::unique_ptr<SoundOutput>(create(std::move(waves)));
    }
    return std::make_unique<SilentOutput>(QCoreApplication::translate("Sound", "the sound library %1 is not installed").arg(KORVANDEL_SOUND_FILE));
}
