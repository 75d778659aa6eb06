/*
 * Reads the program's arguments with QCommandLineParser into StartOptions, or into an EarlyExit
 * that carries an exit code and a text. readCommandLine registers every option from one Options,
 * answers help or version first and refuses positional arguments. It then runs the read steps in a
 * fixed order, stopping at the first refusal. The order matters: readFiles looks at options.run,
 * which readSwitches sets, and readRecording looks at wave1 and wave2, which readWaves sets.
 */
#include "window/start/startoptions.h"

#include "sim/pace.h"
#include "sim/waves.h"
#include "sim/zoomfactor.h"
#include "window/shared/lessontext.h"
#include "window/start/helptext.h"
#include "window/shared/programname.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

// The texts of the command line, translated in the context Options, where
// the page finds those of its query that say the same.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Options)
};

// Qt's parser puts these around the options in --help and in its refusals.
// Listed here they are translated with the program's own texts, so --help
// has no English line where Qt's translations are not installed.
[[maybe_unused]] const char* const ParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// Every option the program takes, with its help. Help and version are the
// program's own rather than Qt's, whose descriptions are not translated.
struct Options {
    // With the one-character names h and ?, helpText writes this option as -h, -? and --help.
    QCommandLineOption help {{"h", "?", "help"}, Text::tr("Show this help; then quit.")};
    QCommandLineOption version {{"v", "version"}, Text::tr("Show the program's version; then quit.")};
    // The range in this description repeats the refusal text in readPace, so a change to the
    // accepted values needs both texts changed.
    QCommandLineOption pace {"pace",
                             Text::tr("Simulated seconds per second: max (as fast as the machine draws), 1 or realtime, or a number from "
                                      "0.01 to 100 (0.1 is ten times slower than real time)."),
                             Text::tr("VALUE")};
    QCommandLineOption zoom {"zoom",
                             Text::tr("How large the whole window is drawn: fit (as large as the screen allows) or a number from 1 "
                                      "to 4 (2 is twice the design's size)."),
                             Text::tr("VALUE")};
    // The value name A,F,P is not passed through tr, so --help shows it as it stands in every
    // language.
    QCommandLineOption wave1 {"wave1", Text::tr("Amplitude, frequency (Hz) and phase (rad) of wave 1, as typed in its fields."), "A,F,P"};
    QCommandLineOption wave2 {"wave2", Text::tr("Amplitude, frequency (Hz) and phase (rad) of wave 2, as typed in its fields."), "A,F,P"};
    QCommandLineOption run {"run", Text::tr("Press RUN once the window is shown.")};
    QCommandLineOption savePicture {"save-picture",
                                    Text::tr("Save the picture of the fields and panels as PNG when the run of --run ends, or once the "
                                             "window is shown without --run; then quit."),
                                    Text::tr("FILE")};
    QCommandLineOption saveData {"save-data", Text::tr("Save the steps of the run of --run as CSV when it ends; then quit."), Text::tr("FILE")};
    QCommandLineOption sound {"sound", Text::tr("Hear the sum of the waves during paced runs.")};
    QCommandLineOption saveSound {"save-sound",
                                  Text::tr("Write the sound of the run of --run at its pace to a WAV file (48 kHz, 16-bit mono) "
                                           "without waiting for it; then quit."),
                                  Text::tr("FILE")};
    QCommandLineOption envelope {"envelope", Text::tr("Draw the envelope of the sum (the length of its phasor) behind its trace.")};
    QCommandLineOption measure {"measure", Text::tr("Turn Measure on: the cursors A and B across the graphs against time, both at 0 s.")};
    QCommandLineOption measureAt {"measure-at", Text::tr("Turn Measure on with the cursors A and B at these times, in seconds from 0 to 5."),
                                  "A,B"};
    QCommandLineOption openSound {"open-sound",
                                  Text::tr("Start with FILE, a recording of two tones (WAV, FLAC, Ogg, or a CSV of time and value), fitted: "
                                           "the fitted tones fill the fields."),
                                  Text::tr("FILE")};
    QCommandLineOption fit {"fit",
                            Text::tr("With --open-sound, print the fit of its two tones, one quantity a line, without a window; then "
                                     "quit.")};

    // This list is both what the parser registers and the order of --help; an option left out is
    // unknown to the parser and absent from help.
    QList<QCommandLineOption> all() const
    {
        return {help,     version, pace,      zoom,     wave1,   wave2,     run,       savePicture,
                saveData, sound,   saveSound, envelope, measure, measureAt, openSound, fit};
    }
};

// Every refusal ends with status 2, and its text is marked as not for standard output.
EarlyExit refuse(const QString& reason)
{
    return {2, messageLine(reason), false};
}

// Two names for one file: the same path once made absolute and clean, or
// the same file behind links.
bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // For example, out.png and ./out.png in the same directory clean to one absolute path and
    // match here without looking at the disk.
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    // Both must exist because canonicalFilePath gives an empty string for a missing file, and two
    // empty strings would compare equal.
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

// --help or --version: answered before anything else is read.
std::optional<EarlyExit> readHelpOrVersion(const QCommandLineParser& parser, const Options& known, const QString& program)
{
    // Help is checked before version and before positional arguments, so -h -v prints only help
    // and --help extra still prints help.
    if (parser.isSet(known.help))
        return EarlyExit {0, helpText(program, parser.applicationDescription(), known.all()), true};
    if (parser.isSet(known.version))
        return EarlyExit {0, QString(ProgramName) + " " + QCoreApplication::applicationVersion() + "\n", true};
    return std::nullopt;
}

std::optional<EarlyExit> readPace(const QCommandLineParser& parser, const Options& known, StartOptions& options)
{
    // Without --pace, options.pace stays empty and the remembered pace holds.
    if (!parser.isSet(known.pace))
        return std::nullopt;
    const QString value = parser.value(known.pace);
    // An empty result from parsePace means the value was refused; the refusal quotes the text as
    // typed.
    options.pace = parsePace(value.toStdString());
    if (!options.pace)
        return refuse(Text::tr("--pace takes max, 1, realtime or a number from 0.01 to 100, not '%1'.").arg(value));
    return std::nullopt;
}

std::optional<EarlyExit> readZoom(const QCommandLineParser& parser, const Options& known, StartOptions& options)
{
    if (!parser.isSet(known.zoom))
        return std::nullopt;
    const QString value = parser.value(known.zoom);
    options.zoom = parseZoom(value.toStdString());
    if (!options.zoom)
        return refuse(Text::tr("--zoom takes fit or a number from 1 to 4, not '%1'.").arg(value));
    return std::nullopt;
}

// --wave1 and --wave2: three texts each, for the fields.
std::optional<EarlyExit> readWaves(const QCommandLineParser& parser, const Options& known, StartOptions& options)
{
    // Each tuple pairs an option, its spelling for the message and the field it fills. The first
    // bad value ends the loop, so with both options bad only --wave1 is reported.
    for (const auto& [option, name, target] :
         {std::tuple {known.wave1, "--wave1", &options.wave1}, std::tuple {known.wave2, "--wave2", &options.wave2}}) {
        if (!parser.isSet(option))
            continue;
        const QString value = parser.value(option);
        const auto texts = splitWaveTexts(value.toStdString());
        // splitWaveTexts decides whether the text splits into three usable numbers; only its three
        // texts are kept, not numbers.
        if (!texts)
            return refuse(Text::tr("%1 takes amplitude, frequency and phase as A,F,P, each a number RUN can use, not '%2'.").arg(QString(name), value));
        *target = std::array {QString::fromStdString((*texts)[0]), QString::fromStdString((*texts)[1]), QString::fromStdString((*texts)[2])};
    }
    return std::nullopt;
}

void readSwitches(const QCommandLineParser& parser, const Options& known, StartOptions& options)
{
    // These switches are plain presence, so repeating one changes nothing. They are read first
    // because readFiles checks options.run.
    options.run = parser.isSet(known.run);
    options.sound = parser.isSet(known.sound);
    options.envelope = parser.isSet(known.envelope);
    options.measure = parser.isSet(known.measure);
}

std::optional<EarlyExit> readCursors(const QCommandLineParser& parser, const Options& known, StartOptions& options)
{
    if (!parser.isSet(known.measureAt))
        return std::nullopt;
    // The option's name is passed so the reason can name it; on failure read.at is empty and say
    // turns read.reason into text.
    const MeasureAtRead read = ::readMeasureAt("--measure-at", parser.value(known.measureAt).toStdString());
    if (!read.at)
        return refuse(say(read.reason));
    options.measureAt = read.at;
    return std::nullopt;
}

// The files to save, each named, and only in a start that has something
// to save into them.
std::optional<EarlyExit> readFiles(const QCommandLineParser& parser, const Options& known, StartOptions& options)
{
    // Each file option that is given is taken and must not be empty; for example, --save-data= is
    // refused and named by the option's first name, save-data.
    for (const auto& [option, target] : {std::pair {known.savePicture, &options.savePicture}, std::pair {known.saveData, &options.saveData},
                                         std::pair {known.saveSound, &options.saveSound}}) {
        if (!parser.isSet(option))
            continue;
        *target = parser.value(option);
        if (target->isEmpty())
            return refuse(Text::tr("--%1 needs the name of a file.").arg(option.names().first()));
    }
    // Data and sound come only from a run, whereas the picture may be saved once the window is
    // shown.
    if (!options.saveData.isEmpty() && !options.run)
        return refuse(Text::tr("--save-data has nothing to save without --run."));
    if (!options.saveSound.isEmpty() && !options.run)
        return refuse(Text::tr("--save-sound has nothing to save without --run."));
    // --save-sound works the sound out without a run and then ends the program, so it cannot share
    // a start with the picture or data saves.
    if (!options.saveSound.isEmpty() && (!options.savePicture.isEmpty() || !options.saveData.isEmpty()))
        return refuse(Text::tr("--save-sound writes the sound without running; save the picture or the data in another start."));
    // Checked only when both are given; sameFile catches different spellings of one path and links
    // to one file.
    if (!options.savePicture.isEmpty() && !options.saveData.isEmpty() && sameFile(options.savePicture, options.saveData))
        return refuse(Text::tr("--save-picture and --save-data name the same file, '%1'.").arg(options.saveData));
    return std::nullopt;
}

// A recording to start with, and whether only its fit is wanted.
std::optional<EarlyExit> readRecording(const QCommandLineParser& parser, const Options& known, StartOptions& options)
{
    // fit is read even without --open-sound so that the check below can refuse it.
    options.fit = parser.isSet(known.fit);
    if (parser.isSet(known.openSound)) {
        options.openSound = parser.value(known.openSound);
        if (options.openSound.isEmpty())
            return refuse(Text::tr("--%1 needs the name of a file.").arg(known.openSound.names().first()));
        // This relies on readWaves having run; since the fit fills both waves, typed waves would
        // be overwritten.
        if (options.wave1 || options.wave2)
            return refuse(Text::tr("--open-sound fills the fields with its fit; leave out --wave1 and --wave2."));
    }
    if (options.fit && options.openSound.isEmpty())
        return refuse(Text::tr("--fit has nothing to fit without --open-sound."));
    return std::nullopt;
}

} // namespace

std::variant<StartOptions, EarlyExit> readCommandLine(const QStringList& arguments)
{
    // One Options serves both the parser's registrations and each step's lookups, so the names
    // always agree.
    const Options known;
    QCommandLineParser parser;
    parser.setApplicationDescription(Text::tr("Two harmonic oscillations and their sum, as phasors and against time."));
    parser.addOptions(known.all());

    // Unknown options and missing values fail here; errorText is translated through the
    // QCommandLineParser texts listed in ParserTexts.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    // arguments.value(0) is the program as it was invoked, for the Usage line; an empty list gives
    // an empty string instead of failing.
    if (const auto answer = readHelpOrVersion(parser, known, arguments.value(0)))
        return *answer;
    // Every input comes through an option, so any bare argument is refused, and only the first is
    // named.
    if (!parser.positionalArguments().isEmpty())
        return refuse(Text::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    StartOptions options;
    readSwitches(parser, known, options);
    if (const auto refusal = readPace(parser, known, options))
        return *refusal;
    if (const auto refusal = readZoom(parser, known, options))
        return *refusal;
    if (const auto refusal = readWaves(parser, known, options))
        return *refusal;
    if (const auto refusal = readCursors(parser, known, options))
        return *refusal;
    if (const auto refusal = readFiles(parser, known, options))
        return *refusal;
    // Runs last because it refuses --wave1 or --wave2 alongside --open-sound, which the earlier
    // steps have read.
    if (const auto refusal = readRecording(parser, known, options))
        return *refusal;
    return options;
}
