#include "file_layout.h"

#include "executable_dir.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace keyspell {

namespace {

const char DictionaryName[] = "KEYSPELL.DAT";
const char ModernDictionaryName[] = "KEYSPELL-E161.DAT";
const char HelpName[] = "KEYSPELL.HLP";
const char SettingsName[] = "KEYSPELL.INI";
const char DataSubdir[] = "keyspell";

std::string variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// The user's home: $HOME, else the one the password database gives.
std::string homeFolder()
{
    const std::string home = variable("HOME");
    if (!home.empty())
        return home;
    const struct passwd *user = ::getpwuid(::geteuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

// XDG paths must be absolute; anything else is ignored, as the base directory rules say.
bool isAbsolute(const std::string &path) { return !path.empty() && path[0] == '/'; }

std::string joined(const std::string &dir, const std::string &name)
{
    if (!dir.empty() && dir.back() == '/')
        return dir + name;
    return dir + "/" + name;
}

// The executable's own prefix's data folder, which the package fills.
std::string prefixDataDir(const std::string &executableDir)
{
    return joined(joined(executableDir, "../share"), DataSubdir);
}

// The first folder holding `name`, else the prefix's: a missing file is then
// reported where the package puts it.
std::string findIn(const std::vector<std::string> &dirs, const char *name, const std::string &executableDir,
                   const LayoutEnvironment &env)
{
    for (const std::string &dir : dirs)
        if (env.isFile(joined(dir, name)))
            return joined(dir, name);
    return joined(prefixDataDir(executableDir), name);
}

} // namespace

LayoutEnvironment LayoutEnvironment::current()
{
    LayoutEnvironment env;
    env.home = homeFolder();
    env.xdgConfigHome = variable("XDG_CONFIG_HOME");
    env.xdgDataHome = variable("XDG_DATA_HOME");
    env.xdgDataDirs = variable("XDG_DATA_DIRS");
    env.isFile = [](const std::string &path) {
        struct stat info;
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    };
    return env;
}

std::vector<std::string> installedDataDirs(const std::string &executableDir, const LayoutEnvironment &env)
{
    // The user's own files first, so a dictionary built for oneself wins over
    // the package's; then the executable's prefix, so a moved prefix or an
    // unpacked package finds its own files before the system's.
    std::vector<std::string> dirs;
    if (isAbsolute(env.xdgDataHome))
        dirs.push_back(joined(env.xdgDataHome, DataSubdir));
    else if (isAbsolute(env.home))
        dirs.push_back(joined(joined(env.home, ".local/share"), DataSubdir));
    dirs.push_back(prefixDataDir(executableDir));
    const std::string dataDirs = env.xdgDataDirs.empty() ? "/usr/local/share:/usr/share" : env.xdgDataDirs;
    size_t start = 0;
    while (start <= dataDirs.size()) {
        const size_t colon = dataDirs.find(':', start);
        const std::string dir = dataDirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (isAbsolute(dir))
            dirs.push_back(joined(dir, DataSubdir));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return dirs;
}

std::string messageCatalogueDir(const std::string &executableDir,
                                const std::function<bool(const std::string &path)> &isFolder)
{
    const std::string beside = joined(executableDir, "locale");
    const bool there = isFolder ? isFolder(beside) : [&beside] {
        struct stat info;
        return ::stat(beside.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }();
    return there ? beside : joined(executableDir, "../share/locale");
}

FileLayout portableFileLayout(const std::string &dir)
{
    FileLayout layout;
    layout.portable = true;
    layout.dictionaryPath = joined(dir, DictionaryName);
    layout.modernDictionaryPath = joined(dir, ModernDictionaryName);
    layout.helpPath = joined(dir, HelpName);
    layout.settingsDir = dir;
    layout.settingsPath = joined(dir, SettingsName);
    return layout;
}

FileLayout chooseFileLayout(const std::string &executableDir, const LayoutEnvironment &env)
{
    if (env.isFile(joined(executableDir, DictionaryName)))
        return portableFileLayout(executableDir);
    FileLayout layout;
    const std::vector<std::string> dataDirs = installedDataDirs(executableDir, env);
    layout.dictionaryPath = findIn(dataDirs, DictionaryName, executableDir, env);
    layout.modernDictionaryPath = findIn(dataDirs, ModernDictionaryName, executableDir, env);
    layout.helpPath = findIn(dataDirs, HelpName, executableDir, env);
    // With no home known, the settings have no place: they are not written
    // anywhere else, such as beside a program installed for everyone.
    if (isAbsolute(env.xdgConfigHome))
        layout.settingsDir = joined(env.xdgConfigHome, DataSubdir);
    else if (isAbsolute(env.home))
        layout.settingsDir = joined(joined(env.home, ".config"), DataSubdir);
    if (!layout.settingsDir.empty())
        layout.settingsPath = joined(layout.settingsDir, SettingsName);
    return layout;
}

std::string dataFilePath(const std::string &name, const std::string &executableDir, const LayoutEnvironment &env)
{
    if (env.isFile(joined(executableDir, DictionaryName)))
        return joined(executableDir, name);
    return findIn(installedDataDirs(executableDir, env), name.c_str(), executableDir, env);
}

FileLayout currentFileLayout() { return chooseFileLayout(executableDir(), LayoutEnvironment::current()); }

std::string defaultDictionaryPath() { return currentFileLayout().dictionaryPath; }

std::string defaultModernDictionaryPath() { return currentFileLayout().modernDictionaryPath; }

} // namespace keyspell
