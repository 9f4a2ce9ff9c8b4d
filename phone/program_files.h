#pragma once
// The files the phone reads and writes by name, and where saving starts.

#include <QString>

namespace keyspell {

struct ProgramFiles {
    QString dictionaryPath; // KEYSPELL.DAT
    QString modernDictionaryPath; // KEYSPELL-E161.DAT, for the modern keypad
    QString helpPath;       // KEYSPELL.HLP
    QString settingsPath;   // KEYSPELL.INI
    QString saveDir;        // the save dialog's first folder

    // Everything in one folder, as a portable copy of the program has it.
    static ProgramFiles inFolder(const QString &dir);
    // This program's files, portable or installed.
    static ProgramFiles forThisProgram();
};

} // namespace keyspell
