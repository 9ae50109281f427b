/*
 * Builds the index that the replacements of one command share. It holds each draw object's rank in
 * list order, every object under its id, and, under each file id, the objects that name that file.
 * For keeps the index with the document as its model cache while the step and the command serial
 * still match. Every record made since the last reading must record a change, and the changed
 * objects are then indexed again. Any other record, a new command, or no guarded command makes For
 * build a new index. The same index tracks update marks: it clears every mark before the first
 * replacement, and after that only the marks of noted objects.
 */
#include "model/ReplacementIndex.h"

#include "document/BaseDoc.h"
#include "document/SaveList.h"
#include "document/SaveObj.h"
#include "document/UndoLog.h"
#include "model/FileClone.h"
#include "model/FileComp.h"
#include "model/FileImplObj.h"
#include "model/FileNamedIds.h"
#include "model/RelLineObj.h"
#include "objects/DrawObjects.h"

#include <algorithm>
#include <memory>
#include <new>

namespace replacement_index_cpp {

// Only conceptual files and relation arrows carry update marks; every other object is skipped.
void ClearMarksOf(CObject* object)
{
    if (auto* file = DYNAMIC_DOWNCAST(CFileComp, object))
        file->ClearItemUpdateMarks();
    else if (auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object))
        arrow->ClearPassMarks();
}

} // namespace replacement_index_cpp

ReplacementIndex& ReplacementIndex::For(CBaseDoc& doc)
{
    CUndoLog& log = doc.GetUndoLog();
    // Without a guarded command the step is null, so the reuse test below fails and every call
    // builds a new index.
    const CSaveList* step = log.GetGuardDepth() > 0 ? doc.GetCurrentUndoStep() : nullptr;
    const unsigned command = log.GetCommandSerial();
    auto* index = dynamic_cast<ReplacementIndex*>(doc.GetModelCache());
    if (step && index && index->m_pStep == step && index->m_nCommand == command && index->ReadNewRecords())
        return *index;
    index = new ReplacementIndex(doc, step, command);
    doc.SetModelCache(std::unique_ptr<DocumentModelCache>(index));
    return *index;
}

std::vector<CObject*> ReplacementIndex::ListedObjects(const CBaseDoc& doc)
{
    const CObList* objects = doc.GetObjectList();
    std::vector<CObject*> listed;
    listed.reserve(size_t(objects->GetCount()));
    for (POSITION pos = objects->GetHeadPosition(); pos;)
        listed.push_back(objects->GetNext(pos));
    return listed;
}

void ReplacementIndex::ClearAllUpdateMarks(const CBaseDoc& doc)
{
    const CObList* objects = doc.GetObjectList();
    for (POSITION pos = objects->GetHeadPosition(); pos;)
        replacement_index_cpp::ClearMarksOf(objects->GetNext(pos));
}

// Reading starts after the step's current tail, because the records already made describe the list
// as it now stands.
ReplacementIndex::ReplacementIndex(const CBaseDoc& doc, const CSaveList* step, unsigned command)
    : m_doc(doc), m_pStep(step), m_nCommand(command), m_lastRecord(step ? step->GetTailPosition() : nullptr)
{
    const CObList* objects = doc.GetObjectList();
    for (POSITION pos = objects->GetHeadPosition(); pos;) {
        CObject* object = objects->GetNext(pos);
        if (!DrawObjects::IsDrawObject(object))
            continue;
        // The rank is the count of draw objects before this one, so the first gets 0. Every draw
        // object is ranked, including those with id 0 or a shared id; m_byId keeps objects with a
        // shared id side by side.
        const size_t rank = m_rank.size();
        m_rank.emplace(object, rank);
        m_byId.emplace(DrawObjects::GetObjectId(object), object);
        Add(object);
    }
}

void ReplacementIndex::Name(WORD fileId, CObject* object)
{
    if (fileId != 0)
        m_naming[fileId].push_back(object);
}

// Only file references are indexed. An arrow is named by its discriminator file alone, not by its
// ends.
void ReplacementIndex::Add(CObject* object)
{
    if (const auto* file = DYNAMIC_DOWNCAST(CFileComp, object)) {
        ForEachFileNamedBy(*file, [&](WORD id) { Name(id, object); });
    } else if (const auto* clone = DYNAMIC_DOWNCAST(CFileClone, object)) {
        Name(clone->GetOriginalFileId(), object);
    } else if (const auto* group = DYNAMIC_DOWNCAST(CFileImplObj, object)) {
        Name(group->GetImplementedFileId(), object);
    } else if (const auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object)) {
        Name(arrow->GetDiscriminatorFile(), object);
    }
}

BOOL ReplacementIndex::ReadNewRecords()
{
    POSITION pos = m_lastRecord;
    if (pos)
        m_pStep->GetNext(pos);
    else
        pos = m_pStep->GetHeadPosition();
    while (pos) {
        m_lastRecord = pos;
        const auto* record = static_cast<const CSaveObj*>(m_pStep->GetNext(pos));
        // An addition, removal or reorder cannot be read into the index. Returning FALSE makes For
        // build a new one.
        if (record->GetKind() != CSaveObj::kindChanged)
            return FALSE;
        // Every object that holds the recorded id is indexed again, and its old entries stay
        // behind.
        const auto [first, last] = m_byId.equal_range(record->GetHeldObjectId());
        for (auto at = first; at != last; ++at)
            Add(at->second);
    }
    return TRUE;
}

std::vector<CObject*> ReplacementIndex::GetNamingObjects(WORD fileId) const
{
    const auto found = m_naming.find(fileId);
    if (found == m_naming.end())
        return {};
    std::vector<CObject*> objects = found->second;
    // m_rank.at always finds the object, because naming entries come only from objects the
    // constructor ranked. Sorting by rank gives list order and brings repeated entries together
    // for std::unique.
    std::ranges::sort(objects, [this](const CObject* a, const CObject* b) { return m_rank.at(a) < m_rank.at(b); });
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    return objects;
}

void ReplacementIndex::NoteChanged(CObject* object)
{
    try {
        // When the vector cannot grow, the object goes unnoted. Clearing the flag then makes the
        // next ClearUpdateMarks clear every mark.
        m_marked.push_back(object);
    } catch (const std::bad_alloc&) {
        m_bMarksCleared = FALSE;
    }
}

void ReplacementIndex::ClearUpdateMarks()
{
    // On the first call after building, or after a failed note, every mark in the document is
    // cleared. After that, only the marks of the objects noted since the last clear are cleared.
    if (!m_bMarksCleared)
        ClearAllUpdateMarks(m_doc);
    else
        std::ranges::for_each(m_marked, replacement_index_cpp::ClearMarksOf);
    m_bMarksCleared = TRUE;
    m_marked.clear();
}
