#pragma once
// Values kept by class, each class in the order its values came, for a
// ranking whose values mostly come already in order within their class: the
// classes are then put in order and nothing else is sorted. A class whose
// values came out of order is sorted when the buckets are finished.
//
// A class keeps its values in chunks, the first small and each next one
// twice as large up to a page or two, taken from a pool that is kept from one
// run to the next: memory is used only about as far as the values fill it,
// even with hundreds of small classes, and is never copied as it grows. The
// pool's memory is backed with pages in one call as it is taken (prefault),
// since on some virtual machines a page first touched costs ten times more
// than one backed that way.

#include "heap_policy.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace keyspell {

template <class Value>
class ClassBuckets {
public:
    // Forgets every value, keeping the chunks for the next run.
    void clear()
    {
        if (!classes_.empty())
            std::fill(std::begin(recent_), std::end(recent_), Recent{});
        for (Class &c : classes_)
            for (size_t k = 0; k < c.chunks.size(); ++k)
                free_[sizeClassOf(k)].push_back(c.chunks[k]);
        classes_.clear();
        order_.clear();
        starts_.clear();
        std::fill(slots_.begin(), slots_.end(), NoClass);
        size_ = 0;
        lastClass_ = NoClassKey;
        last_ = nullptr;
    }

    // Takes room for `values` values now, if the pool has none yet, and
    // writes it once: its pages then cost nothing when the values come.
    void reserve(size_t values)
    {
        if (!pool_.empty())
            return;
        newBlock(std::max(values, FirstBlock));
        std::fill_n(pool_.back().get(), blockSize_, Value{0});
    }

    void add(uint64_t cls, Value value)
    {
        // Values of one class often come in runs: the last class is looked up once.
        if (cls != lastClass_) {
            // Then most often one of the classes met lately.
            lastClass_ = cls;
            const Recent &recent = recent_[recentOf(cls)];
            last_ = recent.cls == cls ? recent.c : &classOf(cls);
        }
        Class &c = *last_;
        if (c.tail == c.end)
            grow(c);
        if (value < c.last)
            c.ordered = false;
        c.last = value;
        *c.tail++ = value;
    }

    // Puts the classes in order and sorts each class that needs it; call once,
    // after the last add().
    void finish()
    {
        order_.clear();
        for (uint32_t i = 0; i < classes_.size(); ++i) {
            order_.push_back(i);
            if (!classes_[i].ordered)
                sortClass(classes_[i]);
        }
        std::sort(order_.begin(), order_.end(),
                  [this](uint32_t a, uint32_t b) { return classes_[a].cls < classes_[b].cls; });
        starts_.clear();
        size_ = 0;
        for (const uint32_t i : order_) {
            starts_.push_back(size_);
            size_ += classes_[i].size();
        }
    }

    size_t size() const { return size_; }

    // After finish(): the value at place i of the order.
    Value at(size_t i) const
    {
        const size_t k = static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), i) - starts_.begin()) - 1;
        const Class &c = classes_[order_[k]];
        const size_t within = i - starts_[k];
        const size_t chunk = chunkOf(within);
        return c.chunks[chunk][within - chunkStart(chunk)];
    }

    // After finish(): calls visit(value) for each value in order, until it answers false.
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (const uint32_t i : order_)
            if (!forEachIn(classes_[i], visit))
                return;
    }

private:
    // Chunk k of a class holds FirstChunk << min(k, Doublings) values: the
    // first chunks double, the later ones are all of the largest size.
    static constexpr size_t FirstChunk = 16;
    static constexpr size_t Doublings = 6;
    static constexpr size_t sizeClassOf(size_t k) { return k < Doublings ? k : Doublings; }
    static constexpr size_t chunkSize(size_t k) { return FirstChunk << sizeClassOf(k); }
    // Where chunk k starts among its class's values, and the chunk of a place.
    static constexpr size_t chunkStart(size_t k)
    {
        return k <= Doublings ? FirstChunk * ((size_t{1} << k) - 1)
                              : chunkStart(Doublings) + (k - Doublings) * chunkSize(Doublings);
    }
    static size_t chunkOf(size_t within)
    {
        size_t k = 0;
        while (k < Doublings && within >= chunkStart(k + 1))
            ++k;
        return k < Doublings ? k : Doublings + (within - chunkStart(Doublings)) / chunkSize(Doublings);
    }

    static constexpr uint32_t NoClass = ~uint32_t{0};
    // No class has every bit set: the bits above a key's places are fewer than 64.
    static constexpr uint64_t NoClassKey = ~uint64_t{0};
    static constexpr size_t ClassesAtOnce = 1024;
    static constexpr size_t ChunksAtOnce = 8;
    // Values of the pool's first block.
    static constexpr size_t FirstBlock = size_t{1} << 14;

    struct Class {
        uint64_t cls = 0;
        std::vector<Value *> chunks;
        Value *tail = nullptr, *end = nullptr; // the free room of the last chunk
        Value last = 0;                        // the value added last
        bool ordered = true;                   // every value came in order
        size_t size() const
        {
            return chunks.empty() ? 0 : chunkStart(chunks.size() - 1) + static_cast<size_t>(tail - chunks.back());
        }
    };

    // The class `cls`, made when new; kept out of line, so that add() stays
    // small enough to be inlined where values are made.
    __attribute__((noinline)) Class &classOf(uint64_t cls)
    {
        const Class *before = classes_.data();
        Class &c = classes_[slotOf(cls)];
        if (classes_.data() != before) // moved: the classes met lately are elsewhere now
            std::fill(std::begin(recent_), std::end(recent_), Recent{});
        recent_[recentOf(cls)] = {cls, &c};
        return c;
    }
    // A small table of classes met lately, by a hash of their class: a lookup
    // there stays in the fastest cache, where the whole table may not.
    struct Recent {
        uint64_t cls = NoClassKey;
        Class *c = nullptr;
    };
    static constexpr size_t RecentSize = 1024;
    static size_t recentOf(uint64_t cls) { return static_cast<size_t>((cls * 0x9E3779B97F4A7C15u) >> 54); }

    // The class's place in classes_, made when new: open addressing over a
    // table kept at most half full.
    uint32_t slotOf(uint64_t cls)
    {
        if (slots_.empty()) {
            slots_.assign(64, NoClass);
            // Room for the classes of even the longest lists at once: as they
            // come, the classes then never move, nor touch twice the memory.
            classes_.reserve(ClassesAtOnce);
        }
        size_t slot = hash(cls);
        while (slots_[slot] != NoClass) {
            if (classes_[slots_[slot]].cls == cls)
                return slots_[slot];
            slot = (slot + 1) & (slots_.size() - 1);
        }
        if (2 * (classes_.size() + 1) > slots_.size()) {
            rehash(2 * slots_.size());
            return slotOf(cls);
        }
        slots_[slot] = static_cast<uint32_t>(classes_.size());
        classes_.emplace_back();
        classes_.back().cls = cls;
        classes_.back().chunks.reserve(ChunksAtOnce); // most classes never need more
        return slots_[slot];
    }
    size_t hash(uint64_t cls) const
    {
        return static_cast<size_t>((cls * 0x9E3779B97F4A7C15u) >> 40) & (slots_.size() - 1);
    }
    void rehash(size_t size)
    {
        slots_.assign(size, NoClass);
        for (uint32_t i = 0; i < classes_.size(); ++i) {
            size_t slot = hash(classes_[i].cls);
            while (slots_[slot] != NoClass)
                slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = i;
        }
    }

    void grow(Class &c)
    {
        const size_t k = c.chunks.size();
        std::vector<Value *> &free = free_[sizeClassOf(k)];
        if (free.empty())
            free.push_back(newChunk(chunkSize(k)));
        c.chunks.push_back(free.back());
        free.pop_back();
        c.tail = c.chunks.back();
        c.end = c.tail + chunkSize(k);
    }

    // Calls visit(value) for each value of class c in the order they came,
    // until it answers false; answers false when it did.
    template <class Visit>
    static bool forEachIn(const Class &c, Visit &visit)
    {
        for (size_t k = 0; k < c.chunks.size(); ++k) {
            const Value *end = k + 1 == c.chunks.size() ? c.tail : c.chunks[k] + chunkSize(k);
            for (const Value *v = c.chunks[k]; v != end; ++v)
                if (!visit(*v))
                    return false;
        }
        return true;
    }

    // A chunk of `size` values from the pool's last block, or from a new block
    // twice as large as the last when that one is full.
    Value *newChunk(size_t size)
    {
        if (blockLeft_ < size)
            newBlock(std::max(size, pool_.empty() ? FirstBlock : 2 * blockSize_));
        Value *chunk = pool_.back().get() + (blockSize_ - blockLeft_);
        blockLeft_ -= size;
        return chunk;
    }

    void newBlock(size_t size)
    {
        pool_.emplace_back(new Value[size]); // left unset: written before it is read
        prefault(pool_.back().get(), size * sizeof(Value));
        blockSize_ = size;
        blockLeft_ = size;
    }

    void sortClass(Class &c)
    {
        std::vector<Value> values;
        values.reserve(c.size());
        auto keep = [&values](Value v) {
            values.push_back(v);
            return true;
        };
        forEachIn(c, keep);
        std::sort(values.begin(), values.end());
        auto next = values.begin();
        for (size_t k = 0; k < c.chunks.size(); ++k) {
            const size_t count = std::min(chunkSize(k), static_cast<size_t>(values.end() - next));
            std::copy_n(next, count, c.chunks[k]);
            next += static_cast<std::ptrdiff_t>(count);
        }
        c.ordered = true;
    }

    std::vector<Class> classes_;
    std::vector<uint32_t> slots_; // per hash slot: the place of its class in classes_, or NoClass
    std::vector<uint32_t> order_; // after finish(): the classes in order
    std::vector<size_t> starts_;  // after finish(): the place of each class's first value in the order
    size_t size_ = 0;
    uint64_t lastClass_ = NoClassKey;
    Class *last_ = nullptr; // the class of lastClass_, in classes_, till a class is added or cleared
    Recent recent_[RecentSize];
    std::vector<std::unique_ptr<Value[]>> pool_; // the blocks chunks are cut from
    size_t blockSize_ = 0, blockLeft_ = 0;       // the last block's values, and those not cut yet
    std::vector<Value *> free_[Doublings + 1];   // the chunks no class holds, by size
};

} // namespace keyspell
