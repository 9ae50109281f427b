#include "document/ObjectIdIndex.h"

#include "objects/DrawObjects.h"

#include <algorithm>

CObjectIdIndex::CObjectIdIndex() : m_entries(std::make_unique<Entry[]>(kIdCount)) {}

CObjectIdIndex::Entry* CObjectIdIndex::EntryOf(const CObject* object) const
{
    return DrawObjects::IsDrawObject(object) ? &m_entries[DrawObjects::GetObjectId(object)] : nullptr;
}

POSITION CObjectIdIndex::Find(WORD objectId, const CObList& list) const
{
    Entry& entry = m_entries[objectId];
    if (entry.first || entry.count == 0)
        return entry.first;
    for (POSITION pos = list.GetHeadPosition(); pos; list.GetNext(pos)) {
        const CObject* object = list.GetAt(pos);
        if (DrawObjects::IsDrawObject(object) && DrawObjects::GetObjectId(object) == objectId)
            return entry.first = pos;
    }
    return nullptr;
}

void CObjectIdIndex::Listed(const CObject* object, POSITION pos)
{
    Entry* entry = EntryOf(object);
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
    // When the first of several goes, the next one is found at the next lookup.
    if (entry->first == pos)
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
    std::fill_n(m_entries.get(), kIdCount, Entry{});
    for (POSITION pos = list.GetHeadPosition(); pos; list.GetNext(pos)) {
        Entry* entry = EntryOf(list.GetAt(pos));
        if (entry && entry->count++ == 0)
            entry->first = pos; // the first of an id is the one a walk finds
    }
}
