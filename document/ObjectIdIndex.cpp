#include "document/ObjectIdIndex.h"

#include "objects/DrawObjects.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cassert>

CObjectIdIndex::CObjectIdIndex() = default;

CObjectIdIndex::~CObjectIdIndex() = default;

CObjectIdIndex::Entry* CObjectIdIndex::FindEntry(WORD objectId) const
{
    const size_t page = objectId >> kPageBits;
    Entry* entries = m_pages[page].get();
    if (!entries)
        return nullptr;
    if (m_made[page] == kFullPage)
        return &entries[objectId & (kPageIds - 1)];
    Entry* const end = entries + m_made[page];
    Entry* const entry = std::find_if(entries, end, [objectId](const Entry& made) { return made.id == objectId; });
    return entry != end ? entry : nullptr;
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

size_t CObjectIdIndex::LongestSearch() const
{
    size_t longest = 0;
    for (const BYTE made : m_made)
        longest = std::max(longest, made == kFullPage ? size_t(1) : size_t(made));
    return longest;
}

CObjectIdIndex::Entry& CObjectIdIndex::PlaceEntry(WORD objectId)
{
    if (Entry* entry = FindEntry(objectId))
        return *entry;
    const size_t page = objectId >> kPageBits;
    assert(m_pages[page] && m_made[page] < kShortPageIds && "a short page with room for the entry");
    Entry& entry = m_pages[page][m_made[page]++];
    entry.id = objectId;
    return entry;
}

void CObjectIdIndex::MakeRoom(WORD objectId)
{
    const size_t page = objectId >> kPageBits;
    const BYTE made = m_made[page];
    // A short page's room is the power of two at or above the entries made: full when made is one.
    if (made == kFullPage || (made != 0 && !std::has_single_bit(made)))
        return;
    if (made < kShortPageIds) {
        auto grown = std::make_unique<Entry[]>(made == 0 ? 1 : 2 * size_t(made));
        std::copy_n(m_pages[page].get(), made, grown.get());
        m_pages[page] = std::move(grown);
        return;
    }
    auto full = std::make_unique<Entry[]>(kPageIds);
    for (size_t i = 0; i < made; ++i)
        full[m_pages[page][i].id & (kPageIds - 1)] = m_pages[page][i];
    m_pages[page] = std::move(full);
    m_made[page] = kFullPage;
}

CObjectIdIndex::Entry& CObjectIdIndex::MakeEntry(WORD objectId)
{
    if (Entry* entry = FindEntry(objectId))
        return *entry;
    MakeRoom(objectId);
    return PlaceEntry(objectId);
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
    // Each page is made once, with room for the ids it will hold.
    std::bitset<size_t(0xFFFF) + 1> seen;
    std::array<size_t, kPageCount> ids{};
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CObject* object = list.GetNext(pos);
        if (DrawObjects::IsDrawObject(object) && !seen.test(DrawObjects::GetObjectId(object))) {
            seen.set(DrawObjects::GetObjectId(object));
            ++ids[DrawObjects::GetObjectId(object) >> kPageBits];
        }
    }
    for (size_t page = 0; page < kPageCount; ++page) {
        if (ids[page] > kShortPageIds) {
            m_pages[page] = std::make_unique<Entry[]>(kPageIds);
            m_made[page] = kFullPage;
        } else if (ids[page] > 0) {
            m_pages[page] = std::make_unique<Entry[]>(std::bit_ceil(ids[page]));
        }
    }
    for (POSITION pos = list.GetHeadPosition(); pos; list.GetNext(pos)) {
        const CObject* object = list.GetAt(pos);
        if (!DrawObjects::IsDrawObject(object))
            continue;
        Entry& entry = PlaceEntry(DrawObjects::GetObjectId(object));
        if (entry.count++ == 0)
            entry.first = pos; // the first of an id is the one a walk finds
    }
}

void CObjectIdIndex::Clear()
{
    for (std::unique_ptr<Entry[]>& page : m_pages)
        page.reset();
    m_made.fill(0);
}
