// NamingIndex: who names whom in a document, by the kind of reference, so that a command that asks
// what names one object after another looks only at those objects instead of walking the list for
// each: the clean-ups of removed modelling objects, replace all in item and file names, carrying a
// file's new name to what shows it, the arrow kind command over a selection.
//
// Every box or line object of the list is indexed with every id it names, an object of id 0 as
// any other (a walk of the list meets it too); a reference of 0 names nothing, and no object is
// found by id 0. The index is taken once per command step and kept with the document (its model
// cache); the document's change notices and the step's own records keep it right while the
// command goes on:
// - an object the document tells of as changed (each change, recorded or not) is indexed again as
//   it then stands, and so is every other indexed object of its id, as a notice may come with the
//   copy kept for undo (old entries stay, and every use checks the object itself);
// - an object recorded as removed stays indexed (the step holds it) but is no longer listed;
// - an addition or a reorder makes it be taken afresh at the next For;
// - a change of an id the index has never seen makes it be taken afresh when the list holds an
//   object of that id (an object of id 0 is listed without a record), and is passed over when it
//   does not: the changed object is not in the list, and a walk of the list would not meet it.
// An object's references change only after the document was told (where it records the change for
// undo), and before the next question.
#pragma once

#include "document/ModelHooks.h"
#include "model/ReplacementMarks.h"
#include "platform/afx/List.h"
#include "platform/afx/Object.h"
#include "platform/afx/WinTypes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CBaseDoc;
class CSaveList;
class CSaveObj;

class NamingIndex : public DocumentModelCache
{
public:
    // The kinds of reference; a question selects any of them.
    enum Kind : unsigned {
        kLink = 1u << 0,           // a box linked to the object
        kArrowEnd = 1u << 1,       // a relation arrow starting or ending at it
        kDiscriminator = 1u << 2,  // a relation arrow whose discriminator is an item of the file
        kClone = 1u << 3,          // a clone of the file
        kImplGroup = 1u << 4,      // an implementation group of the file
        kItemReference = 1u << 5,  // a conceptual file with an item that refers to or derives from the file's
        kDefinitionFile = 1u << 6, // a conceptual file whose physical additional definition file it is
        // Not a reference: every conceptual file merged into a parent, whichever file that is.
        kMergedFile = 1u << 7,
    };
    using Kinds = unsigned;
    static constexpr Kinds kEveryReference =
        kLink | kArrowEnd | kDiscriminator | kClone | kImplGroup | kItemReference | kDefinitionFile;
    // What shows a conceptual file's name.
    static constexpr Kinds kShowsFileName = kClone | kDefinitionFile | kImplGroup;

    // The document's index for its open undo step, brought up to date; null outside a step, and
    // while a walk holds an index that would have to be taken afresh.
    static NamingIndex* For(CBaseDoc& doc);
    // Every object of the list, in drawing order: what a question looks at without an index.
    static std::vector<CObject*> ListedObjects(const CBaseDoc& doc);
    // The kinds, among those asked, by which the object names the id as it stands now.
    static Kinds KindsNaming(const CObject& object, WORD id, Kinds kinds);

    // The listed objects that name the id by one of the kinds, in drawing order, each once.
    std::vector<CObject*> GetNamingObjects(WORD id, Kinds kinds) const;
    // Reads the change notices and the step's records that came since the last reading: each object
    // told of as changed is indexed again and joins the changed objects.
    void ReadNewRecords();
    void NoteChange(const CObject& object) override;
    // The changed objects read so far in this step, in the order of their notices (an object
    // changed twice is there twice).
    size_t GetChangeCount() const { return m_changes.size(); }
    CObject* GetChange(size_t i) const { return m_objects[m_changes[i].rank]; }
    // The original file of a changed clone as its first notice in a row told it (0 for any other
    // object): the document tells of a change of a clone's original before it is made, so this is
    // the original the change may have taken from it.
    WORD GetChangedCloneOriginal(size_t i) const { return m_changes[i].cloneOriginal; }
    // The number of changes read before the object's removal was: every change read from there on
    // came after it. FALSE when this index has not read its removal (the object is listed, or was
    // removed before the index was taken).
    BOOL GetChangeCountAtRemoval(const CObject* removed, size_t& count) const;
    // Holds the index for a walk, or for as long as a caller keeps the pointer, however that ends:
    // meanwhile the index is never replaced, and For answers null for one that would have to be
    // taken afresh.
    class Hold
    {
    public:
        explicit Hold(NamingIndex* index) : m_pIndex(index)
        {
            if (m_pIndex)
                m_pIndex->BeginWalk();
        }
        ~Hold()
        {
            if (m_pIndex)
                m_pIndex->EndWalk();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        NamingIndex* m_pIndex;
    };
    // The place of an indexed object in the drawing order as indexed.
    size_t GetRank(const CObject* object) const { return RankOf(object); }
    // The object is indexed and still in the list.
    BOOL InList(const CObject* object) const;
    // The first listed box or line object with the id, or null.
    CObject* FindObject(WORD objectId) const;
    // Every listed box or line object with the id, id 0 included, in drawing order.
    std::vector<CObject*> FindObjects(WORD objectId) const;
    // The update marks the replacements of this command leave.
    ReplacementMarks& GetReplacementMarks() { return m_marks; }

private:
    static constexpr uint32_t kNoRank = UINT32_MAX;
    struct Naming
    {
        uint32_t rank;
        Kind kind;
    };
    // An object told of as changed: its id, and a clone's original as it was then.
    struct Notice
    {
        WORD id;
        WORD cloneOriginal;
    };
    struct Change
    {
        uint32_t rank;
        WORD cloneOriginal;
    };

    NamingIndex(const CBaseDoc& doc, unsigned command);
    void BeginWalk() { ++m_nWalks; }
    void EndWalk() { --m_nWalks; }
    void Add(uint32_t rank);
    uint32_t RankOf(const CObject* object) const;
    void ReadChanged(const Notice& notice);
    void ReadRemoved(const CSaveObj& record, size_t changesBefore);

    const CBaseDoc& m_doc;
    const CSaveList* m_pStep;
    unsigned m_nCommand;
    POSITION m_lastRecord = nullptr;
    BOOL m_bStale = FALSE;
    int m_nWalks = 0;
    // By rank: the indexed objects in drawing order, the next rank of the same id, and 0 while
    // listed, else 1 + the number of changes read before its removal was.
    std::vector<CObject*> m_objects;
    std::vector<uint32_t> m_nextOfId;
    std::vector<uint32_t> m_removedAt;
    // By id: the first rank of the id.
    std::vector<uint32_t> m_firstOfId;
    std::unordered_map<WORD, std::vector<Naming>> m_naming;
    std::vector<uint32_t> m_mergedFiles;
    std::vector<Change> m_changes;
    // The objects told of as changed and not yet read.
    std::vector<Notice> m_noticed;
    ReplacementMarks m_marks;
};
