#include "number_in_text.h"

#include "phone_numbers.h"
#include "utf8_text.h"
#include "written_characters.h"

#include <unordered_map>

namespace keyspell {

namespace {

bool isAsciiDigit(char32_t ch) { return ch >= '0' && ch <= '9'; }
bool isUpper(char32_t ch) { return ch >= 'A' && ch <= 'Z'; }
bool isLetter(char32_t ch) { return isUpper(ch) || (ch >= 'a' && ch <= 'z'); }
bool isSpace(char32_t ch) { return ch == ' ' || ch == '\t' || ch == 0x00A0 || ch == 0x202F || ch == 0x3000; }
bool isPlus(char32_t ch) { return ch == '+' || ch == 0xFF0B; }

// Reads a text's characters once, front to back, each told as the number
// reader sees it. Every step moves forward: nothing is read twice but the
// one character looked at before it is taken.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ >= text_.size(); }
    size_t position() const { return at_; }
    void moveTo(size_t position) { at_ = position; }

    // The next character, without moving past it; `next` is where it ends.
    char32_t peek(size_t &next) const
    {
        next = at_;
        return decodeCharacter(text_, next);
    }
    char32_t take()
    {
        size_t next;
        const char32_t ch = peek(next);
        at_ = next;
        return ch;
    }

    // Whether `ch` is a decimal digit of any script; the module is asked
    // once for each character, and not at all for ASCII.
    bool isDigit(char32_t ch, size_t start, size_t end)
    {
        if (ch < 0x80)
            return isAsciiDigit(ch);
        if (ch == NotUtf8 || isNumberSeparator(ch))
            return false;
        const auto known = digits_.find(ch);
        if (known != digits_.end())
            return known->second;
        const bool digit = phoneNumbers().unicodeDigit(std::string(text_.substr(start, end - start))) >= 0;
        digits_.emplace(ch, digit);
        return digit;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
    std::unordered_map<char32_t, bool> digits_;
};

// One stretch of text that may be a number: from a +, ( or digit, through
// digits and separators, and letters joined to them ("1-800-FLOWERS",
// "555-CALL") or a word of capitals after a space ("1 800 FLOWERS").
struct Candidate {
    size_t start = 0, end = 0; // end: after its last digit or letter
    bool letters = false;
    int digits = 0;
    bool tooLong = false; // longer than any number is written: not kept
};

// Reads a word of letters at the scanner, taking it when it is joined to the
// number (after a hyphen or a dot: any letters) or, after a space or a
// digit, when it is all capitals and ends where the letters do.
bool takeWord(TextScanner &scanner, bool joined)
{
    const size_t start = scanner.position();
    bool capitals = true;
    size_t next;
    while (!scanner.atEnd()) {
        const char32_t ch = scanner.peek(next);
        if (!isLetter(ch))
            break;
        capitals = capitals && isUpper(ch);
        scanner.moveTo(next);
    }
    if (joined || capitals)
        return true;
    scanner.moveTo(start);
    return false;
}

// The candidate that starts at the scanner, which is at a +, ( or digit; the
// scanner ends after it. Answers false, the scanner past what was read, when
// the + or ( is followed by no digit.
bool readCandidate(TextScanner &scanner, Candidate &candidate)
{
    candidate = Candidate();
    candidate.start = scanner.position();
    size_t next;
    // Before the first digit: a + and separators.
    for (;;) {
        const size_t here = scanner.position();
        if (scanner.atEnd())
            return false;
        const char32_t ch = scanner.peek(next);
        if (scanner.isDigit(ch, here, next))
            break;
        if (!(isNumberSeparator(ch) || (isPlus(ch) && here == candidate.start)))
            return false;
        scanner.moveTo(next);
    }
    char32_t previous = 0;
    bool inWord = false;
    while (!scanner.atEnd()) {
        const size_t here = scanner.position();
        const char32_t ch = scanner.peek(next);
        if (scanner.isDigit(ch, here, next)) {
            ++candidate.digits;
        } else if (isLetter(ch)) {
            const bool joined = inWord || previous == '-' || previous == '.' || isLetter(previous);
            if (!takeWord(scanner, joined))
                break;
            candidate.letters = true;
            inWord = true;
            previous = 'A';
            candidate.end = scanner.position();
            if (candidate.end - candidate.start > MaxWrittenBytes)
                candidate.tooLong = true;
            continue;
        } else if (!isNumberSeparator(ch) || (inWord && isSpace(ch))) {
            break; // after letters, only hyphens and dots go on
        }
        if (isSpace(ch))
            inWord = false;
        previous = ch;
        scanner.moveTo(next);
        if (!isNumberSeparator(ch))
            candidate.end = next;
        if (next - candidate.start > MaxWrittenBytes)
            candidate.tooLong = true;
    }
    return true;
}

// Whether libphonenumber finds a number in a candidate of digits only
// (which a date or a price is not); `found` is then what it found.
bool isNumberOfDigits(const std::string &candidate, const std::string &region, std::string &found)
{
    size_t start;
    return phoneNumbers().firstNumberInText(candidate, region, start, found);
}

// Where a text longer than `limit` may be cut: not inside a character.
size_t cutBefore(const std::string &text, size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80)
        --limit;
    return limit;
}

} // namespace

bool findNumberInText(const std::string &text, const NumberReading &how, WrittenNumber &number, Error &error)
{
    if (readWrittenNumber(text, how, number, error))
        return true;
    const Error wholeError = text.size() <= MaxWrittenBytes ? error : Error();
    const size_t readBytes = cutBefore(text, MaxPastedBytes);
    const std::string_view read(text.data(), readBytes);
    if (!isUtf8(read)) {
        error = Error(ErrorCode::NotUtf8);
        return false;
    }
    try {
        TextScanner scanner(read);
        bool skippedLong = false;
        while (!scanner.atEnd()) {
            size_t next;
            const size_t here = scanner.position();
            const char32_t ch = scanner.peek(next);
            if (!(isPlus(ch) || ch == '(' || ch == 0xFF08 || scanner.isDigit(ch, here, next))) {
                scanner.moveTo(next);
                continue;
            }
            Candidate candidate;
            if (!readCandidate(scanner, candidate))
                continue; // the scanner is at what ended it, which may start a number
            if (candidate.tooLong) {
                skippedLong = true;
                continue;
            }
            std::string found(read.substr(candidate.start, candidate.end - candidate.start));
            if (!candidate.letters && !isNumberOfDigits(found, how.region, found))
                continue;
            return readWrittenNumber(found, how, number, error);
        }
        if (skippedLong)
            error = Error(ErrorCode::DigitsRunOnTooLong, {std::to_string(MaxNumberDigits)});
        else if (readBytes < text.size())
            error = Error(ErrorCode::NoNumberInFirstPart, {std::to_string(MaxPastedBytes >> 20)});
        else if (wholeError.code != ErrorCode::None)
            error = wholeError;
        else
            error = Error(ErrorCode::NoNumberInText);
    } catch (const PhoneNumbersMissing &missing) {
        error = missing.error();
    }
    return false;
}

} // namespace keyspell
