#pragma once
// A help topic as the viewer shows it: a document built from the topic's
// blocks, holding text only. Links lead to other topics ("topic:N").

#include <QString>
#include <QTextBrowser>

class QTextDocument;

namespace keyspell {

// Replaces the document's contents with the topic, in one edit: `title` as its
// heading when not empty, then the Markdown body.
void fillHelpDocument(QTextDocument *document, const QString &title, const QString &markdown);

// A text browser that loads nothing, neither pictures nor linked files: what it
// shows is only what the help put into its document. It has a caret, so the
// arrow keys read it line by line; H and Shift+H go to the next and the
// previous heading, Tab to the links.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;
    // Shows the topic, read from its top (see fillHelpDocument).
    void showTopic(const QString &title, const QString &markdown);
    // Puts the caret on the heading of this topic that the anchor names.
    void goToSection(const QString &anchor);

protected:
    void keyPressEvent(QKeyEvent *event) override;

signals:
    // H, Shift+H or a link put the caret on this heading.
    void headingReached(const QString &heading);

    // A link to another topic was followed.
    void topicRequested(int context);
};

} // namespace keyspell
