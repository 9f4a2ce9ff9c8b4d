#pragma once
// The language of the phone's texts: Qt's own translations (standard buttons,
// file dialogs) and the program's, for the first of the locale's interface
// languages the program is translated into.

#include <QLocale>
#include <functional>
#include <string>

namespace keyspell {

// Where the program's translation into a language is (translations/keyspell_LANG.qm).
using TranslationFinder = std::function<std::string(const std::string &language)>;

// Installs the translations for `locale` in the application, replacing those
// installed before, and answers the language's code ("de"). English ("en")
// when the locale asks for no language the program has, or when the
// program's translation cannot be loaded (missing or broken): then nothing is
// installed and every text stays English.
std::string installTranslations(const QLocale &locale, const TranslationFinder &find);
// The same with the translations where the program's layout has them.
std::string installTranslations(const QLocale &locale);

} // namespace keyspell
