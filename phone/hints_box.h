#pragma once
// The hints box: it shows the hint of whatever the mouse is over, or of the
// highlighted item while a menu is open, and "Right-click for help" when there
// is none. The hints are Qt's status tips, which reach the window as
// QEvent::StatusTip; the box adds what Qt does not do: the hint of what is
// under the mouse again when it moves, or when the mouse leaves a control
// for one without a hint of its own.

#include <QObject>
#include <QPoint>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace keyspell {

// Sets and reads the hint of a control (its status tip); a screen reader
// reads it as the control's description.
void setHint(QWidget *widget, const QString &hint);
QString hintOf(const QWidget *widget);

class HintsBox : public QObject {
    Q_OBJECT
public:
    // Makes the box on `window`, whose own hint shows where nothing nearer has one.
    HintsBox(QWidget *window, const QString &windowHint);

    QPlainTextEdit *box() const { return box_; }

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
    QString current_;
    bool menuOpen_ = false;
};

} // namespace keyspell
