/*
 * Splits a help text into topics keyed by context number; load passes the whole file to parse,
 * which replaces the earlier topics.
 */
#include "help_file.h"

#include <QFile>
#include <QRegularExpression>

namespace keyspell {

bool HelpFile::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("Cannot open the help file %1: %2").arg(path, file.errorString());
        return false;
    }
    // A failed open returns before this, so the earlier topics stay.
    parse(QString::fromUtf8(file.readAll()));
    if (topics_.isEmpty()) {
        if (error)
            *error = QStringLiteral("The help file %1 holds no help topics").arg(path);
        return false;
    }
    return true;
}

void HelpFile::parse(const QString &text)
{
    static const QRegularExpression topicLine(QStringLiteral("^@topic\\s+(\\d+)\\s*(.*)$"));
    topics_.clear();
    int current = -1;
    QStringList body;
    // Must run before current changes, or the gathered lines would go to the wrong topic.
    auto finish = [&]() {
        if (current >= 0)
            topics_[current].markdown = body.join(QLatin1Char('\n')).trimmed();
        body.clear();
    };
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const auto match = topicLine.match(line.trimmed());
        if (match.hasMatch()) {
            finish();
            current = match.captured(1).toInt();
            // A repeated number overwrites the earlier title, and finish then its body.
            topics_[current].title = match.captured(2).trimmed();
        } else if (current >= 0) {
            body << line;
        }
    }
    // No topic line follows the last body, so it is stored here.
    finish();
}

} // namespace keyspell
