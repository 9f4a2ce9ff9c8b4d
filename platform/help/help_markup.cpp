/*
 * Turns a topic's Markdown into a flat list of blocks whose text is split into formatted spans.
 * readHelpMarkup() has a BlockReader sort the lines into headings, items, paragraphs and table
 * rows; their text goes through readInlineMarkup(), where an InlineReader splits it at its
 * markers. Both readers gather results in members they do not reset, so a reader serves a single
 * read(). A marker that opens nothing is no error but stays in the text. Limits on characters,
 * blocks, table rows and link length bound the work.
 */
#include "help_markup.h"

#include <QStringList>
#include <vector>

namespace keyspell {

namespace {

constexpr qsizetype MaxLinkLength = 300; // how far a link's "[text](target)" may reach

// Limited to ASCII marks, so a backslash before a letter, digit or space stays in the text, as in
// "C:\help".
bool isEscapableOrSymbol(QChar ch) { return ch.unicode() < 128 && (ch.isPunct() || ch.isSymbol()); }

// "topic:N" as a context number, or -1.
int topicOf(const QString &target)
{
    if (!target.startsWith(QLatin1String("topic:")))
        return -1;
    // "topic:12" gives 12; "topic:12x", "topic:-3" and a number too large for an int give -1.
    bool ok = false;
    const int context = target.mid(6).toInt(&ok);
    return ok && context >= 0 ? context : -1;
}

class InlineReader {
public:
    explicit InlineReader(const QString &text) : text_(text)
    {
        // How many of each marker lie at or after each position, so that an
        // opening marker with no partner stays text, without searching ahead.
        const qsizetype n = text.size();
        // The entries from n on stay 0, so lookups at i + 1 and i + 2 near the end need no test of
        // their own. For "**a**" doubleStars_ begins 2, 1, 1, 1, 0: the pair at 0 looks at entry
        // 2, finds 1 and opens bold. In "**a" it finds 0 and stays text.
        doubleStars_.assign(static_cast<size_t>(n + 2), 0);
        stars_.assign(static_cast<size_t>(n + 2), 0);
        backticks_.assign(static_cast<size_t>(n + 2), 0);
        for (qsizetype i = n - 1; i >= 0; --i) {
            const auto at = static_cast<size_t>(i);
            doubleStars_[at] = doubleStars_[at + 1] + (text[i] == u'*' && i + 1 < n && text[i + 1] == u'*');
            stars_[at] = stars_[at + 1] + (text[i] == u'*');
            backticks_[at] = backticks_[at + 1] + (text[i] == u'`');
        }
    }

    QList<HelpSpan> read()
    {
        const qsizetype n = text_.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar ch = text_[i];
            // Tested first, because inside code backslashes, stars and brackets are plain text.
            // Code is entered only with another backtick ahead, so it always closes.
            if (current_.code) {
                if (ch == u'`') {
                    finishSpan();
                    current_.code = false;
                } else {
                    pending_ += ch;
                }
                ++i;
            } else if (ch == u'\\' && i + 1 < n && isEscapableOrSymbol(text_[i + 1])) {
                pending_ += text_[i + 1];
                i += 2;
            } else if (ch == u'*' && i + 1 < n && text_[i + 1] == u'*') {
                // Pairs are handled before single stars, which would otherwise take "**" as two
                // italic markers. Closing needs no look ahead.
                if (current_.bold || doubleStars_[static_cast<size_t>(i + 2)] > 0) {
                    finishSpan();
                    current_.bold = !current_.bold;
                } else {
                    pending_ += QLatin1String("**");
                }
                i += 2;
            } else if (ch == u'*' && (current_.italic || (i + 1 < n && !text_[i + 1].isSpace() &&
                                                          stars_[static_cast<size_t>(i + 1)] > 0))) {
                // An opening star needs a character other than a space right after it and another
                // star ahead, so "2 * 3 * 4" keeps its stars.
                finishSpan();
                current_.italic = !current_.italic;
                ++i;
            } else if (ch == u'`' && backticks_[static_cast<size_t>(i + 1)] > 0) {
                finishSpan();
                current_.code = true;
                ++i;
            } else if ((ch == u'[' || (ch == u'!' && i + 1 < n && text_[i + 1] == u'[')) && readLink(i)) {
                // readLink moved i past the link
            } else {
                // A "[" that readLink() refused lands here too, with i unmoved, and stays text.
                pending_ += ch;
                ++i;
            }
        }
        finishSpan();
        return spans_;
    }

private:
    // "[text](target)" or "![text](target)" at `i`: a link to a topic becomes
    // one; any other link or picture shows its text only, and nothing is loaded.
    bool readLink(qsizetype &i)
    {
        const bool picture = text_[i] == u'!';
        const qsizetype open = picture ? i + 1 : i;
        // Counted from the bracket, this keeps a text full of "[" from being searched to its end
        // for each of them.
        const qsizetype limit = std::min(text_.size(), open + MaxLinkLength);
        qsizetype close = -1;
        for (qsizetype j = open + 1; j < limit; ++j)
            if (text_[j] == u']') {
                close = j;
                break;
            }
        if (close < 0 || close + 1 >= limit || text_[close + 1] != u'(')
            return false;
        qsizetype end = -1;
        for (qsizetype j = close + 2; j < limit; ++j)
            if (text_[j] == u')') {
                end = j;
                break;
            }
        if (end < 0)
            return false;
        // The link is accepted from here on; the text gathered before it goes out first, so that
        // the spans keep their order.
        finishSpan();
        const QString target = text_.mid(close + 2, end - close - 2).trimmed();
        const int topic = picture ? -1 : topicOf(target);
        HelpSpan link = current_;
        // The text is taken as it stands, with no markers or escapes read in it, but keeps the
        // bold or italic around it. In "[Keys](topic:4)" close is 5 and end is 14, so the target
        // is the 7 characters from 7 on, and reading resumes at 15.
        link.text = text_.mid(open + 1, close - open - 1);
        link.topicLink = topic;
        if (!picture && target.size() > 1 && target.startsWith(u'#'))
            link.sectionLink = target.mid(1);
        if (!link.text.isEmpty())
            spans_ << link;
        i = end + 1;
        return true;
    }

    // Must run before current_ changes, since the pending text takes the format current_ holds at
    // this moment.
    void finishSpan()
    {
        if (pending_.isEmpty())
            return;
        HelpSpan span = current_;
        span.text = pending_;
        spans_ << span;
        pending_.clear();
    }

    // Held by reference: the text must outlive the reader.
    const QString &text_;
    std::vector<qsizetype> doubleStars_, stars_, backticks_;
    QList<HelpSpan> spans_;
    HelpSpan current_;
    QString pending_;
};

bool isTableSeparator(const QString &line)
{
    for (const QChar ch : line)
        if (ch != u'|' && ch != u'-' && ch != u':' && !ch.isSpace())
            return false;
    // A row of empty cells, such as "| | |", has no dash and so stays a row.
    return line.contains(u'-');
}

// An escaped bar does not split a cell and keeps its backslash, which readInlineMarkup() removes
// later: "| a\|b | c |" gives "a\|b" and "c".
QStringList tableCells(QString line)
{
    if (line.startsWith(u'|'))
        line.remove(0, 1);
    if (line.endsWith(u'|') && !line.endsWith(QLatin1String("\\|")))
        line.chop(1);
    QStringList cells;
    QString cell;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\' && i + 1 < line.size() && line[i + 1] == u'|') {
            cell += QLatin1String("\\|");
            ++i;
        } else if (line[i] == u'|') {
            cells << cell.trimmed();
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    // Added even when empty, so a row has at least one cell.
    cells << cell.trimmed();
    return cells;
}

// The number of a numbered item's "12. " or "12) ", or -1.
int itemNumber(const QString &line, qsizetype *textStart)
{
    qsizetype i = 0;
    // Nine digits fit in an int, so toInt() below cannot overflow; a longer number has a digit
    // where its mark should be and is refused.
    while (i < line.size() && i < 9 && line[i].isDigit() && line[i].unicode() < 128)
        ++i;
    if (i == 0 || i + 1 >= line.size() || (line[i] != u'.' && line[i] != u')') || line[i + 1] != u' ')
        return -1;
    *textStart = i + 2;
    // "12. Print" stops at i = 2, puts the text's start at 4 and answers 12.
    return line.left(i).toInt();
}

class BlockReader {
public:
    explicit BlockReader(const HelpLimits &limits) : limits_(limits) {}

    QList<HelpBlock> read(const QString &markdown)
    {
        bool cut = markdown.size() > limits_.maxCharacters;
        const QString shown = markdown.left(limits_.maxCharacters);
        qsizetype start = 0;
        while (start <= shown.size()) {
            qsizetype end = shown.indexOf(u'\n', start);
            if (end < 0)
                end = shown.size();
            // Checked between lines, while one line can add two blocks, so the result may end
            // slightly above the limit.
            if (blocks_.size() >= limits_.maxBlocks) {
                cut = true;
                break;
            }
            readLine(shown.mid(start, end - start));
            start = end + 1;
        }
        // The last paragraph or item may have no blank line after it to end it.
        finishText();
        if (cut) {
            HelpBlock note;
            note.kind = HelpBlock::Kind::Note;
            note.spans << HelpSpan{QStringLiteral("(The rest of this topic is too long to show.)"), false, true};
            blocks_ << note;
        }
        return blocks_;
    }

private:
    void readLine(const QString &rawLine)
    {
        const QString line = rawLine.trimmed();
        // Only the raw line still shows its indentation; the tests below use the trimmed one.
        const bool indented = rawLine.startsWith(QLatin1String("  ")) || rawLine.startsWith(u'\t');
        if (line.isEmpty()) {
            finishText();
            tableRows_ = -1;
            return;
        }
        if (line.startsWith(u'|')) {
            finishText();
            readTableLine(line);
            return;
        }
        tableRows_ = -1;
        qsizetype hashes = 0;
        while (hashes < line.size() && line[hashes] == u'#')
            ++hashes;
        // "#5" and seven marks in a row are text, while "##" alone is a heading without text.
        if (hashes >= 1 && hashes <= 6 && (hashes == line.size() || line[hashes] == u' ')) {
            finishText();
            QString title = line.mid(hashes).trimmed();
            while (title.endsWith(u'#'))
                title.chop(1);
            HelpBlock heading;
            heading.kind = HelpBlock::Kind::Heading;
            heading.level = static_cast<int>(hashes);
            heading.spans = readInlineMarkup(title.trimmed());
            blocks_ << heading;
            return;
        }
        const bool bullet = line.size() > 1 && (line[0] == u'-' || line[0] == u'*' || line[0] == u'+') &&
                            line[1] == u' ';
        qsizetype numberedText = 0;
        const int number = itemNumber(line, &numberedText);
        // An indented marker inside an item starts no item of its own but joins the open one: "-
        // a" followed by "  - b" becomes one bullet, "a - b". After a paragraph, or with no
        // indentation, it starts a new item.
        if ((bullet || number >= 0) && !(indented && textKind_ != HelpBlock::Kind::Paragraph && !text_.isEmpty())) {
            finishText();
            textKind_ = bullet ? HelpBlock::Kind::Bullet : HelpBlock::Kind::Numbered;
            itemNumber_ = number;
            text_ = line.mid(bullet ? 2 : numberedText).trimmed();
            return;
        }
        if (text_.isEmpty())
            textKind_ = HelpBlock::Kind::Paragraph;
        else
            text_ += u' ';
        // Wrapped lines become one block; a line that continues an item needs no indentation.
        text_ += line;
    }

    void readTableLine(const QString &line)
    {
        if (isTableSeparator(line)) {
            // Only a separator right after the first row makes that row a header. Others are
            // dropped and not counted as rows.
            if (tableRows_ == 1 && !blocks_.isEmpty() && blocks_.last().kind == HelpBlock::Kind::TableRow)
                blocks_.last().headerRow = true;
            return;
        }
        if (tableRows_ < 0)
            tableRows_ = 0;
        const QStringList cells = tableCells(line);
        HelpBlock row;
        if (tableRows_ < limits_.maxTableRows) {
            row.kind = HelpBlock::Kind::TableRow;
            row.startsTable = tableRows_ == 0;
            for (const QString &cell : cells)
                row.cells << readInlineMarkup(cell);
            // The index this row will have once it is appended below.
            if (row.startsTable)
                tableStart_ = blocks_.size();
            // The first row carries the size of the whole table, which lets DocumentWriter create
            // it at once. The reference may point into blocks_, so it must not be used after the
            // append below, which can move the elements.
            HelpBlock &first = row.startsTable ? row : blocks_[tableStart_];
            ++first.tableRows;
            first.tableColumns = std::max(first.tableColumns,
                                          static_cast<int>(std::min<qsizetype>(cells.size(), MaxTableColumns)));
        } else {
            // A table that long is shown as lines: laying out a huge table takes too long.
            row.kind = HelpBlock::Kind::Paragraph;
            row.spans = readInlineMarkup(cells.join(QLatin1String(" | ")));
        }
        blocks_ << row;
        // Rows past the limit count too, so that none of them starts a new table.
        ++tableRows_;
    }

    void finishText()
    {
        if (text_.isEmpty())
            return;
        HelpBlock block;
        block.kind = textKind_;
        // For a numbered item the level holds its number, not a heading level.
        block.level = textKind_ == HelpBlock::Kind::Numbered ? itemNumber_ : 0;
        block.spans = readInlineMarkup(text_);
        blocks_ << block;
        text_.clear();
        textKind_ = HelpBlock::Kind::Paragraph;
    }

    const HelpLimits &limits_;
    QList<HelpBlock> blocks_;
    QString text_;
    HelpBlock::Kind textKind_ = HelpBlock::Kind::Paragraph;
    int itemNumber_ = 0;
    int tableRows_ = -1;       // rows of the table being read, or -1 outside a table
    qsizetype tableStart_ = 0; // the block of its first row
};

} // namespace

QList<HelpSpan> readInlineMarkup(const QString &text) { return InlineReader(text).read(); }

QList<HelpBlock> readHelpMarkup(const QString &markdown, const HelpLimits &limits)
{
    return BlockReader(limits).read(markdown);
}

} // namespace keyspell
