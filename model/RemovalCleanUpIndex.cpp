/*
 * Indexes, for one undo step of one command, which listed objects name which object ids, so that
 * the removals of that command need not walk the whole list for each removed object. For brings
 * the document's cached index up to date by reading the step's records made since the last
 * reading. A changed object is indexed again as it now stands. A deletion is left to InList. An
 * addition, a reorder or an unknown id makes the index stale, and it is then built afresh. Ranks
 * keep every answer in list order, and because old entries stay, each query checks the object
 * itself.
 */
#include "model/RemovalCleanUpIndex.h"

#include "document/BaseDoc.h"
#include "document/SaveList.h"
#include "document/SaveObj.h"
#include "model/FileClone.h"
#include "model/FileComp.h"
#include "model/FileImplObj.h"
#include "model/FileNamedIds.h"
#include "model/RelLineObj.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"

#include <algorithm>
#include <memory>

namespace {

// One slot per possible WORD id, so m_byId and m_rankById can be indexed by any id without a range
// check.
constexpr size_t kIdCount = size_t(0xFFFF) + 1;

} // namespace

RemovalCleanUpIndex* RemovalCleanUpIndex::For(CBaseDoc& doc)
{
    CUndoLog& log = doc.GetUndoLog();
    const CSaveList* step = doc.GetCurrentUndoStep();
    // Outside a guarded command, or without a current step, there is nothing to key the index on,
    // so the caller gets null.
    if (log.GetGuardDepth() == 0 || !step)
        return nullptr;
    const unsigned command = log.GetCommandSerial();
    auto* index = dynamic_cast<RemovalCleanUpIndex*>(doc.GetModelCache());
    // The cached index is reused only for the same step and the same command serial. The records
    // made since the last call are read first, and that reading may mark it stale.
    if (index && index->m_pStep == step && index->m_nCommand == command) {
        index->ReadNewRecords();
        if (!index->m_bStale)
            return index;
    }
    // An index that has walks counted is not replaced; the caller gets null instead.
    if (index && index->m_nWalks > 0)
        return nullptr;

    index = new RemovalCleanUpIndex(doc, command);
    doc.SetModelCache(std::unique_ptr<DocumentModelCache>(index));
    return index;
}

// Reading of records starts after the step's current tail, because the records already made
// describe changes that the list already shows.
RemovalCleanUpIndex::RemovalCleanUpIndex(CBaseDoc& doc, unsigned command)
    : m_doc(doc),
      m_pStep(doc.GetCurrentUndoStep()),
      m_nCommand(command),
      m_lastRecord(m_pStep->GetTailPosition()),
      m_byId(kIdCount, nullptr),
      m_rankById(kIdCount, 0)
{
    const CObList* objects = doc.GetObjectList();
    size_t rank = 0;
    for (POSITION pos = objects->GetHeadPosition(); pos;) {
        CObject* object = objects->GetNext(pos);
        const WORD id = DrawObjects::IsDrawObject(object) ? DrawObjects::GetObjectId(object) : WORD(0);
        // Id 0, and any later holder of an id already taken, gets no slot, no rank and no naming
        // entries. Ranks count only indexed objects, so the third indexed object gets rank 2
        // whatever stands before it.
        if (id == 0 || m_byId[id])
            continue; // the first of an id is the one a walk finds
        m_byId[id] = object;
        m_rankById[id] = rank++;
        Add(object);
    }
}

void RemovalCleanUpIndex::Name(WORD id, CObject* object)
{
    if (id != 0)
        m_naming[id].push_back(object);
}

void RemovalCleanUpIndex::Add(CObject* object)
{
    // Entries are only ever appended. A box names the object it links to; files, clones, arrows
    // and implementation groups name the files and ends they refer to.
    if (const CBaseObj* box = DrawObjects::AsBoxObject(object))
        Name(box->GetLinkObjectId(), object);
    if (auto* file = DYNAMIC_DOWNCAST(CFileComp, object)) {
        // Merged files are also kept apart from their ids, so that GetNamingObjects can add every
        // one of them on request.
        if (file->GetMergedIntoParent())
            m_mergedFiles.push_back(object);
        ForEachFileNamedBy(*file, [&](WORD id) { Name(id, object); });
    } else if (const auto* clone = DYNAMIC_DOWNCAST(CFileClone, object)) {
        Name(clone->GetOriginalFileId(), object);
    } else if (const auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object)) {
        Name(arrow->GetStartObjectId(), object);
        // An arrow from an object to itself is named only once under that id.
        if (arrow->GetEndObjectId() != arrow->GetStartObjectId())
            Name(arrow->GetEndObjectId(), object);
        Name(arrow->GetDiscriminatorFile(), object);
    } else if (const auto* group = DYNAMIC_DOWNCAST(CFileImplObj, object)) {
        Name(group->GetImplementedFileId(), object);
    }
}

void RemovalCleanUpIndex::ReadNewRecords()
{
    // Reading resumes after the last record read. A null position means the step was empty when
    // the index was built, so reading starts at the step's head.
    POSITION pos = m_lastRecord;
    if (pos)
        m_pStep->GetNext(pos);
    else
        pos = m_pStep->GetHeadPosition();
    // Reading stops at the first record that makes the index stale; m_lastRecord then points at
    // that record.
    while (pos && !m_bStale) {
        m_lastRecord = pos;
        const auto* record = static_cast<const CSaveObj*>(m_pStep->GetNext(pos));
        switch (record->GetKind()) {
        case CSaveObj::kindChanged: {
            // The record holds the object's copy as it was, under the object's id; a copy without
            // one is not of an object of the list.
            const WORD id = record->GetHeldObjectId();
            if (id == 0)
                break;
            if (CObject* object = m_byId[id]) {
                Add(object);
                m_changes.push_back(object);
            } else {
                // A changed object the index never held, such as one added after building, cannot
                // be indexed again, so the index is stale.
                m_bStale = TRUE;
            }
            break;
        }
        // A deletion leaves the object's entries in place; InList rejects the object through
        // IsDeleteRecordedForUndo.
        case CSaveObj::kindDeleted: break;
        default: m_bStale = TRUE; break; // an addition or a reorder
        }
    }
}

size_t RemovalCleanUpIndex::GetRank(const CObject* object) const
{
    // The rank is looked up by id, so it means something only for objects the index holds.
    return m_rankById[DrawObjects::GetObjectId(object)];
}

std::vector<CObject*> RemovalCleanUpIndex::GetNamingObjects(WORD id, BOOL withMergedFiles) const
{
    std::vector<CObject*> objects;
    if (const auto found = m_naming.find(id); found != m_naming.end())
        objects = found->second;
    if (withMergedFiles)
        objects.insert(objects.end(), m_mergedFiles.begin(), m_mergedFiles.end());
    // Sorting by rank restores list order. Indexed objects have distinct ids and so distinct
    // ranks. Copies of one object, from a re-add or from a merged file that also names the id,
    // therefore end up side by side, and std::unique drops them.
    std::ranges::sort(objects, [this](const CObject* a, const CObject* b) { return GetRank(a) < GetRank(b); });
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    return objects;
}

BOOL RemovalCleanUpIndex::InList(const CObject* object) const
{
    const WORD id = DrawObjects::GetObjectId(object);
    // An object is listed when it is the indexed holder of its id and its deletion is not recorded
    // for undo.
    return object && m_byId[id] == object && !m_doc.IsDeleteRecordedForUndo(id);
}

CObject* RemovalCleanUpIndex::FindObject(WORD objectId) const
{
    CObject* object = m_byId[objectId];
    // Id 0 never stands for an object.
    return objectId != 0 && InList(object) ? object : nullptr;
}

BOOL RemovalCleanUpIndex::IsSuperTypeFile(WORD fileId) const
{
    if (fileId == 0)
        return FALSE;
    // The file itself and each of its listed clones count as possible ends of a supertype arrow.
    std::vector<WORD> ends{fileId};
    for (CObject* object : GetNamingObjects(fileId, FALSE)) {
        const auto* clone = DYNAMIC_DOWNCAST(CFileClone, object);
        if (clone && clone->IsCloneOf(fileId) && InList(clone))
            ends.push_back(clone->GetObjectId());
    }
    for (const WORD end : ends) {
        for (CObject* object : GetNamingObjects(end, FALSE)) {
            const auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object);
            if (!arrow || arrow->GetEndObjectId() != end || !arrow->IsSuperTypeKind() || !InList(arrow))
                continue;
            const CObject* start = FindObject(arrow->GetStartObjectId());
            const auto* startClone = DYNAMIC_DOWNCAST(CFileClone, start);
            // Example: a listed supertype arrow starts at file 3 and ends at clone 12 of file 7.
            // IsSuperTypeFile(7) finds clone 12 through its naming of 7, then finds the arrow
            // through its naming of 12. It returns TRUE because file 3 is listed. A start that is
            // a clone without an original file does not count.
            if (start && (!startClone || startClone->HasOriginalFile()))
                return TRUE;
        }
    }
    return FALSE;
}
