/*
 * Fills combo boxes with a document's conceptual files or with a file's parents, and carries a
 * file's name to the objects that show it. Both fillers search the document with callbacks that
 * return true only when a row could not be added, which stops the search, so a found result means
 * failure. PropagateFileCompName asks NamingIndex how each given object shows the file and applies
 * each change through ChangeRecorded.
 */
#include "model/FileCompServices.h"

#include "foundation/ListElements.h"
#include "foundation/TextFunctions.h"
#include "model/FileClone.h"
#include "model/FileComp.h"
#include "model/FileImplObj.h"
#include "model/ModelEdits.h"
#include "model/NamingIndex.h"
#include "model/RelLineObj.h"
#include "model/RelationGraph.h"
#include "platform/afx/WinTypes.h"
#include "platform/ui/Controls.h"

#include <vector>

namespace FileCompServices {

namespace {

// How a parent is shown: its name, else its number, else its object id.
CString ParentComboText(const CFileComp& parent)
{
    // Falls back in order: with an empty name and an empty number, an object id of 7 is shown as
    // "7".
    CString text = parent.GetFileName();
    if (text.IsEmpty())
        text = parent.GetFileNumber();
    if (text.IsEmpty())
        text.Format("%u", unsigned(parent.GetObjectId()));
    CString shown;
    return RemoveCrLf(shown, text);
}

} // namespace

int FillFileCompCombo(const CBaseDoc& doc, CComboBox* combo, BOOL withNone)
{
    const CString comboName(u8"ﾌｧｲﾙ選択ComboBox");
    combo->ResetContent();
    if (withNone && !AddNamedComboRow(combo, CString(u8"(指定しない)"), 0, comboName))
        return -1;
    int added = 0;
    // Returning false from the callback keeps the search going over every file; a non-null result
    // is the file whose row failed.
    const CFileComp* refused = RelationGraph::FindObjectOf<CFileComp>(doc, [&](const CFileComp& file) {
        CString name;
        if (!AddNamedComboRow(combo, RemoveCrLf(name, file.GetFileName()), file.GetObjectId(), comboName))
            return true;
        ++added;
        return false;
    });
    return refused ? -1 : added;
}

int FillParentFileCompCombo(const CBaseDoc& doc, const CFileComp& file, CComboBox* combo)
{
    combo->ResetContent();
    int added = 0;
    const auto addParent = [&](const CRelLineObj& arrow, BOOL) {
        const CFileComp* parent =
            arrow.IsSubTypeKind()
                ? RelationGraph::ResolveFileComp(doc, RelationGraph::FindObject(doc, arrow.GetStartObjectId()))
                : nullptr;
        if (!parent)
            return false;
        // MAKELONG puts the arrow id in the low word and the parent id in the high word.
        if (!AddComboDataRow(combo, ParentComboText(*parent), MAKELONG(arrow.GetObjectId(), parent->GetObjectId()),
                             CString(u8"親概念ﾌｧｲﾙ ")))
            return true;
        ++added;
        return false;
    };
    // An arrow found means addParent returned true, which it does only when a row failed.
    return RelationGraph::FindRelLineEndingAtIf(doc, file.GetObjectId(), 0, addParent) ? 0 : added;
}

BOOL PropagateFileCompName(CBaseDoc& doc, const CFileComp& file)
{
    return PropagateFileCompName(doc, file, NamingIndex::ListedObjects(doc));
}

BOOL PropagateFileCompName(CBaseDoc& doc, const CFileComp& file, const std::vector<CObject*>& objects)
{
    const WORD fileId = file.GetObjectId();
    const CString& name = file.GetFileName();
    // Id 0 names no file, so nothing can be matched.
    if (fileId == 0)
        return FALSE;
    BOOL changed = FALSE;
    CString cellText;
    // Converted once before the loop; only implementation group labels use the cell form.
    TextForExcelCell(cellText, name);
    for (CObject* object : objects) {
        // The kinds are tried in this order, so an object showing the file in several ways takes
        // only the first change.
        const NamingIndex::Kinds shows = NamingIndex::KindsNaming(*object, fileId, NamingIndex::kShowsFileName);
        if (shows & NamingIndex::kClone)
            ChangeRecorded(doc, *STATIC_DOWNCAST(CFileClone, object), [&](CFileClone& shown) { shown.SetText(name); });
        else if (shows & NamingIndex::kDefinitionFile)
            ChangeRecorded(doc, *STATIC_DOWNCAST(CFileComp, object),
                           [&](CFileComp& shown) { shown.SetPhyControlFile(fileId, name); });
        else if (shows & NamingIndex::kImplGroup)
            ChangeRecorded(doc, *STATIC_DOWNCAST(CFileImplObj, object),
                           [&](CFileImplObj& shown) { shown.SetLabelText(cellText); });
        else
            continue;
        changed = TRUE;
    }
    return changed;
}

} // namespace FileCompServices
