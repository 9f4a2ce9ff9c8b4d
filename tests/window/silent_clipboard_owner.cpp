// Takes the clipboard and the selection and then never answers a request for
// them, as a hung program does: prints "ready" and sleeps until killed.
// With --answer BYTES it answers, with a text of that many bytes that starts
// with a number, as another program holding a long text does.

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--answer") == 0) {
        QString text = QStringLiteral("Call 555-1234 ");
        text += QString(std::atoi(argv[2]) - text.size(), QLatin1Char('x'));
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("1-800-FLOWERS"), QClipboard::Clipboard);
    QGuiApplication::clipboard()->setText(QStringLiteral("1-800-FLOWERS"), QClipboard::Selection);
    app.processEvents();
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        ::pause(); // the event loop never runs again
}
