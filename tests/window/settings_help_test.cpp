// Settings, help, hints and the About box.

#include "about_box.h"
#include "help_system.h"
#include "possible_list_view.h"
#include "phone_fixture.h"
#include "settings_values.h"
#include "speed_button.h"
#include "window_placement.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

// The size is the full geometry of the primary screen, task bars included and in Qt's scaled
// pixels. The expected positions below are worked out from it at run time, so the tests don't
// depend on one resolution.
QSize screenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

// Opening with WriteOnly empties an existing file, and without the Text flag the bytes land as
// given, so CR LF stays CR LF. The QFile goes out of scope on return, which flushes the data
// before a caller recreates the window. QVERIFY returns from this helper only, not from the test
// that called it.
void writeIni(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The key is written as section/name, such as "Settings/Beeps". A missing key comes back as an
// empty string.
QString iniValue(const QString &path, const QString &key)
{
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

} // namespace

// Drives the real phone window through a fixture and checks what the user would see and what ends
// up in KEYSPELL.INI. A settings test writes the file, calls recreate() so that a new window reads
// it, and closes the window to have the values written back. Slots ending in _data only supply
// rows for the slot of the same name, which Qt Test runs once per row. Pure functions such as
// placeWindow() and helpWindowPlace() are called directly with made-up screens and need no
// fixture.
class SettingsHelpTest : public QObject {
    Q_OBJECT
private slots:
    void integersAreReadAsWritten();
    void noSettingsFileCentresAndIsWrittenAtClose();
    void placementIsClampedToTheScreen_data();
    void placementIsClampedToTheScreen();
    void tonesOnOnlyForOne();
    void unwritableSettingsAreReported();
    void whatsThisPicksTheContextUnderTheMouse();
    void hintsFollowTheMouse();
    void menuItemsAndShortcuts();
    void menuItemHintsWhileTheMenuIsOpen();
    void menuHintsOverGreyedItemsAndSeparators();
    void helpWindowsAndAMissingHelpFile();
    void aboutBoxLinesAndPlace();
    void closingChangesOnlyTheThreeValues();
    void switchedSettingsAreWrittenOnlyWhenChanged_data();
    void switchedSettingsAreWrittenOnlyWhenChanged();
    void placementOnTheScreenThatHoldsIt_data();
    void placementOnTheScreenThatHoldsIt();
    void titleIsOnScreenAtAnyScale();
    void hintsFollowChangesUnderAStillMouse();
    void helpViewerTitleAndClosingKeys();
    void helpWindowOpensBesideThePhone_data();
    void helpWindowOpensBesideThePhone();
};

// Blanks and a sign may stand before the number, but a trailing blank spoils it. Hexadecimal
// starts with 0x, 0X or $, so "$1f" is 1 * 16 + 15 = 31. Hexadecimal digits fill the 32 bits as a
// pattern, which makes $FFFFFFFF equal to -1, while a decimal number beyond the range, such as
// 99999999999, gives no integer.
void SettingsHelpTest::integersAreReadAsWritten()
{
    const struct {
        const char *text;
        // An empty optional means "not an integer" and is distinct from 0, so a caller can tell a
        // spoilt value from a real zero.
        std::optional<int> value;
    } cases[] = {
        {"12", 12},
        {"  -50", -50},
        {"+7", 7},
        {"0x10", 16},
        {"$1f", 31},
        {"-$10", -16},
        {"0XFF", 255},
        {"$FFFFFFFF", -1},
        {"", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"abc", std::nullopt},
        {"0x", std::nullopt},
        {"99999999999", std::nullopt},
        {"-2147483648", INT32_MIN},
        {"$80000000", INT32_MIN},
        // Negating the smallest integer leaves the 32-bit range: no integer.
        {"-$80000000", std::nullopt},
        {"-0x80000000", std::nullopt},
        {"-$7FFFFFFF", -INT32_MAX},
    };
    // An empty optional equals only another empty one, so a rejected text that came back as 0
    // would fail here. The text itself is the failure message and names the row.
    for (const auto &c : cases)
        QVERIFY2(parseSettingsInteger(c.text) == c.value, c.text);
}

void SettingsHelpTest::noSettingsFileCentresAndIsWrittenAtClose()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    const QSize screen = screenSize();
    // The window is 389 x 471. On a 1024 x 768 screen the halves are 635 / 2 = 317 and 297 / 2 =
    // 148, as integer division drops the remainder.
    QCOMPARE(phone.pos(), QPoint((screen.width() - 389) / 2, (screen.height() - 471) / 2));
    QVERIFY(!phone.keypad().tonesOn());
    // Both values are changed from their defaults before close(), because closing is what writes
    // the file. Unchanged defaults could not show that the values really came from this window.
    phone.move(40, 30);
    phone.keypad().toggleTones();
    phone.close();
    const QString ini = displayPath(fixture.files.settingsPath);
    QCOMPARE(ini, fixture.path(QStringLiteral("KEYSPELL.INI")));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Position before Settings, Left before Top.
    QVERIFY2(text.indexOf(QStringLiteral("[Position]")) < text.indexOf(QStringLiteral("[Settings]")), qPrintable(text));
    QVERIFY(text.indexOf(QStringLiteral("Left=40")) < text.indexOf(QStringLiteral("Top=30")));
    QVERIFY(text.contains(QStringLiteral("Beeps=1")));

    // The round trip: the new window must take its place and its tones from the file just written.
    // The reference "phone" belongs to the window from before, so the fixture is asked for the
    // window again.
    fixture.recreate();
    QCOMPARE(fixture.phone().pos(), QPoint(40, 30));
    QVERIFY(fixture.phone().keypad().tonesOn());
}

// A stored position is pulled back until the whole 389 x 471 window fits on the screen. The two
// axes are handled apart from each other, so a bad Left leaves a good Top in force.
void SettingsHelpTest::placementIsClampedToTheScreen_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QPoint>("expected");
    const QSize screen = screenSize();
    QTest::newRow("left of the screen") << QByteArray("[Position]\nLeft=-50\nTop=20\n") << QPoint(0, 20);
    // The largest Left that still shows the full width is the screen width less 389, which is 635
    // on a 1024 pixel screen. Top=-3 is raised to 0 in the same row.
    QTest::newRow("past the right edge") << QByteArray("[Position]\nLeft=5000\nTop=-3\n")
                                         << QPoint(screen.width() - 389, 0);
    QTest::newRow("below the screen") << QByteArray("[Position]\nLeft=10\nTop=9999\n")
                                      << QPoint(10, screen.height() - 471);
    // Positions go through the same integer rules as above: 0x10 is 16 and $20 is 32.
    QTest::newRow("hexadecimal") << QByteArray("[Position]\nLeft=0x10\nTop=$20\n") << QPoint(16, 32);
    // A value that is no integer counts as missing, so Left is centred while Top keeps its 12.
    QTest::newRow("not a number") << QByteArray("[Position]\nLeft=far\nTop=12\n")
                                  << QPoint((screen.width() - 389) / 2, 12);
}

void SettingsHelpTest::placementIsClampedToTheScreen()
{
    QFETCH(QByteArray, ini);
    QFETCH(QPoint, expected);
    PhoneFixture fixture;
    // The fixture has already built a window by now, one that found no file. Only the window made
    // by recreate() reads this text.
    writeIni(fixture.path(QStringLiteral("KEYSPELL.INI")), ini);
    fixture.recreate();
    QCOMPARE(fixture.phone().pos(), expected);
}

// Tones are on for the integer 1 and off for any other number tried here. Unlike an unknown Keypad
// value, which stays in the file, an odd Beeps value is replaced at close: 2 is read as off and
// written back as 0.
void SettingsHelpTest::tonesOnOnlyForOne()
{
    PhoneFixture fixture;
    const QString ini = fixture.path(QStringLiteral("KEYSPELL.INI"));
    writeIni(ini, "[Settings]\nBeeps=2\n");
    fixture.recreate();
    QVERIFY(!fixture.phone().keypad().tonesOn());
    fixture.phone().close();
    QCOMPARE(iniValue(ini, QStringLiteral("Settings/Beeps")), QStringLiteral("0"));
    // The value is compared as an integer and not as text, so 0x1 switches the tones on just as 1
    // does.
    writeIni(ini, "[Settings]\nBeeps=0x1\n");
    fixture.recreate();
    QVERIFY(fixture.phone().keypad().tonesOn());
}

// Reading and writing fail differently: a file that can't be read falls back to defaults without a
// word, while a failed write shows one error box. The window must close even so, or the user could
// not leave the program.
void SettingsHelpTest::unwritableSettingsAreReported()
{
    PhoneFixture fixture;
    const QString ini = fixture.path(QStringLiteral("KEYSPELL.INI"));
    QVERIFY(QDir().mkdir(ini)); // a folder where the file should be: it cannot be written
    fixture.recreate();         // and reading it gives the defaults silently
    QVERIFY(fixture.dialogs().errors.isEmpty());
    fixture.phone().close();
    // The whole list is compared, so a second error box for the same close would fail the test
    // too.
    QCOMPARE(fixture.dialogs().errors,
             QStringList{QStringLiteral("Unable to write to %1: it is a folder, not a regular file.").arg(ini)});
    QVERIFY(!fixture.phone().isVisible());
}

// The help context comes from the control under the mouse at the moment the menu is prepared,
// hence the order: place the cursor, prepare the menu, then trigger the item. The fixture's help
// system records a context topic as a negative number and the contents as 0, so the 7 key, context
// 4, is recorded as -4.
void SettingsHelpTest::whatsThisPicksTheContextUnderTheMouse()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    const struct {
        QWidget *over;
        int context;
    } cases[] = {
        {numberBox(phone), 10},
        {hintsBox(phone), 11},
        {digitKey(phone, 7), 4},
        {button(phone, "tonesButton"), 1},
        {button(phone, "clearButton"), 2},
        {button(phone, "starKey"), 5},
        {button(phone, "poundKey"), 6},
        {button(phone, "justLettersButton"), 9},
    };
    for (const auto &c : cases) {
        // geometry() is relative to the control's parent, so mapping its centre through the phone
        // is right for controls that sit directly in the phone window.
        QCursor::setPos(phone.mapToGlobal(c.over->geometry().center()));
        phone.menus().prepareWindowMenu(&phone);
        QCOMPARE(phone.menus().whatsThisContext(), c.context);
        QVERIFY(action(phone, "windowWhatsThis")->isEnabled());
        // Emptied on every pass, so that the comparison sees the one request made by this trigger.
        fixture.help.requests.clear();
        action(phone, "windowWhatsThis")->trigger();
        QCOMPARE(fixture.help.requests, QList<int>{-c.context});
    }
    // The black frame between controls, and the list labels: the contents.
    QCursor::setPos(phone.mapToGlobal(QPoint(10, 200)));
    phone.menus().prepareWindowMenu(&phone);
    QCOMPARE(phone.menus().whatsThisContext(), 0);
    phone.menus().prepareWindowMenu(child<QLabel>(phone, "possibleLabel"));
    QCOMPARE(phone.menus().whatsThisContext(), 0);
    fixture.help.requests.clear();
    // With context 0 the item still works and opens the contents instead of a topic.
    action(phone, "windowWhatsThis")->trigger();
    QCOMPARE(fixture.help.requests, QList<int>{0});
    // Context requests from elsewhere show the contents; F1 shows them from anywhere.
    fixture.help.requests.clear();
    QDialog dialog(&phone);
    dialog.show();
    // The dialog has to be the active window with the focus, so that F1 is handled there and not
    // by the phone's own shortcut.
    QApplication::setActiveWindow(&dialog);
    dialog.setFocus();
    QTest::keyClick(&dialog, Qt::Key_F1); // F1 in a dialog asks for a context topic
    dialog.close();
    fixture.typeKey(Qt::Key_F1);
    // Two requests are expected: one from the dialog, where the context request turned into the
    // contents, and one from F1 in the phone.
    QCOMPARE(fixture.help.requests, (QList<int>{0, 0}));
    // The list menus have fixed contexts, 12 and 13. The cursor still rests on the black frame, so
    // the number can't have come from the mouse position.
    phone.menus().preparePossibleMenu();
    QCOMPARE(phone.menus().whatsThisContext(), 12);
    phone.menus().prepareSelectedMenu();
    QCOMPARE(phone.menus().whatsThisContext(), 13);
}

// hintAt() takes a point in the phone's coordinates and returns the text without showing it;
// showHint() puts a text in the hints box. The first part checks the lookup alone, the last part
// the path from a mouse move to the box.
void SettingsHelpTest::hintsFollowTheMouse()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    const QString windowHint = QStringLiteral("Grab the phone by its caption to move it. Right-click for help.");
    auto at = [&](QWidget *w) { return w->geometry().center(); };
    QCOMPARE(phone.hints().hintAt(at(button(phone, "clearButton"))),
             QStringLiteral("Clear the phone number (or press Esc)"));
    // A disabled key must still explain itself. Qt sends disabled widgets no ordinary mouse
    // events, so the lookup goes by position.
    QVERIFY(!button(phone, "poundKey")->isEnabled());
    QCOMPARE(phone.hints().hintAt(at(button(phone, "poundKey"))),
             QStringLiteral("Close the keyspell lists and enter a new number"));
    // Places without a hint of their own fall back to the window's: the number box, the hints box,
    // the title and the bare frame.
    QCOMPARE(phone.hints().hintAt(at(numberBox(phone))), windowHint);
    QCOMPARE(phone.hints().hintAt(at(hintsBox(phone))), windowHint);
    QCOMPARE(phone.hints().hintAt(at(child<QLabel>(phone, "titleLabel"))), windowHint);
    QCOMPARE(phone.hints().hintAt(QPoint(8, 200)), windowHint);
    // The grid's point is mapped once and used both before and after the lists open, which shows
    // that the answer depends on the list being visible and not on the point.
    const QPoint overGrid = grid(phone)->mapTo(&phone, QPoint(20, 20));
    QCOMPARE(phone.hints().hintAt(overGrid), QString()); // hidden while closed: outside the window
    phone.openLists();
    QCOMPARE(phone.hints().hintAt(overGrid), QStringLiteral("Drag good keyspells into the list below."));
    phone.closeLists();

    // Moving the mouse over a key shows its hint in the hints box.
    QTest::mouseMove(digitKey(phone, 5));
    // The mouse move arrives through the event loop, so the text is polled for and not compared at
    // once.
    QTRY_COMPARE(hintsBox(phone)->toPlainText(), QStringLiteral("Type letters, type numbers, or press buttons"));
    // An empty hint brings back the standing text, so the box is not left blank.
    phone.hints().showHint(QString());
    QCOMPARE(hintsBox(phone)->toPlainText(), QStringLiteral("Right-click for help"));
    // Hints belong in the hints box. A tool tip on a control would show a second text on top of
    // it.
    for (QWidget *child : phone.findChildren<QWidget *>())
        QVERIFY(child->toolTip().isEmpty());
}

void SettingsHelpTest::menuItemsAndShortcuts()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // Lists a menu's items in order, with "-" for a separator. text() would include any "&" for a
    // mnemonic, so these comparisons also hold the captions to having none.
    auto captions = [](QMenu *menu) {
        QStringList list;
        for (QAction *action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    };
    // The captions are compared letter for letter, and the About item is not the same in the three
    // menus: the possible list's menu differs in its capitals and its dots. A change to one menu
    // must not be copied to the others without changing these lists.
    QCOMPARE(captions(child<QMenu>(phone, "windowMenu")),
             (QStringList{QStringLiteral("What's This?"), QStringLiteral("-"), QStringLiteral("Help Contents"),
                          QStringLiteral("About KeySpell.."), QStringLiteral("-"),
                          QStringLiteral("Modern keypad (Q on 7, Z on 9)"), QStringLiteral("Keep area code"),
                          QStringLiteral("Common words first"), QStringLiteral("Dictionary")}));
    QCOMPARE(captions(child<QMenu>(phone, "possibleMenu")),
             (QStringList{QStringLiteral("What's This?"), QStringLiteral("-"), QStringLiteral("Help Contents"),
                          QStringLiteral("About Keyspell..."), QStringLiteral("-"), QStringLiteral("Save list"),
                          QStringLiteral("Select keyspell")}));
    QCOMPARE(captions(child<QMenu>(phone, "selectedMenu")),
             (QStringList{QStringLiteral("What's This?"), QStringLiteral("-"), QStringLiteral("Help Contents"),
                          QStringLiteral("About KeySpell.."), QStringLiteral("-"), QStringLiteral("Save list"),
                          QStringLiteral("Clear list")}));
    QCOMPARE(action(phone, "windowHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(action(phone, "savePossible")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(action(phone, "saveSelected")->shortcut(), QKeySequence(Qt::Key_F2));
    // Status tips are the source of the menu hints. The Help Contents tip of the selected list's
    // menu ends with a full stop, while the window menu's hint for the item of that name, checked
    // in the next test, has none.
    QCOMPARE(action(phone, "selectKeyspell")->statusTip(),
             QStringLiteral("Copy the highlighted line to the list below"));
    QCOMPARE(action(phone, "selectedHelpContents")->statusTip(), QStringLiteral("View the full help system."));
}

void SettingsHelpTest::menuItemHintsWhileTheMenuIsOpen()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // The timer is set before the click because sendEvent() does not return until the menu has
    // closed. The lambda runs in the menu's own event loop and must close the menu at its end, or
    // the test would wait there.
    QTimer::singleShot(0, &phone, [&] {
        QCOMPARE(hintsBox(phone)->toPlainText(), QStringLiteral("Right-click for help")); // nothing highlighted
        child<QMenu>(phone, "windowMenu")->setActiveAction(action(phone, "windowHelpContents"));
        QCOMPARE(hintsBox(phone)->toPlainText(), QStringLiteral("View the full help system"));
        // F1 inside the open menu asks for a context topic: the contents show instead.
        QTest::keyClick(child<QMenu>(phone, "windowMenu"), Qt::Key_F1);
        child<QMenu>(phone, "windowMenu")->close();
    });
    // A right click on the black frame opens the window's menu; the timer runs inside it.
    QCursor::setPos(phone.mapToGlobal(QPoint(8, 200)));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(8, 200), phone.mapToGlobal(QPoint(8, 200)));
    QApplication::sendEvent(&phone, &click);
    // This one request comes from F1 inside the menu; opening the menu asks for no help.
    QCOMPARE(fixture.help.requests, QList<int>{0});
    QCOMPARE(phone.menus().whatsThisContext(), 0);
}

void SettingsHelpTest::menuHintsOverGreyedItemsAndSeparators()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    auto *menu = child<QMenu>(phone, "possibleMenu");
    QStringList hints;
    // Sends the menu a mouse move over the centre of an item and notes the hint that results. The
    // event is built by hand so that greyed items and separators can be reached as the mouse would
    // reach them, without relying on the real cursor.
    const auto moveOver = [&](QAction *item) {
        const QPoint at = menu->actionGeometry(item).center();
        QMouseEvent move(QEvent::MouseMove, at, menu->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(menu, &move);
        hints << hintsBox(phone)->toPlainText();
    };
    // Set before the menu is popped up, as in the test above, and it likewise has to close the
    // menu. The hints are gathered here and compared once the menu is gone.
    QTimer::singleShot(0, &phone, [&] {
        const QList<QAction *> items = menu->actions();
        moveOver(action(phone, "possibleHelpContents"));
        moveOver(action(phone, "savePossible")); // greyed: no keyspells yet
        moveOver(items.at(1));                   // the separator after "What's This?"
        moveOver(action(phone, "selectKeyspell"));
        menu->close();
    });
    phone.menus().popUpPossibleMenu(phone.mapToGlobal(QPoint(200, 100)));
    // Makes sure that the second hint really came from a greyed item. The separator gives the
    // standing text, so the hint of the item before it does not linger.
    QVERIFY(!action(phone, "savePossible")->isEnabled());
    QCOMPARE(hints, (QStringList{QStringLiteral("View the full help system"),
                                 QStringLiteral("Save the list of keyspells to a text file"),
                                 QStringLiteral("Right-click for help"),
                                 QStringLiteral("Copy the highlighted line to the list below")}));
}

// Each failure must return false and also show an error box. The count runs through the whole
// test: one box for the missing file, none for the contents and topic 4, and a second one for
// topic 99.
void SettingsHelpTest::helpWindowsAndAMissingHelpFile()
{
    PhoneFixture fixture; // scripted dialogs catch the error box
    QtHelpSystem missing("/nonexistent/KEYSPELL.HLP");
    QVERIFY(!missing.showContents());
    QCOMPARE(fixture.dialogs().errors.size(), 1);
    QVERIFY(fixture.dialogs().errors.first().contains(QStringLiteral("/nonexistent/KEYSPELL.HLP")));

    QtHelpSystem help(KEYSPELL_SOURCE_DIR "/resources/help/KEYSPELL.HLP");
    QVERIFY(help.showContents());
    QVERIFY(help.viewer()->isVisible());
    QVERIFY(help.showPopup(4, &fixture.phone()));
    QVERIFY(help.popup()->isVisible());
    QVERIFY(!help.showPopup(99, &fixture.phone())); // no such topic: said, not shown
    QCOMPARE(fixture.dialogs().errors.size(), 2);
}

void SettingsHelpTest::aboutBoxLinesAndPlace()
{
    const struct {
        std::optional<QString> version, copyright;
        const char *versionLine, *copyrightLine;
    } cases[] = {
        {QStringLiteral("1.0"), QStringLiteral("(C) 2026"), "Keyspell/32", nullptr},
        {QStringLiteral("1.0.0.0"), QStringLiteral("(C) 2026."), "Keyspell/32, version 1.0.0.0", "(C) 2026."},
        {std::nullopt, std::nullopt, "Keyspell/32", nullptr},
    };
    for (const auto &c : cases) {
        VersionRecord record{c.version, c.copyright};
        QCOMPARE(AboutBox::versionLine(record), QString::fromLatin1(c.versionLine));
        const QString copyright = AboutBox::copyrightLine(record);
        if (c.copyrightLine)
            QCOMPARE(copyright, QString::fromLatin1(c.copyrightLine));
        else
            QVERIFY(copyright.size() >= 9 && copyright != c.copyright.value_or(QString()));
    }

    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    phone.move(30, 40);
    AboutBox about(&phone, VersionRecord{QStringLiteral("1.0.0.0"), std::nullopt});
    // The box opens with its corner on the phone's corner.
    QCOMPARE(about.pos(), QPoint(30, 40));
    QCOMPARE(about.size(), QSize(412, 184));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("versionLabel"))->text(),
             QStringLiteral("Keyspell/32, version 1.0.0.0"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("versionLabel"))->pos(), QPoint(56, 16));
    // Here the 412 pixel box would run past the right edge. On a 1024 pixel screen the phone
    // stands at 924 and the box is pulled back to 1024 - 412 = 612, with its top unchanged.
    phone.move(screenSize().width() - 100, 60);
    AboutBox pulled(&phone, VersionRecord{});
    QCOMPARE(pulled.pos(), QPoint(screenSize().width() - 412, 60));

    // Enter and the OK button close with OK, Esc with Cancel.
    QTimer::singleShot(0, &about, [&] { QTest::keyClick(&about, Qt::Key_Return); });
    QCOMPARE(about.exec(), int(QDialog::Accepted));
    QTimer::singleShot(0, &about, [&] { QTest::keyClick(&about, Qt::Key_Escape); });
    QCOMPARE(about.exec(), int(QDialog::Rejected));
    QTimer::singleShot(0, &about, [&] {
        QTest::mouseClick(about.findChild<SpeedButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    QCOMPARE(about.exec(), int(QDialog::Accepted));
}

// Closing edits the file in place and does not write it afresh. Only the values of Left, Top and
// Beeps may change; the user's comments, order, spelling of names, blanks around "=" and line ends
// must come through byte for byte.
void SettingsHelpTest::closingChangesOnlyTheThreeValues()
{
    // A file written by hand: comments, another section with spaces in its
    // name, backslashes, blanks around "=", names in other cases, CR LF.
    const QByteArray before =
        "; where the phone stands\r\n"
        "[position]\r\n"
        "  left = 100\r\n"
        "TOP=100 ; from the left edge\r\n"
        "\r\n"
        "[Other Stuff]\r\n"
        "Path=C:\\dir\\file\r\n"
        "Name = two  spaces \r\n";
    PhoneFixture fixture;
    const QString ini = fixture.path(QStringLiteral("KEYSPELL.INI"));
    writeIni(ini, before);
    fixture.recreate();
    PhoneWindow &phone = fixture.phone();
    // Names match in any case; "100 ; ..." is no integer: centred.
    QCOMPARE(phone.pos(), QPoint(100, (screenSize().height() - 471) / 2));
    // These changes touch the three values the file must take over, and Beeps has neither a line
    // nor a section yet.
    phone.move(40, 30);
    phone.keypad().toggleTones();
    phone.close();
    QFile file(ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // "left" keeps its indent and blanks and gets 40. For TOP the text after the number was part
    // of the value, so it goes when 30 is put in. The missing [Settings] section is added at the
    // end, with the CR LF that the rest of the file uses.
    QCOMPARE(file.readAll(), QByteArray("; where the phone stands\r\n"
                                        "[position]\r\n"
                                        "  left = 40\r\n"
                                        "TOP=30\r\n"
                                        "\r\n"
                                        "[Other Stuff]\r\n"
                                        "Path=C:\\dir\\file\r\n"
                                        "Name = two  spaces \r\n"
                                        "[Settings]\r\n"
                                        "Beeps=1\r\n"));
}

// Keypad, KeepAreaCode and Rank are written only if their value differs at close from the one read
// at start. A name that was absent stays absent, and "keypad=modern" or an unknown "qwerty" stays
// as the user typed it. Beeps is in every row because closing writes it regardless, which would
// otherwise add a line.
void SettingsHelpTest::switchedSettingsAreWrittenOnlyWhenChanged_data()
{
    QTest::addColumn<QByteArray>("item");   // the window menu's item that switches the value
    QTest::addColumn<QByteArray>("before"); // the [Settings] section at start
    QTest::addColumn<int>("switches");
    QTest::addColumn<QByteArray>("settingsAfter"); // the [Settings] section as written
    // A new name goes after the lines already in the section, so Beeps=0 comes first in
    // "Beeps=0\nKeypad=Modern\n". Switching back from a stored value writes the default by name,
    // such as Keypad=Classic, and does not remove the line.
    const struct {
        const char *name, *item, *before;
        int switches;
        const char *after;
    } rows[] = {
        {"keypad never named, unchanged", "modernKeypad", "Beeps=0\n", 0, "Beeps=0\n"},
        {"switched to modern", "modernKeypad", "Beeps=0\n", 1, "Beeps=0\nKeypad=Modern\n"},
        {"keypad switched there and back", "modernKeypad", "Beeps=0\n", 2, "Beeps=0\n"},
        {"keypad as the user wrote it, unchanged", "modernKeypad", "keypad=modern\nBeeps=0\n", 0,
         "keypad=modern\nBeeps=0\n"},
        {"switched back to classic", "modernKeypad", "Keypad=Modern\nBeeps=0\n", 1, "Keypad=Classic\nBeeps=0\n"},
        {"keypad unknown, unchanged", "modernKeypad", "Keypad=qwerty\nBeeps=0\n", 0, "Keypad=qwerty\nBeeps=0\n"},
        {"keep area code never named, unchanged", "keepAreaCode", "Beeps=0\n", 0, "Beeps=0\n"},
        {"keep area code switched on", "keepAreaCode", "Beeps=0\n", 1, "Beeps=0\nKeepAreaCode=1\n"},
        {"keep area code switched on and off", "keepAreaCode", "Beeps=0\n", 2, "Beeps=0\n"},
        {"keep area code switched off", "keepAreaCode", "KeepAreaCode=1\nBeeps=0\n", 1, "KeepAreaCode=0\nBeeps=0\n"},
        {"keep area code on, unchanged", "keepAreaCode", "KeepAreaCode=1\nBeeps=0\n", 0, "KeepAreaCode=1\nBeeps=0\n"},
        {"rank never named, unchanged", "commonWords", "Beeps=0\n", 0, "Beeps=0\n"},
        {"switched to common words", "commonWords", "Beeps=0\n", 1, "Beeps=0\nRank=Common\n"},
        {"rank switched there and back", "commonWords", "Beeps=0\n", 2, "Beeps=0\n"},
        {"switched back to length", "commonWords", "Rank=Common\nBeeps=0\n", 1, "Rank=Length\nBeeps=0\n"},
    };
    // The texts are wrapped in QByteArray because Qt Test requires the type of each value to match
    // its column exactly; a plain char pointer would not.
    for (const auto &row : rows)
        QTest::newRow(row.name) << QByteArray(row.item) << QByteArray(row.before) << row.switches
                                << QByteArray(row.after);
}

void SettingsHelpTest::switchedSettingsAreWrittenOnlyWhenChanged()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, before);
    QFETCH(int, switches);
    QFETCH(QByteArray, settingsAfter);
    PhoneFixture fixture;
    // The dictionary with levels, so "Common words first" can be switched.
    for (const char *suffix : {".DAT", ".LVL"}) {
        // chopped(4) takes off an ending of four characters, a dot and three letters, so that both
        // files can be named from one path.
        const QString from = QStringLiteral(KEYSPELL_COMMON_FIXTURE_DICT).chopped(4) + QLatin1String(suffix);
        const QString to = fixture.path(QStringLiteral("KEYSPELL") + QLatin1String(suffix));
        // QFile::copy() refuses to replace an existing file, so any earlier copy has to go first.
        QFile::remove(to);
        QVERIFY2(QFile::copy(from, to), qPrintable(from));
    }
    writeFile(displayPath(fixture.files.settingsPath), "[Position]\nLeft=10\nTop=10\n[Settings]\n" + before);
    // Only now are both the dictionary and the settings in place, and the new window picks up
    // both.
    fixture.recreate();
    PhoneWindow &phone = fixture.phone();
    // Preparing the menu brings its items up to date, so it is done before the first look at the
    // item and again after the switching.
    phone.menus().prepareWindowMenu(&phone);
    QAction *switching = action(phone, item.constData());
    QVERIFY(switching->isEnabled());
    // The item shows the value the file gave; each switch flips it.
    const bool onAtStart = before.contains("=Modern") || before.contains("=modern") ||
                           before.contains("KeepAreaCode=1") || before.contains("Rank=Common");
    QCOMPARE(switching->isChecked(), onAtStart);
    for (int i = 0; i < switches; ++i)
        switching->trigger();
    phone.menus().prepareWindowMenu(&phone);
    // An odd number of switches flips the value and an even number leaves it. On at start with one
    // switch gives true != true, so the item must be off.
    QCOMPARE(switching->isChecked(), onAtStart != (switches % 2 == 1));
    // The area code setting can also be read from the keypad, which shows that the switch reached
    // it and did not just tick the menu item.
    if (item == "keepAreaCode")
        QCOMPARE(phone.keypad().keepAreaCode(), onAtStart != (switches % 2 == 1));
    phone.move(10, 10);
    phone.close();
    const QByteArray after = readFile(displayPath(fixture.files.settingsPath));
    // The comparison runs from [Settings] to the end of the file, so an extra line after the
    // expected ones fails as well. The [Position] part before it is left out.
    QCOMPARE(after.mid(after.indexOf("[Settings]")), "[Settings]\n" + settingsAfter);
}

// The screens are made up, so arrangements with two monitors or a very small one can be tested on
// any machine. The screen that holds the stored point is the one the window is fitted to; if none
// does, the first in the list is used.
void SettingsHelpTest::placementOnTheScreenThatHoldsIt_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<std::optional<int>>("left");
    QTest::addColumn<std::optional<int>>("top");
    QTest::addColumn<QPoint>("expected");
    const QList<QRect> one{{0, 0, 1024, 768}};
    const QList<QRect> two{{0, 0, 1024, 768}, {1024, 0, 1280, 1024}}; // primary first
    const QList<QRect> small{{0, 0, 512, 384}};                       // 1024 x 768 at scale 2
    // A typed empty optional is needed here, since std::nullopt has a type of its own and would
    // not match the column.
    const std::optional<int> none;
    QTest::newRow("centred") << one << none << none << QPoint(317, 148);
    QTest::newRow("negative") << one << std::optional<int>(-50) << std::optional<int>(-3) << QPoint(0, 0);
    QTest::newRow("too far right and down")
        << one << std::optional<int>(5000) << std::optional<int>(9999) << QPoint(1024 - 389, 768 - 471);
    // The second screen covers x from 1024 to 2304 and y from 0 to 1024. The point 2100,700 lies
    // on it, but the window would stick out, so it moves to 2304 - 389 = 1915 and 1024 - 471 =
    // 553.
    QTest::newRow("on the second screen")
        << two << std::optional<int>(2100) << std::optional<int>(700) << QPoint(1024 + 1280 - 389, 1024 - 471);
    QTest::newRow("off every screen: the primary")
        << two << std::optional<int>(-4000) << std::optional<int>(100) << QPoint(0, 100);
    // Centring gives (512 - 389) / 2 = 61 across, but 384 - 471 is negative, so the top is set to
    // 0.
    QTest::newRow("screen smaller than the phone") << small << none << none << QPoint(61, 0);
    // Fitting the bottom edge would put the top at 384 - 471 = -87. The top edge wins and the
    // window stays at 0, so its title can still be reached and the overhang is at the bottom.
    QTest::newRow("smaller, stored far down")
        << small << std::optional<int>(10) << std::optional<int>(300) << QPoint(10, 0);
}

void SettingsHelpTest::placementOnTheScreenThatHoldsIt()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(std::optional<int>, left);
    QFETCH(std::optional<int>, top);
    QFETCH(QPoint, expected);
    QCOMPARE(placeWindow(left, top, QSize(389, 471), screens), expected);
}

void SettingsHelpTest::titleIsOnScreenAtAnyScale()
{
    // Run also with QT_SCALE_FACTOR=2, where the screen is smaller than the phone.
    PhoneFixture fixture;
    // The two texts cover both ways to a position: an empty file, which centres the window, and a
    // stored place far beyond the screen, which is pulled back.
    for (const QByteArray &ini : {QByteArray(), QByteArray("[Position]\nLeft=5000\nTop=5000\n")}) {
        writeIni(fixture.path(QStringLiteral("KEYSPELL.INI")), ini);
        fixture.recreate();
        PhoneWindow &phone = fixture.phone();
        // Only the title has to fit, not the window: with it in view the phone can still be
        // dragged, even where its lower part is off the screen.
        const QRect title(child<QLabel>(phone, "titleLabel")->mapToGlobal(QPoint(0, 0)),
                          child<QLabel>(phone, "titleLabel")->size());
        const QRect screen = phone.screen()->geometry();
        QVERIFY2(screen.contains(title), qPrintable(QStringLiteral("title at %1,%2 on a screen of %3 x %4")
                                                        .arg(title.x())
                                                        .arg(title.y())
                                                        .arg(screen.width())
                                                        .arg(screen.height())));
    }
}

void SettingsHelpTest::hintsFollowChangesUnderAStillMouse()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    // The mouse rests on the 5 key while the lists open and close.
    QCursor::setPos(digitKey(phone, 5)->mapToGlobal(digitKey(phone, 5)->rect().center()));
    // Polled for, because the cursor's move arrives as an event. The comparisons after the key
    // presses are immediate, since the hint has to be renewed by the change itself with no further
    // mouse event.
    QTRY_COMPARE(hintsBox(phone)->toPlainText(), QStringLiteral("Type letters, type numbers, or press buttons"));
    fixture.type(QStringLiteral("22"));
    // Alt+A opens the lists, which changes the hint of the 5 key though the mouse has not moved;
    // "#" closes them and brings the first hint back.
    fixture.typeKey(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(hintsBox(phone)->toPlainText(), QStringLiteral("Press # to enter a new number"));
    fixture.type(QStringLiteral("#"));
    QCOMPARE(hintsBox(phone)->toPlainText(), QStringLiteral("Type letters, type numbers, or press buttons"));

    // Resting where the possible list appears.
    QCursor::setPos(grid(phone)->mapToGlobal(QPoint(30, 30)));
    QTRY_COMPARE(hintsBox(phone)->toPlainText(), QStringLiteral("Right-click for help"));
    fixture.typeKey(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(hintsBox(phone)->toPlainText(), QStringLiteral("Drag good keyspells into the list below."));

    // A dialog that closes hands the hint back to whatever is under the mouse.
    QCursor::setPos(button(phone, "clearButton")->mapToGlobal(button(phone, "clearButton")->rect().center()));
    QTRY_COMPARE(hintsBox(phone)->toPlainText(), QStringLiteral("Clear the phone number (or press Esc)"));
    QDialog dialog(&phone);
    dialog.show();
    // A different text has to be in the box first, otherwise the last comparison would pass even
    // if hiding the dialog did nothing.
    phone.hints().showHint(QStringLiteral("something else")); // as a dialog's hints would
    dialog.hide();
    QCOMPARE(hintsBox(phone)->toPlainText(), QStringLiteral("Clear the phone number (or press Esc)"));
}

// The viewer is opened and closed twice on one help system, once for each key, so the second pass
// also shows that a closed viewer can be opened again.
void SettingsHelpTest::helpViewerTitleAndClosingKeys()
{
    QtHelpSystem help(KEYSPELL_SOURCE_DIR "/resources/help/KEYSPELL.HLP");
    for (const QKeySequence &close : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        QVERIFY(help.showContents());
        QWidget *viewer = help.viewer();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Keyspell/32 Help"));
        QApplication::setActiveWindow(viewer);
        // Shortcuts act only in the active window, and windowHandle() needs a window that has been
        // created, so the keys wait until the viewer is exposed and active.
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keySequence(viewer->windowHandle(), close);
        QTRY_VERIFY(!viewer->isVisible());
    }
}

// Rectangles are without the frame. Beside the phone, 8 pixels are left for two side frames: 100 +
// 389 + 8 = 497 on the right, or 700 - 8 - 560 = 132 on the left when the right is too narrow.
void SettingsHelpTest::helpWindowOpensBesideThePhone_data()
{
    QTest::addColumn<QRect>("phone");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("help");
    // The frame adds 4 pixels at the sides and the bottom, 28 at the top.
    QTest::newRow("right of the phone") << QRect(100, 100, 389, 471) << QRect(0, 0, 1280, 1024)
                                        << QRect(497, 100, 560, 620);
    QTest::newRow("left when the right is full")
        << QRect(700, 100, 389, 471) << QRect(0, 0, 1280, 1024) << QRect(132, 100, 560, 620);
    // The framed window must end at the bottom of the screen, so the top is 1024 - 4 - 620 = 400
    // and no longer level with the phone.
    QTest::newRow("raised to fit the screen")
        << QRect(100, 600, 389, 471) << QRect(0, 0, 1280, 1024) << QRect(497, 400, 560, 620);
    // Neither side has room, so the window goes to the wider one and is pushed in until it fits,
    // covering part of the phone: 800 - 4 - 560 = 236. Its height shrinks to 600 - 28 - 4 = 568.
    QTest::newRow("a small screen, the wider side")
        << QRect(50, 0, 389, 471) << QRect(0, 0, 800, 600) << QRect(236, 28, 560, 568);
    // The edges are those of the phone's screen, not of the first one: the right edge is 1280 +
    // 1024 = 2304, so the window starts at 2304 - 4 - 560 = 1740.
    QTest::newRow("a second screen, no room beside")
        << QRect(1380, 50, 389, 471) << QRect(1280, 0, 1024, 768) << QRect(1740, 50, 560, 620);
    // An empty rectangle stands for "no phone window". The window is centred with its frame: (1024
    // - 652) / 2 = 186, plus 28 for the title, gives 214.
    QTest::newRow("no window: centred") << QRect() << QRect(0, 0, 1280, 1024) << QRect(360, 214, 560, 620);
}

void SettingsHelpTest::helpWindowOpensBesideThePhone()
{
    QFETCH(QRect, phone);
    QFETCH(QRect, screen);
    QFETCH(QRect, help);
    // QMargins takes left, top, right, bottom, so 28 is the title bar.
    const QMargins frame(4, 28, 4, 4);
    const QRect placed = helpWindowPlace(phone, QSize(560, 620), screen, frame);
    QCOMPARE(placed, help);
    // Holds for every row, whatever place was chosen: the window stays on the screen with its
    // frame included.
    QVERIFY(screen.contains(placed.marginsAdded(frame)));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the definition, or the link would fail.
KEYSPELL_WINDOW_TEST(SettingsHelpTest);
#include "settings_help_test.moc"
