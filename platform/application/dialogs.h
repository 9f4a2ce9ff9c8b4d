#pragma once
// The program's dialogs behind one small interface, so tests can script them.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace keyspell {

struct SaveFileRequest {
    QString title;
    QString fileName;         // suggested name
    QString initialDirectory; // where the dialog starts
    QString defaultSuffix;    // added when the name has none
    QString filter;           // name filter, e.g. "Text files (*.TXT *.txt)"
};

enum class Answer { Yes, No, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen path, or empty when the user cancelled. Asks before overwriting.
    virtual QString askSaveFileName(QWidget *parent, const SaveFileRequest &request) = 0;
    // A question with Yes, No and Cancel.
    virtual Answer askYesNoCancel(QWidget *parent, const QString &title, const QString &question) = 0;
    // An error message with an error symbol and an OK button.
    virtual void showError(QWidget *parent, const QString &title, const QString &message) = 0;
    // A warning with a warning symbol and an OK button.
    virtual void showWarning(QWidget *parent, const QString &title, const QString &message) = 0;
};

// A message box whose text is always plain text, with control characters and
// hidden formatting shown visibly: every box of the program goes through it.
QMessageBox::StandardButton showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                           const QString &text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton);

// The real dialogs, made with Qt's.
class QtDialogs : public Dialogs {
public:
    QString askSaveFileName(QWidget *parent, const SaveFileRequest &request) override;
    Answer askYesNoCancel(QWidget *parent, const QString &title, const QString &question) override;
    void showError(QWidget *parent, const QString &title, const QString &message) override;
    void showWarning(QWidget *parent, const QString &title, const QString &message) override;
};

} // namespace keyspell
