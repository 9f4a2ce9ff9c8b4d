// Help and hints: the window's popup menus, "What's This?", the help contents,
// the hints box, and the About box.

#include "phone.h"

#include "about.h"
#include "application.h"
#include "draw_grid.h"
#include "help_system.h"
#include "speed_button.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

namespace keyspell {

namespace {

// Builds the window's three popup menus and turns right clicks, F1 and mouse movement into help
// topics and hint text. A right click first stores a topic number in WhatsThisContext, then
// showPopupMenu runs the menu, and whatsThis1Click reads the number back if that item is chosen.
// Mouse events pass from eventFilter through followMouseHint and hintAt to appHint, which writes
// the hints box. While a menu is up, menuOpen_ stops that path, so the hints of the menu items
// stay visible. createMenus hangs shortcuts on dgOnly and lbSelected, so both lists must exist
// before it runs.
struct MenuItem {
    const char *name; // nullptr: a separator
    const char *caption;
    const char *hint;
};

// A popup menu of the window with its items in order; answers the items by name.
QMenu *makeMenu(QWidget *owner, const char *name, std::initializer_list<MenuItem> items,
                std::initializer_list<QAction **> actions)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    // Moves on only for named items, so actions needs one pointer for each of them, in the same
    // order. PopupMenu2 has seven entries, two of them separators, and therefore five pointers.
    auto target = actions.begin();
    for (const MenuItem &item : items) {
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        // The status tip only carries the hint: the hovered handler in createMenus reads it back
        // for the hints box.
        action->setStatusTip(QString::fromLatin1(item.hint));
        **target++ = action;
    }
    return menu;
}

// Qt judges a shortcut's context by the widgets its action has been added to, so the action must
// join owner as well as its menu. With WidgetWithChildrenShortcut the key then works only while
// owner or a child of it has the focus.
void setShortcut(QAction *action, Qt::Key key, Qt::ShortcutContext context, QWidget *owner)
{
    action->setShortcut(key);
    action->setShortcutContext(context);
    owner->addAction(action);
}

} // namespace

void TKeysForm::createMenus()
{
    const char *whatsThisHint = "Help for the item you right-clicked";
    const char *contentsHint = "View the full help system";
    const char *aboutHint = "Copyright information";
    const MenuItem separator{nullptr, nullptr, nullptr};

    PopupMenu1 = makeMenu(this, "PopupMenu1",
                          {{"WhatsThis1", "What's This?", whatsThisHint},
                           separator,
                           {"HelpContents1", "Help Contents", contentsHint},
                           {"AboutKeySpell1", "About KeySpell..", aboutHint}},
                          {&WhatsThis1, &HelpContents1, &AboutKeySpell1});
    PopupMenu2 = makeMenu(this, "PopupMenu2",
                          {{"WhatsThis2", "What's This?", whatsThisHint},
                           separator,
                           {"HelpContents2", "Help Contents", contentsHint},
                           {"AboutKeyspell2", "About Keyspell...", aboutHint},
                           separator,
                           {"Savelist1", "Save list", "Save the list of keyspells to a text file"},
                           {"Chooseline1", "Select keyspell", "Copy the highlighted line to the list below"}},
                          {&WhatsThis2, &HelpContents2, &AboutKeyspell2, &Savelist1, &Chooseline1});
    PopupMenu3 = makeMenu(this, "PopupMenu3",
                          {{"WhatsThis3", "What's This?", whatsThisHint},
                           separator,
                           {"HelpContents3", "Help Contents", "View the full help system."},
                           {"AboutKeyspell3", "About KeySpell..", aboutHint},
                           separator,
                           {"Savelist2", "Save list", "Save the selected keyspells to a file"},
                           {"Clearlist1", "Clear list", "Clear the list of selected keyspells"}},
                          {&WhatsThis3, &HelpContents3, &AboutKeyspell3, &Savelist2, &Clearlist1});
    // F1 from wherever the focus is in the window; F2 on the list that owns the menu.
    setShortcut(HelpContents1, Qt::Key_F1, Qt::WindowShortcut, this);
    // Both save items use F2. Their scopes do not overlap; with a window-wide context Qt would
    // find the key ambiguous and trigger neither. A disabled item lets the press through as an
    // ordinary key, which eventFilter then consumes.
    setShortcut(Savelist1, Qt::Key_F2, Qt::WidgetWithChildrenShortcut, dgOnly);
    setShortcut(Savelist2, Qt::Key_F2, Qt::WidgetWithChildrenShortcut, lbSelected);

    // The connection outlives this call, so the member pointer is captured by value.
    const auto handle = [this](QAction *action, void (TKeysForm::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { runGuarded([&] { (this->*handler)(); }); });
    };
    // One handler can serve all three items because the topic lies in WhatsThisContext and not in
    // the action.
    for (QAction *item : {WhatsThis1, WhatsThis2, WhatsThis3})
        handle(item, &TKeysForm::whatsThis1Click);
    for (QAction *item : {HelpContents1, HelpContents2, HelpContents3})
        handle(item, &TKeysForm::helpContents1Click);
    for (QAction *item : {AboutKeySpell1, AboutKeyspell2, AboutKeyspell3})
        handle(item, &TKeysForm::aboutKeySpell1Click);
    handle(Savelist1, &TKeysForm::savelist1Click);
    handle(Chooseline1, &TKeysForm::addCurrentToSelected);
    handle(Savelist2, &TKeysForm::savelist2Click);
    handle(Clearlist1, &TKeysForm::clearlist1Click);

    for (QMenu *menu : {PopupMenu1, PopupMenu2, PopupMenu3}) {
        // Hovering shows the item's own hint; opening a menu first puts the default text back, so
        // no hint from before stays up.
        connect(menu, &QMenu::hovered, this, [this](QAction *action) { appHint(action->statusTip()); });
        connect(menu, &QMenu::aboutToShow, this, [this] { appHint(QString()); });
    }
}

// Blocks until the menu closes. The caller must have set WhatsThisContext and the enabled items
// before. The flag has to be down again before followMouseHint, which otherwise returns at once
// and leaves the last item's hint in the box.
void TKeysForm::showPopupMenu(QMenu *menu, const QPoint &globalPos)
{
    menuOpen_ = true;
    appHint(QString());
    menu->exec(globalPos);
    menuOpen_ = false;
    followMouseHint();
}

void TKeysForm::contextMenuEvent(QContextMenuEvent *event)
{
    // Right clicks on the window's background, its disabled controls and the
    // keys all come here: the window's own menu, for the window.
    runGuarded([&] {
        popupMenu1Popup(this);
        showPopupMenu(PopupMenu1, event->globalPos());
    });
    event->accept();
}

// Chooses the topic for "What's This?". It starts from 0, so a topic left by an earlier menu
// cannot survive. Only the window itself is searched for the part under the mouse; a list label
// passes itself, keeps 0 and so leads to the help contents.
void TKeysForm::popupMenu1Popup(QWidget *component)
{
    WhatsThisContext = 0;
    WhatsThis1->setEnabled(component != nullptr);
    if (component != this)
        return;
    // The point is in window coordinates and geometry() is relative to the parent, so these
    // comparisons hold for direct children of the window.
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (edPhone->geometry().contains(at)) {
        WhatsThisContext = hcNumberBox;
    } else if (memHints->geometry().contains(at)) {
        WhatsThisContext = hcHintsBox;
    } else {
        for (int i = 0; i < static_cast<int>(KeyButtons.size()); ++i) {
            if (KeyButtons[i]->geometry().contains(at)) {
                // The first ten entries of KeyButtons are the digits and share one topic; later
                // ones use their tag as the topic number. Index 3 gives 4, index 12 gives whatever
                // tag that button has.
                WhatsThisContext = i <= 9 ? hcDigitKeys : KeyButtons[i]->tag();
                break;
            }
        }
    }
}

void TKeysForm::whatsThis1Click()
{
    if (WhatsThisContext != 0)
        appHelp(HelpCommand::ContextPopup, WhatsThisContext);
    else
        helpContents1Click();
}

void TKeysForm::helpContents1Click() { appHelp(HelpCommand::Contents, 0); }

// Answers false when there is no help system, otherwise what the help system answers. data counts
// only for ContextPopup.
bool TKeysForm::appHelp(HelpCommand command, int data)
{
    if (!services_.help)
        return false;
    switch (command) {
    case HelpCommand::ContextPopup:
        return services_.help->showPopup(data, this);
    case HelpCommand::Context: // only popup topics are shown by context: the contents instead
    case HelpCommand::Contents:
        return services_.help->showContents();
    }
    return false;
}

void TKeysForm::appHint(const QString &hint)
{
    // Mouse movement calls this over and over, so an unchanged hint does not touch the box.
    // currentHint_ starts out empty, so an empty hint as the very first call changes nothing
    // either.
    if (hint == currentHint_)
        return;
    currentHint_ = hint;
    memHints->setPlainText(hint.isEmpty() ? QStringLiteral("Right-click for help") : hint);
}

QString TKeysForm::hintAt(const QPoint &windowPoint) const
{
    // An empty mask means that no shape is set, and then the whole rectangle counts.
    if (!mask().isEmpty() && !mask().contains(windowPoint))
        return QString(); // outside the shape: not over the window at all
    QWidget *widget = childAt(windowPoint);
    // The number box and the hints box are disabled windows: the mouse over
    // them counts as over the window.
    for (QWidget *w = widget; w && w != this; w = w->parentWidget())
        if (w == edPhone || w == memHints)
            return hint_;
    // The nearest widget with a hint wins, from the innermost outwards. This walk comes second, or
    // a hint set on the number box or the hints box would hide the window's own.
    for (QWidget *w = widget; w && w != this; w = w->parentWidget())
        if (!hintOf(w).isEmpty())
            return hintOf(w);
    return hint_;
}

void TKeysForm::followMouseHint()
{
    if (menuOpen_)
        return;
    const QPoint at = mapFromGlobal(QCursor::pos());
    appHint(rect().contains(at) ? hintAt(at) : QString());
}

// Handles other windows first, then the phone itself. Answering true stops the event; false lets
// it go on to its widget.
bool TKeysForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    const QEvent::Type type = event->type();
    if (!widget)
        return false;

    if (widget->window() != this) {
        // A dialog, message box or menu closing leaves the mouse over whatever
        // is under it now.
        if (type == QEvent::Hide && widget->isWindow())
            followMouseHint();
        // F1 in an open menu or a dialog asks for a context topic: the contents instead.
        QWidget *keyReceiver = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                  : QApplication::focusWidget();
        // An unhandled key is offered to the parents too, so only the widget that first receives
        // it, the open popup or else the focused one, counts. Without that test one press could
        // ask for help several times.
        if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1 &&
            (qobject_cast<QMenu *>(widget->window()) || qobject_cast<QDialog *>(widget->window())) &&
            widget == keyReceiver) {
            runGuarded([this] { appHelp(HelpCommand::Context, 0); });
            return true;
        }
        // A menu reports hovering only for its items, so the hint is reset here once the mouse is
        // over none of them.
        if (type == QEvent::MouseMove && menuOpen_) {
            if (auto *menu = qobject_cast<QMenu *>(widget); menu && !menu->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
                appHint(QString());
        }
        return false;
    }

    switch (type) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (handleKeyPreview(widget, key))
            return true;
        // Keys of disabled menu items are consumed.
        if (key->key() == Qt::Key_F2 && (widget == dgOnly || widget == lbSelected))
            return true;
        // formKeyPress lets Enter through while the grid has the focus. Both Enter keys become the
        // carriage return that dgOnlyKeyPress expects.
        if (widget == dgOnly && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            runGuarded([this] { dgOnlyKeyPress(QChar(u'\r')); });
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
        if (widget == lblName) {
            titleMousePress(static_cast<QMouseEvent *>(event));
            return true;
        }
        return false;
    case QEvent::MouseMove:
        // The move goes to the grid's viewport, not to the grid. It may start a drag, which is
        // over by the time the hint is refreshed.
        if (widget == dgOnly->viewport())
            gridMouseMove(static_cast<QMouseEvent *>(event));
        followMouseHint();
        return false;
    case QEvent::Enter:
        followMouseHint();
        return false;
    // Leaving one control for another is followed by an Enter event there; only leaving the window
    // needs its own refresh.
    case QEvent::Leave:
        if (widget == this)
            followMouseHint();
        return false;
    case QEvent::ToolTip:
        return true; // hints show in the hints box only
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Taking these events keeps the list widget's own drop handling from running.
        return widget == lbSelected->viewport() && selectedListEvent(event);
    default:
        return false;
    }
}

void TKeysForm::aboutKeySpell1Click()
{
    TAboutForm about(this, services_.version);
    about.exec();
}

} // namespace keyspell
