// libFuzzer target: any bytes as the settings file, edited as the phone edits
// it when it closes: it reads Position/Left, Position/Top and Settings/Beeps
// and writes them back with new values. Each edit must change nothing but what
// it writes: the old value's bytes become the new value, or one line
// "key=value" is added (after a header "[section]" when the section is new,
// at the end), with every other line and line ending kept, and the line it
// writes lies in its section. Each value then reads back as written, and
// writing the same values again changes no byte.

#include "ini_text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace keyspell;

namespace {

struct Edit {
    const char *section;
    const char *key;
    std::string value;

    std::string Line() const { return std::string(key) + "=" + value; }
    std::string header() const { return std::string("[") + section + "]"; }
};

// The lines' text without their endings: a CR, an LF or a CR LF ends a line.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        const size_t next = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        text.remove_prefix(std::min(next, text.size()));
    }
    return lines;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Whether line `at` lies in `section`: the nearest header "[name]" above it names it.
bool inSection(const std::vector<std::string_view> &lines, size_t at, std::string_view section)
{
    while (at-- > 0) {
        std::string_view line = lines[at];
        if (at == 0 && line.substr(0, 3) == "\xEF\xBB\xBF")
            line.remove_prefix(3); // a byte-order mark
        line = trimmed(line);
        const size_t close = line.find(']');
        if (line.substr(0, 1) == "[" && close != std::string_view::npos)
            return sameName(trimmed(line.substr(1, close - 1)), section);
    }
    return false;
}

bool takeLineEnd(std::string_view &text)
{
    for (const std::string_view end : {"\r\n", "\n", "\r"}) {
        if (text.substr(0, end.size()) == end) {
            text.remove_prefix(end.size());
            return true;
        }
    }
    return false;
}

bool take(std::string_view &text, const std::string &piece)
{
    if (text.substr(0, piece.size()) != piece)
        return false;
    text.remove_prefix(piece.size());
    return true;
}

// Whether `added` is the edit's line (after a line ending for a last line that
// had none), at the end maybe after its new section's header.
bool isAddedText(std::string_view added, const Edit &edit, bool atEnd)
{
    takeLineEnd(added);
    if (atEnd && take(added, edit.header()) && !takeLineEnd(added))
        return false;
    return take(added, edit.Line()) && takeLineEnd(added) && added.empty();
}

// Whether `after` is `before` with one stretch of `removedSize` bytes replaced
// as `fits(removed, at, put)` likes, `at` being where `put` starts in `after`;
// every other byte is kept.
template <typename Fits>
bool oneChange(const std::string &before, const std::string &after, size_t removedSize, Fits fits)
{
    if (removedSize > before.size() || before.size() - removedSize > after.size())
        return false;
    const size_t kept = before.size() - removedSize;
    size_t prefix = 0, suffix = 0;
    while (prefix < std::min(before.size(), after.size()) && before[prefix] == after[prefix])
        ++prefix;
    while (suffix < std::min(before.size(), after.size()) &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    // `at` bytes kept at the start, `kept - at` at the end.
    for (size_t at = kept > suffix ? kept - suffix : 0; at <= std::min(prefix, kept); ++at)
        if (fits(std::string_view(before).substr(at, removedSize), at,
                 std::string_view(after).substr(at, after.size() - kept)))
            return true;
    return false;
}

// Whether the lines of `after` are those of `before` with the edit's line
// inserted in its section, or at the end after its section's header.
bool oneLineAdded(const std::string &before, const std::string &after, const Edit &edit)
{
    const std::vector<std::string_view> old = Lines(before), now = Lines(after);
    const std::string line = edit.Line(), header = edit.header();
    for (size_t at = 0; at <= old.size(); ++at) {
        std::vector<std::string_view> expected(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(at));
        if (at == old.size() && now.size() == old.size() + 2)
            expected.push_back(header);
        expected.push_back(line);
        expected.insert(expected.end(), old.begin() + static_cast<std::ptrdiff_t>(at), old.end());
        if (expected == now && inSection(now, expected.size() - (old.size() - at) - 1, edit.section))
            return true;
    }
    return false;
}

void Apply(IniText &ini, const Edit &edit)
{
    const std::optional<std::string> old = ini.value(edit.section, edit.key);
    const std::string before = ini.bytes();
    ini.setValue(edit.section, edit.key, edit.value);
    const std::string &after = ini.bytes();
    bool kept;
    if (old) {
        // A value lies within its line, written plain or in quotes, after its key in its section.
        if (old->find_first_of("\r\n") != std::string::npos)
            __builtin_trap();
        const std::vector<std::string_view> lines = Lines(after);
        const auto replaced = [&](std::string_view removed, size_t at, std::string_view put) {
            if (put != edit.value || (removed != *old && removed != '"' + *old + '"' && removed != '\'' + *old + '\''))
                return false;
            // The line holding `at`: the last one to start at or before it.
            const size_t line = static_cast<size_t>(
                std::upper_bound(lines.begin(), lines.end(), after.data() + at,
                                 [](const char *byte, std::string_view start) { return byte < start.data(); }) -
                lines.begin() - 1);
            return sameName(trimmed(lines[line].substr(0, lines[line].find('='))), edit.key) &&
                   inSection(lines, line, edit.section);
        };
        kept = oneChange(before, after, old->size(), replaced) || oneChange(before, after, old->size() + 2, replaced);
    } else {
        kept = oneChange(before, after, 0,
                         [&](std::string_view, size_t at, std::string_view put) {
                             return isAddedText(put, edit, at + put.size() == after.size());
                         }) &&
               oneLineAdded(before, after, edit);
    }
    if (!kept || ini.value(edit.section, edit.key) != edit.value)
        __builtin_trap();
}

// Window positions of any length and sign, from the input's bytes.
std::string number(uint64_t bits) { return std::to_string(static_cast<int32_t>(bits) >> (bits >> 59)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    const Edit edits[] = {{"Position", "Left", number(hash)},
                          {"Position", "Top", number(hash * 0x9E3779B97F4A7C15ull)},
                          {"Settings", "Beeps", hash & 1 ? "1" : "0"}};

    IniText ini(std::string(reinterpret_cast<const char *>(data), size));
    for (const Edit &edit : edits)
        Apply(ini, edit);
    for (const Edit &edit : edits)
        if (ini.value(edit.section, edit.key) != edit.value)
            __builtin_trap(); // a later edit spoilt an earlier one
    const std::string written = ini.bytes();
    for (const Edit &edit : edits)
        ini.setValue(edit.section, edit.key, edit.value);
    if (ini.bytes() != written)
        __builtin_trap();
    return 0;
}
