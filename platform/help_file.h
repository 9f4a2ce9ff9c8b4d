#pragma once
// The help file: topics by context number, each a title and a Markdown body.
// A line "@topic N Title" starts a topic; lines before the first topic that
// begin with "#!" are comments. Topic 0 is the contents.

#include <QMap>
#include <QString>

namespace keyspell {

struct HelpTopic {
    QString title;
    QString markdown;
};

class HelpFile {
public:
    // Reads the file; answers false with a message when it cannot be read or holds no topics.
    bool load(const QString &path, QString *error = nullptr);
    void parse(const QString &text);

    bool hasTopic(int context) const { return topics_.contains(context); }
    HelpTopic topic(int context) const { return topics_.value(context); }
    QList<int> contexts() const { return topics_.keys(); }

private:
    QMap<int, HelpTopic> topics_;
};

} // namespace keyspell
