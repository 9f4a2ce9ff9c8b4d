#pragma once
// The window's description of an error of the engine or the number reader,
// in the user's language.

#include "keyspell_error.h"

#include <QCoreApplication>
#include <QString>

namespace keyspell {

// The context of the errors' translations.
class ErrorText {
    Q_DECLARE_TR_FUNCTIONS(keyspell::ErrorText)
};

// "PATH: " when the error names a file (control characters made visible),
// then what went wrong, as the phone says it: "Datei nicht gefunden".
QString errorText(const Error &error);

} // namespace keyspell
