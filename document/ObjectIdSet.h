// ObjectIdSet: a set of 16-bit object ids, one bit each, grown to the largest id it holds (8 KiB
// at the most). Whatever ids a file chooses, adding and asking take one step on memory laid out in
// id order; a hashed set spreads the ids a file scatters over its buckets, and a command over
// thousands of them then waits on memory at every step.
#pragma once

#include "platform/afx/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ObjectIdSet
{
public:
    void insert(WORD id)
    {
        const size_t word = id / 64;
        if (word >= m_words.size())
            m_words.resize(word + 1);
        const uint64_t bit = uint64_t(1) << (id % 64);
        m_count += (m_words[word] & bit) ? 0 : 1;
        m_words[word] |= bit;
    }
    bool contains(WORD id) const
    {
        const size_t word = id / 64;
        return word < m_words.size() && (m_words[word] >> (id % 64) & 1) != 0;
    }
    bool empty() const { return m_count == 0; }
    size_t size() const { return m_count; }
    void clear()
    {
        m_words.clear();
        m_count = 0;
    }

private:
    std::vector<uint64_t> m_words;
    size_t m_count = 0;
};
