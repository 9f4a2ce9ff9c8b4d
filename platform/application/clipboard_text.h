#pragma once
// Reading text from the clipboard or the selection, telling an empty one
// from one whose owner does not answer.

#include <QClipboard>
#include <QString>
#include <optional>

namespace keyspell {

// The text of the clipboard (or the selection): empty when it holds none, and
// nothing at all when it could not be read because the program that holds it
// does not answer (the window system then makes us wait seconds in vain).
// With `maxBytes`, no more than that many bytes of a longer text need be read.
std::optional<QString> readClipboardText(QClipboard::Mode mode = QClipboard::Clipboard, qsizetype maxBytes = -1);

} // namespace keyspell
