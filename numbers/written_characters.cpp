#include "written_characters.h"

#include "latin_letters.h"
#include "phone_numbers.h"
#include "utf8_text.h"

namespace keyspell {

bool isNumberSeparator(char32_t ch)
{
    switch (ch) {
    case ' ':
    case '\t':
    case '-':
    case '.':
    case '(':
    case ')':
    case '/':
    case '[':
    case ']':
    case 0x00A0: // no-break space
    case 0x202F:
    case 0x205F: // narrow no-break space, medium mathematical space
    case 0x2060:
    case 0xFEFF: // word joiners
    case 0x2212: // minus sign
    case 0x3000: // ideographic space
    case 0xFF08:
    case 0xFF09:
    case 0xFF0D:
    case 0xFF0E:
    case 0xFF0F: // full-width ( ) - . /
        return true;
    default:
        return isDirectionMark(ch) || (ch >= 0x2000 && ch <= 0x200B) ||
               (ch >= 0x2010 && ch <= 0x2015); // spaces; hyphens and dashes
    }
}

namespace {

// The digit of a Unicode decimal digit (Arabic-Indic, full-width, ...), or -1.
int unicodeDigit(const std::string &character) { return phoneNumbers().unicodeDigit(character); }

Error classicKeypadLacks(char letter) { return Error(ErrorCode::NotOnClassicKeypad, {std::string(1, letter)}); }

// The digits of an accented letter's keys, folded as the dictionary builder
// folds words (É is E, ß is ss); false with no error for a character that is
// no accented letter.
bool accentedLetterDigits(const std::string &character, KeypadKind keypad, std::string &digits, Error &error)
{
    const std::string folded = foldAccentedLetter(character);
    digits.clear();
    for (const char letter : folded) {
        const int digit = digitOfLetter(letter, keypad);
        if (digit < 0) {
            error = classicKeypadLacks(letter);
            return false;
        }
        digits += static_cast<char>('0' + digit);
    }
    return !folded.empty();
}

} // namespace

bool readWrittenCharacters(const std::string &text, KeypadKind keypad, WrittenCharacters &written, Error &error)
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
    std::string letterDigits;
    Error why;
    while (at < end) {
        const size_t start = at;
        char32_t ch = decodeCharacter(text, at);
        // U+FFFD is what a program that read bytes that were not UTF-8 put in their place.
        if (ch == NotUtf8 || ch == 0xFFFD) {
            error = Error(ErrorCode::NotUtf8);
            return false;
        }
        const std::string character = text.substr(start, at - start);
        if (ch >= 0xFF21 && ch <= 0xFF5A && (ch <= 0xFF3A || ch >= 0xFF41))
            ch = ch - 0xFF21 + 'A'; // full-width letters
        if (ch >= '0' && ch <= '9') {
            written.digits += static_cast<char>(ch);
            written.lettersFrom = written.digits.size();
        } else if (ch < 0x80 && digitOfLetter(static_cast<char>(ch), keypad) >= 0) {
            written.digits += static_cast<char>('0' + digitOfLetter(static_cast<char>(ch), keypad));
        } else if (ch == 'Q' || ch == 'q' || ch == 'Z' || ch == 'z') {
            error = classicKeypadLacks(static_cast<char>(ch));
            return false;
        } else if (ch == '+' || ch == 0xFF0B) {
            if (!written.digits.empty() || written.plus) {
                error = Error(ErrorCode::PlusNotFirst);
                return false;
            }
            written.plus = true;
        } else if (isNumberSeparator(ch)) {
        } else if (ch >= 0x0300 && ch <= 0x036F && start > 0) {
            // a combining accent, written after its letter (E and U+0301 for É)
        } else if (ch >= 0xC0 && accentedLetterDigits(character, keypad, letterDigits, why)) {
            written.digits += letterDigits;
        } else if (why.code != ErrorCode::None) {
            error = why;
            return false;
        } else if (ch >= 0x80 && unicodeDigit(character) >= 0) {
            written.digits += static_cast<char>('0' + unicodeDigit(character));
            written.lettersFrom = written.digits.size();
        } else if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0)) {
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
