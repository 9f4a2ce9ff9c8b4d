// Writing a dictionary over whatever lies at its path: only regular files are
// replaced, a symlink keeps leading to the new file, nothing else is touched.
// A replaced file stays the file it was: its other names, owner, group, mode,
// ACL and extended attributes; a file we may not write is refused; any valid
// name can be written; writers of the same file at once never trip each other.

#include "dict_writer.h"
#include "file_replace.h"
#include "inout_error.h"
#include "temp_file.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <fstream>
#include "error_description.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace keyspell;

namespace {

// A file that cannot be opened reads as "", the same as an empty one, so tests compare with text
// that is not empty.
std::string contents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the text is in the file when
// the function returns. It writes through the existing inode and follows symlinks.
void writeText(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

// Uses lstat, so a symlink is described itself and not the file it leads to; the tests on links
// depend on that.
struct stat Status(const std::string &path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// Gives "" for success and the error's message otherwise, which lets a child process pass the
// outcome on as text.
std::string replace(const std::string &path, const std::string &text)
{
    try {
        replaceFile(path, text.data(), text.size());
        return "";
    } catch (const InOutError &e) {
        return describeError(e.error());
    }
}

} // namespace

TEST(FileReplace, RegularFilesAndNewFilesAreWrittenWhole)
{
    TempFolder folder;
    const std::string path = folder.path() + "/KEYSPELL.DAT";
    // A file with an obvious temporary name is already there; a writer that used this fixed name
    // would destroy it.
    writeText(folder.path() + "/KEYSPELL.DAT.tmp", "someone else's");
    EXPECT_EQ(replace(path, "first"), "");
    EXPECT_EQ(contents(path), "first");

    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // The new file is made while the old one still exists, so the two cannot share an inode
    // number. An equal number would mean a write in place.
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
    // Temporary names are a dot, the file's name, ".keyspell-" and six characters. Of the four
    // files here one is locked, one has only five characters at the end and one belongs to
    // OTHER.INI, so just the first may go.
    const std::string inUse = folder.path() + "/.KEYSPELL.INI.keyspell-Z9y8X7";    // a writer still at work
    for (const std::string &name : {leftover, inUse, folder.path() + "/.KEYSPELL.INI.keyspell-short",
                                    folder.path() + "/.OTHER.INI.keyspell-a1B2c3"})
        writeText(name, "partial");
    const int writer = ::open(inUse.c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    // flock belongs to the open file description, so this lock stands in the way of replaceFile
    // even though both run in the same process. It is held until after the folder has been listed.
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
    // The link is resolved first and the new file takes the target's place. A rename onto the link
    // itself would turn it into a regular file and leave the target old.
    EXPECT_EQ(replacementTarget(link), target);
    EXPECT_EQ(replace(link, "new"), "");
    EXPECT_TRUE(S_ISLNK(Status(link).st_mode));
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KEYSPELL.DAT"});
    // The work is done in the target's folder, so that is where a forgotten temporary file would
    // show.
    EXPECT_EQ(elsewhere.names(), std::vector<std::string>{"real.dat"});
}

TEST(FileReplace, AnythingButARegularFileIsRefusedAndLeftAlone)
{
    TempFolder folder;
    const std::string dir = folder.path();
    ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((dir + "/folder").c_str(), 0700), 0);
    // Relative link targets are resolved from the folder the link is in, so neither "nowhere" nor
    // "fifo" depends on the working directory.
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
        // The reason is compared in full, as the text differs between a FIFO and a link to one.
        EXPECT_EQ(replace(path, "words"), c.reason) << c.name;
        EXPECT_THROW(writeDictionaryFile(path, {"CALL"}), InOutError) << c.name;
        const struct stat after = Status(path);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
    }
    // The list is the same as before, so writing through the dangling link did not create
    // "nowhere" either.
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
    // A rename over the node would leave a regular file under its name, and the type shows that
    // this did not happen.
    EXPECT_TRUE(S_ISCHR(Status(device).st_mode));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"null"});
}

namespace {

// Gives the access ACL as one comma-separated line for comparison, or "" if none can be read. Both
// the ACL and its text are allocated by libacl and have to be freed with acl_free.
std::string aclText(const std::string &path)
{
    acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (!acl)
        return "";
    char *text = ::acl_to_any_text(acl, nullptr, ',', 0);
    std::string result = text ? text : "";
    ::acl_free(text);
    ::acl_free(acl);
    return result;
}

constexpr uid_t User = 1234;
constexpr gid_t SharedGroup = 2345;

// Runs `body` in a child process as user 1234 (group 1234, also a member of
// `groups`) and answers what it answered.
std::string asUser(const std::vector<gid_t> &groups, const std::function<std::string()> &body)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "no pipe";
    // The child leaves through _exit, so it runs no destructors of the test's objects and none of
    // the tests that follow. EXPECTs that fail in the child are lost with it, which is why the
    // body reports through its string.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string answer;
        // The user id goes last: once it is given up, the process may no longer change its groups.
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(User) != 0 || ::setuid(User) != 0)
            answer = "could not become the user";
        else
            answer = body();
        (void)!::write(pipeFds[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string answer;
    char buffer[256];
    // Reading ends when no write end is open any more, so the parent has to close its own first.
    // The pipe is emptied before the wait, or a child with a long answer could block on a full
    // pipe.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return answer;
}

} // namespace

TEST(FileIdentity, AFileWithTwoNamesIsWrittenInPlace)
{
    TempFolder folder, dotfiles;
    const std::string path = folder.path() + "/KEYSPELL.INI", other = dotfiles.path() + "/dot.ini";
    // The old text is longer than the new one, so a write in place that did not shorten the file
    // would leave a tail behind.
    writeText(path, "[Settings]\nBeeps=0\nmuch longer than what replaces it\n");
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    const ino_t inode = Status(path).st_ino;

    EXPECT_EQ(replace(path, "[Settings]\nBeeps=1\n"), "");
    // A rename would give this name a new inode and leave the other name with the old text, so the
    // inode must stay.
    EXPECT_EQ(Status(path).st_ino, inode);
    EXPECT_EQ(Status(path).st_nlink, 2u);
    EXPECT_EQ(contents(other), "[Settings]\nBeeps=1\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KEYSPELL.INI"});
}

TEST(FileIdentity, AWriteInPlaceCutShortIsUndoneByWhoeverComesNext)
{
    // What a kill in the middle of a write in place leaves: the file torn,
    // its earlier contents in the backup beside it.
    const std::string earlier = "[Settings]\nBeeps=0\n", torn = std::string("[Set") + std::string(40, '\0');
    // Builds the state after a kill, and returns the path. EXPECT is used inside because ASSERT
    // only works in functions that return nothing.
    const auto cutShort = [&](TempFolder &folder, bool linked) {
        const std::string path = folder.path() + "/KEYSPELL.INI";
        writeText(path, torn);
        if (linked) {
            EXPECT_EQ(::link(path.c_str(), (folder.path() + "/other").c_str()), 0);
        }
        // The backup's suffix, ~saved, has six characters like a temporary name, yet it must be
        // put back and not swept away as a leftover.
        writeText(folder.path() + "/.KEYSPELL.INI.keyspell-~saved", earlier);
        return path;
    };
    {
        TempFolder folder; // opened next: the earlier contents back
        const std::string path = cutShort(folder, true);
        const ino_t inode = Status(path).st_ino;
        EXPECT_TRUE(recoverInterruptedWrite(path));
        EXPECT_EQ(contents(path), earlier);
        // Recovery writes in place too, so both names show the earlier contents.
        EXPECT_EQ(Status(path).st_ino, inode);
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"KEYSPELL.INI", "other"}));
        // The backup is removed once it has been used, so a second call has nothing to do.
        EXPECT_FALSE(recoverInterruptedWrite(path)); // nothing left to undo
    }
    // With one name left the file can be replaced by a rename, with two it is written in place. On
    // both ways the old backup has to go, or a later recovery would put the earlier contents over
    // the new ones.
    for (const bool linked : {true, false}) {
        TempFolder folder; // written next, with its names or with one left
        const std::string path = cutShort(folder, linked);
        EXPECT_EQ(replace(path, "[Settings]\nBeeps=1\n"), "");
        EXPECT_EQ(contents(path), "[Settings]\nBeeps=1\n");
        EXPECT_FALSE(recoverInterruptedWrite(path)) << "a stale backup would undo the new contents";
        EXPECT_EQ(folder.names().size(), linked ? 2u : 1u);
    }
    {
        TempFolder folder; // a symlink in the backup's place is not followed
        const std::string path = folder.path() + "/KEYSPELL.INI";
        writeText(path, earlier);
        writeText(folder.path() + "/elsewhere", "not ours");
        // Following this link would copy "not ours" into the settings file.
        ASSERT_EQ(::symlink("elsewhere", (folder.path() + "/.KEYSPELL.INI.keyspell-~saved").c_str()), 0);
        EXPECT_FALSE(recoverInterruptedWrite(path));
        EXPECT_EQ(contents(path), earlier);
    }
}

TEST(FileIdentity, AclAndExtendedAttributesAreKept)
{
    TempFolder folder;
    const std::string path = folder.path() + "/list.TXT";
    writeText(path, "CALL\r\n");
    // Another user may read and write; the group's entry and the mask only read.
    acl_t acl = ::acl_from_text("u::rw-,u:1234:rw-,g::r--,m::r--,o::---");
    ASSERT_TRUE(acl);
    const int set = ::acl_set_file(path.c_str(), ACL_TYPE_ACCESS, acl);
    ::acl_free(acl);
    if (set != 0)
        GTEST_SKIP() << "this file system keeps no ACLs";
    if (::setxattr(path.c_str(), "user.origin", "keypad", 6, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes";
    const std::string before = aclText(path);
    const mode_t mode = Status(path).st_mode;

    EXPECT_EQ(replace(path, "BALL\r\n"), "");
    EXPECT_EQ(contents(path), "BALL\r\n");
    EXPECT_EQ(aclText(path), before);
    EXPECT_EQ(Status(path).st_mode, mode); // the group bits still show the mask r--
    char value[16] = {};
    // The stored value has no terminating zero; the zeroed 16-byte buffer supplies the one the
    // string comparison needs.
    EXPECT_EQ(::getxattr(path.c_str(), "user.origin", value, sizeof value), 6);
    EXPECT_STREQ(value, "keypad");
}

TEST(FileIdentity, AnotherUsersSharedAndReadOnlyFiles)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    TempFolder folder;
    // User 1234 must be able to create and rename files here, so a refusal below can only come
    // from the file's own permissions.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const std::string shared = folder.path() + "/shared.INI", readOnly = folder.path() + "/kept.TXT";
    writeText(shared, "old");
    writeText(readOnly, "kept");
    ASSERT_EQ(::chown(shared.c_str(), User, SharedGroup), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0660), 0);
    ASSERT_EQ(::chown(readOnly.c_str(), User, User), 0);
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);

    // A member of the shared group keeps the file in that group.
    EXPECT_EQ(asUser({SharedGroup}, [&] { return replace(shared, "new"); }), "");
    EXPECT_EQ(contents(shared), "new");
    EXPECT_EQ(Status(shared).st_uid, User);
    EXPECT_EQ(Status(shared).st_gid, SharedGroup);
    EXPECT_EQ(Status(shared).st_mode & 07777, 0660u);

    // A file its owner made read-only is refused, as a plain write would be.
    EXPECT_EQ(asUser({}, [&] { return replace(readOnly, "changed"); }), "Permission denied");
    EXPECT_EQ(contents(readOnly), "kept");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"kept.TXT", "shared.INI"}));

    // Root writes it, as root's plain write would, and the owner stays.
    EXPECT_EQ(replace(readOnly, "by root"), "");
    EXPECT_EQ(Status(readOnly).st_uid, User);
    EXPECT_EQ(Status(readOnly).st_mode & 07777, 0444u);
}

TEST(FileIdentity, TheLongestNamesCanBeWritten)
{
    TempFolder folder;
    std::string cjk;
    for (int i = 0; i < 85; ++i)
        cjk += "\xE9\x9B\xBB"; // 電, three bytes: 255 in all
    // A name may have 255 bytes. A dot, ".keyspell-" and six characters add 17, so a temporary
    // name built on a name over 238 bytes must be shortened: the third one has 242 and would reach
    // 259.
    for (const std::string &name : {std::string(255, 'n'), cjk, std::string(238, 'm') + ".TXT"}) {
        const std::string path = folder.path() + "/" + name;
        EXPECT_EQ(replace(path, "first"), "") << name.size();
        // The second write goes over an existing file, the first one makes it.
        EXPECT_EQ(replace(path, "second"), "") << name.size();
        EXPECT_EQ(contents(path), "second");
    }
    EXPECT_EQ(folder.names().size(), 3u); // no temporary file left
}

TEST(FileIdentity, WritersOfTheSameFileAtOnceAllSucceed)
{
    TempFolder folder;
    const std::string path = folder.path() + "/KEYSPELL.INI";
    std::vector<pid_t> writers;
    // Three processes write 400 times each. Every one sweeps leftovers before or after its own
    // work, so the locks have to keep it from removing a temporary file another is about to
    // rename. The first failed write ends its process with 1.
    for (int writer = 0; writer < 3; ++writer) {
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string text = "[Settings]\nWriter=" + std::to_string(writer) + "\n";
            for (int i = 0; i < 400; ++i)
                if (!replace(path, text).empty())
                    ::_exit(1);
            ::_exit(0);
        }
        writers.push_back(child);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    // Any writer may come last, but the file must begin with a whole header from one of them, not
    // be empty or torn.
    EXPECT_EQ(contents(path).rfind("[Settings]\nWriter=", 0), 0u);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KEYSPELL.INI"});
}

TEST(FileIdentity, ASymlinkOfAnotherUserInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making another user's symlink needs root";
    TempFolder shared, home;
    // Anyone may create names in this folder, while the sticky bit keeps users from removing each
    // other's. A link planted there by user 1234 would otherwise steer root's write to a file of
    // the planter's choice.
    ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
    const std::string victim = home.path() + "/victim", link = shared.path() + "/KEYSPELL.TXT";
    writeText(victim, "precious");
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    // lchown changes the owner of the link itself; the victim still belongs to root.
    ASSERT_EQ(::lchown(link.c_str(), User, User), 0);
    EXPECT_EQ(replace(link, "overwritten"), "it is a symlink of another user in a shared folder");
    EXPECT_EQ(contents(victim), "precious");

    // Our own symlink there is followed.
    ASSERT_EQ(::lchown(link.c_str(), 0, 0), 0);
    EXPECT_EQ(replace(link, "ours"), "");
    EXPECT_EQ(contents(victim), "ours");
}
