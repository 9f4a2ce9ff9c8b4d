#include "written_characters.h"

#include "phone_numbers.h"

namespace keyspell {

namespace {

// Decodes the UTF-8 character at `at`, moving past it; answers U+FFFD for a
// byte that starts none.
char32_t nextCharacter(const std::string &text, size_t &at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    const int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : (first >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    char32_t code = length == 1 ? first : first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    at += length;
    return code;
}

bool isSeparator(char32_t ch)
{
    switch (ch) {
    case ' ': case '\t': case '-': case '.': case '(': case ')': case '/': case '[': case ']':
    case 0x00A0:                 // no-break space
    case 0x202F: case 0x205F:    // narrow no-break space, medium mathematical space
    case 0x2060: case 0xFEFF:    // word joiners
    case 0x2212:                 // minus sign
    case 0x3000:                 // ideographic space
    case 0xFF08: case 0xFF09: case 0xFF0D: case 0xFF0E: case 0xFF0F: // full-width ( ) - . /
        return true;
    default:
        return (ch >= 0x2000 && ch <= 0x200B) || (ch >= 0x2010 && ch <= 0x2015); // spaces; hyphens and dashes
    }
}

// The digit of a Unicode decimal digit (Arabic-Indic, full-width, ...), or -1.
int unicodeDigit(const std::string &character) { return phoneNumbers().unicodeDigit(character); }

} // namespace

bool readWrittenCharacters(const std::string &text, KeypadKind keypad, WrittenCharacters &written,
                           Error &error)
{
    written = WrittenCharacters();
    size_t at = text.find_first_not_of(" \t");
    size_t end = text.size();
    if (at == std::string::npos)
        at = end;
    // A tel: link: the number, without its parameters (";ext=...").
    if (end - at >= 4 && (text.compare(at, 4, "tel:") == 0 || text.compare(at, 4, "TEL:") == 0)) {
        at += 4;
        end = std::min(end, text.find(';', at));
    }
    while (at < end) {
        const size_t start = at;
        char32_t ch = nextCharacter(text, at);
        const std::string character = text.substr(start, at - start);
        if (ch >= 0xFF21 && ch <= 0xFF5A && (ch <= 0xFF3A || ch >= 0xFF41))
            ch = ch - 0xFF21 + 'A'; // full-width letters
        if (ch >= '0' && ch <= '9') {
            written.digits += static_cast<char>(ch);
            written.lettersFrom = written.digits.size();
        } else if (ch < 0x80 && digitOfLetter(static_cast<char>(ch), keypad) >= 0) {
            written.digits += static_cast<char>('0' + digitOfLetter(static_cast<char>(ch), keypad));
        } else if (ch == 'Q' || ch == 'q' || ch == 'Z' || ch == 'z') {
            error = Error(ErrorCode::NotOnClassicKeypad, {std::string(1, static_cast<char>(ch))});
            return false;
        } else if (ch == '+' || ch == 0xFF0B) {
            if (!written.digits.empty() || written.plus) {
                error = Error(ErrorCode::PlusNotFirst);
                return false;
            }
            written.plus = true;
        } else if (isSeparator(ch)) {
        } else if (ch >= 0x80 && ch != 0xFFFD && unicodeDigit(character) >= 0) {
            written.digits += static_cast<char>('0' + unicodeDigit(character));
            written.lettersFrom = written.digits.size();
        } else if (ch < 0x20 || ch == 0x7F || ch == 0xFFFD || (ch >= 0x80 && ch < 0xA0)) {
            error = Error(ErrorCode::ControlCharacter);
            return false;
        } else {
            error = Error(ErrorCode::NotAKeypadCharacter, {character});
            return false;
        }
    }
    return true;
}

} // namespace keyspell
