#include "model/ListedRelations.h"

#include "document/BaseDoc.h"
#include "model/FileClone.h"
#include "model/NamingIndex.h"
#include "model/RelLineObj.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace ListedRelations {

CRelLineObj* FindRelLineEndingAtIf(const CBaseDoc& doc, const NamingIndex* index, WORD fileId, WORD skipId,
                                   const RelationGraph::RelLineTest& test)
{
    if (fileId == 0)
        return nullptr;
    if (!index)
        return RelationGraph::FindRelLineEndingAtIf(doc, fileId, skipId, test);
    // The arrows at the file and its clones, in drawing order: those of the clones are merged in.
    std::vector<CObject*> arrows = index->GetNamingObjects(fileId, NamingIndex::kArrowEnd | NamingIndex::kClone);
    std::vector<WORD> cloneIds;
    for (size_t i = 0, named = arrows.size(); i < named; ++i)
        if (const auto* clone = DYNAMIC_DOWNCAST(CFileClone, arrows[i]); clone && clone->IsCloneOf(fileId)) {
            // An arrow whose end id is 0 ends at a clone without an id: the index names nothing by 0.
            if (clone->GetObjectId() == 0)
                return RelationGraph::FindRelLineEndingAtIf(doc, fileId, skipId, test);
            cloneIds.push_back(clone->GetObjectId());
            const std::vector<CObject*> more = index->GetNamingObjects(clone->GetObjectId(), NamingIndex::kArrowEnd);
            arrows.insert(arrows.end(), more.begin(), more.end());
        }
    if (!cloneIds.empty())
        std::ranges::sort(arrows, {}, [&](const CObject* object) { return index->GetRank(object); });
    for (CObject* object : arrows) {
        auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object);
        const WORD endId = arrow ? arrow->GetEndObjectId() : 0;
        const bool direct = endId == fileId;
        if (arrow && arrow->GetObjectId() != skipId &&
            (direct || std::ranges::find(cloneIds, endId) != cloneIds.end()) && test(*arrow, direct))
            return arrow;
    }
    return nullptr;
}

CRelLineObj* FindMainSubTypeRelLine(const CBaseDoc& doc, const NamingIndex* index, WORD fileId, WORD skipId)
{
    return FindRelLineEndingAtIf(doc, index, fileId, skipId, [](const CRelLineObj& arrow, BOOL) {
        return RelationGraph::IsMainSubTypeRelLine(arrow);
    });
}

BOOL HasParentFile(const CBaseDoc& doc, const NamingIndex* index, WORD fileId)
{
    return FindRelLineEndingAtIf(doc, index, fileId, 0, RelationGraph::SubTypeChildTest(doc, TRUE)) != nullptr;
}

BOOL IsSuperTypeFile(const CBaseDoc& doc, const NamingIndex* index, WORD fileId)
{
    return FindRelLineEndingAtIf(doc, index, fileId, 0, RelationGraph::SuperTypeFileTest(doc, TRUE)) != nullptr;
}

namespace {

// The file a subtype or substructure arrow makes the parent of its end: its start as a file (a
// start clone's original); none for another kind or a start that stands for no file.
std::optional<WORD> SubTypeParentOf(const CBaseDoc& doc, const CRelLineObj& arrow)
{
    const CObject* start = RelationGraph::FindObject(doc, arrow.GetStartObjectId());
    if (!arrow.IsSubTypeKind() || !RelationGraph::StandsForFile(start))
        return std::nullopt;
    return RelationGraph::ResolveFileId(start);
}

// The parents of the file over every subtype and substructure arrow that ends at it or a clone of it.
std::vector<WORD> SubTypeParents(const CBaseDoc& doc, const NamingIndex& index, WORD fileId)
{
    std::vector<WORD> parents;
    FindRelLineEndingAtIf(doc, &index, fileId, 0, [&](const CRelLineObj& arrow, BOOL) {
        if (const std::optional<WORD> parent = SubTypeParentOf(doc, arrow))
            parents.push_back(*parent);
        return false;
    });
    return parents;
}

// The files of which the file is such a parent: the ends of the arrows from it or its clones, an
// end clone taken as its original too, as FindRelLineEndingAtIf finds an arrow at either.
std::vector<WORD> SubTypeChildren(const CBaseDoc& doc, const NamingIndex& index, WORD fileId)
{
    std::vector<CObject*> named = index.GetNamingObjects(fileId, NamingIndex::kArrowEnd | NamingIndex::kClone);
    for (size_t i = 0, count = named.size(); i < count; ++i)
        if (const auto* clone = DYNAMIC_DOWNCAST(CFileClone, named[i]); clone && clone->IsCloneOf(fileId)) {
            const std::vector<CObject*> more = index.GetNamingObjects(clone->GetObjectId(), NamingIndex::kArrowEnd);
            named.insert(named.end(), more.begin(), more.end());
        }
    std::vector<WORD> children;
    for (CObject* object : named) {
        const auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object);
        if (!arrow || SubTypeParentOf(doc, *arrow) != fileId)
            continue;
        const WORD endId = arrow->GetEndObjectId();
        if (endId != 0)
            children.push_back(endId);
        for (CObject* end : index.FindObjects(endId))
            if (const auto* clone = DYNAMIC_DOWNCAST(CFileClone, end); clone && clone->HasOriginalFile())
                children.push_back(clone->GetOriginalFileId());
    }
    return children;
}

} // namespace

BOOL IsSubTypeAncestor(const CBaseDoc& doc, const NamingIndex& index, WORD fileId, WORD ancestorId)
{
    // Upward: the files reached from the file over one arrow or more; downward: those reached from
    // the ancestor over none or more. A file in both, or the file itself reached downward, lies on
    // a way from the ancestor to the file; either way ended without one means there is none. The
    // index names nothing by id 0, so from an ancestor of id 0 only the way up is taken.
    const bool bothWays = ancestorId != 0;
    std::unordered_set<WORD> up, down{ancestorId};
    std::vector<WORD> upward{fileId}, downward;
    if (bothWays)
        downward.push_back(ancestorId);
    while (!upward.empty() && (!downward.empty() || !bothWays)) {
        const WORD child = upward.back();
        upward.pop_back();
        for (const WORD parent : SubTypeParents(doc, index, child)) {
            if (down.contains(parent))
                return TRUE;
            if (up.insert(parent).second)
                upward.push_back(parent);
        }
        if (downward.empty())
            continue;
        const WORD parent = downward.back();
        downward.pop_back();
        for (const WORD reached : SubTypeChildren(doc, index, parent)) {
            if (reached == fileId || up.contains(reached))
                return TRUE;
            if (down.insert(reached).second)
                downward.push_back(reached);
        }
    }
    return FALSE;
}

std::vector<CRelLineObj*> RelLinesAt(const CBaseDoc& doc, const NamingIndex* index, WORD objectId)
{
    std::vector<CRelLineObj*> found;
    const auto at = [objectId](const CRelLineObj& arrow) {
        return arrow.GetStartObjectId() == objectId || arrow.GetEndObjectId() == objectId;
    };
    if (!index || objectId == 0) {
        RelationGraph::ForEachObjectOf<CRelLineObj>(doc, [&](CRelLineObj& arrow) {
            if (at(arrow))
                found.push_back(&arrow);
        });
        return found;
    }
    for (CObject* object : index->GetNamingObjects(objectId, NamingIndex::kArrowEnd))
        if (auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object); arrow && at(*arrow))
            found.push_back(arrow);
    return found;
}

} // namespace ListedRelations
