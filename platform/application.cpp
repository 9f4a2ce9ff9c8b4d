#include "application.h"

namespace keyspell {

QString WithFullStop(const QString &message)
{
    if (message.isEmpty() || message.endsWith(QLatin1Char('.')))
        return message;
    return message + QLatin1Char('.');
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv), dialogs_(std::make_unique<QtDialogs>())
{
    setApplicationName(QStringLiteral("keyspell"));
    // No display name: the window system would add it to every window's title.
    setDesktopFileName(QStringLiteral(KEYSPELL_APP_ID));
}

TApplication::~TApplication() = default;

TApplication *TApplication::instance() { return static_cast<TApplication *>(QCoreApplication::instance()); }

void TApplication::showException(const std::exception &error)
{
    showErrorMessage(QString::fromLocal8Bit(error.what()));
}

void TApplication::showErrorMessage(const QString &message)
{
    dialogs_->showError(activeWindow(), title_, WithFullStop(message));
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showException(error);
    }
    return false;
}

} // namespace keyspell
