#include "latin_letters.h"

namespace keyspell {

namespace {

constexpr char32_t FirstFolded = 0x00C0;
constexpr char32_t LastFolded = 0x017F;

// What each code point from U+00C0 to U+017F folds to, sixteen a row: its base
// letter, '*' for a letter written with two (see twoLetters), '.' for a sign
// that is no letter (the multiplication and division signs).
const char BaseLetters[] =
    "AAAAAA*CEEEEIIII"  // U+00C0  À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
    "DNOOOOO.OUUUUY**"  // U+00D0  Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    "aaaaaa*ceeeeiiii"  // U+00E0  à á â ã ä å æ ç è é ê ë ì í î ï
    "dnooooo.ouuuuy*y"  // U+00F0  ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
    "AaAaAaCcCcCcCcDd"  // U+0100  Ā ā Ă ă Ą ą Ć ć Ĉ ĉ Ċ ċ Č č Ď ď
    "DdEeEeEeEeEeGgGg"  // U+0110  Đ đ Ē ē Ĕ ĕ Ė ė Ę ę Ě ě Ĝ ĝ Ğ ğ
    "GgGgHhHhIiIiIiIi"  // U+0120  Ġ ġ Ģ ģ Ĥ ĥ Ħ ħ Ĩ ĩ Ī ī Ĭ ĭ Į į
    "Ii**JjKkkLlLlLlL"  // U+0130  İ ı Ĳ ĳ Ĵ ĵ Ķ ķ ĸ Ĺ ĺ Ļ ļ Ľ ľ Ŀ
    "lLlNnNnNn*NnOoOo"  // U+0140  ŀ Ł ł Ń ń Ņ ņ Ň ň ŉ Ŋ ŋ Ō ō Ŏ ŏ
    "Oo**RrRrRrSsSsSs"  // U+0150  Ő ő Œ œ Ŕ ŕ Ŗ ŗ Ř ř Ś ś Ŝ ŝ Ş ş
    "SsTtTtTtUuUuUuUu"  // U+0160  Š š Ţ ţ Ť ť Ŧ ŧ Ũ ũ Ū ū Ŭ ŭ Ů ů
    "UuUuWwYyYZzZzZzs"; // U+0170  Ű ű Ų ų Ŵ ŵ Ŷ ŷ Ÿ Ź ź Ż ż Ž ž ſ
static_assert(sizeof BaseLetters - 1 == LastFolded - FirstFolded + 1, "one letter a code point");

const char *twoLetters(char32_t letter)
{
    switch (letter) {
    case 0x00C6: return "AE";
    case 0x00DE: return "TH";
    case 0x00DF: return "ss";
    case 0x00E6: return "ae";
    case 0x00FE: return "th";
    case 0x0132: return "IJ";
    case 0x0133: return "ij";
    case 0x0149: return "'n"; // the apostrophe stays: not a word of letters
    case 0x0152: return "OE";
    case 0x0153: return "oe";
    default: return nullptr;
    }
}

// Accents written after their letter (text in decomposed form): é as e and U+0301.
bool isCombiningAccent(char32_t code) { return code >= 0x0300 && code <= 0x036F; }

// The code point of the two-byte sequence at `text[at]`, or 0 when it is none.
// Everything folded lies in U+00C0..U+036F, all of which UTF-8 writes in two bytes.
char32_t twoByteCodePoint(std::string_view text, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0xC2 || lead > 0xDF || at + 1 >= text.size())
        return 0;
    const auto trail = static_cast<unsigned char>(text[at + 1]);
    if ((trail & 0xC0) != 0x80)
        return 0;
    return static_cast<char32_t>((lead & 0x1F) << 6 | (trail & 0x3F));
}

} // namespace

std::string foldLatinLetters(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const char32_t code = twoByteCodePoint(text, at);
        if (code >= FirstFolded && code <= LastFolded && BaseLetters[code - FirstFolded] != '.') {
            const char base = BaseLetters[code - FirstFolded];
            folded += base == '*' ? twoLetters(code) : std::string(1, base);
            at += 2;
        } else if (isCombiningAccent(code)) {
            at += 2;
        } else {
            folded += text[at++];
        }
    }
    return folded;
}

std::string foldAccentedLetter(std::string_view character)
{
    const char32_t code = character.size() == 2 ? twoByteCodePoint(character, 0) : 0;
    if (code < FirstFolded || code > LastFolded || code == 0x0131 || code == 0x0138 || code == 0x017F ||
        BaseLetters[code - FirstFolded] == '.')
        return {};
    const std::string folded = foldLatinLetters(character);
    for (const char letter : folded)
        if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')))
            return {}; // the n with an apostrophe
    return folded;
}

} // namespace keyspell
