#include "temp_file.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

TempFile::TempFile(const std::vector<unsigned char> &bytes)
{
    char name[] = "/tmp/keyspell-test-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0)
        throw std::runtime_error("mkstemp failed");
    path_ = name;
    if (!bytes.empty() && ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("write failed");
    ::close(fd);
}

TempFile::~TempFile() { std::remove(path_.c_str()); }

void ImageBuilder::SetHeader(int i, int32_t offset)
{
    for (int b = 0; b < 4; ++b)
        bytes[4 * (i - 1) + b] = static_cast<unsigned char>(static_cast<uint32_t>(offset) >> (8 * b));
}

void ImageBuilder::LayOut(const std::vector<int> &sectionBytes)
{
    int32_t offset = 44;
    for (int k = 1; k <= 10; ++k) {
        SetHeader(k, offset);
        offset += k - 1 < static_cast<int>(sectionBytes.size()) ? sectionBytes[k - 1] : 0;
    }
    SetHeader(11, offset);
}
