#include "window/sound/soundoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace {

// Stands in for the player where the sound library cannot be loaded.
class SilentOutput : public SoundOutput {
public:
    explicit SilentOutput(QString reason) : reason_(std::move(reason)) {}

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

// Where the library is looked for, only beside the program that runs: where
// the package installs it, beside the binary in the build, and above a test
// or benchmark in the build's folders below.
QStringList libraryPaths()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(KORVANDEL_SOUND_INSTALLED "/" KORVANDEL_SOUND_FILE), program.filePath(KORVANDEL_SOUND_FILE),
            program.filePath("../" KORVANDEL_SOUND_FILE)};
}

} // namespace

std::unique_ptr<SoundOutput> openSoundOutput(std::function<WaveParameters()> waves)
{
    for (const QString& path : libraryPaths()) {
        if (!QFile::exists(path))
            continue;
        // Loaded once and kept: the player's code runs until the program ends.
        QLibrary library(QDir::cleanPath(path));
        const auto create = reinterpret_cast<SoundOutputFactory>(library.resolve(SoundOutputFactoryName));
        if (!create)
            return std::make_unique<SilentOutput>(QCoreApplication::translate("Sound", "the sound library could not be loaded (%1)").arg(library.errorString()));
        return std::unique_ptr<SoundOutput>(create(std::move(waves)));
    }
    return std::make_unique<SilentOutput>(QCoreApplication::translate("Sound", "the sound library %1 is not installed").arg(KORVANDEL_SOUND_FILE));
}
