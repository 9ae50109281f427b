#include "document/ObjectIdIndex.h"

#include "objects/DrawObjects.h"

#include <bit>
#include <cassert>
#include <utility>

CObjectIdIndex::CObjectIdIndex() = default;

CObjectIdIndex::~CObjectIdIndex() = default;

size_t CObjectIdIndex::SlotOf(WORD objectId) const
{
    // Fibonacci hashing within 16 bits: the factor is odd, so the product is one-to-one on the ids
    // and the table of every id needs no search.
    constexpr uint32_t kHashFactor = 40503;
    size_t slot = WORD(uint32_t(objectId) * kHashFactor) >> m_shift;
    while (m_slots[slot].used && m_slots[slot].id != objectId)
        slot = (slot + 1) & (m_capacity - 1);
    return slot;
}

CObjectIdIndex::Entry* CObjectIdIndex::FindEntry(WORD objectId) const
{
    if (!m_slots)
        return nullptr;
    Entry& entry = m_slots[SlotOf(objectId)];
    return entry.used ? &entry : nullptr;
}

CObjectIdIndex::Entry* CObjectIdIndex::EntryOf(const CObject* object) const
{
    return DrawObjects::IsDrawObject(object) ? FindEntry(DrawObjects::GetObjectId(object)) : nullptr;
}

POSITION CObjectIdIndex::Find(WORD objectId, const CObList& list) const
{
    Entry* entry = FindEntry(objectId);
    if (!entry || entry->first || entry->count == 0)
        return entry ? entry->first : nullptr;
    for (POSITION pos = list.GetHeadPosition(); pos; list.GetNext(pos)) {
        const CObject* object = list.GetAt(pos);
        if (DrawObjects::IsDrawObject(object) && DrawObjects::GetObjectId(object) == objectId)
            return entry->first = pos;
    }
    // The count says the id is listed: the index lost step with the list.
    assert(false && "an indexed id is missing from the list");
    return nullptr;
}

CObjectIdIndex::Entry& CObjectIdIndex::MakeEntry(WORD objectId)
{
    if (Entry* entry = FindEntry(objectId))
        return *entry;
    if (m_capacity < kLargestCapacity && (m_used + 1) * 2 > m_capacity)
        Remake();
    Entry& entry = m_slots[SlotOf(objectId)];
    entry = Entry{nullptr, 0, objectId, true};
    ++m_used;
    return entry;
}

void CObjectIdIndex::Remake()
{
    size_t listed = 0;
    for (size_t slot = 0; slot < m_capacity; ++slot)
        listed += m_slots[slot].count > 0 ? 1 : 0;
    // A third full at most, so that many ids come before the next remake.
    size_t capacity = kSmallestCapacity;
    while (capacity < kLargestCapacity && capacity < 3 * (listed + 1))
        capacity *= 2;
    const std::unique_ptr<Entry[]> previous = std::exchange(m_slots, std::make_unique<Entry[]>(capacity));
    const size_t oldCapacity = std::exchange(m_capacity, capacity);
    m_shift = 16 - unsigned(std::countr_zero(capacity));
    m_used = 0;
    for (size_t slot = 0; slot < oldCapacity; ++slot) {
        if (previous[slot].count > 0) {
            m_slots[SlotOf(previous[slot].id)] = previous[slot];
            ++m_used;
        }
    }
}

void CObjectIdIndex::Reserve(const CObject* object)
{
    if (DrawObjects::IsDrawObject(object))
        MakeEntry(DrawObjects::GetObjectId(object));
}

void CObjectIdIndex::Listed(const CObject* object, POSITION pos)
{
    Entry* entry = EntryOf(object);
    assert(!DrawObjects::IsDrawObject(object) || entry);
    if (!entry)
        return;
    // A second object of the id may stand before or after the first.
    entry->first = entry->count == 0 ? pos : nullptr;
    ++entry->count;
}

void CObjectIdIndex::Unlisted(const CObject* object, POSITION pos)
{
    Entry* entry = EntryOf(object);
    if (!entry || entry->count == 0)
        return;
    --entry->count;
    // When the first of several goes, the next one is found at the next lookup; when the last one
    // goes, no position of the id may stay behind.
    if (entry->first == pos || entry->count == 0)
        entry->first = nullptr;
}

void CObjectIdIndex::Moved(const CObject* object, POSITION to)
{
    Entry* entry = EntryOf(object);
    if (entry)
        entry->first = entry->count == 1 ? to : nullptr;
}

void CObjectIdIndex::Rebuild(const CObList& list)
{
    Clear();
    try {
        for (POSITION pos = list.GetHeadPosition(); pos; list.GetNext(pos)) {
            const CObject* object = list.GetAt(pos);
            if (!DrawObjects::IsDrawObject(object))
                continue;
            Entry& entry = MakeEntry(DrawObjects::GetObjectId(object));
            if (entry.count++ == 0)
                entry.first = pos; // the first of an id is the one a walk finds
        }
    } catch (...) {
        Clear();
        throw;
    }
}

void CObjectIdIndex::Clear()
{
    m_slots.reset();
    m_capacity = 0;
    m_used = 0;
}
