#include "display_check.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace keyspell {

namespace {

bool named(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

// One line naming how to run the program on a virtual display, then status 1.
[[noreturn]] void sayNoDisplayAndExit()
{
    std::fputs(
        "keyspell: no display to show the phone on; to run it on a virtual display: "
        "xvfb-run -s '-screen 0 1024x768x24' keyspell\n",
        stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

QtMessageHandler previousHandler = nullptr;

// Qt ends the program when it cannot reach the display; this ends it first, politely.
void watchForNoDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool noDisplay = message.contains(QLatin1String("could not connect to display")) ||
                           message.contains(QLatin1String("Could not load the Qt platform plugin")) ||
                           message.contains(QLatin1String("no Qt platform plugin could be initialized"));
    if (noDisplay && type == QtFatalMsg)
        sayNoDisplayAndExit();
    if (noDisplay)
        return; // the one line above says it all when Qt gives up

    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void exitCleanlyWithoutDisplay()
{
    // The phone takes no -platform argument: QT_QPA_PLATFORM is the one way to choose another.
    if (!named("QT_QPA_PLATFORM") && !named("DISPLAY") && !named("WAYLAND_DISPLAY"))
        sayNoDisplayAndExit();
    previousHandler = qInstallMessageHandler(watchForNoDisplay);
}

} // namespace keyspell
