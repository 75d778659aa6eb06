#include "window/startoptions.h"

#include "sim/pace.h"
#include "sim/waves.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Refusals say the program's name first, as Qt's own parser messages do.
EarlyExit refuse(const QString& reason)
{
    return {2, QCoreApplication::applicationName() + ": " + reason + "\n", false};
}

} // namespace

std::variant<StartOptions, EarlyExit> readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Two harmonic oscillations and their sum, as phasors and against time.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption pace("pace",
                                  "Simulated seconds per second: max (as fast as the machine draws), 1 or realtime, or a number from "
                                  "0.01 to 100 (0.1 is ten times slower than real time).",
                                  "VALUE");
    const QCommandLineOption wave1("wave1", "Amplitude, frequency (Hz) and phase (rad) of wave 1, as typed in its fields.", "A,F,P");
    const QCommandLineOption wave2("wave2", "Amplitude, frequency (Hz) and phase (rad) of wave 2, as typed in its fields.", "A,F,P");
    const QCommandLineOption run("run", "Press RUN once the window is shown.");
    parser.addOptions({pace, wave1, wave2, run});

    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(help))
        return EarlyExit {0, parser.helpText(), true};
    if (parser.isSet(version))
        return EarlyExit {0, QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion() + "\n", true};
    if (!parser.positionalArguments().isEmpty())
        return refuse("Unexpected argument '" + parser.positionalArguments().first() + "'.");

    StartOptions options;
    if (parser.isSet(pace)) {
        const QString value = parser.value(pace);
        options.pace = parsePace(value.toStdString());
        if (!options.pace)
            return refuse("--pace takes max, 1, realtime or a number from 0.01 to 100, not '" + value + "'.");
    }
    for (const auto& [option, name, target] : {std::tuple {wave1, "--wave1", &options.wave1}, std::tuple {wave2, "--wave2", &options.wave2}}) {
        if (!parser.isSet(option))
            continue;
        const QString value = parser.value(option);
        const auto texts = splitWaveTexts(value.toStdString());
        if (!texts)
            return refuse(QString(name) + " takes amplitude, frequency and phase as A,F,P, each a number RUN can use, not '" + value + "'.");
        *target = std::array {QString::fromStdString((*texts)[0]), QString::fromStdString((*texts)[1]), QString::fromStdString((*texts)[2])};
    }
    options.run = parser.isSet(run);
    return options;
}
