#pragma once
// The help file: topics by context number, each a title and a Markdown body.
// A line "@topic N Title" starts a topic; lines before the first topic that
// begin with "#!" are comments. Topic 0 is the contents.

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <string>

namespace keyspell {

struct HelpTopic {
    QString title;
    QString markdown;
};

class HelpFile {
    Q_DECLARE_TR_FUNCTIONS(keyspell::HelpFile)

public:
    // A help file is some pages of text; anything larger is not ours.
    static constexpr size_t MaxBytes = 4 << 20;

    // Reads the file; answers false with a message when it cannot be read or
    // holds no topics. Only a regular file is read.
    bool load(const std::string &path, QString *error = nullptr);
    // Takes the topics from `text`. A topic line that is malformed (no number,
    // or one beyond the range of context numbers) is left out, with the body
    // below it, and named with `fileName` and its line number in problems().
    void parse(const QString &text, const QString &fileName = QStringLiteral("help"));

    bool hasTopic(int context) const { return topics_.contains(context); }
    HelpTopic topic(int context) const { return topics_.value(context); }
    QList<int> contexts() const { return topics_.keys(); }
    const QStringList &problems() const { return problems_; }

private:
    QMap<int, HelpTopic> topics_;
    QStringList problems_;
};

} // namespace keyspell
