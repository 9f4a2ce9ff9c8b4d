#pragma once
// What screen readers see of a SpeedButton: a push button named by its
// accessible name or caption, that can be pressed, and that tells the key
// which does the same (Alt+A, Ctrl+B, #, ...): its default action's shortcut.

#include <QAccessibleWidget>

namespace keyspell {

class SpeedButton;

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(SpeedButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    SpeedButton *button() const;
    // The key of the button's default action, as the user reads it.
    QString key() const;
};

} // namespace keyspell
