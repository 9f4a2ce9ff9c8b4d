#include "translated.h"

#include "executable_dir.h"
#include "file_layout.h"

#include <clocale>

namespace keyspell {

void setUpTranslations()
{
    // Only the messages (and the system's texts, strerror) take the user's
    // language, in the locale's character set; everything else stays as in C.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    const std::string dir = messageCatalogueDir(executableDir());
    ::bindtextdomain("keyspell", dir.c_str());
    ::bind_textdomain_codeset("keyspell", "UTF-8");
}

std::string withValues(const std::string &format, std::initializer_list<std::string> values)
{
    std::string text;
    text.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        const size_t index = static_cast<size_t>(next - '1');
        if (format[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            text += values.begin()[index];
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

} // namespace keyspell
