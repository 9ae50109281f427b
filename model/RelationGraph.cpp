/*
 * Answers the relation-graph queries by walking the document's object list with FindObjectOf and
 * ForEachObjectOf; only the mark-clearing functions at the end change any object. The arrow-end
 * queries first gather the file's id and its clones' ids with FileEndIds, then test each arrow's
 * end id against that list and tell the test whether the end was the file itself. Parents come
 * from GetParentFileComp, the start of the file's main subtype arrow. The chain walks build the
 * whole parent chain with ParentChain before choosing from it. The document-bound overloads wrap
 * GetParentFileComp as a ParentLookup, so the same chain logic also runs on any other lookup.
 */
#include "model/RelationGraph.h"

#include "model/FileClone.h"
#include "model/FileComp.h"
#include "model/FileImplObj.h"
#include "model/RelLineObj.h"
#include "platform/ui/Controls.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace RelationGraph {

namespace {

// The ids that stand for the file as an arrow end: its own and those of its clones. Collected once
// per query, so that the walk over the arrows needs no lookup of their end objects.
std::vector<WORD> FileEndIds(const CBaseDoc& doc, WORD fileId)
{
    // The file's own id is always in the list. Callers tell a direct end apart by comparing it
    // with fileId, not by its position in the list.
    std::vector<WORD> ids{fileId};
    ForEachObjectOf<CFileClone>(doc, [&](const CFileClone& clone) {
        if (clone.IsCloneOf(fileId))
            ids.push_back(clone.GetObjectId());
    });
    return ids;
}

BOOL KindMatches(const CRelLineObj& arrow, WORD kind)
{
    // Kind 0 is the wildcard. With kind 0 every arrow matches; with kind 3 only arrows whose
    // GetKind is 3 match.
    return kind == 0 || arrow.GetKind() == kind;
}

// The start test of the resolved-start queries: the start exists and is not a clone without an
// original.
BOOL HasResolvableStart(const CBaseDoc& doc, const CRelLineObj& arrow)
{
    const CObject* start = FindObject(doc, arrow.GetStartObjectId());
    // DYNAMIC_DOWNCAST yields null for a null object, so a missing start is decided by the start
    // check alone.
    const auto* clone = DYNAMIC_DOWNCAST(CFileClone, start);
    return start && (!clone || clone->HasOriginalFile());
}

// The test of the child queries: an arrow of the kind, and with clones one from a resolvable start,
// else one that ends at the file itself.
template <class IsKind>
RelLineTest KindChildTest(const CBaseDoc& doc, BOOL withClones, IsKind isKind)
{
    // doc is captured by reference, so the returned test is valid only while the document lives.
    // With clones the direct flag is ignored. Without clones only arrows ending at the file itself
    // count, whatever their start.
    return [&doc, withClones, isKind](const CRelLineObj& arrow, BOOL direct) {
        return isKind(arrow) && (withClones ? HasResolvableStart(doc, arrow) : direct);
    };
}

// The parents of the file upward, ending before the first file that the chain already holds (the
// file itself is not in it at first, so a loop through the file ends with the file).
std::vector<CFileComp*> ParentChain(const CFileComp& file, const ParentLookup& parentOf)
{
    // Example: the parent of A is B and the parent of B is A. The chain becomes [B, A], and then
    // the parent of A, which is B, is already seen, so the walk stops.
    std::vector<CFileComp*> chain;
    std::unordered_set<const CFileComp*> seen;
    for (CFileComp* parent = parentOf(file.GetObjectId()); parent && seen.insert(parent).second;
         parent = parentOf(parent->GetObjectId()))
        chain.push_back(parent);
    return chain;
}

ParentLookup DocumentParents(const CBaseDoc& doc)
{
    // The lookup holds doc by reference and must not outlive it.
    return [&doc](WORD fileId) { return GetParentFileComp(doc, fileId); };
}

} // namespace

CObject* FindObject(const CBaseDoc& doc, WORD objectId)
{
    // The result stays null unless FindObjectById sets it.
    CObject* object = nullptr;
    doc.FindObjectById(objectId, object);
    return object;
}

CFileComp* ResolveFileComp(const CBaseDoc& doc, CObject* object)
{
    return ResolveFileComp(object, [&](WORD objectId) { return FindObject(doc, objectId); });
}

CFileComp* ResolveFileComp(CObject* object, const std::function<CObject*(WORD objectId)>& findObject)
{
    // A clone without an original becomes null, not itself. An original that is missing or not a
    // CFileComp also ends as null through the final downcast.
    if (auto* clone = DYNAMIC_DOWNCAST(CFileClone, object))
        object = clone->HasOriginalFile() ? findObject(clone->GetOriginalFileId()) : nullptr;
    return DYNAMIC_DOWNCAST(CFileComp, object);
}

WORD ResolveFileId(const CObject* object)
{
    if (const auto* clone = DYNAMIC_DOWNCAST(CFileClone, object))
        return clone->GetOriginalFileId();
    const auto* file = DYNAMIC_DOWNCAST(CFileComp, object);
    return file ? file->GetObjectId() : 0;
}

CRelLineObj* FindRelLineEndingAtIf(const CBaseDoc& doc, WORD fileId, WORD skipId, const RelLineTest& test)
{
    // Id 0 names no file, so no walk is made.
    if (fileId == 0)
        return nullptr;
    // The end ids are collected once, before the walk over the arrows. Example: file 5 with clone
    // 9. An arrow ending at 9 is tested with direct FALSE, and one ending at 5 with direct TRUE.
    const std::vector<WORD> ends = FileEndIds(doc, fileId);
    return FindObjectOf<CRelLineObj>(doc, [&](CRelLineObj& arrow) {
        const WORD endId = arrow.GetEndObjectId();
        return arrow.GetObjectId() != skipId && std::ranges::find(ends, endId) != ends.end() &&
               test(arrow, endId == fileId);
    });
}

BOOL StandsForFile(const CObject* object)
{
    const auto* clone = DYNAMIC_DOWNCAST(CFileClone, object);
    // A clone is judged only by whether its original is set, not by whether that original exists.
    return clone ? clone->HasOriginalFile() : DYNAMIC_DOWNCAST(CFileComp, object) != nullptr;
}

BOOL GetRelLineEndFiles(const CBaseDoc& doc, const CRelLineObj& arrow, CObject*& start, CObject*& end)
{
    const auto resolve = [&](WORD objectId) {
        CObject* object = FindObject(doc, objectId);
        const auto* clone = DYNAMIC_DOWNCAST(CFileClone, object);
        // A clone without an original stays as itself. A set but missing original gives null and
        // makes the call fail.
        return clone && clone->HasOriginalFile() ? FindObject(doc, clone->GetOriginalFileId()) : object;
    };
    // Both outputs are cleared first, so on FALSE neither holds a partial result.
    start = end = nullptr;
    CObject* resolvedStart = resolve(arrow.GetStartObjectId());
    CObject* resolvedEnd = resolve(arrow.GetEndObjectId());
    if (!resolvedStart || !resolvedEnd)
        return FALSE;
    start = resolvedStart;
    end = resolvedEnd;
    return TRUE;
}

BOOL IsRelLineStartFile(const CBaseDoc& doc, const CRelLineObj& arrow)
{
    return StandsForFile(FindObject(doc, arrow.GetStartObjectId()));
}

BOOL IsRelLineEndFile(const CBaseDoc& doc, const CRelLineObj& arrow)
{
    return StandsForFile(FindObject(doc, arrow.GetEndObjectId()));
}

BOOL IsRelLineBetweenFiles(const CBaseDoc& doc, const CRelLineObj& arrow)
{
    return IsRelLineStartFile(doc, arrow) && IsRelLineEndFile(doc, arrow);
}

BOOL IsMainSubTypeRelLine(const CRelLineObj& arrow)
{
    return arrow.IsSubTypeKind() && arrow.IsMainArrow();
}

CRelLineObj* FindMainSubTypeRelLine(const CBaseDoc& doc, WORD fileId, WORD skipId)
{
    return FindRelLineEndingAtIf(doc, fileId, skipId,
                                 [](const CRelLineObj& arrow, BOOL) { return IsMainSubTypeRelLine(arrow); });
}

CRelLineObj* FindMainSubTypeRelLineAtEndOf(const CBaseDoc& doc, const CRelLineObj& arrow, WORD skipId)
{
    return FindMainSubTypeRelLine(doc, arrow.GetEndObjectId(), skipId);
}

CRelLineObj* FindRelLineEndingAt(const CBaseDoc& doc, WORD fileId, WORD kind, WORD skipId, BOOL resolvedStart)
{
    return FindRelLineEndingAtIf(doc, fileId, skipId, [&](const CRelLineObj& arrow, BOOL direct) {
        // The start is checked only for direct ends with resolvedStart set. Example: with
        // resolvedStart, an arrow ending at clone 9 of file 5 passes on kind alone.
        return KindMatches(arrow, kind) && (!resolvedStart || !direct || HasResolvableStart(doc, arrow));
    });
}

int CountRelLinesEndingAt(const CBaseDoc& doc, WORD fileId, WORD kind, WORD skipId, BOOL resolvedStart)
{
    int count = 0;
    // The find walk is reused as a counter. The test always returns false, so every arrow ending
    // at the file is visited and the null result is dropped. File id 0 gives 0.
    FindRelLineEndingAtIf(doc, fileId, skipId, [&](const CRelLineObj& arrow, BOOL direct) {
        count += KindMatches(arrow, kind) && (!resolvedStart || !direct || HasResolvableStart(doc, arrow)) ? 1 : 0;
        return false;
    });
    return count;
}

int CountNonOneToManyRelLinesAt(const CBaseDoc& doc, WORD objectId)
{
    int count = 0;
    ForEachObjectOf<CRelLineObj>(doc, [&](const CRelLineObj& arrow) {
        // The raw id is compared, so arrows at clones of a file are not counted for the file.
        count += !arrow.IsOneToManyKind() && arrow.IsConnectedTo(objectId) ? 1 : 0;
    });
    return count;
}

RelLineTest SubTypeChildTest(const CBaseDoc& doc, BOOL withClones)
{
    return KindChildTest(doc, withClones, [](const CRelLineObj& arrow) { return arrow.IsSubTypeKind(); });
}

RelLineTest SuperTypeFileTest(const CBaseDoc& doc, BOOL withClones)
{
    return KindChildTest(doc, withClones, [](const CRelLineObj& arrow) { return arrow.IsSuperTypeKind(); });
}

BOOL IsSubTypeChildFile(const CBaseDoc& doc, WORD fileId, BOOL withClones)
{
    return FindRelLineEndingAtIf(doc, fileId, 0, SubTypeChildTest(doc, withClones)) != nullptr;
}

BOOL IsSuperTypeFile(const CBaseDoc& doc, WORD fileId, BOOL withClones)
{
    return FindRelLineEndingAtIf(doc, fileId, 0, SuperTypeFileTest(doc, withClones)) != nullptr;
}

BOOL HasRelLineBetween(const CBaseDoc& doc, WORD startId, WORD endId, BOOL resolveClones)
{
    if (startId == 0 || endId == 0)
        return FALSE;
    // Without resolveClones each list holds just the one id given.
    const std::vector<WORD> starts = resolveClones ? FileEndIds(doc, startId) : std::vector<WORD>{startId};
    const std::vector<WORD> ends = resolveClones ? FileEndIds(doc, endId) : std::vector<WORD>{endId};
    return FindObjectOf<CRelLineObj>(doc, [&](const CRelLineObj& arrow) {
               return std::ranges::find(starts, arrow.GetStartObjectId()) != starts.end() &&
                      std::ranges::find(ends, arrow.GetEndObjectId()) != ends.end();
           }) != nullptr;
}

CFileComp* GetParentFileComp(const CBaseDoc& doc, WORD fileId)
{
    const CRelLineObj* mainArrow = FindMainSubTypeRelLine(doc, fileId, 0);
    // Only the first main arrow in drawing order is used; a later main arrow ending at the same
    // file never names the parent.
    return mainArrow ? ResolveFileComp(doc, FindObject(doc, mainArrow->GetStartObjectId())) : nullptr;
}

BOOL IsAncestorFileComp(const CBaseDoc& doc, WORD ancestorId, const CFileComp& file)
{
    return IsAncestorFileComp(ancestorId, file, DocumentParents(doc));
}

CFileComp* FindTopParentFileComp(const CBaseDoc& doc, const CFileComp& file, BOOL stopAtImplGroup)
{
    return FindTopParentFileComp(file, DocumentParents(doc), [&](const CFileComp& parent) {
        return stopAtImplGroup && FindImplGroupForFile(doc, parent);
    });
}

CFileComp* FindMergeTargetFileComp(const CBaseDoc& doc, const CFileComp& file)
{
    return FindMergeTargetFileComp(file, DocumentParents(doc));
}

BOOL IsAncestorFileComp(WORD ancestorId, const CFileComp& file, const ParentLookup& parentOf)
{
    const std::vector<CFileComp*> chain = ParentChain(file, parentOf);
    // The chain is finite even with a parent loop, so this always returns.
    return std::ranges::any_of(chain, [&](const CFileComp* parent) { return parent->GetObjectId() == ancestorId; });
}

CFileComp* FindTopParentFileComp(const CFileComp& file, const ParentLookup& parentOf,
                                 const std::function<bool(const CFileComp& parent)>& stopAt)
{
    const std::vector<CFileComp*> chain = ParentChain(file, parentOf);
    if (chain.empty())
        return nullptr;
    // The last parent is never put to stopAt. find_if returns last when no earlier parent stops
    // the walk, and last is then dereferenced as the top. Example: for chain [P1, P2, P3] with
    // stopAt true for P2 the result is P2; with no stop it is P3.
    const auto last = chain.end() - 1;
    return *std::find_if(chain.begin(), last, [&](const CFileComp* parent) { return stopAt(*parent); });
}

CFileComp* FindMergeTargetFileComp(const CFileComp& file, const ParentLookup& parentOf)
{
    const std::vector<CFileComp*> chain = ParentChain(file, parentOf);
    if (chain.empty())
        return nullptr;
    const auto last = chain.end() - 1;
    // Example: for chain [P1, P2], P1 merged into its parent gives P2, and P1 not merged gives P1.
    // The last parent is returned whether or not it is merged.
    return *std::find_if(chain.begin(), last, [](const CFileComp* parent) { return !parent->GetMergedIntoParent(); });
}

CFileImplObj* FindImplGroupForFile(const CBaseDoc& doc, const CFileComp& file)
{
    return FindObjectOf<CFileImplObj>(doc, [&](const CFileImplObj& group) {
        // The first group in drawing order that implements the file wins.
        return group.ImplementsFile(file.GetObjectId());
    });
}

CFileComp* FindFileCompByName(const CBaseDoc& doc, const CString& name)
{
    return FindObjectOf<CFileComp>(doc, [&](const CFileComp& file) { return file.GetFileName() == name; });
}

BOOL HasFileComp(const CBaseDoc& doc)
{
    return FindObjectOf<CFileComp>(doc, [](const CFileComp&) { return true; }) != nullptr;
}

int FillDataItemCombo(const CBaseDoc& doc, WORD fileId, CComboBox* combo, BOOL keyItemsOnly, BOOL withNone)
{
    // Id 0 empties the combo without a lookup, so combo must be valid even then.
    if (fileId == 0) {
        combo->ResetContent();
        return 0;
    }
    const auto* file = DYNAMIC_DOWNCAST(CFileComp, FindObject(doc, fileId));
    // Both an id that names no object and one that names a non-CFileComp give -1.
    return file ? file->FillDataItemCombo(combo, keyItemsOnly, withNone) : -1;
}

void ClearNameMatchMarks(const CBaseDoc& doc)
{
    ForEachObjectOf<CFileComp>(doc, [](CFileComp& file) { file.ClearMarks(); });
}

void ClearDataItemUpdateMarks(const CBaseDoc& doc)
{
    ForEachObjectOf<CFileComp>(doc, [](CFileComp& file) { file.ClearItemUpdateMarks(); });
}

void ClearRkeyPassMarks(const CBaseDoc& doc)
{
    // Files are cleared before arrows; each walk covers the whole object list.
    ForEachObjectOf<CFileComp>(doc, [](CFileComp& file) { file.ClearMarksAndItems(); });
    ForEachObjectOf<CRelLineObj>(doc, [](CRelLineObj& arrow) { arrow.ClearMark(); });
}

} // namespace RelationGraph
