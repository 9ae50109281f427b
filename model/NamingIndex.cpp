/*
 * Builds an index of the document's drawing objects for one command inside one undo step, giving
 * each object a rank in list order. For each id it keeps the ranks listed under it and the objects
 * naming it, with the kind of reference. ForEachNamed is the single rule of what names what, and
 * Add feeds it into m_naming. Changes come in as notices from NoteChange, and removals as the
 * step's records; ReadNewRecords reads both when For is asked again. An addition or a reorder
 * marks the index stale, and For then rebuilds it. Removed objects keep their ranks but every
 * lookup skips them.
 */
#include "model/NamingIndex.h"

#include "document/BaseDoc.h"
#include "document/SaveList.h"
#include "document/SaveObj.h"
#include "document/UndoLog.h"
#include "model/Data.h"
#include "model/DataGenSrc.h"
#include "model/DataGenSrcList.h"
#include "model/DataList.h"
#include "model/FileClone.h"
#include "model/FileComp.h"
#include "model/FileImplObj.h"
#include "model/RelLineObj.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"

#include <algorithm>
#include <memory>

namespace naming_index_cpp {

// There is one slot per possible WORD id, so any id indexes m_firstOfId directly.
constexpr size_t kIdCount = size_t(0xFFFF) + 1;

// Calls `name(kind, id)` for each id the object names by one of the kinds, 0 (nothing) included:
// the one place that knows which object names which by what.
template <class Name>
void ForEachNamed(const CObject& object, NamingIndex::Kinds kinds, Name&& name)
{
    // The link check comes before the type branches, so any box object, whether a file or not, can
    // name a link.
    if (const CBaseObj* box = kinds & NamingIndex::kLink ? DrawObjects::AsBoxObject(&object) : nullptr)
        name(NamingIndex::kLink, box->GetLinkObjectId());
    if (const auto* file = DYNAMIC_DOWNCAST(CFileComp, &object)) {
        if (kinds & NamingIndex::kDefinitionFile)
            name(NamingIndex::kDefinitionFile, WORD(file->GetPhyControlFileId()));
        // Item references are the last file namings, so the loops over items and their sources run
        // only when those are asked for.
        if (!(kinds & NamingIndex::kItemReference))
            return;
        const CDataList& items = file->GetDataList();
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            const CData* item = items.GetNext(pos);
            name(NamingIndex::kItemReference, WORD(item->GetRefFile()));
            const CDataGenSrcList& sources = item->GetSources();
            for (POSITION at = sources.GetHeadPosition(); at;) {
                const CDataGenSrc* source = sources.GetNext(at);
                name(NamingIndex::kItemReference, WORD(source->ByIds().srcFile));
                name(NamingIndex::kItemReference, WORD(source->ByIds().refFile));
            }
        }
    } else if (const auto* clone = DYNAMIC_DOWNCAST(CFileClone, &object)) {
        if (kinds & NamingIndex::kClone)
            name(NamingIndex::kClone, clone->GetOriginalFileId());
    } else if (const auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, &object)) {
        if (kinds & NamingIndex::kArrowEnd) {
            name(NamingIndex::kArrowEnd, arrow->GetStartObjectId());
            // An arrow from an object to itself names that object once as an end.
            if (arrow->GetEndObjectId() != arrow->GetStartObjectId())
                name(NamingIndex::kArrowEnd, arrow->GetEndObjectId());
        }
        if (kinds & NamingIndex::kDiscriminator)
            name(NamingIndex::kDiscriminator, arrow->GetDiscriminatorFile());
    } else if (const auto* group = DYNAMIC_DOWNCAST(CFileImplObj, &object)) {
        if (kinds & NamingIndex::kImplGroup)
            name(NamingIndex::kImplGroup, group->GetImplementedFileId());
    }
}

} // namespace naming_index_cpp

NamingIndex* NamingIndex::For(CBaseDoc& doc)
{
    CUndoLog& log = doc.GetUndoLog();
    const CSaveList* step = doc.GetCurrentUndoStep();
    // Outside an undo guard, or without an open step, nothing keeps an index right, so null sends
    // callers to the list walk.
    if (log.GetGuardDepth() == 0 || !step)
        return nullptr;
    const unsigned command = log.GetCommandSerial();
    auto* index = dynamic_cast<NamingIndex*>(doc.GetModelCache());
    // The cached index is reused only for the same step and command serial, after it has caught up
    // with the new notices and records. If it turns stale, it falls through to a rebuild.
    if (index && index->m_pStep == step && index->m_nCommand == command) {
        index->ReadNewRecords();
        if (!index->m_bStale)
            return index;
    }
    // While the cached index has walks counted, it is not replaced, and null is returned instead.
    if (index && index->m_nWalks > 0)
        return nullptr;
    std::unique_ptr<NamingIndex> fresh(new NamingIndex(doc, command));
    index = fresh.get();
    doc.SetModelCache(std::move(fresh));
    return index;
}

std::vector<CObject*> NamingIndex::ListedObjects(const CBaseDoc& doc)
{
    const CObList* objects = doc.GetObjectList();
    std::vector<CObject*> listed;
    // Every listed object is kept here, whether a drawing object or not, unlike in the
    // constructor.
    listed.reserve(size_t(objects->GetCount()));
    for (POSITION pos = objects->GetHeadPosition(); pos;)
        listed.push_back(objects->GetNext(pos));
    return listed;
}

NamingIndex::Kinds NamingIndex::KindsNaming(const CObject& object, WORD id, Kinds kinds)
{
    Kinds found = 0;
    // Id 0 stands for nothing, so no kind ever names it.
    if (id != 0)
        naming_index_cpp::ForEachNamed(object, kinds, [&](Kind kind, WORD named) {
            if (named == id)
                found |= kind;
        });
    return found;
}

NamingIndex::NamingIndex(const CBaseDoc& doc, unsigned command)
    : m_doc(doc),
      m_pStep(doc.GetCurrentUndoStep()),
      m_nCommand(command),
      m_lastRecord(m_pStep->GetTailPosition()),
      m_firstOfId(naming_index_cpp::kIdCount, kNoRank),
      m_marks(doc)
{
    const CObList* objects = doc.GetObjectList();
    m_objects.reserve(size_t(objects->GetCount()));
    for (POSITION pos = objects->GetHeadPosition(); pos;) {
        CObject* object = objects->GetNext(pos);
        if (DrawObjects::IsDrawObject(object))
            m_objects.push_back(object);
    }
    m_nextOfId.assign(m_objects.size(), kNoRank);
    m_removedAt.assign(m_objects.size(), 0);
    // Each id's ranks are chained front to back, so that the first listed one is found first.
    for (uint32_t rank = uint32_t(m_objects.size()); rank-- > 0;) {
        // Take id 7 at ranks 2 and 5. The loop meets 5 first (first = 5), then 2 (next of 2 = 5,
        // first = 2), so the chain runs 2, 5.
        uint32_t& first = m_firstOfId[DrawObjects::GetObjectId(m_objects[rank])];
        m_nextOfId[rank] = first;
        first = rank;
    }
    for (uint32_t rank = 0; rank < m_objects.size(); ++rank)
        Add(rank);
}

void NamingIndex::Add(uint32_t rank)
{
    const CObject& object = *m_objects[rank];
    naming_index_cpp::ForEachNamed(object, kEveryReference, [&](Kind kind, WORD id) {
        if (id != 0)
            m_naming[id].push_back({rank, kind});
    });
    const auto* file = DYNAMIC_DOWNCAST(CFileComp, &object);
    // Merged files are kept apart from m_naming because kMergedFile asks for all of them, whatever
    // the id.
    if (file && file->GetMergedIntoParent())
        m_mergedFiles.push_back(rank);
}

uint32_t NamingIndex::RankOf(const CObject* object) const
{
    uint32_t rank = m_firstOfId[DrawObjects::GetObjectId(object)];
    // Objects sharing an id are told apart by pointer. An object that is not indexed yields
    // kNoRank.
    while (rank != kNoRank && m_objects[rank] != object)
        rank = m_nextOfId[rank];
    return rank;
}

void NamingIndex::NoteChange(const CObject& object)
{
    const WORD id = DrawObjects::GetObjectId(&object);
    // A command changes one object many times over between two questions; the first notice tells
    // how it was before.
    if (!m_noticed.empty() && m_noticed.back().id == id)
        return;
    const auto* clone = DYNAMIC_DOWNCAST(CFileClone, &object);
    // For a clone, the original it had before the change is kept with the notice.
    m_noticed.push_back({id, clone ? clone->GetOriginalFileId() : WORD(0)});
}

void NamingIndex::ReadNewRecords()
{
    // A removal among the records is taken as coming before every notice read with it.
    const size_t changesBefore = m_changes.size();
    for (size_t i = 0; i < m_noticed.size() && !m_bStale; ++i)
        ReadChanged(m_noticed[i]);
    m_noticed.clear();
    POSITION pos = m_lastRecord;
    // Reading resumes after the last record read, or at the head when none has been read yet.
    if (pos)
        m_pStep->GetNext(pos);
    else
        pos = m_pStep->GetHeadPosition();
    while (pos && !m_bStale) {
        m_lastRecord = pos;
        const auto* record = static_cast<const CSaveObj*>(m_pStep->GetNext(pos));
        switch (record->GetKind()) {
        case CSaveObj::kindChanged: break; // its notice was read
        case CSaveObj::kindDeleted: ReadRemoved(*record, changesBefore); break;
        default: m_bStale = TRUE; break; // an addition or a reorder
        }
    }
}

void NamingIndex::ReadChanged(const Notice& notice)
{
    const uint32_t first = m_firstOfId[notice.id];
    if (first == kNoRank) {
        CObject* listed = nullptr;
        // An id with no indexed object makes the index stale only when the document now finds an
        // object with that id.
        m_bStale = m_doc.FindObjectById(notice.id, listed);
        return;
    }
    // Every object listed under the id is re-added and gets a change entry, since a notice carries
    // only the id.
    for (uint32_t rank = first; rank != kNoRank; rank = m_nextOfId[rank]) {
        Add(rank);
        m_changes.push_back({rank, notice.cloneOriginal});
    }
}

void NamingIndex::ReadRemoved(const CSaveObj& record, size_t changesBefore)
{
    // The record holds the removed object itself; one removed before the index was taken is not
    // indexed.
    if (const uint32_t rank = RankOf(record.GetObject()); rank != kNoRank)
        m_removedAt[rank] = uint32_t(changesBefore) + 1;
    // Its clean-up may have set update marks.
    m_marks.Forget();
}

std::vector<CObject*> NamingIndex::GetNamingObjects(WORD id, Kinds kinds) const
{
    std::vector<uint32_t> ranks;
    if (const auto found = m_naming.find(id); found != m_naming.end())
        for (const Naming& naming : found->second)
            if (naming.kind & kinds)
                ranks.push_back(naming.rank);
    if (kinds & kMergedFile)
        ranks.insert(ranks.end(), m_mergedFiles.begin(), m_mergedFiles.end());
    // Sorting puts the appended merged ranks back into list order, and unique drops ranks added
    // twice.
    std::ranges::sort(ranks);
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    std::vector<CObject*> objects;
    objects.reserve(ranks.size());
    for (const uint32_t rank : ranks)
        if (!m_removedAt[rank])
            objects.push_back(m_objects[rank]);
    return objects;
}

BOOL NamingIndex::InList(const CObject* object) const
{
    const uint32_t rank = object ? RankOf(object) : kNoRank;
    return rank != kNoRank && !m_removedAt[rank];
}

BOOL NamingIndex::GetChangeCountAtRemoval(const CObject* removed, size_t& count) const
{
    const uint32_t rank = removed ? RankOf(removed) : kNoRank;
    // FALSE for null, for an object that is not indexed, and for one that no record read so far
    // has removed.
    if (rank == kNoRank || !m_removedAt[rank])
        return FALSE;
    count = m_removedAt[rank] - 1;
    return TRUE;
}

CObject* NamingIndex::FindObject(WORD objectId) const
{
    if (objectId == 0)
        return nullptr;
    // The first object in list order that is not removed is the one returned.
    for (uint32_t rank = m_firstOfId[objectId]; rank != kNoRank; rank = m_nextOfId[rank])
        if (!m_removedAt[rank])
            return m_objects[rank];
    return nullptr;
}

std::vector<CObject*> NamingIndex::FindObjects(WORD objectId) const
{
    std::vector<CObject*> objects;
    // This returns every object under the id that is not removed, in list order.
    for (uint32_t rank = m_firstOfId[objectId]; rank != kNoRank; rank = m_nextOfId[rank])
        if (!m_removedAt[rank])
            objects.push_back(m_objects[rank]);
    return objects;
}
