#include "dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace keyspell {

QString QtDialogs::askSaveFileName(QWidget *parent, const SaveFileRequest &request)
{
    QFileDialog dialog(parent, request.title, request.initialDirectory, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.fileName);
    // Qt's own dialog asks before overwriting and only accepts existing folders.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

Answer QtDialogs::askYesNoCancel(QWidget *parent, const QString &title, const QString &question)
{
    const auto button = QMessageBox::question(parent, title, question,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                              QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    if (button == QMessageBox::No)
        return Answer::No;
    return Answer::Cancel;
}

void QtDialogs::showError(QWidget *parent, const QString &title, const QString &message)
{
    QMessageBox::critical(parent, title, message, QMessageBox::Ok);
}

} // namespace keyspell
