#include "possible_list_view.h"

#include "accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <iterator>

namespace keyspell {

PossibleListView::PossibleListView(QWidget *parent) : QListView(parent)
{
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

int PossibleListView::rowCount() const { return model() ? model()->rowCount() : 0; }

int PossibleListView::row() const { return std::max(0, currentIndex().row()); }

void PossibleListView::setRow(int row)
{
    if (rowCount() == 0)
        return;
    const QModelIndex index = model()->index(std::clamp(row, 0, rowCount() - 1), 0);
    setCurrentIndex(index);
    scrollTo(index);
}

QRect PossibleListView::cellRect(int row) const { return model() ? visualRect(model()->index(row, 0)) : QRect(); }

void PossibleListView::refresh()
{
    executeDelayedItemsLayout();
    viewport()->repaint();
}

QModelIndex PossibleListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // A page is the rows that fit whole in the view.
    if ((action == MovePageUp || action == MovePageDown) && rowCount() > 0) {
        const int pitch = std::max(1, sizeHintForRow(0));
        const int page = std::max(1, viewport()->height() / pitch);
        const int row = std::clamp(this->row() + (action == MovePageUp ? -page : page), 0, rowCount() - 1);
        return model()->index(row, 0);
    }
    return QListView::moveCursor(action, modifiers);
}

QItemSelectionModel::SelectionFlags PossibleListView::selectionCommand(const QModelIndex &index, const QEvent *) const
{
    // Neither Ctrl nor a click beside the rows leaves the list without a selected row.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void PossibleListView::mousePressEvent(QMouseEvent *event)
{
    // Only the left button moves the current row; the right one opens the menu of the row that is current.
    if (event->button() != Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void PossibleListView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    tellCurrentItem(this); // coming back to the list, the user hears where in it they are
}

void PossibleListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    // A move that stays on its row (Home on the first, Down on the last) reads the row again.
    static const int moves[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    if (currentIndex() == before && std::find(std::begin(moves), std::end(moves), event->key()) != std::end(moves))
        tellCurrentItem(this);
}

void PossibleListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The press before made the row current.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit rowDoubleClicked();
    event->accept();
}

} // namespace keyspell
