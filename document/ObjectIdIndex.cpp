#include "document/ObjectIdIndex.h"

#include "objects/DrawObjects.h"

#include <cassert>

CObjectIdIndex::CObjectIdIndex() = default;

CObjectIdIndex::~CObjectIdIndex() = default;

CObjectIdIndex::Entry* CObjectIdIndex::FindEntry(WORD objectId) const
{
    Page* page = m_pages[objectId >> kPageBits].get();
    return page ? &(*page)[objectId & (kPageSize - 1)] : nullptr;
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
    std::unique_ptr<Page>& page = m_pages[objectId >> kPageBits];
    if (!page)
        page = std::make_unique<Page>();
    return (*page)[objectId & (kPageSize - 1)];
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
    for (std::unique_ptr<Page>& page : m_pages)
        page.reset();
}
