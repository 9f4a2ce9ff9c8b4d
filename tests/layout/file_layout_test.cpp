// Where the program's files are: portable beside the executable, or installed
// under the prefix the executable sits in, with settings in the config folder.

#include "error_description.h"
#include "file_layout.h"
#include "folders.h"
#include "inout_error.h"
#include "languages.h"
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
    // An empty argument stands for a variable that is not set, so a test names just what it
    // changes. The home is fixed at /home/ann; a test without one must blank it afterwards.
    LayoutEnvironment env;
    env.home = "/home/ann";
    env.xdgConfigHome = std::move(xdgConfigHome);
    env.xdgDataDirs = std::move(xdgDataDirs);
    env.xdgDataHome = std::move(xdgDataHome);
    // The set moves into the lambda, so the environment keeps its files after the arguments are
    // gone. Paths are compared as plain text: "/usr/bin/../share" and "/usr/share" are two places
    // here, and a listed file is found only if the layout spells its path the same way.
    env.isFile = [files = std::move(files)](const std::string &path) { return files.count(path) > 0; };
    return env;
}

} // namespace

TEST(FileLayout, PortableWhenTheDictionaryLiesBesideTheExecutable)
{
    const FileLayout layout = chooseFileLayout("/opt/ks",
                                               with({"/opt/ks/KEYSPELL.DAT", "/usr/share/keyspell/KEYSPELL.DAT"}));
    EXPECT_TRUE(layout.portable);
    EXPECT_EQ(layout.dictionaryPath, "/opt/ks/KEYSPELL.DAT");
    // Neither of these two files is listed: once the layout is portable, their paths follow from
    // the executable's folder, whether or not they exist.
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

    // No file is listed, and the settings still get a path: it comes from the environment, not
    // from what exists.
    const FileLayout xdg = chooseFileLayout("/usr/bin", with({}, "/srv/conf"));
    EXPECT_EQ(xdg.settingsPath, "/srv/conf/keyspell/KEYSPELL.INI");
    const FileLayout relative = chooseFileLayout("/usr/bin", with({}, "conf")); // not absolute: ignored
    EXPECT_EQ(relative.settingsPath, "/home/ann/.config/keyspell/KEYSPELL.INI");
}

TEST(FileLayout, WithoutAHomeTheSettingsHaveNoPlace)
{
    LayoutEnvironment homeless = with({});
    homeless.home = "";
    // With neither a home nor an XDG_CONFIG_HOME there is nothing to build on; the empty path is
    // the sign for that, and code that saves settings has to test for it.
    const FileLayout layout = chooseFileLayout("/usr/bin", homeless);
    EXPECT_EQ(layout.settingsPath, ""); // never /usr/bin/.config
    EXPECT_EQ(chooseFileLayout("/usr/bin", with({}, "/srv/conf")).settingsPath, "/srv/conf/keyspell/KEYSPELL.INI");

    // With HOME unset, the password database tells where the home is.
    const pid_t child = ::fork();
    // The child alone loses HOME, so later tests in this process keep theirs. It answers by its
    // exit status, as a failed expectation in a child would not reach the parent's results, and
    // leaves by _exit so as not to run exit handlers or flush buffers copied from the parent.
    if (child == 0) {
        ::unsetenv("HOME");
        const struct passwd *user = ::getpwuid(::geteuid());
        ::_exit(user && LayoutEnvironment::current().home == user->pw_dir ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only if the child ended by itself, so WIFEXITED comes first;
    // a child killed by a signal fails the test too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(FileLayout, SettingsFoldersAreMadePrivateAndFailuresSayWhere)
{
    TempFolder folder;
    const std::string settings = folder.path() + "/config/keyspell";
    // The mask belongs to the whole process, so it is set to a known value for one call and put
    // back. Under 022 a folder made with mode 0777 would end as 0755, while 0700 loses nothing:
    // the check below thus tells a private folder from an ordinary one.
    const mode_t mask = ::umask(022);
    makeFolders(settings, 0700);
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(settings.c_str(), &status), 0);
    // st_mode also holds the file type, which 0777 masks out.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    makeFolders(settings, 0700); // there already: fine

    std::ofstream(folder.path() + "/file") << "x";
    try {
        makeFolders(folder.path() + "/file/keyspell", 0700);
        ADD_FAILURE() << "a file was taken for a folder";
    } catch (const InOutError &e) {
        // The message names the part of the path that stands in the way, not the whole path asked
        // for.
        EXPECT_EQ(describeError(e.error()), "cannot make the folder " + folder.path() + "/file: it is a regular file");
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
    // XDG_DATA_HOME replaces .local/share and XDG_DATA_DIRS replaces both default system folders,
    // while the prefix stays between them. The slash ending "/more/" is not doubled.
    // "relative::/data" splits into "relative", an empty entry and "/data", of which just the
    // absolute one is kept. A relative XDG_DATA_HOME falls back to the home's folder, and with no
    // home that first place drops out.
    const Case cases[] = {
        {"defaults",
         with({}),
         {"/home/ann/.local/share/keyspell", "/usr/bin/../share/keyspell", "/usr/local/share/keyspell",
          "/usr/share/keyspell"}},
        {"XDG_DATA_HOME and XDG_DATA_DIRS",
         with({}, "", "/data:/more/", "/srv/mine"),
         {"/srv/mine/keyspell", "/usr/bin/../share/keyspell", "/data/keyspell", "/more/keyspell"}},
        {"relative folders ignored",
         with({}, "", "relative::/data", "mine"),
         {"/home/ann/.local/share/keyspell", "/usr/bin/../share/keyspell", "/data/keyspell"}},
        {"no home", homeless, {"/usr/bin/../share/keyspell", "/usr/local/share/keyspell", "/usr/share/keyspell"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(installedDataDirs("/usr/bin", c.env), c.dirs) << c.what;
}

TEST(FileLayout, ADictionaryOfTheUsersOwnComesFirst)
{
    const std::set<std::string> everywhere{"/home/ann/.local/share/keyspell/KEYSPELL.DAT",
                                           "/srv/mine/keyspell/KEYSPELL.DAT", "/usr/bin/../share/keyspell/KEYSPELL.DAT",
                                           "/usr/bin/../share/keyspell/KEYSPELL.HLP"};
    const FileLayout layout = chooseFileLayout("/usr/bin", with(everywhere));
    EXPECT_EQ(layout.dictionaryPath, "/home/ann/.local/share/keyspell/KEYSPELL.DAT");
    EXPECT_EQ(layout.helpPath, "/usr/bin/../share/keyspell/KEYSPELL.HLP"); // each file found on its own
    // The same files, but XDG_DATA_HOME has moved the user's folder, so the copy under /home/ann
    // no longer counts, though it still exists.
    EXPECT_EQ(chooseFileLayout("/usr/bin", with(everywhere, "", "", "/srv/mine")).dictionaryPath,
              "/srv/mine/keyspell/KEYSPELL.DAT");
}

TEST(FileLayout, AMovedPrefixFindsItsOwnFilesFirst)
{
    // The executable was unpacked elsewhere while another copy is installed in /usr/share. The
    // prefix is reckoned from the executable's folder and searched before the system's folders, so
    // a moved copy does not pick up the installed dictionary.
    const FileLayout layout = chooseFileLayout(
        "/tmp/unpacked/usr/bin",
        with({"/tmp/unpacked/usr/bin/../share/keyspell/KEYSPELL.DAT", "/usr/share/keyspell/KEYSPELL.DAT"}));
    EXPECT_FALSE(layout.portable);
    EXPECT_EQ(layout.dictionaryPath, "/tmp/unpacked/usr/bin/../share/keyspell/KEYSPELL.DAT");
}

TEST(FileLayout, ThenTheXdgDataFolders)
{
    // With XDG_DATA_DIRS empty, /usr/share is the last of the default folders, reached after three
    // that lack the file.
    EXPECT_EQ(chooseFileLayout("/opt/bin", with({"/usr/share/keyspell/KEYSPELL.DAT"})).dictionaryPath,
              "/usr/share/keyspell/KEYSPELL.DAT");
    EXPECT_EQ(chooseFileLayout("/opt/bin", with({"/data/keyspell/KEYSPELL.DAT"}, "", "relative:/data:/usr/share"))
                  .dictionaryPath,
              "/data/keyspell/KEYSPELL.DAT");
    // Found nowhere: reported where the executable's own prefix would hold it, not in the user's folder.
    EXPECT_EQ(chooseFileLayout("/opt/bin", with({})).dictionaryPath, "/opt/bin/../share/keyspell/KEYSPELL.DAT");
}

TEST(FileLayout, TheModernDictionaryIsFoundByTheSameRulesOnItsOwn)
{
    // KEYSPELL.DAT decides whether the layout is portable. In the first case it does, so the
    // modern path stays beside the program although that file is missing there and one lies in
    // /usr/share; in the third the two dictionaries come from different folders.
    const struct {
        const char *what;
        const char *executableDir;
        std::set<std::string> files;
        const char *modernPath;
    } cases[] = {
        {"portable: beside the program, even when missing",
         "/opt/ks",
         {"/opt/ks/KEYSPELL.DAT", "/usr/share/keyspell/KEYSPELL-E161.DAT"},
         "/opt/ks/KEYSPELL-E161.DAT"},
        {"installed under the prefix",
         "/usr/bin",
         {"/usr/bin/../share/keyspell/KEYSPELL.DAT", "/usr/bin/../share/keyspell/KEYSPELL-E161.DAT"},
         "/usr/bin/../share/keyspell/KEYSPELL-E161.DAT"},
        {"in a data folder the classic one is not in",
         "/opt/bin",
         {"/opt/bin/../share/keyspell/KEYSPELL.DAT", "/usr/share/keyspell/KEYSPELL-E161.DAT"},
         "/usr/share/keyspell/KEYSPELL-E161.DAT"},
        {"found nowhere: where the prefix would hold it",
         "/opt/bin",
         {},
         "/opt/bin/../share/keyspell/KEYSPELL-E161.DAT"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chooseFileLayout(c.executableDir, with(c.files)).modernDictionaryPath, c.modernPath) << c.what;
}

TEST(FileLayout, MessageCataloguesLieBesideTheProgramOrInTheSharedLocaleFolder)
{
    const struct {
        const char *dir, *withLocaleBeside, *without;
    } cases[] = {
        {"/opt/keyspell", "/opt/keyspell/locale", "/opt/keyspell/../share/locale"},
        {"/usr/bin/", "/usr/bin/locale", "/usr/bin/../share/locale"},
    };
    for (const auto &c : cases) {
        const auto beside = [&c](const std::string &path) { return path == c.withLocaleBeside; };
        EXPECT_EQ(messageCatalogueDir(c.dir, beside), c.withLocaleBeside);
        // With nothing found the shared folder is answered all the same, so the caller may get a
        // path that does not exist.
        EXPECT_EQ(messageCatalogueDir(c.dir, [](const std::string &) { return false; }), c.without);
    }
    // The build folder holds the programs and their catalogues as a portable copy does.
    EXPECT_EQ(messageCatalogueDir(KEYSPELL_BUILD_DIR), KEYSPELL_BUILD_DIR "/locale");
}

TEST(Languages, EachLanguageHasItsDictionaryForEachKeypad)
{
    // The keypad comes before the language in the name, as in KEYSPELL-E161-de.DAT, and English
    // adds no code.
    const struct {
        const char *language;
        const char *classic;
        const char *modern;
    } cases[] = {
        {"en", "KEYSPELL.DAT", "KEYSPELL-E161.DAT"}, // English keeps the names it always had
        {"de", "KEYSPELL-de.DAT", "KEYSPELL-E161-de.DAT"},
        {"fr", "KEYSPELL-fr.DAT", "KEYSPELL-E161-fr.DAT"},
        {"es", "KEYSPELL-es.DAT", "KEYSPELL-E161-es.DAT"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(dictionaryFileName(c.language, false), c.classic);
        EXPECT_EQ(dictionaryFileName(c.language, true), c.modern);
    }
    std::vector<std::string> menu;
    for (const Language &language : knownLanguages())
        menu.push_back(std::string(language.code) + " " + language.ownName);
    EXPECT_EQ(menu, (std::vector<std::string>{"en English", "de Deutsch", "fr Fran\u00e7ais", "es Espa\u00f1ol"}));
    // An unknown or empty code gives null, not a default language, so a caller has to test the
    // result before using it.
    EXPECT_EQ(languageWithCode("xx"), nullptr);
    EXPECT_EQ(languageWithCode(""), nullptr);
    EXPECT_STREQ(languageWithCode("de")->ownName, "Deutsch");
}

TEST(Languages, ADictionaryIsFoundByTheLayoutsRulesOnItsOwn)
{
    const std::string prefix = "/usr/bin/../share/keyspell/";
    const std::string mine = "/home/ann/.local/share/keyspell/";
    // Being portable is again decided by KEYSPELL.DAT, whichever language is asked for: in the
    // first case the German path stays in the program's folder, even though the user's folder has
    // that file. Elsewhere the file name has to match in full, so neither another language nor the
    // other keypad can stand in, and the search goes on to the next folder.
    const struct {
        const char *what;
        const char *executableDir;
        std::set<std::string> files;
        const char *language;
        bool modern;
        // A string of its own, as some paths are joined from `mine` or `prefix`: a plain pointer
        // would outlive the temporary it points into.
        std::string path;
    } cases[] = {
        {"portable: beside the program, even when missing",
         "/opt/ks",
         {"/opt/ks/KEYSPELL.DAT", mine + "KEYSPELL-de.DAT"},
         "de",
         false,
         "/opt/ks/KEYSPELL-de.DAT"},
        {"the user's own first",
         "/usr/bin",
         {mine + "KEYSPELL-de.DAT", prefix + "KEYSPELL-de.DAT"},
         "de",
         false,
         mine + "KEYSPELL-de.DAT"},
        {"the user's own modern one first",
         "/usr/bin",
         {mine + "KEYSPELL-E161-fr.DAT", prefix + "KEYSPELL-E161-fr.DAT", "/usr/share/keyspell/KEYSPELL-E161-fr.DAT"},
         "fr",
         true,
         mine + "KEYSPELL-E161-fr.DAT"},
        {"another language's file in the user's folder does not count",
         "/usr/bin",
         {mine + "KEYSPELL-de.DAT", prefix + "KEYSPELL-es.DAT"},
         "es",
         false,
         prefix + "KEYSPELL-es.DAT"},
        {"the classic one of the user's does not stand for the modern one",
         "/usr/bin",
         {mine + "KEYSPELL-es.DAT", prefix + "KEYSPELL-E161-es.DAT"},
         "es",
         true,
         prefix + "KEYSPELL-E161-es.DAT"},
        {"then the XDG data folders",
         "/usr/bin",
         {"/usr/share/keyspell/KEYSPELL-fr.DAT"},
         "fr",
         false,
         "/usr/share/keyspell/KEYSPELL-fr.DAT"},
        {"English as before",
         "/usr/bin",
         {mine + "KEYSPELL.DAT", prefix + "KEYSPELL.DAT"},
         "en",
         false,
         mine + "KEYSPELL.DAT"},
        {"found nowhere: where the prefix would hold it", "/usr/bin", {}, "de", true, prefix + "KEYSPELL-E161-de.DAT"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dictionaryPathFor(c.language, c.modern, c.executableDir, with(c.files)), c.path) << c.what;
}

TEST(Languages, InstalledAreThoseWithADictionaryForTheKeypadInMenuOrder)
{
    // A language counts in whichever of the searched folders its file lies. Italian has a file but
    // is not among the known languages, so it stays out of both lists.
    const LayoutEnvironment env = with(
        {"/home/ann/.local/share/keyspell/KEYSPELL-es.DAT", "/usr/bin/../share/keyspell/KEYSPELL.DAT",
         "/usr/share/keyspell/KEYSPELL-de.DAT", "/usr/share/keyspell/KEYSPELL-E161-de.DAT",
         "/usr/share/keyspell/KEYSPELL-it.DAT"});
    // Spanish lies in the first folder searched and still comes last: the order is that of the
    // known languages.
    EXPECT_EQ(installedLanguages(false, "/usr/bin", env), (std::vector<std::string>{"en", "de", "es"}));
    EXPECT_EQ(installedLanguages(true, "/usr/bin", env), (std::vector<std::string>{"de"}));
    EXPECT_EQ(installedLanguages(false, "/usr/bin", with({})), std::vector<std::string>{});
}

TEST(Languages, TheHelpInTheLanguageElseTheEnglishOne)
{
    // A language's help lies in a folder under help named by its code, with the plain KEYSPELL.HLP
    // as the fallback; for English, help/en is passed over even where it exists. The last case
    // lists the very path that joining "../.." would give, so it fails if a code that is no known
    // language is made part of a path.
    const struct {
        const char *what;
        std::string language;
        std::string executableDir;
        std::set<std::string> files;
        std::string path;
    } cases[] = {
        {"portable, beside the program",
         "de",
         "/opt/ks",
         {"/opt/ks/KEYSPELL.DAT", "/opt/ks/help/de/KEYSPELL.HLP"},
         "/opt/ks/help/de/KEYSPELL.HLP"},
        {"portable, none for the language",
         "fr",
         "/opt/ks",
         {"/opt/ks/KEYSPELL.DAT", "/opt/ks/help/de/KEYSPELL.HLP"},
         "/opt/ks/KEYSPELL.HLP"},
        {"English is the plain file",
         "en",
         "/opt/ks",
         {"/opt/ks/KEYSPELL.DAT", "/opt/ks/help/en/KEYSPELL.HLP"},
         "/opt/ks/KEYSPELL.HLP"},
        {"installed, under the prefix",
         "es",
         "/usr/bin",
         {"/usr/bin/../share/keyspell/KEYSPELL.HLP", "/usr/bin/../share/keyspell/help/es/KEYSPELL.HLP"},
         "/usr/bin/../share/keyspell/help/es/KEYSPELL.HLP"},
        {"installed, the user's own first",
         "es",
         "/usr/bin",
         {"/home/ann/.local/share/keyspell/help/es/KEYSPELL.HLP", "/usr/bin/../share/keyspell/help/es/KEYSPELL.HLP"},
         "/home/ann/.local/share/keyspell/help/es/KEYSPELL.HLP"},
        {"installed, none for the language",
         "de",
         "/usr/bin",
         {"/usr/share/keyspell/KEYSPELL.HLP"},
         "/usr/share/keyspell/KEYSPELL.HLP"},
        {"no such language: not looked for",
         "../..",
         "/opt/ks",
         {"/opt/ks/KEYSPELL.DAT", "/opt/ks/help/../../KEYSPELL.HLP"},
         "/opt/ks/KEYSPELL.HLP"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(helpPathFor(c.language, c.executableDir, with(c.files)), c.path) << c.what;
}

TEST(Languages, TheLocaleNamesTheLanguage)
{
    // What follows the language is cut off: territory, character set and modifier. Capitals do not
    // matter, and C, with or without a character set, and POSIX name no language and give an empty
    // string.
    const struct {
        const char *locale;
        const char *language;
    } names[] = {
        {"de_DE.UTF-8", "de"}, {"fr_CA", "fr"}, {"es", "es"},  {"de_AT@euro", "de"}, {"en_GB.ISO-8859-1", "en"},
        {"DE_de", "de"},       {"C", ""},       {"POSIX", ""}, {"C.UTF-8", ""},      {"", ""},
    };
    for (const auto &n : names)
        EXPECT_EQ(languageOfLocale(n.locale), n.language) << n.locale;

    const std::vector<std::string> all{"en", "de", "fr", "es"};
    // LANGUAGE is a list tried from left to right: of "pt_BR:it:de_CH:fr" the first two are not
    // installed, so "de" is taken. If it yields nothing, the first non-empty one of LC_ALL,
    // LC_MESSAGES and LANG is judged alone: LC_ALL=pt_PT.UTF-8 gives nothing even though LANG
    // names German. An empty result means that no installed language was chosen.
    const struct {
        const char *what;
        LocaleEnvironment env; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        std::vector<std::string> installed;
        const char *language;
    } cases[] = {
        {"LANG alone", {"", "", "", "de_DE.UTF-8"}, all, "de"},
        {"LC_MESSAGES over LANG", {"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, all, "fr"},
        {"LC_ALL over both", {"", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, all, "es"},
        {"LANGUAGE first", {"fr:de", "", "", "es_ES.UTF-8"}, all, "fr"},
        {"LANGUAGE's first installed one", {"pt_BR:it:de_CH:fr", "", "", "es_ES.UTF-8"}, all, "de"},
        {"LANGUAGE with none installed: the locale", {"pt:it", "", "", "es_ES.UTF-8"}, all, "es"},
        {"LANGUAGE with empty entries", {"::fr", "", "", ""}, all, "fr"},
        {"LC_ALL set to one not installed hides LANG", {"", "pt_PT.UTF-8", "", "de_DE.UTF-8"}, all, ""},
        {"LC_ALL=C hides LANG", {"", "C", "", "de_DE.UTF-8"}, all, ""},
        {"LANG=C", {"", "", "", "C"}, all, ""},
        {"LANG=C.UTF-8", {"", "", "", "C.UTF-8"}, all, ""},
        {"nothing set", {"", "", "", ""}, all, ""},
        {"the locale's language not installed", {"", "", "", "de_DE.UTF-8"}, {"en", "fr"}, ""},
        {"LANGUAGE skips one not installed", {"de:fr", "", "", ""}, {"en", "fr"}, "fr"},
        {"English asked for", {"", "", "", "en_US.UTF-8"}, all, "en"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(languageFromEnvironment(c.env, c.installed), c.language) << c.what;
}

TEST(Languages, TheLocaleVariablesAreRead)
{
    // Run in a child, since setenv would change the language variables for the tests after it.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("LANGUAGE", "fr:de", 1);
        ::setenv("LC_ALL", "es_ES.UTF-8", 1);
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", "C", 1);
        // The values are taken over as they stand, "es_ES.UTF-8" not yet cut to "es", and a
        // variable that is not set reads as empty.
        const LocaleEnvironment env = LocaleEnvironment::current();
        ::_exit(env.language == "fr:de" && env.lcAll == "es_ES.UTF-8" && env.lcMessages.empty() && env.lang == "C" ? 0
                                                                                                                   : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
