#pragma once
// The command-line programs' texts in the user's language, through GNU
// gettext (the C library's libintl): English in the source, each wrapped in
// _() where it is shown, N_() where a table holds it. Placeholders are %1,
// %2, ... as in the phone's texts, so the two share their translations.

#include <libintl.h>

#include <initializer_list>
#include <string>

#define _(text) ::keyspell::translated(text)
#define N_(text) text

namespace keyspell {

// The locale's language for the messages, and where the catalogue is:
// share/locale beside the program's folder (installed), or locale/ in its
// folder (the portable layout and the build folder).
void setUpTranslations();

// `text` in the user's language, or as it is.
inline const char *translated(const char *text) { return ::dgettext("keyspell", text); }

// The form of `singular` or `plural` that fits `count` in the user's language.
inline const char *translatedPlural(const char *singular, const char *plural, unsigned long count)
{
    return ::dngettext("keyspell", singular, plural, count);
}

// `format` with %1, %2, ... replaced by `values`, in one pass: a value
// holding "%2" stays as it is.
std::string withValues(const std::string &format, std::initializer_list<std::string> values);

} // namespace keyspell
