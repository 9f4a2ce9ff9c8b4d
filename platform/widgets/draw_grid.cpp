/*
 * Keeps one column of rows in step with a vertical scroll bar, paints the rows in view and moves
 * the current row by mouse and keys. The scroll bar's value decides topRow_: scrollToRow moves the
 * bar, and scrollContentsBy copies its value back. Clicks and movement keys go through setRow,
 * which clamps, scrolls into view, repaints and then tells GridAccessible. Painting, hit testing
 * and scrolling all measure in rowPitch(), a row's height plus the line below it.
 */
#include "draw_grid.h"

#include "grid_accessible.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace keyspell {

DrawGrid::DrawGrid(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setTracking(true);
    verticalScrollBar()->setSingleStep(1);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // paintEvent fills the whole viewport itself, so Qt need not clear it first.
    viewport()->setAutoFillBackground(false);
}

void DrawGrid::setColumnWidth(int width)
{
    columnWidth_ = width;
    viewport()->update();
}

void DrawGrid::setRowHeight(int height)
{
    rowHeight_ = height;
    updateScrollBar();
    viewport()->update();
}

void DrawGrid::setRowCount(int count)
{
    // At least one row keeps the upper bound of the clamp below from falling under its lower
    // bound, so a count of 0 leaves row 0 current.
    rowCount_ = std::max(1, count);
    row_ = std::clamp(row_, 0, rowCount_ - 1);
    updateScrollBar();
    viewport()->update();
    GridAccessible::rowsChanged(this);
}

void DrawGrid::setRow(int row)
{
    row_ = std::clamp(row, 0, rowCount_ - 1);
    scrollToRow(row_);
    viewport()->update();
    // Every move is told, even to the row already current: Home on the first
    // row is read again, as a list box does.
    GridAccessible::currentRowChanged(this);
}

void DrawGrid::setStatus(const QString &status, bool busy)
{
    // An unchanged status must not drop the row items that screen readers hold or send them events
    // again.
    if (status == status_ && busy == busy_)
        return;
    status_ = status;
    busy_ = busy;
    GridAccessible::rowsChanged(this);
}

// Counts whole rows, but at least 1 so that paging still moves in a tiny view. With a pitch of 25,
// a viewport 110 high gives 4.
int DrawGrid::visibleRowCount() const { return std::max(1, viewport()->height() / rowPitch()); }

int DrawGrid::rowAt(const QPoint &viewportPoint) const
{
    // A negative y has to be refused here: division truncates toward zero, so -5 / 25 would pass
    // for the top row. The line under a row counts as part of that row.
    if (viewportPoint.y() < 0 || viewportPoint.x() < 0 || viewportPoint.x() >= columnWidth_ + lineWidth_)
        return -1;
    const int row = topRow_ + viewportPoint.y() / rowPitch();
    return row < rowCount_ ? row : -1;
}

QRect DrawGrid::cellRect(int row) const { return QRect(0, (row - topRow_) * rowPitch(), columnWidth_, rowHeight_); }

void DrawGrid::refresh() { viewport()->repaint(); }

void DrawGrid::updateScrollBar()
{
    QScrollBar *bar = verticalScrollBar();
    const int visible = visibleRowCount();
    // The last value puts the final rows at the bottom: 100 rows with 4 visible give 0 to 96.
    // Shrinking the range can pull the bar's value down, so topRow_ is read only afterwards.
    bar->setRange(0, std::max(0, rowCount_ - visible));
    bar->setPageStep(visible);
    topRow_ = bar->value();
}

void DrawGrid::scrollToRow(int row)
{
    // Scrolls no further than needed. From top row 0 with 4 visible, going to row 10 sets the bar
    // to 7 and shows rows 7 to 10; a row already whole in view moves nothing.
    QScrollBar *bar = verticalScrollBar();
    if (row < topRow_)
        bar->setValue(row);
    else if (row >= topRow_ + visibleRowCount())
        bar->setValue(row - visibleRowCount() + 1);
}

void DrawGrid::scrollContentsBy(int, int)
{
    // The bar counts in rows, so its value is the top row itself and the deltas are not needed.
    topRow_ = verticalScrollBar()->value();
    viewport()->update();
}

void DrawGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void DrawGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QColor background = palette().color(QPalette::Base);
    painter.fillRect(viewport()->rect(), background);
    const QColor lines(128, 128, 128);
    // Includes the row cut off by the bottom edge: 110 / 25 is 4, so five rows are drawn from
    // topRow_ though only four fit whole.
    const int last = std::min(rowCount_ - 1, topRow_ + viewport()->height() / rowPitch());
    for (int row = topRow_; row <= last; ++row) {
        const QRect cell = cellRect(row);
        GridCellState state;
        state.selected = row == row_;
        state.focused = state.selected && hasFocus();
        painter.save();
        // The current cell is drawn selected, focused or not; every cell gets its brush first.
        const bool highlighted = state.selected;
        painter.fillRect(cell, highlighted ? palette().color(QPalette::Highlight) : background);
        painter.setPen(highlighted ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
        painter.setBrush(highlighted ? palette().color(QPalette::Highlight) : background);
        painter.setFont(font());
        if (drawer_)
            drawer_(painter, 0, row, cell, state);
        // Undoes whatever the drawer did to the painter before the focus frame and lines are
        // drawn.
        painter.restore();
        if (state.focused) {
            painter.save();
            QPen dotted(palette().color(QPalette::HighlightedText));
            dotted.setStyle(Qt::DotLine);
            painter.setPen(dotted);
            painter.setBrush(Qt::NoBrush);
            // A one-pixel outline reaches one pixel past its rectangle to the right and below,
            // hence the -1 to stay inside the cell.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            painter.restore();
        }
        painter.fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width() + lineWidth_, lineWidth_), lines);
        painter.fillRect(QRect(cell.right() + 1, cell.top(), lineWidth_, cell.height()), lines);
    }
}

void DrawGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Focus is taken before the row moves, so that setRow finds the grid focused and reports the
    // new row as focused too.
    setFocus(Qt::MouseFocusReason);
    const int row = rowAt(at);
    if (row >= 0 && event->button() == Qt::LeftButton)
        setRow(row);
    // Sent after the row has moved, so receivers see the new current row. It is also sent for
    // other buttons and for presses beside the rows, which leave the current row alone.
    emit cellPressed(event->buttons(), event->modifiers(), at);
    QAbstractScrollArea::mousePressEvent(event);
}

void DrawGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rowAt(event->position().toPoint()) >= 0)
        emit cellDoubleClicked();
}

void DrawGrid::keyPressEvent(QKeyEvent *event)
{
    // The sums below may leave the valid range, as setRow clamps them: from row 2, a page of 4 up
    // asks for -2 and lands on row 0.
    const int page = visibleRowCount();
    switch (event->key()) {
    case Qt::Key_Up: setRow(row_ - 1); break;
    case Qt::Key_Down: setRow(row_ + 1); break;
    case Qt::Key_PageUp: setRow(row_ - page); break;
    case Qt::Key_PageDown: setRow(row_ + page); break;
    case Qt::Key_Home: setRow(0); break;              // one column: the first row
    case Qt::Key_End: setRow(rowCount_ - 1); break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DrawGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    GridAccessible::currentRowChanged(this); // the list got the focus: its current row is what the user is on
}

void DrawGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // Takes away the dotted focus frame; the highlight stays.
    viewport()->update();
}

} // namespace keyspell
