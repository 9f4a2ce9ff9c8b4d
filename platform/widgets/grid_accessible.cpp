/*
 * Shows a DrawGrid to screen readers as a list whose row objects are made on request, registered
 * with QAccessible and remembered by id in rows_. The grid calls rowsChanged when its count or
 * status changes, which deletes those objects, and currentRowChanged when the user's place moves,
 * which fetches the current row through child() and announces it. Row objects keep no copy of the
 * grid's data; they read it when asked and check isValid() first, since the grid or the row may be
 * gone.
 */
#include "grid_accessible.h"

#include "accessibility.h"
#include "draw_grid.h"
#include "folding_panel.h"

#include <QCoreApplication>
#include <QLocale>

namespace keyspell {

namespace {

// How many items may be handed out before those far from the current row are dropped.
constexpr int KeptRows = 256;

QString groupedNumber(int number)
{
    QLocale locale;
    // Turns grouping on even where the locale's options leave it out.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

} // namespace

GridAccessible::GridAccessible(DrawGrid *grid) : QAccessibleWidget(grid, QAccessible::List) {}

DrawGrid *GridAccessible::grid() const { return static_cast<DrawGrid *>(widget()); }

// While a status is set there are no children, which also makes child, childAt and focusChild
// return null.
int GridAccessible::childCount() const { return grid()->status().isEmpty() ? grid()->rowCount() : 0; }

QAccessibleInterface *GridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // The id may outlive its object; if the lookup gives null, a new row is made below and
    // replaces the entry.
    if (const auto found = rows_.constFind(index); found != rows_.cend())
        if (QAccessibleInterface *row = QAccessible::accessibleInterface(*found))
            return row;
    // Pruning comes before the insertion and is given the index asked for, so its neighbours
    // survive. KeptRows triggers pruning but is no hard limit, as near rows stay.
    if (rows_.size() >= KeptRows)
        const_cast<GridAccessible *>(this)->forgetRowsFarFrom(index);
    auto *row = new GridRowAccessible(grid(), index);
    // Registering hands the object to Qt's accessibility cache; it is deleted later through its
    // id.
    rows_.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int GridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *row = dynamic_cast<const GridRowAccessible *>(child);
    // Foreign interfaces, rows of another grid and rows no longer valid give -1.
    return row && row->grid() == grid() && row->isValid() ? row->row() : -1;
}

QAccessibleInterface *GridAccessible::childAt(int x, int y) const
{
    if (childCount() == 0)
        return nullptr;
    const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
    // rowAt does not check the viewport's lower edge, so without this test a point below it could
    // hit a row scrolled out of sight.
    const int row = grid()->viewport()->rect().contains(at) ? grid()->rowAt(at) : -1;
    return row >= 0 ? child(row) : nullptr;
}

QAccessibleInterface *GridAccessible::focusChild() const
{
    return grid()->hasFocus() && childCount() > 0 ? child(grid()->row()) : nullptr;
}

QString GridAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description && !grid()->status().isEmpty())
        return grid()->status();
    return QAccessibleWidget::text(t);
}

QAccessible::State GridAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.busy = grid()->isBusy();
    if (isFoldedAway(grid())) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

void GridAccessible::forgetRows()
{
    // Deletes the row objects as well as the entries, so a pointer got from child() must not be
    // used after this.
    for (const QAccessible::Id id : std::as_const(rows_))
        QAccessible::deleteAccessibleInterface(id);
    rows_.clear();
}

void GridAccessible::forgetRowsFarFrom(int row)
{
    // The rows on show and those around the current one stay: a screen reader is likely to hold them.
    const int top = grid()->topRow(), visible = grid()->visibleRowCount();
    const int current = grid()->row();
    const auto near = [&](int r) {
        // For index 500 with row 10 current and rows 0 to 19 on show, rows 469 to 531 and 0 to 41
        // stay.
        return std::abs(r - row) < 32 || std::abs(r - current) < 32 || (r >= top && r < top + visible);
    };
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (near(it.key())) {
            ++it;
        } else {
            QAccessible::deleteAccessibleInterface(it.value());
            it = rows_.erase(it);
        }
    }
}

void GridAccessible::rowsChanged(DrawGrid *grid)
{
    if (!screenReadersListen())
        return;
    // Old rows go before the reset is announced, so a reader that asks again at once gets fresh
    // ones.
    if (auto *list = dynamic_cast<GridAccessible *>(QAccessible::queryAccessibleInterface(grid)))
        list->forgetRows();
    QAccessibleTableModelChangeEvent reset(grid, QAccessibleTableModelChangeEvent::ModelReset);
    tellScreenReaders(&reset);
    QAccessibleEvent description(grid, QAccessible::DescriptionChanged);
    tellScreenReaders(&description);
    QAccessible::State busy;
    // In this event a set bit means that the flag may have changed, not that the grid is busy; the
    // value comes from state().
    busy.busy = true;
    QAccessibleStateChangeEvent busyChanged(grid, busy);
    tellScreenReaders(&busyChanged);
}

void GridAccessible::currentRowChanged(DrawGrid *grid)
{
    // Rows folded away are not told, though the grid keeps the focus there.
    if (!screenReadersListen() || !grid->status().isEmpty() || isFoldedAway(grid))
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface *row = list ? list->child(grid->row()) : nullptr;
    if (!row)
        return;
    QAccessibleEvent selection(row, QAccessible::Selection);
    tellScreenReaders(&selection);
    // If the grid lacks the focus, only the selection is told, so a row set by the program does
    // not claim the focus.
    if (grid->hasFocus()) {
        QAccessibleEvent focus(row, QAccessible::Focus);
        tellScreenReaders(&focus);
    }
}

// ---- One row ----

bool GridRowAccessible::isValid() const
{
    // Fails once the grid is destroyed, a status replaces the rows or the count shrinks to row_ or
    // below.
    return grid_ && grid_->status().isEmpty() && row_ < grid_->rowCount();
}

QWindow *GridRowAccessible::window() const
{
    return grid_ ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface *GridRowAccessible::parent() const
{
    return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

QString GridRowAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return grid_->rowText(row_);
    case QAccessible::Description:
        return QCoreApplication::translate("keyspell::DrawGrid", "row %1 of %2")
            .arg(groupedNumber(row_ + 1), groupedNumber(grid_->rowCount()));
    default:
        return {};
    }
}

QRect GridRowAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect cell = grid_->cellRect(row_);
    // A row scrolled out of view still gets a rectangle, lying outside the viewport; state() marks
    // it offscreen.
    return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State GridRowAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = row_ == grid_->row();
    state.focused = state.selected && grid_->hasFocus();
    // Only rows that fit whole count as on show, so one cut off at the bottom is reported
    // offscreen.
    const bool onShow = row_ >= grid_->topRow() && row_ < grid_->topRow() + grid_->visibleRowCount();
    if (!onShow || isFoldedAway(grid_) || !grid_->isVisible())
        state.offscreen = true;
    // Scrolling a row away makes it offscreen only; a folded or hidden grid makes it invisible as
    // well.
    if (isFoldedAway(grid_) || !grid_->isVisible())
        state.invisible = true;
    return state;
}

} // namespace keyspell
