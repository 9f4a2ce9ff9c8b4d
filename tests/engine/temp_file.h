#pragma once
// Small files made for one test and removed after it.

#include "keyletters.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class TempFile {
public:
    explicit TempFile(const std::vector<unsigned char> &bytes);
    ~TempFile();
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

// An empty folder made for one test and removed, with all it holds, after it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::string &path() const { return path_; }
    // The names in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::string path_;
};

// `count` random uppercase words of the keypad's letters, 1 to 10 letters long
// unless told otherwise; short ones often share a number.
std::vector<std::string> randomWords(std::mt19937 &random, size_t count, int shortest = 1, int longest = 10,
                                     keyspell::KeypadKind keypad = keyspell::KeypadKind::Classic);

// A dictionary image from explicit header offsets and section bytes.
struct ImageBuilder {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(44, 0);
    void setHeader(int i, int32_t offset); // i = 1..11
    void append(std::initializer_list<unsigned char> more) { bytes.insert(bytes.end(), more); }
    // Header offsets laid out for the given per-section byte counts, sections from byte 44.
    void layOut(const std::vector<int> &sectionBytes);
};
