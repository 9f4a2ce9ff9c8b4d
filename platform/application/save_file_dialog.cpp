/*
 * accept() puts a folder check in front of Qt's own acceptance, so the base class asks about
 * overwriting only once the check has passed.
 */
#include "save_file_dialog.h"

#include "dialogs.h"

#include <QFileInfo>
#include <QMessageBox>

namespace keyspell {

SaveFileDialog::SaveFileDialog(QWidget *parent, const QString &title, const QString &directory, const QString &filter)
    : QFileDialog(parent, title, directory, filter)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Asks before overwriting a file.
    setOption(QFileDialog::DontConfirmOverwrite, false);
}

QString SaveFileDialog::missingFolderMessage(const QString &folder)
{
    return tr("The folder %1 does not exist.\nChoose a folder that exists.").arg(folder);
}

void SaveFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QFileInfo chosen(files.constFirst());
        const QFileInfo folder(chosen.path());
        // For /a/b/c.txt the folder tested is /a/b. A chosen name that is itself a folder gets no
        // warning and is left to the base class.
        if (!chosen.isDir() && !folder.isDir()) {
            showMessageBox(this, QMessageBox::Warning, windowTitle(),
                           missingFolderMessage(QDir::toNativeSeparators(folder.filePath())), QMessageBox::Ok,
                           QMessageBox::Ok);
            return; // stays open for another choice
        }
    }
    QFileDialog::accept();
}

} // namespace keyspell
