#pragma once
// The phone's three popup menus (the window's, the possible list's and the
// selected list's) and what they lead to: "What's This?" with the help context
// of the part under the mouse, the help contents (also F1), the About box,
// and the lists' own items.

#include "keyletters.h"
#include "version_record.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace keyspell {

class HelpSystem;
class HintsBox;
class Keypad;
class ResultLists;

// Help context numbers of the parts of the phone that have none of their own.
enum HelpContext { NumberBoxContext = 10, HintsBoxContext = 11, PossibleListContext = 12, SelectedListContext = 13 };

class PhoneMenus : public QObject {
    Q_OBJECT
public:
    PhoneMenus(QWidget *window, Keypad &keypad, ResultLists &lists, HintsBox &hints, HelpSystem *help,
               const VersionRecord &version);
    ~PhoneMenus() override;

    // Opens the window's menu for `component`: the window itself (a right
    // click on its background, a key or a disabled control) or a label.
    void popUpWindowMenu(QWidget *component, const QPoint &globalPos);
    // Opens a list's own menu.
    void popUpWindowMenuAtNumberBox();
    void popUpPossibleMenu(const QPoint &globalPos);
    void popUpSelectedMenu(const QPoint &globalPos);

    // What a menu's "What's This?" would show: set as the menu opens.
    int whatsThisContext() const { return whatsThisContext_; }
    // Prepares the window's menu for `component`, as opening it does.
    void prepareWindowMenu(QWidget *component);
    void preparePossibleMenu();
    // Checks the "Modern keypad" item when the keypad is the modern one, and
    // "Keep area code" when the keypad keeps it.
    void showKeypad();
    // Checks "Common words first" as the lists rank, and enables it only when
    // the dictionary has levels, its hint saying why not.
    void showRanking();
    void prepareSelectedMenu();
    // Lists the languages (codes, English first) in the Dictionary submenu,
    // each by its own name, and checks the one in use.
    void setDictionaryLanguages(const std::vector<std::string> &languages);
    void showLanguage(const std::string &language);

    void showWhatsThis();
    void showHelpContents();
    void showAbout();

signals:
    // The window menu's "Modern keypad" item was chosen: the keypad the user asks for.
    void keypadRequested(keyspell::KeypadKind keypad);
    // An item of the Dictionary submenu was chosen: the language's code.
    void languageRequested(const std::string &language);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // "What's This?", "Help Contents" and "About" of one menu.
    struct HelpItems {
        QAction *whatsThis, *contents, *about;
    };
    QAction *newItem(const char *name, const QString &caption, const QString &hint);
    HelpItems newHelpItems(const char *menuName, const QString &aboutCaption, const QString &contentsHint);
    // A menu of the help items, a separator and its own items.
    QMenu *newMenu(const char *name, const HelpItems &help, const QList<QAction *> &own);
    void createMenus();
    void popUp(QMenu *menu, const QPoint &globalPos);
    // The help context of the part of the phone at a point of the window.
    int contextAt(const QPoint &windowPoint) const;

    QWidget *window_;
    Keypad &keypad_;
    ResultLists &lists_;
    HintsBox &hints_;
    HelpSystem *help_;
    VersionRecord version_;
    int whatsThisContext_ = 0;

    QMenu *windowMenu_ = nullptr;
    QAction *windowWhatsThis_ = nullptr;
    QAction *modernKeypad_ = nullptr;
    QAction *keepAreaCode_ = nullptr;
    QAction *commonWords_ = nullptr;
    QMenu *dictionaryMenu_ = nullptr;
    QActionGroup *dictionaryGroup_ = nullptr;
    QList<QAction *> dictionaryItems_;
    QMenu *possibleMenu_ = nullptr;
    QAction *savePossible_ = nullptr;
    QAction *selectKeyspell_ = nullptr;
    QMenu *selectedMenu_ = nullptr;
    QAction *saveSelected_ = nullptr;
    QAction *clearSelected_ = nullptr;
};

} // namespace keyspell
