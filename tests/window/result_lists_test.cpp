// The result lists: making keyspells, picking them, and saving either list.

#include "draw_grid.h"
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

QStringList possible(const TKeysForm &phone)
{
    QStringList list;
    for (size_t i = 0; i < phone.PossibleList.size(); ++i)
        list << QString::fromLatin1(phone.PossibleList.at(i));
    return list;
}

// Whether any file descriptor of this process refers to `path`.
bool isOpenByThisProcess(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        if (fd.symLinkTarget() == target)
            return true;
    return false;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Dials 2255, makes its real-word keyspells and picks the first, BALL.
void pickBall(PhoneFixture &fixture)
{
    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(fixture.phone().sbAllReal, Qt::LeftButton);
    fixture.phone().addCurrentToSelected();
}

} // namespace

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
};

void ResultListsTest::makesKeyspellsByButtonAndShortcut()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    fixture.type(QStringLiteral("4663"));
    QTest::mouseClick(phone.sbSomeReal, Qt::LeftButton);
    QVERIFY(phone.ListsOpen);
    QCOMPARE(phone.mask(), phone.OpenRegion);
    QCOMPARE(phone.Mode, MakeMode::SomeReal);
    QVERIFY2(fixture.dialogs().errors.isEmpty(), qPrintable(fixture.dialogs().errors.join(QLatin1Char('|'))));
    QCOMPARE(phone.ListState, lsResults);
    QCOMPARE(possible(phone), QStringLiteral("GONE,GOOD,HOME,HOOD,I ONE,GO ME,GO OF,IN ME,IN OF,I 6 ME,I 6 OF,I NO 3,"
                                             "I ON 3")
                                  .split(QLatin1Char(',')));
    QCOMPARE(phone.dgOnly->rowCount(), 13);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(phone.dgOnly));
    QVERIFY(!isOpenByThisProcess(fixture.path(QStringLiteral("KEYSPELL.DAT")))); // closed after each make action

    fixture.typeKey(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(phone.Mode, MakeMode::AllReal);
    QCOMPARE(possible(phone).size(), 9);
    fixture.typeKey(Qt::Key_J, Qt::AltModifier);
    QCOMPARE(phone.Mode, MakeMode::JustLetters);
    QCOMPARE(possible(phone).size(), 81);
    QCOMPARE(phone.dgOnly->rowCount(), 81);
    QCOMPARE(phone.number(), QStringLiteral("4663")); // the shortcuts type nothing
}

void ResultListsTest::nothingFoundShowsNone()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    fixture.typeKey(Qt::Key_J, Qt::AltModifier); // empty number: the shortcut still works
    QVERIFY(phone.ListsOpen);
    QCOMPARE(phone.ListState, lsNone);

    fixture.typeKey(Qt::Key_Escape);
    fixture.type(QStringLiteral("5959"));
    QTest::mouseClick(phone.sbAllReal, Qt::LeftButton);
    QCOMPARE(phone.ListState, lsNone);
    QCOMPARE(phone.dgOnly->rowCount(), 1);
    phone.popupMenu2Popup();
    QVERIFY(!phone.Savelist1->isEnabled());
    QVERIFY(!phone.Chooseline1->isEnabled());
    QVERIFY(!phone.lbSelectedDragOver(phone.dgOnly));
    QTest::mouseDClick(phone.dgOnly->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    fixture.typeKey(Qt::Key_Return);
    QCOMPARE(phone.lbSelected->count(), 0);
}

void ResultListsTest::missingDictionaryShowsTheErrorAndStaysWorking()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    QVERIFY(QFile::rename(fixture.path(QStringLiteral("KEYSPELL.DAT")), fixture.path(QStringLiteral("away.dat"))));
    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(phone.sbAllReal, Qt::LeftButton);
    QCOMPARE(fixture.dialogs().errors, QStringList{QStringLiteral("File not found.")});
    QVERIFY(phone.ListsOpen);
    QCOMPARE(phone.ListState, lsWorking);

    fixture.typeKey(Qt::Key_Escape); // close the lists and try again
    QVERIFY(!phone.ListsOpen);
    QVERIFY(QFile::rename(fixture.path(QStringLiteral("away.dat")), fixture.path(QStringLiteral("KEYSPELL.DAT"))));
    QTest::mouseClick(phone.sbAllReal, Qt::LeftButton);
    QCOMPARE(phone.ListState, lsResults);
    QCOMPARE(possible(phone), (QStringList{"BALL", "CALL", "A ALL"}));

    // A file cut short in its records is no dictionary: the same error box,
    // and the window carries on.
    QFile::resize(fixture.path(QStringLiteral("KEYSPELL.DAT")), 50);
    QTest::mouseClick(phone.sbSomeReal, Qt::LeftButton);
    QCOMPARE(fixture.dialogs().errors.last(), QStringLiteral("Not a Keyspell dictionary."));
    QCOMPARE(phone.ListState, lsWorking);
}

void ResultListsTest::everyWayOfPickingAddsOneCopy()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(phone.sbAllReal, Qt::LeftButton); // BALL, CALL, A ALL
    QVERIFY(!phone.SelectedModified);

    const QPoint firstRow = phone.dgOnly->cellRect(0).center();
    QTest::mouseDClick(phone.dgOnly->viewport(), Qt::LeftButton, {}, firstRow);
    QCOMPARE(phone.selectedItems(), QStringList{"BALL"});
    QVERIFY(phone.SelectedModified);
    fixture.typeKey(Qt::Key_Return); // Enter on the grid: the same row again
    QVERIFY(phone.lbSelectedDragOver(phone.dgOnly));
    QVERIFY(!phone.lbSelectedDragOver(phone.lbSelected));
    phone.lbSelectedDragDrop();
    QCOMPARE(phone.selectedItems(), QStringList{"BALL"});

    fixture.typeKey(Qt::Key_Down);
    QCOMPARE(phone.dgOnly->row(), 1);
    phone.popupMenu2Popup();
    phone.Chooseline1->trigger();
    fixture.typeKey(Qt::Key_Return);
    QCOMPARE(phone.selectedItems(), (QStringList{"BALL", "CALL"}));

    // Equal without regard to case.
    phone.lbSelected->clear();
    phone.lbSelected->addItem(QStringLiteral("call"));
    phone.addCurrentToSelected();
    QCOMPARE(phone.selectedItems(), QStringList{"call"});
}

void ResultListsTest::newKeyspellsKeepTheSelectedList()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    pickBall(fixture);
    QTest::mouseClick(phone.sbJustLetters, Qt::LeftButton);
    QCOMPARE(phone.selectedItems(), QStringList{"BALL"});
    QCOMPARE(phone.PossibleList.size(), 81u);
    QVERIFY(phone.SelectedModified); // a make action while open is no new opening
}

void ResultListsTest::confirmationAnswers()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    ScriptedDialogs &dialogs = fixture.dialogs();
    pickBall(fixture);

    dialogs.answers = {Answer::Cancel};
    fixture.type(QStringLiteral("#"));
    QCOMPARE(dialogs.questions, QStringList{QStringLiteral("Save selected keyspells first?")});
    QVERIFY(phone.ListsOpen);
    QCOMPARE(phone.selectedItems(), QStringList{"BALL"});

    dialogs.answers = {Answer::Yes};
    dialogs.saveAnswers = {QString()}; // the file dialog cancelled: the lists close all the same
    QTest::mouseClick(phone.sbPound, Qt::LeftButton);
    QVERIFY(!phone.ListsOpen);
    QCOMPARE(dialogs.saveRequests.last().title, QStringLiteral("Save selected keyspells"));
    QCOMPARE(dialogs.saveRequests.last().fileName, QStringLiteral("2255.keyspells.TXT"));
    QVERIFY(phone.SelectedModified);

    // "#" while closed still asks, since the list is unsaved.
    dialogs.answers = {Answer::Yes};
    const QString path = fixture.path(QStringLiteral("kept.TXT"));
    dialogs.saveAnswers = {path};
    fixture.type(QStringLiteral("#"));
    QCOMPARE(readFile(path), QByteArray("BALL\r\n"));
    QVERIFY(!phone.SelectedModified);

    QTest::mouseClick(phone.sbAllReal, Qt::LeftButton);
    phone.dgOnly->setRow(1);
    phone.addCurrentToSelected(); // CALL
    dialogs.answers = {Answer::No};
    fixture.type(QStringLiteral("*"));
    QVERIFY(!phone.isVisible());
    QCOMPARE(phone.lbSelected->count(), 0);
}

void ResultListsTest::failedSavesChangeNothing()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    ScriptedDialogs &dialogs = fixture.dialogs();
    pickBall(fixture);

    const QString unwritable = fixture.path(QStringLiteral("no/such/folder/list.TXT"));
    dialogs.saveAnswers = {unwritable};
    phone.Savelist2->trigger();
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY(dialogs.errors.first().endsWith(QLatin1Char('.')));
    QVERIFY(phone.SelectedModified);
    QCOMPARE(phone.selectedItems(), QStringList{"BALL"});

    // Failing inside the confirmation abandons the close.
    dialogs.answers = {Answer::Yes};
    dialogs.saveAnswers = {unwritable};
    fixture.type(QStringLiteral("#"));
    QCOMPARE(dialogs.errors.size(), 2);
    QVERIFY(phone.ListsOpen);
    QVERIFY(phone.SelectedModified);

    // A save that fails never leaves a half-written file in place of the old one.
    const QString existing = fixture.path(QStringLiteral("existing.TXT"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old\r\n");
    }
    QVERIFY(QFile::setPermissions(fixture.dir(), QFile::ReadOwner | QFile::ExeOwner));
    dialogs.saveAnswers = {existing};
    phone.Savelist2->trigger();
    QFile::setPermissions(fixture.dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray after = readFile(existing);
    QVERIFY2(after == "old\r\n" || after == "BALL\r\n", after.constData()); // whole old or whole new
}

void ResultListsTest::aKeyWhoseActionFailsActsOnce()
{
    // Keys that ask to save first, with a save that fails: one question, one
    // error, and the selected list stays as it was.
    const struct {
        Qt::Key key;
        const char *name;
    } keys[] = {{Qt::Key_NumberSign, "#"}, {Qt::Key_Escape, "Esc"}, {Qt::Key_Asterisk, "*"}};
    for (const auto &k : keys) {
        PhoneFixture fixture;
        TKeysForm &phone = fixture.phone();
        ScriptedDialogs &dialogs = fixture.dialogs();
        dialogs.takeFocusOnError = true;
        pickBall(fixture);
        dialogs.answers = {Answer::Yes, Answer::No};
        dialogs.saveAnswers = {fixture.path(QStringLiteral("no/such/folder/list.TXT"))};
        fixture.typeKey(k.key);
        QVERIFY2(dialogs.questions.size() == 1, k.name);
        QVERIFY2(dialogs.errors.size() == 1, k.name);
        QVERIFY2(phone.ListsOpen && phone.isVisible(), k.name);
        QVERIFY2(phone.selectedItems() == QStringList{"BALL"}, k.name);
    }

    // A make action by its shortcut whose dictionary is missing: one error box.
    PhoneFixture fixture;
    fixture.dialogs().takeFocusOnError = true;
    QVERIFY(QFile::remove(fixture.path(QStringLiteral("KEYSPELL.DAT"))));
    fixture.type(QStringLiteral("2255"));
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_S, Qt::Key_J}) {
        fixture.dialogs().errors.clear();
        fixture.typeKey(key, Qt::AltModifier);
        QCOMPARE(fixture.dialogs().errors, QStringList{QStringLiteral("File not found.")});
    }
}

void ResultListsTest::savesWithDefaultNamesAndCrLf()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    ScriptedDialogs &dialogs = fixture.dialogs();

    // F2 straight after start offers to save the empty possible list.
    const QString empty = fixture.path(QStringLiteral("empty.TXT"));
    dialogs.saveAnswers = {empty};
    fixture.typeKey(Qt::Key_F2);
    QCOMPARE(dialogs.saveRequests.size(), 1);
    QCOMPARE(dialogs.saveRequests[0].title, QStringLiteral("Save possible keyspells"));
    QCOMPARE(dialogs.saveRequests[0].fileName, QStringLiteral(".possible.TXT"));
    QCOMPARE(dialogs.saveRequests[0].initialDirectory, fixture.dir());
    QCOMPARE(dialogs.saveRequests[0].defaultSuffix, QStringLiteral("TXT"));
    QCOMPARE(readFile(empty), QByteArray());

    // Saving the selected list while the window is closed does nothing.
    phone.lbSelected->addItem(QStringLiteral("X"));
    phone.savelist2Click();
    QCOMPARE(dialogs.saveRequests.size(), 1);

    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(phone.sbAllReal, Qt::LeftButton);
    const QString possible = fixture.path(QStringLiteral("p.TXT"));
    dialogs.saveAnswers = {possible};
    fixture.typeKey(Qt::Key_F2);
    QCOMPARE(dialogs.saveRequests.last().fileName, QStringLiteral("2255.possible.TXT"));
    QCOMPARE(readFile(possible), QByteArray("BALL\r\nCALL\r\nA ALL\r\n"));

    // F2 on the selected list: disabled while empty (its key does nothing), then saves.
    phone.lbSelected->setFocus();
    phone.popupMenu3Popup();
    fixture.typeKey(Qt::Key_F2);
    QCOMPARE(dialogs.saveRequests.size(), 2);
    phone.dgOnly->setFocus();
    fixture.typeKey(Qt::Key_Down);
    fixture.typeKey(Qt::Key_Return);
    phone.lbSelected->setFocus();
    phone.popupMenu3Popup();
    const QString selected = fixture.path(QStringLiteral("s.TXT"));
    dialogs.saveAnswers = {selected};
    fixture.typeKey(Qt::Key_F2);
    QCOMPARE(dialogs.saveRequests.last().fileName, QStringLiteral("2255.selected.TXT"));
    QCOMPARE(readFile(selected), QByteArray("CALL\r\n"));
    QVERIFY(!phone.SelectedModified);

    phone.Clearlist1->trigger();
    QCOMPARE(phone.lbSelected->count(), 0);
}

void ResultListsTest::someRealWordsDrawWordsInBold()
{
    const QList<KeyspellPiece> pieces = keyspellPieces(QStringLiteral("10 A A"));
    QCOMPARE(pieces.size(), 3);
    QCOMPARE(pieces[0].text, QStringLiteral("10 "));
    QVERIFY(!pieces[0].word);
    QVERIFY(pieces[1].word && pieces[2].word);
    const QList<KeyspellPiece> trailing = keyspellPieces(QStringLiteral("HELLO 9 OR 53"));
    QCOMPARE(trailing.size(), 4);
    QVERIFY(trailing[0].word && !trailing[1].word && trailing[2].word && !trailing[3].word);
    QCOMPARE(trailing[3].text, QStringLiteral("53 "));
}

KEYSPELL_WINDOW_TEST_MAIN(ResultListsTest)
#include "result_lists_test.moc"
