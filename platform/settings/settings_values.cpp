/*
 * Turns the text of a settings value into an int in one pass: blanks, a sign, a base prefix, then
 * digits up to the very end, with an empty optional for whatever does not fit.
 */
#include "settings_values.h"

#include <cstdint>

namespace keyspell {

std::optional<int> parseSettingsInteger(std::string_view text)
{
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < n && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Nothing is left after the sign or prefix, so "-" and "0x" are refused here and not read as
    // 0.
    if (i == n)
        return std::nullopt;
    uint64_t value = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'                 ? c - '0'
                          : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                               : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // Checked after each digit, so value stays within 32 bits and the next multiplication
        // cannot overflow 64.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (base == 10) {
        if (value > (negative ? 2147483648ull : 2147483647ull))
            return std::nullopt;
        return static_cast<int>(negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
    }
    // Hexadecimal fills all 32 bits, as a 32-bit integer holds them; negated,
    // it must still fit.
    const int64_t bits = static_cast<int32_t>(static_cast<uint32_t>(value));
    // "0xFFFFFFFF" gives -1 and "-0xFFFFFFFF" gives 1, while "-0x80000000" would be 2147483648 and
    // is refused.
    const int64_t result = negative ? -bits : bits;
    if (result > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(result);
}

} // namespace keyspell
