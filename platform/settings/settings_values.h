#pragma once
// Reading integers from the settings file as people write them.

#include <optional>
#include <string_view>

namespace keyspell {

// Decimal with leading blanks and a sign, or hexadecimal after "0x" or "$";
// anything else is no integer.
std::optional<int> parseSettingsInteger(std::string_view text);

} // namespace keyspell
