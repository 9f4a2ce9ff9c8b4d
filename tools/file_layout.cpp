/*
 * Decides where the dictionary, the help file and the settings live. A dictionary beside the
 * executable makes the layout portable, with everything in that one folder; otherwise the data
 * files are searched for along a list of shared folders and the settings go to a configuration
 * folder. The choice rests on the executable's folder and a LayoutEnvironment alone, so an
 * environment filled by hand gives repeatable answers. Paths are only worked out here: no file is
 * opened and no folder made.
 */
#include "file_layout.h"

#include "executable_dir.h"

#include <cstdlib>
#include <sys/stat.h>

namespace keyspell {

namespace {

const char DictionaryName[] = "KEYSPELL.DAT";
const char HelpName[] = "KEYSPELL.HLP";
const char SettingsName[] = "KEYSPELL.INI";
const char DataSubdir[] = "/keyspell";

std::string Variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// XDG paths must be absolute; anything else is ignored, as the base directory rules say.
bool IsAbsolute(const std::string &path) { return !path.empty() && path[0] == '/'; }

std::string Joined(const std::string &dir, const std::string &name)
{
    if (!dir.empty() && dir.back() == '/')
        return dir + name;
    return dir + "/" + name;
}

// The first folder holding `name`, else the first folder: a missing file is then
// reported where it was expected.
std::string FindIn(const std::vector<std::string> &dirs, const char *name, const LayoutEnvironment &env)
{
    for (const std::string &dir : dirs)
        if (env.isFile(Joined(dir, name)))
            return Joined(dir, name);
    // Needs at least one folder in `dirs`; InstalledDataDirs always supplies the one beside the
    // executable.
    return Joined(dirs.front(), name);
}

} // namespace

LayoutEnvironment LayoutEnvironment::Current()
{
    LayoutEnvironment env;
    env.home = Variable("HOME");
    env.xdgConfigHome = Variable("XDG_CONFIG_HOME");
    env.xdgDataHome = Variable("XDG_DATA_HOME");
    env.xdgDataDirs = Variable("XDG_DATA_DIRS");
    // stat follows symlinks, so a link to a regular file counts, while a folder or a FIFO of that
    // name does not. A failing stat, whatever its cause, counts as no file.
    env.isFile = [](const std::string &path) {
        struct stat info;
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    };
    return env;
}

// The order is the precedence: FindIn takes the first folder that has the file, so the user's own
// data folder wins over the system's.
std::vector<std::string> InstalledDataDirs(const std::string &executableDir, const LayoutEnvironment &env)
{
    // Beside the executable's prefix first, so a moved prefix or an unpacked
    // package finds its own files.
    std::vector<std::string> dirs{Joined(executableDir, "../share") + DataSubdir};
    if (IsAbsolute(env.xdgDataHome))
        dirs.push_back(env.xdgDataHome + DataSubdir);
    else if (IsAbsolute(env.home))
        dirs.push_back(Joined(env.home, ".local/share") + DataSubdir);
    // An unset variable and an empty one look the same here, and both give the default folders.
    const std::string dataDirs = env.xdgDataDirs.empty() ? "/usr/local/share:/usr/share" : env.xdgDataDirs;
    size_t start = 0;
    // A trailing colon leaves `start` equal to the size, where substr still yields an empty
    // string. Empty and relative entries are skipped: "/a::b:/c" adds /a/keyspell and /c/keyspell.
    while (start <= dataDirs.size()) {
        const size_t colon = dataDirs.find(':', start);
        const std::string dir = dataDirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (IsAbsolute(dir))
            dirs.push_back(dir + DataSubdir);
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return dirs;
}

FileLayout PortableFileLayout(const std::string &dir)
{
    FileLayout layout;
    layout.portable = true;
    layout.dictionaryPath = Joined(dir, DictionaryName);
    layout.helpPath = Joined(dir, HelpName);
    layout.settingsDir = dir;
    layout.settingsPath = Joined(dir, SettingsName);
    return layout;
}

FileLayout ChooseFileLayout(const std::string &executableDir, const LayoutEnvironment &env)
{
    if (env.isFile(Joined(executableDir, DictionaryName)))
        return PortableFileLayout(executableDir);
    FileLayout layout;
    const std::vector<std::string> dataDirs = InstalledDataDirs(executableDir, env);
    // The two files are searched for separately, so they may come from different folders.
    layout.dictionaryPath = FindIn(dataDirs, DictionaryName, env);
    layout.helpPath = FindIn(dataDirs, HelpName, env);
    if (IsAbsolute(env.xdgConfigHome))
        layout.settingsDir = env.xdgConfigHome + DataSubdir;
    else
        layout.settingsDir = Joined(IsAbsolute(env.home) ? env.home : executableDir, ".config") + DataSubdir;
    layout.settingsPath = Joined(layout.settingsDir, SettingsName);
    return layout;
}

FileLayout CurrentFileLayout() { return ChooseFileLayout(ExecutableDir(), LayoutEnvironment::Current()); }

std::string DefaultDictionaryPath() { return CurrentFileLayout().dictionaryPath; }

} // namespace keyspell
