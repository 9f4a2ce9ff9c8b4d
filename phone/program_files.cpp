#include "program_files.h"

#include "file_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace keyspell {

ProgramFiles ProgramFiles::InFolder(const QString &dir)
{
    ProgramFiles files;
    files.dictionaryPath = dir + QStringLiteral("/KEYSPELL.DAT");
    files.helpPath = dir + QStringLiteral("/KEYSPELL.HLP");
    files.settingsPath = dir + QStringLiteral("/KEYSPELL.INI");
    files.saveDir = dir;
    return files;
}

ProgramFiles ProgramFiles::ForThisProgram()
{
    const FileLayout layout = CurrentFileLayout();
    ProgramFiles files;
    files.dictionaryPath = QDir::cleanPath(QString::fromStdString(layout.dictionaryPath));
    files.helpPath = QDir::cleanPath(QString::fromStdString(layout.helpPath));
    files.settingsPath = QDir::cleanPath(QString::fromStdString(layout.settingsPath));
    if (layout.portable) {
        files.saveDir = QFileInfo(files.dictionaryPath).path();
    } else {
        // An installed program saves where the user keeps documents.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        files.saveDir = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }
    return files;
}

} // namespace keyspell
