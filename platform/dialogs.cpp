/*
 * Runs modal Qt dialogs for a save name, a three-way question and an error, and turns the user's
 * choice into a file name or an Answer.
 */
#include "dialogs.h"

#include "save_file_dialog.h"

#include <QMessageBox>

namespace keyspell {

QString QtDialogs::askSaveFileName(QWidget *parent, const SaveFileRequest &request)
{
    SaveFileDialog dialog(parent, request.title, request.initialDirectory, request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.fileName);
    // An empty name means that the user cancelled, and callers must take it as no file chosen.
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
    // Escape and the window's close button count as Cancel, so a dismissed question is not taken
    // for a No.
    return Answer::Cancel;
}

void QtDialogs::showError(QWidget *parent, const QString &title, const QString &message)
{
    QMessageBox::critical(parent, title, message, QMessageBox::Ok);
}

} // namespace keyspell
