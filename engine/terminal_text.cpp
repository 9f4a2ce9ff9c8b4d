/*
 * Walks the text one decoded character at a time, appending either the character's own bytes or a
 * printable ASCII escape to the result, so malformed input never stops it.
 */
#include "terminal_text.h"

#include "utf8_text.h"

#include <cstdio>

namespace keyspell {

std::string visibleOnTerminal(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    char code[16];
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const char32_t ch = decodeCharacter(text, at);
        // Tested first: NotUtf8 matches no later range, so the raw byte would otherwise be copied
        // through.
        if (ch == NotUtf8) {
            // Decoding moved on one byte only, so a cut E2 82 gives \xE2\x82.
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(text[start]));
            shown += code;
        } else if (ch == 0) {
            shown += "\\0";
        } else if (ch == '\t') {
            shown += "\\t";
        } else if (ch == '\n') {
            shown += "\\n";
        } else if (ch == '\r') {
            shown += "\\r";
        } else if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || isHiddenFormatting(ch)) {
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
            shown += code;
        } else {
            shown.append(text.substr(start, at - start));
        }
    }
    return shown;
}

} // namespace keyspell
