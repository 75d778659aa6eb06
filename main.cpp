#include "sim/pace.h"
#include "window/form/form1.h"
#include "window/menu/settings.h"
#include "window/start/commandlinestart.h"
#include "window/shared/language.h"
#include "window/shared/programname.h"
#include "window/start/soundstart.h"
#include "window/start/startoptions.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler qtHandler = nullptr;
bool displayUnreachable = false;

QString noDisplayText()
{
    return QCoreApplication::translate("main", "cannot show the window: there is no display (set DISPLAY or WAYLAND_DISPLAY, "
                                               "or start with -platform offscreen)");
}

// Qt's sound backend reports a missing sound server in its own words; the
// program says it once, plainly, when sound is first wanted. A display that
// is named but cannot be reached is said in one line too, not in Qt's
// several before it aborts.
void withoutQtNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith("PulseAudioService:"))
        return;
    if (type == QtWarningMsg && message.startsWith("could not connect to display")) {
        displayUnreachable = true;
        return;
    }
    if (displayUnreachable && type != QtFatalMsg && message.startsWith("Could not load the Qt platform plugin"))
        return;
    if (displayUnreachable && type == QtFatalMsg) {
        tellStandardError(noDisplayText());
        std::_Exit(1);
    }
    qtHandler(type, context, message);
}

bool isOption(const char* argument, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (std::strcmp(argument, name) == 0)
            return true;
    }
    return false;
}

// Whether the program can go on without a display: when it is only asked
// for a text (help, version) or cannot have a window anyway, as over SSH or
// in a package's build. A platform chosen for Qt is left to Qt.
bool needsNoDisplay(int argc, char* argv[])
{
    bool onlyText = false;
    for (int i = 1; i < argc; ++i) {
        if (isOption(argv[i], {"-platform", "--platform"}) || std::strncmp(argv[i], "-platform=", 10) == 0
            || std::strncmp(argv[i], "--platform=", 11) == 0)
            return false;
        onlyText = onlyText || isOption(argv[i], {"-h", "--help", "-?", "-v", "--version"});
    }
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    const bool displayNamed = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return onlyText || !displayNamed;
}

void nameProgram()
{
    QCoreApplication::setApplicationName(ProgramName);
    QCoreApplication::setApplicationVersion(KORVANDEL_VERSION);
}

// Without a window: the command line is read and answered as it would be
// with one, in the language the program speaks, and anything that would
// need the window says there is none.
int answerWithoutDisplay(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    nameProgram();
    useLanguage(remembered().language);
    const auto commandLine = readCommandLine(QCoreApplication::arguments());
    if (const auto* early = std::get_if<EarlyExit>(&commandLine)) {
        std::fputs(qPrintable(early->text), early->toStandardOutput ? stdout : stderr);
        return early->code;
    }
    const auto& options = std::get<StartOptions>(commandLine);
    if (options.fit)
        return printFit(options.openSound);
    tellStandardError(noDisplayText());
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    qtHandler = qInstallMessageHandler(withoutQtNoise);
    if (needsNoDisplay(argc, argv))
        return answerWithoutDisplay(argc, argv);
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
    nameProgram();
    // The Wayland app id, which a desktop matches to the menu entry.
    QGuiApplication::setDesktopFileName(ApplicationId);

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
    if (options.fit)
        return printFit(options.openSound);
    if (!options.openSound.isEmpty()) {
        if (const auto exit = fitIntoFields(options))
            return *exit;
    }
    options.language = choices.language;
    options.sound = options.sound || choices.sound;
    options.envelope = options.envelope || choices.envelope;
    options.zoom = options.zoom.value_or(choices.zoom);
    const double pace = options.pace.value_or(choices.pace);
    if (!options.saveSound.isEmpty() && pace == AsFastAsPossible) {
        tellStandardError(QCoreApplication::translate("Options", "--save-sound needs a pace (--pace): a run as fast as possible makes no sound."));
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
