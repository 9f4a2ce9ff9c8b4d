#pragma once
// How a "Some real words" keyspell is drawn: cut after every space, each piece
// keeping its space; pieces that begin with a letter are words, shown in bold.

#include <QList>
#include <QString>

namespace keyspell {

struct KeyspellPiece {
    QString text;
    bool word;
};

QList<KeyspellPiece> keyspellPieces(const QString &result);

} // namespace keyspell
