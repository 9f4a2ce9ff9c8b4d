#pragma once
// How a row of the possible list is drawn: a cell of fixed size with grid
// lines below and to its right, the current row highlighted (with a dotted
// frame while the list has the focus), the text one pixel in from the cell's
// corner; the words of a Some real words keyspell in bold between plain runs
// of digits.

#include <QStyledItemDelegate>

namespace keyspell {

class PossibleListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    PossibleListDelegate(QSize cell, QObject *parent) : QStyledItemDelegate(parent), cell_(cell) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Every row the same: the cell and its grid lines.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return cell_ + QSize(1, 1); }

private:
    void drawText(QPainter &painter, const QRect &cell, const QModelIndex &index) const;

    QSize cell_;
};

} // namespace keyspell
