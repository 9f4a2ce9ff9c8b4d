#pragma once
// Keyspells kept in the order they came, compactly: every text in one buffer,
// so that tens of thousands of results cost two allocations, not one each.

#include "keyspell_sink.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keyspell {

class KeyspellList : public KeyspellSink {
public:
    bool take(std::string_view keyspell) override
    {
        text_.append(keyspell);
        ends_.push_back(static_cast<uint32_t>(text_.size()));
        return true;
    }

    size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view at(size_t i) const
    {
        const uint32_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }
    void clear()
    {
        text_.clear();
        ends_.clear();
    }

private:
    std::string text_;
    std::vector<uint32_t> ends_; // where each keyspell's text ends
};

} // namespace keyspell
