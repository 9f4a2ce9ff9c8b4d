#include "program_files.h"

#include "file_layout.h"
#include "file_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace keyspell {

namespace {

ProgramFiles fromLayout(const FileLayout &layout)
{
    ProgramFiles files;
    files.dictionaryPath = cleanPath(layout.dictionaryPath);
    files.modernDictionaryPath = cleanPath(layout.modernDictionaryPath);
    files.helpPath = cleanPath(layout.helpPath);
    files.settingsPath = layout.settingsPath.empty() ? std::string() : cleanPath(layout.settingsPath);
    if (layout.portable) {
        files.saveDir = QFileInfo(displayPath(files.dictionaryPath)).path();
    } else {
        // An installed program saves where the user keeps documents.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        files.saveDir = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }
    return files;
}

} // namespace

ProgramFiles ProgramFiles::inFolder(const std::string &dir) { return fromLayout(portableFileLayout(dir)); }

ProgramFiles ProgramFiles::forThisProgram() { return fromLayout(currentFileLayout()); }

} // namespace keyspell
