#include "hints_box.h"

#include "phone_style.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QStatusTipEvent>
#include <QPlainTextEdit>
#include <QWidget>

namespace keyspell {

void setHint(QWidget *widget, const QString &hint)
{
    widget->setStatusTip(hint);
    widget->setAccessibleDescription(hint);
}

QString hintOf(const QWidget *widget) { return widget->statusTip(); }

HintsBox::HintsBox(QWidget *window, const QString &windowHint) : QObject(window), window_(window)
{
    window->setStatusTip(windowHint);
    box_ = new QPlainTextEdit(window);
    box_->setObjectName(QStringLiteral("hintsBox"));
    box_->setGeometry(16, 350, 139, 65);
    box_->setFont(arialPixels(12));
    box_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->setReadOnly(true);
    box_->setEnabled(false);
    box_->setFocusPolicy(Qt::NoFocus);
    box_->setContextMenuPolicy(Qt::NoContextMenu);
    box_->setAccessibleName(tr("Hints"));
    setColors(box_, PhoneColors::Lime, PhoneColors::Grey);
    box_->setPlainText(tr("Grab the phone by its \ncaption to move it. \nRight-click for help."));
    window->installEventFilter(this);
}

QString HintsBox::hintAt(const QPoint &windowPoint) const
{
    const QRegion shape = window_->mask();
    if (!shape.isEmpty() && !shape.contains(windowPoint))
        return QString(); // outside the shape: not over the window at all
    // Disabled keys have their hints too; the disabled boxes have none, so
    // over them the window's shows, as over the title and the black frame.
    for (QWidget *w = window_->childAt(windowPoint); w && w != window_; w = w->parentWidget())
        if (!hintOf(w).isEmpty())
            return hintOf(w);
    return window_->statusTip();
}

void HintsBox::showHint(const QString &hint)
{
    if (hint == current_)
        return;
    current_ = hint;
    box_->setPlainText(hint.isEmpty() ? tr("Right-click for help") : hint);
}

void HintsBox::followMouse()
{
    if (menuOpen_)
        return;
    const QPoint at = window_->mapFromGlobal(QCursor::pos());
    showHint(window_->rect().contains(at) ? hintAt(at) : QString());
}

void HintsBox::setMenuOpen(bool open)
{
    menuOpen_ = open;
    if (open)
        showHint(QString());
    else
        followMouse();
}

bool HintsBox::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::StatusTip: {
        // Qt tells a control's hint as the mouse enters it, an empty one as
        // it leaves, and a menu item's as it is highlighted.
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        if (!tip.isEmpty() || menuOpen_)
            showHint(tip);
        else
            followMouse();
        return true;
    }
    case QEvent::MouseMove: // over the window, or a control that leaves the mouse to it
        followMouse();
        return false;
    default: return false;
    }
}

} // namespace keyspell
