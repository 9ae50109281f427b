// CObjectIdIndex: where each object id stands in a document's object list, kept for as long as the
// document lives so that a lookup by id costs the same in a list of ten objects as in one of a
// hundred thousand. It answers what a walk from the head would: the position of the first box or
// line object with the id in drawing order.
//
// Ids are 16-bit, and a file chooses them: the entries live in pages of 256 consecutive ids, found
// by the id's high byte, and a page holds entries for the ids it was given only, packed in id order
// and found by counting the ids below the id in the page's bit map (in a page of all 256 ids, as
// ids given in turn fill it, by the id's low byte alone). An id added below others of its page moves
// the page's entries above it, 256 at most. So no choice of ids lengthens a lookup, and the index
// costs what the document holds: no page for an empty document (a hidden referenced diagram that
// failed to open, say), 16 bytes for each id and a page header for each run of 256 ids that holds
// any, and never more than one entry for each of the 65,536 ids. Each entry counts the listed
// objects of its id and knows the first one's position. An id is normally held by one object; a
// list built by hand or a copy buffer can hold an id twice, and then the entry may lose track of
// which is first (an insertion or a move among equals): it finds out with one walk at the next
// lookup.
//
// The document tells it of every change of the list, as the change is made. Only Reserve, called
// before an object is inserted, and Rebuild allocate, and so may throw; the other updates never
// do. An object's id never changes while it is listed: ids are given before an object is added.
#pragma once

#include "platform/afx/List.h"
#include "platform/afx/WinTypes.h"

#include <array>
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

    // The bytes the index holds beyond its own: what the document's ids cost it.
    size_t HeldBytes() const;

private:
    struct Entry
    {
        // The first object's position; null while the id is not listed, or while it is listed more
        // than once and which comes first is not known.
        POSITION first = nullptr;
        uint32_t count = 0;
    };
    static constexpr unsigned kPageBits = 8;
    static constexpr size_t kPageIds = size_t(1) << kPageBits;
    static constexpr size_t kPageCount = (size_t(0xFFFF) + 1) / kPageIds;
    static constexpr size_t kMapWords = kPageIds / 64;

    // The entries of one run of 256 ids: one for each id whose bit is set, in id order. An entry
    // stays made (its count 0 when none of its id is listed) until the index is taken afresh.
    struct Page
    {
        std::array<uint64_t, kMapWords> ids{};
        // The ids in the words of the map before each word.
        std::array<BYTE, kMapWords> idsBefore{};
        // Entries made, and room for them.
        uint16_t made = 0;
        uint16_t room = 0;
        std::unique_ptr<Entry[]> entries;
    };

    // The place of the id's entry among its page's entries: the ids of the page below it.
    static size_t RankOf(const Page& page, WORD objectId);
    // The page of the id, made when missing with room for that many entries (when read from a
    // file) or one; may throw the memory exception.
    Page& MakePage(WORD objectId, size_t room);
    // The entry of the id, or null while it was never made.
    Entry* FindEntry(WORD objectId) const;
    // The entry of the id, made when missing; may throw the memory exception.
    Entry& MakeEntry(WORD objectId);
    // The entry of a box or line object that was made, or null for anything else.
    Entry* EntryOf(const CObject* object) const;
    // Takes the entries of the list afresh into pages made for them.
    void Fill(const CObList& list);

    // The pages by the ids' high byte; the directory lives in the index. A lookup, const as it is,
    // writes an unknown first position into its entry once it has found it: that changes nothing a
    // caller sees.
    std::array<std::unique_ptr<Page>, kPageCount> m_pages;
};
