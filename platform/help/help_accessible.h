#pragma once
// What screen readers see of the help viewer's text: a read-only document
// whose text can be read line by line, searched and selected (a table's cells
// read as text, separated by tabs, each row a line), and whose headings (blocks
// with a heading level) are its children, each named by its text and
// described by its level, so a reader can list them and jump between them.

#include <QAccessibleWidget>
#include <QList>

class QTextDocument;
class QTextEdit;

namespace keyspell {

class HelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextAccessible(QTextEdit *text);
    ~HelpTextAccessible() override;

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The text
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString text(int startOffset, int endOffset) const override;
    // Lines are the lines as shown, and a table's row as one line of its cells.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Where a heading's text starts and ends in the document.
    QRect rangeRect(int start, int end) const;

private:
    QTextEdit *textEdit() const;
    // The line around `offset`: [*start, *end), its line break included, so
    // that the lines follow each other without a gap.
    void lineAt(int offset, int *start, int *end) const;
    void findHeadings() const;
    void forgetHeadings() const;

    struct Heading {
        int start, end, level;
        QAccessible::Id id;
    };
    mutable QList<Heading> headings_;
    mutable const QTextDocument *document_ = nullptr; // each topic has a document of its own
    mutable int revision_ = -1;
};

// Makes screen readers read every help viewer's text through HelpTextAccessible;
// once is enough, more is harmless.
void installHelpAccessibleInterface();

} // namespace keyspell
