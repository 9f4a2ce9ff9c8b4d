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
#include <QPlainTextEdit>

namespace keyspell {

namespace {

struct MenuItem {
    const char *name; // nullptr: a separator
    const char *caption;
    const char *hint;
};
const MenuItem Separator{nullptr, nullptr, nullptr};

QMenu *makeMenu(QWidget *owner, const char *name, std::initializer_list<MenuItem> items)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    for (const MenuItem &item : items) {
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QCoreApplication::translate("keyspell::PhoneMenus", item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setStatusTip(QCoreApplication::translate("keyspell::PhoneMenus", item.hint));
    }
    return menu;
}

QAction *item(QMenu *menu, const char *name) { return menu->findChild<QAction *>(QString::fromLatin1(name)); }

void setShortcut(QAction *action, Qt::Key key, Qt::ShortcutContext context, QWidget *owner)
{
    action->setShortcut(key);
    action->setShortcutContext(context);
    owner->addAction(action);
}

} // namespace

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
    qApp->installEventFilter(this);
}

PhoneMenus::~PhoneMenus()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void PhoneMenus::createMenus()
{
    const char *whatsThisHint = QT_TR_NOOP("Help for the item you right-clicked");
    const char *contentsHint = QT_TR_NOOP("View the full help system");
    const char *aboutHint = QT_TR_NOOP("Copyright information");
    windowMenu_ = makeMenu(window_, "windowMenu",
                           {{"windowWhatsThis", QT_TR_NOOP("What's This?"), whatsThisHint},
                            Separator,
                            {"windowHelpContents", QT_TR_NOOP("Help Contents"), contentsHint},
                            {"windowAbout", QT_TR_NOOP("About KeySpell.."), aboutHint},
                            Separator,
                            {"modernKeypad", QT_TR_NOOP("Modern keypad (Q on 7, Z on 9)"),
                             QT_TR_NOOP("Use the keypad of today's phones: 7 = PQRS, 9 = WXYZ")},
                            {"keepAreaCode", QT_TR_NOOP("Keep area code"),
                             QT_TR_NOOP("Keep the area or toll-free code as digits: 1-800-FLOWERS")}});
    possibleMenu_ = makeMenu(window_, "possibleMenu",
                             {{"possibleWhatsThis", QT_TR_NOOP("What's This?"), whatsThisHint},
                              Separator,
                              {"possibleHelpContents", QT_TR_NOOP("Help Contents"), contentsHint},
                              {"possibleAbout", QT_TR_NOOP("About Keyspell..."), aboutHint},
                              Separator,
                              {"savePossible", QT_TR_NOOP("Save list"),
                               QT_TR_NOOP("Save the list of keyspells to a text file")},
                              {"selectKeyspell", QT_TR_NOOP("Select keyspell"),
                               QT_TR_NOOP("Copy the highlighted line to the list below")}});
    selectedMenu_ = makeMenu(window_, "selectedMenu",
                             {{"selectedWhatsThis", QT_TR_NOOP("What's This?"), whatsThisHint},
                              Separator,
                              {"selectedHelpContents", QT_TR_NOOP("Help Contents"),
                               QT_TR_NOOP("View the full help system.")},
                              {"selectedAbout", QT_TR_NOOP("About KeySpell.."), aboutHint},
                              Separator,
                              {"saveSelected", QT_TR_NOOP("Save list"),
                               QT_TR_NOOP("Save the selected keyspells to a file")},
                              {"clearSelected", QT_TR_NOOP("Clear list"),
                               QT_TR_NOOP("Clear the list of selected keyspells")}});
    // Last in the window menu: how the lists rank their keyspells.
    commonWords_ = windowMenu_->addAction(tr("Common words first"));
    commonWords_->setObjectName(QStringLiteral("commonWords"));
    commonWords_->setCheckable(true);
    // Then the dictionary's language, one radio item a language (setDictionaryLanguages).
    dictionaryMenu_ = windowMenu_->addMenu(tr("Dictionary"));
    dictionaryMenu_->setObjectName(QStringLiteral("dictionaryMenu"));
    dictionaryMenu_->menuAction()->setObjectName(QStringLiteral("dictionary"));
    dictionaryMenu_->menuAction()->setStatusTip(tr("The language of the words keyspells are made of"));
    connect(dictionaryMenu_, &QMenu::hovered, this, [this](QAction *action) { hints_.showHint(action->statusTip()); });
    windowWhatsThis_ = item(windowMenu_, "windowWhatsThis");
    modernKeypad_ = item(windowMenu_, "modernKeypad");
    modernKeypad_->setCheckable(true);
    keepAreaCode_ = item(windowMenu_, "keepAreaCode");
    keepAreaCode_->setCheckable(true);
    savePossible_ = item(possibleMenu_, "savePossible");
    selectKeyspell_ = item(possibleMenu_, "selectKeyspell");
    saveSelected_ = item(selectedMenu_, "saveSelected");
    clearSelected_ = item(selectedMenu_, "clearSelected");

    // F1 from wherever the focus is in the window; F2 on the list that owns the menu.
    setShortcut(item(windowMenu_, "windowHelpContents"), Qt::Key_F1, Qt::WindowShortcut, window_);
    setShortcut(savePossible_, Qt::Key_F2, Qt::WidgetWithChildrenShortcut, lists_.possibleList());
    setShortcut(saveSelected_, Qt::Key_F2, Qt::WidgetWithChildrenShortcut, lists_.selectedList());

    const auto handle = [this](QAction *action, auto handler) {
        connect(action, &QAction::triggered, this, [handler] { runGuarded(handler); });
    };
    for (QMenu *menu : {windowMenu_, possibleMenu_, selectedMenu_}) {
        const QString menuName = menu->objectName().chopped(4); // "window", "possible", "selected"
        handle(item(menu, qPrintable(menuName + QStringLiteral("WhatsThis"))), [this] { showWhatsThis(); });
        handle(item(menu, qPrintable(menuName + QStringLiteral("HelpContents"))), [this] { showHelpContents(); });
        handle(item(menu, qPrintable(menuName + QStringLiteral("About"))), [this] { showAbout(); });
        connect(menu, &QMenu::hovered, this, [this](QAction *action) { hints_.showHint(action->statusTip()); });
        connect(menu, &QMenu::aboutToShow, this, [this] { hints_.showHint(QString()); });
    }
    // The item shows the keypad the phone has after the window decided: a
    // cancelled change leaves it as it was.
    connect(modernKeypad_, &QAction::triggered, this, [this] {
        emit keypadRequested(keypad_.kind() == KeypadKind::Modern ? KeypadKind::Classic : KeypadKind::Modern);
        showKeypad();
    });
    connect(keepAreaCode_, &QAction::toggled, this, [this](bool keep) { keypad_.setKeepAreaCode(keep); });
    // Applies from the next make action: the lists on show keep their order.
    connect(commonWords_, &QAction::triggered, this, [this](bool checked) { lists_.setRankCommon(checked); });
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

void PhoneMenus::prepareWindowMenu(QWidget *component)
{
    whatsThisContext_ = 0;
    windowWhatsThis_->setEnabled(component != nullptr);
    showKeypad();
    showRanking();
    if (component == window_)
        whatsThisContext_ = contextAt(window_->mapFromGlobal(QCursor::pos()));
}

void PhoneMenus::showKeypad()
{
    modernKeypad_->setChecked(keypad_.kind() == KeypadKind::Modern);
    keepAreaCode_->setChecked(keypad_.keepAreaCode());
}

void PhoneMenus::showRanking()
{
    const QString problem = lists_.commonRankProblem();
    commonWords_->setChecked(lists_.rankCommon());
    commonWords_->setEnabled(problem.isEmpty());
    commonWords_->setStatusTip(problem.isEmpty()
                                   ? tr("List the best-known words first, from the next list made")
                                   : tr("Not available: %1").arg(problem));
}

void PhoneMenus::setDictionaryLanguages(const std::vector<std::string> &languages)
{
    dictionaryMenu_->clear();
    auto *group = new QActionGroup(dictionaryMenu_);
    group->setExclusive(true);
    for (const std::string &code : languages) {
        const Language *language = languageWithCode(code);
        QAction *action = dictionaryMenu_->addAction(
            language ? QString::fromUtf8(language->ownName) : QString::fromStdString(code));
        action->setObjectName(QStringLiteral("dictionary_") + QString::fromStdString(code));
        action->setCheckable(true);
        action->setActionGroup(group);
        action->setStatusTip(tr("Make keyspells of words in this language"));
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
    const bool results = lists_.state() == ListState::Results;
    savePossible_->setEnabled(results);
    selectKeyspell_->setEnabled(results);
}

void PhoneMenus::prepareSelectedMenu()
{
    whatsThisContext_ = SelectedListContext;
    const bool any = !lists_.selectedItems().isEmpty();
    saveSelected_->setEnabled(any);
    clearSelected_->setEnabled(any);
}

int PhoneMenus::contextAt(const QPoint &windowPoint) const
{
    if (keypad_.numberBox()->geometry().contains(windowPoint))
        return NumberBoxContext;
    if (hints_.box()->geometry().contains(windowPoint))
        return HintsBoxContext;
    return keypad_.keyContextAt(windowPoint);
}

void PhoneMenus::showWhatsThis()
{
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
    // F1 in an open menu or a dialog asks for a context topic; only the
    // popup topics of "What's This?" are shown by context, so: the contents.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
        return false;
    QWidget *keyReceiver = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                              : QApplication::focusWidget();
    if (widget->window() == window_ || widget != keyReceiver ||
        !(qobject_cast<QMenu *>(widget->window()) || qobject_cast<QDialog *>(widget->window())))
        return false;
    runGuarded([this] { showHelpContents(); });
    return true;
}

} // namespace keyspell
