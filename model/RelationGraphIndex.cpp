/*
 * Answers the RelationGraph subtype and supertype questions from one map. The constructor learns
 * each clone's original, then lists every subtype- or supertype-kind arrow under the id it ends
 * at, and also under the original of a clone it ends at. FindRelLineEndingAtIf scans one such list
 * with a test. The other queries either fix that test or hand GetParentFileComp to the
 * RelationGraph chain walks as their parent lookup.
 */
#include "model/RelationGraphIndex.h"

#include "document/BaseDoc.h"
#include "model/FileClone.h"
#include "model/FileComp.h"
#include "model/RelLineObj.h"

#include <unordered_map>

RelationGraphIndex::RelationGraphIndex(const CBaseDoc& doc) : m_doc(&doc)
{
    // An arrow ends at a file when it ends at the file itself or at any clone of it.
    std::unordered_multimap<WORD, WORD> originalsOfClones;
    RelationGraph::ForEachObjectOf<CFileClone>(doc, [&](const CFileClone& clone) {
        // A clone named as its own original is left out; otherwise each arrow ending at it would
        // be listed twice under the same id.
        if (clone.HasOriginalFile() && clone.GetOriginalFileId() != clone.GetObjectId())
            originalsOfClones.emplace(clone.GetObjectId(), clone.GetOriginalFileId());
    });
    // In drawing order, so that the first arrow found for a file is the one a walk finds.
    RelationGraph::ForEachObjectOf<CRelLineObj>(doc, [&](CRelLineObj& arrow) {
        if (!arrow.IsSubTypeKind() && !arrow.IsSuperTypeKind())
            return;
        const WORD endId = arrow.GetEndObjectId();
        m_arrowsEndingAt[endId].push_back(&arrow);
        // An arrow ending at clone 7 whose original is 3 goes into the lists of both 7 and 3.
        const auto [first, last] = originalsOfClones.equal_range(endId);
        for (auto clone = first; clone != last; ++clone)
            m_arrowsEndingAt[clone->second].push_back(&arrow);
    });
}

CRelLineObj* RelationGraphIndex::FindRelLineEndingAtIf(WORD fileId, WORD skipId,
                                                       const RelationGraph::RelLineTest& test) const
{
    // Id 0 finds nothing, even if the map holds a list under it.
    const auto found = fileId != 0 ? m_arrowsEndingAt.find(fileId) : m_arrowsEndingAt.end();
    if (found == m_arrowsEndingAt.end())
        return nullptr;
    // The test's second argument is true when the arrow ends at the file itself, and false when it
    // reaches the file through a clone.
    for (CRelLineObj* arrow : found->second)
        if (arrow->GetObjectId() != skipId && test(*arrow, arrow->GetEndObjectId() == fileId))
            return arrow;
    return nullptr;
}

CRelLineObj* RelationGraphIndex::FindMainSubTypeRelLine(WORD fileId, WORD skipId) const
{
    return FindRelLineEndingAtIf(fileId, skipId, [](const CRelLineObj& arrow, BOOL) {
        return RelationGraph::IsMainSubTypeRelLine(arrow);
    });
}

CFileComp* RelationGraphIndex::GetParentFileComp(WORD fileId) const
{
    const CRelLineObj* mainArrow = FindMainSubTypeRelLine(fileId);
    return mainArrow ? RelationGraph::ResolveFileComp(*m_doc,
                                                      RelationGraph::FindObject(*m_doc, mainArrow->GetStartObjectId()))
                     : nullptr;
}

BOOL RelationGraphIndex::IsSubTypeChildFile(WORD fileId) const
{
    return FindRelLineEndingAtIf(fileId, 0, RelationGraph::SubTypeChildTest(*m_doc, TRUE)) != nullptr;
}

BOOL RelationGraphIndex::IsSuperTypeFile(WORD fileId) const
{
    return FindRelLineEndingAtIf(fileId, 0, RelationGraph::SuperTypeFileTest(*m_doc, TRUE)) != nullptr;
}

RelationGraph::ParentLookup RelationGraphIndex::Parents() const
{
    // The lookup keeps this index's address, so it must not be called after the index is gone.
    return [this](WORD fileId) { return GetParentFileComp(fileId); };
}

BOOL RelationGraphIndex::IsAncestorFileComp(WORD ancestorId, const CFileComp& file) const
{
    return RelationGraph::IsAncestorFileComp(ancestorId, file, Parents());
}

CFileComp* RelationGraphIndex::FindTopParentFileComp(const CFileComp& file) const
{
    return RelationGraph::FindTopParentFileComp(file, Parents(), [](const CFileComp&) { return false; });
}

CFileComp* RelationGraphIndex::FindMergeTargetFileComp(const CFileComp& file) const
{
    return RelationGraph::FindMergeTargetFileComp(file, Parents());
}
