#pragma once
// The save dialog: it takes a file only in a folder that exists, and says so
// while it is still open when the folder is missing.

#include <QFileDialog>

namespace keyspell {

class SaveFileDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialog(QWidget *parent, const QString &title, const QString &directory, const QString &filter);

    // The message shown for a file in a folder that does not exist.
    static QString missingFolderMessage(const QString &folder);

public slots:
    void accept() override;
};

} // namespace keyspell
