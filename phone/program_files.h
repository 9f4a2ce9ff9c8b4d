#pragma once
// The files the phone reads and writes by name, and where saving starts.

#include <QString>
#include <string>

namespace keyspell {

// Paths are kept as the system's bytes: a folder whose name is not UTF-8 is
// still found. Only what is shown becomes text (displayPath).
struct ProgramFiles {
    std::string dictionaryPath;       // KEYSPELL.DAT
    std::string modernDictionaryPath; // KEYSPELL-E161.DAT, for the modern keypad
    std::string helpPath;             // KEYSPELL.HLP
    std::string settingsPath;         // KEYSPELL.INI; empty when there is no place for it
    QString saveDir;                  // the save dialog's first folder

    // Everything in one folder, as a portable copy of the program has it.
    static ProgramFiles inFolder(const std::string &dir);
    // This program's files, portable or installed.
    static ProgramFiles forThisProgram();
};

} // namespace keyspell
