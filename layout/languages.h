#pragma once
// The languages the program has dictionaries for: which are installed, where
// each one's dictionary is, and which one the user's locale asks for.
// English has the plain names, KEYSPELL.DAT and KEYSPELL-E161.DAT; another
// language's code goes before the extension: KEYSPELL-de.DAT and
// KEYSPELL-E161-de.DAT. Each is found on its own by the layout's rules, so a
// dictionary in the user's data folder comes before the package's.

#include "file_layout.h"

#include <string>
#include <vector>

namespace keyspell {

struct Language {
    const char *code;    // ISO 639-1: en, de, fr, es
    const char *ownName; // its name in itself, for a menu: English, Deutsch, Français, Español (UTF-8)
};

// The language of the dictionary when nothing else is asked for.
inline constexpr char DefaultLanguage[] = "en";

// Every language the program has dictionaries for, in the order a menu lists them.
const std::vector<Language> &knownLanguages();

// The known language with this code, else nullptr.
const Language *languageWithCode(const std::string &code);

// The file name of a language's dictionary for the classic or the modern keypad.
std::string dictionaryFileName(const std::string &language, bool modernKeypad);

// Where the dictionary of `language` for the keypad is (dataFilePath's rules).
std::string dictionaryPathFor(const std::string &language, bool modernKeypad, const std::string &executableDir,
                              const LayoutEnvironment &env);
// The same for this program as it runs now.
std::string dictionaryPathFor(const std::string &language, bool modernKeypad);

// The codes of the known languages whose dictionary for the keypad is there,
// in knownLanguages' order.
std::vector<std::string> installedLanguages(bool modernKeypad, const std::string &executableDir,
                                            const LayoutEnvironment &env);
// The same for this program as it runs now.
std::vector<std::string> installedLanguages(bool modernKeypad);

// Where the help file in `language` is: help/LANG/KEYSPELL.HLP by the layout's
// rules (beside the program, or in the data folders); the English
// KEYSPELL.HLP when there is none for the language.
std::string helpPathFor(const std::string &language, const std::string &executableDir, const LayoutEnvironment &env);

// Where the program's translation into `language` is: translations/keyspell_LANG.qm
// by the layout's rules, whether or not it is there.
std::string translationPathFor(const std::string &language);

// The locale variables that name the user's language; tests give their own.
struct LocaleEnvironment {
    std::string language;   // $LANGUAGE: a colon-separated list, the most wanted first
    std::string lcAll;      // $LC_ALL
    std::string lcMessages; // $LC_MESSAGES
    std::string lang;       // $LANG

    // The environment of this process.
    static LocaleEnvironment current();
};

// The language code of a locale name, in lower case: "de" of "de_DE.UTF-8",
// "de_AT@euro" or "de"; empty for C, POSIX (with any codeset) and an empty name.
std::string languageOfLocale(const std::string &locale);

// The first of `installed` the environment asks for: each entry of LANGUAGE in
// its order, then the locale of messages (LC_ALL, else LC_MESSAGES, else LANG,
// the first one set, as the C library takes them). Empty when none is installed.
std::string languageFromEnvironment(const LocaleEnvironment &env, const std::vector<std::string> &installed);

} // namespace keyspell
