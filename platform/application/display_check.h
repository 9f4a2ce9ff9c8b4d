#pragma once
// A window program started where there is no display says so in one line and
// exits with status 1, instead of Qt's abort.

namespace keyspell {

// Call before the application object is made. Exits when no display can be
// reached: none is named, or the one named refuses the connection.
void exitCleanlyWithoutDisplay();

} // namespace keyspell
