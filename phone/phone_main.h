#pragma once
// The phone program from its command line to its end: the options, the
// application, the window, the event loop. `beforeShow` sees the window just
// before it is shown (for a benchmark of the start); the exit status is the program's.

#include <functional>

namespace keyspell {

class PhoneWindow;

int runPhone(int argc, char **argv, const std::function<void(PhoneWindow &)> &beforeShow = {});

} // namespace keyspell
