#pragma once
// What screen readers see of the help viewer's text: a read-only document
// whose text can be read, searched and selected, and whose headings (blocks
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
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Where a heading's text starts and ends in the document.
    QRect rangeRect(int start, int end) const;

private:
    QTextEdit *textEdit() const;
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

} // namespace keyspell
