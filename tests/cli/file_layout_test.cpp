// Where the program's files are: portable beside the executable, or installed
// under the prefix the executable sits in, with settings in the config folder.

#include "file_layout.h"
#include "folders.h"
#include "inout_error.h"
#include "temp_file.h"

#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <set>

using namespace keyspell;

namespace {

// An environment whose files are exactly those listed.
LayoutEnvironment with(std::set<std::string> files, std::string xdgConfigHome = "", std::string xdgDataDirs = "",
                       std::string xdgDataHome = "")
{
    LayoutEnvironment env;
    env.home = "/home/ann";
    env.xdgConfigHome = std::move(xdgConfigHome);
    env.xdgDataDirs = std::move(xdgDataDirs);
    env.xdgDataHome = std::move(xdgDataHome);
    // The lambda owns the set, so the environment can outlive the call. Paths are compared as
    // plain text, never resolved: "/usr/share/x" does not match a listed "/usr/bin/../share/x", so
    // tests must spell each path just as the layout code joins it.
    env.isFile = [files = std::move(files)](const std::string &path) { return files.count(path) > 0; };
    return env;
}

} // namespace

TEST(FileLayout, PortableWhenTheDictionaryLiesBesideTheExecutable)
{
    // A dictionary exists in both places, so this also shows that the one beside the executable
    // wins. The help file is not listed, yet its path is still expected in the same folder: a
    // portable layout does not look elsewhere for it.
    const FileLayout layout = chooseFileLayout("/opt/ks", with({"/opt/ks/KEYSPELL.DAT", "/usr/share/keyspell/KEYSPELL.DAT"}));
    EXPECT_TRUE(layout.portable);
    EXPECT_EQ(layout.dictionaryPath, "/opt/ks/KEYSPELL.DAT");
    EXPECT_EQ(layout.helpPath, "/opt/ks/KEYSPELL.HLP");
    EXPECT_EQ(layout.settingsPath, "/opt/ks/KEYSPELL.INI");
}

TEST(FileLayout, InstalledUnderThePrefixWithSettingsInTheConfigFolder)
{
    const FileLayout layout = chooseFileLayout(
        "/usr/bin", with({"/usr/bin/../share/keyspell/KEYSPELL.DAT", "/usr/bin/../share/keyspell/KEYSPELL.HLP"}));
    EXPECT_FALSE(layout.portable);
    EXPECT_EQ(layout.dictionaryPath, "/usr/bin/../share/keyspell/KEYSPELL.DAT");
    EXPECT_EQ(layout.helpPath, "/usr/bin/../share/keyspell/KEYSPELL.HLP");
    EXPECT_EQ(layout.settingsDir, "/home/ann/.config/keyspell");
    EXPECT_EQ(layout.settingsPath, "/home/ann/.config/keyspell/KEYSPELL.INI");

    // No files exist here, which shows that the settings path does not depend on a dictionary
    // being found.
    const FileLayout xdg = chooseFileLayout("/usr/bin", with({}, "/srv/conf"));
    EXPECT_EQ(xdg.settingsPath, "/srv/conf/keyspell/KEYSPELL.INI");
    const FileLayout relative = chooseFileLayout("/usr/bin", with({}, "conf")); // not absolute: ignored
    EXPECT_EQ(relative.settingsPath, "/home/ann/.config/keyspell/KEYSPELL.INI");
}

TEST(FileLayout, WithoutAHomeTheSettingsHaveNoPlace)
{
    // The helper always fills in a home, so it has to be blanked afterwards.
    LayoutEnvironment homeless = with({});
    homeless.home = "";
    const FileLayout layout = chooseFileLayout("/usr/bin", homeless);
    EXPECT_EQ(layout.settingsPath, ""); // never /usr/bin/.config
    EXPECT_EQ(chooseFileLayout("/usr/bin", with({}, "/srv/conf")).settingsPath, "/srv/conf/keyspell/KEYSPELL.INI");

    // With HOME unset, the password database tells where the home is.
    const pid_t child = ::fork();
    // The variable is removed in a child process so that the other tests keep their HOME. The
    // child reports through its exit code and leaves by _exit, which skips the test runner's own
    // exit handlers and buffered output inherited from the parent.
    if (child == 0) {
        ::unsetenv("HOME");
        const struct passwd *user = ::getpwuid(::geteuid());
        ::_exit(user && LayoutEnvironment::current().home == user->pw_dir ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WIFEXITED is checked first because the exit status means nothing when a signal ended the
    // child.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(FileLayout, SettingsFoldersAreMadePrivateAndFailuresSayWhere)
{
    TempFolder folder;
    const std::string settings = folder.path() + "/config/keyspell";
    // A fixed mask makes the result independent of the shell that runs the tests. Under 022 a
    // folder made with 0777 would come out as 0755, so finding 0700 below proves that the
    // requested mode was used.
    const mode_t mask = ::umask(022);
    makeFolders(settings, 0700);
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(settings.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    makeFolders(settings, 0700); // there already: fine

    // The temporary stream closes at the end of this statement, so the file is on disk before a
    // folder is asked for beneath it.
    std::ofstream(folder.path() + "/file") << "x";
    try {
        makeFolders(folder.path() + "/file/keyspell", 0700);
        ADD_FAILURE() << "a file was taken for a folder";
    } catch (const InOutError &e) {
        // The message names the path component that is in the way, "/file", and not the whole path
        // asked for.
        EXPECT_EQ(std::string(e.what()), "cannot make the folder " + folder.path() + "/file: it is a regular file");
    }
}

TEST(FileLayout, SearchesTheUsersDataFolderThenThePrefixThenTheXdgDataFolders)
{
    struct Case {
        const char *what;
        LayoutEnvironment env;
        std::vector<std::string> dirs;
    };
    LayoutEnvironment homeless = with({});
    homeless.home = "";
    // The order within each list matters, as it is the search order. An empty XDG_DATA_DIRS gives
    // the two /usr defaults, and a set one replaces them. "/data:/more/" loses its trailing slash
    // before "/keyspell" is added, and "relative::/data" splits into three entries of which only
    // the absolute one stays.
    const Case cases[] = {
        {"defaults", with({}),
         {"/home/ann/.local/share/keyspell", "/usr/bin/../share/keyspell", "/usr/local/share/keyspell",
          "/usr/share/keyspell"}},
        {"XDG_DATA_HOME and XDG_DATA_DIRS", with({}, "", "/data:/more/", "/srv/mine"),
         {"/srv/mine/keyspell", "/usr/bin/../share/keyspell", "/data/keyspell", "/more/keyspell"}},
        {"relative folders ignored", with({}, "", "relative::/data", "mine"),
         {"/home/ann/.local/share/keyspell", "/usr/bin/../share/keyspell", "/data/keyspell"}},
        {"no home", homeless, {"/usr/bin/../share/keyspell", "/usr/local/share/keyspell", "/usr/share/keyspell"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(installedDataDirs("/usr/bin", c.env), c.dirs) << c.what;
}

TEST(FileLayout, ADictionaryOfTheUsersOwnComesFirst)
{
    // The dictionary is in three folders but the help file only under the prefix, so one layout
    // has to draw on two folders.
    const std::set<std::string> everywhere{"/home/ann/.local/share/keyspell/KEYSPELL.DAT",
                                           "/srv/mine/keyspell/KEYSPELL.DAT", "/usr/bin/../share/keyspell/KEYSPELL.DAT",
                                           "/usr/bin/../share/keyspell/KEYSPELL.HLP"};
    const FileLayout layout = chooseFileLayout("/usr/bin", with(everywhere));
    EXPECT_EQ(layout.dictionaryPath, "/home/ann/.local/share/keyspell/KEYSPELL.DAT");
    EXPECT_EQ(layout.helpPath, "/usr/bin/../share/keyspell/KEYSPELL.HLP"); // each file found on its own
    // With XDG_DATA_HOME set, its folder takes the place of ~/.local/share, although a dictionary
    // lies there too.
    EXPECT_EQ(chooseFileLayout("/usr/bin", with(everywhere, "", "", "/srv/mine")).dictionaryPath,
              "/srv/mine/keyspell/KEYSPELL.DAT");
}

TEST(FileLayout, AMovedPrefixFindsItsOwnFilesFirst)
{
    // The prefix comes from the executable's folder, so an unpacked tree prefers its own
    // dictionary to the one installed in /usr/share.
    const FileLayout layout = chooseFileLayout(
        "/tmp/unpacked/usr/bin",
        with({"/tmp/unpacked/usr/bin/../share/keyspell/KEYSPELL.DAT", "/usr/share/keyspell/KEYSPELL.DAT"}));
    EXPECT_FALSE(layout.portable);
    EXPECT_EQ(layout.dictionaryPath, "/tmp/unpacked/usr/bin/../share/keyspell/KEYSPELL.DAT");
}

TEST(FileLayout, ThenTheXdgDataFolders)
{
    EXPECT_EQ(chooseFileLayout("/opt/bin", with({"/usr/share/keyspell/KEYSPELL.DAT"})).dictionaryPath,
              "/usr/share/keyspell/KEYSPELL.DAT");
    // The relative entry is skipped and the search moves on to /data.
    EXPECT_EQ(chooseFileLayout("/opt/bin", with({"/data/keyspell/KEYSPELL.DAT"}, "", "relative:/data:/usr/share"))
                  .dictionaryPath,
              "/data/keyspell/KEYSPELL.DAT");
    // Found nowhere: reported where the executable's own prefix would hold it, not in the user's folder.
    EXPECT_EQ(chooseFileLayout("/opt/bin", with({})).dictionaryPath, "/opt/bin/../share/keyspell/KEYSPELL.DAT");
}

TEST(FileLayout, TheModernDictionaryIsFoundByTheSameRulesOnItsOwn)
{
    // Each row gives the files present and the one path expected. In the first, the classic
    // dictionary beside the program makes the layout portable, so the modern copy in /usr/share is
    // passed over. In the third, the classic one is under the prefix and the modern one is not,
    // yet the search for the modern one still goes on to /usr/share.
    const struct {
        const char *what;
        const char *executableDir;
        std::set<std::string> files;
        const char *modernPath;
    } cases[] = {
        {"portable: beside the program, even when missing", "/opt/ks",
         {"/opt/ks/KEYSPELL.DAT", "/usr/share/keyspell/KEYSPELL-E161.DAT"}, "/opt/ks/KEYSPELL-E161.DAT"},
        {"installed under the prefix", "/usr/bin",
         {"/usr/bin/../share/keyspell/KEYSPELL.DAT", "/usr/bin/../share/keyspell/KEYSPELL-E161.DAT"},
         "/usr/bin/../share/keyspell/KEYSPELL-E161.DAT"},
        {"in a data folder the classic one is not in", "/opt/bin",
         {"/opt/bin/../share/keyspell/KEYSPELL.DAT", "/usr/share/keyspell/KEYSPELL-E161.DAT"},
         "/usr/share/keyspell/KEYSPELL-E161.DAT"},
        {"found nowhere: where the prefix would hold it", "/opt/bin", {}, "/opt/bin/../share/keyspell/KEYSPELL-E161.DAT"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chooseFileLayout(c.executableDir, with(c.files)).modernDictionaryPath, c.modernPath) << c.what;
}
