/*
 * Checks and applies the relation rules. IsSubTypeAncestor walks upward over the arrows that end
 * at each file it meets, and WouldCreateSubTypeLoop uses it to ask whether a new arrow's end file
 * already sits above its start file. HasSubTypeLoop instead follows parent ids through a
 * RelationGraphIndex. ApplyRelLineConnectRules sends a new arrow, by its kind, either to
 * ConnectSubTypeArrow, which decides the arrow's main role and the end file's merged flag, or to
 * ConnectSuperTypeArrow, which clears the end file's flags.
 */
#include "model/RelationRules.h"

#include "document/BaseDoc.h"
#include "model/FileClone.h"
#include "model/FileComp.h"
#include "model/ListedRelations.h"
#include "model/ModelEdits.h"
#include "model/RelLineObj.h"
#include "model/RelationGraph.h"
#include "model/RelationGraphIndex.h"

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace RelationRules {

namespace {

using RelationGraph::FindObject;

// A null object, or one that is not a clone, gives FALSE.
BOOL IsCloneWithoutOriginal(const CObject* object)
{
    const auto* clone = DYNAMIC_DOWNCAST(CFileClone, object);
    return clone && !clone->HasOriginalFile();
}

BOOL ConnectSubTypeArrow(CBaseDoc& doc, CRelLineObj& arrow, const RelationGraphIndex* relations)
{
    const CObject* end = FindObject(doc, arrow.GetEndObjectId());
    if (IsCloneWithoutOriginal(end)) {
        arrow.SetMainArrow(FALSE);
        return TRUE;
    }
    const auto* endClone = DYNAMIC_DOWNCAST(CFileClone, end);
    const WORD fileId = endClone ? endClone->GetOriginalFileId() : arrow.GetEndObjectId();
    // The arrow's own id is skipped so that it does not find itself. With an index, arrows made
    // main earlier in the same pass are seen, since the index reads main flags when asked.
    if (relations ? relations->FindMainSubTypeRelLine(fileId, arrow.GetObjectId())
                  : RelationGraph::FindMainSubTypeRelLine(doc, fileId, arrow.GetObjectId())) {
        arrow.SetMainArrow(FALSE);
        return TRUE;
    }
    const CObject* start = FindObject(doc, arrow.GetStartObjectId());
    if (!start)
        return FALSE;
    // The main flag is set on the arrow directly, while the end file's change goes through
    // ChangeRecorded.
    arrow.SetMainArrow(!IsCloneWithoutOriginal(start));
    auto* file = DYNAMIC_DOWNCAST(CFileComp, FindObject(doc, fileId));
    if (arrow.IsMainArrow() && file && !file->GetMergedIntoParent())
        ChangeRecorded(doc, *file, [](CFileComp& endFile) { endFile.SetMergedIntoParent(TRUE); });
    return TRUE;
}

BOOL ConnectSuperTypeArrow(CBaseDoc& doc, const CRelLineObj& arrow)
{
    CObject* end = FindObject(doc, arrow.GetEndObjectId());
    if (IsCloneWithoutOriginal(end))
        return TRUE;
    auto* file = RelationGraph::ResolveFileComp(doc, end);
    if (!file)
        return FALSE;
    // Nothing is recorded when both flags are already clear.
    if (RelationGraph::IsSuperTypeFile(doc, file->GetObjectId(), TRUE) &&
        (file->IsPhysicalTarget() || file->GetMergedIntoParent()))
        ChangeRecorded(doc, *file, [](CFileComp& endFile) {
            endFile.SetPhysicalTarget(FALSE);
            endFile.SetMergedIntoParent(FALSE);
        });
    return TRUE;
}

} // namespace

BOOL IsSubTypeAncestor(const CBaseDoc& doc, const CFileComp& file, WORD ancestorId, const NamingIndex* index)
{
    if (index)
        return ListedRelations::IsSubTypeAncestor(doc, *index, file.GetObjectId(), ancestorId);
    std::vector<WORD> pending{file.GetObjectId()};
    std::unordered_set<WORD> followed{file.GetObjectId()};
    while (!pending.empty()) {
        const WORD childId = pending.back();
        pending.pop_back();
        // Besides answering, the test queues each start file not yet followed, so one scan both
        // checks the arrows ending at childId and extends the walk; a true answer ends the search.
        const auto reachesAncestor = [&](const CRelLineObj& arrow, BOOL) {
            const CObject* start = FindObject(doc, arrow.GetStartObjectId());
            if (!arrow.IsSubTypeKind() || !RelationGraph::StandsForFile(start))
                return false;
            const WORD startId = RelationGraph::ResolveFileId(start);
            if (followed.insert(startId).second)
                pending.push_back(startId);
            return startId == ancestorId;
        };
        if (RelationGraph::FindRelLineEndingAtIf(doc, childId, 0, reachesAncestor))
            return TRUE;
    }
    return FALSE;
}

BOOL WouldCreateSubTypeLoop(const CBaseDoc& doc, CObject* start, CObject* end, const NamingIndex* index)
{
    const CFileComp* startFile = RelationGraph::ResolveFileComp(doc, start);
    const CFileComp* endFile = RelationGraph::ResolveFileComp(doc, end);
    // Example: with a subtype arrow from A to B, A is an ancestor of B, so a new arrow from B to A
    // closes a loop and gives TRUE.
    return startFile && endFile && IsSubTypeAncestor(doc, *startFile, endFile->GetObjectId(), index);
}

BOOL HasSubTypeLoop(const RelationGraphIndex& relations)
{
    // A file is its own ancestor when it lies on a loop of the parent ids. Each id is followed once:
    // the ids of a walk not yet finished stand in it by their place, and a walk that meets one of
    // them has closed a loop through it and the ids after it.
    std::unordered_map<WORD, size_t> inWalk;
    std::unordered_set<WORD> finished, inLoop;
    const auto followFrom = [&](WORD id) {
        std::vector<WORD> walk;
        // Walk example: parents 5→8→5 give the walk [5, 8]. The step back to 5 meets it in inWalk
        // at place 0, so both 5 and 8 go into inLoop. A walk that reaches a finished id or 0 marks
        // nothing.
        for (; id != 0 && !finished.contains(id) && !inWalk.contains(id);) {
            inWalk.emplace(id, walk.size());
            walk.push_back(id);
            const CFileComp* parent = relations.GetParentFileComp(id);
            id = parent ? parent->GetObjectId() : 0;
        }
        if (const auto closed = inWalk.find(id); closed != inWalk.end())
            inLoop.insert(walk.begin() + std::ptrdiff_t(closed->second), walk.end());
        for (const WORD walked : walk) {
            inWalk.erase(walked);
            finished.insert(walked);
        }
    };
    const CBaseDoc& doc = relations.Document();
    // The result is TRUE once some subtype-kind arrow's end file is found in inLoop after
    // followFrom has walked from it.
    return RelationGraph::FindObjectOf<CRelLineObj>(doc, [&](const CRelLineObj& arrow) {
               if (!arrow.IsSubTypeKind())
                   return false;
               const CFileComp* file = RelationGraph::ResolveFileComp(doc, FindObject(doc, arrow.GetEndObjectId()));
               if (!file)
                   return false;
               followFrom(file->GetObjectId());
               return inLoop.contains(file->GetObjectId());
           }) != nullptr;
}

BOOL ApplyRelLineConnectRules(CBaseDoc& doc, CRelLineObj& arrow, const RelationGraphIndex* relations)
{
    if (arrow.IsSubTypeKind())
        return ConnectSubTypeArrow(doc, arrow, relations);
    if (arrow.IsSuperTypeKind())
        return ConnectSuperTypeArrow(doc, arrow);
    // Arrows of other kinds need nothing and give TRUE.
    return TRUE;
}

} // namespace RelationRules
