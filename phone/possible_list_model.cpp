/*
 * Holds either a single row of state text or the rows of a result list, whose texts are fetched
 * through a callback on each request. showState and showResults swap the whole content inside a
 * model reset, so indexes taken before it are void afterwards. The other methods branch on the
 * current state.
 */
#include "possible_list_model.h"

#include <QLocale>
#include <QMimeData>
#include <limits>

namespace keyspell {

void PossibleListModel::showState(ListState state, const QString &text)
{
    beginResetModel();
    state_ = state;
    stateText_ = text;
    // Dropping the callback here lets the caller change the results it reads: ResultLists::make
    // shows Working before it clears them.
    count_ = 0;
    keyspellAt_ = nullptr;
    kept_.clear();
    wordsInBold_ = false;
    endResetModel();
}

void PossibleListModel::showResults(size_t count, KeyspellAt keyspellAt, const QString &kept, bool wordsInBold)
{
    beginResetModel();
    state_ = ListState::Results;
    stateText_.clear();
    // A view counts its rows in an int.
    count_ = std::min(count, static_cast<size_t>(std::numeric_limits<int>::max()));
    keyspellAt_ = std::move(keyspellAt);
    kept_ = kept;
    wordsInBold_ = wordsInBold;
    endResetModel();
}

QString PossibleListModel::keyspellRow(int row) const
{
    // A state's row gives "" too, so row 0 of "Working..." can't be picked as a keyspell.
    if (state_ != ListState::Results || row < 0 || static_cast<size_t>(row) >= count_)
        return {};
    return kept_ + keyspellAt_(static_cast<size_t>(row));
}

int PossibleListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // The cast can't overflow, as showResults capped the count at the largest int.
    return state_ == ListState::Results ? static_cast<int>(count_) : 1;
}

QVariant PossibleListModel::data(const QModelIndex &index, int role) const
{
    // KeyspellRole calls the callback without a check of its own, so this one keeps its row in
    // range.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool results = state_ == ListState::Results;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return results ? keyspellRow(index.row()) : stateText_;
    case Qt::AccessibleDescriptionRole:
        return results ? tr("row %1 of %2").arg(QLocale().toString(index.row() + 1), QLocale().toString(rowCount()))
                       : QString();
    case KeptRole: return results ? kept_ : QString();
    case KeyspellRole: return results ? keyspellAt_(static_cast<size_t>(index.row())) : stateText_;
    case WordsInBoldRole: return results && wordsInBold_;
    default: return {};
    }
}

Qt::ItemFlags PossibleListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (state_ == ListState::Results)
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList PossibleListModel::mimeTypes() const
{
    return {QString::fromLatin1(RowMimeType), QStringLiteral("text/plain")};
}

QMimeData *PossibleListModel::mimeData(const QModelIndexList &indexes) const
{
    // With null returned, the view starts no drag.
    if (indexes.isEmpty() || state_ != ListState::Results)
        return nullptr;
    const int row = indexes.first().row();
    // The caller takes ownership of the new object.
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(RowMimeType), QByteArray::number(row));
    data->setText(keyspellRow(row)); // for an editor or a browser
    return data;
}

} // namespace keyspell
