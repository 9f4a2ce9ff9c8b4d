// Takes the clipboard and the selection and then never answers a request for
// them, as a hung program does: prints "ready" and sleeps until killed.

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::clipboard()->setText(QStringLiteral("1-800-FLOWERS"), QClipboard::Clipboard);
    QGuiApplication::clipboard()->setText(QStringLiteral("1-800-FLOWERS"), QClipboard::Selection);
    app.processEvents();
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        ::pause(); // the event loop never runs again
}
