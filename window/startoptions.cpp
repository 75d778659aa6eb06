/*
 * Reads the program's arguments into StartOptions, or into an EarlyExit with an exit code and
 * text, with all options declared inside readCommandLine. Help and version are Qt's own options,
 * and help is laid out by the parser's helpText. Checks run in order: parse errors, help, version,
 * positional arguments, pace, waves, switches, then the file options and their combinations. Each
 * refusal ends with status 2.
 */
#include "window/startoptions.h"

#include "sim/pace.h"
#include "sim/waves.h"
#include "window/programname.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The texts of the command line, translated in the context StartOptions.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StartOptions)
};

EarlyExit refuse(const QString& reason)
{
    // Every refusal ends with status 2, and its text is marked as not for standard output.
    return {2, messageLine(reason), false};
}

// Two names for one file: the same path once made absolute and clean, or
// the same file behind links.
bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    // Both must exist because canonicalFilePath gives an empty string for a missing file, and two
    // empty strings would compare equal.
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

} // namespace

std::variant<StartOptions, EarlyExit> readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Text::tr("Two harmonic oscillations and their sum, as phasors and against time."));
    // addHelpOption and addVersionOption return the options they register, so isSet can be asked
    // of them below.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption pace("pace",
                                  Text::tr("Simulated seconds per second: max (as fast as the machine draws), 1 or realtime, or a number from "
                                  "0.01 to 100 (0.1 is ten times slower than real time)."),
                                  Text::tr("VALUE"));
    const QCommandLineOption wave1("wave1", Text::tr("Amplitude, frequency (Hz) and phase (rad) of wave 1, as typed in its fields."), "A,F,P");
    const QCommandLineOption wave2("wave2", Text::tr("Amplitude, frequency (Hz) and phase (rad) of wave 2, as typed in its fields."), "A,F,P");
    const QCommandLineOption run("run", Text::tr("Press RUN once the window is shown."));
    const QCommandLineOption savePicture("save-picture",
                                         Text::tr("Save the picture of the fields and panels as PNG when the run of --run ends, or once the "
                                         "window is shown without --run; then quit."),
                                         Text::tr("FILE"));
    const QCommandLineOption saveData("save-data", Text::tr("Save the steps of the run of --run as CSV when it ends; then quit."), Text::tr("FILE"));
    const QCommandLineOption sound("sound", Text::tr("Hear the sum of the waves during paced runs."));
    const QCommandLineOption saveSound("save-sound",
                                       Text::tr("Write the sound of the run of --run at its pace to a WAV file (48 kHz, 16-bit mono) "
                                       "without waiting for it; then quit."),
                                       Text::tr("FILE"));
    const QCommandLineOption envelope("envelope", Text::tr("Draw the envelope of the sum (the length of its phasor) behind its trace."));
    // Only these options, help and version are known; any other option makes parse fail.
    parser.addOptions({pace, wave1, wave2, run, savePicture, saveData, sound, saveSound, envelope});

    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    // Help wins over version and over positional arguments, so --help extra still prints help.
    if (parser.isSet(help))
        return EarlyExit {0, parser.helpText(), true};
    if (parser.isSet(version))
        return EarlyExit {0, QString(ProgramName) + " " + QCoreApplication::applicationVersion() + "\n", true};
    if (!parser.positionalArguments().isEmpty())
        return refuse(Text::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    StartOptions options;
    // Without --pace the optional stays empty; an empty result from parsePace means the value was
    // refused.
    if (parser.isSet(pace)) {
        const QString value = parser.value(pace);
        options.pace = parsePace(value.toStdString());
        if (!options.pace)
            return refuse(Text::tr("--pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.").arg(value));
    }
    // Each tuple pairs an option, its spelling for the message and the field it fills; the first
    // bad value stops the loop, so with both bad only --wave1 is reported.
    for (const auto& [option, name, target] : {std::tuple {wave1, "--wave1", &options.wave1}, std::tuple {wave2, "--wave2", &options.wave2}}) {
        if (!parser.isSet(option))
            continue;
        const QString value = parser.value(option);
        const auto texts = splitWaveTexts(value.toStdString());
        if (!texts)
            return refuse(Text::tr("%1 takes amplitude, frequency and phase as A,F,P, each a number RUN can use, not '%2'.").arg(QString(name), value));
        *target = std::array {QString::fromStdString((*texts)[0]), QString::fromStdString((*texts)[1]), QString::fromStdString((*texts)[2])};
    }
    // Set before the file checks below, which read options.run.
    options.run = parser.isSet(run);
    options.sound = parser.isSet(sound);
    options.envelope = parser.isSet(envelope);
    for (const auto& [option, target] : {std::pair {savePicture, &options.savePicture}, std::pair {saveData, &options.saveData},
                                         std::pair {saveSound, &options.saveSound}}) {
        if (!parser.isSet(option))
            continue;
        *target = parser.value(option);
        // A value given but empty, as in --save-picture=, is refused and named by the option's
        // first name.
        if (target->isEmpty())
            return refuse(Text::tr("--%1 needs the name of a file.").arg(option.names().first()));
    }
    // Data and sound come only from a run; the picture alone may be saved without one.
    if (!options.saveData.isEmpty() && !options.run)
        return refuse(Text::tr("--save-data has nothing to save without --run."));
    if (!options.saveSound.isEmpty() && !options.run)
        return refuse(Text::tr("--save-sound has nothing to save without --run."));
    // --save-sound works the sound out without a run and ends the program, so it cannot share a
    // start with the other saves.
    if (!options.saveSound.isEmpty() && (!options.savePicture.isEmpty() || !options.saveData.isEmpty()))
        return refuse(Text::tr("--save-sound writes the sound without running; save the picture or the data in another start."));
    // Compared only when both are given, through sameFile, so ./a.png and a.png count as one file.
    if (!options.savePicture.isEmpty() && !options.saveData.isEmpty()
        && sameFile(options.savePicture, options.saveData))
        return refuse(Text::tr("--save-picture and --save-data name the same file, '%1'.").arg(options.saveData));
    return options;
}
