/*
 * Opens a recording, fits its two tones, and either prints the fit or turns it into the texts of
 * the wave fields. Both entry points go through fitted, which writes refusals and fit notes to
 * standard error. When there is no usable fit, fitted carries the exit status in Fitting.exit, so
 * callers only check that field before using fit.
 */
#include "window/start/soundstart.h"

#include "lesson/recording.h"
#include "sim/beatfit.h"
#include "window/recording/openedsound.h"
#include "window/shared/lessontext.h"
#include "window/shared/programname.h"
#include "window/start/startoptions.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Fitting {
    BeatFit fit;
    // Where the program must end instead.
    std::optional<int> exit;
};

// Opens and fits the file, and says what goes with the fit, or why there
// is none, on standard error.
Fitting fitted(const QString& path)
{
    const OpenedSound opened = openSound(path);
    if (!opened.recording) {
        tellStandardError(opened.refusal);
        // The fit is left default-constructed; an unreadable file gives 1 and any other refusal
        // gives 2.
        return {{}, opened.unreadable ? 1 : 2};
    }
    Fitting fitting {fitBeats(opened.recording->samples, opened.recording->sampleRate), std::nullopt};
    // A fit that was worked out but refused still ends with status 2, after its reason is printed
    // with the path.
    if (const auto refusal = fitRefusal(fitting.fit)) {
        tellStandardError(QCoreApplication::translate("Recording", "'%1': %2").arg(path, say(*refusal)));
        fitting.exit = 2;
        return fitting;
    }
    for (const LessonText& note : fitNotes(fitting.fit, opened.recording->cut))
        tellStandardError(say(note));
    return fitting;
}

} // namespace

int printFit(const QString& path)
{
    const Fitting fitting = fitted(path);
    if (fitting.exit)
        return *fitting.exit;
    for (const std::string& line : fitReport(fitting.fit))
        std::fputs((line + "\n").c_str(), stdout);
    return 0;
}

std::optional<int> fitIntoFields(StartOptions& options)
{
    const Fitting fitting = fitted(options.openSound);
    if (fitting.exit)
        return fitting.exit;
    // Indices 0 to 2 fill wave 1 and 3 to 5 fill wave 2, three texts per wave as its fields take
    // them.
    const std::array<std::string, 6> texts = fittedFieldTexts(fitting.fit);
    const auto field = [&texts](int i) { return QString::fromStdString(texts[std::size_t(i)]); };
    options.wave1 = std::array {field(0), field(1), field(2)};
    options.wave2 = std::array {field(3), field(4), field(5)};
    return std::nullopt;
}
