/*
 * Presents a speed button to screen readers with its name, shortcut, pressed state and press
 * action. The shortcut comes from the button's default action through key(), which text() and
 * keyBindingsForAction() share, and is empty without an action or shortcut.
 */
#include "button_accessible.h"

#include "speed_button.h"

#include <QAction>

namespace keyspell {

ButtonAccessible::ButtonAccessible(SpeedButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

SpeedButton *ButtonAccessible::button() const { return static_cast<SpeedButton *>(widget()); }

QString ButtonAccessible::key() const
{
    const QAction *action = button()->defaultAction();
    return action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
}

QString ButtonAccessible::text(QAccessible::Text t) const
{
    // A name set on the widget wins; otherwise the button's own text serves.
    if (t == QAccessible::Name && button()->accessibleName().isEmpty())
        return withoutMnemonic(button()->text()).trimmed();
    if (t == QAccessible::Accelerator && !key().isEmpty())
        return key();
    return QAccessibleWidget::text(t);
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    return state;
}

QStringList ButtonAccessible::actionNames() const
{
    return button()->isEnabled() ? QStringList{pressAction()} : QStringList();
}

void ButtonAccessible::doAction(const QString &actionName)
{
    // Tested again here, since the button may have been disabled after the caller read
    // actionNames().
    if (actionName == pressAction() && button()->isEnabled())
        button()->click();
}

QStringList ButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction() || key().isEmpty())
        return {};
    return {key()};
}

} // namespace keyspell
