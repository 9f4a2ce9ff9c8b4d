// Text from outside the program stays text: message boxes never read it as
// markup, and the help viewer shows a help file's HTML, pictures and links as
// text, loads nothing and lays out any help file quickly.

#include "dialogs.h"
#include "help_document.h"
#include "help_markup.h"
#include "phone_fixture.h"
#include "visible_text.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

using namespace keyspell;
using namespace keyspell::testing;

class UntrustedTextTest : public QObject {
    Q_OBJECT
private slots:
    void controlCharactersAreShownVisibly_data();
    void controlCharactersAreShownVisibly();
    void messageBoxesShowPlainText();
    void helpMarkupKeepsHtmlAsText_data();
    void helpMarkupKeepsHtmlAsText();
    void helpLinksLeadOnlyToTopics();
    void hugeHelpTopicsAreCapped();
    void helpTopicsAreBuiltInOneStep();
    void helpFromAModalDialogIsUsableAndEscClosesOnlyIt();
};

void UntrustedTextTest::controlCharactersAreShownVisibly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QStringLiteral("2255 CALL") << QStringLiteral("2255 CALL");
    QTest::newRow("nul") << QStringLiteral("22") + QChar(0) + QStringLiteral("55") << QStringLiteral("22\\055");
    QTest::newRow("line ends and tab") << QStringLiteral("a\nb\r\tc") << QStringLiteral("a\\nb\\r\\tc");
    QTest::newRow("escape and delete") << QStringLiteral("\x1b[31m\x7f") << QStringLiteral("U+001B[31mU+007F");
    QTest::newRow("right-to-left override") << QStringLiteral("abc\u202Etxt.exe") << QStringLiteral("abcU+202Etxt.exe");
    QTest::newRow("isolate and zero width") << QStringLiteral("\u2067x\u200B") << QStringLiteral("U+2067xU+200B");
    QTest::newRow("accents and CJK stay") << QStringLiteral("Straße 電話") << QStringLiteral("Straße 電話");
}

void UntrustedTextTest::controlCharactersAreShownVisibly()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(visibleText(text), shown);
}

void UntrustedTextTest::messageBoxesShowPlainText()
{
    // The error box and the question as the program shows them, with text a
    // web page could have put on the clipboard.
    const QString hostile = QStringLiteral("Cannot paste \"<img src=\"/dev/zero\"><b>x</b>\u202E\": no digits");
    QString shownText;
    Qt::TextFormat format = Qt::AutoText;
    const auto readAndClose = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        shownText = label->text();
        format = label->textFormat();
        box->done(QMessageBox::Cancel);
    };
    QtDialogs dialogs;
    QTimer::singleShot(0, readAndClose);
    dialogs.showError(nullptr, QStringLiteral("Keyspell/32"), hostile);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shownText, QStringLiteral("Cannot paste \"<img src=\"/dev/zero\"><b>x</b>U+202E\": no digits"));

    format = Qt::AutoText;
    QTimer::singleShot(0, readAndClose);
    dialogs.askYesNoCancel(nullptr, QStringLiteral("Keyspell/32"), QStringLiteral("Save <i>it</i>?"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shownText, QStringLiteral("Save <i>it</i>?"));
}

namespace {

// The document's whole text, tables included, as a user reads it.
QString shownText(const QString &markdown)
{
    QTextDocument document;
    fillHelpDocument(&document, QString(), markdown);
    return document.toPlainText();
}

bool hasPictures(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat())
                return true;
    return false;
}

} // namespace

void UntrustedTextTest::helpMarkupKeepsHtmlAsText_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("shown");
    QTest::newRow("inline html") << QStringLiteral("Press <b>#</b> now") << QStringLiteral("Press <b>#</b> now");
    QTest::newRow("html block") << QStringLiteral("<table><tr><td>x</td></tr></table>")
                                << QStringLiteral("<table><tr><td>x</td></tr></table>");
    QTest::newRow("picture") << QStringLiteral("See ![zero](/dev/zero) here") << QStringLiteral("See zero here");
    QTest::newRow("img tag") << QStringLiteral("<img src=\"/tmp/fifo\">") << QStringLiteral("<img src=\"/tmp/fifo\">");
    QTest::newRow("file link") << QStringLiteral("[secrets](file:///etc/shadow)") << QStringLiteral("secrets");
    QTest::newRow("bold and italic") << QStringLiteral("**Bold** and *it* and \\*None!\\*")
                                     << QStringLiteral("Bold and it and *None!*");
    QTest::newRow("a lone star stays") << QStringLiteral("Press * to exit") << QStringLiteral("Press * to exit");
    QTest::newRow("unclosed bold stays") << QStringLiteral("**a ** b **") << QStringLiteral("a  b **");
}

void UntrustedTextTest::helpMarkupKeepsHtmlAsText()
{
    QFETCH(QString, markdown);
    QFETCH(QString, shown);
    QCOMPARE(shownText(markdown), shown);
    QTextDocument document;
    fillHelpDocument(&document, QString(), markdown);
    QVERIFY(!hasPictures(document));
}

void UntrustedTextTest::helpLinksLeadOnlyToTopics()
{
    HelpBrowser browser;
    QList<int> topics;
    connect(&browser, &HelpBrowser::topicRequested, [&](int context) { topics << context; });
    // Nothing is loaded, whatever the document asks for.
    QVERIFY(browser.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///dev/zero"))).isNull());
    QVERIFY(browser.loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("file:///etc/passwd"))).isNull());
    emit browser.anchorClicked(QUrl(QStringLiteral("file:///etc/shadow")));
    emit browser.anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    emit browser.anchorClicked(QUrl(QStringLiteral("topic:7")));
    QCOMPARE(topics, QList<int>{7});

    const QList<HelpSpan> spans = readInlineMarkup(QStringLiteral("[modes](topic:7) [web](https://example.org)"));
    QCOMPARE(spans.size(), 3);
    QCOMPARE(spans[0].topicLink, 7);
    QCOMPARE(spans[2].topicLink, -1);
    QCOMPARE(spans[2].text, QStringLiteral("web"));

    // A link to a heading of the topic puts the caret on it, and says so.
    browser.resize(300, 200);
    browser.showTopic(QString(), QStringLiteral("See [The dictionary](#The dictionary).\n\n") +
                                     QStringLiteral("Filler.\n\n").repeated(40) +
                                     QStringLiteral("## The dictionary\n\nWords."));
    QStringList reached;
    connect(&browser, &HelpBrowser::headingReached, [&](const QString &heading) { reached << heading; });
    QTextCharFormat link;
    for (auto fragment = browser.document()->begin().begin(); !fragment.atEnd(); ++fragment)
        if (fragment.fragment().charFormat().isAnchor())
            link = fragment.fragment().charFormat();
    QCOMPARE(link.anchorHref(), QStringLiteral("#the-dictionary"));
    emit browser.anchorClicked(QUrl(link.anchorHref()));
    QCOMPARE(reached, QStringList{QStringLiteral("The dictionary")});
    QCOMPARE(browser.textCursor().block().text(), QStringLiteral("The dictionary"));
    QCOMPARE(topics, QList<int>{7});
    // From the keyboard: Tab to the link, Enter to follow it.
    browser.moveCursor(QTextCursor::Start);
    browser.setFocus();
    QTest::keyClick(&browser, Qt::Key_Tab);
    QTest::keyClick(&browser, Qt::Key_Return);
    QCOMPARE(reached.size(), 2);
}

void UntrustedTextTest::hugeHelpTopicsAreCapped()
{
    // Inputs that once took Qt's Markdown reader and layout seconds to minutes.
    QString table = QStringLiteral("| a | b |\n|---|---|\n");
    for (int row = 0; row < 100'000; ++row)
        table += QStringLiteral("| %1 | x |\n").arg(row);
    QTextDocument document;
    fillHelpDocument(&document, QString(), table);
    int tableRows = 0;
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(frame))
            tableRows += t->rows();
    QVERIFY2(tableRows > 0 && tableRows <= HelpLimits().maxTableRows, qPrintable(QString::number(tableRows)));
    QVERIFY(document.blockCount() <= HelpLimits().maxBlocks + 4 * HelpLimits().maxTableRows);
    QVERIFY(document.toPlainText().endsWith(QStringLiteral("(The rest of this topic is too long to show.)")));

    const QString stars = QStringLiteral("*a_").repeated(200'000);
    const QList<HelpBlock> blocks = readHelpMarkup(stars);
    qsizetype letters = 0;
    for (const HelpBlock &block : blocks)
        for (const HelpSpan &span : block.spans)
            letters += span.text.size();
    QVERIFY(letters > 0 && letters <= HelpLimits().maxCharacters);
}

void UntrustedTextTest::helpTopicsAreBuiltInOneStep()
{
    // Many links and large tables: a viewer told of every span re-laid its
    // growing text each time, and a table grown row by row rebuilt its grid
    // at every row. Both grew with the square of the topic.
    const auto topic = [](int links, int rows) {
        QString markdown = QStringLiteral("[a link](topic:1) ").repeated(links) + QLatin1Char('\n');
        const QString header = QStringLiteral(
            "| a | b | c | d | e | f | g | h | i | j | k | l | m |\n|-|-|-|-|-|-|-|-|-|-|-|-|-|\n");
        for (int table = 0; table < 3; ++table)
            markdown +=
                QLatin1Char('\n') + header +
                QStringLiteral("| 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 |\n").repeated(rows - 1);
        return markdown;
    };
    QList<QPair<int, int>> tableSizes;
    for (const HelpBlock &block : readHelpMarkup(topic(1, 300)))
        if (block.startsTable)
            tableSizes << qMakePair(block.tableRows, block.tableColumns);
    QCOMPARE(tableSizes, (QList<QPair<int, int>>(3, qMakePair(300, MaxTableColumns))));

    // A shown viewer hears of a new topic once, not once a span.
    const QString markdown = topic(200, 20);
    HelpBrowser browser;
    browser.resize(400, 300);
    browser.show();
    browser.showTopic(QStringLiteral("Old"), QStringLiteral("old text"));
    int textChanges = 0, caretMoves = 0;
    connect(&browser, &QTextEdit::textChanged, [&textChanges] { ++textChanges; });
    connect(&browser, &QTextEdit::cursorPositionChanged, [&caretMoves] { ++caretMoves; });
    browser.showTopic(QStringLiteral("Title"), markdown);
    QVERIFY2(textChanges <= 1 && caretMoves <= 1, qPrintable(QStringLiteral("%1 %2").arg(textChanges).arg(caretMoves)));
    QCOMPARE(browser.textCursor().position(), 0);
    QVERIFY(browser.toPlainText().startsWith(QStringLiteral("Title\na link")));
    int rows = 0;
    for (QTextFrame *frame : browser.document()->rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            rows += table->rows();
    QCOMPARE(rows, 60);
}

void UntrustedTextTest::helpFromAModalDialogIsUsableAndEscClosesOnlyIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KEYSPELL.HLP"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("@topic 0 Contents\nWelcome to the help.\n");
    file.close();
    QtHelpSystem help(pathBytes(path));

    QMessageBox dialog(QMessageBox::Question, QStringLiteral("Keyspell/32"), QStringLiteral("Save?"),
                       QMessageBox::Yes | QMessageBox::Cancel);
    bool viewerWasModal = false, dialogStayedOpen = false, viewerClosed = false;
    QTimer::singleShot(0, [&] {
        QVERIFY(help.showContents());
        QVERIFY(help.viewer());
        // The viewer takes input over the dialog.
        viewerWasModal = QApplication::activeModalWidget() == help.viewer();
        QVERIFY(QTest::qWaitForWindowActive(help.viewer()));
        QTest::keyClick(help.viewer()->findChild<QWidget *>(QStringLiteral("helpText")), Qt::Key_Escape);
        viewerClosed = !help.viewer() || !help.viewer()->isVisible();
        dialogStayedOpen = dialog.isVisible();
        dialog.done(QMessageBox::Yes);
    });
    QCOMPARE(dialog.exec(), int(QMessageBox::Yes));
    QVERIFY(viewerWasModal);
    QVERIFY(viewerClosed);
    QVERIFY(dialogStayedOpen);
}

KEYSPELL_WINDOW_TEST(UntrustedTextTest);
#include "untrusted_text_test.moc"
