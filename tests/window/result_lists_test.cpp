// The result lists: making keyspells, picking them, and saving either list.

#include "possible_list_view.h"
#include "keyspell_pieces.h"
#include "phone_fixture.h"
#include "speed_button.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

// Whether any file descriptor of this process refers to `path`.
bool isOpenByThisProcess(const QString &path)
{
    // The links read below hold resolved paths, so symbolic links in the path are resolved first.
    // The file must exist, because canonicalFilePath returns an empty string otherwise.
    const QString target = QFileInfo(path).canonicalFilePath();
    // On Linux this folder holds one symbolic link for each open descriptor. The System filter
    // also lists links that do not lead to ordinary files, such as those of pipes and sockets.
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        if (fd.symLinkTarget() == target)
            return true;
    return false;
}

} // namespace

// Drives the phone window as a user would, with keys, clicks and menu actions, and then reads back
// the lists, the scripted dialogs and the files written. Tests that need a window build their own
// PhoneFixture, so the typed number, the picked keyspells and changes to the dictionary file do
// not carry over. Answers for a dialog must be set before the key or click that opens it, because
// the input is handled before the call returns.
class ResultListsTest : public QObject {
    Q_OBJECT
private slots:
    void makesKeyspellsByButtonAndShortcut();
    void nothingFoundShowsNone();
    void missingDictionaryShowsTheErrorAndStaysWorking();
    void everyWayOfPickingAddsOneCopy();
    void newKeyspellsKeepTheSelectedList();
    void confirmationAnswers();
    void failedSavesChangeNothing();
    void aKeyWhoseActionFailsActsOnce();
    void savesWithDefaultNamesAndCrLf();
    void someRealWordsDrawWordsInBold();
    void keysMoveByRowsAndWholePages();
};

void ResultListsTest::makesKeyspellsByButtonAndShortcut()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("4663"));
    QTest::mouseClick(button(phone, "someRealButton"), Qt::LeftButton);
    QVERIFY(phone.listsOpen());
    // Opening the lists also changes the window's mask, which must match the open shape exactly.
    QCOMPARE(phone.mask(), phone.openShape());
    QCOMPARE(phone.lists().mode(), MakeMode::SomeReal);
    QVERIFY2(fixture.dialogs().errors.isEmpty(), qPrintable(fixture.dialogs().errors.join(QLatin1Char('|'))));
    QCOMPARE(phone.lists().state(), ListState::Results);
    // The order matters as well as the content. Digits may stand in for letters in this mode, as
    // in "I 6 ME", where 6 stays a digit between two words.
    QCOMPARE(possibleKeyspells(phone),
             QStringLiteral("GONE,GOOD,HOME,HOOD,I ONE,GO ME,GO OF,IN ME,IN OF,I 6 ME,I 6 OF,I NO 3,"
                            "I ON 3")
                 .split(QLatin1Char(',')));
    QCOMPARE(grid(phone)->rowCount(), 13);
    // The grid takes the focus after a make action, which lets Enter, F2 and the arrow keys work
    // on it without a click.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid(phone)));
    QVERIFY(!isOpenByThisProcess(fixture.path(QStringLiteral("KEYSPELL.DAT")))); // closed after each make action

    fixture.typeKey(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(phone.lists().mode(), MakeMode::AllReal);
    // The thirteen results above less the four that keep a digit: 13 - 4 = 9.
    QCOMPARE(possibleKeyspells(phone).size(), 9);
    fixture.typeKey(Qt::Key_J, Qt::AltModifier);
    QCOMPARE(phone.lists().mode(), MakeMode::JustLetters);
    // Three letters for each of four digits give 3 x 3 x 3 x 3 = 81.
    QCOMPARE(possibleKeyspells(phone).size(), 81);
    QCOMPARE(grid(phone)->rowCount(), 81);
    QCOMPARE(phone.keypad().number(), QStringLiteral("4663")); // the shortcuts type nothing
}

void ResultListsTest::nothingFoundShowsNone()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.typeKey(Qt::Key_J, Qt::AltModifier); // empty number: nothing to make, the lists stay closed
    QVERIFY(!phone.listsOpen());

    fixture.typeKey(Qt::Key_Escape);
    fixture.type(QStringLiteral("5959"));
    // The digits 5959 yield no real words, so this make action finishes with the state None,
    // unlike the empty number above, which never opened the lists.
    QTest::mouseClick(button(phone, "allRealButton"), Qt::LeftButton);
    QCOMPARE(phone.lists().state(), ListState::None);
    // The grid still has one row when nothing was found, so its row count cannot be taken as the
    // number of keyspells.
    QCOMPARE(grid(phone)->rowCount(), 1);
    // The actions' enabled state is brought up to date by this call, so it has to come before the
    // checks.
    phone.menus().preparePossibleMenu();
    QVERIFY(!action(phone, "savePossible")->isEnabled());
    QVERIFY(!action(phone, "selectKeyspell")->isEnabled());
    QVERIFY(!phone.lists().acceptsDrop(grid(phone)));
    // That one row must not be picked as if it were a keyspell: neither the double click nor Enter
    // may add it.
    QTest::mouseDClick(grid(phone)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    fixture.typeKey(Qt::Key_Return);
    QCOMPARE(selectedList(phone)->count(), 0);
}

void ResultListsTest::missingDictionaryShowsTheErrorAndStaysWorking()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // Renamed and not deleted, so that the same window can find the dictionary again later in the
    // test.
    QVERIFY(QFile::rename(fixture.path(QStringLiteral("KEYSPELL.DAT")), fixture.path(QStringLiteral("away.dat"))));
    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(button(phone, "allRealButton"), Qt::LeftButton);
    QCOMPARE(fixture.dialogs().errors, QStringList{QStringLiteral("File not found.")});
    QVERIFY(phone.listsOpen());
    // The failure comes after the lists have opened, so they stay open in the Working state and
    // show no results.
    QCOMPARE(phone.lists().state(), ListState::Working);

    fixture.typeKey(Qt::Key_Escape); // close the lists and try again
    QVERIFY(!phone.listsOpen());
    QVERIFY(QFile::rename(fixture.path(QStringLiteral("away.dat")), fixture.path(QStringLiteral("KEYSPELL.DAT"))));
    QTest::mouseClick(button(phone, "allRealButton"), Qt::LeftButton);
    QCOMPARE(phone.lists().state(), ListState::Results);
    QCOMPARE(possibleKeyspells(phone),
             (QStringList{QStringLiteral("BALL"), QStringLiteral("CALL"), QStringLiteral("A ALL")}));

    // A file cut short in its records fails where a lookup reads past its end:
    // the same error box, and the window carries on.
    QFile::resize(fixture.path(QStringLiteral("KEYSPELL.DAT")), 50);
    QTest::mouseClick(button(phone, "someRealButton"), Qt::LeftButton);
    // The list of errors still holds "File not found." from the first attempt, so the newest entry
    // is the one to compare.
    QCOMPARE(fixture.dialogs().errors.last(), QStringLiteral("Read beyond end of file."));
    QCOMPARE(phone.lists().state(), ListState::Working);
}

void ResultListsTest::everyWayOfPickingAddsOneCopy()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(button(phone, "allRealButton"), Qt::LeftButton); // BALL, CALL, A ALL
    QVERIFY(!phone.lists().selectedModified());

    // Mouse events for an item view go to its viewport, and the row's rectangle is used in the
    // same coordinates.
    const QPoint firstRow = grid(phone)->cellRect(0).center();
    QTest::mouseDClick(grid(phone)->viewport(), Qt::LeftButton, {}, firstRow);
    QCOMPARE(phone.lists().selectedItems(), QStringList{QStringLiteral("BALL")});
    QVERIFY(phone.lists().selectedModified());
    fixture.typeKey(Qt::Key_Return); // Enter on the grid: the same row again
    // A drop is judged by the widget it comes from: the grid may be dragged from, but the selected
    // list does not accept its own items.
    QVERIFY(phone.lists().acceptsDrop(grid(phone)));
    QVERIFY(!phone.lists().acceptsDrop(selectedList(phone)));
    // Double click, Enter and this direct call have now all picked row 0, and BALL is still there
    // once.
    phone.lists().addCurrentToSelected();
    QCOMPARE(phone.lists().selectedItems(), QStringList{QStringLiteral("BALL")});

    fixture.typeKey(Qt::Key_Down);
    QCOMPARE(grid(phone)->row(), 1);
    phone.menus().preparePossibleMenu();
    action(phone, "selectKeyspell")->trigger();
    // The menu action has just added CALL, so Enter on the same row must leave the list at two
    // items.
    fixture.typeKey(Qt::Key_Return);
    QCOMPARE(phone.lists().selectedItems(), (QStringList{QStringLiteral("BALL"), QStringLiteral("CALL")}));

    // Equal without regard to case.
    selectedList(phone)->clear();
    selectedList(phone)->addItem(QStringLiteral("call"));
    // The current row is still CALL. The existing "call" counts as the same keyspell and keeps its
    // own spelling.
    phone.lists().addCurrentToSelected();
    QCOMPARE(phone.lists().selectedItems(), QStringList{QStringLiteral("call")});
}

void ResultListsTest::newKeyspellsKeepTheSelectedList()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    pickBall(fixture);
    QTest::mouseClick(button(phone, "justLettersButton"), Qt::LeftButton);
    QCOMPARE(phone.lists().selectedItems(), QStringList{QStringLiteral("BALL")});
    // The possible list is replaced by the 81 letter combinations of four digits, while the
    // selected list beside it is untouched.
    QCOMPARE(phone.lists().possibleCount(), 81u);
    QVERIFY(phone.lists().selectedModified()); // a make action while open is no new opening
}

void ResultListsTest::confirmationAnswers()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    ScriptedDialogs &dialogs = fixture.dialogs();
    pickBall(fixture);

    // Cancel gives up the close itself, so the lists stay open with their contents.
    dialogs.answers = {Answer::Cancel};
    fixture.type(QStringLiteral("#"));
    QCOMPARE(dialogs.questions, QStringList{QStringLiteral("Save selected keyspells first?")});
    QVERIFY(phone.listsOpen());
    QCOMPARE(phone.lists().selectedItems(), QStringList{QStringLiteral("BALL")});

    dialogs.answers = {Answer::Yes};
    dialogs.saveAnswers = {QString()}; // the file dialog cancelled: the lists close all the same
    QTest::mouseClick(button(phone, "poundKey"), Qt::LeftButton);
    QVERIFY(!phone.listsOpen());
    QCOMPARE(dialogs.saveRequests.last().title, QStringLiteral("Save selected keyspells"));
    // The name offered here has "keyspells" in the middle, where saving the selected list with F2
    // offers "2255.selected.TXT".
    QCOMPARE(dialogs.saveRequests.last().fileName, QStringLiteral("2255.keyspells.TXT"));
    // Nothing was written, so the list still counts as unsaved. The next "#" relies on this to ask
    // again.
    QVERIFY(phone.lists().selectedModified());

    // "#" while closed still asks, since the list is unsaved.
    dialogs.answers = {Answer::Yes};
    const QString path = fixture.path(QStringLiteral("kept.TXT"));
    dialogs.saveAnswers = {path};
    fixture.type(QStringLiteral("#"));
    QCOMPARE(readFile(path), QByteArray("BALL\r\n"));
    // A successful save clears the flag, and CALL has to be picked below before there is something
    // to ask about again.
    QVERIFY(!phone.lists().selectedModified());

    QTest::mouseClick(button(phone, "allRealButton"), Qt::LeftButton);
    grid(phone)->setRow(1);
    phone.lists().addCurrentToSelected(); // CALL
    dialogs.answers = {Answer::No};
    fixture.type(QStringLiteral("*"));
    // With No, "*" goes ahead without saving: the phone is hidden and the selected list is
    // emptied.
    QVERIFY(!phone.isVisible());
    QCOMPARE(selectedList(phone)->count(), 0);
}

void ResultListsTest::failedSavesChangeNothing()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    ScriptedDialogs &dialogs = fixture.dialogs();
    pickBall(fixture);

    // The folders in this path do not exist, so opening the file for writing fails.
    const QString unwritable = fixture.path(QStringLiteral("no/such/folder/list.TXT"));
    dialogs.saveAnswers = {unwritable};
    action(phone, "saveSelected")->trigger();
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY(dialogs.errors.first().endsWith(QLatin1Char('.')));
    QVERIFY(phone.lists().selectedModified());
    QCOMPARE(phone.lists().selectedItems(), QStringList{QStringLiteral("BALL")});

    // Failing inside the confirmation abandons the close.
    dialogs.answers = {Answer::Yes};
    dialogs.saveAnswers = {unwritable};
    fixture.type(QStringLiteral("#"));
    // The count runs on from the first failed save: one error then and one now.
    QCOMPARE(dialogs.errors.size(), 2);
    QVERIFY(phone.listsOpen());
    QVERIFY(phone.lists().selectedModified());

    // A save that fails never leaves a half-written file in place of the old one.
    const QString existing = fixture.path(QStringLiteral("existing.TXT"));
    {
        // The inner block closes the file before the save below tries to replace it.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old\r\n");
    }
    // Without write permission on the folder, no new file can be made in it or moved into it,
    // though an existing file may still be writable itself.
    QVERIFY(QFile::setPermissions(fixture.dir(), QFile::ReadOwner | QFile::ExeOwner));
    dialogs.saveAnswers = {existing};
    action(phone, "saveSelected")->trigger();
    // Restored before the check, because a failing QVERIFY2 returns at once and would leave the
    // folder read-only.
    QFile::setPermissions(fixture.dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray after = readFile(existing);
    // Both outcomes are allowed because the save may still succeed, for example when running as
    // root, which ignores these permissions. What must not appear is an empty file or part of one.
    QVERIFY2(after == "old\r\n" || after == "BALL\r\n", after.constData()); // whole old or whole new
}

void ResultListsTest::aKeyWhoseActionFailsActsOnce()
{
    // Keys that ask to save first, with a save that fails: one question, one
    // error, and the selected list stays as it was.
    const struct {
        Qt::Key key;
        // Shown as the failure message, so that a failing round tells which key it was.
        const char *name;
    } keys[] = {{Qt::Key_NumberSign, "#"}, {Qt::Key_Escape, "Esc"}, {Qt::Key_Asterisk, "*"}};
    for (const auto &k : keys) {
        // A fresh window for each key, so the counts of questions and errors start from zero.
        PhoneFixture fixture;
        PhoneWindow &phone = fixture.phone();
        ScriptedDialogs &dialogs = fixture.dialogs();
        dialogs.takeFocusOnError = true;
        pickBall(fixture);
        // One question should use up just the Yes. The No is there for a key that acts twice, so
        // that a second question gets an answer and shows up in the count.
        dialogs.answers = {Answer::Yes, Answer::No};
        dialogs.saveAnswers = {fixture.path(QStringLiteral("no/such/folder/list.TXT"))};
        fixture.typeKey(k.key);
        QVERIFY2(dialogs.questions.size() == 1, k.name);
        QVERIFY2(dialogs.errors.size() == 1, k.name);
        // This holds for "*" too, which hides the phone when its action goes through.
        QVERIFY2(phone.listsOpen() && phone.isVisible(), k.name);
        QVERIFY2(phone.lists().selectedItems() == QStringList{QStringLiteral("BALL")}, k.name);
    }

    // A make action by its shortcut whose dictionary is missing: one error box.
    PhoneFixture fixture;
    fixture.dialogs().takeFocusOnError = true;
    QVERIFY(QFile::remove(fixture.path(QStringLiteral("KEYSPELL.DAT"))));
    fixture.type(QStringLiteral("2255"));
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_S, Qt::Key_J}) {
        // Cleared in each round, so every shortcut has to produce exactly one error of its own.
        fixture.dialogs().errors.clear();
        fixture.typeKey(key, Qt::AltModifier);
        QCOMPARE(fixture.dialogs().errors, QStringList{QStringLiteral("File not found.")});
    }
}

void ResultListsTest::savesWithDefaultNamesAndCrLf()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    ScriptedDialogs &dialogs = fixture.dialogs();

    // F2 straight after start does nothing: the folded lists take no keys.
    fixture.typeKey(Qt::Key_F2);
    QCOMPARE(dialogs.saveRequests.size(), 0);
    // Saving the empty possible list offers the name of an empty number.
    const QString empty = fixture.path(QStringLiteral("empty.TXT"));
    dialogs.saveAnswers = {empty};
    // Called directly because the F2 key is not taken while the lists are folded. The name offered
    // is the number followed by ".possible.TXT", so an empty number leaves just the ending.
    phone.lists().savePossible(phone.keypad().number());
    QCOMPARE(dialogs.saveRequests.size(), 1);
    QCOMPARE(dialogs.saveRequests[0].title, QStringLiteral("Save possible keyspells"));
    QCOMPARE(dialogs.saveRequests[0].fileName, QStringLiteral(".possible.TXT"));
    QCOMPARE(dialogs.saveRequests[0].initialDirectory, fixture.dir());
    QCOMPARE(dialogs.saveRequests[0].defaultSuffix, QStringLiteral("TXT"));
    // No keyspells means no bytes at all, not a lone line end.
    QCOMPARE(readFile(empty), QByteArray());

    // Saving the selected list while the window is closed does nothing.
    selectedList(phone)->addItem(QStringLiteral("X"));
    phone.lists().saveSelected(phone.keypad().number());
    // The count stays at 1, so no file dialog was opened. Unlike savePossible, saveSelected needs
    // the lists to be open even when there is an item to save.
    QCOMPARE(dialogs.saveRequests.size(), 1);

    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(button(phone, "allRealButton"), Qt::LeftButton);
    const QString possible = fixture.path(QStringLiteral("p.TXT"));
    dialogs.saveAnswers = {possible};
    fixture.typeKey(Qt::Key_F2);
    QCOMPARE(dialogs.saveRequests.last().fileName, QStringLiteral("2255.possible.TXT"));
    // Every line ends in CR LF, the last one included.
    QCOMPARE(readFile(possible), QByteArray("BALL\r\nCALL\r\nA ALL\r\n"));

    // F2 on the selected list: disabled while empty (its key does nothing), then saves.
    selectedList(phone)->setFocus();
    phone.menus().prepareSelectedMenu();
    fixture.typeKey(Qt::Key_F2);
    // Still the two earlier requests, both for the possible list.
    QCOMPARE(dialogs.saveRequests.size(), 2);
    grid(phone)->setFocus();
    // Moves from row 0, BALL, to row 1, CALL, which Enter then picks.
    fixture.typeKey(Qt::Key_Down);
    fixture.typeKey(Qt::Key_Return);
    selectedList(phone)->setFocus();
    // Prepared a second time because the list now has an item, and the save action was left
    // disabled by the call above.
    phone.menus().prepareSelectedMenu();
    const QString selected = fixture.path(QStringLiteral("s.TXT"));
    dialogs.saveAnswers = {selected};
    fixture.typeKey(Qt::Key_F2);
    QCOMPARE(dialogs.saveRequests.last().fileName, QStringLiteral("2255.selected.TXT"));
    QCOMPARE(readFile(selected), QByteArray("CALL\r\n"));
    QVERIFY(!phone.lists().selectedModified());

    action(phone, "clearSelected")->trigger();
    QCOMPARE(selectedList(phone)->count(), 0);
}

void ResultListsTest::someRealWordsDrawWordsInBold()
{
    // The text is split at its spaces, and a piece is marked as a word when it is made of letters
    // and not digits. Neighbouring words stay separate pieces, so "10 A A" gives three.
    const QList<KeyspellPiece> pieces = keyspellPieces(QStringLiteral("10 A A"));
    QCOMPARE(pieces.size(), 3);
    QCOMPARE(pieces[0].text, QStringLiteral("10 "));
    QVERIFY(!pieces[0].word);
    QVERIFY(pieces[1].word && pieces[2].word);
    const QList<KeyspellPiece> trailing = keyspellPieces(QStringLiteral("HELLO 9 OR 53"));
    QCOMPARE(trailing.size(), 4);
    QVERIFY(trailing[0].word && !trailing[1].word && trailing[2].word && !trailing[3].word);
    // A piece carries a space after its text even at the end of the keyspell, where the input has
    // none.
    QCOMPARE(trailing[3].text, QStringLiteral("53 "));
}

void ResultListsTest::keysMoveByRowsAndWholePages()
{
    // Eleven rows fit whole in the list: a page is eleven rows, a letter searches nothing.
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("7777777777"));
    // Ten digits with three letters each give 3 to the power of 10, which is 59,049 rows, numbered
    // 0 to 59048.
    fixture.typeKey(Qt::Key_J, Qt::AltModifier); // 59,049 rows
    // Each row number is the place expected after the moves before it, starting from row 0. Two
    // pages down reach 22, one row more 23, and a page up 23 - 11 = 12. Moves past either end stop
    // at the last or first row, and a page up from the end gives 59048 - 11 = 59037.
    const struct {
        Qt::Key key;
        int row;
    } moves[] = {{Qt::Key_PageDown, 11},    {Qt::Key_PageDown, 22},  {Qt::Key_Down, 23},
                 {Qt::Key_PageUp, 12},      {Qt::Key_Q, 12},         {Qt::Key_End, 59048},
                 {Qt::Key_PageDown, 59048}, {Qt::Key_PageUp, 59037}, {Qt::Key_Home, 0},
                 {Qt::Key_PageUp, 0},       {Qt::Key_Up, 0}};
    for (const auto &move : moves) {
        fixture.typeKey(move.key);
        QCOMPARE(grid(phone)->row(), move.row);
        // The selection has to follow the current row, also when a key leaves the row where it
        // was.
        QVERIFY(grid(phone)->selectionModel()->isRowSelected(move.row, {}));
    }
}

KEYSPELL_WINDOW_TEST(ResultListsTest);
#include "result_lists_test.moc"
