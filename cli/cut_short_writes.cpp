#include "cut_short_writes.h"

#include "file_replace.h"
#include "inout_error.h"

#include <cstdio>

namespace keyspell {

void recoverCutShortWrite(const std::string &program, const std::string &path)
{
    try {
        if (recoverInterruptedWrite(path))
            std::fprintf(stderr, "%s: %s: its last write was cut short; its earlier contents were put back whole\n",
                         program.c_str(), path.c_str());
    } catch (const InOutError &e) {
        std::fprintf(stderr,
                     "%s: %s: its last write was cut short, and its earlier contents could not be put back: %s\n",
                     program.c_str(), path.c_str(), e.what());
    }
}

} // namespace keyspell
