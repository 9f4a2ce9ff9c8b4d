#pragma once
// The hints box: it shows the hint of whatever the mouse is over, or of the
// highlighted item while a menu is open, and "Right-click for help" when there
// is none. No control shows its hint as a tooltip.

#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace keyspell {

// Sets and reads the hint of a control; a screen reader reads it as the
// control's description.
void setHint(QWidget *widget, const QString &hint);
QString hintOf(const QWidget *widget);

class HintsBox : public QObject {
    Q_OBJECT
public:
    // Makes the box on `window`, whose own hint shows where nothing nearer has one.
    HintsBox(QWidget *window, const QString &windowHint);
    ~HintsBox() override;

    QPlainTextEdit *box() const { return box_; }

    // The mouse over `widget` counts as over the window (a disabled box is no
    // control of its own to the mouse).
    void passThrough(QWidget *widget) { passThrough_.insert(widget); }
    // The hint of whatever is at a point of the window.
    QString hintAt(const QPoint &windowPoint) const;
    // Shows a hint: the application's current hint has changed.
    void showHint(const QString &hint);
    // Shows the hint under the mouse now, unless a menu is open.
    void followMouse();
    // While a menu is open its highlighted item's hint shows.
    void setMenuOpen(bool open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    QPlainTextEdit *box_;
    QString windowHint_;
    QString current_;
    bool menuOpen_ = false;
    QSet<QWidget *> passThrough_;
};

} // namespace keyspell
