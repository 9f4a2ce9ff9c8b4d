#pragma once
// A phone number as people write it, read for spelling: the groups kept as
// digits (the country code when the number is written with one and, with
// "keep area code", the national prefix and the area or toll-free code) and
// the rest, which is spelt. `1-800-FLOWERS` is the country code 1 kept and
// 800 356 9377 to spell, or with keep area code 1 and 800 kept and 356 9377.
//
// A number of ten digits or fewer written without a country code is read as
// it always was (see parsePhoneNumber): all of it is spelt, unless keep area
// code is on.
//
// Letters written past the end of the number (1-800-SWITCHME, one letter more
// than the seven digits after 800) are marketing: the network ignores the
// digits they dial. They are kept and spelt, since the keyspells are of what
// the user wrote, and the area code is then kept when the part to spell would
// have more than ten digits (1-800-SWITCH ME); dialled() leaves them out.

#include "keyletters.h"
#include "keyspell_error.h"

#include <string>
#include <vector>

namespace keyspell {

// The most digits a phone number has (E.164), country code included.
constexpr int MaxNumberDigits = 15;

// The longest text read as one number: its fifteen digits with a separator
// after each, a tel: link's parameters, letters past the end. A longer text is
// refused at once, before any digit of it is read.
constexpr size_t MaxWrittenBytes = 120;

struct NumberReading {
    // Where a number without a country code is dialled: a two-letter region
    // (see user_region.h).
    std::string region = "US";
    bool keepAreaCode = false;
    KeypadKind keypad = KeypadKind::Classic;
    // False when only the digits are wanted: a part to spell of more than ten is no error.
    bool spelling = true;
};

struct WrittenNumber {
    std::vector<std::string> kept; // the groups kept as digits, in order
    std::string spelled;           // the digits to spell: 1 to 10
    bool international = false;    // written with + or an international prefix (00, 011)
    bool northAmerican = true;     // of the North American plan (country code 1), or without a code in a region of it
    size_t dialledDigits = 0;      // how many of digits() the network dials

    // All the digits: the kept groups, then the part to spell; no + and no
    // international prefix.
    std::string digits() const;
    // The digits as dialled, without letters written past the number's end.
    std::string dialled() const { return digits().substr(0, dialledDigits); }
    // What the keyspells are written after, as people write the number: in
    // the North American plan each kept group and a hyphen, "1-800-"; else
    // ITU-T E.123's international form, "+33 1 ", or the national groups
    // and a space each, "0800 ".
    std::string keptText() const;
    // The number as the phone's number box holds it: + and the digits when
    // written with + or an international prefix, else the digits (1 and ten
    // digits read the same without a +).
    std::string boxText() const { return (international ? "+" : "") + digits(); }
};

// Reads `text`; answers false with the error in `error` when it is no number,
// is longer than MaxWrittenBytes, has more than 15 digits, starts with a
// label (a word apart from the number, "Tel 555 1234"; a word in capitals
// without a colon or a dot is the number's letters, "HE 556 WORLD"), or leaves more than ten digits to spell (when
// spelling), or needs libphonenumber's module and it is missing (see
// phone_numbers.h).
bool readWrittenNumber(const std::string &text, const NumberReading &how, WrittenNumber &number, Error &error);

// The two ways readWrittenNumber reads, first the one, else the other.
// A plain number, read without libphonenumber: ASCII digits, keypad letters
// and the separators of parsePhoneNumber, no +, at most ten digits, keep
// area code off. Answers false, with nothing to say, for any other text.
bool readPlainNumber(const std::string &text, const NumberReading &how, WrittenNumber &number);
// Any number, with libphonenumber's knowledge of every country.
bool readNumberInFull(const std::string &text, const NumberReading &how, WrittenNumber &number, Error &error);

// Whether `region` is a two-letter region libphonenumber knows ("US", "GB");
// throws PhoneNumbersMissing when its module is missing.
bool isKnownRegion(const std::string &region);

} // namespace keyspell
