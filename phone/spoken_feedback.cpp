#include "spoken_feedback.h"

#include "keypad.h"
#include "result_lists.h"
#include "spoken_notice.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace keyspell {

namespace {

// Long enough for a screen reader to have read the highlighted item first.
constexpr int AfterTheItemMs = 150;

} // namespace

SpokenFeedback::SpokenFeedback(QWidget *window, Keypad &keypad, ResultLists &lists)
    : QObject(window), window_(window), keypad_(keypad), lists_(lists)
{
    connect(&keypad_, &Keypad::tonesSwitched, this, [this](bool on) { tell(on ? tr("Tones on") : tr("Tones off")); });
    connect(&lists_, &ResultLists::keyspellPicked, this, [this](const QString &keyspell, bool already) {
        tell(already ? tr("%1 is already selected").arg(keyspell) : tr("%1 selected").arg(keyspell));
    });
    connect(&lists_, &ResultLists::keyspellRemoved, this,
            [this](const QString &keyspell) { tell(tr("%1 removed").arg(keyspell)); });
    for (QMenu *menu : window_->findChildren<QMenu *>())
        followMenu(menu);
    // Menus made later (the dictionaries' submenu) are followed once they are there.
    window_->installEventFilter(this);
}

void SpokenFeedback::followMenu(QMenu *menu)
{
    if (menu->property("keyspellSpoken").toBool())
        return;
    menu->setProperty("keyspellSpoken", true);
    // As an item is highlighted, after the screen reader has read it: a
    // greyed item tells its hint, which says why it is greyed; a checkable
    // item that is not checked says so (screen readers say "checked"
    // themselves, but nothing when it is not). A submenu's items are told by
    // the submenu alone.
    connect(menu, &QMenu::hovered, this, [this, menu](QAction *action) {
        if (!menu->actions().contains(action))
            return;
        QTimer::singleShot(AfterTheItemMs, menu, [this, menu, action] {
            if (!menu->isVisible() || menu->activeAction() != action)
                return;
            if (!action->isEnabled()) {
                if (!action->statusTip().isEmpty())
                    tell(action->statusTip());
            } else if (action->isCheckable() && !action->isChecked()) {
                tell(tr("not checked"));
            }
        });
    });
    // Opened, a menu says what it holds and how it is used, before any item is highlighted.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        QTimer::singleShot(0, menu, [this, menu] {
            if (!menu->isVisible() || menu->activeAction())
                return;
            int items = 0;
            for (const QAction *action : menu->actions())
                items += action->isVisible() && !action->isSeparator() ? 1 : 0;
            tell(tr("Menu with %1 items. Up and Down choose one, Enter runs it, Escape closes the menu.").arg(items));
        });
    });
    connect(menu, &QMenu::triggered, this, [this, menu](QAction *action) {
        if (action->isCheckable() && menu->actions().contains(action))
            tellSwitched(action);
    });
}

bool SpokenFeedback::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::ChildAdded)
        for (QMenu *menu : window_->findChildren<QMenu *>())
            followMenu(menu);
    // Each time the phone becomes the active window, folded, the user hears where they are.
    if (watched == window_ && event->type() == QEvent::WindowActivate && !lists_.listsOpen())
        tellWhereTheUserIs();
    return false;
}

namespace {

// Spaced out, a number is read digit by digit, not as a quantity.
QString spacedDigits(const QString &number) { return number.split(QString(), Qt::SkipEmptyParts).join(u' '); }

} // namespace

void SpokenFeedback::tellWhereTheUserIs()
{
    const QString number = keypad_.number();
    tell(number.isEmpty()
             ? tr("Number, empty. Type a number, then Alt+A, S or J.")
             : tr("Number %1. Alt+A, S or J makes keyspells; Ctrl+N reads the number.").arg(spacedDigits(number)));
}

void SpokenFeedback::tellNumber()
{
    const QString number = keypad_.number();
    tell(number.isEmpty() ? tr("Number, empty") : tr("Number %1").arg(spacedDigits(number)));
}

void SpokenFeedback::tellSwitched(const QAction *action)
{
    const QString text = spokenActionText(action);
    tell(action->isChecked() ? tr("%1: on").arg(text) : tr("%1: off").arg(text));
}

void SpokenFeedback::tell(const QString &text) { keypad_.notice()->tell(text); }

QString spokenActionText(const QAction *action)
{
    QString text = action->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

} // namespace keyspell
