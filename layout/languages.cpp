/*
 * Turns language codes into file names, finds those files by the layout's rules, and picks a
 * language from the locale variables. The table in knownLanguages drives the search:
 * installedLanguages builds a dictionary path for each entry and keeps the codes whose file
 * exists. languageFromEnvironment accepts only codes in the list it is given, such as that result.
 * The overloads without an environment read the process's variables and the executable's folder
 * afresh on each call.
 */
#include "languages.h"

#include "executable_dir.h"

#include <algorithm>
#include <cstdlib>

namespace keyspell {

namespace {

std::string variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

bool contains(const std::vector<std::string> &codes, const std::string &code)
{
    // An empty code means no language, as languageOfLocale gives for "C" or an empty entry, so it
    // never counts as found.
    return !code.empty() && std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

const std::vector<Language> &knownLanguages()
{
    // The table is static and const, so the pointers languageWithCode returns into it stay valid
    // after the call.
    static const std::vector<Language> languages{
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Fran\u00e7ais"},
        {"es", "Espa\u00f1ol"},
    };
    return languages;
}

const Language *languageWithCode(const std::string &code)
{
    for (const Language &language : knownLanguages())
        if (code == language.code)
            return &language;
    return nullptr;
}

std::string dictionaryFileName(const std::string &language, bool modernKeypad)
{
    const std::string stem = modernKeypad ? "KEYSPELL-E161" : "KEYSPELL";
    if (language == DefaultLanguage)
        return stem + ".DAT";
    return stem + "-" + language + ".DAT";
}

std::string dictionaryPathFor(const std::string &language, bool modernKeypad, const std::string &executableDir,
                              const LayoutEnvironment &env)
{
    return dataFilePath(dictionaryFileName(language, modernKeypad), executableDir, env);
}

std::string dictionaryPathFor(const std::string &language, bool modernKeypad)
{
    return dictionaryPathFor(language, modernKeypad, executableDir(), LayoutEnvironment::current());
}

std::string helpPathFor(const std::string &language, const std::string &executableDir, const LayoutEnvironment &env)
{
    // An unknown code goes straight to the default help and never becomes part of a path.
    if (language != DefaultLanguage && languageWithCode(language)) {
        const std::string translated = dataFilePath("help/" + language + "/KEYSPELL.HLP", executableDir, env);
        // dataFilePath gives a path even when no folder holds the file, so only this check tells
        // whether to fall back.
        if (env.isFile(translated))
            return translated;
    }
    return chooseFileLayout(executableDir, env).helpPath;
}

std::string translationPathFor(const std::string &language)
{
    return dataFilePath("translations/keyspell_" + language + ".qm", executableDir(), LayoutEnvironment::current());
}

std::vector<std::string> installedLanguages(bool modernKeypad, const std::string &executableDir,
                                            const LayoutEnvironment &env)
{
    std::vector<std::string> installed;
    for (const Language &language : knownLanguages())
        if (env.isFile(dictionaryPathFor(language.code, modernKeypad, executableDir, env)))
            installed.push_back(language.code);
    return installed;
}

std::vector<std::string> installedLanguages(bool modernKeypad)
{
    return installedLanguages(modernKeypad, executableDir(), LayoutEnvironment::current());
}

LocaleEnvironment LocaleEnvironment::current()
{
    LocaleEnvironment env;
    env.language = variable("LANGUAGE");
    env.lcAll = variable("LC_ALL");
    env.lcMessages = variable("LC_MESSAGES");
    env.lang = variable("LANG");
    return env;
}

std::string languageOfLocale(const std::string &locale)
{
    // language[_territory][.codeset][@modifier]
    std::string code = locale.substr(0, locale.find_first_of("_.@"));
    for (char &c : code)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // The codeset is already cut off and the case lowered, so "C.UTF-8" arrives here as "c".
    if (code == "c" || code == "posix")
        return {};
    return code;
}

std::string languageFromEnvironment(const LocaleEnvironment &env, const std::vector<std::string> &installed)
{
    size_t start = 0;
    // With "fr:de" the first pass tries "fr" and moves start to 3; the second finds no colon,
    // tries "de" and stops. An empty list or a trailing colon gives an empty entry, which contains
    // rejects.
    while (start <= env.language.size()) {
        const size_t colon = env.language.find(':', start);
        const std::string entry = env.language.substr(start,
                                                      colon == std::string::npos ? std::string::npos : colon - start);
        const std::string code = languageOfLocale(entry);
        if (contains(installed, code))
            return code;
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    // The first of these that is set is the locale of messages; the others do not count.
    const std::string &messages = !env.lcAll.empty() ? env.lcAll : !env.lcMessages.empty() ? env.lcMessages : env.lang;
    // With LANGUAGE empty, LC_ALL "C" and LANG "de_DE.UTF-8", the code is empty and so is the
    // answer, even if "de" is installed.
    const std::string code = languageOfLocale(messages);
    return contains(installed, code) ? code : std::string();
}

} // namespace keyspell
