// Writing a dictionary over whatever lies at its path: only regular files are
// replaced, a symlink keeps leading to the new file, nothing else is touched.

#include "dict_writer.h"
#include "file_replace.h"
#include "inout_error.h"
#include "temp_file.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace keyspell;

namespace {

std::string contents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

struct stat Status(const std::string &path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

std::string replace(const std::string &path, const std::string &text)
{
    try {
        replaceFile(path, text.data(), text.size());
        return "";
    } catch (const InOutError &e) {
        return e.what();
    }
}

} // namespace

TEST(FileReplace, RegularFilesAndNewFilesAreWrittenWhole)
{
    TempFolder folder;
    const std::string path = folder.path() + "/KEYSPELL.DAT";
    writeText(folder.path() + "/KEYSPELL.DAT.tmp", "someone else's");
    EXPECT_EQ(replace(path, "first"), "");
    EXPECT_EQ(contents(path), "first");

    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const ino_t before = Status(path).st_ino;
    EXPECT_EQ(replace(path, "second, longer"), "");
    EXPECT_EQ(contents(path), "second, longer");
    EXPECT_NE(Status(path).st_ino, before); // a new file renamed into place
    EXPECT_EQ(Status(path).st_mode & 07777, 0640u);

    // Nothing else was made, left behind or touched.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"KEYSPELL.DAT", "KEYSPELL.DAT.tmp"}));
    EXPECT_EQ(contents(folder.path() + "/KEYSPELL.DAT.tmp"), "someone else's");
}

TEST(FileReplace, LeftoversOfWritesCutShortGoWithTheNextWrite)
{
    TempFolder folder;
    const std::string path = folder.path() + "/KEYSPELL.INI";
    const std::string leftover = folder.path() + "/.KEYSPELL.INI.keyspell-a1B2c3"; // a writer killed with -9
    const std::string inUse = folder.path() + "/.KEYSPELL.INI.keyspell-Z9y8X7";    // a writer still at work
    for (const std::string &name : {leftover, inUse, folder.path() + "/.KEYSPELL.INI.keyspell-short",
                                    folder.path() + "/.OTHER.INI.keyspell-a1B2c3"})
        writeText(name, "partial");
    const int writer = ::open(inUse.c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);

    EXPECT_EQ(replace(path, "[Settings]\n"), "");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{".KEYSPELL.INI.keyspell-Z9y8X7", ".KEYSPELL.INI.keyspell-short",
                                                        ".OTHER.INI.keyspell-a1B2c3", "KEYSPELL.INI"}));
    ::close(writer);
}

TEST(FileReplace, ASymlinkKeepsLeadingToTheNewFile)
{
    TempFolder folder, elsewhere;
    const std::string target = elsewhere.path() + "/real.dat", link = folder.path() + "/KEYSPELL.DAT";
    writeText(target, "old");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    EXPECT_EQ(replacementTarget(link), target);
    EXPECT_EQ(replace(link, "new"), "");
    EXPECT_TRUE(S_ISLNK(Status(link).st_mode));
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KEYSPELL.DAT"});
    EXPECT_EQ(elsewhere.names(), std::vector<std::string>{"real.dat"});
}

TEST(FileReplace, AnythingButARegularFileIsRefusedAndLeftAlone)
{
    TempFolder folder;
    const std::string dir = folder.path();
    ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((dir + "/folder").c_str(), 0700), 0);
    ASSERT_EQ(::symlink("nowhere", (dir + "/dangling").c_str()), 0);
    ASSERT_EQ(::symlink("fifo", (dir + "/to-fifo").c_str()), 0);
    struct Case {
        const char *name;
        const char *reason;
    };
    const Case cases[] = {
        {"fifo", "it is a FIFO, not a regular file"},
        {"folder", "it is a folder, not a regular file"},
        {"dangling", "it is a symlink that leads to no file"},
        {"to-fifo", "it is a symlink to a FIFO, not to a regular file"},
    };
    const std::vector<std::string> names = folder.names();
    for (const Case &c : cases) {
        const std::string path = dir + "/" + c.name;
        const struct stat before = Status(path);
        EXPECT_EQ(replace(path, "words"), c.reason) << c.name;
        EXPECT_THROW(writeDictionaryFile(path, {"CALL"}), InOutError) << c.name;
        const struct stat after = Status(path);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
    }
    EXPECT_EQ(folder.names(), names);
    EXPECT_EQ(replace(dir + "/no-such-folder/x", "words"), "No such file or directory");
}

TEST(FileReplace, ADeviceNodeIsRefusedAndLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    TempFolder folder;
    const std::string device = folder.path() + "/null";
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
    EXPECT_EQ(replace(device, "words"), "it is a device, not a regular file");
    EXPECT_TRUE(S_ISCHR(Status(device).st_mode));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"null"});
}
