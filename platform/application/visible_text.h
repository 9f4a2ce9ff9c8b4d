#pragma once
// Text from outside the program (the clipboard, files, paths, the environment)
// shown to the user: characters that would cut, hide or reverse a message are
// written out visibly instead.

#include <QString>

namespace keyspell {

// `text` with NUL as \0, tabs, carriage returns and other control characters
// as \t, \r or U+XXXX, and the invisible formatting characters that reorder
// or hide text (bidirectional overrides and isolates, zero-width characters)
// as U+XXXX. Line feeds stay when `keepLineFeeds`, else they become \n.
QString visibleText(const QString &text, bool keepLineFeeds = false);

} // namespace keyspell
