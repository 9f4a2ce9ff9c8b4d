// The phone window: start state, the two states, number entry and tones.

#include "possible_list_view.h"
#include "phone_fixture.h"
#include "speed_button.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

// The hint on the digit keys tells the state: this one while the lists are closed, OpenKeyHint
// while they are open.
const QString ClosedKeyHint = QStringLiteral("Type letters, type numbers, or press buttons");
const QString OpenKeyHint = QStringLiteral("Press # to enter a new number");

// Answers for all three mode buttons at once. They have to agree; if one differs this throws,
// since QVERIFY returns without a value and cannot be used in a function that answers bool.
bool modeButtonsEnabled(PhoneWindow &phone)
{
    const bool all = button(phone, "allRealButton")->isEnabled();
    if (button(phone, "someRealButton")->isEnabled() != all || button(phone, "justLettersButton")->isEnabled() != all)
        throw std::logic_error("mode buttons disagree");
    return all;
}

} // namespace

// Each test function makes its own PhoneFixture, so each starts with an empty number and closed
// lists. Input goes in as key and mouse events, and the results are read from the widgets, the
// keypad and the recording doubles.
class PhoneWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsClosedWithEveryControlInPlace();
    void nothingShowsOutsideTheShape();
    void controlsFollowTheTwoStates();
    void typingFillsTheNumberWithTones();
    void refusedCharactersChangeNothing();
    void accentedLettersDialTheirKeys();
    void editingKeysAndEscape();
    void ctrlBFlipsTonesInEitherState();
    void controlLettersAreNotTheirControlCharacters();
    void poundWhileClosedOnlySoundsItsTone();
    void starExits();
    void titleLabelMovesTheWindow();
    void titleTakesActivationColours();
    void rightClickOnADisabledKeyOpensTheWindowMenu();
    void numberBoxHasASunkenBevel();
    void everyControlHasANameForScreenReaders();
};

void PhoneWindowTest::startsClosedWithEveryControlInPlace()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // The size is that of the whole phone although the lists are closed; only the mask hides the
    // right half. That is why the positions of the two lists can be checked below without opening
    // them.
    QCOMPARE(phone.size(), QSize(389, 471));
    QVERIFY(phone.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(phone.mask(), phone.closedShape());
    QVERIFY(!phone.listsOpen());
    QCOMPARE(phone.lists().state(), ListState::Ready);
    // Pound closes the lists, so it is disabled while they are closed. The mode buttons are
    // disabled because there is no number yet.
    QVERIFY(!button(phone, "poundKey")->isEnabled());
    QVERIFY(!modeButtonsEnabled(phone));
    QCOMPARE(grid(phone)->rowCount(), 1);
    // The grid holds the focus from the start, so PhoneFixture::type sends its keys there and not
    // to the number box.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid(phone)));

    // Positions are in window coordinates. The keys lie 49 pixels apart both ways from (16, 89),
    // so key 9, in the third column and third row, is at (16 + 2 x 49, 89 + 2 x 49) = (114, 187).
    const struct {
        const char *name;
        QRect place;
    } places[] = {
        {"titleLabel", {16, 8, 139, 16}},
        {"numberBox", {16, 28, 139, 30}},
        {"tonesButton", {16, 61, 19, 19}},
        {"clearButton", {43, 61, 51, 19}},
        {"deleteButton", {102, 61, 53, 19}},
        {"key1", {16, 89, 41, 41}},
        {"key5", {65, 138, 41, 41}},
        {"key9", {114, 187, 41, 41}},
        {"starKey", {16, 236, 41, 41}},
        {"key0", {65, 236, 41, 41}},
        {"poundKey", {114, 236, 41, 41}},
        {"allRealButton", {16, 282, 139, 21}},
        {"someRealButton", {16, 304, 139, 21}},
        {"justLettersButton", {16, 326, 139, 21}},
        {"hintsBox", {16, 350, 139, 65}},
        {"possibleLabel", {178, 8, 154, 15}},
        {"possibleList", {178, 28, 154, 247}},
        {"selectedLabel", {178, 284, 154, 15}},
        {"selectedList", {178, 302, 154, 113}},
    };
    for (const auto &p : places) {
        auto *widget = phone.findChild<QWidget *>(QString::fromLatin1(p.name));
        QVERIFY2(widget, p.name);
        // Mapped to the window, because a control's own geometry is relative to its parent, which
        // need not be the window itself.
        QCOMPARE(QRect(widget->mapTo(&phone, QPoint(0, 0)), widget->size()), p.place);
    }
    // Keys in their fixed order: digits 0-9, then the eight other buttons.
    const char *order[] = {"key0",
                           "key1",
                           "key2",
                           "key3",
                           "key4",
                           "key5",
                           "key6",
                           "key7",
                           "key8",
                           "key9",
                           "clearButton",
                           "deleteButton",
                           "starKey",
                           "poundKey",
                           "allRealButton",
                           "someRealButton",
                           "justLettersButton",
                           "tonesButton"};
    // Other tests address keyButtons by number, 0 to 11 being the digits, Clear and Delete, so a
    // change of this order would make them check other keys.
    for (int i = 0; i < 18; ++i)
        QCOMPARE(keyButtons(phone)[i]->objectName(), QString::fromLatin1(order[i]));
    for (int digit = 0; digit <= 9; ++digit) {
        QCOMPARE(keyButtons(phone)[digit]->helpContext(), 4); // the digit keys share one help topic
        QCOMPARE(hintOf(keyButtons(phone)[digit]), ClosedKeyHint);
    }
    QCOMPARE(button(phone, "someRealButton")->glyph(), button(phone, "allRealButton")->glyph());
    QCOMPARE(button(phone, "justLettersButton")->numGlyphs(), 2);
    QCOMPARE(hintsBox(phone)->toPlainText(),
             QStringLiteral("Grab the phone by its \ncaption to move it. \nRight-click for help."));
}

void PhoneWindowTest::nothingShowsOutsideTheShape()
{
    // Painted on a transparent background, masked or not: the closed window
    // shows nothing of its right half, the open one shows both halves.
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // Grabs the window anew at each call, so the same lambda shows the closed phone before
    // openLists and the open one after it.
    auto pixel = [&](int x, int y) { return phone.grab().toImage().pixelColor(x, y); };
    // A point inside the grid, taken while the lists are closed; it stays valid after opening
    // because the controls do not move.
    const QPoint inGrid = grid(phone)->mapTo(&phone, QPoint(30, 30));
    QCOMPARE(pixel(inGrid.x(), inGrid.y()).alpha(), 0);
    QCOMPARE(pixel(175, 200).alpha(), 0);         // the right half's black body
    QCOMPARE(pixel(171, 200).alpha(), 0);         // the slit
    QCOMPARE(pixel(8, 200), QColor(Qt::black));   // the left half's body
    QCOMPARE(pixel(2, 200), PhoneColors::Silver); // its frame
    QCOMPARE(pixel(0, 0).alpha(), 0);             // outside the rounded corner
    phone.openLists();
    QCOMPARE(pixel(inGrid.x(), inGrid.y()), PhoneColors::Silver);
    QCOMPARE(pixel(175, 200), QColor(Qt::black));
    // The slit between the halves stays transparent even when both are shown.
    QCOMPARE(pixel(171, 200).alpha(), 0);
    // Past the lists, which end at 178 + 154 = 332, so this is the phone's own surface and not a
    // control.
    QCOMPARE(pixel(340, 200), PhoneColors::Silver);
}

void PhoneWindowTest::controlsFollowTheTwoStates()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("2255"));
    // The Disabled group is named explicitly, so the colour read does not depend on whether the
    // box is enabled at that moment. Lime goes with closed lists, green with open ones.
    const QColor numberColor = numberBox(phone)->palette().color(QPalette::Disabled, QPalette::Text);
    QCOMPARE(numberColor, PhoneColors::Lime);

    fixture.typeKey(Qt::Key_J, Qt::AltModifier); // a make action opens the lists
    QVERIFY(phone.listsOpen());
    QCOMPARE(phone.mask(), phone.openShape());
    // Numbers 0 to 11 are the digits, Clear and Delete: everything that could change the number
    // while keyspells made from it are on show.
    for (int i = 0; i <= 11; ++i)
        QVERIFY(!keyButtons(phone)[i]->isEnabled());
    for (int digit = 0; digit <= 9; ++digit)
        QCOMPARE(hintOf(keyButtons(phone)[digit]), OpenKeyHint);
    QVERIFY(button(phone, "poundKey")->isEnabled());
    QVERIFY(button(phone, "starKey")->isEnabled() && button(phone, "tonesButton")->isEnabled());
    QVERIFY(modeButtonsEnabled(phone));
    QCOMPARE(numberBox(phone)->palette().color(QPalette::Disabled, QPalette::Text), PhoneColors::Green);

    // Escape has two meanings: with the lists open it closes them and keeps the number, with the
    // lists closed it empties the number.
    fixture.typeKey(Qt::Key_Escape); // closes the lists while open
    QVERIFY(!phone.listsOpen());
    QCOMPARE(phone.mask(), phone.closedShape());
    for (int i = 0; i <= 11; ++i)
        QVERIFY(keyButtons(phone)[i]->isEnabled());
    QCOMPARE(hintOf(keyButtons(phone)[7]), ClosedKeyHint);
    QVERIFY(!button(phone, "poundKey")->isEnabled());
    QCOMPARE(numberBox(phone)->palette().color(QPalette::Disabled, QPalette::Text), PhoneColors::Lime);
    QCOMPARE(phone.keypad().number(), QStringLiteral("2255")); // closing keeps the number
}

void PhoneWindowTest::typingFillsTheNumberWithTones()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    phone.keypad().setTonesOn(true);
    // The hyphens neither dial nor sound. CALL gives 2255 and NOW gives 669, so eleven digits
    // remain.
    fixture.type(QStringLiteral("1-800-CALL-NOW"));
    QCOMPARE(phone.keypad().number(), QStringLiteral("18002255669"));
    // A digit's tone is 10 plus the digit: 1 plays 11, 8 plays 18 and 0 plays 10. Star and pound
    // follow as 20 and 21 in the tests below.
    QCOMPARE(fixture.tones.played, (QList<int>{11, 18, 10, 10, 12, 12, 15, 15, 16, 16, 19}));
    QVERIFY(modeButtonsEnabled(phone));

    // The sixteenth digit is refused, by key and by button, and the hints box says why.
    fixture.type(QStringLiteral("1234"));
    QCOMPARE(phone.keypad().number(), QStringLiteral("180022556691234"));
    QTest::mouseClick(digitKey(phone, 3), Qt::LeftButton);
    fixture.type(QStringLiteral("5"));
    QCOMPARE(phone.keypad().number(), QStringLiteral("180022556691234"));
    // Eleven tones and four more: the two refused digits, one clicked and one typed, made no
    // sound.
    QCOMPARE(fixture.tones.played.size(), 15);
    QVERIFY2(hintsBox(phone)->toPlainText().contains(QStringLiteral("15 digits")),
             qPrintable(hintsBox(phone)->toPlainText()));

    // Lower case letters count as their keys too.
    fixture.typeKey(Qt::Key_Escape);
    fixture.type(QStringLiteral("call"));
    QCOMPARE(phone.keypad().number(), QStringLiteral("2255"));
}

void PhoneWindowTest::accentedLettersDialTheirKeys()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // Each letter dials the key of its base letter: in "Über" Ü is U on 8, then b, e and r give 2,
    // 3 and 7. ß counts as two S, hence 77.
    const struct {
        const char16_t *typed;
        const char *number;
    } cases[] = {
        {u"CAFÉ", "2233"}, {u"Über", "8237"}, {u"Ñ", "6"},
        {u"ß", "77"},      {u"ŽØ", "6"}, // no Z on the classic keypad, even with a caron; Ø is O
    };
    for (const auto &c : cases) {
        // Empties the number left by the case before, as typed digits are appended.
        fixture.typeKey(Qt::Key_Escape);
        // Typed as a keyboard layout with these letters types them.
        for (const QChar letter : QString::fromUtf16(c.typed)) {
            // The event carries the letter as text only, with no usable key code, so the phone has
            // to go by the text.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
        QCOMPARE(phone.keypad().number(), QString::fromLatin1(c.number));
    }
    // Pasted as typed.
    fixture.typeKey(Qt::Key_Escape);
    // The clipboard path has to fold accents just as typing does: É dials 3 here too.
    QGuiApplication::clipboard()->setText(QStringLiteral("CAFÉ"));
    fixture.typeKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(phone.keypad().number(), QStringLiteral("2233"));
    QCOMPARE(fixture.dialogs().errors, QStringList());
}

void PhoneWindowTest::refusedCharactersChangeNothing()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // With the tones on, a refused character that still sounded would show up in the recorded
    // list.
    phone.keypad().setTonesOn(true);
    fixture.type(QStringLiteral("4"));
    // A marker put straight into the list widget. Every change of the number empties this list, so
    // finding it afterwards shows that the number was not changed and then restored, which
    // comparing the number alone would miss.
    selectedList(phone)->addItem(QStringLiteral("KEEP"));
    fixture.type(QStringLiteral("QZqz.,;"));
    // Dotless i and long s have the capitals I and S, yet no key carries them.
    for (const char16_t letter : {u'\u0131', u'\u017F'}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(letter)));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    QCOMPARE(phone.keypad().number(), QStringLiteral("4"));
    QCOMPARE(fixture.tones.played, QList<int>{14});
    QCOMPARE(selectedList(phone)->count(), 1); // no change of the number, nothing emptied
}

void PhoneWindowTest::editingKeysAndEscape()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // Deleting from an empty number has to be harmless, since nothing disables the key on the
    // keyboard.
    fixture.typeKey(Qt::Key_Backspace); // on an empty box: nothing
    QCOMPARE(phone.keypad().number(), QString());
    fixture.type(QStringLiteral("123"));
    // Put in directly, without making keyspells, to watch the next edit empty the list.
    selectedList(phone)->addItem(QStringLiteral("GONE"));
    fixture.typeKey(Qt::Key_Backspace);
    QCOMPARE(phone.keypad().number(), QStringLiteral("12"));
    QCOMPARE(selectedList(phone)->count(), 0); // every change empties the selected list
    // The Delete button does the same as Backspace and takes the last digit; Clear, further down,
    // takes them all.
    QTest::mouseClick(button(phone, "deleteButton"), Qt::LeftButton);
    QCOMPARE(phone.keypad().number(), QStringLiteral("1"));
    QTest::mouseClick(button(phone, "clearButton"), Qt::LeftButton);
    QCOMPARE(phone.keypad().number(), QString());
    // With the number empty again there is nothing to make keyspells from, so the mode buttons go
    // back to disabled.
    QVERIFY(!modeButtonsEnabled(phone));
    fixture.type(QStringLiteral("99"));
    fixture.typeKey(Qt::Key_Escape);
    QCOMPARE(phone.keypad().number(), QString());
}

void PhoneWindowTest::ctrlBFlipsTonesInEitherState()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // Kept as the reference picture: the glyph has to differ while the tones are on and be this
    // very image again once they are off.
    const QImage off = button(phone, "tonesButton")->glyph();
    fixture.typeKey(Qt::Key_B, Qt::ControlModifier);
    QVERIFY(phone.keypad().tonesOn());
    QVERIFY(button(phone, "tonesButton")->glyph() != off);
    QCOMPARE(phone.keypad().number(), QString()); // Ctrl+B types no B
    fixture.typeKey(Qt::Key_J, Qt::AltModifier);  // a make action opens the lists
    fixture.typeKey(Qt::Key_B, Qt::ControlModifier);
    QVERIFY(!phone.keypad().tonesOn());
    QCOMPARE(button(phone, "tonesButton")->glyph(), off);
    // The button and Ctrl+B flip one shared state, so the click turns on what the shortcut has
    // just turned off.
    QTest::mouseClick(button(phone, "tonesButton"), Qt::LeftButton);
    QVERIFY(phone.keypad().tonesOn());
}

void PhoneWindowTest::controlLettersAreNotTheirControlCharacters()
{
    // Ctrl+H, Ctrl+[ and Ctrl+M are the characters of Backspace, Esc and
    // Enter, but not those keys: they neither delete, clear nor dial.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_H, Qt::ControlModifier},
                {Qt::Key_BracketLeft, Qt::ControlModifier},
                {Qt::Key_M, Qt::ControlModifier},
                {Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier},
                {Qt::Key_2, Qt::AltModifier}};
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // Three digits make each wrong reaction visible: a deletion leaves 12, a clear leaves nothing,
    // and a dialled H adds a 4.
    fixture.type(QStringLiteral("123"));
    for (const auto &key : keys) {
        fixture.typeKey(key.key, key.modifiers);
        QCOMPARE(phone.keypad().number(), QStringLiteral("123"));
        // The combinations must not open the lists either.
        QVERIFY(!phone.listsOpen());
    }
}

void PhoneWindowTest::poundWhileClosedOnlySoundsItsTone()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    phone.keypad().setTonesOn(true);
    // The 2 shows that the number survives the pound, which sounds as 21 but adds no digit.
    fixture.type(QStringLiteral("2#"));
    QCOMPARE(fixture.tones.played, (QList<int>{12, 21}));
    QCOMPARE(phone.keypad().number(), QStringLiteral("2"));
    QCOMPARE(phone.mask(), phone.closedShape());
    // Closing lists may ask about saving; with none open there must be no question.
    QVERIFY(fixture.dialogs().questions.isEmpty());
}

void PhoneWindowTest::starExits()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    phone.keypad().setTonesOn(true);
    fixture.type(QStringLiteral("*"));
    // Exiting only hides the window here. The fixture still owns the phone, so it can be asked
    // after it has left.
    QVERIFY(!phone.isVisible());
    QCOMPARE(fixture.tones.played, QList<int>{20});

    // The reference taken above is dangling from here on, which is why the lines below ask the
    // fixture for the phone again.
    fixture.recreate();
    fixture.tones.played.clear();
    QTest::mouseClick(button(fixture.phone(), "starKey"), Qt::LeftButton);
    QVERIFY(!fixture.phone().isVisible());
}

void PhoneWindowTest::titleLabelMovesTheWindow()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    const QPoint start = phone.pos();
    // A press on the body moves nothing.
    QTest::mousePress(&phone, Qt::LeftButton, {}, QPoint(80, 440));
    // Built by hand so that the left button counts as held during the move, as in a real drag.
    QMouseEvent bodyMove(QEvent::MouseMove, QPointF(120, 440), phone.mapToGlobal(QPointF(120, 440)), Qt::NoButton,
                         Qt::LeftButton, {});
    QApplication::sendEvent(&phone, &bodyMove);
    QTest::mouseRelease(&phone, Qt::LeftButton, {}, QPoint(120, 440));
    QCOMPARE(phone.pos(), start);

    // On the offscreen platform there is no system move: the window follows the mouse.
    const QPoint grab = child<QLabel>(phone, "titleLabel")->mapToGlobal(QPoint(20, 5));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 5), QPointF(grab), Qt::LeftButton, Qt::LeftButton, {});
    // The press goes to the label, but the move and the release go to the window, which does the
    // following once the drag has begun.
    QApplication::sendEvent(child<QLabel>(phone, "titleLabel"), &press);
    // The global position moves by (40, 30) while the local one moves by (40, 40). The window has
    // to follow the global one, as the last comparison shows; local positions shift when the
    // window itself moves.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 45), QPointF(grab + QPoint(40, 30)), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(&phone, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(60, 45), QPointF(grab + QPoint(40, 30)), Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(&phone, &release);
    QCOMPARE(phone.pos(), start + QPoint(40, 30));
}

void PhoneWindowTest::titleTakesActivationColours()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    QApplication::setActiveWindow(&phone);
    // Activation arrives through the event loop, so these checks retry for a while instead of
    // looking once.
    QTRY_VERIFY(phone.isActiveWindow());
    const QColor active = child<QLabel>(phone, "titleLabel")->palette().color(QPalette::Window);
    // A second window to take the activation away; it closes itself when the test ends.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(!phone.isActiveWindow());
    const QColor inactive = child<QLabel>(phone, "titleLabel")->palette().color(QPalette::Window);
    QVERIFY(active != inactive);
    // The title has to stay readable while inactive: its text may not have the colour of its
    // background.
    QVERIFY(child<QLabel>(phone, "titleLabel")->palette().color(QPalette::WindowText) != inactive);
    QApplication::setActiveWindow(&phone);
    // Coming back has to restore the first colour, not merely some other one.
    QTRY_COMPARE(child<QLabel>(phone, "titleLabel")->palette().color(QPalette::Window), active);
}

namespace {

// A right click as the window system delivers it, on the middle of `key`;
// answers the menu that opened, closing it again.
QMenu *rightClick(PhoneWindow &phone, QWidget *key)
{
    const QPoint at = key->mapTo(&phone, key->rect().center());
    // The pointer is moved as well, so that its position and the event's agree.
    QCursor::setPos(phone.mapToGlobal(at));
    QMenu *opened = nullptr;
    // Queued before the click, because a menu run with exec() would not return from mouseClick
    // until something closes it; the timer fires inside the menu's own event loop. If no menu
    // opens, the answer stays null and the caller's comparison fails.
    QTimer::singleShot(0, &phone, [&] {
        opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (opened)
            opened->close();
    });
    // Sent to the native window, not to the key, so that Qt itself works out which widget lies
    // there, as for a user's click. A disabled widget does not handle mouse events itself, and
    // that is the case under test.
    QTest::mouseClick(phone.windowHandle(), Qt::RightButton, {}, at);
    // Gives the timer time to fire if the click returned at once. It has to run before this
    // function ends, as its lambda refers to local variables.
    QTest::qWait(10);
    return opened;
}

} // namespace

void PhoneWindowTest::rightClickOnADisabledKeyOpensTheWindowMenu()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // At start the pound key and the mode buttons are disabled.
    const struct {
        SpeedButton *key;
        int context;
    } cases[] = {
        {button(phone, "poundKey"), 6}, {button(phone, "allRealButton"), 7}, {button(phone, "justLettersButton"), 9}};
    for (const auto &c : cases) {
        QVERIFY(!c.key->isEnabled());
        // Without this reset, the context read below could be left over from an earlier menu
        // instead of coming from this click.
        phone.menus().prepareWindowMenu(nullptr); // back to no context
        QCOMPARE(rightClick(phone, c.key), child<QMenu>(phone, "windowMenu"));
        QCOMPARE(phone.menus().whatsThisContext(), c.context);
    }
    // Open, the digit keys are disabled.
    phone.openLists();
    // The digit keys swap roles with the pound key: enabled while closed, disabled while open. All
    // ten share context 4.
    QVERIFY(!digitKey(phone, 7)->isEnabled());
    QCOMPARE(rightClick(phone, digitKey(phone, 7)), child<QMenu>(phone, "windowMenu"));
    QCOMPARE(phone.menus().whatsThisContext(), 4);
}

void PhoneWindowTest::numberBoxHasASunkenBevel()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // The same two-pixel sunken panel as the lists: dark above and to the
    // left, light below and to the right.
    const QImage box = numberBox(phone)->grab().toImage();
    const QImage list = selectedList(phone)->grab().toImage();
    const int midY = box.height() / 2, midX = box.width() / 2;
    const int listY = list.height() / 2;
    // Edge 0 is the outermost line of pixels and edge 1 the one inside it, counted inwards from
    // each of the four sides.
    for (int edge = 0; edge < 2; ++edge) {
        QCOMPARE(box.pixelColor(edge, midY), list.pixelColor(edge, listY));
        QCOMPARE(box.pixelColor(midX, edge), list.pixelColor(list.width() / 2, edge));
        QCOMPARE(box.pixelColor(box.width() - 1 - edge, midY), list.pixelColor(list.width() - 1 - edge, listY));
        QCOMPARE(box.pixelColor(midX, box.height() - 1 - edge),
                 list.pixelColor(list.width() / 2, list.height() - 1 - edge));
    }
    // Two flat frames would pass the loop as well; left and right must differ for there to be a
    // bevel.
    QVERIFY(box.pixelColor(0, midY) != box.pixelColor(box.width() - 1, midY));
}

void PhoneWindowTest::everyControlHasANameForScreenReaders()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // The digit keys are named by digit and letters, and 0 and 1, which carry no letters, by the
    // digit alone. The symbols get a word for what they do, as "* Exit".
    const struct {
        QWidget *control;
        const char *name;
    } names[] = {
        {digitKey(phone, 0), "0"},
        {digitKey(phone, 1), "1"},
        {digitKey(phone, 2), "2 ABC"},
        {digitKey(phone, 7), "7 PRS"},
        {digitKey(phone, 9), "9 WXY"},
        {button(phone, "starKey"), "* Exit"},
        {button(phone, "poundKey"), "# Close"},
        {button(phone, "clearButton"), "Clear"},
        {button(phone, "deleteButton"), "Delete"},
        {button(phone, "tonesButton"), "Tones on/off"},
        {button(phone, "allRealButton"), "All real words"},
        {button(phone, "someRealButton"), "Some real words"},
        {button(phone, "justLettersButton"), "Just letters"},
        {numberBox(phone), "Phone number"},
        {hintsBox(phone), "Hints"},
        {grid(phone), "Possible keyspells"},
        {selectedList(phone), "Selected keyspells"},
    };
    for (const auto &n : names)
        QCOMPARE(n.control->accessibleName(), QString::fromLatin1(n.name));
    // The hints are the descriptions, and follow them.
    for (SpeedButton *key : keyButtons(phone))
        QCOMPARE(key->accessibleDescription(), hintOf(key));
    // The lists' descriptions tell the keys, not the mouse.
    QCOMPARE(grid(phone)->accessibleDescription(),
             QStringLiteral(
                 "Up and Down choose a keyspell, Enter or Space selects it, Tab goes to the selected keyspells."));
    QCOMPARE(
        selectedList(phone)->accessibleDescription(),
        QStringLiteral("Delete removes a keyspell, F2 saves the list, Shift+Tab goes back to the possible keyspells."));
    // Opening changes the hints of the digit keys, so the description has to change with them and
    // not stay as it was at the start.
    phone.openLists();
    QCOMPARE(digitKey(phone, 5)->accessibleDescription(), OpenKeyHint);
}

KEYSPELL_WINDOW_TEST(PhoneWindowTest);
#include "phone_window_test.moc"
