#include "ini_text.h"

#include <vector>

namespace keyspell {

namespace {

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

bool sameName(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The bounds [from, to) of `text` without the blanks at either end.
void trim(const std::string &text, size_t &from, size_t &to)
{
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
}

const char ByteOrderMark[] = "\xEF\xBB\xBF";

bool endsLine(char ch) { return ch == '\n' || ch == '\r'; }

} // namespace

// The line from `start`: a CR, an LF or a CR LF ends it (old Mac files hold only CRs).
IniText::Line IniText::lineAt(const std::string &text, size_t start)
{
    Line line{start, text.find_first_of("\r\n", start), 0};
    if (line.contentEnd == std::string::npos) {
        line.contentEnd = line.end = text.size();
        return line;
    }
    line.end = line.contentEnd + 1;
    if (text[line.contentEnd] == '\r' && line.end < text.size() && text[line.end] == '\n')
        ++line.end;
    return line;
}

IniText::Found IniText::find(const std::string &section, const std::string &key) const
{
    Found found;
    bool inWanted = false; // inside the first section of that name
    size_t pos = bytes_.compare(0, 3, ByteOrderMark) == 0 ? 3 : 0;
    while (pos < bytes_.size()) {
        const Line line = lineAt(bytes_, pos);
        pos = line.end;

        size_t from = line.start, to = line.contentEnd;
        trim(bytes_, from, to);
        if (from == to)
            continue; // blank
        const char first = bytes_[from];
        if (first == '[') {
            if (inWanted)
                return found; // the wanted section ends here
            const size_t close = bytes_.find(']', from);
            if (close == std::string::npos || close >= to)
                continue;
            size_t nameFrom = from + 1, nameTo = close;
            trim(bytes_, nameFrom, nameTo);
            if (sameName(bytes_.substr(nameFrom, nameTo - nameFrom), section)) {
                inWanted = true;
                found.section = true;
                found.sectionEnd = line.end;
            }
            continue;
        }
        if (!inWanted || first == ';' || first == '#')
            continue; // a comment may already belong to what follows
        found.sectionEnd = line.end;
        const size_t equals = bytes_.find('=', from);
        if (equals == std::string::npos || equals >= to)
            continue;
        size_t keyFrom = from, keyTo = equals;
        trim(bytes_, keyFrom, keyTo);
        if (!sameName(bytes_.substr(keyFrom, keyTo - keyFrom), key))
            continue;
        found.key = true;
        found.valueStart = equals + 1;
        found.valueEnd = to;
        trim(bytes_, found.valueStart, found.valueEnd);
        return found; // the first one counts
    }
    return found;
}

std::optional<std::string> IniText::value(const std::string &section, const std::string &key) const
{
    const Found found = find(section, key);
    if (!found.key)
        return std::nullopt;
    std::string text = bytes_.substr(found.valueStart, found.valueEnd - found.valueStart);
    // A value in matching quotes stands for what is between them.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return text;
}

std::string IniText::endingBefore(size_t at) const
{
    if (at > 0 && bytes_[at - 1] == '\n')
        return at > 1 && bytes_[at - 2] == '\r' ? "\r\n" : "\n";
    if (at > 0 && bytes_[at - 1] == '\r')
        return "\r";
    return lineEnding(); // the text's last line has no ending yet
}

std::string IniText::lineEnding() const
{
    // New lines follow the file's own line endings: those of its first line.
    const Line first = lineAt(bytes_, 0);
    return first.end > first.contentEnd ? bytes_.substr(first.contentEnd, first.end - first.contentEnd) : "\n";
}

void IniText::setValue(const std::string &section, const std::string &key, const std::string &value)
{
    const Found found = find(section, key);
    if (found.key) {
        bytes_.replace(found.valueStart, found.valueEnd - found.valueStart, value);
        return;
    }
    if (found.section) {
        size_t at = found.sectionEnd;
        // The new line ends as the line before it does, so that its ending can
        // never join with what follows (a lone CR before an LF would read as one CR LF).
        const std::string eol = endingBefore(at);
        std::string insert = key + "=" + value + eol;
        const bool lastLineUnended = at == bytes_.size() && at > 0 && !endsLine(bytes_.back());
        if (lastLineUnended)
            insert = eol + insert;
        bytes_.insert(at, insert);
        return;
    }
    const std::string eol = lineEnding();
    if (!bytes_.empty() && !endsLine(bytes_.back()))
        bytes_ += eol;
    bytes_ += "[" + section + "]" + eol + key + "=" + value + eol;
}

} // namespace keyspell
