#pragma once
// An initialisation file as the user wrote it: sections in brackets, key=value
// lines, comments after ';' or '#'; a CR, an LF or a CR LF ends a line. Section and key names match without regard
// to case, and the first match wins. Changing a value rewrites only that value;
// every other byte of the text, line endings included, stays as it was.

#include <optional>
#include <string>

namespace keyspell {

class IniText {
public:
    explicit IniText(std::string bytes = {}) : bytes_(std::move(bytes)) {}

    // The value of section/key with surrounding blanks removed, or nothing when absent.
    std::optional<std::string> value(const std::string &section, const std::string &key) const;

    // Sets section/key: in place where the key is present, else as a new line at
    // the end of its section, else in a new section at the end of the text.
    void setValue(const std::string &section, const std::string &key, const std::string &value);

    const std::string &bytes() const { return bytes_; }

private:
    struct Line {
        size_t start;      // first byte of the line
        size_t contentEnd; // where its line ending begins
        size_t end;        // past its line ending
    };
    struct Found {
        bool section = false;  // the section exists
        size_t sectionEnd = 0; // past its last key line, or its header when it has none
        bool key = false;      // the key exists in it
        size_t valueStart = 0; // its value's bytes
        size_t valueEnd = 0;
    };
    static Line lineAt(const std::string &text, size_t start);
    Found find(const std::string &section, const std::string &key) const;
    std::string lineEnding() const;
    std::string endingBefore(size_t at) const;

    std::string bytes_;
};

} // namespace keyspell
