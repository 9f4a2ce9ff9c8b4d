#pragma once
// Reading integers from the settings file as people write them.

#include <QString>
#include <optional>

namespace keyspell {

// Decimal with leading blanks and a sign, or hexadecimal after "0x" or "$";
// anything else is no integer.
std::optional<int> parseSettingsInteger(const QString &text);

} // namespace keyspell
