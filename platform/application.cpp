/*
 * Puts error messages into the user's language and shows them in the error box, including those of
 * exceptions that escape event handling. A message is first compared with the fixed texts, then
 * with the patterns that have varying parts; after that it gets its full stop and goes to the
 * dialogs object. One that matches nothing is shown in the wording it came with. Matching is done
 * on the English text, so a table entry must agree with its message letter for letter, or the
 * message stays untranslated.
 */
#include "application.h"

#include <QRegularExpression>
#include <optional>

namespace keyspell {

namespace {

// The fixed messages the engine and the number reader give, which reach the
// error box alone or after a colon ("Cannot write X: File access denied").
// Texts of the system (strerror) come translated by the C library already.
const char *const EngineMessages[] = {
    QT_TRANSLATE_NOOP("keyspell::Application", "File not found"),
    QT_TRANSLATE_NOOP("keyspell::Application", "File access denied"),
    QT_TRANSLATE_NOOP("keyspell::Application", "Not a Keyspell dictionary"),
    QT_TRANSLATE_NOOP("keyspell::Application", "Read beyond end of file"),
    QT_TRANSLATE_NOOP("keyspell::Application", "the file ended early"),
    QT_TRANSLATE_NOOP("keyspell::Application", "not a Keyspell levels file, or a damaged one"),
    QT_TRANSLATE_NOOP("keyspell::Application",
                      "made for another dictionary (build both again with keyspell-dict build)"),
    QT_TRANSLATE_NOOP("keyspell::Application", "no temporary file could be made beside it"),
    QT_TRANSLATE_NOOP("keyspell::Application", "it is a folder, not a regular file"),
    QT_TRANSLATE_NOOP("keyspell::Application", "it is a device, not a regular file"),
    QT_TRANSLATE_NOOP("keyspell::Application", "it is a FIFO, not a regular file"),
    QT_TRANSLATE_NOOP("keyspell::Application", "it is a socket, not a regular file"),
    QT_TRANSLATE_NOOP("keyspell::Application", "it is a symlink of another user in a shared folder"),
    QT_TRANSLATE_NOOP("keyspell::Application", "it is a symlink that leads to no file"),
    QT_TRANSLATE_NOOP("keyspell::Application", "the number has no digits"),
    QT_TRANSLATE_NOOP("keyspell::Application", "a + comes only before the number's first digit"),
    QT_TRANSLATE_NOOP("keyspell::Application", "a control character or a byte that is not UTF-8 is not a digit, "
                                               "a keypad letter or a separator"),
    QT_TRANSLATE_NOOP("keyspell::Application", "letters only: a number of more than ten digits starts with its "
                                               "digits, as 1-800-FLOWERS does"),
};

// Messages of the number reader with a part that varies (%1, %2, %3): each
// is matched at the end of what the box shows and given its translation with
// the same parts.
const char *const EnginePatterns[] = {
    QT_TRANSLATE_NOOP("keyspell::Application", "after %1 the number leaves %2 digits to spell; at most ten — try %3"),
    QT_TRANSLATE_NOOP("keyspell::Application", "after %1 the number leaves %2 digits to spell; at most ten"),
    QT_TRANSLATE_NOOP("keyspell::Application", "the number leaves %1 digits to spell; at most ten — try %2"),
    QT_TRANSLATE_NOOP("keyspell::Application", "the number leaves %1 digits to spell; at most ten"),
    QT_TRANSLATE_NOOP("keyspell::Application", "the number has %1 digits; at most %2 are allowed"),
    QT_TRANSLATE_NOOP("keyspell::Application", "the number has no digits after its country code %1"),
    QT_TRANSLATE_NOOP("keyspell::Application", "no country has a calling code that +%1 starts with"),
    QT_TRANSLATE_NOOP("keyspell::Application",
                      "%1 is on no key of the classic keypad (there is no Q and no Z; --keypad modern has them)"),
    QT_TRANSLATE_NOOP("keyspell::Application", "%1 is not a digit, a keypad letter or a separator"),
};

// A part of a message quoted as 'this', in the quotation marks of the
// user's language.
QString requoted(const QString &part)
{
    // A lone ' both starts and ends with the mark, so the size is tested first. 'Q' has size 3 and
    // gives mid(1, 1), the bare Q; a part without both marks is returned as it is.
    if (part.size() < 2 || !part.startsWith(QLatin1Char('\'')) || !part.endsWith(QLatin1Char('\'')))
        return part;
    return QCoreApplication::translate("keyspell::Application", "'%1'", "quotation marks around a quoted part")
        .arg(part.mid(1, part.size() - 2));
}

// `message` when it ends in the pattern, translated; else nothing.
std::optional<QString> translatedPattern(const QString &message, const char *pattern)
{
    // Only %1 to %3 are recognised; a pattern with a %4 would need this range and the switch below
    // widened together.
    static const QRegularExpression placeholder(QStringLiteral("%[1-3]"));
    const QString english = QString::fromUtf8(pattern);
    // Group 1 is what comes before the message, up to a colon and space. It is greedy, so for a
    // pattern that begins with %1 it takes in the last such colon it can, rather than leaving that
    // text to %1.
    QString expression = QStringLiteral("^(.*: )?");
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(english); it.hasNext();) {
        const QRegularExpressionMatch at = it.next();
        // The fixed text is escaped because it holds characters such as ( ; and + that could mean
        // something in an expression. "the number has %1 digits; at most %2 are allowed" becomes,
        // escapes aside, "^(.*: )?the number has (.+) digits; at most (.+) are allowed$".
        expression += QRegularExpression::escape(english.mid(from, at.capturedStart() - from)) + QStringLiteral("(.+)");
        from = at.capturedEnd();
    }
    expression += QRegularExpression::escape(english.mid(from)) + QStringLiteral("$");
    // The dot has to match line breaks too, or a message with one in its leading text or in a
    // varying part would stay untranslated.
    const QRegularExpressionMatch match =
        QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption).match(message);
    if (!match.hasMatch())
        return std::nullopt;
    const QString ours = QCoreApplication::translate("keyspell::Application", pattern);
    // Groups are numbered by position, so the English pattern must use %1, %2, %3 in that order;
    // the translation may reorder them.
    const auto part = [&match](int i) { return requoted(match.captured(i)); };
    // Group 1 is the leading text, so index 2 means one varying part and 4 means three. The parts
    // go into a single arg call: chained calls would also replace a "%2" that came in with the
    // first part. A pattern without placeholders ends in the default and is never translated; such
    // a text belongs in EngineMessages.
    switch (match.lastCapturedIndex()) {
    case 2: return match.captured(1) + ours.arg(part(2));
    case 3: return match.captured(1) + ours.arg(part(2), part(3));
    case 4: return match.captured(1) + ours.arg(part(2), part(3), part(4));
    default: return std::nullopt;
    }
}

} // namespace

QString translatedEngineMessage(const QString &message)
{
    for (const char *known : EngineMessages) {
        const QString english = QString::fromUtf8(known);
        const QString ours = QCoreApplication::translate("keyspell::Application", known);
        if (message == english)
            return ours;
        // The colon and space are required, so a message that merely happens to end in the same
        // words is left alone. For "Cannot write X: File access denied", 18 characters are cut off
        // and "Cannot write X: " stays in front of the translation.
        const QString tail = QStringLiteral(": ") + english;
        if (message.endsWith(tail))
            return message.chopped(english.size()) + ours;
    }
    for (const char *pattern : EnginePatterns)
        if (const std::optional<QString> ours = translatedPattern(message, pattern))
            return *ours;
    return message;
}

QString withFullStop(const QString &message)
{
    // An empty message stays empty instead of becoming a lone full stop.
    if (message.isEmpty() || message.endsWith(QLatin1Char('.')))
        return message;
    return message + QLatin1Char('.');
}

// QApplication keeps the reference to argc, so argc and argv must outlive this object.
Application::Application(int &argc, char **argv)
    : QApplication(argc, argv), dialogs_(std::make_unique<QtDialogs>())
{
    setApplicationName(QStringLiteral("keyspell"));
    // No display name: the window system would add it to every window's title.
    setDesktopFileName(QStringLiteral(KEYSPELL_APP_ID));
}

Application::~Application() = default;

// The cast is unchecked: it holds only while the program's one application object is an
// Application. Before that object exists the result is null.
Application *Application::instance() { return static_cast<Application *>(QCoreApplication::instance()); }

void Application::showException(const std::exception &error)
{
    showErrorMessage(QString::fromLocal8Bit(error.what()));
}

void Application::showErrorMessage(const QString &message)
{
    // Translation comes before the full stop, because the known texts are matched at the message's
    // end and have no stop there. With no active window the parent is null.
    dialogs_->showError(activeWindow(), title_, withFullStop(translatedEngineMessage(message)));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Qt's event loop is not made for exceptions passing through it, so they end here and the
    // program runs on. The event then counts as not handled. Something thrown that is not a
    // std::exception still gets through.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showException(error);
    }
    return false;
}

} // namespace keyspell
