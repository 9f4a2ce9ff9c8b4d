#pragma once
// The possible list's view: a list of rows of one size that scrolls by whole
// rows, whose current row is always the selected one, and whose rows drag
// out as copies. Letters typed into it do not search it: the phone's keys
// have their own meanings.

#include <QListView>

namespace keyspell {

class PossibleListView : public QListView {
    Q_OBJECT
public:
    explicit PossibleListView(QWidget *parent = nullptr);

    int rowCount() const;
    // The current row, 0 when there is none.
    int row() const;
    void setRow(int row);
    // A row's place in the viewport.
    QRect cellRect(int row) const;
    // Lays the rows out and paints them now, not later.
    void refresh();

    void keyboardSearch(const QString &) override {}

signals:
    // A double click with the left button on a row, which is the current one.
    void rowDoubleClicked();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace keyspell
