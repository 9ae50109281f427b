// Arranging the selected objects as a set: drawing order, aligned edges, even spacing, cascades,
// equal sizes and centring, each one undo step; selecting everything, and redrawing everything.
//
// Geometry is in 0.1 mm with y up (a rectangle's top is its larger y). Every rectangle is an
// object's visible rectangle in the view's mode, and every change goes through the document's
// move-or-resize, which records it once and lets relation arrows follow a moved box.
#include "view/BaseView.h"

#include "document/BaseDoc.h"
#include "document/FollowBatch.h"
#include "document/UndoStep.h"
#include "foundation/CommandIds.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace BaseViewArrange {

// A selected box or line object with its visible rectangle.
struct Placed
{
    CObject* object;
    CRect rect;
};

std::vector<Placed> CollectPlaced(const CObList& selection, BOOL printMode)
{
    std::vector<Placed> placed;
    for (POSITION pos = selection.GetHeadPosition(); pos;) {
        CObject* object = selection.GetNext(pos);
        CRect rect;
        if (DrawObjects::GetVisibleRect(object, rect, printMode))
            placed.push_back({object, rect});
    }
    return placed;
}

// The align edges: which side of the rectangle, and whether the reference is the largest value.
struct AlignEdge
{
    // Looked up by AlignSelection; a mode with no entry in kAlignEdges makes it return without
    // moving anything.
    UINT mode;
    // A pointer to member, so one loop can read and compare any of the four edges of each
    // rectangle.
    LONG CRect::*side;
    // Chooses whether the shift goes into the offset's cx (left, right) or its cy (top, bottom).
    bool horizontal;
    // With y up, the right and top references take the largest value and the left and bottom
    // references take the smallest, so every object moves towards the outermost edge.
    bool largest;
};

constexpr AlignEdge kAlignEdges[] = {
    {ARRANGE_ALIGN_LEFT, &CRect::left, true, false},
    {ARRANGE_ALIGN_RIGHT, &CRect::right, true, true},
    {ARRANGE_ALIGN_TOP, &CRect::top, false, true},
    {ARRANGE_ALIGN_BOTTOM, &CRect::bottom, false, false},
};

// The arrange commands and the operation and mode each runs.
struct ArrangeCommand
{
    // Compared with the id that OnArrangeCommand receives; the ids in the table are distinct, so
    // at most one entry runs.
    UINT id;
    // One of the four CBaseView arrange members, always called through RunArrangement so that it
    // runs inside one undo step.
    void (CBaseView::*arrange)(UINT);
    UINT mode;
};

// An id that the message map routes here but that has no entry does nothing.
const ArrangeCommand kArrangeCommands[] = {
    {ID_ALIGN_LEFT, &CBaseView::AlignSelection, ARRANGE_ALIGN_LEFT},
    {ID_ALIGN_RIGHT, &CBaseView::AlignSelection, ARRANGE_ALIGN_RIGHT},
    {ID_ALIGN_TOP, &CBaseView::AlignSelection, ARRANGE_ALIGN_TOP},
    {ID_ALIGN_BOTTOM, &CBaseView::AlignSelection, ARRANGE_ALIGN_BOTTOM},
    {ID_SPACE_VERTICAL, &CBaseView::DistributeSelection, ARRANGE_SPACE_VERTICAL},
    {ID_SPACE_HORIZONTAL, &CBaseView::DistributeSelection, ARRANGE_SPACE_HORIZONTAL},
    {ID_CASCADE_FROM_TOP_LEFT, &CBaseView::DistributeSelection, ARRANGE_CASCADE_DOWN},
    {ID_CASCADE_FROM_TOP_RIGHT, &CBaseView::DistributeSelection, ARRANGE_CASCADE_UP},
    {ID_SAME_WIDTH, &CBaseView::MakeSelectionSameSize, ARRANGE_SAME_WIDTH},
    {ID_SAME_HEIGHT, &CBaseView::MakeSelectionSameSize, ARRANGE_SAME_HEIGHT},
    {ID_SAME_SIZE, &CBaseView::MakeSelectionSameSize, ARRANGE_SAME_SIZE},
    {ID_CENTER_HORIZONTAL, &CBaseView::CenterSelection, ARRANGE_CENTER_HORIZONTAL},
    {ID_CENTER_VERTICAL, &CBaseView::CenterSelection, ARRANGE_CENTER_VERTICAL},
};

// The working order of spacing and cascades. Across (and for the cascades) by left edge, from
// the smallest; down by top, from the largest. An object equal to the tail goes after it, one
// equal to an inner object before it.
std::vector<Placed> SortForSpacing(const std::vector<Placed>& placed, UINT mode)
{
    // Only vertical spacing sorts by top; horizontal spacing and both cascades sort by left edge.
    const bool down = mode == ARRANGE_SPACE_VERTICAL;
    // Whether a comes before b.
    auto before = [down](const CRect& a, const CRect& b) { return down ? a.top > b.top : a.left < b.left; };
    std::vector<Placed> sorted;
    for (const Placed& p : placed) {
        // An insertion sort that keeps each object's selection order among equals. For example,
        // lefts 30, 10, 20 give [30], then [10, 30], then [10, 20, 30].
        if (sorted.empty() || !before(p.rect, sorted.back().rect)) {
            sorted.push_back(p);
            continue;
        }
        // This search always finds a position, because p sorts strictly before the tail, so the
        // tail itself satisfies the test.
        const auto at =
            std::find_if(sorted.begin(), sorted.end(), [&](const Placed& q) { return !before(q.rect, p.rect); });
        sorted.insert(at, p);
    }
    return sorted;
}

// The centre of a y-up rectangle, halves truncated.
CPoint CentreOf(const CRect& rect)
{
    // With y up, Height() is negative, so this moves down from the top. For example, top 100 and
    // bottom 41 give Height -59, half -29 after truncation towards zero, and a centre y of 71.
    return CPoint(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
}

} // namespace BaseViewArrange

// --- Drawing order ------------------------------------------------------------------------------

BOOL CBaseView::ChangeObjectZOrder(CObject* object, UINT mode)
{
    // FALSE reports that nothing moved, which ChangeSelectionZOrder uses to skip the redraw.
    if (!object || mode == 0)
        return FALSE;
    return GetDocument()->ChangeZOrder(object, mode);
}

void CBaseView::OnBringForward()
{
    ChangeSelectionZOrder(ZORDER_FORWARD);
}

void CBaseView::OnSendBackward()
{
    ChangeSelectionZOrder(ZORDER_BACKWARD);
}

void CBaseView::OnBringToFront()
{
    ChangeSelectionZOrder(ZORDER_TO_FRONT);
}

void CBaseView::OnSendToBack()
{
    ChangeSelectionZOrder(ZORDER_TO_BACK);
}

void CBaseView::ChangeSelectionZOrder(UINT mode)
{
    CBaseDoc* doc = GetDocument();
    // Returning here, before the undo step is opened, leaves no empty step behind for a read-only
    // document or an empty selection.
    if (doc->IsReadOnly() || m_selection.IsEmpty())
        return;
    // Every z-order change below is recorded under this one step; if the step cannot open, nothing
    // is changed.
    CUndoStep step(doc);
    if (!step.IsOpen())
        return;
    BOOL moved = FALSE;
    // A mode without the ZORDER_ALL bit moves only the last selected object; its enable rule asks
    // for a single selection.
    if (!(mode & ZORDER_ALL)) {
        moved = ChangeObjectZOrder(GetLastSelected(), mode);
    } else {
        // To the front first to last, to the back last to first: the moved objects end in
        // selection order, the first selected furthest back. One that cannot move (already in
        // place) is passed over, so that the others still move.
        const bool lastToFirst = mode == ZORDER_TO_BACK;
        POSITION pos = lastToFirst ? m_selection.GetTailPosition() : m_selection.GetHeadPosition();
        while (pos) {
            CObject* object = lastToFirst ? m_selection.GetPrev(pos) : m_selection.GetNext(pos);
            moved |= ChangeObjectZOrder(object, mode);
        }
    }
    // When no object moved, no redraw is asked for.
    if (!moved)
        return;
    InvalidateSelection();
    UpdateAllViewsForSelection();
}

// --- The arrange commands -----------------------------------------------------------------------

void CBaseView::OnArrangeCommand(UINT id)
{
    for (const auto& command : BaseViewArrange::kArrangeCommands)
        if (command.id == id)
            RunArrangement(command.arrange, command.mode);
}

void CBaseView::RunArrangement(void (CBaseView::*arrange)(UINT), UINT mode)
{
    // The same guard and undo step as ChangeSelectionZOrder, so each arrangement is a single undo
    // step or no change at all.
    CBaseDoc* doc = GetDocument();
    if (doc->IsReadOnly() || m_selection.IsEmpty())
        return;
    CUndoStep step(doc);
    if (!step.IsOpen())
        return;
    // Held until the function returns, so it spans every move of the arrangement and both redraws.
    CFollowBatch batch(doc, this);
    // Invalidating both before and after the arrangement repaints the objects' old places as well
    // as their new ones.
    InvalidateSelection();
    UpdateAllViewsForSelection();
    (this->*arrange)(mode);
    InvalidateSelection();
    UpdateAllViewsForSelection();
}

void CBaseView::ArrangeObject(CObject* object, SIZE offset, DWORD hitCode, DWORD extra)
{
    // An object already in place gets no call, so it records no change.
    if (offset.cx == 0 && offset.cy == 0)
        return;
    const CSize size(offset);
    // hitCode and extra are passed through unchanged, and the offset is in the same print-mode
    // geometry the rectangles were collected in.
    GetDocument()->MoveOrResizeObject(object, ModePrint, &size, hitCode, extra);
}

void CBaseView::AlignSelection(UINT mode)
{
    const auto edge = std::find_if(std::begin(BaseViewArrange::kAlignEdges), std::end(BaseViewArrange::kAlignEdges),
                                   [mode](const BaseViewArrange::AlignEdge& e) { return e.mode == mode; });
    if (edge == std::end(BaseViewArrange::kAlignEdges))
        return;
    // Relation lines are dropped from the selection, so they are neither collected nor moved
    // themselves.
    DeselectKind(OBJKIND_RELLINE);
    const auto placed = BaseViewArrange::CollectPlaced(GetSelection(), ModePrint);
    if (placed.empty())
        return;
    // For example, align left with lefts 40, 10 and 25 gives a reference of 10 and shifts of -30,
    // 0 and -15; the zero shift is skipped.
    LONG reference = placed.front().rect.*edge->side;
    for (const auto& p : placed)
        reference = edge->largest ? std::max(reference, p.rect.*edge->side) : std::min(reference, p.rect.*edge->side);
    for (const auto& p : placed) {
        const LONG shift = reference - p.rect.*edge->side;
        ArrangeObject(p.object, edge->horizontal ? CSize(shift, 0) : CSize(0, shift), HIT_BODY, mode);
    }
}

void CBaseView::DistributeSelection(UINT mode)
{
    // Checked before the deselection, so an unknown mode leaves the selection as it was.
    if (mode != ARRANGE_SPACE_HORIZONTAL && mode != ARRANGE_SPACE_VERTICAL && mode != ARRANGE_CASCADE_DOWN &&
        mode != ARRANGE_CASCADE_UP)
        return;
    DeselectKind(OBJKIND_RELLINE);
    const auto sorted =
        BaseViewArrange::SortForSpacing(BaseViewArrange::CollectPlaced(GetSelection(), ModePrint), mode);
    const int n = int(sorted.size());
    // Objects without a visible rectangle were dropped, so an enabled command can still stop here.
    if (n < 2)
        return;
    LONG minLeft = sorted.front().rect.left, maxLeft = minLeft;
    LONG minTop = sorted.front().rect.top, maxTop = minTop;
    // The first and last objects bound the span; only the sizes of the objects before the last
    // take space from it.
    LONG widths = 0, heights = 0; // of all but the last object; heights are negative
    for (int i = 0; i < n; ++i) {
        const CRect& r = sorted[size_t(i)].rect;
        minLeft = std::min(minLeft, r.left), maxLeft = std::max(maxLeft, r.left);
        minTop = std::min(minTop, r.top), maxTop = std::max(maxTop, r.top);
        if (i < n - 1)
            widths += r.Width(), heights += r.Height();
    }
    // For example, lefts 0, 50 and 200 with widths 30 and 40 give (200 - 70) / 2 = 65. The lefts
    // become 0, 95 and 200. Integer division can leave the last object a few units off.
    const LONG gapX = (maxLeft - minLeft - widths) / (n - 1);
    // Both terms are negative. For example, tops 300, 200 and 100 with heights -50 and -40 give
    // (100 - 300 + 90) / 2 = -55, so the tops become 300, 195 and 100.
    const LONG gapY = (minTop - maxTop - heights) / (n - 1);
    const double stepX = double(maxLeft - minLeft) / (n - 1);
    // Negative whenever the tops differ, so adding it walks downwards.
    const double stepY = double(minTop - maxTop) / (n - 1);
    CRect previous;
    for (int i = 0; i < n; ++i) {
        const BaseViewArrange::Placed& p = sorted[size_t(i)];
        const LONG alongX = LONG(std::trunc(i * stepX));
        const LONG alongY = LONG(std::trunc(i * stepY));
        CSize offset(0, 0);
        switch (mode) {
        case ARRANGE_SPACE_HORIZONTAL:
            // The first object keeps its place, because its zero offset is skipped.
            if (i > 0)
                offset.cx = previous.right + gapX - p.rect.left;
            break;
        case ARRANGE_SPACE_VERTICAL:
            if (i > 0)
                offset.cy = previous.bottom + gapY - p.rect.top;
            break;
        // The cascade starts at the leftmost left and the largest top, then steps right and down.
        // For example, lefts spanning 0 to 90 and tops spanning 400 to 100 with four objects give
        // object 2 a left of 60 and a top of 200.
        case ARRANGE_CASCADE_DOWN: offset = CSize(minLeft + alongX - p.rect.left, maxTop + alongY - p.rect.top); break;
        // The cascade starts at the smallest top and steps right and up. With the same numbers,
        // object 2 gets a left of 60 and a top of 300.
        default: offset = CSize(minLeft + alongX - p.rect.left, minTop - alongY - p.rect.top); break;
        }
        ArrangeObject(p.object, offset, HIT_BODY, mode);
        // The rectangle is re-read after the move, so the next spacing step builds on where this
        // object actually ended; only the spacing cases read it.
        DrawObjects::GetVisibleRect(p.object, previous, ModePrint);
    }
}

void CBaseView::MakeSelectionSameSize(UINT mode)
{
    if (mode != ARRANGE_SAME_WIDTH && mode != ARRANGE_SAME_HEIGHT && mode != ARRANGE_SAME_SIZE)
        return;
    DeselectKind(OBJKIND_RELLINE);
    const auto placed = BaseViewArrange::CollectPlaced(GetSelection(), ModePrint);
    if (placed.empty())
        return;
    // Because heights are negative, taking the maximum picks the height nearest zero. For example,
    // heights -50 and -30 give -30, the shorter object, just as width takes the narrowest.
    LONG width = placed.front().rect.Width(), height = placed.front().rect.Height();
    for (const auto& p : placed)
        width = std::min(width, p.rect.Width()), height = std::max(height, p.rect.Height());
    for (const auto& p : placed) {
        // These are size changes, not positions: each axis changes only when the mode shares a bit
        // with that axis's flag.
        const CSize offset((mode & ARRANGE_SAME_WIDTH) ? width - p.rect.Width() : 0,
                           (mode & ARRANGE_SAME_HEIGHT) ? height - p.rect.Height() : 0);
        ArrangeObject(p.object, offset, HIT_HANDLE | mode, 0);
    }
}

void CBaseView::CenterSelection(UINT mode)
{
    if (mode != ARRANGE_CENTER_HORIZONTAL && mode != ARRANGE_CENTER_VERTICAL)
        return;
    DeselectKind(OBJKIND_RELLINE);
    const auto placed = BaseViewArrange::CollectPlaced(GetSelection(), ModePrint);
    // Once any box is selected, lines stop defining the bounds and are instead placed on the
    // centre.
    const bool anyBox = std::any_of(placed.begin(), placed.end(),
                                    [](const auto& p) { return DrawObjects::AsBoxObject(p.object) != nullptr; });
    // Lines count only in a selection of lines.
    auto counts = [anyBox](const BaseViewArrange::Placed& p) {
        return !anyBox || DrawObjects::AsBoxObject(p.object) != nullptr;
    };
    CRect bounds;
    BOOL any = FALSE;
    for (const auto& p : placed) {
        if (!counts(p))
            continue;
        bounds = any ? ViewGeometry::UnionYUp(bounds, p.rect) : p.rect;
        any = TRUE;
    }
    // This is also reached when nothing was collected.
    if (!any)
        return;
    // For example, bounds from left 0 to right 101 give a centre x of 50.
    const CPoint centre = BaseViewArrange::CentreOf(bounds);
    for (const auto& p : placed) {
        if (!counts(p)) {
            // A line among boxes is handed the centre itself: its point handles decide what
            // it does with it.
            const CSize target(centre.x, centre.y);
            GetDocument()->MoveOrResizeObject(p.object, ModePrint, &target, HIT_SHAPE_HANDLE | HIT_SIDE_TOP, mode);
            continue;
        }
        const CPoint own = BaseViewArrange::CentreOf(p.rect);
        // Centring vertically moves x only, and centring horizontally moves y only. For example, a
        // box with centre x 30 under a centre x of 50 shifts by 20.
        const CSize offset = mode == ARRANGE_CENTER_VERTICAL ? CSize(centre.x - own.x, 0) : CSize(0, centre.y - own.y);
        ArrangeObject(p.object, offset, HIT_BODY | HIT_SIDE_TOP, mode);
    }
}

// --- Enable rules -------------------------------------------------------------------------------

int CBaseView::CountSelectedNotArrows() const
{
    // Everything that is not a relation line counts, whether or not it has a visible rectangle.
    int count = 0;
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        count += DrawObjects::GetKind(m_selection.GetNext(pos)) != OBJKIND_RELLINE ? 1 : 0;
    return count;
}

void CBaseView::OnUpdateZOrderOne(CCmdUI* cmdUI)
{
    cmdUI->Enable(!IsDocReadOnly() && IsSingleSelection());
}

void CBaseView::OnUpdateZOrderAll(CCmdUI* cmdUI)
{
    cmdUI->Enable(!IsDocReadOnly() && HasSelection());
}

void CBaseView::OnUpdateAlign(CCmdUI* cmdUI)
{
    // Aligning, sizing and centring need at least two objects that are not arrows; spacing needs
    // three.
    cmdUI->Enable(!IsDocReadOnly() && IsMultipleSelection() && CountSelectedNotArrows() > 1);
}

void CBaseView::OnUpdateDistribute(CCmdUI* cmdUI)
{
    cmdUI->Enable(!IsDocReadOnly() && IsMultipleSelection() && CountSelectedNotArrows() > 2);
}

void CBaseView::OnUpdateNeedsObjects(CCmdUI* cmdUI)
{
    cmdUI->Enable(!GetDocument()->HasNoObjects());
}

// --- Select all and redraw ----------------------------------------------------------------------

void CBaseView::OnEditSelectAll()
{
    SelectAllWhere([](const CObject*) { return true; });
}

void CBaseView::OnSelectAllFileComps()
{
    SelectAllWhere([](const CObject* object) { return DrawObjects::GetKind(object) == OBJKIND_FILECOMP; });
}

void CBaseView::SelectAllWhere(const std::function<bool(const CObject*)>& wanted)
{
    EndInPlaceEditAndRefresh();
    const CObList* objects = GetDocument()->GetObjectList();
    // An empty document keeps the current selection; otherwise the selection is cleared even when
    // no object matches.
    if (objects->IsEmpty())
        return;
    ClearSelection();
    // Walking from the tail adds objects in reverse list order, which is the order that the
    // all-objects z-order commands follow.
    for (POSITION pos = objects->GetTailPosition(); pos;) {
        CObject* object = objects->GetPrev(pos);
        if (DrawObjects::IsDrawObject(object) && !IsHiddenHeaderObject(object) && wanted(object))
            AddToSelection(object);
    }
    Invalidate();
}

void CBaseView::OnRedrawAll()
{
    Invalidate(TRUE);
}

const MessageMap* CBaseView::GetArrangeMessageMap() const
{
    // Built once, on the first call. The command ranges rely on the ids running contiguously;
    // ID_SAME_SIZE is the last id of the first range, and the centre ids form a separate range.
    static const MessageMap map{
        GetMergeMessageMap(),
        {
            MapCommand(ID_ARRANGE_FORWARD, &CBaseView::OnBringForward),
            MapUpdate(ID_ARRANGE_FORWARD, &CBaseView::OnUpdateZOrderOne),
            MapCommand(ID_ARRANGE_BACKWARD, &CBaseView::OnSendBackward),
            MapUpdate(ID_ARRANGE_BACKWARD, &CBaseView::OnUpdateZOrderOne),
            MapCommand(ID_ARRANGE_TO_FRONT, &CBaseView::OnBringToFront),
            MapUpdate(ID_ARRANGE_TO_FRONT, &CBaseView::OnUpdateZOrderAll),
            MapCommand(ID_ARRANGE_TO_BACK, &CBaseView::OnSendToBack),
            MapUpdate(ID_ARRANGE_TO_BACK, &CBaseView::OnUpdateZOrderAll),
            MapCommandRange(ID_ALIGN_LEFT, ID_SAME_SIZE, &CBaseView::OnArrangeCommand),
            MapCommandRange(ID_CENTER_HORIZONTAL, ID_CENTER_VERTICAL, &CBaseView::OnArrangeCommand),
            MapUpdateRange(ID_ALIGN_LEFT, ID_ALIGN_BOTTOM, &CBaseView::OnUpdateAlign),
            MapUpdateRange(ID_SPACE_VERTICAL, ID_CASCADE_FROM_TOP_RIGHT, &CBaseView::OnUpdateDistribute),
            MapUpdateRange(ID_SAME_WIDTH, ID_SAME_SIZE, &CBaseView::OnUpdateAlign),
            MapUpdateRange(ID_CENTER_HORIZONTAL, ID_CENTER_VERTICAL, &CBaseView::OnUpdateAlign),
            MapCommand(ID_VIEW_REDRAW, &CBaseView::OnRedrawAll),
            MapUpdate(ID_VIEW_REDRAW, &CBaseView::OnUpdateNeedsObjects),
            MapCommand(ID_EDIT_SELECT_ALL, &CBaseView::OnEditSelectAll),
            MapUpdate(ID_EDIT_SELECT_ALL, &CBaseView::OnUpdateNeedsObjects),
            MapCommand(ID_SELECT_ALL_FILES, &CBaseView::OnSelectAllFileComps),
            MapUpdate(ID_SELECT_ALL_FILES, &CBaseView::OnUpdateNeedsObjects),
        }};
    return &map;
}
