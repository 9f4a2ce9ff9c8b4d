/*
 * Builds the phone's right-click menus and carries out what is chosen in them. The constructor
 * creates the items once; each opening then runs a prepare method, which sets what is enabled or
 * checked, and popUp, which blocks until the menu closes. Preparing also stores whatsThisContext_,
 * from which "What's This?" picks its help topic, so a menu has to be prepared before that item is
 * used. A change of keypad kind or dictionary language leaves as a signal, while the other items
 * act on the keypad, the lists or the help directly. An application-wide event filter adds F1 for
 * menus and dialogs outside the phone's own window.
 */
#include "phone_menus.h"

#include "about_box.h"
#include "application.h"
#include "possible_list_view.h"
#include "help_system.h"
#include "hints_box.h"
#include "keypad.h"
#include "languages.h"
#include "result_lists.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace keyspell {

namespace {

// Menus whose greyed items the keys reach as the mouse does: highlighted,
// a greyed item is read by a screen reader and its hint, which says why it
// is greyed, shows in the hints box. Fusion skips them with the arrow keys,
// so a keyboard user would never learn they are there.
class GreyedItemsReachable : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        // QMenu asks the style for this hint to decide whether a disabled action may become the
        // current one; the other hints keep the base style's answer.
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    // Fusion draws no highlight on a greyed item: it gets the highlight in
    // the greyed colours of the palette, so the keyboard's place shows.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // The cast gives null for an option of another type, so the item is tested before its
        // state is read.
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element != CE_MenuItem || !item || !(item->state & State_Selected) || (item->state & State_Enabled)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The option is const and belongs to the caller, so state and palette are changed on a
        // copy that lasts for this one call.
        QStyleOptionMenuItem highlighted(*item);
        // Marked enabled, the item gets the base style's highlight; its greyed look then has to
        // come from the palette alone.
        highlighted.state |= State_Enabled;
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
            const QColor greyed = item->palette.color(QPalette::Disabled, role);
            // An enabled item takes its colours from the Active or the Inactive group, depending
            // on its window, so both receive the greyed ones.
            highlighted.palette.setColor(QPalette::Active, role, greyed);
            highlighted.palette.setColor(QPalette::Inactive, role, greyed);
        }
        QProxyStyle::drawControl(element, &highlighted, painter, widget);
    }
};

// A menu with such items, whose hint is empty over a separator or off the items.
class HintingMenu : public QMenu {
public:
    HintingMenu(QWidget *window, const char *name) : QMenu(window)
    {
        setObjectName(QString::fromLatin1(name));
        auto *style = new GreyedItemsReachable;
        // setStyle does not take ownership: with the menu as its parent, the style is deleted
        // along with it.
        style->setParent(this);
        setStyle(style);
    }

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // The base class goes first, since it moves the highlight and sends the hint of an item
        // newly reached; the empty tip below must not come before that.
        QMenu::mouseMoveEvent(event);
        const QAction *item = actionAt(event->position().toPoint());
        if (item && !item->isSeparator())
            return; // Qt has told its status tip
        // The empty tip clears what the last item left in the hints box. sendEvent delivers it
        // before returning, so it can live on the stack.
        QStatusTipEvent tip{QString()};
        QCoreApplication::sendEvent(parentWidget(), &tip);
    }
};

// A shortcut's context is measured from the widgets its action was added to, so adding it to
// `owner` is what makes the key work there while the menu is closed.
void setShortcut(QAction *action, Qt::Key key, Qt::ShortcutContext context, QWidget *owner)
{
    action->setShortcut(key);
    action->setShortcutContext(context);
    owner->addAction(action);
}

} // namespace

// The keypad, lists and hints are held by reference and must outlive this object. `help` may be
// null: the two help items then do nothing. The version record is copied.
PhoneMenus::PhoneMenus(QWidget *window, Keypad &keypad, ResultLists &lists, HintsBox &hints, HelpSystem *help,
                       const VersionRecord &version)
    : QObject(window), window_(window), keypad_(keypad), lists_(lists), hints_(hints), help_(help), version_(version)
{
    createMenus();
    for (QLabel *label : {lists_.possibleLabel(), lists_.selectedLabel()})
        connect(label, &QWidget::customContextMenuRequested, this,
                [this, label](const QPoint &at) { popUpWindowMenu(label, label->mapToGlobal(at)); });
    // The Menu key reaches a folded list too, which keeps the focus: the window's menu then.
    connect(lists_.possibleList(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (lists_.listsOpen())
            popUpPossibleMenu(lists_.possibleList()->mapToGlobal(at));
        else
            popUpWindowMenuAtNumberBox();
    });
    connect(lists_.selectedList(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (lists_.listsOpen())
            popUpSelectedMenu(lists_.selectedList()->mapToGlobal(at));
        else
            popUpWindowMenuAtNumberBox();
    });
    // On the application object the filter sees the events of menus, dialogs and message boxes
    // wherever they are created.
    qApp->installEventFilter(this);
}

PhoneMenus::~PhoneMenus()
{
    // qApp is null once the application object is gone, and there is then no filter to remove.
    if (qApp)
        qApp->removeEventFilter(this);
}

QAction *PhoneMenus::newItem(const char *name, const QString &caption, const QString &hint)
{
    // The window is every item's parent, so their status tips reach its hints box.
    auto *item = new QAction(caption, window_);
    item->setObjectName(QString::fromLatin1(name));
    item->setStatusTip(hint);
    return item;
}

// Each menu gets three actions of its own, named after it: "possible" gives possibleWhatsThis,
// possibleHelpContents and possibleAbout. Being separate, one menu's "What's This?" can be greyed
// alone, and F1 can sit on a single "Help Contents" without becoming ambiguous.
PhoneMenus::HelpItems PhoneMenus::newHelpItems(const char *menuName, const QString &aboutCaption,
                                               const QString &contentsHint)
{
    const QString name = QString::fromLatin1(menuName);
    HelpItems items;
    items.whatsThis = newItem(qPrintable(name + QStringLiteral("WhatsThis")), tr("What's This?"),
                              tr("Help for the item you right-clicked"));
    items.contents = newItem(qPrintable(name + QStringLiteral("HelpContents")), tr("Help Contents"), contentsHint);
    items.about = newItem(qPrintable(name + QStringLiteral("About")), aboutCaption, tr("Copyright information"));
    const auto handle = [this](QAction *action, void (PhoneMenus::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
    };
    handle(items.whatsThis, &PhoneMenus::showWhatsThis);
    handle(items.contents, &PhoneMenus::showHelpContents);
    handle(items.about, &PhoneMenus::showAbout);
    return items;
}

// Adding actions to a menu does not hand over ownership: the items stay children of the window, as
// the menu itself is.
QMenu *PhoneMenus::newMenu(const char *name, const HelpItems &help, const QList<QAction *> &own)
{
    QMenu *menu = new HintingMenu(window_, name);
    menu->addAction(help.whatsThis);
    menu->addSeparator();
    menu->addActions({help.contents, help.about});
    menu->addSeparator();
    menu->addActions(own);
    return menu;
}

void PhoneMenus::createMenus()
{
    const QString contentsHint = tr("View the full help system");
    const HelpItems windowHelp = newHelpItems("window", tr("About KeySpell.."), contentsHint);
    // Kept as a member because prepareWindowMenu may grey it; the lists' menus leave theirs
    // enabled.
    windowWhatsThis_ = windowHelp.whatsThis;
    modernKeypad_ = newItem("modernKeypad", tr("Modern keypad (Q on 7, Z on 9)"),
                            tr("Use the keypad of today's phones: 7 = PQRS, 9 = WXYZ"));
    modernKeypad_->setCheckable(true);
    keepAreaCode_ = newItem("keepAreaCode", tr("Keep area code"),
                            tr("Keep the area or toll-free code as digits: 1-800-FLOWERS"));
    keepAreaCode_->setCheckable(true);
    // How the lists rank their keyspells (its hint set by showRanking).
    commonWords_ = newItem("commonWords", tr("Common words first"), QString());
    commonWords_->setCheckable(true);
    // The dictionary's language, one radio item a language (setDictionaryLanguages).
    dictionaryMenu_ = new HintingMenu(window_, "dictionaryMenu");
    QAction *dictionary = newItem("dictionary", tr("Dictionary"),
                                  tr("The language of the words keyspells are made of"));
    dictionary->setMenu(dictionaryMenu_);
    dictionaryGroup_ = new QActionGroup(this);
    dictionaryGroup_->setExclusive(true);

    windowMenu_ = newMenu("windowMenu", windowHelp, {modernKeypad_, keepAreaCode_, commonWords_, dictionary});

    const HelpItems possibleHelp = newHelpItems("possible", tr("About Keyspell..."), contentsHint);
    savePossible_ = newItem("savePossible", tr("Save list"), tr("Save the list of keyspells to a text file"));
    selectKeyspell_ = newItem("selectKeyspell", tr("Select keyspell"),
                              tr("Copy the highlighted line to the list below"));
    possibleMenu_ = newMenu("possibleMenu", possibleHelp, {savePossible_, selectKeyspell_});

    const HelpItems selectedHelp = newHelpItems("selected", tr("About KeySpell.."), tr("View the full help system."));
    saveSelected_ = newItem("saveSelected", tr("Save list"), tr("Save the selected keyspells to a file"));
    clearSelected_ = newItem("clearSelected", tr("Clear list"), tr("Clear the list of selected keyspells"));
    selectedMenu_ = newMenu("selectedMenu", selectedHelp, {saveSelected_, clearSelected_});

    // F1 from wherever the focus is in the window; F2 on the list that owns the menu.
    setShortcut(windowHelp.contents, Qt::Key_F1, Qt::WindowShortcut, window_);
    // Both lists use F2. The keys do not collide because each action answers only while its own
    // list, or a child of it, has the focus.
    setShortcut(savePossible_, Qt::Key_F2, Qt::WidgetWithChildrenShortcut, lists_.possibleList());
    setShortcut(saveSelected_, Qt::Key_F2, Qt::WidgetWithChildrenShortcut, lists_.selectedList());

    // The item shows the keypad the phone has after the window decided: a
    // cancelled change leaves it as it was.
    connect(modernKeypad_, &QAction::triggered, this, [this] {
        // Asks for the opposite of the keypad's present kind, not of the check mark, which Qt has
        // already flipped. From Classic the request is Modern; if it is refused, kind() is still
        // Classic and showKeypad takes the mark off again.
        emit keypadRequested(keypad_.kind() == KeypadKind::Modern ? KeypadKind::Classic : KeypadKind::Modern);
        showKeypad();
    });
    // Unlike triggered, toggled also fires when showKeypad sets the mark from code; the keypad is
    // then only given back the value it already has.
    connect(keepAreaCode_, &QAction::toggled, this, [this](bool keep) { keypad_.setKeepAreaCode(keep); });
    // Applies from the next make action: the lists on show keep their order.
    connect(commonWords_, &QAction::triggered, this, [this](bool checked) { lists_.setRankCommon(checked); });
    // The connection stores its own copy of the handler, because the lambdas passed in are gone
    // when createMenus returns.
    const auto handle = [this](QAction *action, auto handler) {
        connect(action, &QAction::triggered, this, [handler] { runGuarded(handler); });
    };
    // F2 on a folded list is taken and does nothing: the list is not there to save.
    handle(savePossible_, [this] {
        if (lists_.listsOpen())
            lists_.savePossible(keypad_.number());
    });
    handle(selectKeyspell_, [this] { lists_.addCurrentToSelected(); });
    handle(saveSelected_, [this] {
        if (lists_.listsOpen())
            lists_.saveSelected(keypad_.number());
    });
    handle(clearSelected_, [this] { lists_.clearSelected(); });
}

void PhoneMenus::popUp(QMenu *menu, const QPoint &globalPos)
{
    // exec runs an event loop of its own until the menu closes, so the hints box is told of an
    // open menu for just that time. The action exec returns is not needed, as the items have their
    // own connections.
    hints_.setMenuOpen(true);
    menu->exec(globalPos);
    hints_.setMenuOpen(false);
}

void PhoneMenus::popUpWindowMenu(QWidget *component, const QPoint &globalPos)
{
    runGuarded([&] { prepareWindowMenu(component); });
    popUp(windowMenu_, globalPos);
}

void PhoneMenus::popUpWindowMenuAtNumberBox()
{
    QWidget *box = keypad_.numberBox();
    popUpWindowMenu(window_, box->mapToGlobal(box->rect().bottomLeft()));
}

void PhoneMenus::popUpPossibleMenu(const QPoint &globalPos)
{
    runGuarded([this] { preparePossibleMenu(); });
    popUp(possibleMenu_, globalPos);
}

void PhoneMenus::popUpSelectedMenu(const QPoint &globalPos)
{
    runGuarded([this] { prepareSelectedMenu(); });
    popUp(selectedMenu_, globalPos);
}

// Null greys "What's This?". A label leaves the context at 0, which showWhatsThis answers with the
// help contents. The window itself has its context looked up from the mouse position, read now
// because the mouse will move on to the menu's items.
void PhoneMenus::prepareWindowMenu(QWidget *component)
{
    // Cleared first, so that a context left by a list's menu does not carry over into this one.
    whatsThisContext_ = 0;
    windowWhatsThis_->setEnabled(component != nullptr);
    showKeypad();
    showRanking();
    if (component == window_)
        whatsThisContext_ = contextAt(window_->mapFromGlobal(QCursor::pos()));
}

void PhoneMenus::showKeypad()
{
    // setChecked emits toggled but not triggered, so showing the state here never sends
    // keypadRequested.
    modernKeypad_->setChecked(keypad_.kind() == KeypadKind::Modern);
    keepAreaCode_->setChecked(keypad_.keepAreaCode());
}

void PhoneMenus::showRanking()
{
    // An empty text means the ranking can be used. Otherwise the text goes into the hint, which
    // the greyed item can still show because these menus let it be highlighted.
    const QString problem = lists_.commonRankProblem();
    commonWords_->setChecked(lists_.rankCommon());
    commonWords_->setEnabled(problem.isEmpty());
    commonWords_->setStatusTip(problem.isEmpty() ? tr("List the best-known words first, from the next list made")
                                                 : tr("Not available: %1").arg(problem));
}

// May be called again, as the old items are removed first. None of the new ones is checked here:
// showLanguage has to follow for the mark to appear.
void PhoneMenus::setDictionaryLanguages(const std::vector<std::string> &languages)
{
    dictionaryMenu_->clear();
    // clear() deletes only actions the menu owns, and these belong to the window, so they are
    // deleted here before the list of them is emptied.
    qDeleteAll(dictionaryItems_);
    dictionaryItems_.clear();
    for (const std::string &code : languages) {
        // A code without a known language is listed as the code itself.
        const Language *language = languageWithCode(code);
        QAction *action = newItem("", language ? QString::fromUtf8(language->ownName) : QString::fromStdString(code),
                                  tr("Make keyspells of words in this language"));
        // showLanguage finds the item by this name, "de" giving dictionary_de, so both methods
        // must build it alike.
        action->setObjectName(QStringLiteral("dictionary_") + QString::fromStdString(code));
        dictionaryItems_ << action;
        action->setCheckable(true);
        action->setActionGroup(dictionaryGroup_);
        dictionaryMenu_->addAction(action);
        // The code is captured by value, since `languages` need not exist any more when the item
        // is chosen. With triggered, the marks set by showLanguage request nothing.
        connect(action, &QAction::triggered, this, [this, code] { emit languageRequested(code); });
    }
}

void PhoneMenus::showLanguage(const std::string &language)
{
    const QString name = QStringLiteral("dictionary_") + QString::fromStdString(language);
    for (QAction *action : dictionaryMenu_->actions())
        action->setChecked(action->objectName() == name);
}

void PhoneMenus::preparePossibleMenu()
{
    whatsThisContext_ = PossibleListContext;
    // Outside the Results state both items are greyed, yet their hints can still be reached.
    const bool results = lists_.state() == ListState::Results;
    savePossible_->setEnabled(results);
    selectKeyspell_->setEnabled(results);
}

void PhoneMenus::prepareSelectedMenu()
{
    whatsThisContext_ = SelectedListContext;
    // Depends on the selected list's contents alone, not on the ListState that governs the other
    // list's menu.
    const bool any = !lists_.selectedItems().isEmpty();
    saveSelected_->setEnabled(any);
    clearSelected_->setEnabled(any);
}

int PhoneMenus::contextAt(const QPoint &windowPoint) const
{
    // geometry() is relative to the parent widget, so comparing it with a window point relies on
    // both boxes lying directly in the window.
    if (keypad_.numberBox()->geometry().contains(windowPoint))
        return NumberBoxContext;
    if (hints_.box()->geometry().contains(windowPoint))
        return HintsBoxContext;
    return keypad_.keyContextAt(windowPoint);
}

void PhoneMenus::showWhatsThis()
{
    // 0 means no particular part: a label's menu leads to the contents, while the possible list's
    // menu, with context 12, leads to that topic's popup.
    if (whatsThisContext_ == 0)
        showHelpContents();
    else if (help_)
        help_->showPopup(whatsThisContext_, window_);
}

void PhoneMenus::showHelpContents()
{
    if (help_)
        help_->showContents();
}

void PhoneMenus::showAbout()
{
    AboutBox about(window_, version_);
    about.exec();
}

bool PhoneMenus::eventFilter(QObject *watched, QEvent *event)
{
    // The program's other windows: its menus, dialogs and message boxes.
    auto *widget = qobject_cast<QWidget *>(watched);
    // The phone's own window is left out because its F1 is already served by the shortcut set in
    // createMenus. Returning false lets an event go on to its receiver.
    if (!widget || widget->window() == window_)
        return false;
    // One that closes leaves the mouse over whatever is under it now.
    if (event->type() == QEvent::Hide && widget->isWindow()) {
        // Children of a closing window get Hide events too; isWindow() keeps them from counting.
        // The event is only observed, not consumed.
        hints_.followMouse();
        return false;
    }
    // F1 in an open menu or a dialog asks for a context topic; only the
    // popup topics of "What's This?" are shown by context, so: the contents.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
        return false;
    // While a popup is open it receives the keys ahead of the focus widget, so it is asked for
    // first.
    QWidget *keyReceiver = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                             : QApplication::focusWidget();
    // Acts only for the widget the keyboard is aimed at, and only inside a menu or a dialog, which
    // includes message boxes; elsewhere F1 goes on as usual.
    if (widget != keyReceiver ||
        !(qobject_cast<QMenu *>(widget->window()) || qobject_cast<QDialog *>(widget->window())))
        return false;
    runGuarded([this] { showHelpContents(); });
    // Consumes the key, so the menu or dialog does not handle F1 a second time.
    return true;
}

} // namespace keyspell
