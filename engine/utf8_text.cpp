#include "utf8_text.h"

namespace keyspell {

char32_t decodeCharacter(std::string_view text, size_t &at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80) {
        ++at;
        return first;
    }
    // The shortest form only: C0 and C1 never start one, E0 and F0 need a
    // second byte high enough, ED none that makes a surrogate, F4 none past U+10FFFF.
    const int length = first >= 0xC2 && first <= 0xDF   ? 2
                       : first >= 0xE0 && first <= 0xEF ? 3
                       : first >= 0xF0 && first <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || text.size() - at < static_cast<size_t>(length)) {
        ++at;
        return NotUtf8;
    }
    const unsigned char second = byte(at + 1);
    const unsigned char low = first == 0xE0 ? 0xA0 : first == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = first == 0xED ? 0x9F : first == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) {
        ++at;
        return NotUtf8;
    }
    char32_t code = first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return NotUtf8;
        }
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    at += length;
    return code;
}

bool isUtf8(std::string_view text)
{
    for (size_t at = 0; at < text.size();)
        if (decodeCharacter(text, at) == NotUtf8)
            return false;
    return true;
}

bool isDirectionMark(char32_t ch)
{
    return ch == 0x200E || ch == 0x200F || ch == 0x061C || (ch >= 0x202A && ch <= 0x202E) ||
           (ch >= 0x2066 && ch <= 0x2069);
}

bool isHiddenFormatting(char32_t ch)
{
    return ch == 0x061C                      // Arabic letter mark
           || (ch >= 0x200B && ch <= 0x200F) // zero-width space and joiners, LRM, RLM
           || (ch >= 0x2028 && ch <= 0x202E) // line and paragraph separators, embeddings and overrides
           || (ch >= 0x2060 && ch <= 0x206F) // word joiner, invisible operators, isolates
           || ch == 0xFEFF;                  // zero-width no-break space
}

} // namespace keyspell
