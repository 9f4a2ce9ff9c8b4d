/*
 * Works out the paths the phone uses, for a given folder or for the running program. Both entry
 * points pass a layout and an environment to fromLayout, which fills every field. The
 * environment's isFile decides which extra languages are listed.
 */
#include "program_files.h"

#include "executable_dir.h"
#include "file_layout.h"
#include "file_paths.h"
#include "languages.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace keyspell {

namespace {

ProgramFiles fromLayout(const FileLayout &layout, const std::string &executableDir, const LayoutEnvironment &env)
{
    ProgramFiles files;
    files.dictionaryPath = cleanPath(layout.dictionaryPath);
    files.modernDictionaryPath = cleanPath(layout.modernDictionaryPath);
    for (const Language &language : knownLanguages()) {
        // The default language already has its paths in the two fields above.
        if (language.code == std::string(DefaultLanguage))
            continue;
        LanguageDictionaries dictionaries{language.code,
                                          cleanPath(dictionaryPathFor(language.code, false, executableDir, env)),
                                          cleanPath(dictionaryPathFor(language.code, true, executableDir, env))};
        // One file is enough to list a language, and both paths are kept, so either may name a
        // file that isn't there.
        if (env.isFile(dictionaries.dictionaryPath) || env.isFile(dictionaries.modernDictionaryPath))
            files.otherDictionaries.push_back(dictionaries);
    }
    files.helpPath = cleanPath(layout.helpPath);
    // An empty path means no place for settings and must stay empty.
    files.settingsPath = layout.settingsPath.empty() ? std::string() : cleanPath(layout.settingsPath);
    if (layout.portable) {
        files.saveDir = QFileInfo(displayPath(files.dictionaryPath)).path();
    } else {
        // An installed program saves where the user keeps documents.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The documents location may be empty or not exist; the home folder then serves.
        files.saveDir = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }
    return files;
}

} // namespace

ProgramFiles ProgramFiles::inFolder(const std::string &dir)
{
    // A folder holding KEYSPELL.DAT is a portable program's: every file lies in it.
    const FileLayout layout = portableFileLayout(dir);
    LayoutEnvironment env = LayoutEnvironment::current();
    // Copied before env.isFile is replaced, so the new function falls back on the old one and not
    // on itself. The marker counts as present even when the disk has no such file.
    const auto isFile = env.isFile;
    const std::string marker = layout.dictionaryPath;
    env.isFile = [isFile, marker](const std::string &path) { return path == marker || isFile(path); };
    return fromLayout(layout, dir, env);
}

ProgramFiles ProgramFiles::forThisProgram(const std::string &language)
{
    const LayoutEnvironment env = LayoutEnvironment::current();
    ProgramFiles files = fromLayout(currentFileLayout(), executableDir(), env);
    // Replaces the help path fromLayout took from the layout, as that function is given no
    // language.
    files.helpPath = cleanPath(helpPathFor(language, executableDir(), env));
    return files;
}

} // namespace keyspell
