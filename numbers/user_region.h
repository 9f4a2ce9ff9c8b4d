#pragma once
// The user's region, where numbers written without a country code are
// dialled: the territory of the locale (LC_ALL, else LC_MESSAGES, else LANG:
// en_GB.UTF-8 is GB), the US when the locale names none. A region that
// libphonenumber does not know is read as the US when a number is read.

#include <string>

namespace keyspell {

std::string userRegion();

// The region of a locale name such as "de_AT.UTF-8@euro", or "" when it names none.
std::string regionOfLocale(const std::string &locale);

} // namespace keyspell
