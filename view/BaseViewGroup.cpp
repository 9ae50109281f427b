// The view's grouping commands: the selected objects become one group, or each selected group
// gives way to its members, in one undo step each.
#include "view/BaseView.h"

#include "document/BaseDoc.h"
#include "document/UndoStep.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"
#include "objects/GroupObj.h"
#include "platform/afx/MessageSink.h"
#include "platform/ui/CmdUI.h"

namespace baseviewgroup {

// The selected groups that ungrouping dissolves and those it leaves whole, as delete leaves them.
struct SelectedGroups
{
    int deletable = 0;
    int kept = 0;
};

SelectedGroups CountSelectedGroups(const CObList& selection)
{
    SelectedGroups groups;
    for (POSITION pos = selection.GetHeadPosition(); pos;) {
        const CObject* object = selection.GetNext(pos);
        if (!object || !object->IsKindOf(RUNTIME_CLASS(CGroupObj)))
            continue;
        if (CBaseDoc::CanDeleteObject(object))
            ++groups.deletable;
        else
            ++groups.kept;
    }
    return groups;
}

} // namespace baseviewgroup

void CBaseView::OnGroup()
{
    CBaseDoc* doc = GetDocument();
    // Refused before the undo step opens, so that a refusal leaves undo and redo as they were.
    if (doc->IsReadOnly() || !IsMultipleSelection() || !doc->CanGroupObjects(&GetSelection()))
        return;
    InvalidateSelection();
    UpdateAllViewsForSelection();
    GroupSelection();
    InvalidateSelection();
    UpdateAllViewsForSelection();
}

void CBaseView::GroupSelection()
{
    CBaseDoc* doc = GetDocument();
    CUndoStep step(doc);
    if (!step.IsOpen())
        return;
    CGroupObj* group = doc->GroupObjects(&GetSelection());
    if (!group)
        return;
    DeleteSelection();
    AddToSelection(group);
    SetCurrentObject(group);
}

void CBaseView::OnUpdateGroup(CCmdUI* cmdUI)
{
    cmdUI->Enable(!GetDocument()->IsReadOnly() && IsMultipleSelection());
}

void CBaseView::OnUngroup()
{
    if (GetDocument()->IsReadOnly() || !HasSelection() || !IsKindSelected(OBJKIND_GROUP))
        return;
    InvalidateSelection();
    UpdateAllViewsForSelection();
    UngroupSelection();
    InvalidateSelection();
    UpdateAllViewsForSelection();
}

void CBaseView::UngroupSelection()
{
    const baseviewgroup::SelectedGroups groups = baseviewgroup::CountSelectedGroups(GetSelection());
    if (groups.deletable > 0 && !UngroupDeletableGroups())
        return;
    // Said once, after the others gave way to their members.
    if (groups.kept > 0)
        AfxMessageBox(CString(u8"選択されている図形ｵﾌﾞｼﾞｪｸﾄに削除できないｸﾞﾙｰﾌﾟｵﾌﾞｼﾞｪｸﾄが含まれているので、"
                              u8"そのｸﾞﾙｰﾌﾟはｸﾞﾙｰﾌﾟ解除せずに残しました。"),
                      MB_OK);
}

BOOL CBaseView::UngroupDeletableGroups()
{
    CBaseDoc* doc = GetDocument();
    CUndoStep step(doc);
    if (!step.IsOpen())
        return FALSE;
    CObList members;
    for (POSITION pos = m_selection.GetHeadPosition(); pos;) {
        CObject* object = m_selection.GetNext(pos);
        if (!object || !object->IsKindOf(RUNTIME_CLASS(CGroupObj))) {
            m_selection.Remove(object);
            continue;
        }
        // A group that cannot be deleted stays whole and selected, as delete leaves it.
        if (CBaseDoc::CanDeleteObject(object) && !doc->UngroupObject(object, &members))
            return FALSE;
    }
    DeleteSelection();
    for (POSITION pos = members.GetHeadPosition(); pos;)
        AppendToSelection(members.GetNext(pos));
    SetCurrentObject(GetLastSelected());
    return TRUE;
}

void CBaseView::OnUpdateUngroup(CCmdUI* cmdUI)
{
    cmdUI->Enable(!GetDocument()->IsReadOnly() && IsKindSelected(OBJKIND_GROUP));
}
