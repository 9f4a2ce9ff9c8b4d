#pragma once
// The possible keyspells as an item model: one row per keyspell of the last
// make action, each row's text made only when a view or a screen reader asks
// for it, so a list of tens of thousands of rows costs nothing until shown.
// Before there are results the list has one row, its state ("Working...").

#include <QAbstractListModel>
#include <QString>
#include <functional>

namespace keyspell {

// What the possible list shows.
enum class ListState { Ready, Working, None, Results };

class PossibleListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // What a row holds beside its text (Qt::DisplayRole, the kept digits and the keyspell).
    enum Role {
        KeptRole = Qt::UserRole, // the groups of the number kept as digits ("1-800-")
        KeyspellRole,            // the keyspell alone
        WordsInBoldRole,         // whether its words are drawn in bold (Some real words)
    };
    static constexpr char RowMimeType[] = "application/x-keyspell-row";

    using KeyspellAt = std::function<QString(size_t row)>;

    using QAbstractListModel::QAbstractListModel;

    // One row showing the state's text.
    void showState(ListState state, const QString &text);
    // `count` rows, row r showing `kept` followed by keyspellAt(r).
    void showResults(size_t count, KeyspellAt keyspellAt, const QString &kept, bool wordsInBold);
    ListState state() const { return state_; }
    QString stateText() const { return stateText_; }
    // The text of a row of results; "" for a state's row or a row out of range.
    QString keyspellRow(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    // A dragged row carries its number for the selected list and its text for any other program.
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    ListState state_ = ListState::Ready;
    QString stateText_;
    size_t count_ = 0;
    KeyspellAt keyspellAt_;
    QString kept_;
    bool wordsInBold_ = false;
};

} // namespace keyspell
