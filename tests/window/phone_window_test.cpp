// The phone window: start state, the two states, number entry and tones.

#include "draw_grid.h"
#include "phone_fixture.h"
#include "speed_button.h"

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

const QString ClosedKeyHint = QStringLiteral("Type letters, type numbers, or press buttons");
const QString OpenKeyHint = QStringLiteral("Press # to enter a new number");

bool modeButtonsEnabled(TKeysForm &phone)
{
    const bool all = phone.sbAllReal->isEnabled();
    if (phone.sbSomeReal->isEnabled() != all || phone.sbJustLetters->isEnabled() != all)
        throw std::logic_error("mode buttons disagree");
    return all;
}

} // namespace

class PhoneWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsClosedWithEveryControlInPlace();
    void nothingShowsOutsideTheShape();
    void controlsFollowTheTwoStates();
    void typingFillsTheNumberWithTones();
    void refusedCharactersChangeNothing();
    void editingKeysAndEscape();
    void ctrlBFlipsTonesInEitherState();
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
    TKeysForm &phone = fixture.phone();
    QCOMPARE(phone.size(), QSize(389, 471));
    QVERIFY(phone.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(phone.mask(), phone.ClosedRegion);
    QVERIFY(!phone.ListsOpen);
    QCOMPARE(phone.ListState, lsReady);
    QVERIFY(!phone.sbPound->isEnabled());
    QVERIFY(!modeButtonsEnabled(phone));
    QCOMPARE(phone.dgOnly->rowCount(), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(phone.dgOnly));

    const struct {
        const char *name;
        QRect place;
    } places[] = {
        {"lblName", {16, 8, 139, 16}},     {"edPhone", {16, 28, 139, 30}},     {"sbBeeps", {16, 61, 19, 19}},
        {"sbClear", {43, 61, 51, 19}},     {"sbDelete", {102, 61, 53, 19}},    {"sb1", {16, 89, 41, 41}},
        {"sb5", {65, 138, 41, 41}},        {"sb9", {114, 187, 41, 41}},        {"sbStar", {16, 236, 41, 41}},
        {"sb0", {65, 236, 41, 41}},        {"sbPound", {114, 236, 41, 41}},    {"sbAllReal", {16, 282, 139, 21}},
        {"sbSomeReal", {16, 304, 139, 21}}, {"sbJustLetters", {16, 326, 139, 21}}, {"memHints", {16, 350, 139, 65}},
        {"lblPossible", {178, 8, 154, 15}}, {"dgOnly", {178, 28, 154, 247}},   {"lblSelected", {178, 284, 154, 15}},
        {"lbSelected", {178, 302, 154, 113}},
    };
    for (const auto &p : places) {
        auto *widget = phone.findChild<QWidget *>(QString::fromLatin1(p.name));
        QVERIFY2(widget, p.name);
        QCOMPARE(QRect(widget->mapTo(&phone, QPoint(0, 0)), widget->size()), p.place);
    }
    // Keys in their fixed order: digits 0-9, then the eight other buttons.
    const char *order[] = {"sb0",     "sb1",      "sb2",    "sb3",     "sb4",       "sb5",
                           "sb6",     "sb7",      "sb8",    "sb9",     "sbClear",   "sbDelete",
                           "sbStar",  "sbPound",  "sbAllReal", "sbSomeReal", "sbJustLetters", "sbBeeps"};
    for (int i = 0; i < 18; ++i)
        QCOMPARE(phone.KeyButtons[i]->objectName(), QString::fromLatin1(order[i]));
    for (int digit = 0; digit <= 9; ++digit) {
        QCOMPARE(phone.KeyButtons[digit]->tag(), digit);
        QCOMPARE(hintOf(phone.KeyButtons[digit]), ClosedKeyHint);
    }
    QCOMPARE(phone.sbSomeReal->glyph(), phone.sbAllReal->glyph());
    QCOMPARE(phone.sbJustLetters->numGlyphs(), 2);
    QCOMPARE(phone.memHints->toPlainText(),
             QStringLiteral("Grab the phone by its \ncaption to move it. \nRight-click for help."));
}

void PhoneWindowTest::nothingShowsOutsideTheShape()
{
    // Painted on a transparent background, masked or not: the closed window
    // shows nothing of its right half, the open one shows both halves.
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    auto pixel = [&](int x, int y) { return phone.grab().toImage().pixelColor(x, y); };
    const QPoint grid = phone.dgOnly->mapTo(&phone, QPoint(30, 30));
    QCOMPARE(pixel(grid.x(), grid.y()).alpha(), 0);
    QCOMPARE(pixel(175, 200).alpha(), 0);           // the right half's black body
    QCOMPARE(pixel(171, 200).alpha(), 0);           // the slit
    QCOMPARE(pixel(8, 200), QColor(Qt::black));     // the left half's body
    QCOMPARE(pixel(2, 200), TKeysForm::Silver);     // its frame
    QCOMPARE(pixel(0, 0).alpha(), 0);               // outside the rounded corner
    phone.openLists();
    QCOMPARE(pixel(grid.x(), grid.y()), TKeysForm::Silver);
    QCOMPARE(pixel(175, 200), QColor(Qt::black));
    QCOMPARE(pixel(171, 200).alpha(), 0);
    QCOMPARE(pixel(340, 200), TKeysForm::Silver);
}

void PhoneWindowTest::controlsFollowTheTwoStates()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    fixture.type(QStringLiteral("2255"));
    const QColor numberColor = phone.edPhone->palette().color(QPalette::Disabled, QPalette::Text);
    QCOMPARE(numberColor, TKeysForm::Lime);

    phone.openLists();
    phone.ListsOpen = true;
    QCOMPARE(phone.mask(), phone.OpenRegion);
    for (int i = 0; i <= 11; ++i)
        QVERIFY(!phone.KeyButtons[i]->isEnabled());
    for (int digit = 0; digit <= 9; ++digit)
        QCOMPARE(hintOf(phone.KeyButtons[digit]), OpenKeyHint);
    QVERIFY(phone.sbPound->isEnabled());
    QVERIFY(phone.sbStar->isEnabled() && phone.sbBeeps->isEnabled());
    QVERIFY(modeButtonsEnabled(phone));
    QCOMPARE(phone.edPhone->palette().color(QPalette::Disabled, QPalette::Text), TKeysForm::Green);

    fixture.typeKey(Qt::Key_Escape); // closes the lists while open
    QVERIFY(!phone.ListsOpen);
    QCOMPARE(phone.mask(), phone.ClosedRegion);
    for (int i = 0; i <= 11; ++i)
        QVERIFY(phone.KeyButtons[i]->isEnabled());
    QCOMPARE(hintOf(phone.KeyButtons[7]), ClosedKeyHint);
    QVERIFY(!phone.sbPound->isEnabled());
    QCOMPARE(phone.edPhone->palette().color(QPalette::Disabled, QPalette::Text), TKeysForm::Lime);
    QCOMPARE(phone.number(), QStringLiteral("2255")); // closing keeps the number
}

void PhoneWindowTest::typingFillsTheNumberWithTones()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    phone.BeepsOn = true;
    fixture.type(QStringLiteral("1-800-CALL-NOW"));
    QCOMPARE(phone.number(), QStringLiteral("1800225566"));
    QCOMPARE(fixture.tones.played, (QList<int>{11, 18, 10, 10, 12, 12, 15, 15, 16, 16}));
    QVERIFY(modeButtonsEnabled(phone));

    // The eleventh digit is refused silently, by key and by button.
    QTest::mouseClick(phone.sbDigits[3], Qt::LeftButton);
    QCOMPARE(phone.number(), QStringLiteral("1800225566"));
    QCOMPARE(fixture.tones.played.size(), 10);

    // Lower case letters count as their keys too.
    fixture.typeKey(Qt::Key_Escape);
    fixture.type(QStringLiteral("call"));
    QCOMPARE(phone.number(), QStringLiteral("2255"));
}

void PhoneWindowTest::refusedCharactersChangeNothing()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    phone.BeepsOn = true;
    fixture.type(QStringLiteral("4"));
    phone.lbSelected->addItem(QStringLiteral("KEEP"));
    fixture.type(QStringLiteral("QZqz.,;"));
    // Dotless i and long s have the capitals I and S, yet no key carries them.
    for (const char16_t letter : {u'\u0131', u'\u017F'}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(letter)));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    QCOMPARE(phone.number(), QStringLiteral("4"));
    QCOMPARE(fixture.tones.played, QList<int>{14});
    QCOMPARE(phone.lbSelected->count(), 1); // no change of the number, nothing emptied
}

void PhoneWindowTest::editingKeysAndEscape()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    fixture.typeKey(Qt::Key_Backspace); // on an empty box: nothing
    QCOMPARE(phone.number(), QString());
    fixture.type(QStringLiteral("123"));
    phone.lbSelected->addItem(QStringLiteral("GONE"));
    fixture.typeKey(Qt::Key_Backspace);
    QCOMPARE(phone.number(), QStringLiteral("12"));
    QCOMPARE(phone.lbSelected->count(), 0); // every change empties the selected list
    QTest::mouseClick(phone.sbDelete, Qt::LeftButton);
    QCOMPARE(phone.number(), QStringLiteral("1"));
    QTest::mouseClick(phone.sbClear, Qt::LeftButton);
    QCOMPARE(phone.number(), QString());
    QVERIFY(!modeButtonsEnabled(phone));
    fixture.type(QStringLiteral("99"));
    fixture.typeKey(Qt::Key_Escape);
    QCOMPARE(phone.number(), QString());
}

void PhoneWindowTest::ctrlBFlipsTonesInEitherState()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    const QImage off = phone.sbBeeps->glyph();
    fixture.typeKey(Qt::Key_B, Qt::ControlModifier);
    QVERIFY(phone.BeepsOn);
    QVERIFY(phone.sbBeeps->glyph() != off);
    QCOMPARE(phone.number(), QString()); // Ctrl+B types no B
    phone.openLists();
    phone.ListsOpen = true;
    fixture.typeKey(Qt::Key_B, Qt::ControlModifier);
    QVERIFY(!phone.BeepsOn);
    QCOMPARE(phone.sbBeeps->glyph(), off);
    QTest::mouseClick(phone.sbBeeps, Qt::LeftButton);
    QVERIFY(phone.BeepsOn);
}

void PhoneWindowTest::poundWhileClosedOnlySoundsItsTone()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    phone.BeepsOn = true;
    fixture.type(QStringLiteral("2#"));
    QCOMPARE(fixture.tones.played, (QList<int>{12, 21}));
    QCOMPARE(phone.number(), QStringLiteral("2"));
    QCOMPARE(phone.mask(), phone.ClosedRegion);
    QVERIFY(fixture.dialogs().questions.isEmpty());
}

void PhoneWindowTest::starExits()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    phone.BeepsOn = true;
    fixture.type(QStringLiteral("*"));
    QVERIFY(!phone.isVisible());
    QCOMPARE(fixture.tones.played, QList<int>{20});

    fixture.recreate();
    fixture.tones.played.clear();
    QTest::mouseClick(fixture.phone().sbStar, Qt::LeftButton);
    QVERIFY(!fixture.phone().isVisible());
}

void PhoneWindowTest::titleLabelMovesTheWindow()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    const QPoint start = phone.pos();
    // A press on the body moves nothing.
    QTest::mousePress(&phone, Qt::LeftButton, {}, QPoint(80, 440));
    QMouseEvent bodyMove(QEvent::MouseMove, QPointF(120, 440), phone.mapToGlobal(QPointF(120, 440)), Qt::NoButton,
                         Qt::LeftButton, {});
    QApplication::sendEvent(&phone, &bodyMove);
    QTest::mouseRelease(&phone, Qt::LeftButton, {}, QPoint(120, 440));
    QCOMPARE(phone.pos(), start);

    // On the offscreen platform there is no system move: the window follows the mouse.
    const QPoint grab = phone.lblName->mapToGlobal(QPoint(20, 5));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 5), QPointF(grab), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(phone.lblName, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 45), QPointF(grab + QPoint(40, 30)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&phone, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(60, 45), QPointF(grab + QPoint(40, 30)), Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(&phone, &release);
    QCOMPARE(phone.pos(), start + QPoint(40, 30));
}

void PhoneWindowTest::titleTakesActivationColours()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    QApplication::setActiveWindow(&phone);
    QTRY_VERIFY(phone.isActiveWindow());
    const QColor active = phone.lblName->palette().color(QPalette::Window);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(!phone.isActiveWindow());
    const QColor inactive = phone.lblName->palette().color(QPalette::Window);
    QVERIFY(active != inactive);
    QVERIFY(phone.lblName->palette().color(QPalette::WindowText) != inactive);
    QApplication::setActiveWindow(&phone);
    QTRY_COMPARE(phone.lblName->palette().color(QPalette::Window), active);
}


namespace {

// A right click as the window system delivers it, on the middle of `key`;
// answers the menu that opened, closing it again.
QMenu *rightClick(TKeysForm &phone, QWidget *key)
{
    const QPoint at = key->mapTo(&phone, key->rect().center());
    QCursor::setPos(phone.mapToGlobal(at));
    QMenu *opened = nullptr;
    QTimer::singleShot(0, &phone, [&] {
        opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (opened)
            opened->close();
    });
    QTest::mouseClick(phone.windowHandle(), Qt::RightButton, {}, at);
    QTest::qWait(10);
    return opened;
}

} // namespace

void PhoneWindowTest::rightClickOnADisabledKeyOpensTheWindowMenu()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    // At start the pound key and the mode buttons are disabled.
    const struct {
        SpeedButton *key;
        int context;
    } cases[] = {{phone.sbPound, 6}, {phone.sbAllReal, 7}, {phone.sbJustLetters, 9}};
    for (const auto &c : cases) {
        QVERIFY(!c.key->isEnabled());
        phone.WhatsThisContext = 0;
        QCOMPARE(rightClick(phone, c.key), phone.PopupMenu1);
        QCOMPARE(phone.WhatsThisContext, c.context);
    }
    // Open, the digit keys are disabled.
    phone.openLists();
    QVERIFY(!phone.sbDigits[7]->isEnabled());
    QCOMPARE(rightClick(phone, phone.sbDigits[7]), phone.PopupMenu1);
    QCOMPARE(phone.WhatsThisContext, 4);
}

void PhoneWindowTest::numberBoxHasASunkenBevel()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    // The same two-pixel sunken panel as the lists: dark above and to the
    // left, light below and to the right.
    const QImage box = phone.edPhone->grab().toImage();
    const QImage list = phone.lbSelected->grab().toImage();
    const int midY = box.height() / 2, midX = box.width() / 2;
    const int listY = list.height() / 2;
    for (int edge = 0; edge < 2; ++edge) {
        QCOMPARE(box.pixelColor(edge, midY), list.pixelColor(edge, listY));
        QCOMPARE(box.pixelColor(midX, edge), list.pixelColor(list.width() / 2, edge));
        QCOMPARE(box.pixelColor(box.width() - 1 - edge, midY), list.pixelColor(list.width() - 1 - edge, listY));
        QCOMPARE(box.pixelColor(midX, box.height() - 1 - edge), list.pixelColor(list.width() / 2, list.height() - 1 - edge));
    }
    QVERIFY(box.pixelColor(0, midY) != box.pixelColor(box.width() - 1, midY));
}

void PhoneWindowTest::everyControlHasANameForScreenReaders()
{
    PhoneFixture fixture;
    TKeysForm &phone = fixture.phone();
    const struct {
        QWidget *control;
        const char *name;
    } names[] = {
        {phone.sbDigits[0], "0"},       {phone.sbDigits[1], "1"},          {phone.sbDigits[2], "2 ABC"},
        {phone.sbDigits[7], "7 PRS"},   {phone.sbDigits[9], "9 WXY"},      {phone.sbStar, "* Exit"},
        {phone.sbPound, "# Close"},     {phone.sbClear, "Clear"},          {phone.sbDelete, "Delete"},
        {phone.sbBeeps, "Tones on/off"}, {phone.sbAllReal, "All real words"}, {phone.sbSomeReal, "Some real words"},
        {phone.sbJustLetters, "Just letters"}, {phone.edPhone, "Phone number"}, {phone.memHints, "Hints"},
        {phone.dgOnly, "Possible keyspells"}, {phone.lbSelected, "Selected keyspells"},
    };
    for (const auto &n : names)
        QCOMPARE(n.control->accessibleName(), QString::fromLatin1(n.name));
    // The hints are the descriptions, and follow them.
    for (SpeedButton *key : phone.KeyButtons)
        QCOMPARE(key->accessibleDescription(), hintOf(key));
    QCOMPARE(phone.dgOnly->accessibleDescription(), hintOf(phone.dgOnly));
    phone.openLists();
    QCOMPARE(phone.sbDigits[5]->accessibleDescription(), OpenKeyHint);
}

KEYSPELL_WINDOW_TEST_MAIN(PhoneWindowTest)
#include "phone_window_test.moc"
