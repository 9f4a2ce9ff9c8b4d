#include "program_files.h"

#include "file_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace keyspell {

namespace {

ProgramFiles fromLayout(const FileLayout &layout)
{
    ProgramFiles files;
    files.dictionaryPath = QDir::cleanPath(QString::fromStdString(layout.dictionaryPath));
    files.modernDictionaryPath = QDir::cleanPath(QString::fromStdString(layout.modernDictionaryPath));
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

} // namespace

ProgramFiles ProgramFiles::inFolder(const QString &dir) { return fromLayout(portableFileLayout(dir.toStdString())); }

ProgramFiles ProgramFiles::forThisProgram() { return fromLayout(currentFileLayout()); }

} // namespace keyspell
