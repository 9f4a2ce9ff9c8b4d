// Numbers longer than ten digits: the country code and, with "Keep area code",
// the area code kept as digits in the lists, the clipboard and saved lists;
// the setting; what cannot be spelt; middle-click pasting.

#include "phone_fixture.h"

#include <QClipboard>
#include <QFile>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

// An empty list counts as failure, so a test cannot pass because no rows were produced.
bool allStartWith(const QStringList &rows, const QString &start)
{
    for (const QString &row : rows)
        if (!row.startsWith(start))
            return false;
    return !rows.isEmpty();
}

} // namespace

// Qt Test runs each private slot as a separate test, in declaration order, and a slot ending in
// _data supplies the rows for the slot it is named after. Each test builds its own PhoneFixture,
// so settings such as keepAreaCode are switched on inside the test that needs them.
class LongNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void theCountryCodeIsKeptWhereverAKeyspellGoes();
    void keepAreaCodeKeepsItInEveryRow_data();
    void keepAreaCodeKeepsItInEveryRow();
    void theModernKeypadKeepsTheAreaCodeToo();
    void aNumberThatCannotBeSpeltIsToldAndTheListsStayClosed();
    void aPlusStartsANumberOnly();
    void theLampsLightForNumbersThatCanBeSpelt();
    void noRealWordsAdviseKeepingTheAreaCodeWhenThatFindsSome();
    void middleClickPastesTheSelection();
};

// Follows one number through each place its spelling can go: the possible list, the clipboard, the
// selected list and a saved file. 14355696753 splits into 1, 435 and 5696753, and the tail 96753
// spells WORLD, leaving 56 as digits. Keep area code is not switched on here, so the 435 stays
// because of the leading 1 alone.
void LongNumbersTest::theCountryCodeIsKeptWhereverAKeyspellGoes()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("14355696753"));
    QCOMPARE(phone.keypad().number(), QStringLiteral("14355696753"));
    fixture.typeKey(Qt::Key_S, Qt::AltModifier);
    const QStringList rows = possibleKeyspells(phone);
    QVERIFY(!rows.isEmpty());
    // Written with its country code, the number keeps its area code too.
    QCOMPARE(rows.first(), QStringLiteral("1-435-56 WORLD"));
    QVERIFY2(allStartWith(rows, QStringLiteral("1-435-")), qPrintable(rows.join(u'|')));

    // Both the copy and addCurrentToSelected act on the current row, which is still the first one
    // because nothing has moved it since the lists opened.
    fixture.typeKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1-435-56 WORLD"));
    phone.lists().addCurrentToSelected();
    QCOMPARE(selectedList(phone)->item(0)->text(), QStringLiteral("1-435-56 WORLD"));

    const QString path = fixture.path(QStringLiteral("possible.TXT"));
    // The answer has to be queued before the save is triggered, since the save dialog is answered
    // from this list. The file is then compared with its CRLF line ends, and its second row spells
    // 9675 as WORK with the 3 left over.
    fixture.dialogs().saveAnswers = {path};
    action(phone, "savePossible")->trigger();
    QVERIFY(readFile(path).startsWith("1-435-56 WORLD\r\n1-435-56 WORK 3\r\n"));
}

// Each row pairs a typed number with the Alt key of one search mode, the expected first spelling
// and the prefix that all rows must share. In the last row 435 is kept without a country code and
// 5696753 becomes JMWMPJD, one letter per digit.
void LongNumbersTest::keepAreaCodeKeepsItInEveryRow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::Key>("mode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("kept");
    QTest::newRow("all real words") << "18009675663" << Qt::Key_A << "1-800-WORK ONE"
                                    << "1-800-";
    QTest::newRow("some real words") << "18004355696" << Qt::Key_S << "1-800-HELLO 96"
                                     << "1-800-";
    QTest::newRow("just letters") << "4355696753" << Qt::Key_J << "435-JMWMPJD"
                                  << "435-";
}

void LongNumbersTest::keepAreaCodeKeepsItInEveryRow()
{
    QFETCH(QString, typed);
    QFETCH(Qt::Key, mode);
    QFETCH(QString, first);
    QFETCH(QString, kept);
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    phone.keypad().setRegion("US");
    QAction *keep = action(phone, "keepAreaCode");
    QVERIFY(keep->isCheckable());
    // The trigger below toggles the action, so it turns the setting on only if it starts
    // unchecked.
    QVERIFY(!keep->isChecked());
    QVERIFY(keep->statusTip().contains(QStringLiteral("1-800-FLOWERS")));
    keep->trigger();
    QVERIFY(phone.keypad().keepAreaCode());
    fixture.type(typed);
    fixture.typeKey(mode, Qt::AltModifier);
    const QStringList rows = possibleKeyspells(phone);
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first(), first);
    QVERIFY2(allStartWith(rows, kept), qPrintable(rows.join(u'|')));
}

// Q and Z count as 7 and 9 here, so QUIZ ZOO is entered as 7849966. The modern keypad must
// therefore be chosen before the letters are typed.
void LongNumbersTest::theModernKeypadKeepsTheAreaCodeToo()
{
    PhoneFixture fixture;
    // QFile::copy does not overwrite, so this also fails if a dictionary already exists at the
    // target path.
    QVERIFY(QFile::copy(QStringLiteral(KEYSPELL_MODERN_FIXTURE_DICT), displayPath(fixture.files.modernDictionaryPath)));
    PhoneWindow &phone = fixture.phone();
    phone.keypad().setRegion("US");
    action(phone, "modernKeypad")->trigger();
    action(phone, "keepAreaCode")->trigger();
    fixture.type(QStringLiteral("1-800-QUIZ-ZOO"));
    QCOMPARE(phone.keypad().number(), QStringLiteral("18007849966"));
    fixture.typeKey(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(possibleKeyspells(phone), QStringList{QStringLiteral("1-800-QUIZ ZOO")});
}

// The same leading digits are read in two ways. Without a plus, 442 is taken as the area code and
// 14 digits less 3 leave 11, one over the limit of ten. With a plus, 44 is the country code and 20
// the area code, leaving eight digits to spell.
void LongNumbersTest::aNumberThatCannotBeSpeltIsToldAndTheListsStayClosed()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    phone.keypad().setRegion("US");
    fixture.type(QStringLiteral("44207946000012"));
    fixture.typeKey(Qt::Key_S, Qt::AltModifier);
    QVERIFY(!phone.listsOpen());
    QCOMPARE(fixture.dialogs().errors.size(), 1);
    // Its area code is kept already: no advice to keep it.
    QCOMPARE(
        fixture.dialogs().errors.first(),
        QStringLiteral("Cannot spell 44207946000012: after 442 the number leaves 11 digits to spell; at most ten."));
    QCOMPARE(phone.keypad().number(), QStringLiteral("44207946000012"));

    // With a + it is a London number, which keep area code spells.
    fixture.typeKey(Qt::Key_Escape);
    fixture.type(QStringLiteral("+442079460000"));
    QCOMPARE(phone.keypad().number(), QStringLiteral("+442079460000"));
    // The setting is switched on after the number was typed, so it must apply to a number already
    // in the box.
    action(phone, "keepAreaCode")->trigger();
    fixture.typeKey(Qt::Key_J, Qt::AltModifier);
    QVERIFY(phone.listsOpen());
    QVERIFY(allStartWith(possibleKeyspells(phone), QStringLiteral("+44 20 ")));
}

void LongNumbersTest::aPlusStartsANumberOnly()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // The second plus is refused and the number stays +1.
    fixture.type(QStringLiteral("+1+"));
    QCOMPARE(phone.keypad().number(), QStringLiteral("+1"));
    QVERIFY2(hintsBox(phone)->toPlainText().contains(QStringLiteral("A + goes")),
             qPrintable(hintsBox(phone)->toPlainText()));
    QVERIFY(!button(phone, "someRealButton")->isEnabled()); // a country code alone has nothing to spell
    fixture.type(QStringLiteral("2"));
    QVERIFY(button(phone, "someRealButton")->isEnabled());
    // Two backspaces take +12 back to +1 and then to a lone +, which the fifteen digits typed next
    // are added to.
    fixture.typeKey(Qt::Key_Backspace);
    fixture.typeKey(Qt::Key_Backspace);
    QVERIFY(!button(phone, "someRealButton")->isEnabled()); // a + alone is no number

    // Fifteen digits and the + all show in the box.
    fixture.type(QStringLiteral("442079460000123"));
    QLineEdit *box = numberBox(phone);
    QCOMPARE(box->text(), QStringLiteral("+442079460000123"));
    // The font shrinks to fit the long number, with a few pixels to spare, and returns to 19
    // pixels once Escape clears the box.
    QVERIFY(QFontMetrics(box->font()).horizontalAdvance(box->text()) < box->width() - 4);
    QVERIFY(box->font().pixelSize() < 19);
    fixture.typeKey(Qt::Key_Escape);
    QCOMPARE(box->font().pixelSize(), 19);
}

// The three search buttons are enabled or disabled together, depending on whether one to ten
// digits remain to be spelt. The last case has 15 digits, and taking off 1 and 800 leaves eleven,
// so they stay off.
void LongNumbersTest::theLampsLightForNumbersThatCanBeSpelt()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    phone.keypad().setRegion("US");
    const struct {
        const char *typed;
        bool lit;
    } cases[] = {
        {"2255", true},
        {"+", false},
        {"+1", false}, // a country code alone
        {"+44", false},
        {"+442079460000", true},
        {"18003569377", true},
        {"44207946000012", false}, // eleven digits left after its area code
        {"180035693771234", false},
    };
    for (const auto &c : cases) {
        // Escape clears the previous case; without it the new digits would be added to the old
        // number.
        fixture.typeKey(Qt::Key_Escape);
        fixture.type(QString::fromLatin1(c.typed));
        for (const char *name : {"allRealButton", "someRealButton", "justLettersButton"})
            QVERIFY2(button(phone, name)->isEnabled() == c.lit, c.typed);
    }
}

void LongNumbersTest::noRealWordsAdviseKeepingTheAreaCodeWhenThatFindsSome()
{
    const struct {
        const char *typed;
        bool advised;
    } cases[] = {
        {"8002255663", true},  // 800-CALL ONE
        {"8002255999", false}, // nothing either way
        {"2255", false},       // no area code
    };
    for (const auto &c : cases) {
        // A new fixture for each case keeps a hint from an earlier number out of the comparison.
        PhoneFixture fixture;
        PhoneWindow &phone = fixture.phone();
        phone.keypad().setRegion("US");
        fixture.type(QString::fromLatin1(c.typed));
        fixture.typeKey(Qt::Key_A, Qt::AltModifier);
        const QString hint = hintsBox(phone)->toPlainText();
        // Comparing with the flag checks both directions: the advice must appear for 8002255663,
        // and must be absent from the other two.
        QVERIFY2(hint.contains(QStringLiteral("after its area code 800: check Keep area code")) == c.advised,
                 qPrintable(QString::fromLatin1(c.typed) + QStringLiteral(": ") + hint));
    }
}

void LongNumbersTest::middleClickPastesTheSelection()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("2255")); // the clipboard is not what a middle-click pastes
    // Without selection support the click must paste nothing, not fall back to the 2255 on the
    // clipboard. That is checked before the rest is skipped.
    if (!clipboard->supportsSelection()) {
        QTest::mouseClick(&phone, Qt::MiddleButton, {}, QPoint(80, 200));
        QCOMPARE(phone.keypad().number(), QString());
        QSKIP("this platform has no selection to paste");
    }
    // Only the phone number is taken from the sentence: FLOWERS becomes 3569377, and the letters
    // of the words around it add no digits.
    clipboard->setText(QStringLiteral("Call us at 1-800-FLOWERS today"), QClipboard::Selection);
    QTest::mouseClick(&phone, Qt::MiddleButton, {}, QPoint(80, 300));
    QCOMPARE(phone.keypad().number(), QStringLiteral("18003569377"));
}

KEYSPELL_WINDOW_TEST(LongNumbersTest);
#include "long_numbers_test.moc"
