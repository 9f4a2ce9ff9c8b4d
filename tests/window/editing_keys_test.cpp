// The clipboard, dragging keyspells out, the keys that reach the menus and the
// lists, and the phone's own colours under a dark desktop theme.

#include "phone_fixture.h"

#include <QClipboard>
#include <QMimeData>
#include <QStyleFactory>
#include <QTimer>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

// Dials 2255 and makes its real-word keyspells: BALL, CALL, A ALL.
void makeBallAndCall(PhoneFixture &fixture)
{
    // Leaves the lists open with the keyboard focus in the grid. The rows stand in the order named
    // above, and the tests address them by index: 0 is BALL, 1 is CALL, 2 is A ALL.
    fixture.type(QStringLiteral("2255"));
    fixture.typeKey(Qt::Key_A, Qt::AltModifier);
}

// The object name of the menu a key opens, which is then closed again.
QString menuOpenedBy(PhoneFixture &fixture, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QString opened;
    // Armed before the key is sent, because the key press does not return until the menu is
    // closed; the timer then fires from the event loop that runs meanwhile. If no popup is up, the
    // name stays empty and the caller's comparison fails.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            opened = popup->objectName();
            popup->close();
        }
    });
    fixture.typeKey(key, modifiers);
    // Focus and shortcuts depend on the active window, so without this a second call, or a check
    // of the focus right after the menu closed, could miss the phone.
    QApplication::setActiveWindow(&fixture.phone()); // as the window system gives it back
    return opened;
}

} // namespace

// QtTest runs the slots in the order declared here. Each test builds its own PhoneFixture, but the
// clipboard and the application's palette are shared by the whole program. A test that reads the
// clipboard therefore fills it first, and the one that changes the palette puts it back.
class EditingKeysTest : public QObject {
    Q_OBJECT
private slots:
    void copiesTheHighlightedKeyspell();
    void pastesANumberAsTypingWould_data();
    void pastesANumberAsTypingWould();
    void draggedKeyspellsCarryPlainText();
    void theNumberGivenAtStartIsEntered();
    void menuKeysOpenTheMenuOfTheFocus();
    void foldedListsTakeNoKeys();
    void deleteAndHomeAndEndInTheLists();
    void keepsItsColoursUnderADarkTheme();
};

void EditingKeysTest::copiesTheHighlightedKeyspell()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // A known text, so that a copy that should not happen shows as a change.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    fixture.typeKey(Qt::Key_C, Qt::ControlModifier); // nothing made yet: nothing to copy
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    makeBallAndCall(fixture);
    grid(phone)->setRow(1);
    fixture.typeKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("CALL"));

    // The selected list keeps the order of adding: CALL first, then A ALL from grid row 2. Its row
    // 1 is therefore A ALL.
    phone.lists().addCurrentToSelected();
    grid(phone)->setRow(2);
    phone.lists().addCurrentToSelected();
    // Ctrl+C copies from the list that has the focus, so the focus has to move here before the key
    // is pressed.
    selectedList(phone)->setFocus();
    selectedList(phone)->setCurrentRow(1);
    fixture.typeKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("A ALL"));
    QVERIFY(phone.listsOpen()); // Ctrl+C is no typed character that the open phone ignores
}

void EditingKeysTest::pastesANumberAsTypingWould_data()
{
    // The columns are the digits typed first, the text on the clipboard, the number expected
    // afterwards, and the whole text of the error box. An empty error means that no box may
    // appear.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("error");
    // The letters dial as on the keys: F3 L5 O6 W9 E3 R7 after 800 gives 800356937.
    QTest::newRow("letters and separators") << ""
                                            << "(800) FLOWER"
                                            << "800356937"
                                            << "";
    // The paste is added to the end of what is there, 22 and then 55, with the spaces around it
    // dropped.
    QTest::newRow("after what was typed") << "22"
                                          << " 55 "
                                          << "2255"
                                          << "";
    QTest::newRow("dots") << ""
                          << "555.0199"
                          << "5550199"
                          << "";
    // A leading plus is kept as part of the number, while the spaces, brackets and hyphen go.
    QTest::newRow("with a country code") << ""
                                         << "+1 (800) 356-9377"
                                         << "+18003569377"
                                         << "";
    // CALL is 2255 and NOW is 669, so 1, 800 and these make the eleven digits 18002255669.
    QTest::newRow("eleven digits") << ""
                                   << "1-800-CALL-NOW"
                                   << "18002255669"
                                   << "";
    // "Call us at" and "today" are made of keypad letters too, yet they add no digits; FLOWERS
    // does, as 3569377, because it is joined to the number by a hyphen.
    QTest::newRow("in running text") << ""
                                     << "Call us at 1-800-FLOWERS today"
                                     << "18003569377"
                                     << "";
    // The scheme is skipped; dialled as letters, "tel" would put 835 in front.
    QTest::newRow("a tel: link") << ""
                                 << "tel:+1-800-356-9377"
                                 << "+18003569377"
                                 << "";
    // U+2011 is the non-breaking hyphen and U+2013 the en dash; both count as separators like a
    // plain hyphen.
    QTest::newRow("from a web page") << ""
                                     << "Call us: 800\u2011356\u20139377"
                                     << "8003569377"
                                     << "";
    // U+0660 to U+0669 are the digits 0 to 9, so U+0668 is 8 and U+0663 is 3. The number is held
    // in ASCII digits.
    QTest::newRow("Arabic-Indic digits") << ""
                                         << "\u0668\u0660\u0660\u0663\u0665\u0666"
                                         << "800356"
                                         << "";
    // A word set apart by a space is a label: no 835 for "Tel" comes before the 555.
    QTest::newRow("a label") << ""
                             << "Tel 555 1234"
                             << "5551234"
                             << "";
    QTest::newRow("a label and a colon") << ""
                                         << "Phone: 555-1234"
                                         << "5551234"
                                         << "";
    // The plus still counts as the start of the number when a label, a full stop and a colon come
    // before it.
    QTest::newRow("a label and a country code") << ""
                                                << "Tel.: +49 30 1234567"
                                                << "+49301234567"
                                                << "";
    // 20,000 digits. The message quotes just the beginning of the text, and the 22 typed before
    // stays.
    QTest::newRow("thousands of digits") << "22" << QStringLiteral("Tel: ") + QStringLiteral("1 ").repeated(20000)
                                         << "22"
                                         << "Cannot paste \"Tel: 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\": its digits run "
                                            "on too long for a phone number, which has at most 15.";
    // The phrase has 10 characters, so 150,000 of them make 1,500,000, and the 555-1234 at the end
    // lies beyond the first megabyte that is searched. The quotation stops after 40 characters,
    // four times the phrase.
    QTest::newRow("megabytes of words") << "22"
                                        << QStringLiteral("no number ").repeated(150000) + QStringLiteral("555-1234")
                                        << "22"
                                        << "Cannot paste \"no number no number no number no number \": there is no "
                                           "number in its first 1 MB, and the rest was not read.";
    // U+FFFD is what Qt's decoder puts in place of bytes it cannot decode. Treating it as a
    // separator would turn damaged text into the number 5551234, so the paste is refused.
    QTest::newRow("bytes that were not UTF-8")
        << "22"
        << "555\uFFFD1234"
        << "22"
        << "Cannot paste \"555\uFFFD1234\": the text is not UTF-8: a byte of it "
           "starts no character, or a character is cut short or written too long.";
    // One digit over the limit of 15. The paste is refused whole and not cut to the first fifteen.
    QTest::newRow("sixteen digits")
        << ""
        << "1234567890123456"
        << ""
        << "Cannot paste \"1234567890123456\": the number has 16 digits; at most 15 are allowed.";
    // Six digits are fine by themselves, but 10 + 6 = 16 is one too many. The message speaks of
    // the sum, and none of the six is added.
    QTest::newRow("too many together")
        << "1234567890"
        << "123456"
        << "1234567890"
        << "With the pasted 6 digits the number would have 16; a phone number has at most 15.";
    // A plus can stand at the start of a number and nowhere else, so this text would need an empty
    // display. The 22 stays.
    QTest::newRow("a country code after digits") << "22"
                                                 << "+44 20 7946 0000"
                                                 << "22"
                                                 << "The pasted number starts with its country code (+44); press Clear "
                                                    "first to dial it.";
    // The letters of "hello" are all on the keypad, so the exclamation mark is the first character
    // that cannot be dialled, and the message names it.
    QTest::newRow("no number") << "22"
                               << "hello!"
                               << "22"
                               << "Cannot paste \"hello!\": '!' is not a digit, a keypad letter or a separator.";
    QTest::newRow("words without a number") << "22"
                                            << "Open Monday to Friday!"
                                            << "22"
                                            << "Cannot paste \"Open Monday to Friday!\": '!' is not a digit, a keypad "
                                               "letter or a separator.";
}

void EditingKeysTest::pastesANumberAsTypingWould()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(QString, error);
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // The digits go in through the keyboard and the text through the clipboard, so the row checks
    // how a paste joins a number that is already there.
    fixture.type(before);
    QGuiApplication::clipboard()->setText(pasted);
    fixture.typeKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(phone.keypad().number(), after);
    // The comparison is with the complete list, so a second box, or a box where none is expected,
    // fails as well.
    QCOMPARE(fixture.dialogs().errors, error.isEmpty() ? QStringList() : QStringList{error});

    // Shift+Insert pastes too; while the lists are open the number cannot change.
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    // Taking off a digit first makes the next paste visible in the number: 800356937 becomes
    // 80035693 and then 800356939. Where the refused paste left the number empty, the result is
    // just 9.
    fixture.typeKey(Qt::Key_Backspace);
    const QString shortened = phone.keypad().number();
    fixture.typeKey(Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(phone.keypad().number(), shortened + QStringLiteral("9"));
    // Alt+J makes the Just letters keyspells and so opens the lists. The 9 is still on the
    // clipboard, so if the paste were let through, the number would end in 99.
    fixture.typeKey(Qt::Key_J, Qt::AltModifier);
    fixture.typeKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(phone.keypad().number(), shortened + QStringLiteral("9"));
}

void EditingKeysTest::theNumberGivenAtStartIsEntered()
{
    // hint is the beginning of what the hints box must show, or null where the text is accepted
    // and the box is not checked. A refused text leaves the number empty.
    const struct {
        const char *given, *number, *hint;
    } cases[] = {
        {"tel:+18003569377", "+18003569377", nullptr},
        {"1-800-FLOWERS", "18003569377", nullptr},
        {"tel:+1-800-356-9377;ext=12", "+18003569377", nullptr},
        {"tel:%2B1%20800%20356%209377", "+18003569377", nullptr}, // percent-encoded, as a URL
        {"tel:call-me!", "", "Cannot enter \"tel:call-me!\": '!' is not a digit"},
        {"\x1b]0;x\x07", "", "Cannot enter \"U+001B]0;xU+0007\""},
    };
    for (const auto &c : cases) {
        PhoneFixture fixture;
        PhoneWindow &phone = fixture.phone();
        // Text that cannot be entered here is told in the hints box and not in an error box, which
        // is why the list of errors has to stay empty in the refused cases too.
        phone.enterStartNumber(QString::fromUtf8(c.given));
        QCOMPARE(phone.keypad().number(), QString::fromUtf8(c.number));
        QCOMPARE(fixture.dialogs().errors, QStringList());
        if (c.hint)
            QVERIFY2(hintsBox(phone)->toPlainText().startsWith(QString::fromUtf8(c.hint)),
                     qPrintable(hintsBox(phone)->toPlainText()));
    }
}

void EditingKeysTest::draggedKeyspellsCarryPlainText()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    makeBallAndCall(fixture);
    // The caller owns the returned data, hence the unique_ptr. Row 1 is asked for while row 0 is
    // current, so the text must come from the row given and not from the highlighted one.
    const std::unique_ptr<QMimeData> row(phone.lists().rowMimeData(1));
    QCOMPARE(row->text(), QStringLiteral("CALL"));

    phone.lists().addCurrentToSelected(); // BALL, the current row
    QListWidget *list = selectedList(phone);
    // No mouse is moved: this checks that the view lets a drag begin, and the lines below ask the
    // model for the data and the actions that such a drag would use.
    QVERIFY(list->dragEnabled());
    const std::unique_ptr<QMimeData> item(list->model()->mimeData({list->model()->index(0, 0)}));
    QCOMPARE(item->text(), QStringLiteral("BALL"));
    QCOMPARE(list->model()->supportedDragActions(), Qt::CopyAction); // a drop elsewhere takes nothing away
}

void EditingKeysTest::menuKeysOpenTheMenuOfTheFocus()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // With no keyspells made yet the lists are closed, so the key falls to the window's own menu.
    QCOMPARE(menuOpenedBy(fixture, Qt::Key_F10, Qt::ShiftModifier), QStringLiteral("windowMenu"));
    makeBallAndCall(fixture);
    // The grid has the focus after the make, which is what decides between the two list menus.
    QCOMPARE(menuOpenedBy(fixture, Qt::Key_Menu), QStringLiteral("possibleMenu"));
    QVERIFY(action(phone, "savePossible")->isEnabled()); // prepared as a right click prepares it
    selectedList(phone)->setFocus();
    QCOMPARE(menuOpenedBy(fixture, Qt::Key_F10, Qt::ShiftModifier), QStringLiteral("selectedMenu"));
    // The context is set when the menu opens and is still there after it has closed.
    QCOMPARE(phone.menus().whatsThisContext(), int(SelectedListContext));
}

void EditingKeysTest::foldedListsTakeNoKeys()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    makeBallAndCall(fixture);
    phone.lists().savePossible(QStringLiteral("2255")); // F2's menu items are enabled now
    // Emptied so that the checks below see just what F2 asks for while the lists are folded.
    fixture.dialogs().saveRequests.clear();
    // The # key closes the lists.
    fixture.type(QStringLiteral("#"));
    QVERIFY(!phone.listsOpen());
    QVERIFY(grid(phone)->hasFocus()); // folded away, the grid keeps the focus

    // Ctrl+C copies what shows: the number, or nothing once it is cleared.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    fixture.typeKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2255"));
    fixture.typeKey(Qt::Key_Escape);
    // The copy above replaced the text, so it is set again before checking that nothing is copied
    // from an empty number.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    fixture.typeKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // F2 saves nothing; both menu keys open the window's menu.
    fixture.typeKey(Qt::Key_F2);
    QVERIFY(fixture.dialogs().saveRequests.isEmpty());
    QCOMPARE(menuOpenedBy(fixture, Qt::Key_Menu), QStringLiteral("windowMenu"));
    QCOMPARE(menuOpenedBy(fixture, Qt::Key_F10, Qt::ShiftModifier), QStringLiteral("windowMenu"));
    QString opened;
    // The same arrangement as in menuOpenedBy, written out because here an event is sent straight
    // to the grid instead of a key.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            opened = popup->objectName();
            popup->close();
        }
    });
    // A second way to the menu: some platforms turn the Menu key into a context menu event for the
    // focused widget. The grid keeps the focus although it is folded away, so it has to pass the
    // request on to the window's menu.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), grid(phone)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(grid(phone), &menuKey); // as the window system sends the Menu key
    QCOMPARE(opened, QStringLiteral("windowMenu"));
    QVERIFY(fixture.dialogs().saveRequests.isEmpty());
}

void EditingKeysTest::deleteAndHomeAndEndInTheLists()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    makeBallAndCall(fixture);
    fixture.typeKey(Qt::Key_End);
    // Three rows, so End goes to index 2.
    QCOMPARE(grid(phone)->row(), 2);
    fixture.typeKey(Qt::Key_Home);
    QCOMPARE(grid(phone)->row(), 0);

    phone.lists().addCurrentToSelected();
    grid(phone)->setRow(1);
    phone.lists().addCurrentToSelected();
    fixture.typeKey(Qt::Key_Delete); // the possible list has the focus: nothing goes
    QCOMPARE(phone.lists().selectedItems(), (QStringList{QStringLiteral("BALL"), QStringLiteral("CALL")}));

    // Queues the file name that the next save dialog will answer with.
    fixture.dialogs().saveAnswers = {fixture.path(QStringLiteral("kept.TXT"))};
    action(phone, "saveSelected")->trigger();
    // Has to be false here, or the check after the removal would prove nothing.
    QVERIFY(!phone.lists().selectedModified());
    selectedList(phone)->setFocus();
    selectedList(phone)->setCurrentRow(0);
    fixture.typeKey(Qt::Key_Delete);
    QCOMPARE(phone.lists().selectedItems(), QStringList{QStringLiteral("CALL")});
    QVERIFY(phone.lists().selectedModified()); // a removal is a change still to be saved
}

void EditingKeysTest::keepsItsColoursUnderADarkTheme()
{
    // The phone, closed and with keyspells shown, as drawn under a theme.
    const auto draw = [] {
        // A new phone for each drawing, so that it is built under the palette in force at that
        // moment.
        PhoneFixture fixture;
        const QImage closed = fixture.phone().grab().toImage();
        makeBallAndCall(fixture);
        fixture.phone().lists().addCurrentToSelected();
        return std::make_pair(closed, fixture.phone().grab().toImage());
    };
    // Drawn before the palette is touched, as the reference for the comparison.
    const auto light = draw();

    // The palette belongs to the whole application, so it is kept here and set again before the
    // images are compared.
    const QPalette desktop = QApplication::palette();
    QPalette dark = QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
    // Disabled and inactive widgets take their colours from groups of their own. Setting just one
    // group would leave light colours in the others.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(45, 45, 45));
        dark.setColor(group, QPalette::Button, QColor(55, 55, 55));
        dark.setColor(group, QPalette::Base, QColor(30, 30, 30));
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            dark.setColor(group, role, QColor(220, 220, 220));
        dark.setColor(group, QPalette::Light, QColor(90, 90, 90));
        dark.setColor(group, QPalette::Dark, QColor(20, 20, 20));
    }
    QApplication::setPalette(dark);
    const auto darkDrawn = draw();
    {
        // Also shows that the dark palette really took effect; without that, equal pictures below
        // would mean nothing.
        PhoneFixture fixture; // the menus follow the desktop
        QCOMPARE(child<QMenu>(fixture.phone(), "windowMenu")->palette().color(QPalette::Window), QColor(45, 45, 45));
    }
    QApplication::setPalette(desktop);

    // Every pixel but the title's, which takes the desktop's caption colours.
    const QRect title(16, 8, 139, 16);
    // The title's rectangle spans x 16 to 154 and y 8 to 23. Both the closed and the open phone
    // are compared with it left out.
    for (const auto &[lightImage, darkImage] :
         {std::make_pair(light.first, darkDrawn.first), std::make_pair(light.second, darkDrawn.second)}) {
        // Checked before the loops, which use the light image's size to read pixels from both.
        QCOMPARE(darkImage.size(), lightImage.size());
        int differing = 0;
        for (int y = 0; y < lightImage.height(); ++y)
            for (int x = 0; x < lightImage.width(); ++x)
                differing += !title.contains(x, y) && lightImage.pixel(x, y) != darkImage.pixel(x, y);
        QCOMPARE(differing, 0);
    }
}

KEYSPELL_WINDOW_TEST(EditingKeysTest);
#include "editing_keys_test.moc"
