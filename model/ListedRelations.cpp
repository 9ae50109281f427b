#include "model/ListedRelations.h"

#include "document/BaseDoc.h"
#include "model/FileClone.h"
#include "model/NamingIndex.h"
#include "model/RelLineObj.h"

#include <algorithm>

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
