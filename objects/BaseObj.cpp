/*
 * The base drawing object. It holds a rectangle in coordinates where y grows upward, so a
 * normalized top is the larger y, plus pen, fill, shadow and link attributes and default behaviour
 * for the kinds of figure that derive from it. It stores and loads its record, and reads the newer
 * fields only from records of a high enough version. It hit-tests the rectangle and its handles,
 * and grows redraw areas by handle and shadow margins. It moves and resizes through NormalizeRect,
 * and loads and saves default attributes through one key visitor. It picks connection and arrow
 * points from the side of the rectangle that a point faces. Many of its virtual members do
 * nothing, or answer FALSE, empty or zero.
 */
#include "objects/BaseObj.h"

#include "foundation/Geometry.h"
#include "foundation/RegItemObj.h"
#include "foundation/Trackers.h"
#include "foundation/ZoomScale.h"
#include "objects/DefaultKeys.h"
#include "objects/ObjectSupport.h"
#include "objects/ObjectServices.h"
#include "platform/afx/Archive.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Rgn.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

IMPLEMENT_SERIAL(CBaseObj, CObject, 1)

namespace baseobj {

// Records of a version before this hold no shadow depth or colour, and those before
// kRecordLinkFrom hold no link id. Loading gives those fields their defaults.
constexpr int kRecordShadowFrom = 5;
constexpr int kRecordLinkFrom = 11;
constexpr COLORREF kDefaultShadowColor = 0x828282;
// Redraw margins allow for a shadow this deep, whatever the object's own depth.
constexpr int kMaxShadowDepth = 20;

} // namespace baseobj

CRect GetNormalizedRect(const RECT& rect)
{
    // Example: (left 10, top 5, right 2, bottom 20) becomes (2, 20, 10, 5). Left is the smaller x
    // and top the larger y.
    return CRect(std::min(rect.left, rect.right), std::max(rect.top, rect.bottom), std::max(rect.left, rect.right),
                 std::min(rect.top, rect.bottom));
}

int AbsInt(int value)
{
    // INT_MIN has no positive counterpart; the nearest value stands in for it.
    return value == INT_MIN ? INT_MAX : value < 0 ? -value : value;
}

void ApplyResizeHandleOffset(CRect& rect, SIZE offset, DWORD hitCode)
{
    // Without the handle bit the rectangle is left as it is.
    if (!(hitCode & HIT_HANDLE))
        return;
    // Only the side bits decide which edges move. A corner handle moves the two edges that meet at
    // it, and any other combination moves nothing.
    switch (hitCode & 0xF0) {
    case HIT_SIDE_TOP: rect.top += offset.cy; break;
    case HIT_SIDE_BOTTOM: rect.bottom += offset.cy; break;
    case HIT_SIDE_RIGHT: rect.right += offset.cx; break;
    case HIT_SIDE_LEFT: rect.left += offset.cx; break;
    case HIT_SIDE_TOP | HIT_SIDE_RIGHT: rect.top += offset.cy, rect.right += offset.cx; break;
    case HIT_SIDE_BOTTOM | HIT_SIDE_RIGHT: rect.bottom += offset.cy, rect.right += offset.cx; break;
    case HIT_SIDE_TOP | HIT_SIDE_LEFT: rect.top += offset.cy, rect.left += offset.cx; break;
    case HIT_SIDE_BOTTOM | HIT_SIDE_LEFT: rect.bottom += offset.cy, rect.left += offset.cx; break;
    default: break;
    }
}

// --- Construction and record ------------------------------------------------------------------

CBaseObj::CBaseObj() : CBaseObj(0, 0, CRect()) {}

CBaseObj::CBaseObj(WORD kind) : CBaseObj(kind, 0, CRect()) {}

CBaseObj::CBaseObj(WORD kind, WORD objectId) : CBaseObj(kind, objectId, CRect()) {}

// A new object draws with a solid pen of width 1 and colour 0, with no fill, a white fill colour,
// no shadow depth and no link. It can be deleted, and its definition is hidden.
CBaseObj::CBaseObj(WORD kind, WORD objectId, const CRect& rect)
    : m_wVersion(OBJECT_RECORD_VERSION),
      m_wKind(kind),
      m_wObjectId(objectId),
      m_rect(rect),
      m_nPenStyle(PS_SOLID),
      m_crPen(0),
      m_nPenWidth(1),
      m_bFill(FALSE),
      m_crFill(0xFFFFFF),
      m_bHideDefine(TRUE),
      m_bCanDelete(TRUE),
      m_wShadowDepth(0),
      m_crShadow(baseobj::kDefaultShadowColor),
      m_wLinkObjectId(0)
{
}

CBaseObj::CBaseObj(const CBaseObj& other) = default;

void CBaseObj::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Storing always writes the current version, so every field below is written and a later
        // load reads all of them.
        m_wVersion = OBJECT_RECORD_VERSION;
        ar << m_wVersion << m_wKind << m_wObjectId;
        ar << LONG(m_rect.left) << LONG(m_rect.top) << LONG(m_rect.right) << LONG(m_rect.bottom);
        // Pen style, pen width and the flags are written as WORDs and the colours as DWORDs.
        // Loading must read them in the same order and at the same widths.
        ar << WORD(m_nPenStyle) << DWORD(m_crPen) << WORD(m_nPenWidth) << WORD(m_bFill) << DWORD(m_crFill);
        ar << WORD(m_bHideDefine) << WORD(m_bCanDelete);
        ar << m_wShadowDepth << DWORD(m_crShadow) << m_wLinkObjectId;
        return;
    }
    WORD penStyle, penWidth, fill, hideDefine, canDelete;
    DWORD penColor, fillColor;
    LONG left, top, right, bottom;
    ar >> m_wVersion >> m_wKind >> m_wObjectId;
    ar >> left >> top >> right >> bottom;
    ar >> penStyle >> penColor >> penWidth >> fill >> fillColor >> hideDefine >> canDelete;
    // A damaged record may hold any 32-bit value; see OBJECT_COORDINATE_LIMIT.
    m_rect.SetRect(HoldObjectCoordinate(left), HoldObjectCoordinate(top), HoldObjectCoordinate(right),
                   HoldObjectCoordinate(bottom));
    m_nPenStyle = penStyle;
    m_crPen = penColor;
    m_nPenWidth = penWidth;
    m_bFill = fill;
    m_crFill = fillColor;
    m_bHideDefine = hideDefine;
    m_bCanDelete = canDelete;
    // The fields that older records lack start from the constructor's defaults before the version
    // checks.
    m_wShadowDepth = 0;
    m_crShadow = baseobj::kDefaultShadowColor;
    m_wLinkObjectId = 0;
    if (m_wVersion >= baseobj::kRecordShadowFrom) {
        DWORD shadowColor;
        ar >> m_wShadowDepth >> shadowColor;
        m_crShadow = shadowColor;
    }
    // The link id is read only from records of version kRecordLinkFrom or later.
    if (m_wVersion >= baseobj::kRecordLinkFrom)
        ar >> m_wLinkObjectId;
}

// --- Names --------------------------------------------------------------------------------------

CString& CBaseObj::GetDisplayName(CString& name) const
{
    return GetTypeName(name);
}

CString& CBaseObj::GetTypeName(CString& name) const
{
    name = CString(u8"基本図形ｵﾌﾞｼﾞｪｸﾄ");
    return name;
}

CString& CBaseObj::GetProfileSection(CString& section) const
{
    section = "BaseObj Properties";
    return section;
}

// --- Drawing ------------------------------------------------------------------------------------

void CBaseObj::Draw(CDC*, int, BOOL, BOOL, const LOGFONT*, DWORD, CBaseDoc*) {}

void CBaseObj::DrawMoveTracker(CDC*, int, SIZE, DWORD, BOOL) {}

void CBaseObj::DrawResizeTracker(CDC*, int, SIZE, DWORD, BOOL) {}

void CBaseObj::DrawHandleDragTracker(CDC*, int, SIZE, DWORD, DWORD, BOOL) {}

void CBaseObj::DrawHandles(CDC* pDC, int zoom, BOOL printMode)
{
    CRect rect;
    GetVisibleRect(rect, printMode);
    // The visible rectangle is scaled by zoom before the handles are drawn around it.
    ScaleRectByZoom(rect, zoom);
    DrawRectHandles(pDC, rect);
}

// --- Hit tests and rectangles -------------------------------------------------------------------

BOOL CBaseObj::HitTest(POINT point, int tolerance, BOOL printMode, BOOL outlineOnly) const
{
    CRect rect;
    GetVisibleRect(rect, printMode);
    // An unfilled object tested by outline only is hit only near its edges; any other object is
    // hit anywhere within tolerance of its rectangle.
    if (!m_bFill && outlineOnly)
        return HitTestRectEdge(rect, point, tolerance) != 0;
    return PointInRectWithTolerance(rect, point, tolerance);
}

BOOL CBaseObj::HitTestHandles(int zoom, POINT point, UINT, int, DWORD& hitCode, DWORD& partWord, CPoint& handlePoint,
                              BOOL printMode) const
{
    CRect r;
    GetVisibleRect(r, printMode);
    // The rectangle is zoomed before the test, so the point is compared in zoomed coordinates.
    ScaleRectByZoom(r, zoom);
    return HitTestRectHandles(r, point, hitCode, partWord, handlePoint);
}

BOOL CBaseObj::HitTestRectHandles(const CRect& r, POINT point, DWORD& hitCode, DWORD& partWord, CPoint& handlePoint)
{
    hitCode = 0;
    // Both outputs start at zero, so a miss leaves them at zero. handlePoint is set only when a
    // handle is hit.
    partWord = 0;
    for (const RectHandle& handle : GetRectHandles(r)) {
        // The first handle within HANDLE_HALF_SIZE of the point wins, and its code is OR-ed into
        // hitCode.
        if (PointNearPoint(handle.centre, point, HANDLE_HALF_SIZE)) {
            hitCode |= handle.code;
            handlePoint = handle.centre;
            return TRUE;
        }
    }
    // With no handle hit, a point within HANDLE_HALF_SIZE of the rectangle hits the body.
    if (!PointInRectWithTolerance(r, point, HANDLE_HALF_SIZE))
        return FALSE;
    hitCode |= HIT_BODY;
    return TRUE;
}

void CBaseObj::GetVisibleRect(CRect& rect, BOOL) const
{
    rect = m_rect;
}

void CBaseObj::GetPartRect(CRect& rect, BOOL, DWORD) const
{
    rect.SetRectEmpty();
}

void CBaseObj::GetRedrawRect(CRect& rect, int zoom, BOOL printMode) const
{
    GetVisibleRect(rect, printMode);
    // The redraw area covers the handles and, when a shadow is drawn, the largest shadow.
    GrowByRedrawMargins(rect, zoom, HasShadow(printMode));
}

void CBaseObj::FillShadowFigure(CDC* pDC, int zoom, const std::function<void(CDC*, POINT)>& figure) const
{
    CSize offset;
    GetShadowOffset(offset);
    CPoint shift(offset);
    ScalePointByZoom(shift, zoom);
    CPen* oldPen = pDC->GetCurrentPen();
    CBrush* oldBrush = pDC->GetCurrentBrush();
    CBrush shadowBrush(m_crShadow);
    // The figure is drawn with the null pen and the shadow brush at the zoomed shadow shift. The
    // old pen and brush are put back before shadowBrush goes out of scope.
    pDC->SelectStockObject(NULL_PEN);
    pDC->SelectObject(&shadowBrush);
    figure(pDC, shift);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}

void CBaseObj::GrowByRedrawMargins(CRect& rect, int zoom, BOOL withShadow) const
{
    // The margin is two half-handles in zoomed units, converted back to the object's own units.
    // Its height is passed as negative, as every size in this class is, because y grows upward.
    int margin = 2 * HANDLE_HALF_SIZE;
    UnscaleValueByZoom(margin, zoom);
    GrowRedrawRect(rect, CSize(margin, -margin));
    if (withShadow) {
        CSize shadow;
        // The largest shadow offset is used here, not this object's own depth.
        GetMaxShadowOffset(shadow);
        GrowRedrawRect(rect, shadow);
    }
}

void CBaseObj::GetFullRedrawRect(CRect& rect, int zoom, BOOL printMode) const
{
    // In the base class the full redraw area is the same as the redraw area.
    GetRedrawRect(rect, zoom, printMode);
}

BOOL CBaseObj::IsInsideRect(const CRect& rect, BOOL printMode) const
{
    CRect visible;
    GetVisibleRect(visible, printMode);
    return RectInRectWithTolerance(visible, rect, 0);
}

void CBaseObj::GetWholeVisibleRect(CRect& rect, BOOL printMode) const
{
    // A hidden object has an empty rectangle. Otherwise the result is m_rect itself, not the
    // result of GetVisibleRect.
    if (IsHiddenIn(printMode))
        rect.SetRectEmpty();
    else
        rect = m_rect;
}

void CBaseObj::GetWholeRedrawRect(CRect& rect, int zoom, BOOL printMode) const
{
    // The base GetRedrawRect is called by name, as CBaseObj::IsInsideRect is below, so overrides
    // in derived classes play no part.
    if (IsHiddenIn(printMode))
        rect.SetRectEmpty();
    else
        CBaseObj::GetRedrawRect(rect, zoom, printMode);
}

BOOL CBaseObj::IsWholeInsideRect(const CRect& rect, BOOL printMode) const
{
    return !IsHiddenIn(printMode) && CBaseObj::IsInsideRect(rect, printMode);
}

// --- Moving and resizing ------------------------------------------------------------------------

void CBaseObj::MoveBy(SIZE offset, DWORD flags)
{
    // Flags at or above this value move only the parts. Below it, the parts move with HIT_PARTS
    // added, and the rectangle is then shifted and normalized.
    if (flags >= 0x10000000) {
        MoveParts(offset, flags);
        return;
    }
    MoveParts(offset, flags | HIT_PARTS);
    // Shifting by the offset and then normalizing keeps top as the larger y.
    NormalizeRect(m_rect + offset);
}

void CBaseObj::MoveParts(SIZE, DWORD) {}

void CBaseObj::MoveAll(SIZE offset)
{
    // Moving the whole object goes through MoveBy as a body hit.
    MoveBy(offset, HIT_BODY);
}

void CBaseObj::MoveAllParts(SIZE offset)
{
    MoveParts(offset, HIT_PARTS);
}

void CBaseObj::ResizeByHandle(SIZE offset, DWORD hitCode)
{
    if (!(hitCode & HIT_HANDLE))
        return;
    // The resize edits a copy and then normalizes it, so dragging an edge past the opposite one
    // flips the rectangle. Example: left 0, right 100, right handle dragged by -150 gives right
    // -50, which is stored as left -50, right 0.
    CRect rect = m_rect;
    ApplyResizeHandleOffset(rect, offset, hitCode);
    NormalizeRect(rect);
}

void CBaseObj::GetMinimumSize(CSize& size) const
{
    size = CSize(0, 0);
}

void CBaseObj::MapToRect(const CRect& oldFrame, const CRect& newFrame)
{
    // Each corner is mapped on its own from the old frame to the new one.
    CPoint topLeft = m_rect.TopLeft();
    CPoint bottomRight = m_rect.BottomRight();
    MapPointBetweenRects(topLeft, oldFrame, newFrame);
    MapPointBetweenRects(bottomRight, oldFrame, newFrame);
    m_rect = CRect(topLeft, bottomRight);
}

void CBaseObj::ApplyHandleDrag(SIZE, DWORD, DWORD) {}

// --- Lifetime and attribute copies --------------------------------------------------------------

void CBaseObj::DestroyObject()
{
    // The object must have been allocated with new, and no pointer to it may be used after this
    // call.
    delete this;
}

void CBaseObj::CopySizeFrom(const CBaseObj& other)
{
    SetSizeFromTopLeft(other.GetSize());
}

void CBaseObj::CopyAttributes(const CBaseObj& other)
{
    // Pen, fill, flags and shadow are copied; the rectangle, kind, id and link id are not.
    m_nPenStyle = other.m_nPenStyle;
    m_crPen = other.m_crPen;
    m_nPenWidth = other.m_nPenWidth;
    m_bFill = other.m_bFill;
    m_crFill = other.m_crFill;
    m_bHideDefine = other.m_bHideDefine;
    m_bCanDelete = other.m_bCanDelete;
    m_wShadowDepth = other.m_wShadowDepth;
    m_crShadow = other.m_crShadow;
}

void CBaseObj::VisitDefaultKeys(DefaultKeys& keys)
{
    // The same visitor loads or saves, so each key and its field stay paired in a single list.
    keys.Number("PenStyle", m_nPenStyle);
    keys.Number("PenColor", m_crPen);
    keys.Number("PenWidth", m_nPenWidth);
    keys.Number("Fill", m_bFill);
    keys.Number("FillColor", m_crFill);
    keys.Number("HideDefine", m_bHideDefine);
    keys.Number("CanDelete", m_bCanDelete);
    keys.Number("ObjShadow", m_wShadowDepth);
    keys.Number("ObjShadowColor", m_crShadow);
}

void CBaseObj::PrepareDefaultsCarrier(CRegItemObj& carrier) const
{
    // A section the caller already set is kept; only an empty one is filled from
    // GetProfileSection.
    if (carrier.GetSection().IsEmpty()) {
        CString section;
        carrier.SetSection(GetProfileSection(section));
    }
}

void CBaseObj::LoadDefaultAttributes(CRegItemObj& carrier)
{
    PrepareDefaultsCarrier(carrier);
    DefaultKeys keys(carrier, DefaultKeys::Direction::Load);
    VisitDefaultKeys(keys);
    // Loading also reads a default size through the keys, starting from the current size, and then
    // resizes from the top-left corner. Saving writes no size keys.
    CSize size = GetSize();
    keys.Number("SizeObjDefCx", size.cx);
    keys.Number("SizeObjDefCy", size.cy);
    SetSizeFromTopLeft(size);
}

void CBaseObj::SaveDefaultAttributes(CRegItemObj& carrier)
{
    PrepareDefaultsCarrier(carrier);
    DefaultKeys keys(carrier, DefaultKeys::Direction::Save);
    VisitDefaultKeys(keys);
}

BOOL CBaseObj::ClearNumber(DWORD)
{
    return FALSE;
}

// --- Attribute setters --------------------------------------------------------------------------

int CBaseObj::SetPenStyle(int style)
{
    return m_nPenStyle = style;
}

COLORREF CBaseObj::SetPenColor(COLORREF color)
{
    return m_crPen = color;
}

int CBaseObj::SetPenWidth(int width)
{
    return m_nPenWidth = width;
}

BOOL CBaseObj::SetFill(BOOL fill)
{
    return m_bFill = fill;
}

BOOL CBaseObj::ToggleFill()
{
    return m_bFill = !m_bFill;
}

COLORREF CBaseObj::SetFillColor(COLORREF color)
{
    return m_crFill = color;
}

BOOL CBaseObj::SetHideDefine(BOOL hide)
{
    return m_bHideDefine = hide;
}

BOOL CBaseObj::ToggleHideDefine()
{
    return m_bHideDefine = !m_bHideDefine;
}

void CBaseObj::ResetAsCopy()
{
    // A copy becomes deletable again, whatever the original allowed.
    m_bCanDelete = TRUE;
}

BOOL CBaseObj::SetCanDelete(BOOL canDelete)
{
    return m_bCanDelete = canDelete;
}

BOOL CBaseObj::ToggleCanDelete()
{
    return m_bCanDelete = !m_bCanDelete;
}

WORD CBaseObj::SetShadowDepth(WORD depth)
{
    return m_wShadowDepth = depth;
}

COLORREF CBaseObj::SetShadowColor(COLORREF color)
{
    return m_crShadow = color;
}

void CBaseObj::SetLinkObjectId(WORD objectId)
{
    m_wLinkObjectId = objectId;
}

// --- Shadow, number and sizes -------------------------------------------------------------------

void CBaseObj::GetShadowOffset(CSize& offset) const
{
    // The shadow falls right and down: a depth of 6 gives (6, -6), because y grows upward.
    offset = CSize(m_wShadowDepth, -int(m_wShadowDepth));
}

void CBaseObj::GetMaxShadowOffset(CSize& offset) const
{
    offset = CSize(baseobj::kMaxShadowDepth, -baseobj::kMaxShadowDepth);
}

BOOL CBaseObj::HasShadow(BOOL printMode) const
{
    // A shadow counts only when printMode is set, the object is filled and its depth is above
    // zero.
    return printMode && m_bFill && m_wShadowDepth > 0;
}

void CBaseObj::GetNumber(CString& number) const
{
    number.Empty();
}

BOOL CBaseObj::ResetToStandardSize()
{
    CSize size;
    GetStandardSize(size);
    // The result says whether the size actually changed.
    return ResetSizeTo(size);
}

void CBaseObj::GetStandardSize(CSize& size) const
{
    // 240 units wide and 160 units down, held as a negative height.
    size = CSize(240, -160);
}

BOOL CBaseObj::ResetToDefaultSize()
{
    CSize size;
    GetDefaultSize(size);
    return ResetSizeTo(size);
}

BOOL CBaseObj::ResetSizeTo(SIZE size)
{
    // FALSE when the object already has that size, so the caller can tell that nothing changed.
    if (CSize(size) == GetSize())
        return FALSE;
    SetSizeFromTopLeft(size);
    return TRUE;
}

void CBaseObj::GetDefaultSize(CSize& size) const
{
    ObjectServices* services = GetObjectServices();
    // The size of the default prototype the services find for this object. The object's own size
    // is used when there are no services, no prototype, or a prototype that is not a CBaseObj.
    const CBaseObj* prototype = services ? DYNAMIC_DOWNCAST(CBaseObj, services->FindDefaultPrototype(this)) : nullptr;
    size = (prototype ? prototype : this)->GetSize();
}

// --- In-place text editing ----------------------------------------------------------------------

BOOL CBaseObj::CanEditText(CBaseDoc*, DWORD, DWORD) const
{
    return TRUE;
}

UINT CBaseObj::GetEditCommand(CBaseDoc*, DWORD, DWORD) const
{
    return 0;
}

BOOL CBaseObj::BeginEdit(CDC*, int, CFloatEdit*&, CWnd*, UINT, DWORD, const LOGFONT*, DWORD)
{
    return FALSE;
}

BOOL CBaseObj::EndEdit(CFloatEdit*&, DWORD)
{
    return FALSE;
}

// --- Spreadsheet export -------------------------------------------------------------------------

BOOL CBaseObj::IsExportKind(DWORD) const
{
    return FALSE;
}

BOOL CBaseObj::HasText() const
{
    return FALSE;
}

BOOL CBaseObj::ExportExcelRow(CExcelDispatch*, long&, long&, DWORD, CObject*)
{
    return FALSE;
}

BOOL CBaseObj::HasInterfaceData() const
{
    return FALSE;
}

BOOL CBaseObj::ExportInterfaceRows(CExcelDispatch*, CExcelDispatch*, long&, long&, DWORD, CObject*)
{
    return FALSE;
}

// --- Connection points and line geometry --------------------------------------------------------

DWORD CBaseObj::GetQuadrantSide(POINT point) const
{
    const CRect& r = m_rect;
    if (r.left == r.right) {
        // The limit of the diagonals as the width shrinks to nothing: they turn vertical, so the
        // side is chosen by x, and a point on the line itself by where its y lies.
        if (point.x != r.left)
            return point.x > r.left ? SIDE_RIGHT : SIDE_LEFT;
        // Example: a line at x 50 from bottom 0 to top 100. The point (50, -10) gives bottom, (50,
        // 40) gives left and (50, 120) gives top.
        return point.y < r.bottom ? SIDE_BOTTOM : point.y < r.top ? SIDE_LEFT : SIDE_TOP;
    }
    // The first diagonal runs from (left, top) with this slope and the second from (left, bottom)
    // with the opposite slope. The differences are taken in 64 bits, so extreme coordinates cannot
    // overflow before the conversion.
    const float slope = float(std::int64_t(r.top) - r.bottom) / float(std::int64_t(r.left) - r.right);
    const float dx = float(std::int64_t(point.x) - r.left);
    // Truncated toward zero as the integer y of each diagonal at the point's x.
    const double firstY = std::trunc(double(slope * dx + float(r.top)));
    const double secondY = std::trunc(double(-slope * dx + float(r.bottom)));
    const bool belowFirst = point.y < firstY;
    const bool belowSecond = point.y < secondY;
    // Example with left 0, top 100, right 200, bottom 0, so the slope is -0.5. (100, 20) lies
    // below both diagonals, which are at 50 there, so it gets bottom. (180, 50) lies below only
    // the second (90; the first is at 10), so it gets right. (20, 50) lies below only the first
    // (90; the second is at 10), so it gets left. (100, 80) lies above both, so it gets top.
    if (belowFirst && belowSecond)
        return SIDE_BOTTOM;
    if (belowSecond)
        return SIDE_RIGHT;
    if (belowFirst)
        return SIDE_LEFT;
    return SIDE_TOP;
}

CPoint& CBaseObj::GetConnectionPoint(CPoint& out, POINT point) const
{
    // The side the point faces picks the middle of that side. The default case is the right side.
    switch (GetQuadrantSide(point)) {
    case SIDE_TOP: GetTopCenter(out); break;
    case SIDE_BOTTOM: GetBottomCenter(out); break;
    case SIDE_LEFT: GetLeftCenter(out); break;
    default: GetRightCenter(out); break;
    }
    return out;
}

CPoint& CBaseObj::GetFacingSidePoint(CPoint& out, POINT point) const
{
    // The point is moved straight onto the side it faces and keeps its other coordinate. With the
    // rectangle above, (180, 50) gives (200, 50).
    out = point;
    switch (GetQuadrantSide(point)) {
    case SIDE_TOP: out.y = m_rect.top; break;
    case SIDE_BOTTOM: out.y = m_rect.bottom; break;
    case SIDE_LEFT: out.x = m_rect.left; break;
    default: out.x = m_rect.right; break;
    }
    return out;
}

BOOL CBaseObj::FindObjectText(const CString&, BOOL) const
{
    return FALSE;
}

BOOL CBaseObj::ReplaceObjectText(const CString&, const CString&, BOOL)
{
    return FALSE;
}

BOOL CBaseObj::GetHorzLineAtDepth(int depth, CPoint& leftPoint, CPoint& rightPoint) const
{
    // The depth counts down from the top as zero or negative, and must not go past the negative
    // height. For top 100, bottom 0, depths from 0 down to -100 give a line, and any other depth
    // gives FALSE.
    if (depth > 0 || depth < m_rect.Height())
        return FALSE;
    leftPoint = CPoint(m_rect.left, m_rect.top + depth);
    rightPoint = CPoint(m_rect.right, m_rect.top + depth);
    return TRUE;
}

void CBaseObj::GetConnectSideSpan(DWORD sideFlags, POINT, CRect& span) const
{
    // Top or bottom gives the horizontal span from left to right, with top and bottom left at
    // zero. Left or right gives the vertical span. Top or bottom takes precedence, and no flags
    // leaves the span empty.
    span.SetRectEmpty();
    if (sideFlags & (SIDE_TOP | SIDE_BOTTOM)) {
        span.left = m_rect.left;
        span.right = m_rect.right;
    } else if (sideFlags & (SIDE_LEFT | SIDE_RIGHT)) {
        span.top = m_rect.top;
        span.bottom = m_rect.bottom;
    }
}

void CBaseObj::GetRelArrowStartPoint(CPoint& out, POINT from, POINT to, int arrowKind, BOOL flag) const
{
    out = from;
    // Kind 1 without the flag, and kind 4, start on the bottom edge at from.x. Kind 1 with the
    // flag starts on the right edge. Every other kind starts on the left edge when from.x is
    // greater than to.x, and on the right edge otherwise, at from.y.
    if ((arrowKind == 1 && !flag) || arrowKind == 4)
        out.y = m_rect.bottom;
    else if (arrowKind == 1)
        out.x = m_rect.right;
    else
        out.x = from.x > to.x ? m_rect.left : m_rect.right;
}

void CBaseObj::GetRelArrowEndPoint(CPoint& out, POINT from, POINT to, int arrowKind, BOOL) const
{
    out = to;
    // Kind 4 ends on the left or right edge: the right edge when from.x is greater than to.x,
    // otherwise the left edge. Kind 3 ends at the top-left corner. Every other kind ends on the
    // top edge at to.x.
    if (arrowKind == 4)
        out.x = from.x > to.x ? m_rect.right : m_rect.left;
    else if (arrowKind == 3)
        out = m_rect.TopLeft();
    else
        out.y = m_rect.top;
}

void CBaseObj::GetTopCenter(CPoint& out) const
{
    out = CPoint(m_rect.left + m_rect.Width() / 2, m_rect.top);
}

void CBaseObj::GetBottomCenter(CPoint& out) const
{
    out = CPoint(m_rect.left + m_rect.Width() / 2, m_rect.bottom);
}

void CBaseObj::GetRightCenter(CPoint& out) const
{
    out = CPoint(m_rect.right, m_rect.top + m_rect.Height() / 2);
}

void CBaseObj::GetLeftCenter(CPoint& out) const
{
    out = CPoint(m_rect.left, m_rect.top + m_rect.Height() / 2);
}

void CBaseObj::GetSideCenterToward(CPoint& out, POINT first, POINT second) const
{
    // The left middle when first lies to the right of second, otherwise the right middle;
    // GetSideCenterAway picks the opposite.
    if (first.x > second.x)
        GetLeftCenter(out);
    else
        GetRightCenter(out);
}

void CBaseObj::GetSideCenterAway(CPoint& out, POINT first, POINT second) const
{
    if (first.x > second.x)
        GetRightCenter(out);
    else
        GetLeftCenter(out);
}

void CBaseObj::GetStartConnectionPoint(CPoint& out, POINT first, POINT second, DWORD sideFlags) const
{
    // Top wins over bottom, and bottom over the sides. With no side flag, out is left unchanged.
    if (sideFlags & SIDE_TOP)
        GetTopCenter(out);
    else if (sideFlags & SIDE_BOTTOM)
        GetBottomCenter(out);
    else if (sideFlags & (SIDE_LEFT | SIDE_RIGHT))
        GetSideCenterToward(out, first, second);
}

void CBaseObj::GetEndConnectionPoint(CPoint& out, POINT first, POINT second, DWORD sideFlags) const
{
    if (sideFlags & SIDE_TOP)
        GetTopCenter(out);
    else if (sideFlags & SIDE_BOTTOM)
        GetBottomCenter(out);
    else if (sideFlags & (SIDE_LEFT | SIDE_RIGHT))
        GetSideCenterAway(out, first, second);
}

BOOL CBaseObj::IsInRegion(const CRgn& region) const
{
    const CRect& r = m_rect;
    // Only the four corners are tested against the region.
    return region.PtInRegion(r.left, r.top) && region.PtInRegion(r.right, r.top) &&
           region.PtInRegion(r.left, r.bottom) && region.PtInRegion(r.right, r.bottom);
}

// --- Plain members ------------------------------------------------------------------------------

void CBaseObj::NormalizeRect(const RECT& rect)
{
    m_rect = GetNormalizedRect(rect);
}

void CBaseObj::SetSizeFromTopLeft(SIZE size)
{
    // Sizes come from the profile too, so the far corner is computed wide and held in range.
    NormalizeRect(CRect(m_rect.left, m_rect.top, HoldObjectCoordinate(std::int64_t(m_rect.left) + size.cx),
                        HoldObjectCoordinate(std::int64_t(m_rect.top) + size.cy)));
}

DWORD CBaseObj::HitTestSides(POINT point, int tolerance) const
{
    const CRect& r = m_rect;
    // Outside the tolerance box no side can match. A point near a corner sets both sides that meet
    // there.
    if (!PointInRectWithTolerance(r, point, tolerance))
        return 0;
    DWORD sides = 0;
    if (PointNearSegment({r.left, r.top}, {r.right, r.top}, point, tolerance))
        sides |= SIDE_TOP;
    if (PointNearSegment({r.left, r.bottom}, {r.right, r.bottom}, point, tolerance))
        sides |= SIDE_BOTTOM;
    if (PointNearSegment({r.left, r.top}, {r.left, r.bottom}, point, tolerance))
        sides |= SIDE_LEFT;
    if (PointNearSegment({r.right, r.top}, {r.right, r.bottom}, point, tolerance))
        sides |= SIDE_RIGHT;
    return sides;
}

void CBaseObj::GetArrowEndRange(int arrowKind, BOOL firstFlag, POINT point, CRect& range, BOOL secondFlag) const
{
    bool vertical;
    // Kinds 1 to 4 choose a vertical or horizontal span from the flags. Any other kind takes the
    // span of the sides that the point lies within 5 of.
    switch (arrowKind) {
    case 1: vertical = firstFlag && secondFlag; break;
    case 2: vertical = firstFlag; break;
    case 3: vertical = true; break;
    case 4: vertical = !firstFlag; break;
    default: GetConnectSideSpan(HitTestSides(point, 5), point, range); return;
    }
    // A vertical range spans top to bottom with x left at zero; a horizontal one spans left to
    // right with y left at zero.
    range.SetRectEmpty();
    if (vertical) {
        range.top = m_rect.top;
        range.bottom = m_rect.bottom;
    } else {
        range.left = m_rect.left;
        range.right = m_rect.right;
    }
}
