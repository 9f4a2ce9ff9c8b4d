#pragma once
// What screen readers see of a DrawGrid: a list with one item per row, each
// named by its text and described by its place ("row 2 of 59,997"). An item
// is made only when a screen reader asks for it, so a list of a million rows
// costs nothing more. While the grid shows a status ("Working...") instead of
// rows, the list has no items and the status is its description.

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace keyspell {

class DrawGrid;

class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(DrawGrid *grid);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // The grid's rows or status changed: items handed out before are gone.
    static void rowsChanged(DrawGrid *grid);
    // The current row changed, or the grid got the focus: screen readers are
    // told which item is now selected and focused.
    static void currentRowChanged(DrawGrid *grid);

private:
    DrawGrid *grid() const;
    void forgetRows();
    void forgetRowsFarFrom(int row);

    mutable QHash<int, QAccessible::Id> rows_; // the items handed out, by row
};

// One row of a DrawGrid.
class GridRowAccessible : public QAccessibleInterface {
public:
    GridRowAccessible(DrawGrid *grid, int row) : grid_(grid), row_(row) {}

    int row() const { return row_; }
    const DrawGrid *grid() const { return grid_; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    QPointer<DrawGrid> grid_;
    int row_;
};

} // namespace keyspell
