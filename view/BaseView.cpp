/*
 * Implements a scrolling view over a drawing document. It maps document coordinates to the screen
 * with an anisotropic mapping built from the document's printed area and the device resolution. It
 * scales everything by a zoom percentage kept in m_nZoom and stored back into the document. The
 * view also keeps an ordered selection and routes commands through a static message map. Each
 * coordinate conversion builds its own recording DC through PrepareMappingDC, which applies the
 * screen metrics and then OnPrepareDC. Because of this, client-to-document conversions, scroll
 * sizes and fit zoom all follow the same mapping. SetZoom recomputes the scroll sizes and moves
 * the scroll position. The invalidation helpers scale each object's redraw area by the zoom before
 * marking it.
 */
#include "view/BaseView.h"

#include "document/BaseDoc.h"
#include "foundation/CommandIds.h"
#include "foundation/ZoomScale.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"
#include "platform/afx/StringTable.h"
#include "platform/gdi/DrawLog.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/UserMessages.h"
#include "view/FrameServices.h"
#include "view/ScrollBarPressWatch.h"
#include "view/ZoomDlg.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CBaseView, CScrollView)

namespace BaseViewImpl {

// StartPickDelay starts a 10 ms timer and counts 3 ticks down in OnTimer, so the pick delay lasts
// about three timer periods.
constexpr int kPickDelayTicks = 3;
constexpr UINT kPickDelayMs = 10;

} // namespace BaseViewImpl

CBaseView::CBaseView()
{
    // Starts with empty MM_TEXT sizes. UpdateScrollSizes later sets MM_LOMETRIC with the real
    // extents.
    SetScrollSizes(MM_TEXT, CSize(0, 0));
}

CBaseView::~CBaseView() = default;

CBaseDoc* CBaseView::GetDocument() const
{
    // Requires the attached document to be a CBaseDoc, since the cast is unchecked.
    return static_cast<CBaseDoc*>(CView::GetDocument());
}

BOOL CBaseView::IsDocReadOnly() const
{
    const CBaseDoc* doc = GetDocument();
    // A view with no document counts as writable.
    return doc && doc->IsReadOnly();
}

// --- Mapping ------------------------------------------------------------------------------------

void CBaseView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    CScrollView::OnPrepareDC(dc, info);
    dc->SetMapMode(MM_ANISOTROPIC);
    const CBaseDoc* doc = GetDocument();
    // Printing maps the printable size, while the screen maps the printed area. With no document
    // the size is 0 by 0, which the fallback below replaces.
    CSize window = doc ? (dc->IsPrinting() ? doc->GetPrintableSize() : doc->GetPrintedAreaSize()) : CSize(0, 0);
    // The ratio only depends on the resolution; a degenerate size takes a reference extent.
    if (MulDiv(window.cx, 100, 254) == 0 || MulDiv(window.cy, 100, 254) == 0)
        window = CSize(25400, -25400);
    // MulDiv by 100/254 turns a size of 254 units per inch into hundredths of an inch, and the
    // device's pixels per inch turn that into pixels. For window.cx = 2540: MulDiv gives 1000, and
    // at 96 dpi vx = 1000 * 96 / 100 = 960.
    const int vx = MulDiv(window.cx, 100, 254) * dc->GetDeviceCaps(LOGPIXELSX) / 100;
    const int vy = MulDiv(window.cy, 100, 254) * dc->GetDeviceCaps(LOGPIXELSY) / 100;
    dc->SetWindowExt(window);
    // The negated viewport y flips the axis, so document y grows upward and negative y runs down
    // the window. The logical heights that other methods compute are therefore negative.
    dc->SetViewportExt(vx, -vy);
    if (!info)
        return;
    // A printed page shows its cell of the drawing in its body.
    if (info->GetToPage() < info->m_nCurPage) {
        info->m_bContinuePrinting = FALSE;
        return;
    }
    CSize cell;
    // m_nCurPage counts from 1 while the cell index counts from 0. The cell's origin, converted to
    // device units, becomes the viewport origin, so that cell lands on the page.
    GetPageColumnRow(cell, int(info->m_nCurPage) - 1);
    CPoint origin;
    GetPageOrigin(origin, cell.cx, cell.cy);
    dc->LPtoDP(&origin);
    dc->SetViewportOrg(origin);
}

// The caller's DrawLog must outlive dc. Callers declare log before dc, so dc is destroyed first.
// OnPrepareDC gets no print info, so the mapping is always the screen one.
void CBaseView::PrepareMappingDC(CDC& dc, DrawLog& log) const
{
    dc.CreateRecording(&log);
    ApplyScreenMetrics(dc);
    const_cast<CBaseView*>(this)->OnPrepareDC(&dc, nullptr);
}

ViewGeometry::ScreenMetrics CBaseView::GetScreenMetrics() const
{
    DrawLog log;
    CDC dc;
    dc.CreateRecording(&log);
    ApplyScreenMetrics(dc);
    // The metrics come from a recording DC with the screen metrics applied, not from a window DC.
    // The six values go in the order ScreenMetrics takes them.
    return ViewGeometry::ScreenMetrics{dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY),
                                       dc.GetDeviceCaps(HORZRES),    dc.GetDeviceCaps(VERTRES),
                                       dc.GetDeviceCaps(HORZSIZE),   dc.GetDeviceCaps(VERTSIZE)};
}

void CBaseView::ViewToScrollUnits(CSize& out, SIZE size, float fx, float fy) const
{
    // The metrics are read again on each call, so the conversion follows the current screen
    // settings.
    out = ViewGeometry::ViewToScrollUnits(GetScreenMetrics(), size, fx, fy);
}

void CBaseView::ScrollToViewUnits(CSize& out, SIZE size, float fx, float fy) const
{
    out = ViewGeometry::ScrollToViewUnits(GetScreenMetrics(), size, fx, fy);
}

void CBaseView::GetClientRectLogical(CRect& rect) const
{
    // Client pixels become logical units. Because of the flipped y axis, Height() of the result is
    // negative.
    GetClientRect(&rect);
    DrawLog log;
    CDC dc;
    PrepareMappingDC(dc, log);
    dc.DPtoLP(&rect);
}

void CBaseView::GetVisibleDocRect(CRect& rect) const
{
    GetClientRectLogical(rect);
    // Dividing out the zoom gives the visible area in document units at 100%.
    UnscaleRectByZoom(rect, m_nZoom);
}

void CBaseView::ClientToDoc(CRect& rect) const
{
    DrawLog log;
    CDC dc;
    PrepareMappingDC(dc, log);
    dc.DPtoLP(&rect);
}

void CBaseView::DocToClient(CRect& rect) const
{
    DrawLog log;
    CDC dc;
    PrepareMappingDC(dc, log);
    dc.LPtoDP(&rect);
    // The y flip leaves top below bottom after LPtoDP, so the rectangle is normalized before it is
    // used as a pixel area.
    rect.NormalizeRect();
}

// --- Sizes and corners --------------------------------------------------------------------------

CSize CBaseView::ZoomedSize(SIZE size) const
{
    // The size is passed as a point so that it goes through the same zoom scaling as positions.
    POINT p{size.cx, size.cy};
    ScalePointByZoom(p, m_nZoom);
    return CSize(p.x, p.y);
}

void CBaseView::GetPrintableSize(CSize& size) const
{
    size = GetDocument()->GetPrintableSize();
}

void CBaseView::GetPageSizeAtZoom(CSize& size) const
{
    size = ZoomedSize(GetDocument()->GetPrintableSize());
}

void CBaseView::GetGridSizeAtZoom(CSize& size) const
{
    size = ZoomedSize(CSize(GridWidth, GridWidth));
}

void CBaseView::GetTotalExtent(CSize& size) const
{
    // The document size is first widened by TotalExtentAt100, then zoomed, then converted to
    // scroll units with the total factor.
    const CSize total = ZoomedSize(ViewGeometry::TotalExtentAt100(GetDocument()->GetDocumentSize()));
    ViewToScrollUnits(size, total, ViewGeometry::kTotalFactor, ViewGeometry::kTotalFactor);
}

void CBaseView::GetPageCountAtZoom(CSize& pages) const
{
    const CSize zoomed = ZoomedSize(GetDocument()->GetDocumentSize());
    const CSize printable = GetDocument()->GetPrintableSize();
    const auto count = [](LONG extent, LONG page) {
        // Rounds up: an extent of 2500 with pages of 1000 gives 2 + 1 = 3. A zero page size gives
        // 0 pages instead of dividing by zero. The document size is zoomed here, but the page size
        // is not.
        return page == 0 ? 0 : extent / page + (extent % page != 0 ? 1 : 0);
    };
    pages = CSize(count(zoomed.cx, printable.cx), count(zoomed.cy, printable.cy));
}

void CBaseView::GetPageOrigin(CPoint& origin, int column, int row) const
{
    const CBaseDoc* doc = GetDocument();
    const CSize printable = doc->GetPrintableSize();
    WORD paper = 0;
    int scale = 0;
    CSize leftTop, rightBottom;
    doc->GetPageSettings(&paper, &scale, &leftTop, &rightBottom);
    // Only the left-top margin is used from the page settings. For column 1, printable.cx = 1900
    // and leftTop.cx = 100, x = 100 - 1900 = -1800. y moves down one page height per row, then by
    // the top margin and the header area.
    origin = CPoint(leftTop.cx - printable.cx * column, -printable.cy * row - leftTop.cy - doc->GetHeaderAreaHeight());
}

void CBaseView::UpdateScrollSizes()
{
    CSize total, page, line;
    GetTotalExtent(total);
    GetPageSizeAtZoom(page);
    GetGridSizeAtZoom(line);
    // The page step is one zoomed printable page and the line step one zoomed grid cell.
    SetScrollSizes(MM_LOMETRIC, total, page, line);
}

void CBaseView::GetDocumentOrigin(CPoint& point) const
{
    // The document's top-left sits kFrameInset inside the frame. y is negative because it points
    // up.
    point = CPoint(ViewGeometry::kFrameInset, -ViewGeometry::kFrameInset);
}

void CBaseView::GetDocumentTopLeftAtZoom(CPoint& point) const
{
    GetDocumentOrigin(point);
    ScalePointByZoom(point, m_nZoom);
}

void CBaseView::GetDocumentBottomRight(CPoint& point) const
{
    const CBaseDoc* doc = GetDocument();
    // FramePrintSize selects the document size, otherwise the printed area.
    const CSize s = FramePrintSize ? doc->GetDocumentSize() : doc->GetPrintedAreaSize();
    point = CPoint(s.cx - ViewGeometry::kFrameInset, s.cy + ViewGeometry::kFrameInset);
}

void CBaseView::GetDocumentBottomRightAtZoom(CPoint& point) const
{
    if (!FramePrintSize) {
        GetDocumentBottomRight(point);
        ScalePointByZoom(point, m_nZoom);
        return;
    }
    // In frame-print mode the bottom-right is the zoomed document size less the zoomed origin.
    const CSize size = ZoomedSize(GetDocument()->GetDocumentSize());
    CPoint origin;
    GetDocumentTopLeftAtZoom(origin);
    point = CPoint(size.cx - origin.x, size.cy - origin.y);
}

BOOL CBaseView::ClampToDocument(POINT& point) const
{
    CPoint far;
    GetDocumentBottomRight(far);
    return ViewGeometry::ClampToFrame(point, far);
}

BOOL CBaseView::SnapToGrid(POINT& point) const
{
    // With AdjustGrid off, the point is left as it is and FALSE is returned.
    return AdjustGrid && ViewGeometry::SnapToGrid(point, GridWidth);
}

// --- Zoom ---------------------------------------------------------------------------------------

int CBaseView::GetMaxZoom() const
{
    const CBaseDoc* doc = GetDocument();
    // Without a document the fixed upper limit applies.
    return doc ? ViewGeometry::MaxZoom(doc->GetDocumentSize()) : ViewGeometry::kMaxZoom;
}

void CBaseView::SetZoom(int zoom)
{
    // Any in-place editor is closed before the scale changes.
    EndInPlaceEditAndRefresh();
    CSize before;
    // The old total is read before UpdateScrollSizes replaces it, and the new total after.
    ScrollToViewUnits(before, GetTotalSize(), ViewGeometry::kTotalFactor, ViewGeometry::kTotalFactor);
    const CPoint position = GetScrollPosition();
    const int limited = std::min(zoom, GetMaxZoom());
    // The zoom is capped at GetMaxZoom() first and then raised to at least kMinZoom.
    m_nZoom = limited <= ViewGeometry::kMinZoom ? ViewGeometry::kMinZoom : limited;
    UpdateScrollSizes();
    CSize after;
    ScrollToViewUnits(after, GetTotalSize(), ViewGeometry::kTotalFactor, ViewGeometry::kTotalFactor);
    // The position follows the whole-number ratio of the totals; an empty old total starts over.
    const int x = before.cx != 0 ? int(after.cx / before.cx) * position.x : 0;
    const int y = before.cy != 0 ? int(after.cy / before.cy) * position.y : 0;
    ScrollToDocPosition(x, y);
    Invalidate(TRUE);
    if (CBaseDoc* doc = GetDocument())
        doc->SetScale(DWORD(m_nZoom));
}

int CBaseView::GetFitZoom() const
{
    const CSize size = GetDocument()->GetDocumentSize();
    const double cx = std::abs(double(size.cx));
    const double cy = std::abs(double(size.cy));
    CRect client;
    GetClientRectLogical(client);
    const int maxZoom = GetMaxZoom();
    // Each axis is clamped between kMinZoom and maxZoom. An axis of size 0 uses maxZoom, so it
    // does not limit the result.
    const auto fit = [maxZoom](double z) {
        return z <= ViewGeometry::kMinZoom ? double(ViewGeometry::kMinZoom) : std::min(z, double(maxZoom));
    };
    const double zx = fit(cx > 0 ? client.Width() / cx * 100.0 : maxZoom);
    // Logical client heights are negative, hence the minus sign. A client 1500 wide on a document
    // 2000 wide gives 75. A client height of -1200 on a height of 1000 gives 120. The smaller
    // value, 75, less 1, returns 74.
    const double zy = fit(cy > 0 ? -client.Height() / cy * 100.0 : maxZoom);
    return int(std::min(zx, zy)) - 1;
}

void CBaseView::RefitZoom()
{
    // Only fit mode follows size changes.
    if (m_bFitToWindow)
        SetZoom(GetFitZoom());
}

void CBaseView::OnZoomFit()
{
    // Saves the zoom in use before fitting, so OnZoomCustom can go back to it.
    m_nZoomRemembered = m_nZoom;
    m_bFitToWindow = TRUE;
    RefitZoom();
}

void CBaseView::OnZoomCustom()
{
    m_bFitToWindow = FALSE;
    SetZoom(m_nZoomRemembered);
    ScrollSelectionIntoCentre();
}

void CBaseView::OnZoomFitToggle()
{
    if (m_bFitToWindow)
        OnZoomCustom();
    else
        OnZoomFit();
}

void CBaseView::OnZoomIn()
{
    m_bFitToWindow = FALSE;
    const int maxZoom = GetMaxZoom();
    if (m_nZoom >= maxZoom)
        return;
    // One step up, snapped by SnapZoomToStep and capped at the maximum.
    SetZoom(std::min(ViewGeometry::SnapZoomToStep(m_nZoom + m_nZoomStep, m_nZoomStep), maxZoom));
    ScrollSelectionIntoCentre();
}

void CBaseView::OnZoomOut()
{
    m_bFitToWindow = FALSE;
    if (m_nZoom <= ViewGeometry::kMinZoom)
        return;
    SetZoom(std::max(ViewGeometry::SnapZoomToStep(m_nZoom - m_nZoomStep, m_nZoomStep), ViewGeometry::kMinZoom));
    ScrollSelectionIntoCentre();
}

void CBaseView::OnZoom100()
{
    m_bFitToWindow = FALSE;
    SetZoom(100);
    ScrollSelectionIntoCentre();
}

void CBaseView::OnZoomDialog()
{
    EndInPlaceEditAndRefresh();
    CZoomDlg dialog;
    dialog.m_nZoom = m_nZoom;
    // Cancel or an unchanged value keeps fit mode and the zoom. The in-place edit has already been
    // ended.
    if (dialog.DoModal() != IDOK || dialog.m_nZoom == m_nZoom)
        return;
    m_bFitToWindow = FALSE;
    SetZoom(dialog.m_nZoom);
    ScrollSelectionIntoCentre();
}

BOOL CBaseView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (flags & MK_CONTROL) {
        m_bFitToWindow = FALSE;
        // At the limit in the wheel's direction, nothing changes and FALSE is returned. A delta of
        // 0 counts as zooming in.
        if ((delta < 0 && m_nZoom <= ViewGeometry::kMinZoom) || (delta >= 0 && m_nZoom >= GetMaxZoom()))
            return FALSE;
        // One notch is 120. A delta of 240 moves two steps, while 60 moves none and only re-snaps
        // the current zoom.
        const int candidate = m_nZoomStep * (delta / 120) + m_nZoom;
        SetZoom(std::max(ViewGeometry::SnapZoomToStep(candidate, m_nZoomStep), ViewGeometry::kMinZoom));
        ScrollSelectionIntoCentre();
        return TRUE;
    }
    // Shift with the wheel returns FALSE without scrolling.
    if (flags & MK_SHIFT)
        return FALSE;
    return CScrollView::OnMouseWheel(flags, delta, point);
}

void CBaseView::OnUpdateZoomFit(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_bFitToWindow ? 1 : 0);
}

void CBaseView::OnUpdateZoomCustom(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_bFitToWindow ? 0 : 1);
}

void CBaseView::OnUpdateZoomIn(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_nZoom < GetMaxZoom());
}

void CBaseView::OnUpdateZoomOut(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_nZoom > ViewGeometry::kMinZoom);
}

void CBaseView::OnUpdateZoom100(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_nZoom != 100);
}

CString FormatZoomPaneText(const CView* activeView)
{
    CString text;
    // Shows the active CBaseView's zoom as a percentage. Any other view gets the resource string.
    if (const auto* view = dynamic_cast<const CBaseView*>(activeView))
        text.Format("%d%%", view->GetZoom());
    else
        text = LoadStringResource(ID_INDICATOR_ZOOM);
    return text;
}

// --- Scrolling ----------------------------------------------------------------------------------

BOOL CBaseView::NeedsHorzScroll() const
{
    CRect client;
    GetClientRectLogical(client);
    CSize visible, total;
    // The client size in scroll units is compared with the total. The vertical check negates cy
    // because logical heights are negative.
    ViewToScrollUnits(visible, client.Size(), ViewGeometry::kPositionFactor, ViewGeometry::kPositionFactor);
    GetTotalExtent(total);
    return visible.cx < total.cx;
}

BOOL CBaseView::NeedsVertScroll() const
{
    CRect client;
    GetClientRectLogical(client);
    CSize visible, total;
    ViewToScrollUnits(visible, client.Size(), ViewGeometry::kPositionFactor, ViewGeometry::kPositionFactor);
    GetTotalExtent(total);
    return -visible.cy < total.cy;
}

void CBaseView::ScrollToDocPosition(int x, int y)
{
    CSize position;
    // Document positions go to scroll units with the position factor before scrolling.
    ViewToScrollUnits(position, CSize(x, y), ViewGeometry::kPositionFactor, ViewGeometry::kPositionFactor);
    ScrollToPosition(CPoint(position.cx, position.cy));
}

BOOL CBaseView::ScrollTopLeftTo(CPoint corner)
{
    const BOOL h = NeedsHorzScroll();
    const BOOL v = NeedsVertScroll();
    // Returns FALSE when neither axis can scroll, and callers then skip repainting.
    if (!h && !v)
        return FALSE;
    const CPoint position = GetScrollPosition();
    CSize total;
    ScrollToViewUnits(total, GetTotalSize(), ViewGeometry::kTotalFactor, ViewGeometry::kTotalFactor);
    // Only an axis that needs scrolling moves. x is clamped to [0, total.cx] and y to [-total.cy,
    // 0], since y runs negative downward. The corner (-50, 30) becomes (0, 0).
    const int x = h ? std::min(std::max(int(corner.x), 0), int(total.cx)) : int(position.x);
    const int y = v ? std::max(std::min(int(corner.y), 0), int(-total.cy)) : int(position.y);
    ScrollToDocPosition(x, y);
    return TRUE;
}

void CBaseView::ScrollSelectionIntoCentre()
{
    CRect bounds;
    if (!GetSelectionBounds(bounds))
        return;
    // The bounds are zoomed so that they match the zoomed logical client area.
    ScaleRectByZoom(bounds, m_nZoom);
    CPoint centre(int((double(bounds.left) + bounds.right) / 2), int((double(bounds.top) + bounds.bottom) / 2));
    CRect client;
    GetClientRectLogical(client);
    centre.x -= client.Width() / 2;
    // Height() is negative, so subtracting half of it raises y, which puts the top-left above the
    // centre in this upward y system.
    centre.y -= client.Height() / 2;
    ScrollTopLeftTo(centre);
}

int CBaseView::ScrollToCentrePoint(POINT point)
{
    CRect visible;
    GetVisibleDocRect(visible);
    // The corner is computed in unzoomed document units and then zoomed, which matches what
    // ScrollTopLeftTo takes.
    CPoint corner(point.x - visible.Width() / 2, point.y - visible.Height() / 2);
    ScalePointByZoom(corner, m_nZoom);
    if (!ScrollTopLeftTo(corner))
        return 0;
    Invalidate(TRUE);
    return 1;
}

int CBaseView::ScrollObjectIntoView(CObject* object, BOOL force)
{
    CRect rect;
    if (!DrawObjects::GetVisibleRect(object, rect, ModePrint))
        return 0;
    CRect visible;
    GetVisibleDocRect(visible);
    // An object that has no visible rectangle in this mode returns 0. Unless force is set, so does
    // one that already lies inside the visible area.
    if (!force && DrawObjects::IsInsideRect(object, visible, ModePrint))
        return 0;
    return ScrollToCentrePoint(CPoint(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2));
}

BOOL CBaseView::OnScrollBy(CSize sizeScroll, BOOL doScroll)
{
    if (!CScrollView::OnScrollBy(sizeScroll, doScroll))
        return FALSE;
    // After a real scroll the window repaints at once.
    if (doScroll)
        UpdateWindow();
    return TRUE;
}

// --- Invalidation -------------------------------------------------------------------------------

void CBaseView::InvalidateLogicalRect(CRect rect, BOOL validate)
{
    // The document rectangle becomes client pixels, which are then validated or invalidated with
    // erasing.
    DocToClient(rect);
    if (validate)
        ValidateRect(&rect);
    else
        InvalidateRect(&rect, TRUE);
}

int CBaseView::InvalidateObject(CObject* object)
{
    return MarkObjectArea(object, FALSE, FALSE);
}

int CBaseView::InvalidateObjectFull(CObject* object)
{
    return MarkObjectArea(object, TRUE, FALSE);
}

int CBaseView::ValidateObject(CObject* object)
{
    return MarkObjectArea(object, TRUE, TRUE);
}

int CBaseView::MarkObjectArea(CObject* object, BOOL full, BOOL validate)
{
    CRect rect;
    // Returns 0 when the object gives no redraw area. The three wrappers choose the full area and
    // validation: InvalidateObject (neither), InvalidateObjectFull (full) and ValidateObject
    // (both).
    if (!DrawObjects::GetRedrawRect(object, rect, m_nZoom, ModePrint, full))
        return 0;
    ScaleRectByZoom(rect, m_nZoom);
    InvalidateLogicalRect(rect, validate);
    return 1;
}

void CBaseView::InvalidateGuides()
{
    // A guide at (0, 0) counts as no guide.
    if (m_ptGuide == CPoint(0, 0))
        return;
    CPoint n, f;
    GetDocumentTopLeftAtZoom(n);
    GetDocumentBottomRightAtZoom(f);
    CPoint g = m_ptGuide;
    ScalePointByZoom(g, m_nZoom);
    // Two bands 20 units wide across the whole document, one vertical through g.x and one
    // horizontal through g.y. The second has top g.y + 10 above bottom g.y - 10 because y points
    // up.
    InvalidateLogicalRect(CRect(g.x - 10, n.y, g.x + 10, f.y), FALSE);
    InvalidateLogicalRect(CRect(n.x, g.y + 10, f.x, g.y - 10), FALSE);
}

void CBaseView::UpdateOtherViews(CObject* object)
{
    if (CBaseDoc* doc = GetDocument())
        doc->UpdateAllViews(this, 0, object);
}

void CBaseView::ReportMousePosition(POINT point)
{
    FrameServices* frame = GetFrameServices();
    if (!frame)
        return;
    // (-1, -1) is passed on unchanged. Other points are shifted by the frame inset, so the
    // document origin reads as (0, 0).
    if (point.x == -1 && point.y == -1)
        frame->SetCursorPosition(point);
    else
        frame->SetCursorPosition(CPoint(point.x - ViewGeometry::kFrameInset, point.y + ViewGeometry::kFrameInset));
}

void CBaseView::OnUpdate(CView*, LPARAM hint, CObject* hintObject)
{
    // No hint object repaints the whole view.
    if (!hintObject) {
        Invalidate(TRUE);
        return;
    }
    if (hint == HINT_HIDDEN_DEFINE_CHANGED) {
        // A change to define-mode hiding only needs a redraw outside print mode, and a print-mode
        // change only inside it. Otherwise the object's area is validated.
        ModePrint ? ValidateObject(hintObject) : InvalidateObjectFull(hintObject);
        return;
    }
    if (hint == HINT_HIDDEN_PRINT_CHANGED) {
        ModePrint ? InvalidateObjectFull(hintObject) : ValidateObject(hintObject);
        return;
    }
    // When the object has no redraw area, the whole view is repainted.
    if (!InvalidateObject(hintObject))
        Invalidate(TRUE);
}

// --- Activation, size, timer, destruction -------------------------------------------------------

void CBaseView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView)
{
    CScrollView::OnActivateView(activate, activateView, deactiveView);
    FrameServices* frame = GetFrameServices();
    if (!activate || !frame)
        return;
    const UINT tool = frame->GetCurrentTool();
    // The frame's current tool is kept only if this view allows it; otherwise the pointer tool is
    // selected.
    frame->SetCurrentTool(IsToolAllowed(tool) ? tool : ID_TOOL_POINTER);
}

void CBaseView::OnSize(UINT type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    // Refitting waits until the initial update is done.
    if (m_bInitialUpdateDone)
        RefitZoom();
}

void CBaseView::StartPickDelay()
{
    // If SetTimer fails the count is 0, so OnDestroy does not kill a timer that was never set.
    m_nPickDelay = SetTimer(PICK_DELAY_TIMER, BaseViewImpl::kPickDelayMs) ? BaseViewImpl::kPickDelayTicks : 0;
}

void CBaseView::OnTimer(UINT_PTR idEvent)
{
    if (idEvent == PICK_DELAY_TIMER) {
        // Each tick counts down, and at zero the timer stops. The base handler still sees every
        // timer.
        if (m_nPickDelay > 0)
            --m_nPickDelay;
        if (m_nPickDelay == 0)
            KillTimer(PICK_DELAY_TIMER);
    }
    CScrollView::OnTimer(idEvent);
}

void CBaseView::OnDestroy()
{
    // The in-place editor is ended before the window goes away. The timer is killed only while
    // ticks remain.
    EndInPlaceEdit();
    if (m_nPickDelay > 0)
        KillTimer(PICK_DELAY_TIMER);
    CScrollView::OnDestroy();
}

// --- Selection ----------------------------------------------------------------------------------

void CBaseView::AddToSelection(CObject* object)
{
    // A null object is ignored. AddToSelection puts an object at the head, AppendToSelection at
    // the tail.
    if (object)
        m_selection.AddHead(object);
}

void CBaseView::AppendToSelection(CObject* object)
{
    if (object)
        m_selection.AddTail(object);
}

void CBaseView::RemoveFromSelection(CObject* object)
{
    m_selection.Remove(object);
}

void CBaseView::InvalidateSelection()
{
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        InvalidateObject(m_selection.GetNext(pos));
}

void CBaseView::ClearSelection()
{
    m_selection.RemoveAll();
}

BOOL CBaseView::IsObjectIdSelected(WORD objectId) const
{
    // Linear search through the selection, comparing each object's id.
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        if (DrawObjects::GetObjectId(m_selection.GetNext(pos)) == objectId)
            return TRUE;
    return FALSE;
}

BOOL CBaseView::GetSelectedObjectIds(std::vector<WORD>& ids) const
{
    // Earlier contents are dropped. The ids come out in selection order, and the result is always
    // TRUE.
    ids.clear();
    ids.reserve(size_t(m_selection.GetCount()));
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        ids.push_back(DrawObjects::GetObjectId(m_selection.GetNext(pos)));
    return TRUE;
}

// --- Commands -----------------------------------------------------------------------------------

const MessageMap* CBaseView::GetMessageMap() const
{
    // Built once, on the first call, from GetArrangeMessageMap() and these entries. Single ids are
    // mapped as one-id ranges so that OnViewSwitch and OnDisplayMode get the id of the command.
    // The fit toggle shares OnUpdateZoomFit, so it is checked while fit mode is on.
    static const MessageMap map{
        GetArrangeMessageMap(),
        {
            MapCommand(ID_VIEW_ZOOM_FIT, &CBaseView::OnZoomFit),
            MapUpdate(ID_VIEW_ZOOM_FIT, &CBaseView::OnUpdateZoomFit),
            MapCommand(ID_VIEW_ZOOM_CUSTOM, &CBaseView::OnZoomCustom),
            MapUpdate(ID_VIEW_ZOOM_CUSTOM, &CBaseView::OnUpdateZoomCustom),
            MapCommand(ID_VIEW_ZOOM_FIT_TOGGLE, &CBaseView::OnZoomFitToggle),
            MapUpdate(ID_VIEW_ZOOM_FIT_TOGGLE, &CBaseView::OnUpdateZoomFit),
            MapCommand(ID_VIEW_ZOOM_IN, &CBaseView::OnZoomIn),
            MapUpdate(ID_VIEW_ZOOM_IN, &CBaseView::OnUpdateZoomIn),
            MapCommand(ID_VIEW_ZOOM_OUT, &CBaseView::OnZoomOut),
            MapUpdate(ID_VIEW_ZOOM_OUT, &CBaseView::OnUpdateZoomOut),
            MapCommand(ID_VIEW_ZOOM_100, &CBaseView::OnZoom100),
            MapCommand(ID_VIEW_ZOOM, &CBaseView::OnZoomDialog),
            MapUpdate(ID_VIEW_ZOOM_100, &CBaseView::OnUpdateZoom100),
            MapCommand(ID_PRINT_OPTIONS, &CBaseView::OnPrintOptions),
            MapCommand(ID_VIEW_DISPLAY_SETTINGS, &CBaseView::OnViewSettings),
            MapCommand(ID_VIEW_FRAME_PRINT_SCALE, &CBaseView::OnFramePrintScale),
            MapUpdate(ID_VIEW_FRAME_PRINT_SCALE, &CBaseView::OnUpdateFramePrintScale),
            MapCommand(ID_VIEW_FRAME_VIEW_SCALE, &CBaseView::OnFrameViewScale),
            MapUpdate(ID_VIEW_FRAME_VIEW_SCALE, &CBaseView::OnUpdateFrameViewScale),
            MapCommand(ID_EDIT_UNDO, &CBaseView::OnEditUndo),
            MapUpdate(ID_EDIT_UNDO, &CBaseView::OnUpdateEditUndo),
            MapCommand(ID_EDIT_REDO, &CBaseView::OnEditRedo),
            MapUpdate(ID_EDIT_REDO, &CBaseView::OnUpdateEditRedo),
            MapCommand(ID_EDIT_COPY, &CBaseView::OnEditCopy),
            MapUpdate(ID_EDIT_COPY, &CBaseView::OnUpdateEditCopy),
            MapCommand(ID_EDIT_CUT, &CBaseView::OnEditCut),
            MapUpdate(ID_EDIT_CUT, &CBaseView::OnUpdateEditCut),
            MapCommand(ID_EDIT_PASTE, &CBaseView::OnEditPaste),
            MapUpdate(ID_EDIT_PASTE, &CBaseView::OnUpdateEditPaste),
            MapCommand(ID_GROUP, &CBaseView::OnGroup),
            MapUpdate(ID_GROUP, &CBaseView::OnUpdateGroup),
            MapCommand(ID_UNGROUP, &CBaseView::OnUngroup),
            MapUpdate(ID_UNGROUP, &CBaseView::OnUpdateUngroup),
            MapCommand(ID_EDIT_FIND, &CBaseView::OnEditFind),
            MapCommand(ID_EDIT_REPLACE, &CBaseView::OnEditReplace),
            MapUpdate(ID_EDIT_REPLACE, &CBaseView::OnUpdateEditReplaceView),
            MapCommand(ID_EDIT_FIND_NEXT, &CBaseView::OnFindNextCommand),
            MapMessage(UM_FIND_NEXT, &CBaseView::OnFindNext),
            MapMessage(UM_FIND_ALL, &CBaseView::OnFindAll),
            MapMessage(UM_REPLACE, &CBaseView::OnReplace),
            MapMessage(UM_REPLACE_ALL, &CBaseView::OnReplaceAll),
            MapMessage(UM_IMPORT_EXCEL_DBIF, &CBaseView::OnImportExcelDbInterface),
            MapCommandRange(ID_VIEW_GRID, ID_VIEW_GRID, &CBaseView::OnViewSwitch),
            MapUpdate(ID_VIEW_GRID, &CBaseView::OnUpdateViewSwitch),
            MapCommandRange(ID_VIEW_GUIDE, ID_VIEW_GUIDE, &CBaseView::OnViewSwitch),
            MapUpdate(ID_VIEW_GUIDE, &CBaseView::OnUpdateViewSwitch),
            MapCommandRange(ID_ARRANGE_SNAP_TO_GRID, ID_ARRANGE_SNAP_TO_GRID, &CBaseView::OnViewSwitch),
            MapUpdate(ID_ARRANGE_SNAP_TO_GRID, &CBaseView::OnUpdateViewSwitch),
            MapCommandRange(ID_AUTO_CONNECT_LINES, ID_AUTO_CONNECT_LINES, &CBaseView::OnViewSwitch),
            MapUpdate(ID_AUTO_CONNECT_LINES, &CBaseView::OnUpdateViewSwitch),
            MapCommandRange(ID_CONNECT_ON_FRAME, ID_CONNECT_ON_FRAME, &CBaseView::OnViewSwitch),
            MapUpdate(ID_CONNECT_ON_FRAME, &CBaseView::OnUpdateViewSwitch),
            MapCommandRange(ID_LINE_AUTO_ADJUST_POINTS, ID_LINE_AUTO_ADJUST_POINTS, &CBaseView::OnViewSwitch),
            MapUpdate(ID_LINE_AUTO_ADJUST_POINTS, &CBaseView::OnUpdateViewSwitch),
            MapCommandRange(ID_LINE_VERTICAL_CRANK, ID_LINE_RIGHT_ANGLE, &CBaseView::OnLineShape),
            MapUpdateRange(ID_LINE_VERTICAL_CRANK, ID_LINE_RIGHT_ANGLE, &CBaseView::OnUpdateLineShape),
            MapCommand(ID_VIEW_PRINT_MODE, &CBaseView::OnPrintMode),
            MapUpdate(ID_VIEW_PRINT_MODE, &CBaseView::OnUpdatePrintMode),
            MapCommand(ID_VIEW_DEFINE_MODE, &CBaseView::OnDefineMode),
            MapUpdate(ID_VIEW_DEFINE_MODE, &CBaseView::OnUpdateDefineMode),
            MapCommand(ID_VIEW_DISPLAY_BIT0, &CBaseView::OnDisplayBit0),
            MapUpdate(ID_VIEW_DISPLAY_BIT0, &CBaseView::OnUpdateDisplayBit0),
            MapCommandRange(ID_MODEL_NORMAL_DISPLAY, ID_MODEL_NORMAL_DISPLAY, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_NORMAL_DISPLAY, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_SHOW_NAMES, ID_MODEL_SHOW_NAMES, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_SHOW_NAMES, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_SHOW_TABLE_NAMES, ID_MODEL_SHOW_TABLE_NAMES, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_SHOW_TABLE_NAMES, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_SHOW_DATA_TYPES, ID_MODEL_SHOW_DATA_TYPES, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_SHOW_DATA_TYPES, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_SHORT_DATA_TYPES, ID_MODEL_SHORT_DATA_TYPES, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_SHORT_DATA_TYPES, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_SHOW_MERGE_MARKS, ID_MODEL_SHOW_MERGE_MARKS, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_SHOW_MERGE_MARKS, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_SHOW_NULL_OPTIONS, ID_MODEL_SHOW_NULL_OPTIONS, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_SHOW_NULL_OPTIONS, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_SHOW_FOREIGN_KEYS, ID_MODEL_SHOW_FOREIGN_KEYS, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_SHOW_FOREIGN_KEYS, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_SHOW_IMPLEMENTED_ONLY, ID_MODEL_SHOW_IMPLEMENTED_ONLY, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_SHOW_IMPLEMENTED_ONLY, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_SHOW_PHYSICAL_ITEMS, ID_MODEL_SHOW_PHYSICAL_ITEMS, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_SHOW_PHYSICAL_ITEMS, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_SHOW_ALTERNATE_NAMES, ID_MODEL_SHOW_ALTERNATE_NAMES, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_SHOW_ALTERNATE_NAMES, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_XJ_NOTATION, ID_MODEL_XJ_NOTATION, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_XJ_NOTATION, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_IDEF_NOTATION, ID_MODEL_IDEF_NOTATION, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_IDEF_NOTATION, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_MODEL_SHOW_CARDINALITY, ID_MODEL_SHOW_CARDINALITY, &CBaseView::OnDisplayMode),
            MapUpdate(ID_MODEL_SHOW_CARDINALITY, &CBaseView::OnUpdateDisplayMode),
            MapCommandRange(ID_ATTRIBUTE_FIRST, ID_ATTRIBUTE_LAST, &CBaseView::OnObjectAttributeCommand),
            MapUpdateRange(ID_ATTRIBUTE_FIRST, ID_ATTRIBUTE_LAST, &CBaseView::OnUpdateObjectAttributeCommand),
            MapCommandRange(ID_OPERATION_FIRST, ID_OPERATION_LAST, &CBaseView::OnObjectOperationCommand),
            MapUpdateRange(ID_OPERATION_FIRST, ID_OPERATION_LAST, &CBaseView::OnUpdateObjectOperationCommand),
        }};
    return &map;
}
