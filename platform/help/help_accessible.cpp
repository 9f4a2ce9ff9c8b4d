/*
 * Presents the help window's text edit to assistive technology as a read-only document whose
 * children are its headings. Qt calls the factory installed at the end, which wraps the widget in
 * a HelpTextAccessible. The child methods first call findHeadings, which rebuilds the list when
 * the document has changed; each heading keeps a range and a level and calls back to the
 * HelpTextAccessible for its text and rectangle. Offsets are positions in the QTextDocument, and
 * text() returns one character for each position, so offsets from one method fit the others.
 */
#include "help_accessible.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextTable>

namespace keyspell {

namespace {

// The characters that mark a table's cells in a document's text: one before
// each cell, one after the last.
constexpr QChar CellStart(0xfdd0);
constexpr QChar CellsEnd(0xfdd1);

// One heading of the help text.
class HeadingAccessible : public QAccessibleInterface {
public:
    HeadingAccessible(QTextEdit *text, int start, int end, int level)
        : text_(text), start_(start), end_(end), level_(level)
    {
    }

    // text_ turns null when the text edit is destroyed, so a heading that outlives it reports
    // itself invalid instead of reaching into freed memory.
    bool isValid() const override { return text_; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return text_ ? text_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return text_ ? QAccessible::queryAccessibleInterface(text_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!text_)
            return {};
        if (t == QAccessible::Name)
            return helpText()->text(start_, end_);
        if (t == QAccessible::Description)
            return QCoreApplication::translate("keyspell::HelpBrowser", "heading level %1").arg(level_);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return text_ ? helpText()->rangeRect(start_, end_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Heading; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        const QRect global = rect();
        // rect() is in screen coordinates, so its corner is mapped back before the comparison with
        // the viewport; the size stays the same. A missing text edit counts as off screen and must
        // be tested first.
        state.offscreen = !text_ || !text_->viewport()->rect().intersects(
                                        QRect(text_->viewport()->mapFromGlobal(global.topLeft()), global.size()));
        return state;
    }

private:
    // Callers test text_ first. The cast relies on the factory below, which gives a HelpBrowser a
    // HelpTextAccessible.
    HelpTextAccessible *helpText() const
    {
        return static_cast<HelpTextAccessible *>(QAccessible::queryAccessibleInterface(text_.data()));
    }

    QPointer<QTextEdit> text_;
    // A half-open range of document positions, fixed at creation; after a change of text the
    // heading is replaced, not updated.
    int start_, end_, level_;
};

} // namespace

HelpTextAccessible::HelpTextAccessible(QTextEdit *text) : QAccessibleWidget(text, QAccessible::Document) {}

// The headings handed out stay with Qt's cache, which deletes them last; without
// their text they are no longer valid.
HelpTextAccessible::~HelpTextAccessible() = default;

QTextEdit *HelpTextAccessible::textEdit() const { return static_cast<QTextEdit *>(widget()); }

// The result is a void pointer, so the cast to the text interface must come first: that base may
// lie at another address than the start of the object.
void *HelpTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State HelpTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

// ---- The headings ----

void HelpTextAccessible::forgetHeadings() const
{
    // This destroys the heading objects as well, so a pointer got from child() does not outlast a
    // change of the document.
    for (const Heading &heading : std::as_const(headings_))
        QAccessible::deleteAccessibleInterface(heading.id);
    headings_.clear();
}

void HelpTextAccessible::findHeadings() const
{
    // Each new topic is a new document text: its headings are found afresh.
    const QTextDocument *document = textEdit()->document();
    // Both are compared: another document may have the same revision, and the same document gets a
    // new one when its content changes.
    if (document == document_ && document->revision() == revision_)
        return;
    forgetHeadings();
    document_ = document;
    revision_ = document->revision();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // A block's length counts its separator, so a heading block without text has length 1 and
        // is left out. "Keys" at position 10 has length 5 and gives the range 10 to 14.
        if (level > 0 && block.length() > 1) {
            const int start = block.position(), end = block.position() + block.length() - 1;
            auto *heading = new HeadingAccessible(textEdit(), start, end, level);
            // Qt's cache takes ownership of the heading here; the list keeps its id.
            headings_.append({start, end, level, QAccessible::registerAccessibleInterface(heading)});
        }
    }
}

int HelpTextAccessible::childCount() const
{
    findHeadings();
    return static_cast<int>(headings_.size());
}

QAccessibleInterface *HelpTextAccessible::child(int index) const
{
    findHeadings();
    return index >= 0 && index < headings_.size() ? QAccessible::accessibleInterface(headings_.at(index).id) : nullptr;
}

int HelpTextAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    findHeadings();
    for (int i = 0; i < headings_.size(); ++i)
        if (QAccessible::accessibleInterface(headings_.at(i).id) == child)
            return i;
    return -1;
}

// ---- The text ----

void HelpTextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const QTextCursor cursor = textEdit()->textCursor();
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int HelpTextAccessible::selectionCount() const { return textEdit()->textCursor().hasSelection() ? 1 : 0; }

// The text edit holds one selection, so adding one replaces it.
void HelpTextAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void HelpTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = textEdit()->textCursor();
    cursor.clearSelection();
    textEdit()->setTextCursor(cursor);
}

void HelpTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int last = characterCount();
    QTextCursor cursor = textEdit()->textCursor();
    // The first call sets the anchor and the second moves the cursor alone, so the end may lie
    // before the start, and the cursor stays at endOffset.
    cursor.setPosition(std::clamp(startOffset, 0, last));
    cursor.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    textEdit()->setTextCursor(cursor);
}

int HelpTextAccessible::cursorPosition() const { return textEdit()->textCursor().position(); }

void HelpTextAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = textEdit()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    textEdit()->setTextCursor(cursor);
}

QString HelpTextAccessible::text(int startOffset, int endOffset) const
{
    const int last = characterCount();
    // The start is clamped first because it is the lower bound for the end; a reversed range then
    // becomes empty.
    startOffset = std::clamp(startOffset, 0, last);
    endOffset = std::clamp(endOffset, startOffset, last);
    QTextDocument *document = textEdit()->document();
    // Character by character: a cursor's selection across a table's rows
    // would be a block of cells. Block and line separators read as the line
    // breaks they are; a table's markers as the tabs between its cells and
    // the breaks between its rows, one character for one, so that offsets
    // stay those of the document.
    QString text(endOffset - startOffset, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = document->characterAt(startOffset + static_cast<int>(i));
        text[i] = ch;
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator || ch == CellsEnd) {
            text[i] = QLatin1Char('\n');
        } else if (ch == CellStart) {
            // The marker stands right before the text of its cell. A table with A and B over C and
            // D reads "\nA\tB\nC\tD\n": a tab before a cell in a later column, a line feed before
            // one in column 0.
            const int cellStart = startOffset + static_cast<int>(i) + 1;
            QTextCursor at(document);
            at.setPosition(std::min(cellStart, last));
            const QTextTable *table = at.currentTable();
            text[i] = table && table->cellAt(cellStart).column() > 0 ? QLatin1Char('\t') : QLatin1Char('\n');
        }
    }
    return text;
}

// Gives the line as a range that ends where the next line starts, its separator included;
// textBeforeOffset and textAfterOffset rely on this to step from line to line. In a table a line
// is a whole row, elsewhere a line as it is wrapped on screen.
void HelpTextAccessible::lineAt(int offset, int *start, int *end) const
{
    const int last = characterCount();
    offset = std::clamp(offset, 0, last);
    QTextDocument *document = textEdit()->document();
    QTextCursor cursor(document);
    cursor.setPosition(offset);
    if (const QTextTable *table = cursor.currentTable()) {
        const int row = table->cellAt(offset).row();
        *start = table->cellAt(row, 0).firstPosition();
        *end = std::min(table->cellAt(row, table->columns() - 1).lastPosition() + 1, last);
        return;
    }
    const QTextBlock block = document->findBlock(offset);
    *start = block.position();
    *end = std::min(block.position() + block.length(), last);
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() < 2)
        return;
    const QTextLine line = layout->lineForTextPosition(offset - block.position());
    if (!line.isValid())
        return;
    *start = block.position() + line.textStart();
    // Take a block at 100 of length 71 whose second line starts at 40: offset 120 gives 100 to
    // 140, and offset 150 gives 140 to 171, because the last line keeps the end of the block.
    if (line.lineNumber() + 1 < layout->lineCount())
        *end = block.position() + layout->lineAt(line.lineNumber() + 1).textStart();
}

QString HelpTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    lineAt(offset, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

QString HelpTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                             int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    int start = 0, end = 0;
    lineAt(offset, &start, &end);
    if (start == 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // start - 1 is the last character of the line before, so lineAt finds that line.
    lineAt(start - 1, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

QString HelpTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                            int *endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    int start = 0, end = 0;
    lineAt(offset, &start, &end);
    // A line that reaches the end has none after it, which is told by -1 for both offsets and an
    // empty text.
    if (end >= characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    lineAt(end, startOffset, endOffset);
    return text(*startOffset, *endOffset);
}

// QTextDocument counts a final separator that is no part of the text; without it the count is also
// the last valid cursor position, and 0 for an empty document.
int HelpTextAccessible::characterCount() const { return textEdit()->document()->characterCount() - 1; }

QRect HelpTextAccessible::rangeRect(int start, int end) const
{
    QTextCursor cursor(textEdit()->document());
    cursor.setPosition(std::clamp(start, 0, characterCount()));
    QRect rect = textEdit()->cursorRect(cursor);
    cursor.setPosition(std::clamp(end, 0, characterCount()));
    rect = rect.united(textEdit()->cursorRect(cursor));
    return QRect(textEdit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

QRect HelpTextAccessible::characterRect(int offset) const { return rangeRect(offset, offset + 1); }

int HelpTextAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint at = textEdit()->viewport()->mapFromGlobal(point);
    // cursorForPosition would give the nearest position even for a point outside, so the viewport
    // is tested first.
    return textEdit()->viewport()->rect().contains(at) ? textEdit()->cursorForPosition(at).position() : -1;
}

void HelpTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The selection leaves the cursor at endIndex, so that end is what scrolls into view; the
    // user's own selection is replaced.
    setSelection(0, startIndex, endIndex);
    textEdit()->ensureCursorVisible();
}

QString HelpTextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The attributes of the run of text around the offset that keeps one
    // format: its weight and size, and the level of a heading.
    offset = std::clamp(offset, 0, std::max(0, characterCount() - 1));
    const QTextBlock block = textEdit()->document()->findBlock(offset);
    *startOffset = block.position();
    *endOffset = block.position() + block.length() - 1;
    // The block's own range and format stand when no fragment holds the offset, as in an empty
    // block.
    QTextCharFormat format = block.charFormat();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(offset)) {
            *startOffset = fragment.position();
            *endOffset = fragment.position() + fragment.length();
            format = fragment.charFormat();
            break;
        }
    }
    QString attributes = QStringLiteral("font-weight:%1;").arg(format.fontWeight() >= QFont::Bold ? 700 : 400);
    if (format.fontPointSize() > 0)
        attributes += QStringLiteral("font-size:%1pt;").arg(format.fontPointSize());
    if (const int level = block.blockFormat().headingLevel(); level > 0)
        attributes += QStringLiteral("heading-level:%1;").arg(level);
    return attributes;
}

namespace {

// Returning null leaves the object to Qt's other factories. The test of the class name is what the
// cast to QTextEdit relies on.
QAccessibleInterface *helpInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("keyspell::HelpBrowser"))
        return new HelpTextAccessible(static_cast<QTextEdit *>(object));
    return nullptr;
}

} // namespace

void installHelpAccessibleInterface()
{
    // A static local is initialised once, so a second call does not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(helpInterface);
        return true;
    }();
    (void)installed;
}

} // namespace keyspell
