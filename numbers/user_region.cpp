#include "user_region.h"

#include <cstdlib>

namespace keyspell {

std::string regionOfLocale(const std::string &locale)
{
    const size_t underscore = locale.find('_');
    if (underscore == std::string::npos)
        return {};
    const std::string region = locale.substr(underscore + 1, locale.find_first_of(".@", underscore) - underscore - 1);
    const bool letters = region.size() == 2 &&
                         region.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
    return letters ? region : std::string();
}

std::string userRegion()
{
    // The first of these that is set and not empty is the locale, as for messages.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(name);
        if (value && *value) {
            const std::string region = regionOfLocale(value);
            return region.empty() ? "US" : region;
        }
    }
    return "US";
}

} // namespace keyspell
