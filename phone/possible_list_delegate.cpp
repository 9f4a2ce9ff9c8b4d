/*
 * Paints one cell of the possible keyspells: background, text, focus outline and then grid lines.
 * Colours and font come from the view, or from the option when there is no view. paint() sets the
 * pen, brush and font that drawText() relies on, and drawText() chooses by the model's roles
 * between clipped plain text and pieces with bold words.
 */
#include "possible_list_delegate.h"

#include "keyspell_pieces.h"
#include "possible_list_model.h"

#include <QPainter>

namespace keyspell {

void PossibleListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QWidget *view = option.widget;
    const QPalette palette = view ? view->palette() : option.palette;
    const QColor background = palette.color(QPalette::Base);
    const QRect cell(option.rect.topLeft(), cell_);
    const bool highlighted = option.state & QStyle::State_Selected;
    painter->save();
    painter->fillRect(cell, highlighted ? palette.color(QPalette::Highlight) : background);
    painter->setPen(highlighted ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
    // drawText() fills the cell with this brush before drawing bold pieces, so it must match the
    // fill above.
    painter->setBrush(highlighted ? palette.color(QPalette::Highlight) : background);
    painter->setFont(view ? view->font() : option.font);
    drawText(*painter, cell, index);
    painter->restore();
    if (highlighted && (option.state & QStyle::State_HasFocus)) {
        painter->save();
        QPen dotted(palette.color(QPalette::HighlightedText));
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than given; the -1 keeps
        // the outline inside the cell.
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
        painter->restore();
    }
    const QColor lines(128, 128, 128);
    // The lines lie just outside the cell, over text that ran past it: for a 100 by 16 cell at (0,
    // 0), y 16 from x 0 to 100, and x 100 from y 0 to 15.
    painter->fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width() + 1, 1), lines);
    painter->fillRect(QRect(cell.right() + 1, cell.top(), 1, cell.height()), lines);
}

void PossibleListDelegate::drawText(QPainter &painter, const QRect &cell, const QModelIndex &index) const
{
    const QPoint start = cell.topLeft() + QPoint(1, 1);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (!index.data(PossibleListModel::WordsInBoldRole).toBool()) {
        painter.save();
        painter.setClipRect(cell, Qt::IntersectClip);
        painter.drawText(QRect(start, cell.bottomRight()), flags, index.data(Qt::DisplayRole).toString());
        painter.restore();
        return;
    }
    // The kept digits plain, then words in bold between plain runs of digits,
    // each piece keeping its space; the pieces run on past the cell.
    const QString kept = index.data(PossibleListModel::KeptRole).toString();
    const QString keyspell = index.data(PossibleListModel::KeyspellRole).toString();
    painter.fillRect(cell, painter.brush());
    const QFont plain = painter.font();
    QFont bold = plain;
    bold.setBold(true);
    const QFontMetrics plainMetrics(plain), boldMetrics(bold);
    int x = start.x();
    if (!kept.isEmpty()) {
        const int width = plainMetrics.horizontalAdvance(kept);
        painter.drawText(QRect(x, start.y(), width + 1, plainMetrics.height()), flags, kept);
        // Only the advance moves x, not the rectangle's spare pixel: digits 24 wide starting at 1
        // put the next piece at 25.
        x += width;
    }
    for (const KeyspellPiece &piece : keyspellPieces(keyspell)) {
        painter.setFont(piece.word ? bold : plain);
        const QFontMetrics &metrics = piece.word ? boldMetrics : plainMetrics;
        const int width = metrics.horizontalAdvance(piece.text);
        painter.drawText(QRect(x, start.y(), width + 1, metrics.height()), flags, piece.text);
        x += width;
    }
    painter.setFont(plain);
}

} // namespace keyspell
