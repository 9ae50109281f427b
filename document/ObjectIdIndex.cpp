#include "document/ObjectIdIndex.h"

#include "objects/DrawObjects.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

CObjectIdIndex::CObjectIdIndex() = default;

CObjectIdIndex::~CObjectIdIndex() = default;

size_t CObjectIdIndex::RankOf(const Page& page, WORD objectId)
{
    const size_t bit = objectId & (kPageIds - 1);
    const uint64_t below = page.ids[bit / 64] & ((uint64_t(1) << (bit % 64)) - 1);
    return page.idsBefore[bit / 64] + size_t(std::popcount(below));
}

CObjectIdIndex::Entry* CObjectIdIndex::FindEntry(WORD objectId) const
{
    Page* page = m_pages[objectId >> kPageBits].get();
    const size_t bit = objectId & (kPageIds - 1);
    if (!page)
        return nullptr;
    // A page of every id of its run, as ids given in turn fill it, needs no counting.
    if (page->made == kPageIds)
        return &page->entries[bit];
    if (((page->ids[bit / 64] >> (bit % 64)) & 1) == 0)
        return nullptr;
    return &page->entries[RankOf(*page, objectId)];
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

size_t CObjectIdIndex::HeldBytes() const
{
    size_t bytes = 0;
    for (const std::unique_ptr<Page>& page : m_pages)
        bytes += page ? sizeof(Page) + page->room * sizeof(Entry) : 0;
    return bytes;
}

CObjectIdIndex::Page& CObjectIdIndex::MakePage(WORD objectId, size_t room)
{
    std::unique_ptr<Page>& page = m_pages[objectId >> kPageBits];
    if (!page) {
        auto made = std::make_unique<Page>();
        made->entries = std::make_unique<Entry[]>(room);
        made->room = uint16_t(room);
        page = std::move(made);
    }
    return *page;
}

CObjectIdIndex::Entry& CObjectIdIndex::MakeEntry(WORD objectId)
{
    if (Entry* entry = FindEntry(objectId))
        return *entry;
    Page& page = MakePage(objectId, 1);
    const size_t rank = RankOf(page, objectId);
    Entry* const entries = page.entries.get();
    if (page.made == page.room) {
        // Twice the room, the entries above the id moved up as they are copied.
        const size_t room = std::min(kPageIds, 2 * size_t(page.room));
        auto grown = std::make_unique<Entry[]>(room);
        std::copy_n(entries, rank, grown.get());
        std::copy(entries + rank, entries + page.made, grown.get() + rank + 1);
        page.entries = std::move(grown);
        page.room = uint16_t(room);
    } else {
        std::copy_backward(entries + rank, entries + page.made, entries + page.made + 1);
        entries[rank] = Entry{};
    }
    const size_t bit = objectId & (kPageIds - 1);
    page.ids[bit / 64] |= uint64_t(1) << (bit % 64);
    for (size_t word = bit / 64 + 1; word < kMapWords; ++word)
        ++page.idsBefore[word];
    ++page.made;
    return page.entries[rank];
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
        Fill(list);
    } catch (...) {
        Clear();
        throw;
    }
}

void CObjectIdIndex::Fill(const CObList& list)
{
    // The ids of each page first, so that each page is made once with room for its entries.
    std::array<std::array<uint64_t, kMapWords>, kPageCount> maps{};
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CObject* object = list.GetNext(pos);
        if (!DrawObjects::IsDrawObject(object))
            continue;
        const WORD id = DrawObjects::GetObjectId(object);
        const size_t bit = id & (kPageIds - 1);
        maps[id >> kPageBits][bit / 64] |= uint64_t(1) << (bit % 64);
    }
    constexpr std::array<uint64_t, kMapWords> kNoIds{};
    for (size_t number = 0; number < kPageCount; ++number) {
        if (maps[number] == kNoIds)
            continue;
        size_t ids = 0;
        std::array<BYTE, kMapWords> idsBefore{};
        for (size_t word = 0; word < kMapWords; ++word) {
            idsBefore[word] = BYTE(ids);
            ids += size_t(std::popcount(maps[number][word]));
        }
        Page& page = MakePage(WORD(number << kPageBits), ids);
        page.ids = maps[number];
        page.idsBefore = idsBefore;
        page.made = uint16_t(ids);
    }
    for (POSITION pos = list.GetHeadPosition(); pos; list.GetNext(pos)) {
        const CObject* object = list.GetAt(pos);
        if (!DrawObjects::IsDrawObject(object))
            continue;
        Entry& entry = *FindEntry(DrawObjects::GetObjectId(object));
        if (entry.count++ == 0)
            entry.first = pos; // the first of an id is the one a walk finds
    }
}

void CObjectIdIndex::Clear()
{
    for (std::unique_ptr<Page>& page : m_pages)
        page.reset();
}
