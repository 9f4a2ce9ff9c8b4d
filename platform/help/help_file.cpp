/*
 * Turns the text of a help file into a map of topics keyed by context number, and keeps a list of
 * the topic lines it refused. load() reads the bytes, hands them to parse() as UTF-8 and treats a
 * text without topics as a failure. parse() splits the text at its topic lines; it starts by
 * dropping what was held before, so a second call replaces the first one's topics.
 */
#include "help_file.h"

#include "error_text.h"
#include "file_paths.h"

#include "inout_error.h"
#include "small_file.h"

#include <QFile>
#include <QRegularExpression>
#include <climits>

namespace keyspell {

bool HelpFile::load(const std::string &path, QString *error)
{
    const auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        // A failed load leaves neither an earlier file's topics nor this one's problems; the
        // message is all the caller gets.
        topics_.clear();
        problems_.clear();
        return false;
    };
    std::optional<std::string> bytes;
    try {
        bytes = readSmallFile(path, MaxBytes);
    } catch (const InOutError &e) {
        return fail(tr("Cannot open the help file %1: %2").arg(displayPath(path), errorText(e.error())));
    }
    if (!bytes)
        return fail(tr("Cannot open the help file %1: No such file or directory").arg(displayPath(path)));
    parse(QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size())), displayPath(path));
    if (topics_.isEmpty())
        return fail(tr("The help file %1 holds no help topics").arg(displayPath(path)));
    return true;
}

void HelpFile::parse(const QString &text, const QString &fileName)
{
    static const QRegularExpression topicLine(QStringLiteral("^@topic(?:\\s+(\\d+)(?:\\s+(.*))?)?$"));
    topics_.clear();
    problems_.clear();
    int current = -1; // the topic the body lines belong to; -1 before the first or after a refused one
    QStringList body;
    // A topic's body is complete only at the next topic line or at the end of the text, so this
    // runs at both.
    auto finish = [&]() {
        if (current >= 0)
            topics_[current].markdown = body.join(QLatin1Char('\n')).trimmed();
        body.clear();
    };
    int lineNumber = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        ++lineNumber;
        const QString trimmed = line.trimmed();
        // "@topics" is body text: a space or nothing must follow the 6 characters of "@topic".
        if (!trimmed.startsWith(QLatin1String("@topic")) || (trimmed.size() > 6 && !trimmed.at(6).isSpace())) {
            if (current >= 0)
                body << line;
            continue;
        }
        finish();
        current = -1;
        const auto match = topicLine.match(trimmed);
        bool inRange = false;
        // A missing number, or one too large for an int, leaves inRange false and is refused.
        const int context = match.hasMatch() ? match.captured(1).toInt(&inRange) : 0;
        if (!inRange) {
            problems_ << tr("%1 line %2: \"%3\" is no topic line: it needs a context number from 0 to %4")
                             .arg(fileName)
                             .arg(lineNumber)
                             .arg(trimmed.left(40))
                             .arg(INT_MAX);
            continue;
        }
        current = context;
        // A number used twice keeps the later title and, through finish(), the later body.
        topics_[current].title = match.captured(2).trimmed();
    }
    finish();
}

} // namespace keyspell
