/*
 * Catches exceptions that escape event handling and shows them in the error box, worded by their
 * class. The box gets finished text: nothing is translated on the way to it, only a missing full
 * stop is added.
 */
#include "application.h"

#include "error_text.h"

namespace keyspell {

QString withFullStop(const QString &message)
{
    if (message.isEmpty() || message.endsWith(QLatin1Char('.')))
        return message;
    return message + QLatin1Char('.');
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv), dialogs_(std::make_unique<QtDialogs>())
{
    setApplicationName(QStringLiteral("keyspell"));
    // No display name: the window system would add it to every window's title.
    setDesktopFileName(QStringLiteral(KEYSPELL_APP_ID));
}

Application::~Application() = default;

Application *Application::instance() { return static_cast<Application *>(QCoreApplication::instance()); }

void Application::showException(const std::exception &error)
{
    // A ShownError must not fall through to what(): its bytes there are UTF-8, which fromLocal8Bit
    // would garble in a locale with another encoding. A KeyspellError is worded from its error
    // value, not from what().
    if (const auto *shown = dynamic_cast<const ShownError *>(&error))
        showErrorMessage(shown->message());
    else if (const auto *coded = dynamic_cast<const KeyspellError *>(&error))
        showErrorMessage(errorText(coded->error()));
    else
        showErrorMessage(QString::fromLocal8Bit(error.what()));
}

void Application::showErrorMessage(const QString &message)
{
    dialogs_->showError(activeWindow(), title_, withFullStop(message));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Returning false after the box reports the event as not handled.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showException(error);
    }
    return false;
}

} // namespace keyspell
