#pragma once
// The application object: its title, its dialogs, and its standard error box,
// which shows every exception that escapes an event handler and carries on.

#include "dialogs.h"
#include "keyspell_error.h"

#include <QApplication>
#include <exception>
#include <memory>

namespace keyspell {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;

    static Application *instance();

    QString title() const { return title_; }
    void setTitle(const QString &title) { title_ = title; }

    Dialogs &dialogs() { return *dialogs_; }
    // Replaces the dialogs (tests script them); the application owns them.
    void setDialogs(std::unique_ptr<Dialogs> dialogs) { dialogs_ = std::move(dialogs); }

    // The standard error box: the message with a full stop added, under the
    // title; a KeyspellError's errorText (error_text.h), a ShownError's message.
    void showException(const std::exception &error);
    void showErrorMessage(const QString &message);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    QString title_ = QStringLiteral("Keyspell/32");
    std::unique_ptr<Dialogs> dialogs_;
};

// An error the window words itself, already in the user's language, for
// the standard error box.
class ShownError : public std::exception {
public:
    explicit ShownError(const QString &message) : message_(message), bytes_(message.toUtf8()) {}
    QString message() const { return message_; }
    const char *what() const noexcept override { return bytes_.constData(); }

private:
    QString message_;
    QByteArray bytes_;
};

// The message as the error box shows it: with a full stop unless it ends in one.
QString withFullStop(const QString &message);

// Runs an event handler; an exception it throws goes to the standard error box.
template <typename Handler>
void runGuarded(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        Application::instance()->showException(error);
    }
}

} // namespace keyspell
