// CObjectIdIndex: where each object id stands in a document's object list, kept for as long as the
// document lives so that a lookup by id costs the same in a list of ten objects as in one of a
// hundred thousand. It answers what a walk from the head would: the position of the first box or
// line object with the id in drawing order.
//
// Ids are 16-bit, and a file chooses them: the entries live in pages of 256 consecutive ids, found by
// the id's high byte and then within the page, so that no choice of ids lengthens a search. A page
// holding a few ids keeps just their entries (up to eight, searched in turn); one that needs more
// holds an entry for each of its 256 ids, found by the low byte. So the index costs what the
// document holds: no page for an empty document (a hidden referenced diagram that failed to open,
// say), a few bytes for each id far from the others, 16 bytes for each id among neighbours, and
// never more than one entry for each of the 65,536 ids. Each entry counts the listed objects of
// its id and knows the first one's position. An id is normally held by one object; a list built
// by hand or a copy buffer can hold an id twice, and then the entry may lose track of which is
// first (an insertion or a move among equals): it finds out with one walk at the next lookup.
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

    // The most entries a lookup of any id reads in the index as it stands: it bounds what a
    // lookup costs, whatever ids the document holds.
    size_t LongestSearch() const;

private:
    struct Entry
    {
        // The first object's position; null while the id is not listed, or while it is listed more
        // than once and which comes first is not known.
        POSITION first = nullptr;
        uint32_t count = 0;
        // The id, which a short page searches for.
        WORD id = 0;
    };
    static constexpr unsigned kPageBits = 8;
    static constexpr size_t kPageIds = size_t(1) << kPageBits;
    static constexpr size_t kPageCount = (size_t(0xFFFF) + 1) / kPageIds;
    // The most entries a short page holds; one more makes it a full page.
    static constexpr BYTE kShortPageIds = 8;
    // The count of made entries that marks a full page, which has an entry for each id of its run.
    static constexpr BYTE kFullPage = 0xFF;

    // The entry of the id, or null while it was never made.
    Entry* FindEntry(WORD objectId) const;
    // The entry of the id, made when missing; may throw the memory exception.
    Entry& MakeEntry(WORD objectId);
    // The entry of the id in its page, made there when missing; the page has room for it.
    Entry& PlaceEntry(WORD objectId);
    // The entry of a box or line object that was made, or null for anything else.
    Entry* EntryOf(const CObject* object) const;
    // Gives the page of the id room for one more entry when it has none: twice the room, or a full
    // page; the memory exception leaves the page as it was.
    void MakeRoom(WORD objectId);
    // Takes the entries of the list afresh into pages made for them.
    void Fill(const CObList& list);

    // The pages by the ids' high byte, and how many entries each has made (kFullPage for a full
    // page). A short page's entries stand in the order made, with room for the power of two at or
    // above their number; an entry stays made (its count 0 when none of its id is listed) until the
    // index is taken afresh. A full page has kPageIds entries by the ids' low byte. The directory
    // lives in the index, so a lookup takes two steps and a short search at most. A lookup, const
    // as it is, writes an unknown first position into its entry once it has found it: that changes
    // nothing a caller sees.
    std::array<std::unique_ptr<Entry[]>, kPageCount> m_pages;
    std::array<BYTE, kPageCount> m_made{};
};
