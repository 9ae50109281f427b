// The relation lookups of a pass that asks about many files of a document, built in one walk of
// the object list: each answer is the one the RelationGraph query of the same name gives, without
// a walk per question.
//
// What it holds is which subtype, substructure and supertype arrows end at each file, directly or
// at a clone, in drawing order: the arrows' ends and kinds and the clones' originals as they were
// when it was built. Everything else — the main flags, the objects behind the ids (the document's
// id table) — it reads as it is asked. It therefore stays true while the pass changes main flags
// and other attributes, and must be built again after objects are added, removed or reordered, an
// arrow changes its ends or kind, or a clone its original.
#pragma once

#include "document/ModelHooks.h"
#include "model/RelationGraph.h"
#include "platform/afx/WinTypes.h"

#include <unordered_map>
#include <vector>

class CBaseDoc;
class CFileComp;
class CRelLineObj;

class RelationGraphIndex : public DocumentModelCache
{
public:
    explicit RelationGraphIndex(const CBaseDoc& doc);

    const CBaseDoc& Document() const { return *m_doc; }
    // As RelationGraph::FindMainSubTypeRelLine.
    CRelLineObj* FindMainSubTypeRelLine(WORD fileId, WORD skipId = 0) const;
    // As RelationGraph::GetParentFileComp.
    CFileComp* GetParentFileComp(WORD fileId) const;
    // As RelationGraph::IsSubTypeChildFile and IsSuperTypeFile with clones (HasParentFileComp).
    BOOL IsSubTypeChildFile(WORD fileId) const;
    BOOL IsSuperTypeFile(WORD fileId) const;
    // As the RelationGraph walks up the chain of the same names; the top parent without stopping at
    // implemented files.
    BOOL IsAncestorFileComp(WORD ancestorId, const CFileComp& file) const;
    CFileComp* FindTopParentFileComp(const CFileComp& file) const;
    CFileComp* FindMergeTargetFileComp(const CFileComp& file) const;

private:
    // As RelationGraph::FindRelLineEndingAtIf, over the arrows of the indexed kinds.
    CRelLineObj* FindRelLineEndingAtIf(WORD fileId, WORD skipId, const RelationGraph::RelLineTest& test) const;
    RelationGraph::ParentLookup Parents() const;

    const CBaseDoc* m_doc;
    std::unordered_map<WORD, std::vector<CRelLineObj*>> m_arrowsEndingAt;
};
