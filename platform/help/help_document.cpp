#include "help_document.h"

#include "help_accessible.h"
#include "help_markup.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace keyspell {

namespace {

// A heading's anchor: its text, in lower case, with its spaces as hyphens.
QString sectionAnchor(const QString &heading)
{
    return heading.simplified().toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

QString spansText(const QList<HelpSpan> &spans)
{
    QString text;
    for (const HelpSpan &span : spans)
        text += span.text;
    return text;
}

QTextCharFormat spanFormat(const HelpSpan &span, const QTextCharFormat &base)
{
    QTextCharFormat format = base;
    if (span.bold)
        format.setFontWeight(QFont::Bold);
    if (span.italic)
        format.setFontItalic(true);
    if (span.code)
        format.setFontFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    if (span.topicLink >= 0 || !span.sectionLink.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(span.topicLink >= 0 ? QStringLiteral("topic:%1").arg(span.topicLink)
                                                 : QLatin1Char('#') + sectionAnchor(span.sectionLink));
        format.setFontUnderline(true);
        format.setForeground(QColor(0, 0, 0xcc));
    }
    return format;
}

void insertSpans(QTextCursor &cursor, const QList<HelpSpan> &spans, const QTextCharFormat &base = {})
{
    for (const HelpSpan &span : spans)
        cursor.insertText(span.text, spanFormat(span, base));
}

class DocumentWriter {
public:
    explicit DocumentWriter(QTextDocument *document) : cursor_(document) {}

    void heading(int level, const QList<HelpSpan> &spans)
    {
        QTextBlockFormat block;
        block.setHeadingLevel(level);
        block.setTopMargin(level <= 2 ? 12 : 8);
        block.setBottomMargin(6);
        QTextCharFormat chars;
        chars.setFontWeight(QFont::Bold);
        chars.setFontPointSize(level == 1 ? 16 : level == 2 ? 13 : 11);
        chars.setAnchorNames({sectionAnchor(spansText(spans))}); // where links to it lead
        startBlock(block, chars);
        insertSpans(cursor_, spans, chars);
        list_ = nullptr;
    }

    void paragraph(const QList<HelpSpan> &spans)
    {
        QTextBlockFormat block;
        block.setBottomMargin(6);
        startBlock(block, {});
        insertSpans(cursor_, spans);
        list_ = nullptr;
    }

    void item(QTextListFormat::Style style, const QList<HelpSpan> &spans)
    {
        QTextBlockFormat block;
        block.setBottomMargin(2);
        startBlock(block, {});
        if (list_ && list_->format().style() == style) {
            list_->add(cursor_.block());
        } else {
            QTextListFormat format;
            format.setStyle(style);
            list_ = cursor_.createList(format);
        }
        insertSpans(cursor_, spans);
    }

    // A table is made at its whole size by its first row, so that each row
    // after it only fills its cells: growing a table row by row costs the
    // table's size at every row.
    void tableRow(const HelpBlock &row)
    {
        if (row.startsTable || !table_) {
            startBlock({}, {});
            QTextTableFormat format;
            format.setCellPadding(3);
            format.setCellSpacing(0);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(Qt::gray);
            // Thin lines around the cells; collapsed borders took three times as long to lay out.
            format.setBorder(0.5);
            format.setBottomMargin(6);
            table_ = cursor_.insertTable(std::max(row.tableRows, 1), std::clamp(row.tableColumns, 1, MaxTableColumns),
                                         format);
            tableRow_ = 0;
        } else if (++tableRow_ >= table_->rows()) {
            table_->appendRows(1); // a row the table's first did not count
        }
        QTextCharFormat chars;
        if (row.headerRow)
            chars.setFontWeight(QFont::Bold);
        const int columns = std::min(table_->columns(), static_cast<int>(row.cells.size()));
        for (int column = 0; column < columns; ++column) {
            QTextCursor cell = table_->cellAt(tableRow_, column).firstCursorPosition();
            insertSpans(cell, row.cells.at(column), chars);
        }
        list_ = nullptr;
    }

    void endTable()
    {
        if (!table_)
            return;
        // A table is followed by an empty block, the next one's to fill.
        cursor_.movePosition(QTextCursor::End);
        table_ = nullptr;
        needsBlock_ = false;
    }

private:
    void startBlock(const QTextBlockFormat &block, const QTextCharFormat &chars)
    {
        if (needsBlock_)
            cursor_.insertBlock(block, chars);
        else {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(chars);
        }
        needsBlock_ = true;
    }

    QTextCursor cursor_;
    QTextList *list_ = nullptr;
    QTextTable *table_ = nullptr;
    int tableRow_ = 0;
    bool needsBlock_ = false;
};

} // namespace

void fillHelpDocument(QTextDocument *document, const QString &title, const QString &markdown)
{
    document->clear();
    // One edit: whoever lays the document out or reads it does so once, at
    // the end, not after every span.
    QTextCursor edit(document);
    edit.beginEditBlock();
    DocumentWriter writer(document);
    if (!title.isEmpty())
        writer.heading(1, {HelpSpan{title}});
    for (const HelpBlock &block : readHelpMarkup(markdown)) {
        if (block.kind != HelpBlock::Kind::TableRow)
            writer.endTable();
        switch (block.kind) {
        case HelpBlock::Kind::Heading: writer.heading(block.level, block.spans); break;
        case HelpBlock::Kind::Bullet: writer.item(QTextListFormat::ListDisc, block.spans); break;
        case HelpBlock::Kind::Numbered: writer.item(QTextListFormat::ListDecimal, block.spans); break;
        case HelpBlock::Kind::TableRow:
            if (block.startsTable)
                writer.endTable();
            writer.tableRow(block);
            break;
        case HelpBlock::Kind::Paragraph:
        case HelpBlock::Kind::Note: writer.paragraph(block.spans); break;
        }
    }
    edit.endEditBlock();
}

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    installHelpAccessibleInterface(); // before screen readers first ask for it
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        // Only links to topics and to headings lead anywhere; nothing outside the help is opened.
        if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
            goToSection(url.fragment());
            return;
        }
        if (url.scheme() != QLatin1String("topic"))
            return;
        bool ok = false;
        const int context = url.path().toInt(&ok);
        if (ok && context >= 0)
            emit topicRequested(context);
    });
}

void HelpBrowser::showTopic(const QString &title, const QString &markdown)
{
    // The topic is built in a document of its own, which nothing lays out or
    // reads until it is whole; then it replaces the shown one in one step.
    auto *topic = new QTextDocument(this);
    topic->setDefaultFont(font());
    topic->setUndoRedoEnabled(false);
    fillHelpDocument(topic, title, markdown);
    // The first document is the editor's own, which it deletes itself.
    QTextDocument *shown = document()->parent() == this ? document() : nullptr;
    setDocument(topic);
    delete shown;
    moveCursor(QTextCursor::Start); // a topic is read from its top
}

void HelpBrowser::goToSection(const QString &anchor)
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0 && block.charFormat().anchorNames().contains(anchor)) {
            setTextCursor(QTextCursor(block));
            verticalScrollBar()->setValue(verticalScrollBar()->value() + cursorRect().top()); // the heading on top
            emit headingReached(block.text());
            return;
        }
}

void HelpBrowser::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() != Qt::Key_H || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)) {
        QTextBrowser::keyPressEvent(event);
        return;
    }
    // The caret goes to the start of the next (previous) heading, if any.
    const bool back = modifiers == Qt::ShiftModifier;
    QTextBlock block = textCursor().block();
    for (block = back ? block.previous() : block.next(); block.isValid();
         block = back ? block.previous() : block.next())
        if (block.blockFormat().headingLevel() > 0 && block.length() > 1) {
            QTextCursor at(block);
            setTextCursor(at);
            ensureCursorVisible();
            emit headingReached(block.text());
            break;
        }
    event->accept();
}

QVariant HelpBrowser::loadResource(int, const QUrl &) { return {}; }

} // namespace keyspell
