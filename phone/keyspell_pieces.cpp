/*
 * Cuts a keyspell into drawable pieces in one pass.
 */
#include "keyspell_pieces.h"

namespace keyspell {

QList<KeyspellPiece> keyspellPieces(const QString &result)
{
    // The added space ends the last piece, so indexOf always finds one; an empty result gives a
    // single blank piece.
    const QString text = result + QLatin1Char(' ');
    QList<KeyspellPiece> pieces;
    int from = 0;
    while (from < text.size()) {
        const int space = text.indexOf(QLatin1Char(' '), from);
        const QString piece = text.mid(from, space - from + 1);
        pieces.append({piece, piece.at(0) >= u'A' && piece.at(0) <= u'Z'});
        from = space + 1;
    }
    return pieces;
}

} // namespace keyspell
