#pragma once
// UTF-8 read strictly, as text from outside the program must be: an overlong
// form ("\xC0\xB0" for '0'), a surrogate, a code point past U+10FFFF, a cut
// sequence or a stray continuation byte is no character.

#include <string_view>

namespace keyspell {

// What decodeCharacter answers for bytes that are not UTF-8.
constexpr char32_t NotUtf8 = 0xFFFFFFFF;

// Decodes the character at `at` and moves past it; for bytes that are not
// UTF-8, answers NotUtf8 and moves past one byte.
char32_t decodeCharacter(std::string_view text, size_t &at);

// Whether all of `text` is UTF-8.
bool isUtf8(std::string_view text);

// Direction marks and isolates (LRM, RLM, ALM, embeddings, overrides and
// isolates): invisible, and put around numbers by right-to-left text.
bool isDirectionMark(char32_t ch);

// The invisible formatting characters that reorder or hide text: direction
// marks, zero-width spaces and joiners, line and paragraph separators,
// invisible operators, the byte order mark. Shown as U+XXXX in messages.
bool isHiddenFormatting(char32_t ch);

} // namespace keyspell
