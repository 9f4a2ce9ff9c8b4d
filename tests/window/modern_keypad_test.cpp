// The modern keypad (7 = PQRS, 9 = WXYZ): the window menu's item, the keys,
// typing, the modern dictionary and the Keypad setting.

#include "phone_fixture.h"

#include <QClipboard>
#include <QFile>
#include <QTest>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

// Puts the modern fixture dictionary beside the classic one PhoneFixture has already copied.
// QFile::copy does not overwrite, so a second call in the same fixture fails; the QVERIFY then
// marks the test failed but returns from this helper only.
void addModernDictionary(PhoneFixture &fixture)
{
    QVERIFY(QFile::copy(QStringLiteral(KEYSPELL_MODERN_FIXTURE_DICT), displayPath(fixture.files.modernDictionaryPath)));
}

// Whether the window menu, as it opens, shows the modern keypad checked.
bool menuShowsModern(PhoneWindow &phone)
{
    phone.menus().prepareWindowMenu(&phone);
    return action(phone, "modernKeypad")->isChecked();
}

// The captions and accessible names of keys 7 and 9.
QStringList sevenAndNine(const PhoneWindow &phone)
{
    return {digitKey(phone, 7)->text(), digitKey(phone, 7)->accessibleName(), digitKey(phone, 9)->text(),
            digitKey(phone, 9)->accessibleName()};
}

// In the order sevenAndNine answers: caption, then accessible name, for key 7 and then key 9.
const QStringList ClassicKeys{QStringLiteral("PRS"), QStringLiteral("7 PRS"), QStringLiteral("WXY"),
                              QStringLiteral("9 WXY")};
const QStringList ModernKeys{QStringLiteral("PQRS"), QStringLiteral("7 PQRS"), QStringLiteral("WXYZ"),
                             QStringLiteral("9 WXYZ")};

} // namespace

// Each test function builds its own PhoneFixture, so no keypad choice, setting or dictionary
// carries over to the next.
class ModernKeypadTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuItemSwitchesKeysTypingAndDictionary();
    void openListsCloseFirstAndCancelKeepsEverything();
    void aMissingOrClassicModernDictionaryIsAnError();
    void theSettingIsReadInAnyCase_data();
    void theSettingIsReadInAnyCase();
};

void ModernKeypadTest::theMenuItemSwitchesKeysTypingAndDictionary()
{
    PhoneFixture fixture;
    addModernDictionary(fixture);
    PhoneWindow &phone = fixture.phone();
    QCOMPARE(sevenAndNine(phone), ClassicKeys);
    QVERIFY(!menuShowsModern(phone));
    QVERIFY(action(phone, "modernKeypad")->isCheckable());
    fixture.type(QStringLiteral("qz"));
    QCOMPARE(numberBox(phone)->text(), QString()); // no Q, no Z on the classic keypad

    action(phone, "modernKeypad")->trigger();
    QCOMPARE(sevenAndNine(phone), ModernKeys);
    QVERIFY(menuShowsModern(phone));
    fixture.type(QStringLiteral("Quiz"));
    QCOMPARE(numberBox(phone)->text(), QStringLiteral("7849"));
    // Pasted as it is typed: Q and Z dial here too.
    fixture.typeKey(Qt::Key_Escape);
    // Escape has emptied the box, so the second 7849 can only come from the paste; the hyphen
    // dials nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("qu-iz"));
    fixture.typeKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(numberBox(phone)->text(), QStringLiteral("7849"));
    QTest::mouseClick(button(phone, "allRealButton"), Qt::LeftButton);
    QCOMPARE(possibleKeyspells(phone), QStringList{QStringLiteral("QUIZ")});
    // # closes the lists, and the Escape after it then empties the number. With the lists open,
    // Escape would only close them.
    fixture.type(QStringLiteral("#"));
    fixture.typeKey(Qt::Key_Escape);
    fixture.type(QStringLiteral("9"));
    QTest::mouseClick(button(phone, "justLettersButton"), Qt::LeftButton);
    QCOMPARE(possibleKeyspells(phone),
             (QStringList{QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}));
    fixture.type(QStringLiteral("#"));

    // With the lists closed no question is due. ScriptedDialogs without scripted answers says
    // Cancel, so an unexpected question would leave the modern keys in place and fail the next
    // line.
    action(phone, "modernKeypad")->trigger();
    QCOMPARE(sevenAndNine(phone), ClassicKeys);
    QVERIFY(!menuShowsModern(phone));
    fixture.typeKey(Qt::Key_Escape);
    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(button(phone, "allRealButton"), Qt::LeftButton);
    QCOMPARE(possibleKeyspells(phone), (QStringList{QStringLiteral("BALL"), QStringLiteral("CALL"),
                                                    QStringLiteral("A ALL")})); // the classic dictionary again
    QVERIFY(fixture.dialogs().errors.isEmpty());
}

void ModernKeypadTest::openListsCloseFirstAndCancelKeepsEverything()
{
    PhoneFixture fixture;
    addModernDictionary(fixture);
    PhoneWindow &phone = fixture.phone();
    ScriptedDialogs &dialogs = fixture.dialogs();
    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(button(phone, "allRealButton"), Qt::LeftButton);
    phone.lists().addCurrentToSelected(); // BALL, not saved

    dialogs.answers = {Answer::Cancel};
    action(phone, "modernKeypad")->trigger();
    QCOMPARE(dialogs.questions, QStringList{QStringLiteral("Save selected keyspells first?")});
    QVERIFY(phone.listsOpen());
    QCOMPARE(phone.lists().selectedItems(), QStringList{QStringLiteral("BALL")});
    QCOMPARE(sevenAndNine(phone), ClassicKeys);
    // Triggering a checkable action flips its mark before any handler runs, so after Cancel the
    // mark has to be put back. It is read here before menuShowsModern, whose prepareWindowMenu
    // could correct a stale mark and hide it.
    QVERIFY(!action(phone, "modernKeypad")->isChecked());
    QVERIFY(!menuShowsModern(phone));

    // No goes on without saving: the lists close and the keys change, but the dialled number
    // stays.
    dialogs.answers = {Answer::No};
    action(phone, "modernKeypad")->trigger();
    QVERIFY(!phone.listsOpen());
    QCOMPARE(sevenAndNine(phone), ModernKeys);
    QVERIFY(menuShowsModern(phone));
    QCOMPARE(numberBox(phone)->text(), QStringLiteral("2255"));
}

void ModernKeypadTest::aMissingOrClassicModernDictionaryIsAnError()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // The switch itself works without a modern dictionary. The file is missed when real words are
    // asked for, and the one expected message covers both steps.
    action(phone, "modernKeypad")->trigger();
    fixture.type(QStringLiteral("2255"));
    QTest::mouseClick(button(phone, "allRealButton"), Qt::LeftButton);
    QCOMPARE(fixture.dialogs().errors, QStringList{QStringLiteral("File not found.")});

    // The classic dictionary where the modern one should be.
    fixture.type(QStringLiteral("#"));
    // The phone is not made anew, so the file put here now has to be found by the next attempt.
    QVERIFY(QFile::copy(displayPath(fixture.files.dictionaryPath), displayPath(fixture.files.modernDictionaryPath)));
    QTest::mouseClick(button(phone, "someRealButton"), Qt::LeftButton);
    QCOMPARE(fixture.dialogs().errors.last(), QStringLiteral("Not a dictionary for the modern keypad."));
    // Just letters needs no dictionary.
    QTest::mouseClick(button(phone, "justLettersButton"), Qt::LeftButton);
    // The number is still 2255, and its keys carry three letters each: 3 x 3 x 3 x 3 = 81.
    QCOMPARE(phone.lists().possibleCount(), size_t{81});
}

void ModernKeypadTest::theSettingIsReadInAnyCase_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("modern");
    // An empty ini means that no settings file is written at all.
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("no Keypad") << QByteArray("[Settings]\nBeeps=1\n") << false;
    QTest::newRow("Modern") << QByteArray("[Settings]\nKeypad=Modern\n") << true;
    QTest::newRow("any case") << QByteArray("[SETTINGS]\nkeypad = mODERN\n") << true;
    QTest::newRow("Classic") << QByteArray("[Settings]\nKeypad=Classic\n") << false;
    QTest::newRow("unknown") << QByteArray("[Settings]\nKeypad=E.161\n") << false;
    QTest::newRow("another section") << QByteArray("[Position]\nKeypad=Modern\n") << false;
}

void ModernKeypadTest::theSettingIsReadInAnyCase()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, modern);
    PhoneFixture fixture;
    // The fixture's constructor has already made a phone, before the file existed, so a new one is
    // needed to read it.
    if (!ini.isEmpty()) {
        writeFile(displayPath(fixture.files.settingsPath), ini);
        fixture.recreate();
    }
    QCOMPARE(sevenAndNine(fixture.phone()), modern ? ModernKeys : ClassicKeys);
    // Read before menuShowsModern prepares the menu: the mark has to be right from the start.
    QCOMPARE(action(fixture.phone(), "modernKeypad")->isChecked(), modern);
    QCOMPARE(menuShowsModern(fixture.phone()), modern);
}

KEYSPELL_WINDOW_TEST(ModernKeypadTest);
#include "modern_keypad_test.moc"
