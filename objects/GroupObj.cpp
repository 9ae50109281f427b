/*
 * A group drawing object that owns a list of members and makes them act as one. Drawing, hit
 * tests, move trackers, moves, resizes, rescaling and attribute setters all walk m_members and
 * forward to each member, with box and line objects reached through separate calls. After a resize
 * or a mapping moves the members, the group's own rectangle is recomputed from their bounds. The
 * list is filled by copying in the constructors or by reading an archive, and emptied through each
 * member's destroy operation. Ids and spreadsheet rows are handed out by walking the list in
 * order, descending into nested groups.
 */
#include "objects/GroupObj.h"

#include "foundation/CommandIds.h"
#include "foundation/ErrorReport.h"
#include "foundation/Geometry.h"
#include "foundation/PopupMenu.h"
#include "foundation/Trackers.h"
#include "foundation/ZoomScale.h"
#include "objects/DrawObjects.h"
#include "objects/ObjectMenus.h"
#include "objects/ObjectSupport.h"
#include "objects/PolyObj.h"
#include "platform/afx/Archive.h"
#include "platform/afx/Exception.h"
#include "platform/ui/Menu.h"

#include <memory>

IMPLEMENT_SERIAL(CGroupObj, CBaseObj, 1)

namespace groupobj {

// The entries of the group's operations submenu, built in ObjectContextMenu.
constexpr PopupMenuItem kGroupOperations[] = {
    {MF_STRING, ID_OBJ_SNAP_TO_GRID, u8"ｸﾞﾘｯﾄﾞに配置"},
};

} // namespace groupobj

// Serial creation uses this constructor before Serialize fills the group.
CGroupObj::CGroupObj() : CBaseObj(OBJKIND_GROUP) {}

CGroupObj::CGroupObj(WORD objectId, const CObList& objects) : CBaseObj(OBJKIND_GROUP, objectId)
{
    // Members enter as non-exact copies. The group's rectangle then becomes the normalized bounds
    // of their print-mode visible rectangles. The source list is only read.
    CopyMembersFrom(objects, FALSE, CString(u8"ﾒﾓﾘ不足のため、ｸﾞﾙｰﾌﾟを作成できません。"),
                    CString(u8"予期せぬｴﾗｰのため、ｸﾞﾙｰﾌﾟを作成できません。"));
    CRect bounds;
    NormalizeRect(GetMembersBoundRect(bounds, TRUE));
}

CGroupObj::CGroupObj(const CGroupObj& other) : CBaseObj(other)
{
    // Exact copies keep every member's flags; the base copy constructor has already copied the
    // group's own fields.
    CopyMembersFrom(other.m_members, TRUE, CString(u8"ﾒﾓﾘ不足のため、ｸﾞﾙｰﾌﾟをｺﾋﾟｰできません。"),
                    CString(u8"予期せぬｴﾗｰのため、ｸﾞﾙｰﾌﾟをｺﾋﾟｰできません。"));
}

CGroupObj::~CGroupObj()
{
    // Members still listed are deleted directly. DestroyObject empties the list first, so after it
    // this loop finds nothing.
    while (!m_members.IsEmpty())
        delete m_members.RemoveHead();
}

void CGroupObj::CopyMembersFrom(const CObList& objects, BOOL exact, const CString& memoryText,
                                const CString& unexpectedText)
{
    try {
        for (POSITION pos = objects.GetHeadPosition(); pos;) {
            const CObject* source = objects.GetNext(pos);
            // Objects that are not drawing objects are skipped without error.
            if (!DrawObjects::IsDrawObject(source))
                continue;
            CObject* copy = exact ? DrawObjects::Clone(source) : nullptr;
            // Clone signals failure by null and CloneDrawObject by FALSE; either way the group
            // cannot be built and throws.
            if (exact ? !copy : !CloneDrawObject(source, copy))
                AfxThrowNotSupportedException();
            try {
                m_members.AddTail(copy);
            } catch (...) {
                DrawObjects::Destroy(copy);
                ReportCurrentException(memoryText, unexpectedText);
                AfxThrowUserException();
            }
        }
    } catch (...) {
        // Every failure, including the user exception above, lands here. The members added so far
        // are destroyed, so the half-built group holds none, and the exception goes on to the
        // caller.
        DestroyMembers();
        throw;
    }
}

void CGroupObj::DestroyMembers()
{
    while (!m_members.IsEmpty())
        DrawObjects::Destroy(m_members.RemoveHead());
}

void CGroupObj::ForEachMember(const std::function<void(CBaseObj&)>& box, const std::function<void(CPolyObj&)>& line)
{
    for (POSITION pos = m_members.GetHeadPosition(); pos;) {
        CObject* member = m_members.GetNext(pos);
        // Members that are neither box nor line objects are passed over; the box test is tried
        // first.
        if (CBaseObj* memberBox = DrawObjects::AsBoxObject(member))
            box(*memberBox);
        else if (CPolyObj* memberLine = DrawObjects::AsLineObject(member))
            line(*memberLine);
    }
}

void CGroupObj::Serialize(CArchive& ar)
{
    // The base record comes first on both store and load, so the group's own fields precede its
    // member list in the archive.
    CBaseObj::Serialize(ar);
    if (ar.IsStoring()) {
        m_members.Serialize(ar);
        return;
    }
    // Existing members are destroyed before reading, so loading into a used group does not keep
    // the old ones beside the new.
    DestroyMembers();
    DrawObjects::ReadObjectList(ar, m_members);
}

CString& CGroupObj::GetTypeName(CString& name) const
{
    name = CString(u8"ｸﾞﾙｰﾌﾟ ｵﾌﾞｼﾞｪｸﾄ");
    return name;
}

CString& CGroupObj::GetProfileSection(CString& section) const
{
    section = "GroupObj Properties";
    return section;
}

// --- Drawing and hit tests ----------------------------------------------------------------------

void CGroupObj::Draw(CDC* pDC, int zoom, BOOL withHandles, BOOL printMode, const LOGFONT* font, DWORD displayOptions,
                     CBaseDoc* document)
{
    if (IsHiddenIn(printMode))
        return;
    for (POSITION pos = m_members.GetHeadPosition(); pos;)
        DrawObjects::Draw(m_members.GetNext(pos), pDC, zoom, FALSE, printMode, font, displayOptions, document);
    if (withHandles)
        DrawHandles(pDC, zoom, printMode);
}

void CGroupObj::DrawMoveTracker(CDC* pDC, int zoom, SIZE offset, DWORD hitFlags, BOOL printMode)
{
    if (IsHiddenIn(printMode))
        return;
    // Each member draws its own tracker, so the moving outline follows the members' shapes rather
    // than the group's rectangle.
    ForEachMember([&](CBaseObj& box) { box.DrawMoveTracker(pDC, zoom, offset, hitFlags, printMode); },
                  [&](CPolyObj& line) { line.DrawMoveTracker(pDC, zoom, offset, hitFlags, printMode); });
}

void CGroupObj::DrawResizeTracker(CDC* pDC, int zoom, SIZE offset, DWORD hitCode, BOOL printMode)
{
    // Only a handle drag draws a tracker. It is one rectangle for the whole group, scaled to the
    // zoom and then shifted by the dragged handle's offset.
    if (IsHiddenIn(printMode) || !(hitCode & HIT_HANDLE))
        return;
    CRect rect;
    GetVisibleRect(rect, printMode);
    ScaleRectByZoom(rect, zoom);
    ApplyResizeHandleOffset(rect, offset, hitCode);
    DrawTrackerRect(pDC, rect);
}

void CGroupObj::DrawHandles(CDC* pDC, int zoom, BOOL printMode)
{
    if (!IsHiddenIn(printMode))
        CBaseObj::DrawHandles(pDC, zoom, printMode);
}

BOOL CGroupObj::HitTest(POINT point, int tolerance, BOOL printMode, BOOL outlineOnly) const
{
    if (IsHiddenIn(printMode))
        return FALSE;
    for (POSITION pos = m_members.GetHeadPosition(); pos;) {
        if (DrawObjects::HitTest(m_members.GetNext(pos), point, tolerance, printMode, outlineOnly))
            return TRUE;
    }
    return FALSE;
}

BOOL CGroupObj::HitTestHandles(int zoom, POINT point, UINT, int tolerance, DWORD& hitCode, DWORD& partWord,
                               CPoint& handlePoint, BOOL printMode) const
{
    if (IsHiddenIn(printMode))
        return FALSE;
    // Both outputs are cleared first, so a miss leaves no stale code.
    hitCode = 0;
    partWord = 0;
    CRect rect;
    GetVisibleRect(rect, printMode);
    ScaleRectByZoom(rect, zoom);
    // Handles are tested in zoomed coordinates before the body. A point near a handle therefore
    // reports that handle's code and its centre.
    for (const RectHandle& handle : GetRectHandles(rect)) {
        if (PointNearPoint(handle.centre, point, HANDLE_HALF_SIZE)) {
            hitCode |= handle.code;
            handlePoint = handle.centre;
            return TRUE;
        }
    }
    // The body test works in document coordinates: the point and the tolerance are unscaled by the
    // zoom, and only members' outlines count.
    CPoint docPoint(point);
    UnscalePointByZoom(docPoint, zoom);
    UnscaleValueByZoom(tolerance, zoom);
    if (!HitTest(docPoint, tolerance, printMode, TRUE))
        return FALSE;
    hitCode |= HIT_BODY;
    return TRUE;
}

void CGroupObj::GetVisibleRect(CRect& rect, BOOL printMode) const
{
    GetWholeVisibleRect(rect, printMode);
}

void CGroupObj::GetRedrawRect(CRect& rect, int zoom, BOOL printMode) const
{
    GetWholeRedrawRect(rect, zoom, printMode);
}

BOOL CGroupObj::IsInsideRect(const CRect& rect, BOOL printMode) const
{
    return IsWholeInsideRect(rect, printMode);
}

CRect& CGroupObj::GetMembersBoundRect(CRect& rect, BOOL printMode) const
{
    rect.SetRectEmpty();
    if (IsHiddenIn(printMode))
        return rect;
    // first lets the first reported member rectangle start the bounds, and later ones widen them.
    // Members with no reported visible rectangle are left out.
    BOOL first = TRUE;
    for (POSITION pos = m_members.GetHeadPosition(); pos;) {
        CRect member;
        if (DrawObjects::GetVisibleRect(m_members.GetNext(pos), member, printMode))
            WidenBounds(rect, member, first);
    }
    return rect;
}

void CGroupObj::FitRectToMembers()
{
    CRect bounds;
    // Replaces the group's rectangle with the normalized bounds of its members, computed in print
    // mode as in the constructor.
    NormalizeRect(GetMembersBoundRect(bounds, TRUE));
}

// --- Moving and resizing ------------------------------------------------------------------------

void CGroupObj::MoveBy(SIZE offset, DWORD flags)
{
    // The group's rectangle moves first, then each member by the same offset. Lines take the
    // qualified CPolyLine version, which bypasses any override in CPolyObj.
    CBaseObj::MoveBy(offset, flags);
    ForEachMember([&](CBaseObj& box) { box.MoveBy(offset, flags); },
                  [&](CPolyObj& line) { line.CPolyLine::MoveBy(offset, flags); });
}

void CGroupObj::ResizeByHandle(SIZE offset, DWORD hitCode)
{
    // The old rectangle is kept before the base resize changes m_rect, because the members are
    // mapped from it.
    const CRect oldRect = m_rect;
    const BOOL degenerate = oldRect.Width() == 0 || oldRect.Height() == 0;
    CBaseObj::ResizeByHandle(offset, hitCode);
    const CRect newRect = m_rect;
    // Mapping takes proportions from the old frame, which a zero width or height cannot give. In
    // that case each member gets the same handle drag instead.
    if (degenerate) {
        ForEachMember([&](CBaseObj& box) { box.ResizeByHandle(offset, hitCode); },
                      [&](CPolyObj& line) { line.CPolyLine::ResizeByHandle(offset, hitCode); });
    } else {
        ForEachMember([&](CBaseObj& box) { box.MapToRect(oldRect, newRect); },
                      [&](CPolyObj& line) { line.CPolyLine::MapToRect(oldRect, newRect); });
    }
    // The rectangle the base resize produced is replaced by the bounds the members now occupy.
    FitRectToMembers();
}

void CGroupObj::MapToRect(const CRect& oldFrame, const CRect& newFrame)
{
    CBaseObj::MapToRect(oldFrame, newFrame);
    ForEachMember([&](CBaseObj& box) { box.MapToRect(oldFrame, newFrame); },
                  [&](CPolyObj& line) { line.CPolyLine::MapToRect(oldFrame, newFrame); });
    // The group ends at its mapped members' bounds, not at the mapped frame itself.
    FitRectToMembers();
}

// --- Menu and commands --------------------------------------------------------------------------

void CGroupObj::ObjectContextMenu(CPoint screenPoint, CWnd* view, DWORD, BOOL, BOOL)
{
    CMenu menu;
    menu.CreatePopupMenu();
    // The menu holds pen submenus, a fill toggle, fill colours, then the operations submenu; the
    // hit code and both flags play no part.
    objectmenus::AppendPenMenus(menu);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_OBJ_FILL, CString(u8"塗りつぶし"));
    menu.AppendPopup(objectmenus::MakeColorMenu(ID_FILL_COLOR_BASE), CString(u8"塗りつぶし色"));
    menu.AppendMenu(MF_SEPARATOR);
    auto operations = std::make_unique<CPopupMenu>();
    operations->BuildFromItems(groupobj::kGroupOperations, int(std::size(groupobj::kGroupOperations)));
    // The submenu is moved into AppendPopup, so the menu takes it over.
    menu.AppendPopup(std::move(operations), CString(u8"操作"));
    TrackObjectMenu(menu, screenPoint, view);
}

// --- Lifetime and attributes --------------------------------------------------------------------

void CGroupObj::DestroyObject()
{
    // Members go through their own destroy operation before the group deletes itself; the caller
    // must not touch the object afterwards.
    DestroyMembers();
    delete this;
}

void CGroupObj::CopyAttributes(const CBaseObj&) {}

void CGroupObj::LoadDefaultAttributes(CRegItemObj&) {}

void CGroupObj::SaveDefaultAttributes(CRegItemObj&) {}

BOOL CGroupObj::ClearNumber(DWORD)
{
    // A group has no number to clear and reports FALSE.
    return FALSE;
}

int CGroupObj::SetPenStyle(int style)
{
    // Each setter stores the group's field before the members' and returns the value passed, not
    // the old one.
    m_nPenStyle = style;
    ForEachMember([&](CBaseObj& box) { box.SetPenStyle(style); }, [&](CPolyObj& line) { line.SetPenStyle(style); });
    return style;
}

COLORREF CGroupObj::SetPenColor(COLORREF color)
{
    m_crPen = color;
    ForEachMember([&](CBaseObj& box) { box.SetPenColor(color); }, [&](CPolyObj& line) { line.SetPenColor(color); });
    return color;
}

int CGroupObj::SetPenWidth(int width)
{
    m_nPenWidth = width;
    ForEachMember([&](CBaseObj& box) { box.SetPenWidth(width); }, [&](CPolyObj& line) { line.SetPenWidth(width); });
    return width;
}

BOOL CGroupObj::SetFill(BOOL fill)
{
    m_bFill = fill;
    // Line members get no fill; their function does nothing.
    ForEachMember([&](CBaseObj& box) { box.SetFill(fill); }, [](CPolyObj&) {});
    return fill;
}

BOOL CGroupObj::ToggleFill()
{
    // The toggle flips the group's own flag, and a member whose flag differed ends up with the
    // group's new value.
    return SetFill(!m_bFill);
}

COLORREF CGroupObj::SetFillColor(COLORREF color)
{
    m_crFill = color;
    ForEachMember([&](CBaseObj& box) { box.SetFillColor(color); }, [](CPolyObj&) {});
    return color;
}

BOOL CGroupObj::SetHideDefine(BOOL hide)
{
    m_bHideDefine = hide;
    ForEachMember([&](CBaseObj& box) { box.SetHideDefine(hide); }, [&](CPolyObj& line) { line.SetHideDefine(hide); });
    return hide;
}

BOOL CGroupObj::ToggleHideDefine()
{
    return SetHideDefine(!m_bHideDefine);
}

BOOL CGroupObj::SetCanDelete(BOOL canDelete)
{
    m_bCanDelete = canDelete;
    ForEachMember([&](CBaseObj& box) { box.SetCanDelete(canDelete); },
                  [&](CPolyObj& line) { line.SetCanDelete(canDelete); });
    return canDelete;
}

void CGroupObj::ResetAsCopy()
{
    CBaseObj::ResetAsCopy();
    // Box members run their own ResetAsCopy, which recurses into nested groups; line members are
    // only made deletable again.
    ForEachMember([](CBaseObj& box) { box.ResetAsCopy(); }, [](CPolyObj& line) { line.SetCanDelete(TRUE); });
}

BOOL CGroupObj::ToggleCanDelete()
{
    return SetCanDelete(!m_bCanDelete);
}

// --- Member numbering ---------------------------------------------------------------------------

WORD CGroupObj::AssignMemberIds(WORD firstId)
{
    WORD next = firstId;
    // 0xFFFF stops numbering, and later members get no id. Example: from 10, a box, a group of two
    // lines and a line get 10, 11, 12 and 13, and 14, and 15 is returned.
    for (POSITION pos = m_members.GetHeadPosition(); pos && next != 0xFFFF;) {
        CObject* member = m_members.GetNext(pos);
        if (CBaseObj* box = DrawObjects::AsBoxObject(member)) {
            box->SetObjectId(next++);
            // A nested group takes its own id first, and its members follow before the next
            // sibling.
            if (CGroupObj* nested = DYNAMIC_DOWNCAST(CGroupObj, box); nested && next != 0xFFFF)
                next = nested->AssignMemberIds(next);
        } else if (CPolyObj* line = DrawObjects::AsLineObject(member)) {
            line->SetObjectId(next++);
        }
    }
    return next;
}

DWORD CGroupObj::GetMemberIdCount() const
{
    DWORD count = 0;
    for (POSITION pos = m_members.GetHeadPosition(); pos;) {
        const CObject* member = m_members.GetNext(pos);
        if (!DrawObjects::IsDrawObject(member))
            continue;
        // Example: a box, a group of two lines and a line count 1, then 1 plus 2, then 1, which
        // makes 5. That matches the ids 10 to 14 in the example above.
        ++count;
        if (const CGroupObj* nested = DYNAMIC_DOWNCAST(CGroupObj, member))
            count += nested->GetMemberIdCount();
    }
    return count;
}

// --- Spreadsheet export -------------------------------------------------------------------------

BOOL CGroupObj::IsExportKind(DWORD) const
{
    // Every export option accepts a group, and HasText asks only for members, not for any text in
    // them.
    return TRUE;
}

BOOL CGroupObj::HasText() const
{
    return !m_members.IsEmpty();
}

BOOL CGroupObj::ExportExcelRow(CExcelDispatch* sheet, long& column, long& row, DWORD exportOptions, CObject* rowContext)
{
    // The && stops after a failed first pass, so the nested groups are then not exported.
    return ExportMemberRows(sheet, column, row, exportOptions, rowContext, FALSE) &&
           ExportMemberRows(sheet, column, row, exportOptions, rowContext, TRUE);
}

BOOL CGroupObj::ExportMemberRows(CExcelDispatch* sheet, long& column, long& row, DWORD exportOptions,
                                 CObject* rowContext, BOOL nestedGroups)
{
    for (POSITION pos = m_members.GetHeadPosition(); pos;) {
        // Only box members export; lines and other objects are skipped. Each pass takes just the
        // plain boxes or just the nested groups.
        CBaseObj* box = DrawObjects::AsBoxObject(m_members.GetNext(pos));
        if (!box || box->IsKindOf(RUNTIME_CLASS(CGroupObj)) != nestedGroups)
            continue;
        // Plain boxes must accept the options and have text; nested groups pass unchecked and
        // filter their own members.
        if (!nestedGroups && !(box->IsExportKind(exportOptions) && box->HasText()))
            continue;
        // column and row pass by reference, so each member writes where the last one stopped. The
        // first failure returns FALSE and leaves the rows already written.
        if (!box->ExportExcelRow(sheet, column, row, exportOptions, rowContext))
            return FALSE;
    }
    return TRUE;
}
