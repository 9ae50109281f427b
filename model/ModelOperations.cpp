/*
 * Carries out the model's operation commands on a conceptual file or a clone, along with their
 * follow-ups on other objects. Execute dispatches to RunFileDialog, CreateFileClone and
 * SetCloneOriginal. RunFileDialog calls ClearPhyControlFileLinks when a file stops being
 * dedicated. Edits to other objects go through ChangeRecorded or RecordChangedOnce, so undo holds
 * them from before they change. CanRunModelCommand is the enable rule behind OnUpdateModelCommand.
 */
#include "model/ModelOperations.h"

#include "document/BaseDoc.h"
#include "foundation/CommandIds.h"
#include "model/FileClone.h"
#include "model/FileComp.h"
#include "model/FileCompServices.h"
#include "model/ModelEdits.h"
#include "model/RelationGraph.h"
#include "objects/DrawObjects.h"
#include "objects/ObjectServices.h"
#include "platform/afx/MessageSink.h"
#include "platform/ui/CmdUI.h"

#include <memory>
#include <vector>

namespace ModelOperations {

namespace {

// Some relation arrow runs from the clone to the file or a clone of it, from the file or a clone of
// it to the clone, or from the clone to itself: bound to the file, the clone would stand at both
// ends of that arrow.
BOOL HasArrowJoiningCloneAndFile(const CBaseDoc& doc, WORD cloneId, WORD fileId)
{
    // The first two calls look for an arrow either way between clone and file, and the third for
    // one from the clone to itself. Any one of them refuses the binding.
    return RelationGraph::HasRelLineBetween(doc, cloneId, fileId, TRUE) ||
           RelationGraph::HasRelLineBetween(doc, fileId, cloneId, TRUE) ||
           RelationGraph::HasRelLineBetween(doc, cloneId, cloneId, FALSE);
}

} // namespace

BOOL Execute(CBaseDoc& doc, CObject* object, UINT commandId, DWORD hitCode, DWORD partWord, BOOL& changed)
{
    // A conceptual file takes only its two commands. Any other command on it returns FALSE here
    // and never reaches the clone branch.
    if (auto* file = DYNAMIC_DOWNCAST(CFileComp, object)) {
        switch (commandId) {
        case ID_OBJ_FILE_DIALOG: changed = RunFileDialog(doc, *file, hitCode); return TRUE;
        case ID_OBJ_CREATE_CLONE: changed = CreateFileClone(doc, *file); return TRUE;
        default: return FALSE;
        }
    }
    if (auto* clone = DYNAMIC_DOWNCAST(CFileClone, object); clone && commandId == ID_OBJ_PICK_CLONE_SOURCE) {
        // The view hands over the picked object's id as the part word.
        changed = SetCloneOriginal(doc, *clone, WORD(partWord));
        return TRUE;
    }
    return FALSE;
}

BOOL RunFileDialog(CBaseDoc& doc, CFileComp& file, DWORD hitCode)
{
    // The name and the dedicated flag are taken before the dialog, so the follow-ups run only for
    // what it changed.
    const CString name = file.GetFileName();
    const BOOL dedicated = file.GetPhyControlDedicated();
    // The document goes to the shape operation as its parameter. When that operation returns
    // FALSE, nothing follows.
    if (!file.ApplyShapeOperation(ID_OBJ_FILE_DIALOG, hitCode, reinterpret_cast<UINT_PTR>(&doc)))
        return FALSE;
    // The dialog shows a read-only document without applying anything.
    if (doc.IsReadOnly())
        return TRUE;
    if (file.GetFileName() != name)
        FileCompServices::PropagateFileCompName(doc, file);
    // Only a change from dedicated to not dedicated clears links. A file becoming dedicated leaves
    // other files as they are.
    if (dedicated && !file.GetPhyControlDedicated())
        ClearPhyControlFileLinks(doc, file.GetObjectId());
    return TRUE;
}

BOOL CreateFileClone(CBaseDoc& doc, const CFileComp& file)
{
    if (doc.IsReadOnly())
        return FALSE;
    const WORD id = doc.NewObjectId();
    // An id of 0 means the document has no free id.
    if (id == 0)
        return FALSE;
    std::unique_ptr<CFileClone> clone(file.CreateCloneObject(id));
    ObjectServices* services = GetObjectServices();
    const CBaseObj* prototype =
        services ? DrawObjects::AsBoxObject(services->FindDefaultPrototype(clone.get())) : nullptr;
    // Until the release below, the unique_ptr owns the clone, so returning here deletes it and
    // leaves the document unchanged.
    if (!prototype || !DrawObjects::IsDrawObject(clone.get()))
        return FALSE;
    clone->CopyAttributes(*prototype);
    // The document owns the clone from here on, also when it could not take it (it deletes it then).
    CFileClone* added = clone.release();
    if (!doc.AddObject(added))
        return FALSE;
    doc.SelectObjectInViews(added);
    return TRUE;
}

BOOL SetCloneOriginal(CBaseDoc& doc, CFileClone& clone, WORD fileId)
{
    CObject* picked = nullptr;
    // Picking the current original, id 0, or an id with no object is refused without a message.
    // Only the checks below show one.
    if (fileId == clone.GetOriginalFileId() || fileId == 0 || !doc.FindObjectById(fileId, picked))
        return FALSE;
    const auto* file = DYNAMIC_DOWNCAST(CFileComp, picked);
    if (!file) {
        AfxMessageBox(CString(u8"概念ﾌｧｲﾙｵﾌﾞｼﾞｪｸﾄではないので、元概念ﾌｧｲﾙには設定できません。"),
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (HasArrowJoiningCloneAndFile(doc, clone.GetObjectId(), fileId)) {
        AfxMessageBox(CString(u8"自己参照となってしまう矢線ｵﾌﾞｼﾞｪｸﾄが存在するため、元概念ﾌｧｲﾙには設定できません。"),
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The clone is recorded once for the step before it changes, so undo brings back both its
    // original and its text.
    doc.RecordChangedOnce(&clone);
    clone.ApplyShapeOperation(ID_OBJ_PICK_CLONE_SOURCE, 0, fileId);
    clone.SetText(file->GetFileName());
    return TRUE;
}

BOOL ClearPhyControlFileLinks(CBaseDoc& doc, WORD fileId)
{
    // Id 0 names no file, so no link is looked for.
    if (fileId == 0)
        return FALSE;
    BOOL changed = FALSE;
    RelationGraph::ForEachObjectOf<CFileComp>(doc, [&](CFileComp& user) {
        if (!user.UsesPhyControlFile(fileId))
            return;
        // Each using file is recorded for undo before its link is cleared, and it is redrawn.
        ChangeRecorded(doc, user, [](CFileComp& shown) { shown.ClearPhyControlFile(); });
        changed = TRUE;
    });
    return changed;
}

void RedrawFilesUsingPhyControlFile(CBaseDoc& doc, WORD fileId, const std::vector<CObject*>& objects)
{
    if (fileId == 0)
        return;
    for (CObject* object : objects) {
        auto* user = DYNAMIC_DOWNCAST(CFileComp, object);
        // Files the open step already recorded are skipped here, because they were redrawn when
        // changed.
        if (user && user->UsesPhyControlFile(fileId) && !doc.IsChangeRecordedForUndo(user->GetObjectId()))
            doc.UpdateObjectInViews(user);
    }
}

BOOL CanRunModelCommand(const CBaseDoc& doc)
{
    return !doc.IsReadOnly() && doc.HasActiveBaseView() && RelationGraph::HasFileComp(doc);
}

void OnUpdateModelCommand(const CBaseDoc& doc, CCmdUI* cmdUI)
{
    cmdUI->Enable(CanRunModelCommand(doc));
}

} // namespace ModelOperations
