#include "sim/pace.h"
#include "window/commandlinestart.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/programname.h"
#include "window/settings.h"
#include "window/startoptions.h"

#include <QApplication>

#include <cstdio>

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's sound backend reports a missing sound server in its own words; the
// program says it once, plainly, when sound is first wanted.
void withoutSoundServerNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith("PulseAudioService:"))
        return;
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    qtHandler = qInstallMessageHandler(withoutSoundServerNoise);
    // Every animation step repaints a few small rectangles. Through shared
    // memory the X11 backing store waits for the server to finish each one,
    // a round trip per step that more than doubles the time of a run; plain
    // image requests are cheaper at this size. Anyone who sets it keeps theirs.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Every pixel of this window is drawn by the processor, but Qt's Wayland
    // platform starts the OpenGL driver (with Mesa's, a software renderer and
    // LLVM: some 50 MB) to learn whether it could draw window decorations,
    // which a full-screen window never shows. Anyone who sets it keeps theirs.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");

    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramName);
    QApplication::setApplicationVersion(KORVANDEL_VERSION);
    // The Wayland app id, which a desktop matches to the menu entry.
    QGuiApplication::setDesktopFileName("org.korvandel.korvandel");

    // The language first, so that --help and every message speak it.
    const Remembered choices = remembered();
    useLanguage(choices.language);
    const auto commandLine = readCommandLine(QApplication::arguments());
    if (const auto* early = std::get_if<EarlyExit>(&commandLine)) {
        std::fputs(qPrintable(early->text), early->toStandardOutput ? stdout : stderr);
        return early->code;
    }
    // What the command line leaves open comes from the remembered choices.
    StartOptions options = std::get<StartOptions>(commandLine);
    options.language = choices.language;
    options.sound = options.sound || choices.sound;
    options.envelope = options.envelope || choices.envelope;
    const double pace = options.pace.value_or(choices.pace);
    if (!options.saveSound.isEmpty() && pace == AsFastAsPossible) {
        tellStandardError(QCoreApplication::translate("StartOptions", "--save-sound needs a pace (--pace): a run as fast as possible makes no sound."));
        return 2;
    }

    Form1 form;
    new CommandLineStart(options, pace, form);
    // A Wayland compositor places windows itself and keeps its panels clear
    // of maximized ones; full screen is the only way to the whole screen,
    // which is where the window belongs, as it is under X11.
    if (QGuiApplication::platformName().startsWith("wayland"))
        form.showFullScreen();
    else
        form.show();
    return app.exec();
}
