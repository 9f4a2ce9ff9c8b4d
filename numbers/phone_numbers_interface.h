#pragma once
// What the number reader asks libphonenumber, as the module
// libkeyspell-phonenumbers.so answers it. libphonenumber brings protobuf, ICU
// and abseil with it, whose loading and start-up cost more than a whole run of
// keyspell-words on a plain number, so the programs load the module only when
// a number needs it (see phone_numbers.h). The module and the programs are
// built together; the version tells a module of another build.

#include <cstddef>
#include <string>

namespace keyspell {

// Raised with every change to PhoneNumbersInterface.
constexpr int PhoneNumbersInterfaceVersion = 2;

struct PhoneNumbersInterface {
    int version;
    // Whether `region` is a two-letter region libphonenumber knows ("US", "GB").
    bool (*isKnownRegion)(const std::string &region);
    // The digit of one UTF-8 character that is a Unicode decimal digit
    // (Arabic-Indic, full-width, ...), or -1.
    int (*unicodeDigit)(const std::string &character);
    // The country code of a region libphonenumber knows (1 for US and CA), or 0.
    int (*countryCodeOfRegion)(const std::string &region);
    // The country code that starts `digits`, or 0.
    int (*countryCodeAtStart)(const std::string &digits);
    // The length of an international prefix (00, 011, ...) that starts
    // `digits` in `region`, or 0; the country code after it in `countryCode`.
    size_t (*internationalPrefixLength)(const std::string &digits, const std::string &region, int &countryCode);
    // How many of the national digits, written after the country code
    // `countryCode` (> 0) or in `region`, the network dials: letters written
    // past the number's end (from `lettersFrom` on) dial digits it ignores.
    size_t (*dialledLength)(const std::string &national, int countryCode, const std::string &region,
                            size_t lettersFrom);
    // How many leading national digits are the national prefix and the area
    // or toll-free code: "0800" of 0800 123 4567 in the UK.
    size_t (*areaCodeLength)(const std::string &national, int countryCode, const std::string &region);
    // The first number of digits in `text` as libphonenumber finds numbers:
    // where it starts and what is written there; false when there is none.
    bool (*firstNumberInText)(const std::string &text, const std::string &region, size_t &start, std::string &found);
};

} // namespace keyspell

// The module's one exported symbol.
extern "C" const keyspell::PhoneNumbersInterface *keyspell_phone_numbers_interface();
