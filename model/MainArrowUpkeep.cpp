/*
 * Keeps one main arrow per conceptual file among its subtype and substructure arrows when an arrow
 * goes, when the user picks a parent, or when a clone drops its original. Each end is first mapped
 * to the file it stands for by EndFileId. Arrows are found through ListedRelations with the step's
 * naming index, or by a list walk when that index is null. Every edit goes through ChangeRecorded.
 * DetachFileCloneOriginal releases each arrow at the clone through ReleaseArrowFromClone, which
 * calls HandOverMainSubTypeArrow.
 */
#include "model/MainArrowUpkeep.h"

#include "document/BaseDoc.h"
#include "model/FileClone.h"
#include "model/FileComp.h"
#include "model/ListedRelations.h"
#include "model/ModelEdits.h"
#include "model/RelLineObj.h"
#include "model/RelationGraph.h"

#include <vector>

namespace MainArrowUpkeep {

namespace {

using RelationGraph::FindObject;

// The id of the file the object stands for as an arrow end: a clone's original (0 without one),
// otherwise the id itself.
WORD EndFileId(const CBaseDoc& doc, WORD objectId)
{
    const auto* clone = DYNAMIC_DOWNCAST(CFileClone, FindObject(doc, objectId));
    // A non-clone, or an id with no object, maps to itself. A clone without an original maps to 0,
    // which both callers refuse as no file.
    return clone ? clone->GetOriginalFileId() : objectId;
}

// The arrow lets go of what it held through the clone of the file: the main role, handed over for
// the file it ends at, and a discriminator naming the original.
void ReleaseArrowFromClone(CBaseDoc& doc, CRelLineObj& arrow, WORD handOverFileId, WORD originalId,
                           const NamingIndex* index)
{
    // Only a main arrow has a role to hand over. Its own id goes in as the one to skip, so it can
    // never become its own heir.
    if (arrow.IsMainArrow()) {
        ChangeRecorded(doc, arrow, [](CRelLineObj& changed) { changed.SetMainArrow(FALSE); });
        if (arrow.IsSubTypeKind() && handOverFileId != 0)
            HandOverMainSubTypeArrow(doc, handOverFileId, arrow.GetKind(), arrow.GetObjectId(), index);
    }
    // The discriminator form is kept, both ids are zeroed and the item name label is emptied, all
    // in one recorded change.
    if (arrow.IsSubTypeKind() && originalId != 0 && arrow.IsDiscriminatorFile(originalId))
        ChangeRecorded(doc, arrow, [](CRelLineObj& changed) {
            changed.SetDiscriminator(changed.GetDiscriminatorForm(), 0, 0);
            changed.GetItemNameLabel().SetText(CString());
        });
}

} // namespace

BOOL HandOverMainSubTypeArrow(CBaseDoc& doc, WORD endId, WORD kind, WORD losingArrowId, const NamingIndex* index)
{
    if (!CRelLineObj::IsSubTypeKindCode(kind))
        return FALSE;
    const WORD fileId = EndFileId(doc, endId);
    if (fileId == 0)
        return FALSE;
    CRelLineObj* heir =
        ListedRelations::FindRelLineEndingAtIf(doc, index, fileId, losingArrowId, [&](const CRelLineObj& arrow, BOOL) {
            return arrow.GetKind() == kind && RelationGraph::StandsForFile(FindObject(doc, arrow.GetStartObjectId()));
        });
    auto* file = DYNAMIC_DOWNCAST(CFileComp, FindObject(doc, fileId));
    // The merged flag is cleared only when it is set, so nothing is recorded for a file that is
    // already unmerged.
    if (!heir) {
        if (file && file->GetMergedIntoParent())
            ChangeRecorded(doc, *file, [](CFileComp& changed) { changed.SetMergedIntoParent(FALSE); });
        return FALSE;
    }
    const WORD startFileId = EndFileId(doc, heir->GetStartObjectId());
    // An heir that is already main and has a discriminator file (or a form other than in-document)
    // is left untouched. Otherwise it takes its start file as its default discriminator file and
    // becomes main in one recorded change.
    if (!heir->IsMainArrow() ||
        (heir->GetDiscriminatorFile() == 0 && heir->GetDiscriminatorForm() == CRelLineObj::DISCRIMINATOR_IN_DOCUMENT))
        ChangeRecorded(doc, *heir, [&](CRelLineObj& changed) {
            changed.DefaultDiscriminatorFile(startFileId);
            changed.SetMainArrow(TRUE);
        });
    if (file && !file->GetMergedIntoParent())
        ChangeRecorded(doc, *file, [](CFileComp& changed) { changed.SetMergedIntoParent(TRUE); });
    return TRUE;
}

BOOL SetMainSubTypeArrow(CBaseDoc& doc, WORD childId, WORD arrowId)
{
    const WORD fileId = EndFileId(doc, childId);
    auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, FindObject(doc, arrowId));
    if (fileId == 0 || !arrow || !arrow->IsSubTypeKind())
        return FALSE;
    // The chosen arrow is skipped in this lookup, so choosing the arrow that is already main
    // records nothing for an old one.
    if (CRelLineObj* current = RelationGraph::FindMainSubTypeRelLine(doc, fileId, arrowId)) {
        ChangeRecorded(doc, *current, [](CRelLineObj& changed) { changed.SetMainArrow(FALSE); });
        if (CObject* file = FindObject(doc, fileId))
            doc.UpdateObjectInViews(file);
    }
    if (!arrow->IsMainArrow())
        ChangeRecorded(doc, *arrow, [](CRelLineObj& changed) { changed.SetMainArrow(TRUE); });
    return TRUE;
}

BOOL DetachFileCloneOriginal(CBaseDoc& doc, CFileClone& clone, const NamingIndex* index)
{
    const WORD originalId = clone.GetOriginalFileId();
    if (originalId == 0)
        return FALSE;
    // The clone lets go first, so that the main role handed over below never comes back to one of
    // its own arrows through it.
    ChangeRecorded(doc, clone, [](CFileClone& changed) { changed.ClearOriginalFile(); });
    const WORD cloneId = clone.GetObjectId();
    // The arrows are gathered once, after the clone lets go, with clones unresolved, so only
    // arrows drawn at this clone are released.
    const std::vector<CRelLineObj*> arrows = ListedRelations::RelLinesAt(doc, index, cloneId);
    // An arrow ending at the clone hands its role over for the original. A loop from the clone to
    // itself is released here only, because the second pass skips it.
    for (CRelLineObj* arrow : arrows)
        if (arrow->GetEndObjectId() == cloneId)
            ReleaseArrowFromClone(doc, *arrow, originalId, originalId, index);
    // An arrow starting at the clone hands over for its end object, which HandOverMainSubTypeArrow
    // maps to a file. The original is still passed so that a discriminator naming it is cleared.
    for (CRelLineObj* arrow : arrows)
        if (arrow->GetStartObjectId() == cloneId && arrow->GetEndObjectId() != cloneId)
            ReleaseArrowFromClone(doc, *arrow, arrow->GetEndObjectId(), originalId, index);
    return TRUE;
}

} // namespace MainArrowUpkeep
