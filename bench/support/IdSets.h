// Object ids as a file may choose them, for the id-table benchmarks: ids 1…n, the control; ids that
// a multiplicative hash by 40503 (as an earlier id table used) sends to consecutive slots at every
// table size; and ids n…1, each one below every id added before it. A document of rectangles with
// the chosen ids.
#pragma once

#include "document/BaseDoc.h"
#include "document/UndoStep.h"
#include "objects/RectObj.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

enum class IdSet { Sequential, Colliding, Falling };

inline const char* IdSetName(IdSet set)
{
    switch (set) {
    case IdSet::Sequential: return "sequential";
    case IdSet::Colliding: return "colliding";
    case IdSet::Falling: return "falling";
    }
    return "";
}

// The arguments of a benchmark over the id sets: each set (arg "set") with 16,320 ids (arg "ids"),
// the others against ids 1…n of the same count.
inline void IdSetArgs(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"set", "ids"});
    for (const IdSet set : {IdSet::Sequential, IdSet::Colliding, IdSet::Falling})
        bench->Args({int(set), 16320});
}

// count ids of the set, each a valid object id, none twice; fewer when the set has no more.
inline std::vector<WORD> IdsOf(IdSet set, int count)
{
    std::vector<WORD> ids;
    const auto take = [&ids](uint32_t id) {
        if (id != 0 && id <= MAX_OBJECT_ID)
            ids.push_back(WORD(id));
    };
    // 40503 × 30599 ≡ 1 modulo 2^16: the id k × 30599 hashes to k.
    constexpr uint32_t kInverseOfFactor = 30599;
    for (uint32_t k = 1; k <= 0xFFFF && ids.size() < size_t(count); ++k) {
        switch (set) {
        case IdSet::Sequential: take(k); break;
        case IdSet::Colliding: take((k * kInverseOfFactor) & 0xFFFF); break;
        case IdSet::Falling: take(uint32_t(count) + 1 - k); break;
        }
    }
    return ids;
}

// Adds a rectangle for each id, in order, in one undo step; the next id given is past them all.
inline void FillWithIds(CBaseDoc& doc, const std::vector<WORD>& ids)
{
    CUndoStep step(&doc);
    WORD top = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int x = int(i % 200) * 40;
        const int y = -int(i / 200) * 40;
        doc.AddObject(new CRectObj(ids[i], CRect(x, y, x + 30, y - 30)));
        top = std::max(top, ids[i]);
    }
    doc.SetNextObjectId(WORD(top + 1));
}
