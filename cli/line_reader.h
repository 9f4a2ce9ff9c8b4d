#pragma once
// Text read line by line from a file descriptor in bounded memory: a line
// longer than the cap is skipped (and reported as such), and a NUL byte marks
// the input as binary, which ends the reading at once.

#include <memory>
#include <string>

namespace keyspell {

class LineReader {
public:
    enum Status { Line, TooLong, Binary, End };

    LineReader(int fd, size_t maxLineBytes);

    // The next line without its line end (LF or CR LF), or why there is none.
    // Throws InOutError when reading fails.
    Status next(std::string &line);

    // The number of the line Next last answered about, from 1.
    size_t lineNumber() const { return lineNumber_; }

private:
    bool fill();

    int fd_;
    size_t maxLineBytes_;
    std::unique_ptr<char[]> buffer_;
    size_t start_ = 0, end_ = 0;
    size_t lineNumber_ = 0;
    bool atEnd_ = false;
};

} // namespace keyspell
