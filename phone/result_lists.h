#pragma once
// The right half of the phone: the possible keyspells of the last make action
// in a list view, the keyspells the user selected in a list below it, dragging from
// one to the other, saving either list, and the question asked before
// unsaved selected keyspells would be lost.

#include "dictionary.h"
#include "generators.h"
#include "keyspell_list.h"
#include "possible_list_model.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QMimeData;
class QWidget;

namespace keyspell {

class FoldingPanel;
class PossibleListView;

class ResultLists : public QObject {
    Q_OBJECT
public:
    // Makes the lists on `window`'s right half; saving starts in `saveFolder`.
    ResultLists(QWidget *window, const std::string &dictionaryPath, const QString &saveFolder);

    FoldingPanel *panel() const { return panel_; }
    PossibleListView *possibleList() const { return grid_; }
    QListWidget *selectedList() const { return selected_; }
    QLabel *possibleLabel() const { return possibleLabel_; }
    QLabel *selectedLabel() const { return selectedLabel_; }

    // The keypad the keyspells are spelt on, and its dictionary.
    void setKeypad(KeypadKind keypad, const std::string &dictionaryPath);
    // Whether the next make action ranks by commonness, when the dictionary
    // has the levels for it (its levels file); else by length.
    void setRankCommon(bool common) { rankCommon_ = common; }
    bool rankCommon() const { return rankCommon_; }
    // Why the dictionary cannot be ranked by commonness, or "" when it can.
    QString commonRankProblem() const;

    // Makes the keyspells of `number` into the possible list, the dictionary
    // open only meanwhile; throws InOutError, leaving "Working..." shown (also
    // for a dictionary of the other keypad). Each row is `kept` (the groups
    // of the number kept as digits: "1-800-") and a keyspell.
    void make(MakeMode mode, const QString &number, const QString &kept = QString());
    // Does ahead what the first make action would otherwise do once: the
    // grid's glyphs are drawn and the ranking's memory is taken. For the
    // time after the window is shown, while the user types a number.
    void prepareFirstMake();
    ListState state() const { return model_->state(); }
    MakeMode mode() const { return mode_; }
    size_t possibleCount() const;
    // Whether All real words finds any keyspell of `number` (digits).
    bool hasAllRealWords(const QString &number);
    // A row as the list shows it and carries: the kept groups and the keyspell.
    QString possibleAt(size_t row) const;

    // Whether the lists are open, which Enter on the grid and saving the
    // selected list need.
    void setListsOpen(bool open) { listsOpen_ = open; }
    // Folded away, the lists still hold the focus but take no keys.
    bool listsOpen() const { return listsOpen_; }

    // Whether the selected list takes a drop from `source`: a row of the possible list with results.
    bool acceptsDrop(QObject *source) const;
    // Copies the grid's current row into the selected list, once.
    void addCurrentToSelected();
    QStringList selectedItems() const;
    // Whether the selected list holds keyspells added since it was last saved or cleared.
    bool selectedModified() const { return selectedModified_; }
    // A fresh opening of the lists: what is selected counts as seen.
    void forgetModified() { selectedModified_ = false; }
    // Empties the selected list, as a new number does; it stays marked as it was.
    void emptySelected();
    // The keyspell a copy takes: the selected list's current item when that
    // list has the focus, else the possible list's highlighted row; "" when none.
    QString currentKeyspell() const;
    // What a row of the possible list carries when dragged: the row for the
    // selected list, and its text for any other program.
    QMimeData *rowMimeData(int row) const;
    // Removes the selected list's current item; the list then counts as unsaved.
    void removeCurrentSelected();

    // The items of the lists' menus: "Save list" of either list, "Clear list".
    void savePossible(const QString &number);
    void saveSelected(const QString &number);
    void clearSelected();
    // Asks "Save selected keyspells first?" when there are unsaved ones;
    // answers whether the close or exit that asks may go on.
    bool confirmSaveSelected(const QString &number);

signals:
    // A keyspell was picked for the selected list; `already`: it was there.
    void keyspellPicked(const QString &keyspell, bool already);
    // The selected list's current keyspell was removed.
    void keyspellRemoved(const QString &keyspell);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString keyspellAt(size_t row) const;
    void createPossibleList();
    void createSelectedList();
    bool selectedListDragEvent(QEvent *event);
    QString askSaveName(const QString &title, const QString &number, const QString &suffix);
    void writeList(const QStringList &lines, const QString &path);

    void showState(ListState state);
    static QString stateText(ListState state);

    FoldingPanel *panel_;
    QLabel *possibleLabel_ = nullptr;
    QLabel *selectedLabel_ = nullptr;
    PossibleListModel *model_ = nullptr;
    PossibleListView *grid_ = nullptr;
    QListWidget *selected_ = nullptr;
    QString saveFolder_;
    Dictionary dictionary_;
    WordLevels levels_; // the dictionary's, read for each make action that ranks by commonness
    bool rankCommon_ = false;
    KeyspellMaker maker_;
    KeyspellList possible_;                   // the results of All real words and Just letters
    const RankedKeyspells *ranked_ = nullptr; // those of Some real words, kept by the maker
    MakeMode mode_ = MakeMode::AllReal;
    QString kept_; // written before every keyspell
    bool listsOpen_ = false;
    bool selectedModified_ = false;
};

} // namespace keyspell
