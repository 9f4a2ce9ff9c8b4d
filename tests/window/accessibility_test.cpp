// What screen readers are told: the possible list's rows and moves, the
// number as it is typed, the keys' keyboard twins, and the folded lists.

#include "about_box.h"
#include "accessibility.h"
#include "folding_panel.h"
#include "help_document.h"
#include "help_system.h"
#include "phone_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>
#include <QTest>

using namespace keyspell;
using namespace keyspell::testing;

namespace {

// One event as a screen reader would receive it, with what its object said at that moment.
struct ToldEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QString description;
    bool busy;
};

// Records every event the program sends to screen readers.
class EventRecorder {
public:
    EventRecorder()
    {
        told().clear();
        setAccessibleEventObserver(&EventRecorder::record);
    }
    ~EventRecorder() { setAccessibleEventObserver(nullptr); }

    static QList<ToldEvent> &told()
    {
        static QList<ToldEvent> events;
        return events;
    }
    // The names of the items events of one type were about, in order.
    static QStringList itemNames(QAccessible::Event type)
    {
        QStringList names;
        for (const ToldEvent &event : told())
            if (event.type == type && event.role == QAccessible::ListItem)
                names << event.name;
        return names;
    }

private:
    static void record(QAccessibleEvent *event)
    {
        QAccessibleInterface *iface = event->accessibleInterface();
        if (!iface)
            return;
        ToldEvent told{event->type(), iface->role(), iface->text(QAccessible::Name),
                       iface->text(QAccessible::Description), iface->state().busy != 0};
        EventRecorder::told() << told;
    }
};

// What the phone's notices were given to say, in order.
QStringList notices()
{
    QStringList told;
    for (const ToldEvent &event : EventRecorder::told())
        if (event.role == QAccessible::Notification && event.type == QAccessible::ObjectShow)
            told << event.name;
    return told;
}

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// Whether the interface can be reached from the window's by walking children.
bool reachable(QAccessibleInterface *from, QAccessibleInterface *target)
{
    if (from == target)
        return true;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface *child = from->child(i); child && reachable(child, target))
            return true;
    return false;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void possibleListReadsItsRows();
    void movingThroughTheListIsTold();
    void listStateIsRead();
    void rowsOfAHugeListAreMadeWhenAsked();
    void typedNumberIsRead();
    void keysTellTheirKeyboardTwins_data();
    void keysTellTheirKeyboardTwins();
    void foldedListsAreNotShowing();
    void goingBackIntoAListTellsItsRow();
    void actionsAreSaid();
    void keysReachAGreyedItemAndHearWhy();
    void aboutBoxAndItsPictureAreNamed();
    void helpTellsItsHeadings();
    void helpReadsLineByLine();
};

void AccessibilityTest::possibleListReadsItsRows()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("4663"));
    fixture.typeKey(Qt::Key_S, Qt::AltModifier);
    QCOMPARE(grid(phone)->rowCount(), 13);

    QAccessibleInterface *list = accessible(grid(phone));
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Possible keyspells"));
    QCOMPARE(list->childCount(), 13);
    const struct {
        int row;
        const char *name, *description;
    } rows[] = {{0, "GONE", "row 1 of 13"}, {1, "GOOD", "row 2 of 13"}, {12, "I ON 3", "row 13 of 13"}};
    for (const auto &row : rows) {
        QAccessibleInterface *item = list->child(row.row);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), QString::fromLatin1(row.name));
        QCOMPARE(item->text(QAccessible::Description), QString::fromLatin1(row.description));
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->indexOfChild(item), row.row);
        QCOMPARE(item->state().selected, row.row == 0);
        QCOMPARE(item->state().focused, row.row == 0);
    }
    QVERIFY(!list->child(13));
    // The current row is the focused item, on show where the grid shows it.
    QAccessibleInterface *focused = list->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("GONE"));
    QVERIFY(!focused->state().offscreen);
    QVERIFY(list->child(12)->state().invisible); // below the last row on show
    const QRect cell = focused->rect();
    QCOMPARE(list->childAt(cell.center().x(), cell.center().y()), focused);
}

void AccessibilityTest::movingThroughTheListIsTold()
{
    // The moves' events are Qt's own, sent only to a real screen reader (the
    // Orca test hears them); what a reader then asks for is the current row.
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("4663"));
    fixture.typeKey(Qt::Key_S, Qt::AltModifier);
    grid(phone)->setRow(5);
    const struct {
        Qt::Key key;
        const char *name, *description;
    } moves[] = {{Qt::Key_Home, "GONE", "row 1 of 13"},
                 {Qt::Key_Down, "GOOD", "row 2 of 13"},
                 {Qt::Key_Down, "HOME", "row 3 of 13"},
                 {Qt::Key_End, "I ON 3", "row 13 of 13"},
                 {Qt::Key_Up, "I NO 3", "row 12 of 13"}};
    for (const auto &move : moves) {
        fixture.typeKey(move.key);
        QAccessibleInterface *current = accessible(grid(phone))->focusChild();
        QVERIFY(current);
        QCOMPARE(current->text(QAccessible::Name), QString::fromLatin1(move.name));
        QCOMPARE(current->text(QAccessible::Description), QString::fromLatin1(move.description));
        QVERIFY(current->state().selected);
    }
}

void AccessibilityTest::listStateIsRead()
{
    // Without keyspells the list holds one item, its state.
    EventRecorder recorder;
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    QAccessibleInterface *list = accessible(grid(phone));
    // (Without a screen reader Qt keeps items it handed out over a change of
    // rows, so each state's row is read from the model a new item reads.)
    const auto checkOneRow = [&](const QString &text) {
        QCOMPARE(list->childCount(), 1);
        const QModelIndex row = grid(phone)->model()->index(0, 0);
        QCOMPARE(row.data(Qt::AccessibleTextRole).toString(), text);
        QCOMPARE(row.data(Qt::AccessibleDescriptionRole).toString(), QString());
    };
    checkOneRow(QStringLiteral("Ready"));

    fixture.type(QStringLiteral("2255"));
    fixture.typeKey(Qt::Key_A, Qt::AltModifier);
    QCOMPARE(list->childCount(), 3);
    QCOMPARE(list->text(QAccessible::Description),
             QStringLiteral(
                 "Up and Down choose a keyspell, Enter or Space selects it, Tab goes to the selected keyspells."));

    fixture.typeKey(Qt::Key_NumberSign);
    fixture.typeKey(Qt::Key_Escape);
    fixture.type(QStringLiteral("5959"));
    fixture.typeKey(Qt::Key_A, Qt::AltModifier);
    checkOneRow(QStringLiteral("*None!*"));
}

void AccessibilityTest::rowsOfAHugeListAreMadeWhenAsked()
{
    EventRecorder recorder;
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("7777777777"));
    fixture.typeKey(Qt::Key_J, Qt::AltModifier);
    QAccessibleInterface *list = accessible(grid(phone));
    QCOMPARE(list->childCount(), 59049);
    QAccessibleInterface *last = list->child(59048);
    QCOMPARE(last->text(QAccessible::Name), QStringLiteral("SSSSSSSSSS"));
    QCOMPARE(last->text(QAccessible::Description), QStringLiteral("row 59,049 of 59,049"));
    QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("PPPPPPPPPR"));
    QVERIFY(list->child(1)->isValid());
}

void AccessibilityTest::typedNumberIsRead()
{
    // Qt tells a screen reader of each change of the number box's text
    // (object:text-changed) itself, when one listens; what it reads is this.
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("2A"));
    QVERIFY(!numberBox(phone)->hasFocus());
    QAccessibleInterface *box = accessible(numberBox(phone));
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Phone number"));
    QAccessibleTextInterface *text = box->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("22"));

    // Without the focus, each key is also told as a notification coming into
    // view, which screen readers read out wherever the focus is; a digit's
    // own key is not: screen readers say the keys typed.
    EventRecorder recorder;
    fixture.type(QStringLiteral("5J"));
    fixture.typeKey(Qt::Key_Backspace);
    fixture.typeKey(Qt::Key_Escape);
    fixture.type(QStringLiteral("123456789012345"));
    fixture.type(QStringLiteral("6"));
    QTest::mouseClick(digitKey(phone, 7), Qt::LeftButton);
    QCOMPARE(notices(), (QStringList{QStringLiteral("5"), QStringLiteral("225"), QStringLiteral("Number cleared"),
                                     QStringLiteral("The number is full at 15 digits: 6 is not added."),
                                     QStringLiteral("The number is full at 15 digits: 7 is not added.")}));

    // Alt+A on an empty number opens no lists: it says what is missing.
    fixture.typeKey(Qt::Key_Escape);
    fixture.typeKey(Qt::Key_A, Qt::AltModifier);
    QVERIFY(!phone.listsOpen());
    QCOMPARE(notices().last(), QStringLiteral("Dial or type a number first."));
}

void AccessibilityTest::keysTellTheirKeyboardTwins_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("All real words") << "allRealButton"
                                    << "All real words"
                                    << "Alt+A";
    QTest::newRow("Some real words") << "someRealButton"
                                     << "Some real words"
                                     << "Alt+S";
    QTest::newRow("Just letters") << "justLettersButton"
                                  << "Just letters"
                                  << "Alt+J";
    QTest::newRow("tones") << "tonesButton"
                           << "Tones on/off"
                           << "Ctrl+B";
    QTest::newRow("pound") << "poundKey"
                           << "# Close"
                           << "#";
    QTest::newRow("star") << "starKey"
                          << "* Exit"
                          << "*";
    QTest::newRow("digit") << "key7"
                           << "7 PRS"
                           << "7";
    QTest::newRow("clear") << "clearButton"
                           << "Clear"
                           << "Esc";
    QTest::newRow("delete") << "deleteButton"
                            << "Delete"
                            << "Backspace";
}

void AccessibilityTest::keysTellTheirKeyboardTwins()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, key);
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("2"));      // the mode buttons enabled
    fixture.phone().lists().possibleList(); // the phone is closed: # is disabled
    QAccessibleInterface *iface = accessible(button(phone, qPrintable(control)));
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{key});
    QCOMPARE(actions->actionNames().isEmpty(), control == QStringLiteral("poundKey"));
}

void AccessibilityTest::foldedListsAreNotShowing()
{
    EventRecorder recorder;
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    auto *panel = phone.findChild<FoldingPanel *>(QStringLiteral("listsPanel"));
    QVERIFY(panel);
    QAccessibleInterface *window = accessible(&phone);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Keyspell/32"));
    QAccessibleInterface *panelIface = accessible(panel);
    QAccessibleInterface *list = accessible(grid(phone));

    const auto checkFolded = [&](bool folded) {
        QCOMPARE(panelIface->state().invisible, folded);
        QCOMPARE(reachable(window, list), !folded);
        QCOMPARE(reachable(window, accessible(selectedList(phone))), !folded);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid(phone))); // folded too, by design
    };
    checkFolded(true);

    fixture.type(QStringLiteral("2255"));
    EventRecorder::told().clear();
    fixture.typeKey(Qt::Key_A, Qt::AltModifier);
    checkFolded(false);
    QVERIFY(!EventRecorder::told().isEmpty());
    QCOMPARE(EventRecorder::told().first().type, QAccessible::ObjectShow);

    EventRecorder::told().clear();
    fixture.typeKey(Qt::Key_NumberSign);
    checkFolded(true);
    QVERIFY(!EventRecorder::told().isEmpty());
    QCOMPARE(EventRecorder::told().first().type, QAccessible::ObjectHide);
    // Keys that reach the folded grid move nothing a screen reader is told of.
    EventRecorder::told().clear();
    fixture.typeKey(Qt::Key_Down);
    QCOMPARE(EventRecorder::itemNames(QAccessible::Focus), QStringList());
}

void AccessibilityTest::goingBackIntoAListTellsItsRow()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    fixture.type(QStringLiteral("4663"));
    fixture.typeKey(Qt::Key_S, Qt::AltModifier);
    grid(phone)->setRow(2);
    phone.lists().addCurrentToSelected();
    const QString row = grid(phone)->currentIndex().data().toString();

    EventRecorder recorder;
    fixture.typeKey(Qt::Key_Tab);
    QTRY_COMPARE(EventRecorder::itemNames(QAccessible::Focus), QStringList{row}); // the one keyspell selected
    fixture.typeKey(Qt::Key_Backtab);
    QTRY_COMPARE(EventRecorder::itemNames(QAccessible::Focus), (QStringList{row, row}));

    // A move that stays where it is reads the row again: Home on the first, End on the last.
    EventRecorder::told().clear();
    grid(phone)->setRow(0);
    const QString first = grid(phone)->currentIndex().data().toString();
    fixture.typeKey(Qt::Key_Home);
    fixture.typeKey(Qt::Key_Up);
    QTRY_COMPARE(EventRecorder::itemNames(QAccessible::Focus), (QStringList{first, first}));
}

void AccessibilityTest::actionsAreSaid()
{
    PhoneFixture fixture;
    PhoneWindow &phone = fixture.phone();
    EventRecorder recorder;
    const struct {
        const char *what;
        std::function<void()> act;
        QStringList said;
    } steps[] = {
        {"Tab, folded",
         [&] { fixture.typeKey(Qt::Key_Tab); },
         {QStringLiteral("Number, empty. Type a number, then Alt+A, S or J.")}},
        {"Ctrl+N",
         [&] {
             fixture.type(QStringLiteral("2255"));
             fixture.typeKey(Qt::Key_N, Qt::ControlModifier);
         },
         {QStringLiteral("Number 2 2 5 5")}},
        {"Ctrl+B twice",
         [&] {
             fixture.typeKey(Qt::Key_B, Qt::ControlModifier);
             fixture.typeKey(Qt::Key_B, Qt::ControlModifier);
         },
         {QStringLiteral("Tones on"), QStringLiteral("Tones off")}}, // the fixture starts with the tones off
        {"Enter",
         [&] {
             fixture.typeKey(Qt::Key_A, Qt::AltModifier);
             fixture.typeKey(Qt::Key_Return);
         },
         {QStringLiteral("BALL selected")}},
        {"Space on the same", [&] { fixture.typeKey(Qt::Key_Space); }, {QStringLiteral("BALL is already selected")}},
        {"Space",
         [&] {
             fixture.typeKey(Qt::Key_Down);
             fixture.typeKey(Qt::Key_Space);
         },
         {QStringLiteral("CALL selected")}},
        {"Delete",
         [&] {
             fixture.typeKey(Qt::Key_Tab);
             fixture.typeKey(Qt::Key_Delete);
         },
         {QStringLiteral("BALL removed")}},
        {"folding",
         [&] {
             phone.lists().clearSelected();
             fixture.typeKey(Qt::Key_NumberSign);
         },
         {QStringLiteral("Number 2 2 5 5. Alt+A, S or J makes keyspells; Ctrl+N reads the number.")}},
        {"an option",
         [&] {
             action(phone, "commonWords")->trigger();
             action(phone, "commonWords")->trigger();
         },
         {QStringLiteral("Common words first: on"), QStringLiteral("Common words first: off")}},
    };
    for (const auto &step : steps) {
        EventRecorder::told().clear();
        step.act();
        QVERIFY2(notices() == step.said,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step.what), notices().join(u'|'))));
    }
}

// Fusion's arrow keys skip a greyed item, so a keyboard user would never
// learn of "Common words first" nor why it is greyed; the mouse shows both.
void AccessibilityTest::keysReachAGreyedItemAndHearWhy()
{
    PhoneFixture fixture; // the 64 words without levels: the item is greyed
    PhoneWindow &phone = fixture.phone();
    EventRecorder recorder;
    const QString why = QStringLiteral("Not available: the dictionary has no word counts");
    QAction *reached = nullptr;
    QString hint;
    bool told = false, openAfterEnter = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // What's This?, Help Contents, About, Modern keypad, Keep area code, then the item.
        for (int step = 0; step < 6; ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        // Told after the screen reader has read the item; the menu is closed either way.
        told = QTest::qWaitFor([&] { return notices().contains(why); }, 2000);
        reached = menu->activeAction();
        hint = hintsBox(phone)->toPlainText();
        QTest::keyClick(menu, Qt::Key_Return);
        openAfterEnter = menu->isVisible();
        menu->close();
    });
    fixture.typeKey(Qt::Key_F10, Qt::ShiftModifier);
    QAction *item = action(phone, "commonWords");
    QCOMPARE(reached, item);
    QVERIFY(!item->isEnabled());
    QCOMPARE(hint, why);
    QVERIFY(told);
    QVERIFY(!notices().contains(QStringLiteral("not checked")));
    QVERIFY(openAfterEnter); // Enter on it does nothing
    QVERIFY(!item->isChecked());
}

void AccessibilityTest::aboutBoxAndItsPictureAreNamed()
{
    PhoneFixture fixture;
    AboutBox about(&fixture.phone(), VersionRecord{});
    QCOMPARE(accessible(&about)->text(QAccessible::Name), QStringLiteral("About Keyspell/32"));
    auto *icon = about.findChild<QLabel *>(QStringLiteral("iconLabel"));
    QVERIFY(icon);
    QCOMPARE(accessible(icon)->text(QAccessible::Name), QStringLiteral("Keyspell/32 icon"));
}

void AccessibilityTest::helpTellsItsHeadings()
{
    installAccessibleInterfaces();
    QtHelpSystem help(KEYSPELL_SOURCE_DIR "/resources/help/KEYSPELL.HLP");
    QVERIFY(help.showContents());
    auto *text = help.viewer()->findChild<QWidget *>(QStringLiteral("helpText"));
    QVERIFY(text);
    QAccessibleInterface *document = accessible(text);
    QCOMPARE(document->role(), QAccessible::Document);
    QCOMPARE(document->text(QAccessible::Name), QStringLiteral("Keyspell/32 Help Contents"));
    QCOMPARE(accessible(help.viewer())->role(), QAccessible::Window);
    QVERIFY(document->state().readOnly);
    QVERIFY(document->childCount() >= 5);

    QStringList names;
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface *heading = document->child(i);
        QCOMPARE(heading->role(), QAccessible::Heading);
        QCOMPARE(heading->parent(), document);
        QCOMPARE(document->indexOfChild(heading), i);
        names << heading->text(QAccessible::Name) + QLatin1Char('/') + heading->text(QAccessible::Description);
    }
    QCOMPARE(names.first(), QStringLiteral("Keyspell/32/heading level 1"));
    QVERIFY2(names.contains(QStringLiteral("The three modes/heading level 2")),
             qPrintable(names.join(QLatin1Char('|'))));

    // The text reads as it shows, a heading's attributes telling its level.
    QAccessibleTextInterface *reader = document->textInterface();
    QVERIFY(reader);
    const QString all = reader->text(0, reader->characterCount());
    const int at = all.indexOf(QStringLiteral("The three modes\n"));
    QVERIFY(at > 0);
    int start = -1, end = -1;
    QVERIFY(reader->attributes(at + 2, &start, &end).contains(QStringLiteral("heading-level:2")));
    QVERIFY(start <= at + 2 && end > at + 2);
    QVERIFY(!reader->attributes(at + 20, &start, &end).contains(QStringLiteral("heading-level")));

    // Another topic, by a link: the headings are its own.
    emit static_cast<HelpBrowser *>(text)->topicRequested(2);
    QCOMPARE(document->childCount(), 1);
    QCOMPARE(document->child(0)->text(QAccessible::Name), QStringLiteral("Clear"));
}

void AccessibilityTest::helpReadsLineByLine()
{
    installAccessibleInterfaces();
    QtHelpSystem help(KEYSPELL_SOURCE_DIR "/resources/help/KEYSPELL.HLP");
    QVERIFY(help.showContents());
    auto *text = help.viewer()->findChild<HelpBrowser *>(QStringLiteral("helpText"));
    QVERIFY(text);
    QVERIFY(QTest::qWaitForWindowExposed(help.viewer()));
    QAccessibleTextInterface *reader = accessible(text)->textInterface();
    const int count = reader->characterCount();
    const QString all = reader->text(0, count);

    // The tables read as text: tabs between the cells, a line a row, the
    // offsets those of the document.
    QVERIFY(!all.contains(QChar(0xfdd0)) && !all.contains(QChar(0xfdd1)));
    QCOMPARE(all.size(), count);
    const int letters = all.indexOf(QStringLiteral("2\tA B C\n"));
    QVERIFY2(letters > 0, qPrintable(all.left(800)));
    int start = -1, end = -1;
    QCOMPARE(reader->textAtOffset(letters + 3, QAccessible::LineBoundary, &start, &end), QStringLiteral("2\tA B C\n"));
    QCOMPARE(start, letters);
    QCOMPARE(reader->textAfterOffset(letters, QAccessible::LineBoundary, &start, &end), QStringLiteral("3\tD E F\n"));
    QCOMPARE(reader->textBeforeOffset(letters, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("Key\tLetters\n"));

    // Line after line, from the top, the whole text and nothing twice.
    QString lines;
    int lineCount = 0;
    for (int at = 0; at < count && lineCount < 5'000; ++lineCount) {
        const QString line = reader->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
        QVERIFY2(start == at && end > at, qPrintable(QStringLiteral("%1: %2 %3").arg(at).arg(start).arg(end)));
        lines += line;
        at = end;
    }
    QCOMPARE(lines, all);

    // A caret that the arrow keys move line by line, and H to the next heading.
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    text->setFocus();
    QCOMPARE(reader->cursorPosition(), 0);
    QCOMPARE(reader->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("Keyspell/32\n"));
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                .startsWith(QStringLiteral("Keyspell/32 turns")));
    QTest::keyClick(text, Qt::Key_H);
    QCOMPARE(reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end),
             QStringLiteral("What keyspells are\n"));
    QTest::keyClick(text, Qt::Key_H);
    QCOMPARE(reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end),
             QStringLiteral("The modern keypad\n"));
    QTest::keyClick(text, Qt::Key_H, Qt::ShiftModifier);
    QCOMPARE(reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end),
             QStringLiteral("What keyspells are\n"));
}

KEYSPELL_WINDOW_TEST(AccessibilityTest);
#include "accessibility_test.moc"
