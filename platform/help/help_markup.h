#pragma once
// The help's Markdown, read into plain blocks and spans. Only the few forms the
// help is written in are understood: headings, paragraphs, bullet and numbered
// lists, tables, **bold**, *italic*, `code`, backslash escapes and links to other
// topics ("[text](topic:N)") and to headings of the same topic ("[text](#Heading)").
// Everything else, HTML included, is text. Reading
// takes time in proportion to the text, and what is shown of one topic is
// capped, so no help file can keep the viewer busy for long.

#include <QList>
#include <QString>

namespace keyspell {

struct HelpSpan {
    QString text;
    bool bold = false;
    bool italic = false;
    bool code = false;
    int topicLink = -1;              // the context number a link leads to, or -1
    QString sectionLink = QString(); // the heading of this topic a link "(#Heading)" leads to
};

struct HelpBlock {
    enum class Kind { Paragraph, Heading, Bullet, Numbered, TableRow, Note };
    Kind kind = Kind::Paragraph;
    int level = 0;                // a heading's level, 1 to 6; a numbered item's number
    bool headerRow = false;       // the first row of a table
    bool startsTable = false;     // the first row of a new table
    int tableRows = 0;            // on a table's first row: the rows and columns of
    int tableColumns = 0;         // the whole table, so it is made at its size at once
    QList<HelpSpan> spans;        // Paragraph, Heading, Bullet, Numbered, Note
    QList<QList<HelpSpan>> cells; // TableRow
};

struct HelpLimits {
    qsizetype maxCharacters = 200'000; // of the topic's text, the rest left out with a note
    int maxBlocks = 5'000;
    int maxTableRows = 300; // per table; further rows are shown as lines
};

// The columns a table shows; further cells of a row are left out.
constexpr int MaxTableColumns = 12;

// The blocks of one topic's Markdown text.
QList<HelpBlock> readHelpMarkup(const QString &markdown, const HelpLimits &limits = HelpLimits());

// The spans of one line of inline Markdown.
QList<HelpSpan> readInlineMarkup(const QString &text);

} // namespace keyspell
