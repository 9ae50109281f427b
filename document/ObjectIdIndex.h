// CObjectIdIndex: where each object id stands in a document's object list, kept for as long as the
// document lives so that a lookup by id costs the same in a list of ten objects as in one of a
// hundred thousand. It answers what a walk from the head would: the position of the first box or
// line object with the id in drawing order.
//
// Ids are 16-bit, so the index is a plain table over every id. Each entry counts the listed objects
// of its id and knows the first one's position. An id is normally held by one object; a list read
// from a file or a copy buffer can hold an id twice, and then the entry may lose track of which is
// first (an insertion or a move among equals): it finds out with one walk at the next lookup.
//
// The document tells it of every change of the list, as the change is made; none of its updates
// throws. An object's id never changes while it is listed: ids are given before an object is added.
#pragma once

#include "platform/afx/List.h"
#include "platform/afx/WinTypes.h"

#include <cstdint>
#include <memory>

class CObjectIdIndex
{
public:
    CObjectIdIndex();

    // The position of the first box or line object with the id, or null.
    POSITION Find(WORD objectId, const CObList& list) const;

    // The object now stands at pos (added, put back, or put in another's place).
    void Listed(const CObject* object, POSITION pos);
    // The object at pos leaves the list.
    void Unlisted(const CObject* object, POSITION pos);
    // The object moved to another position.
    void Moved(const CObject* object, POSITION to);
    // Taken afresh from the list as it stands (read from a file, or emptied).
    void Rebuild(const CObList& list);

private:
    struct Entry
    {
        // The first object's position; null while the id is not listed, or while it is listed more
        // than once and which comes first is not known.
        POSITION first = nullptr;
        uint32_t count = 0;
    };
    static constexpr size_t kIdCount = size_t(0xFFFF) + 1;

    // The entry of a box or line object, or null for anything else.
    Entry* EntryOf(const CObject* object) const;

    // One entry per id. A lookup, const as it is, writes an unknown first position into its entry
    // once it has found it: that changes nothing a caller sees.
    std::unique_ptr<Entry[]> m_entries;
};
