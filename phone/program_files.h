#pragma once
// The files the phone reads and writes by name, and where saving starts.

#include <QString>
#include <string>
#include <vector>

namespace keyspell {

// The dictionaries of a language other than English, for both keypads.
struct LanguageDictionaries {
    std::string language;             // de, fr, es
    std::string dictionaryPath;       // KEYSPELL-LANG.DAT
    std::string modernDictionaryPath; // KEYSPELL-E161-LANG.DAT
};

// Paths are kept as the system's bytes: a folder whose name is not UTF-8 is
// still found. Only what is shown becomes text (displayPath).
struct ProgramFiles {
    std::string dictionaryPath;       // KEYSPELL.DAT, English
    std::string modernDictionaryPath; // KEYSPELL-E161.DAT, for the modern keypad
    // The other languages whose dictionary for either keypad is there, in the
    // order the Dictionary menu lists them.
    std::vector<LanguageDictionaries> otherDictionaries;
    std::string helpPath;     // KEYSPELL.HLP, in the interface language where there is one
    std::string settingsPath; // KEYSPELL.INI; empty when there is no place for it
    QString saveDir;          // the save dialog's first folder

    // Everything in one folder, as a portable copy of the program has it.
    static ProgramFiles inFolder(const std::string &dir);
    // This program's files, portable or installed; the help in `language`.
    static ProgramFiles forThisProgram(const std::string &language);
};

} // namespace keyspell
