// CObjectIdIndex: where each object id stands in a document's object list, kept for as long as the
// document lives so that a lookup by id costs the same in a list of ten objects as in one of a
// hundred thousand. It answers what a walk from the head would: the position of the first box or
// line object with the id in drawing order.
//
// Ids are 16-bit. The entries live in pages of 256 consecutive ids, each page made when the first
// object of its ids is listed, so the index costs what the document holds: no page for an empty
// document (a hidden referenced diagram that failed to open, say), a few kilobytes for a small one,
// and still two steps per lookup for a large one. Each entry counts the listed objects of its id
// and knows the first one's position. An id is normally held by one object; a list built by hand
// or a copy buffer can hold an id twice, and then the entry may lose track of which is first (an
// insertion or a move among equals): it finds out with one walk at the next lookup.
//
// The document tells it of every change of the list, as the change is made. Only Reserve, called
// before an object is inserted, and Rebuild allocate, and so may throw; the other updates never
// do. An object's id never changes while it is listed: ids are given before an object is added.
#pragma once

#include "platform/afx/List.h"
#include "platform/afx/WinTypes.h"

#include <array>
#include <cstdint>
#include <memory>

class CObjectIdIndex
{
public:
    CObjectIdIndex();
    ~CObjectIdIndex();
    CObjectIdIndex(const CObjectIdIndex&) = delete;
    CObjectIdIndex& operator=(const CObjectIdIndex&) = delete;

    // The position of the first box or line object with the id, or null.
    POSITION Find(WORD objectId, const CObList& list) const;

    // Makes room for the object's entry before it is inserted; the memory exception leaves the
    // index as it was.
    void Reserve(const CObject* object);
    // The object now stands at pos (added, put back, or put in another's place); its entry was
    // reserved.
    void Listed(const CObject* object, POSITION pos);
    // The object at pos leaves the list.
    void Unlisted(const CObject* object, POSITION pos);
    // The object moved to another position.
    void Moved(const CObject* object, POSITION to);
    // Taken afresh from the list as it stands (read from a file); when memory runs out, the index
    // is left empty and the exception goes on.
    void Rebuild(const CObList& list);
    // Forgets every position and gives back its memory: the list is about to be emptied.
    void Clear();

private:
    struct Entry
    {
        // The first object's position; null while the id is not listed, or while it is listed more
        // than once and which comes first is not known.
        POSITION first = nullptr;
        uint32_t count = 0;
    };
    static constexpr unsigned kPageBits = 8;
    static constexpr size_t kPageSize = size_t(1) << kPageBits;
    static constexpr size_t kPageCount = (size_t(0xFFFF) + 1) / kPageSize;
    using Page = std::array<Entry, kPageSize>;

    // The entry of the id, or null while its page was never made.
    Entry* FindEntry(WORD objectId) const;
    // The entry of the id, its page made when missing; may throw the memory exception.
    Entry& MakeEntry(WORD objectId);
    // The entry of a box or line object whose page exists, or null for anything else.
    Entry* EntryOf(const CObject* object) const;

    // The pages by the id's high byte, each made with its first reserved entry; the directory
    // itself lives in the index, so that a lookup takes no more steps than in one flat table. A
    // lookup, const as it is, writes an unknown first position into its entry once it has found
    // it: that changes nothing a caller sees.
    std::array<std::unique_ptr<Page>, kPageCount> m_pages;
};
