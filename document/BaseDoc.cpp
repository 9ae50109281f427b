/*
 * Keeps the document's drawing objects in one list, with an id index that every list change must
 * go through the List, Unlist, Replace and Move helpers to keep in step; each of those helpers
 * also drops the follow index. Removals work with three other parts: the undo buffer, which may
 * keep a removed object alive; the model hooks, which may clean up after an object and set update
 * marks; and the plain link clean-up, which zeroes box links to removed ids, either at once or in
 * one pass per batch. The document also stamps the update time when it is modified and passes
 * selection changes to each view that offers ViewServices. It enables its commands through a
 * static message map.
 */
#include "document/BaseDoc.h"

#include "document/HeaderItems.h"
#include "document/ModelHooks.h"
#include "document/ViewServices.h"
#include "foundation/CommandIds.h"
#include "foundation/ErrorReport.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"
#include "objects/PolyObj.h"

#include "platform/afx/MessageSink.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <vector>

IMPLEMENT_DYNCREATE(CBaseDoc, CDocument)

namespace {

// The file-status time that means "no time stamp known".
CTime NoKnownFileTime()
{
    return CTime(1990, 1, 1, 0, 0, 0);
}

} // namespace

CBaseDoc* CBaseDoc::GetActiveIn(CCmdTarget& target)
{
    // Returns null when the target is not a frame window, or when the frame's active document is
    // not a CBaseDoc.
    auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, &target);
    return frame ? DYNAMIC_DOWNCAST(CBaseDoc, frame->GetActiveDocument()) : nullptr;
}

// Object ids start at 1 because 0 means "no object": removal refuses id 0, and GetPredecessorId
// returns 0 when there is none.
CBaseDoc::CBaseDoc()
    : m_wFileVersion(DOCUMENT_FILE_VERSION),
      m_wPaperID(1),
      m_nPagesAcross(1),
      m_nPagesDown(1),
      m_dwPrintScale(100),
      m_nMarginLeft(150),
      m_nMarginTop(150),
      m_nMarginRight(150),
      m_nMarginBottom(150),
      m_wFooterStartPage(1),
      m_bAutoTotalPages(1),
      m_wUserTotalPages(0),
      m_wPageNumStyle(1),
      m_wPageNumPos(2),
      m_bPageNumInMargin(1),
      m_wHeaderStyle(2),
      m_wTitleItemId(0),
      m_bTitleShown(0),
      m_wAuthorValueId(0),
      m_wAuthorLabelId(0),
      m_bAuthorShown(0),
      m_wUpdaterValueId(0),
      m_wUpdaterLabelId(0),
      m_bUpdaterShown(0),
      m_wCreatedValueId(0),
      m_wCreatedLabelId(0),
      m_bCreatedShown(0),
      m_wUpdatedValueId(0),
      m_wUpdatedLabelId(0),
      m_bUpdatedShown(0),
      m_wRemarksItemId(0),
      m_bRemarksShown(0),
      m_wNextObjectId(1),
      m_lfDrawingFont{},
      m_wUpdateRightMode(2),
      m_wSecondMode(2),
      m_dwEditFlgs(0),
      m_dwImplCreateNameTableOpt(0),
      m_dwImplCreateNameIndexPrimaryOpt(0),
      m_dwImplCreateNameColumnOpt(0),
      m_dwDdlOptTable(0),
      m_dwDdlOptColumn(0),
      m_dwDrawOpt(0),
      m_dwScale(100),
      m_bReadOnly(0)
{
    // The modification time stays at this sentinel until a file's real status replaces it.
    m_fileStatus.m_mtime = NoKnownFileTime();
    InitUndoBuffer();
    LoadProfileSettings();
}

CBaseDoc::~CBaseDoc()
{
    // DeleteContents has normally emptied both; a document destroyed without it still frees them.
    ClearUndoBuffer();
    DestroyListedObjects();
}

void CBaseDoc::SetPolyLineInProgress(CPolyObj* line)
{
    // The document owns the line in progress; resetting destroys any earlier one, and passing null
    // only drops it.
    m_pPolyLineInProgress.reset(line);
}

CString CBaseDoc::FormatHeaderDate(const CTime& date)
{
    // Every change stamps the date, so the format is converted once.
    static const CString format(u8"%Y年 %m月 %d日");
    // A function-local static, built on the first call and shared by every document afterwards.
    return date.Format(format);
}

CString CBaseDoc::GetProductName() const
{
    return CString("Document");
}

void CBaseDoc::DeleteContents()
{
    // The undo buffer is emptied before the listed objects are destroyed at the end.
    ClearUndoBuffer();
    m_pPolyLineInProgress.reset();
    m_refDocList.DeleteAll();
    CDocument::DeleteContents();
    DestroyListedObjects();
}

void CBaseDoc::DestroyListedObjects()
{
    // No index may hold a position of an object once it is destroyed.
    DropListIndexes();
    // The id index is emptied before any object is freed, so no lookup can return a destroyed
    // object.
    m_idIndex.Clear();
    while (!m_objects.IsEmpty())
        DrawObjects::Destroy(m_objects.RemoveHead());
}

// --- Object ids and the object list ---------------------------------------------------------

WORD CBaseDoc::NewObjectId()
{
    // At the limit the counter stops and 0 is returned, so MAX_OBJECT_ID itself is never handed
    // out here. Below it, each call returns the current id and advances: 1, 2, 3 and so on.
    if (m_wNextObjectId >= MAX_OBJECT_ID) {
        AfxMessageBox(CString(u8"図形ｵﾌﾞｼﾞｪｸﾄ数が最大値に達したため、これ以上作成できません。"), MB_OK);
        return 0;
    }
    return m_wNextObjectId++;
}

BOOL CBaseDoc::IsManagedType(const CObject* object) const
{
    return DrawObjects::IsDrawObject(object);
}

BOOL CBaseDoc::CanAddObject(const CObject* object) const
{
    return IsManagedType(object);
}

BOOL CBaseDoc::AddObject(CObject* object)
{
    // A null object is refused silently; a foreign type is refused with a message and left to the
    // caller.
    if (!object)
        return FALSE;
    if (!DrawObjects::IsDrawObject(object)) {
        AfxMessageBox(CString(u8"追加しようとしたｵﾌﾞｼﾞｪｸﾄはこのﾄﾞｷｭﾒﾝﾄで管理できる種類ではありません!"), MB_OK);
        return FALSE;
    }
    try {
        // A null position appends the object at the tail. If listing throws, the object is
        // destroyed, so ownership passes to the document even when the add fails.
        ListObjectBefore(nullptr, object);
    } catch (...) {
        ReportCurrentException(CString(u8"ﾒﾓﾘ不足のため、ﾄﾞｷｭﾒﾝﾄにｵﾌﾞｼﾞｪｸﾄを追加できません。"),
                               CString(u8"予期せぬｴﾗｰのため、ﾄﾞｷｭﾒﾝﾄにｵﾌﾞｼﾞｪｸﾄを追加できません。"));
        DrawObjects::Destroy(object);
        return FALSE;
    }
    // An object with id 0 is listed but leaves no undo record.
    if (const WORD id = DrawObjects::GetObjectId(object))
        RecordAddedForUndo(id);
    SetModified(TRUE);
    return TRUE;
}

BOOL CBaseDoc::RemoveObject(CObject* object)
{
    return RemoveObjectDeferring(object, nullptr);
}

BOOL CBaseDoc::RemoveObjectDeferring(CObject* object, ObjectIdSet* deferredIds)
{
    // The early FALSE returns leave m_bUpdateMarksClear untouched; a refusal at 447 also leaves
    // every mark as it was.
    if (m_objects.IsEmpty())
        return FALSE;
    const WORD id = DrawObjects::GetObjectId(object);
    if (id == 0 || IsDeleteRecordedForUndo(id) || !CanDeleteObject(object))
        return FALSE;
    DocumentModelHooks* model = GetDocumentModelHooks();
    // Within RemoveObjects, or within a model clean-up that keeps them clear, the marks may be
    // clear already; otherwise every removal clears them first.
    const BOOL marksClear = deferredIds != nullptr || m_bUpdateMarksClear;
    if (model && !m_bUpdateMarksClear)
        model->ClearUpdateMarks(this);
    m_bUpdateMarksClear = marksClear;
    const POSITION pos = FindListedObject(object);
    if (!pos)
        return FALSE;
    // Taken while pos is still valid, since it is removed just below; 0 when no drawing object
    // stands before this one.
    const WORD predecessorId = GetPredecessorId(pos);
    RemoveFromSelectionInViews(object);
    UnlistObjectAt(pos);
    const BOOL logged = RecordDeletedForUndo(predecessorId, object);
    // Only a model clean-up sets marks; the removals it makes find them clear when it keeps them so.
    const BOOL modelKeepsMarksClear = model && model->CleanUpLeavesUpdateMarksClear();
    // During the model's clean-up, nested removals see the flag set only if the model promises
    // clear marks, and then skip clearing them again.
    m_bUpdateMarksClear = modelKeepsMarksClear;
    BOOL cleanedByModel = FALSE;
    try {
        cleanedByModel = model && model->CleanUpRemovedObject(this, object);
    } catch (...) {
        // A throwing clean-up leaves the flag cleared, so the next removal clears marks itself.
        m_bUpdateMarksClear = FALSE;
        throw;
    }
    // After a model clean-up, the marks count as clear only if they were clear before and the
    // model kept them so. Otherwise this removal's own state is restored, and the box links to the
    // id are let go at once or added to the batch set.
    if (cleanedByModel) {
        m_bUpdateMarksClear = marksClear && modelKeepsMarksClear;
    } else {
        m_bUpdateMarksClear = marksClear;
        if (deferredIds)
            deferredIds->insert(id);
        else
            CleanUpRemovedDrawObject(id);
    }
    if (!logged)
        DrawObjects::Destroy(object); // no undo step holds it: the removal is final
    // Only the id is used here, so this may run after the object was destroyed above.
    if (IsHeaderItemId(id))
        UnregisterHeaderItem(id);
    SetModified(TRUE);
    return TRUE;
}

int CBaseDoc::RemoveObjects(const CObList& objects)
{
    // Copy first: removing an object also takes it out of the views' selections, which the caller
    // may have passed in.
    std::vector<CObject*> snapshot;
    snapshot.reserve(size_t(objects.GetCount()));
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        snapshot.push_back(objects.GetNext(pos));
    // The links to the removed plain objects are let go of in one pass at the end: nothing a
    // removal does in between looks at them.
    ObjectIdSet removedIds;
    // Cleared so that the first removal clears the marks. That call has a non-null set, so it
    // leaves the flag TRUE and later removals skip the clearing. For example, with three objects
    // the model clears marks once, not three times.
    m_bUpdateMarksClear = FALSE;
    int removed = 0;
    try {
        for (CObject* object : snapshot)
            removed += RemoveObjectDeferring(object, &removedIds) ? 1 : 0;
    } catch (...) {
        m_bUpdateMarksClear = FALSE;
        // The links to objects already removed are let go before the exception goes on.
        CleanUpRemovedDrawObjects(removedIds);
        throw;
    }
    // Reset so that a later single RemoveObject clears the marks again. The return value counts
    // only the removals that succeeded; refused objects are skipped.
    m_bUpdateMarksClear = FALSE;
    CleanUpRemovedDrawObjects(removedIds);
    return removed;
}

void CBaseDoc::DropListIndexes()
{
    DropFollowIndex();
    m_pModelCache.reset();
}

void CBaseDoc::EndDrawingPass()
{
    // Each call must match an earlier rise of m_nDrawingPassDepth; the cache lives only until the
    // outermost pass ends.
    if (--m_nDrawingPassDepth == 0)
        m_pDrawingCache.reset();
}

void CBaseDoc::SetDrawingCache(std::unique_ptr<DocumentModelCache> cache)
{
    // A cache given outside a drawing pass is destroyed on return.
    if (IsInDrawingPass())
        m_pDrawingCache = std::move(cache);
}

// Returns null for an object that is not a drawing object or is not listed.
POSITION CBaseDoc::FindListedObject(CObject* object) const
{
    if (!DrawObjects::IsDrawObject(object))
        return nullptr;
    // The index gives the first position holding the id. For example, if two objects share id 7
    // and this one is the second, the list is searched from the first one onward.
    const POSITION first = FindObjectPosition(DrawObjects::GetObjectId(object));
    if (!first || m_objects.GetAt(first) == object)
        return first;
    // Another object holds the id too: this one, if listed, stands after the first of them.
    return m_objects.Find(object, first);
}

POSITION CBaseDoc::ListObjectAfter(POSITION pos, CObject* object)
{
    // Room in the index is reserved before the list is touched, so if it throws, the list is still
    // unchanged. A null position here puts the object at the head, while in ListObjectBefore it
    // puts it at the tail.
    m_idIndex.Reserve(object);
    const POSITION listed = pos ? m_objects.InsertAfter(pos, object) : m_objects.AddHead(object);
    m_idIndex.Listed(object, listed);
    DropFollowIndex();
    return listed;
}

POSITION CBaseDoc::ListObjectBefore(POSITION pos, CObject* object)
{
    m_idIndex.Reserve(object);
    const POSITION listed = pos ? m_objects.InsertBefore(pos, object) : m_objects.AddTail(object);
    m_idIndex.Listed(object, listed);
    DropFollowIndex();
    return listed;
}

CObject* CBaseDoc::UnlistObjectAt(POSITION pos)
{
    CObject* object = m_objects.GetAt(pos);
    // The index is told first, while pos still refers to the object.
    m_idIndex.Unlisted(object, pos);
    m_objects.RemoveAt(pos);
    DropFollowIndex();
    return object;
}

// Keeps the list position and hands the replaced object back to the caller without destroying it.
CObject* CBaseDoc::ReplaceListedObject(POSITION pos, CObject* object)
{
    CObject* replaced = m_objects.GetAt(pos);
    m_idIndex.Reserve(object);
    m_idIndex.Unlisted(replaced, pos);
    m_objects.SetAt(pos, object);
    m_idIndex.Listed(object, pos);
    DropFollowIndex();
    return replaced;
}

void CBaseDoc::CleanUpRemovedDrawObject(WORD removedId)
{
    // One full pass of the list per removed id. RemoveObjects defers the ids so that a batch needs
    // only one pass.
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CBaseObj* box = DrawObjects::AsBoxObject(m_objects.GetNext(pos));
        if (box && box->IsLinkedTo(removedId)) {
            // Recorded before the link is zeroed, so the record holds the old link.
            RecordChangedOnce(box);
            box->SetLinkObjectId(0);
        }
    }
}

void CBaseDoc::CleanUpRemovedDrawObjects(const ObjectIdSet& removedIds)
{
    if (removedIds.empty())
        return;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CBaseObj* box = DrawObjects::AsBoxObject(m_objects.GetNext(pos));
        // A link of 0 means no link and is skipped before the set lookup.
        if (box && box->GetLinkObjectId() != 0 && removedIds.contains(box->GetLinkObjectId())) {
            RecordChangedOnce(box);
            box->SetLinkObjectId(0);
        }
    }
}

BOOL CBaseDoc::FindObjectById(WORD objectId, CObject*& object) const
{
    // When no object is found, object is set to null and FALSE is returned.
    const POSITION pos = FindObjectPosition(objectId);
    object = pos ? m_objects.GetAt(pos) : nullptr;
    return object != nullptr;
}

POSITION CBaseDoc::FindObjectPosition(WORD objectId) const
{
    return m_idIndex.Find(objectId, m_objects);
}

WORD CBaseDoc::GetPredecessorId(POSITION pos) const
{
    // The first GetPrev steps past the object at pos itself. Objects that are not drawing objects
    // are skipped on the way to the head.
    for (m_objects.GetPrev(pos); pos; m_objects.GetPrev(pos)) {
        const CObject* object = m_objects.GetAt(pos);
        if (DrawObjects::IsDrawObject(object))
            return DrawObjects::GetObjectId(object);
    }
    return 0;
}

POSITION CBaseDoc::MoveObjectAfter(POSITION pos, POSITION predecessorPos)
{
    // Moving after itself is a no-op.
    if (predecessorPos == pos)
        return pos;
    CObject* object = m_objects.GetAt(pos);
    // The object is inserted at its new place before the old node is removed, so its position
    // changes; the new one is returned. A null predecessor moves it to the head.
    const POSITION moved = predecessorPos ? m_objects.InsertAfter(predecessorPos, object) : m_objects.AddHead(object);
    m_objects.RemoveAt(pos);
    m_idIndex.Moved(object, moved);
    DropFollowIndex();
    return moved;
}

void CBaseDoc::ClassifyObject(CObject* object, CBaseObj*& box, CPolyObj*& line)
{
    // A box wins: at most one of box and line is non-null.
    box = DrawObjects::AsBoxObject(object);
    line = box ? nullptr : DrawObjects::AsLineObject(object);
}

BOOL CBaseDoc::CanDeleteObject(const CObject* object)
{
    return DrawObjects::GetCanDelete(object);
}

// --- Document state -------------------------------------------------------------------------

void CBaseDoc::SetModified(BOOL modified)
{
    if (modified) {
        // A read-only document ignores any request to mark it modified, but clearing the flag
        // still goes through.
        if (m_bReadOnly)
            return;
        m_timeUpdated = CTime::GetCurrentTime();
        // The shown date follows, which changes its text once a day at most.
        if (UpdateUpdatedDateItemText() && IsHeaderItemShown(HEADER_UPDATED_ID))
            RefreshHeaderItem(HEADER_UPDATED_ID);
    }
    SetModifiedFlag(modified);
}

void CBaseDoc::SetPages(int across, int down)
{
    // The requested counts may be adjusted by FitPageCount. SetModifiedFlag is called directly, so
    // changing the page layout does not stamp the update time.
    const CSize pages = FitPageCount(across, down);
    m_nPagesAcross = pages.cx;
    m_nPagesDown = pages.cy;
    SetModifiedFlag(TRUE);
    UpdateScrollSizesInViews();
    UpdateAllViews(nullptr);
}

// --- Views ----------------------------------------------------------------------------------

template <typename Function>
void CBaseDoc::ForEachDrawingView(Function function) const
{
    // Views that do not offer ViewServices are skipped.
    for (POSITION pos = GetFirstViewPosition(); pos;)
        if (ViewServices* view = dynamic_cast<ViewServices*>(GetNextView(pos)))
            function(*view);
}

void CBaseDoc::SelectObjectInViews(CObject* object)
{
    ForEachDrawingView([object](ViewServices& view) {
        view.AddToSelection(object);
        view.SetCurrentObject(object);
    });
    // The object is passed as the update hint to all views.
    UpdateAllViews(nullptr, 0, object);
}

void CBaseDoc::AppendToSelectionInViews(CObject* object)
{
    ForEachDrawingView([object](ViewServices& view) {
        view.AppendToSelection(object);
        view.SetCurrentObject(object);
    });
    UpdateAllViews(nullptr, 0, object);
}

void CBaseDoc::RemoveFromSelectionInViews(CObject* object)
{
    ForEachDrawingView([object](ViewServices& view) {
        view.RemoveFromSelection(object);
        view.SetCurrentObject(nullptr);
    });
    UpdateAllViews(nullptr, 0, object);
}

void CBaseDoc::DeselectAllInViews()
{
    ForEachDrawingView([](ViewServices& view) {
        // Invalidated before clearing, while each view still has the selection. No UpdateAllViews
        // follows.
        view.InvalidateSelection();
        view.ClearSelection();
        view.SetCurrentObject(nullptr);
    });
}

void CBaseDoc::InvalidateSelectionInViews()
{
    ForEachDrawingView([](ViewServices& view) { view.InvalidateSelection(); });
}

void CBaseDoc::UpdateObjectInViews(CObject* object)
{
    UpdateAllViews(nullptr, 0, object);
}

void CBaseDoc::EndInPlaceEditInViews()
{
    ForEachDrawingView([](ViewServices& view) { view.EndInPlaceEditAndRefresh(); });
}

void CBaseDoc::UpdateScrollSizesInViews()
{
    ForEachDrawingView([](ViewServices& view) { view.UpdateScrollSizes(); });
}

CView* CBaseDoc::GetActiveView() const
{
    // Any link in the chain may be missing; each missing link gives null.
    CFrameWnd* mainFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CFrameWnd* frame = mainFrame ? mainFrame->GetActiveFrame() : nullptr;
    CView* view = frame ? frame->GetActiveView() : nullptr;
    // The active view may show another document; its selection says nothing about this one.
    return view && view->GetDocument() == this ? view : nullptr;
}

BOOL CBaseDoc::HasActiveBaseView() const
{
    return dynamic_cast<ViewServices*>(GetActiveView()) != nullptr;
}

BOOL CBaseDoc::IsObjectSelected(const CObject* object) const
{
    const WORD id = DrawObjects::GetObjectId(object);
    // An object without an id always counts as selected.
    return id == 0 || IsObjectIdSelected(id);
}

BOOL CBaseDoc::IsObjectIdSelected(WORD objectId) const
{
    const ViewServices* view = dynamic_cast<const ViewServices*>(GetActiveView());
    // When no drawing view of this document is active, every id counts as selected.
    return !view || view->IsObjectIdSelected(objectId);
}

namespace {

// The created-date and updated-date header values are kept by the document, never typed in.
BOOL IsStampedHeaderValue(WORD objectId)
{
    return objectId == HEADER_CREATED_ID || objectId == HEADER_UPDATED_ID;
}

} // namespace

BOOL CBaseDoc::CanEditObjectText(CObject* object, DWORD hitCode, DWORD displayOptions)
{
    if (m_bReadOnly)
        return FALSE;
    // The stamped created and updated date values are refused even though the box might allow
    // editing.
    if (CBaseObj* box = DrawObjects::AsBoxObject(object))
        return !IsStampedHeaderValue(box->GetObjectId()) && box->CanEditText(this, hitCode, displayOptions);
    if (const CPolyObj* line = DrawObjects::AsLineObject(object))
        return line->CanEditText(this, hitCode, displayOptions);
    // Any other object is not refused here.
    return TRUE;
}

UINT CBaseDoc::GetObjectEditCommand(CObject* object, DWORD hitCode, DWORD displayOptions)
{
    CBaseObj* box = DrawObjects::AsBoxObject(object);
    // A stamped header value falls through to the line check and, not being a line, returns 0.
    if (box && !IsStampedHeaderValue(box->GetObjectId()))
        return box->GetEditCommand(this, hitCode, displayOptions);
    if (const CPolyObj* line = DrawObjects::AsLineObject(object))
        return line->GetEditCommand(this, hitCode, displayOptions);
    return 0;
}

// --- Command update handlers ----------------------------------------------------------------

void CBaseDoc::OnUpdateFileSave(CCmdUI* cmdUI)
{
    cmdUI->Enable(!m_bReadOnly);
}

void CBaseDoc::OnUpdateNeedsBaseView(CCmdUI* cmdUI)
{
    cmdUI->Enable(HasActiveBaseView());
}

void CBaseDoc::OnUpdateNeedsWritableBaseView(CCmdUI* cmdUI)
{
    cmdUI->Enable(!m_bReadOnly && HasActiveBaseView());
}

void CBaseDoc::OnUpdateExportExcel(CCmdUI* cmdUI)
{
    // Enabled only when the document has objects and its own drawing view is active.
    cmdUI->Enable(!m_objects.IsEmpty() && HasActiveBaseView());
}

const MessageMap* CBaseDoc::GetMessageMap() const
{
    // Built once and chained to CDocument's map, so unmatched commands fall back to it. Show-all
    // and hide-all share one update handler, and every header row from title to remarks uses one
    // command handler and one update handler.
    static const MessageMap map{CDocument::GetMessageMap(),
                                {
                                    MapUpdate(ID_FILE_SAVE, &CBaseDoc::OnUpdateFileSave),
                                    MapCommand(ID_DOCUMENT_INFO, &CBaseDoc::OnDocumentInfo),
                                    MapUpdate(ID_DOCUMENT_INFO, &CBaseDoc::OnUpdateNeedsBaseView),
                                    MapCommand(ID_PAGE_LAYOUT, &CBaseDoc::OnPageLayout),
                                    MapUpdate(ID_PAGE_LAYOUT, &CBaseDoc::OnUpdateNeedsBaseView),
                                    MapUpdate(ID_EXPORT_EXCEL, &CBaseDoc::OnUpdateExportExcel),
                                    MapCommand(ID_DOCUMENT_FONT, &CBaseDoc::OnDrawingFont),
                                    MapUpdate(ID_DOCUMENT_FONT, &CBaseDoc::OnUpdateNeedsWritableBaseView),
                                    MapCommand(ID_EDIT_OPTIONS, &CBaseDoc::OnEditOptions),
                                    MapUpdate(ID_EDIT_OPTIONS, &CBaseDoc::OnUpdateNeedsWritableBaseView),
                                    MapCommand(ID_HEADER_SHOW_ALL, &CBaseDoc::OnHeaderShowAll),
                                    MapCommand(ID_HEADER_HIDE_ALL, &CBaseDoc::OnHeaderHideAll),
                                    MapUpdateRange(ID_HEADER_SHOW_ALL, ID_HEADER_HIDE_ALL,
                                                   &CBaseDoc::OnUpdateHeaderShowHide),
                                    MapCommandRange(ID_HEADER_TITLE, ID_HEADER_REMARKS, &CBaseDoc::OnHeaderRow),
                                    MapUpdateRange(ID_HEADER_TITLE, ID_HEADER_REMARKS, &CBaseDoc::OnUpdateHeaderRow),
                                }};
    return &map;
}
