#pragma once
// Small files made for one test and removed after it.

#include <cstdint>
#include <string>
#include <vector>

class TempFile {
public:
    explicit TempFile(const std::vector<unsigned char> &bytes);
    ~TempFile();
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;
    const std::string &Path() const { return path_; }

private:
    std::string path_;
};

// A dictionary image from explicit header offsets and section bytes.
struct ImageBuilder {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(44, 0);
    void SetHeader(int i, int32_t offset); // i = 1..11
    void Append(std::initializer_list<unsigned char> more) { bytes.insert(bytes.end(), more); }
    // Header offsets laid out for the given per-section byte counts, sections from byte 44.
    void LayOut(const std::vector<int> &sectionBytes);
};
