#pragma once
// Text from outside (arguments, standard input, file names) written in the
// command-line programs' messages: nothing of it may act on the terminal
// (escape sequences that set its title, move the cursor, or hide the message)
// or reorder what is shown.

#include <string>
#include <string_view>

namespace keyspell {

// `text` with NUL as \0, tabs, line feeds and carriage returns as \t, \n and
// \r, other control characters and the invisible formatting characters as
// U+XXXX, and bytes that are not UTF-8 as \xNN.
std::string visibleOnTerminal(std::string_view text);

} // namespace keyspell
