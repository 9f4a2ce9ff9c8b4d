#pragma once
// A one-column draw grid: fixed-height rows that the owner draws, grid lines,
// a current row, and a vertical scroll bar that moves by whole rows. Only the
// visible rows are drawn, so a grid of any length costs nothing until shown.
// Screen readers see it as a list whose rows are made only when asked for
// (grid_accessible.h); a status such as "Working..." stands in for the rows.

#include <QAbstractScrollArea>
#include <functional>

namespace keyspell {

struct GridCellState {
    bool selected = false;
    bool focused = false;
};

class DrawGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Draws one cell; the painter holds the brush and pen the grid prepared for it.
    using CellDrawer = std::function<void(QPainter &, int column, int row, const QRect &, GridCellState)>;

    explicit DrawGrid(QWidget *parent = nullptr);

    void setCellDrawer(CellDrawer drawer) { drawer_ = std::move(drawer); }
    void setColumnWidth(int width);
    void setRowHeight(int height);
    int rowHeight() const { return rowHeight_; }

    int rowCount() const { return rowCount_; }
    void setRowCount(int count); // at least one row
    int row() const { return row_; }
    void setRow(int row);
    int topRow() const { return topRow_; }
    // How many rows fit whole in the view.
    int visibleRowCount() const;
    // The row at a point of the viewport, or -1 below the last row.
    int rowAt(const QPoint &viewportPoint) const;
    QRect cellRect(int row) const; // in viewport coordinates
    // Paints now, not later.
    void refresh();

    // The text of a row as a screen reader reads it.
    using RowText = std::function<QString(int row)>;
    void setRowText(RowText rowText) { rowText_ = std::move(rowText); }
    QString rowText(int row) const { return rowText_ ? rowText_(row) : QString(); }
    // What the grid shows instead of rows ("Working...", say), or "" when
    // its rows are real; busy while work is going on.
    void setStatus(const QString &status, bool busy = false);
    QString status() const { return status_; }
    bool isBusy() const { return busy_; }

signals:
    void cellPressed(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &viewportPoint);
    void cellDoubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updateScrollBar();
    void scrollToRow(int row);
    int rowPitch() const { return rowHeight_ + lineWidth_; }

    CellDrawer drawer_;
    RowText rowText_;
    QString status_;
    bool busy_ = false;
    int columnWidth_ = 64;
    int rowHeight_ = 24;
    int lineWidth_ = 1;
    int rowCount_ = 1;
    int row_ = 0;
    int topRow_ = 0;
};

} // namespace keyspell
