// The user's files survive whatever lies at their paths: a full disk, a FIFO,
// a device, a folder; and closing the phone never drops unsaved keyspells.

#include "possible_list_view.h"
#include "phone_fixture.h"
#include "speed_button.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <QListWidget>
#include <QTest>

#include <cerrno>
#include <dirent.h>
#include <fstream>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

// A small tmpfs of its own, filled to the last byte after the test has put its
// files there. Mounting needs root; elsewhere the test is skipped.
class FullDisk {
public:
    FullDisk()
    {
        if (::geteuid() != 0 || !dir_.isValid())
            return;
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~FullDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path(const QString &name) const { return dir_.filePath(name); }

    // Writes a filler file until the file system has no byte left.
    bool fill() const
    {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const char block[512] = {};
        while (::write(fd, block, sizeof block) > 0) {}
        const bool full = errno == ENOSPC;
        while (::write(fd, block, 1) > 0) { // the last part-block
        }
        ::close(fd);
        return full;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// A file with a second name, as a write in place that was killed half way
// leaves it: torn, and its earlier contents in the backup beside it.
void leaveCutShortWrite(const QString &path, const QByteArray &earlier)
{
    writeFile(path, QByteArray("[Position]\r\nLe", 15) + QByteArray(4000, '\0'));
    const QByteArray other = QFile::encodeName(path + QStringLiteral(".link"));
    QVERIFY(::link(QFile::encodeName(path).constData(), other.constData()) == 0);
    const QFileInfo info(path);
    writeFile(info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".keyspell-~saved")), earlier);
}

bool sameFile(const QString &a, const QString &b)
{
    struct stat one, other;
    return ::stat(QFile::encodeName(a).constData(), &one) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &other) == 0 && one.st_ino == other.st_ino &&
           one.st_dev == other.st_dev;
}

const QByteArray OldSettings =
    "; the user's own notes\r\n[Position]\r\nLeft=120\r\nTop=60\r\n[Settings]\r\nBeeps=0\r\n";

} // namespace

class UserFilesTest : public QObject {
    Q_OBJECT
private slots:
    void aFullDiskKeepsTheSettingsWhole();
    void aFullDiskKeepsASavedListWhole();
    void settingsAndHelpThatAreNoRegularFiles_data();
    void settingsAndHelpThatAreNoRegularFiles();
    void windowManagerCloseAsksAboutUnsavedKeyspells();
    void aFolderNameThatIsNoUtf8IsFoundAndKept();
    void settingsWithNowhereToGoAreReported();
    void aWriteCutShortIsUndoneBeforeTheFileIsUsed();
    void aDamagedDictionaryStopsTheLookup();
};

void UserFilesTest::aFullDiskKeepsTheSettingsWhole()
{
    FullDisk disk;
    if (!disk.mounted())
        QSKIP("a full file system needs root, to mount a small tmpfs");
    PhoneFixture fixture;
    fixture.files.settingsPath = pathBytes(disk.path(QStringLiteral("KEYSPELL.INI")));
    writeFile(displayPath(fixture.files.settingsPath), OldSettings);
    QVERIFY(disk.fill());
    fixture.recreate();
    QCOMPARE(fixture.phone().pos(), QPoint(120, 60));

    fixture.typeKey(Qt::Key_B, Qt::ControlModifier); // tones on: Beeps changes
    fixture.phone().close();
    QCOMPARE(readFile(displayPath(fixture.files.settingsPath)), OldSettings);
    QCOMPARE(fixture.dialogs().errors, QStringList{QStringLiteral("Unable to write to %1: No space left on device.")
                                                       .arg(displayPath(fixture.files.settingsPath))});
    QVERIFY(!fixture.phone().isVisible()); // the phone closes all the same
}

void UserFilesTest::aFullDiskKeepsASavedListWhole()
{
    FullDisk disk;
    if (!disk.mounted())
        QSKIP("a full file system needs root, to mount a small tmpfs");
    PhoneFixture fixture;
    const QString list = disk.path(QStringLiteral("2255.selected.TXT"));
    writeFile(list, "OLD\r\nLIST\r\n");
    QVERIFY(disk.fill());
    pickBall(fixture);

    fixture.dialogs().saveAnswers = {list};
    fixture.phone().findChild<QAction *>(QStringLiteral("saveSelected"))->trigger();
    QCOMPARE(readFile(list), QByteArray("OLD\r\nLIST\r\n"));
    QCOMPARE(fixture.dialogs().errors,
             QStringList{QStringLiteral("Cannot write %1: No space left on device.").arg(list)});
    QVERIFY(fixture.phone().lists().selectedModified());

    // The save offered on closing fails the same way, and the close is abandoned.
    fixture.dialogs().answers = {Answer::Yes};
    fixture.dialogs().saveAnswers = {list};
    fixture.type(QStringLiteral("*"));
    QCOMPARE(readFile(list), QByteArray("OLD\r\nLIST\r\n"));
    QCOMPARE(fixture.dialogs().errors.size(), 2);
    QVERIFY(fixture.phone().isVisible());
}

void UserFilesTest::settingsAndHelpThatAreNoRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("helpReason");
    QTest::addColumn<QString>("closeError");
    QTest::newRow("FIFO") << "fifo"
                          << "it is a FIFO, not a regular file"
                          << "Unable to write to %1: it is a FIFO, not a regular file.";
    QTest::newRow("symlink to /dev/zero")
        << "zero"
        << "it is a device, not a regular file"
        << "Unable to write to %1: it is a symlink to a device, not to a regular file.";
    QTest::newRow("folder") << "folder"
                            << "Is a directory"
                            << "Unable to write to %1: it is a folder, not a regular file.";
    QTest::newRow("5 MB") << "large"
                          << "it is larger than 4194304 bytes"
                          << "Unable to read %1: it is larger than 1048576 bytes.";
}

void UserFilesTest::settingsAndHelpThatAreNoRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, helpReason);
    QFETCH(QString, closeError);
    PhoneFixture fixture;
    const auto makeOne = [&](const QString &path) {
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == QLatin1String("zero"))
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        else if (kind == QLatin1String("folder"))
            QCOMPARE(::mkdir(name.constData(), 0700), 0);
        else {
            writeFile(path, "[Settings]\nBeeps=1\n");
            QCOMPARE(::truncate(name.constData(), 5 << 20), 0); // sparse: larger than any settings file
        }
    };
    const QString ini = fixture.path(QStringLiteral("KEYSPELL.INI"));
    const QString help = fixture.path(QStringLiteral("KEYSPELL.HLP"));
    makeOne(ini);
    makeOne(help);
    struct stat before;
    QCOMPARE(::lstat(QFile::encodeName(ini).constData(), &before), 0);

    // Neither blocks nor eats memory at start: the defaults, silently.
    fixture.recreate();
    QVERIFY(fixture.phone().isVisible());
    QVERIFY(fixture.dialogs().errors.isEmpty());

    QtHelpSystem helpSystem(pathBytes(help));
    QVERIFY(!helpSystem.showContents());
    QCOMPARE(fixture.dialogs().errors,
             QStringList{QStringLiteral("Cannot open the help file %1: %2.").arg(help, helpReason)});

    // At close the path is left as it was, and the error box says why.
    fixture.phone().close();
    QVERIFY(!fixture.phone().isVisible());
    QCOMPARE(fixture.dialogs().errors.last(), closeError.arg(ini));
    struct stat after;
    QCOMPARE(::lstat(QFile::encodeName(ini).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
}

void UserFilesTest::windowManagerCloseAsksAboutUnsavedKeyspells()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    ScriptedDialogs &dialogs = fixture.dialogs();
    pickBall(fixture);

    // The window manager's close (Alt+F4) asks as "*" does; Cancel keeps the phone.
    dialogs.answers = {Answer::Cancel};
    QVERIFY(!phone.close());
    QVERIFY(phone.isVisible());
    QCOMPARE(dialogs.questions, QStringList{QStringLiteral("Save selected keyspells first?")});
    QVERIFY(!QFile::exists(fixture.path(QStringLiteral("KEYSPELL.INI")))); // nothing written yet

    // "*" asks once, not again at the close it makes.
    dialogs.answers = {Answer::Yes};
    dialogs.saveAnswers = {QString()}; // the save dialog cancelled: leaving all the same
    fixture.type(QStringLiteral("*"));
    QVERIFY(!phone.isVisible());
    QCOMPARE(dialogs.questions.size(), 2);

    // A session that ends asks nothing and saves no keyspells.
    fixture.recreate();
    pickBall(fixture);
    fixture.phone().endSession();
    QVERIFY(fixture.phone().close());
    QCOMPARE(dialogs.questions.size(), 2);
    QVERIFY(dialogs.saveRequests.size() == 1);
    QVERIFY(QFile::exists(fixture.path(QStringLiteral("KEYSPELL.INI"))));
}

namespace {

std::vector<std::string> namesIn(const std::string &folder)
{
    std::vector<std::string> names;
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        ::closedir(dir);
    }
    return names;
}

} // namespace

void UserFilesTest::aFolderNameThatIsNoUtf8IsFoundAndKept()
{
    // A folder named in Latin-1, as older systems and archives make them: the
    // phone finds its dictionary there and writes its settings there.
    QTemporaryDir base;
    const std::string folder = pathBytes(base.path()) + "/lat\xe9";
    QCOMPARE(::mkdir(folder.c_str(), 0700), 0);
    {
        std::ifstream in(KEYSPELL_FIXTURE_DICT, std::ios::binary);
        std::ofstream(folder + "/KEYSPELL.DAT", std::ios::binary) << in.rdbuf();
    }
    PhoneFixture fixture;
    fixture.files = ProgramFiles::inFolder(folder);
    fixture.recreate();
    fixture.type(QStringLiteral("2255"));
    fixture.typeKey(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(fixture.dialogs().errors, QStringList());
    QVERIFY(!possibleKeyspells(fixture.phone()).isEmpty());

    fixture.typeKey(Qt::Key_B, Qt::ControlModifier);
    fixture.phone().close();
    QCOMPARE(fixture.dialogs().errors, QStringList());
    std::ifstream settings(folder + "/KEYSPELL.INI");
    const std::string written{std::istreambuf_iterator<char>(settings), std::istreambuf_iterator<char>()};
    QVERIFY2(written.find("Beeps=1") != std::string::npos, written.c_str());
    QCOMPARE(namesIn(pathBytes(base.path())), std::vector<std::string>{"lat\xe9"}); // no look-alike folder beside it
}

void UserFilesTest::settingsWithNowhereToGoAreReported()
{
    PhoneFixture fixture;
    fixture.files.settingsPath.clear(); // no home folder known
    fixture.recreate();
    fixture.phone().close();
    QCOMPARE(fixture.dialogs().errors,
             QStringList{QStringLiteral("The settings cannot be saved: no home folder is known (HOME is not set).")});

    // A settings folder that cannot be made says which and why.
    QTemporaryDir base;
    writeFile(base.filePath(QStringLiteral("config")), "a file, not a folder");
    fixture.files.settingsPath = pathBytes(base.filePath(QStringLiteral("config/keyspell/KEYSPELL.INI")));
    fixture.recreate();
    fixture.dialogs().errors.clear();
    fixture.phone().close();
    QCOMPARE(fixture.dialogs().errors,
             QStringList{QStringLiteral("Unable to write to %1/config/keyspell/KEYSPELL.INI: cannot make the folder "
                                        "%1/config: it is a regular file.")
                             .arg(base.path())});
}

void UserFilesTest::aWriteCutShortIsUndoneBeforeTheFileIsUsed()
{
    PhoneFixture fixture;
    const QString settings = displayPath(fixture.files.settingsPath);
    leaveCutShortWrite(settings, OldSettings);
    fixture.recreate();
    const QString undone = QStringLiteral(
        "The last write of %1 was cut short; its earlier contents were put back whole.");
    QTRY_COMPARE(fixture.dialogs().warnings, QStringList{undone.arg(settings)});
    QCOMPARE(fixture.phone().pos(), QPoint(120, 60));
    QCOMPARE(readFile(settings), OldSettings);
    QVERIFY(sameFile(settings, settings + QStringLiteral(".link")));

    // A list is put back before it is saved over: the save writes it whole.
    const QString list = fixture.path(QStringLiteral("2255.selected.TXT"));
    leaveCutShortWrite(list, "OLD\r\nLIST\r\n");
    pickBall(fixture);
    fixture.dialogs().saveAnswers = {list};
    fixture.phone().findChild<QAction *>(QStringLiteral("saveSelected"))->trigger();
    QCOMPARE(readFile(list), QByteArray("BALL\r\n"));
    QVERIFY(sameFile(list, list + QStringLiteral(".link")));
    QCOMPARE(fixture.dialogs().warnings, (QStringList{undone.arg(settings), undone.arg(list)}));
    QCOMPARE(fixture.dialogs().errors, QStringList());
    QCOMPARE(QDir(fixture.dir()).entryList(QStringList{QStringLiteral("*~saved")}, QDir::Hidden | QDir::Files),
             QStringList());
}

void UserFilesTest::aDamagedDictionaryStopsTheLookup()
{
    PhoneFixture fixture;
    // Zeros over the first records of four digits: 2255 BALL and CALL among them.
    const QString dictionary = fixture.path(QStringLiteral("KEYSPELL.DAT"));
    QByteArray bytes = readFile(dictionary);
    const auto offset = [&bytes](int i) {
        return qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(bytes.constData()) + 4 * i);
    };
    QVERIFY(offset(4) - offset(3) >= 12);
    bytes.replace(offset(3), 12, QByteArray(12, '\0'));
    writeFile(dictionary, bytes);
    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(fixture.phone().findChild<SpeedButton *>(QStringLiteral("allRealButton")), Qt::LeftButton);
    QCOMPARE(fixture.dialogs().errors.size(), 1);
    const QRegularExpression damaged(
        QStringLiteral("^The dictionary .*KEYSPELL.DAT is damaged at record [0-3] of section 4\\.$"));
    QVERIFY2(damaged.match(fixture.dialogs().errors.value(0)).hasMatch(),
             qPrintable(fixture.dialogs().errors.value(0)));
}

KEYSPELL_WINDOW_TEST(UserFilesTest);
#include "user_files_test.moc"
