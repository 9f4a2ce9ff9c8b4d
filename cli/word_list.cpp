/*
 * Streams a word list through a LineReader into the filter, one line at a time.
 */
#include "word_list.h"

#include "inout_error.h"
#include "line_reader.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace keyspell {

size_t readWordList(const std::string &path, WordFilter &filter)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw InOutError::fromErrno(errno);
    // Closes the descriptor on every way out, exceptions included.
    struct CloseAtEnd {
        int fd;
        ~CloseAtEnd() { ::close(fd); }
    } closer{fd};

    LineReader reader(fd, MaxWordListLine);
    size_t overlong = 0;
    std::string line;
    for (;;) {
        switch (reader.next(line)) {
        case LineReader::Line:
            // Only the first line can carry the mark; compare() looks at no more bytes than the
            // line has, so a shorter line just differs.
            if (reader.lineNumber() == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
                line.erase(0, 3); // a byte-order mark
            filter.take(line);
            break;
        case LineReader::TooLong: ++overlong; break;
        case LineReader::Binary: throw InOutError(ErrorCode::LineNotText, {std::to_string(reader.lineNumber())});
        case LineReader::End: return overlong;
        }
    }
}

} // namespace keyspell
