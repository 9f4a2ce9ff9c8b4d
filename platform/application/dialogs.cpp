/*
 * Shows the program's questions, errors and warnings as modal boxes, and asks for the name to save
 * under. The three kinds of message share one function, so the treatment of their text is decided
 * in one place. Each call blocks until the user has answered.
 */
#include "dialogs.h"

#include "save_file_dialog.h"
#include "visible_text.h"

#include <QMessageBox>

namespace keyspell {

QMessageBox::StandardButton showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                           const QString &text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, visibleText(text, true), buttons, parent);
    // Messages quote clipboard text, file contents and paths: never read as markup,
    // which would also let such text make the box load files.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    // exec runs its own event loop, so other events of the program are still handled while the box
    // is open.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString QtDialogs::askSaveFileName(QWidget *parent, const SaveFileRequest &request)
{
    SaveFileDialog dialog(parent, request.title, request.initialDirectory, request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.fileName);
    // Cancelling and accepting without a file both give an empty string, so callers have one case
    // to test.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

Answer QtDialogs::askYesNoCancel(QWidget *parent, const QString &title, const QString &question)
{
    // Yes is the default button, so Enter answers Yes.
    const auto button = showMessageBox(parent, QMessageBox::Question, title, question,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    if (button == QMessageBox::No)
        return Answer::No;
    // Escape and closing the box count as Cancel too, so leaving the question unanswered is never
    // taken for a No.
    return Answer::Cancel;
}

void QtDialogs::showError(QWidget *parent, const QString &title, const QString &message)
{
    showMessageBox(parent, QMessageBox::Critical, title, message, QMessageBox::Ok, QMessageBox::Ok);
}

void QtDialogs::showWarning(QWidget *parent, const QString &title, const QString &message)
{
    showMessageBox(parent, QMessageBox::Warning, title, message, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace keyspell
