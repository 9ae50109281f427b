#include "model/ListedRelations.h"

#include "document/BaseDoc.h"
#include "model/FileClone.h"
#include "model/NamingIndex.h"
#include "model/RelLineObj.h"

#include <algorithm>
#include <utility>

namespace ListedRelations {

namespace {

// The listed arrows that name the id as an end, by their place in the drawing order.
void AddArrowsNaming(const NamingIndex& index, WORD id, std::vector<std::pair<size_t, CRelLineObj*>>& arrows)
{
    for (CObject* object : index.GetNamingObjects(id, NamingIndex::kArrowEnd))
        if (auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object))
            arrows.emplace_back(index.GetRank(arrow), arrow);
}

} // namespace

CRelLineObj* FindRelLineEndingAtIf(const CBaseDoc& doc, const NamingIndex* index, WORD fileId, WORD skipId, const RelationGraph::RelLineTest& test)
{
    if (fileId == 0)
        return nullptr;
    std::vector<WORD> ends{fileId};
    if (index)
        for (CObject* object : index->GetNamingObjects(fileId, NamingIndex::kClone))
            if (const auto* clone = DYNAMIC_DOWNCAST(CFileClone, object); clone && clone->IsCloneOf(fileId))
                ends.push_back(clone->GetObjectId());
    // An arrow whose end id is 0 ends at a clone without an id: the index names nothing by 0.
    if (!index || std::ranges::find(ends, WORD(0)) != ends.end())
        return RelationGraph::FindRelLineEndingAtIf(doc, fileId, skipId, test);
    std::vector<std::pair<size_t, CRelLineObj*>> arrows;
    for (const WORD end : ends)
        AddArrowsNaming(*index, end, arrows);
    std::ranges::sort(arrows);
    for (const auto& [rank, arrow] : arrows) {
        const WORD endId = arrow->GetEndObjectId();
        if (arrow->GetObjectId() != skipId && std::ranges::find(ends, endId) != ends.end() &&
            test(*arrow, endId == fileId))
            return arrow;
    }
    return nullptr;
}

BOOL HasParentFile(const CBaseDoc& doc, const NamingIndex* index, WORD fileId)
{
    return FindRelLineEndingAtIf(doc, index, fileId, 0, RelationGraph::SubTypeChildTest(doc, TRUE)) != nullptr;
}

BOOL IsSuperTypeFile(const CBaseDoc& doc, const NamingIndex* index, WORD fileId)
{
    return FindRelLineEndingAtIf(doc, index, fileId, 0, RelationGraph::SuperTypeFileTest(doc, TRUE)) != nullptr;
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
