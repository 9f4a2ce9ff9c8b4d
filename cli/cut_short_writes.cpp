/*
 * Asks recoverInterruptedWrite to undo a broken-off write and reports the outcome under the
 * program's name; when it returns false, no message is given here.
 */
#include "cut_short_writes.h"

#include "cli_support.h"
#include "error_description.h"
#include "file_replace.h"
#include "inout_error.h"
#include "translated.h"

namespace keyspell {

void recoverCutShortWrite(const std::string &program, const std::string &path)
{
    try {
        if (recoverInterruptedWrite(path))
            fail(program,
                 withValues(_("%1: its last write was cut short; its earlier contents were put back whole"), {path}));
    } catch (const InOutError &e) {
        // The status `fail` returns is dropped, so the caller goes on after this too.
        fail(program, withValues(_("%1: its last write was cut short, and its earlier contents could not be put "
                                   "back: %2"),
                                 {path, describeError(e.error())}));
    }
}

} // namespace keyspell
