// CObjectIdIndex: where each object id stands in a document's object list, kept for as long as the
// document lives so that a lookup by id costs the same in a list of ten objects as in one of a
// hundred thousand. It answers what a walk from the head would: the position of the first box or
// line object with the id in drawing order.
//
// Ids are 16-bit. The entries live in one open-addressed table sized by the ids the document
// holds: no table for an empty document (a hidden referenced diagram that failed to open, say),
// a few kilobytes for a small one however its ids are spread, and never more than one entry for
// each of the 65,536 ids, where the table is a flat array and a lookup takes one step. Each entry
// counts the listed objects of its id and knows the first one's position. An id is normally held
// by one object; a list built by hand or a copy buffer can hold an id twice, and then the entry may
// lose track of which is first (an insertion or a move among equals): it finds out with one walk at
// the next lookup.
//
// The document tells it of every change of the list, as the change is made. Only Reserve, called
// before an object is inserted, and Rebuild allocate, and so may throw; the other updates never
// do. An object's id never changes while it is listed: ids are given before an object is added.
#pragma once

#include "platform/afx/List.h"
#include "platform/afx/WinTypes.h"

#include <cstddef>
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
        WORD id = 0;
        // An entry stays in its slot once made (its count may fall to 0) until the table is made
        // anew, so that a search passes over it to the entries placed after it.
        bool used = false;
    };
    static constexpr size_t kSmallestCapacity = 16;
    // A slot for each id: the hash is then one-to-one and no search goes past an id's own slot.
    static constexpr size_t kLargestCapacity = size_t(0xFFFF) + 1;

    // The slot of the id, or of the empty slot where its entry would go.
    size_t SlotOf(WORD objectId) const;
    // The entry of the id, or null while it was never made.
    Entry* FindEntry(WORD objectId) const;
    // The entry of the id, made when missing; may throw the memory exception.
    Entry& MakeEntry(WORD objectId);
    // The entry of a box or line object that was made, or null for anything else.
    Entry* EntryOf(const CObject* object) const;
    // Puts the entries of listed ids into a new table with room for at least one more; the memory
    // exception leaves the table as it was.
    void Remake();

    // Slots by hash, searched forward from an id's own slot; a lookup, const as it is, writes an
    // unknown first position into its entry once it has found it: that changes nothing a caller
    // sees. The table is never more than half full below its largest size.
    std::unique_ptr<Entry[]> m_slots;
    size_t m_capacity = 0;
    // How far a hashed id is shifted down to give its own slot.
    unsigned m_shift = 16;
    // The slots taken, also by entries whose count fell to 0.
    size_t m_used = 0;
};
