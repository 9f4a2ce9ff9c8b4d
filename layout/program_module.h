#pragma once
// The program's own modules: libraries built with the programs and loaded
// only when their work is needed, so that what they bring with them (a
// library and all it needs) costs nothing at start. A module is looked for
// only where the program's own files are, by absolute paths from the
// executable's folder: beside the executable (the build folder, a portable
// copy), else in the package's private library folder
// (PREFIX/lib/x86_64-linux-gnu/keyspell for PREFIX/bin). Never in the library
// search path or the current folder, where anyone could put a module of
// their own.

#include <string>
#include <vector>

namespace keyspell {

// The folders that may hold a module, in the order they are tried, for an
// executable in `executableDir` (an absolute path).
std::vector<std::string> programModuleDirs(const std::string &executableDir);

// What opening a module gave: the address of its entry function, or why there is none.
struct ProgramModule {
    void *entry = nullptr;
    std::string error; // when there is no entry: "NAME is missing: ...", "... cannot be loaded: ..."
};

// Loads the module `fileName` ("libkeyspell-phonenumbers.so") once found, and
// finds its function `entryName`. The module stays loaded until the program ends.
ProgramModule openProgramModule(const std::string &fileName, const char *entryName);

} // namespace keyspell
