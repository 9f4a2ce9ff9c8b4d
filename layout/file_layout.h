#pragma once
// Where the program's files are. Two layouts, chosen at run time:
//   portable   KEYSPELL.DAT lies beside the executable: dictionaries, help
//              and settings are all in the executable's folder;
//   installed  otherwise: dictionaries and help in the user's data folder,
//              else in PREFIX/share/keyspell (found relative to the executable),
//              else in the XDG data folders; the settings in the user's config
//              folder.
// The modern keypad's dictionary, KEYSPELL-E161.DAT, is found by the same
// rules as KEYSPELL.DAT, each on its own.

#include <functional>
#include <string>
#include <vector>

namespace keyspell {

// What the choice depends on besides the executable's folder; tests give their own.
struct LayoutEnvironment {
    std::string home;          // $HOME, else the password database's home
    std::string xdgConfigHome; // $XDG_CONFIG_HOME, may be empty
    std::string xdgDataHome;   // $XDG_DATA_HOME, may be empty
    std::string xdgDataDirs;   // $XDG_DATA_DIRS, may be empty
    std::function<bool(const std::string &path)> isFile;

    // The environment of this process.
    static LayoutEnvironment current();
};

struct FileLayout {
    bool portable = false;
    std::string dictionaryPath;       // KEYSPELL.DAT
    std::string modernDictionaryPath; // KEYSPELL-E161.DAT, for the modern keypad
    std::string helpPath;             // KEYSPELL.HLP
    std::string settingsDir;          // folder of KEYSPELL.INI (made on first write when installed);
    std::string settingsPath;         // KEYSPELL.INI; both empty when no home folder is known
};

// The folders that may hold the installed data files, in the order they are searched.
std::vector<std::string> installedDataDirs(const std::string &executableDir, const LayoutEnvironment &env);

FileLayout chooseFileLayout(const std::string &executableDir, const LayoutEnvironment &env);

// Where the data file `name` (a dictionary, a help file) is by the same rules:
// beside the executable in the portable layout, else the first data folder
// holding it, else where the executable's own prefix would hold it.
std::string dataFilePath(const std::string &name, const std::string &executableDir, const LayoutEnvironment &env);

// The folder of the command-line programs' message catalogues
// (LANG/LC_MESSAGES/keyspell.mo): locale/ beside the executable when it is
// there (a portable copy, the build folder), else PREFIX/share/locale.
std::string messageCatalogueDir(const std::string &executableDir,
                                const std::function<bool(const std::string &path)> &isFolder = {});

// Everything in one folder, as a portable copy of the program has it.
FileLayout portableFileLayout(const std::string &dir);

// The layout of this program as it runs now.
FileLayout currentFileLayout();

// The dictionary the tools use when none is named.
std::string defaultDictionaryPath();
// The same for the modern keypad.
std::string defaultModernDictionaryPath();

} // namespace keyspell
