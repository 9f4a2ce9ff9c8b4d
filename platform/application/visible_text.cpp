/*
 * Rewrites text one Unicode code point at a time, so a surrogate pair is handled as one character,
 * and replaces control and hidden characters with a backslash escape or a U+ number.
 */
#include "visible_text.h"

#include "utf8_text.h"

#include <QList>

namespace keyspell {

namespace {

// Pads to at least four hex digits: 0x1B gives U+001B, while 0xE0001 keeps its five.
QString codePoint(uint ch) { return QStringLiteral("U+%1").arg(ch, 4, 16, QLatin1Char('0')).toUpper(); }

} // namespace

QString visibleText(const QString &text, bool keepLineFeeds)
{
    QString shown;
    shown.reserve(text.size());
    for (const uint ch : text.toUcs4()) {
        if (ch == '\n' && keepLineFeeds)
            shown += QLatin1Char('\n');
        else if (ch == 0)
            shown += QStringLiteral("\\0");
        else if (ch == '\n')
            shown += QStringLiteral("\\n");
        else if (ch == '\r')
            shown += QStringLiteral("\\r");
        else if (ch == '\t')
            shown += QStringLiteral("\\t");
        else if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || isHiddenFormatting(ch) || (ch >= 0xD800 && ch <= 0xDFFF))
            shown += codePoint(ch);
        else
            shown += QString::fromUcs4(reinterpret_cast<const char32_t *>(&ch), 1);
    }
    return shown;
}

} // namespace keyspell
