#include "model/RemovalCleanUp.h"

#include "document/BaseDoc.h"
#include "document/SaveList.h"
#include "document/SaveObj.h"
#include "model/FileClone.h"
#include "model/FileComp.h"
#include "model/FileImplObj.h"
#include "model/ListedRelations.h"
#include "model/MainArrowUpkeep.h"
#include "model/ModelEdits.h"
#include "model/NamingIndex.h"
#include "model/RelLineObj.h"
#include "model/RelationGraph.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"

#include <functional>
#include <queue>
#include <utility>
#include <vector>

namespace RemovalCleanUp {

namespace {

using RelationGraph::FindObject;

BOOL g_bCheckEveryMergedFile = FALSE;

// The merged files that a walk for the removed file must look at for a parent they may have lost:
// those that what changed or was removed since the step's previous removal of a file (whose walk
// looked at every merged file that had no parent then) can have taken a parent from, and the ends
// of the arrows from the file and its clones. The changes come from the index, which hears every
// one; the log gives only the removals. FALSE when every merged file must be looked at: no file
// was removed before in the step, the index was taken after that removal, or the step holds a
// record that does not tell which file it touched.
BOOL FindMergedFilesToCheck(CBaseDoc& doc, const NamingIndex& index, const CFileComp& removed,
                            std::vector<CObject*>& files)
{
    const CSaveList* step = doc.GetCurrentUndoStep();
    POSITION pos = step ? step->GetTailPosition() : nullptr;
    if (!pos || static_cast<const CSaveObj*>(step->GetPrev(pos))->GetObject() != &removed)
        return FALSE;
    std::vector<WORD> ids;
    // The file an arrow ends at: its end object, or that clone's original.
    const auto addEndFile = [&](const CRelLineObj& arrow) {
        ids.push_back(arrow.GetEndObjectId());
        ids.push_back(RelationGraph::ResolveFileId(index.FindObject(arrow.GetEndObjectId())));
    };
    const auto addArrowsFrom = [&](WORD startId) {
        for (CObject* object : index.GetNamingObjects(startId, NamingIndex::kArrowEnd))
            if (const auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object);
                arrow && arrow->GetStartObjectId() == startId)
                addEndFile(*arrow);
    };
    // What an object that changed or went can have taken a parent from; a clone's original is
    // given, since a change may have cleared it.
    const auto addTouched = [&](const CObject* object, WORD cloneOriginal) {
        if (const auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object)) {
            addEndFile(*arrow);
        } else if (const auto* clone = DYNAMIC_DOWNCAST(CFileClone, object)) {
            ids.push_back(cloneOriginal);
            ids.push_back(clone->GetOriginalFileId());
            addArrowsFrom(clone->GetObjectId());
        } else if (const auto* file = DYNAMIC_DOWNCAST(CFileComp, object)) {
            ids.push_back(file->GetObjectId());
        }
    };
    const WORD removedId = removed.GetObjectId();
    addArrowsFrom(removedId);
    for (CObject* object : index.GetNamingObjects(removedId, NamingIndex::kClone))
        addArrowsFrom(DrawObjects::GetObjectId(object));
    const CObject* previous = nullptr;
    while (pos && !previous) {
        const auto* record = static_cast<const CSaveObj*>(step->GetPrev(pos));
        if (record->GetKind() == CSaveObj::kindChanged)
            continue;
        if (record->GetKind() != CSaveObj::kindDeleted)
            return FALSE;
        const CObject* held = record->GetObject();
        if (DYNAMIC_DOWNCAST(CFileComp, held))
            previous = held;
        else
            addTouched(held, RelationGraph::ResolveFileId(held));
    }
    size_t changesBefore = 0;
    if (!index.GetChangeCountAtRemoval(previous, changesBefore))
        return FALSE;
    for (size_t i = changesBefore; i < index.GetChangeCount(); ++i)
        addTouched(index.GetChange(i), index.GetChangedCloneOriginal(i));
    for (const WORD id : ids) {
        auto* file = DYNAMIC_DOWNCAST(CFileComp, index.FindObject(id));
        if (file && file->GetMergedIntoParent())
            files.push_back(file);
    }
    return TRUE;
}

// Visits, in drawing order, every object of a walk over the list as it stands that can have to do
// with the id: those that name it by the kinds given at the start, the objects given, and any object
// further on that a change on the way touched. Every other object of the walk would be passed over
// anyway.
// Without an index (no open step) the walk takes the whole list as it stands: the clean-ups remove
// objects while they walk it.
template <class Visit>
void VisitObjectsNaming(CBaseDoc& doc, WORD id, NamingIndex::Kinds kinds, const std::vector<CObject*>& also,
                        Visit visit)
{
    NamingIndex* index = NamingIndex::For(doc);
    if (!index) {
        for (CObject* object : NamingIndex::ListedObjects(doc))
            visit(*object);
        return;
    }
    // The objects still to visit, the first in drawing order on top; an object queued twice comes
    // up twice in a row and is visited once.
    using Queued = std::pair<size_t, CObject*>;
    std::priority_queue<Queued, std::vector<Queued>, std::greater<>> pending;
    for (CObject* object : index->GetNamingObjects(id, kinds))
        pending.emplace(index->GetRank(object), object);
    for (CObject* object : also)
        pending.emplace(index->GetRank(object), object);
    size_t seen = index->GetChangeCount();
    const NamingIndex::Hold walk(index);
    while (!pending.empty()) {
        const auto [rank, object] = pending.top();
        while (!pending.empty() && pending.top() == Queued(rank, object))
            pending.pop();
        visit(*object);
        index->ReadNewRecords();
        for (; seen < index->GetChangeCount(); ++seen) {
            CObject* changed = index->GetChange(seen);
            if (index->GetRank(changed) > rank && index->InList(changed))
                pending.emplace(index->GetRank(changed), changed);
        }
    }
}

// The object with the id in the list, through the index when there is one.
CObject* FindListedObject(CBaseDoc& doc, WORD objectId)
{
    NamingIndex* index = NamingIndex::For(doc);
    return index ? index->FindObject(objectId) : FindObject(doc, objectId);
}

void ClearLinkTo(CBaseDoc& doc, CObject* object, WORD removedId)
{
    CBaseObj* box = DrawObjects::AsBoxObject(object);
    if (box && removedId != 0 && box->IsLinkedTo(removedId))
        ChangeRecorded(doc, *box, [](CBaseObj& linked) { linked.SetLinkObjectId(0); });
}

// Removes an object that cannot stand without the removed one, unless this step removed it already.
void RemoveDependent(CBaseDoc& doc, CObject& object)
{
    if (!doc.IsDeleteRecordedForUndo(DrawObjects::GetObjectId(&object)))
        doc.RemoveObject(&object);
}

// Another conceptual file lets go of the removed one.
void ForgetRemovedFile(CBaseDoc& doc, CFileComp& file, WORD removedId)
{
    if (file.GetMergedIntoParent() && !ListedRelations::HasParentFile(doc, NamingIndex::For(doc), file.GetObjectId()))
        ChangeRecorded(doc, file, [](CFileComp& changed) { changed.SetMergedIntoParent(FALSE); });
    // The marks the clearing sets are cleared again: the next clean-up of the same removal must
    // find every mark clear.
    if (file.AnyDataRefersToFile(removedId))
        ChangeRecorded(doc, file, [&](CFileComp& changed) {
            changed.ClearDataReferencesToFile(removedId);
            changed.ClearItemUpdateMarks();
        });
    if (file.UsesPhyControlFile(removedId))
        ChangeRecorded(doc, file, [&](CFileComp& changed) { changed.ClearPhyControlFileIf(removedId); });
}

} // namespace

BOOL CleanUpRemovedObject(CBaseDoc& doc, CObject& removed)
{
    if (const auto* file = DYNAMIC_DOWNCAST(CFileComp, &removed))
        return CleanUpRemovedFileComp(doc, *file);
    if (const auto* clone = DYNAMIC_DOWNCAST(CFileClone, &removed))
        return CleanUpRemovedFileClone(doc, *clone);
    if (const auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, &removed))
        return CleanUpRemovedRelLine(doc, *arrow);
    return FALSE;
}

BOOL CleanUpRemovedFileComp(CBaseDoc& doc, const CFileComp& file)
{
    const WORD removedId = file.GetObjectId();
    if (removedId == 0)
        return TRUE;
    // A merged file that has lost its parent lets go of the merge when the next file goes.
    NamingIndex::Kinds kinds = NamingIndex::kEveryReference | NamingIndex::kMergedFile;
    std::vector<CObject*> mergedFiles;
    if (const NamingIndex* index = NamingIndex::For(doc);
        index && !g_bCheckEveryMergedFile && FindMergedFilesToCheck(doc, *index, file, mergedFiles))
        kinds &= ~NamingIndex::kMergedFile;
    else
        mergedFiles.clear();
    // Each object is looked at once, before anything below can remove it; what the removals take
    // with them is never an object further on that still needs looking at.
    VisitObjectsNaming(doc, removedId, kinds, mergedFiles, [&](CObject& visited) {
        CObject* object = &visited;
        if (auto* other = DYNAMIC_DOWNCAST(CFileComp, object)) {
            ForgetRemovedFile(doc, *other, removedId);
        } else if (auto* clone = DYNAMIC_DOWNCAST(CFileClone, object)) {
            if (clone->IsCloneOf(removedId))
                CleanUpCloneOfRemovedFile(doc, *clone);
        } else if (auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object)) {
            if (arrow->GetStartObjectId() == removedId || arrow->GetEndObjectId() == removedId)
                RemoveDependent(doc, *arrow);
            else if (arrow->IsDiscriminatorFile(removedId))
                ChangeRecorded(doc, *arrow, [&](CRelLineObj& changed) {
                    changed.ClearDiscriminatorOfRemovedFile(removedId);
                    changed.ClearPassMarks();
                });
            return;
        } else if (auto* group = DYNAMIC_DOWNCAST(CFileImplObj, object)) {
            if (group->ImplementsFile(removedId))
                RemoveDependent(doc, *group);
            return;
        }
        ClearLinkTo(doc, object, removedId);
    });
    return TRUE;
}

BOOL CleanUpCloneOfRemovedFile(CBaseDoc& doc, CFileClone& clone)
{
    return MainArrowUpkeep::DetachFileCloneOriginal(doc, clone, NamingIndex::For(doc));
}

BOOL CleanUpRemovedFileClone(CBaseDoc& doc, const CFileClone& clone)
{
    const WORD cloneId = clone.GetObjectId();
    const WORD originalId = clone.GetOriginalFileId();
    VisitObjectsNaming(doc, cloneId, NamingIndex::kEveryReference, {}, [&](CObject& object) {
        auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, &object);
        if (!arrow) {
            ClearLinkTo(doc, &object, cloneId);
            return;
        }
        const BOOL fromClone = arrow->GetStartObjectId() == cloneId;
        if (!fromClone && arrow->GetEndObjectId() != cloneId)
            return;
        if (doc.IsDeleteRecordedForUndo(arrow->GetObjectId()))
            return;
        // The main role goes to another arrow of the file before this one goes: an arrow from the
        // clone hands it over at its end file, one to the clone at the clone's original.
        if (arrow->IsMainArrow() && arrow->IsSubTypeKind()) {
            const WORD endId = fromClone ? arrow->GetEndObjectId() : originalId;
            if (endId != cloneId && endId != 0)
                MainArrowUpkeep::HandOverMainSubTypeArrow(doc, endId, arrow->GetKind(), arrow->GetObjectId(),
                                                          NamingIndex::For(doc));
        }
        doc.RemoveObject(arrow);
    });
    return TRUE;
}

BOOL CleanUpRemovedRelLine(CBaseDoc& doc, const CRelLineObj& arrow)
{
    const WORD arrowId = arrow.GetObjectId();
    VisitObjectsNaming(doc, arrowId, NamingIndex::kEveryReference, {},
                       [&](CObject& object) { ClearLinkTo(doc, &object, arrowId); });
    // The end file: a conceptual file, or a clone's original. Nothing more for an end that is gone
    // (its own removal is under way) or a clone without an original.
    CObject* end = FindListedObject(doc, arrow.GetEndObjectId());
    const WORD fileId = RelationGraph::ResolveFileId(end);
    if (fileId == 0)
        return TRUE;
    if (arrow.IsMainArrow() && arrow.IsSubTypeKind())
        MainArrowUpkeep::HandOverMainSubTypeArrow(doc, fileId, arrow.GetKind(), arrowId, NamingIndex::For(doc));
    auto* file = DYNAMIC_DOWNCAST(CFileComp, FindListedObject(doc, fileId));
    if (!file)
        return TRUE;
    if (ListedRelations::IsSuperTypeFile(doc, NamingIndex::For(doc), fileId)) {
        if (file->IsPhysicalTarget() || file->GetMergedIntoParent())
            ChangeRecorded(doc, *file, [](CFileComp& changed) {
                changed.SetPhysicalTarget(FALSE);
                changed.SetMergedIntoParent(FALSE);
            });
    } else if (!file->IsPhysicalTarget()) {
        ChangeRecorded(doc, *file, [](CFileComp& changed) { changed.SetPhysicalTarget(TRUE); });
    }
    return TRUE;
}

void SetCheckEveryMergedFile(BOOL every)
{
    g_bCheckEveryMergedFile = every;
}

} // namespace RemovalCleanUp
