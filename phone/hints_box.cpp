#include "hints_box.h"

#include "phone_style.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QWidget>

namespace keyspell {

void setHint(QWidget *widget, const QString &hint)
{
    widget->setProperty("keyspellHint", hint);
    widget->setAccessibleDescription(hint);
}

QString hintOf(const QWidget *widget) { return widget->property("keyspellHint").toString(); }

HintsBox::HintsBox(QWidget *window, const QString &windowHint) : QObject(window), window_(window), windowHint_(windowHint)
{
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
    passThrough(box_);
    qApp->installEventFilter(this);
}

HintsBox::~HintsBox()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QString HintsBox::hintAt(const QPoint &windowPoint) const
{
    const QRegion shape = window_->mask();
    if (!shape.isEmpty() && !shape.contains(windowPoint))
        return QString(); // outside the shape: not over the window at all
    QWidget *widget = window_->childAt(windowPoint);
    for (QWidget *w = widget; w && w != window_; w = w->parentWidget())
        if (passThrough_.contains(w))
            return windowHint_;
    for (QWidget *w = widget; w && w != window_; w = w->parentWidget())
        if (!hintOf(w).isEmpty())
            return hintOf(w);
    return windowHint_;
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

bool HintsBox::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    const QEvent::Type type = event->type();
    if (widget->window() != window_) {
        // A dialog, message box or menu closing leaves the mouse over whatever is under it now.
        if (type == QEvent::Hide && widget->isWindow())
            followMouse();
        // Over a menu: the hint of the item under the mouse, greyed or not (a
        // greyed item's hint says what it would do); over a separator or off
        // the items, none.
        if (type == QEvent::MouseMove && menuOpen_) {
            if (auto *menu = qobject_cast<QMenu *>(widget)) {
                const QAction *item = menu->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint());
                showHint(item && !item->isSeparator() ? item->statusTip() : QString());
            }
        }
        return false;
    }
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::Enter:
        followMouse();
        return false;
    case QEvent::Leave:
        if (widget == window_)
            followMouse();
        return false;
    case QEvent::ToolTip:
        return true; // hints show in the hints box only
    default:
        return false;
    }
}

} // namespace keyspell
