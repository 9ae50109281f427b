/*
 * Sorts the box objects of a list into a second list by their top-left corners; objects
 * DrawObjects::AsBoxObject rejects are dropped, and any exception leaves the output empty with
 * FALSE.
 */
#include "model/ReadingOrder.h"

#include "foundation/ErrorReport.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"
#include "platform/afx/List.h"

#include <algorithm>
#include <vector>

namespace {

// A greater corner y comes first, then a smaller x: (1,50) precedes (0,20), and (3,50) precedes
// (9,50).
BOOL ReadsBefore(const CBaseObj* box, const CBaseObj* other)
{
    const CPoint corner = box->GetTopLeft();
    const CPoint otherCorner = other->GetTopLeft();
    return corner.y > otherCorner.y || (corner.y == otherCorner.y && corner.x < otherCorner.x);
}

} // namespace

BOOL SortObjectsByPosition(const CObList& input, CObList& output)
{
    output.RemoveAll();
    try {
        std::vector<CBaseObj*> boxes;
        for (POSITION pos = input.GetHeadPosition(); pos;)
            if (CBaseObj* box = DrawObjects::AsBoxObject(input.GetNext(pos)))
                boxes.push_back(box);
        // A stable sort keeps boxes with the same corner in their input order.
        std::stable_sort(boxes.begin(), boxes.end(), ReadsBefore);
        for (CBaseObj* box : boxes)
            output.AddTail(box);
        return TRUE;
    } catch (...) {
        ReportCurrentException(CString(u8"ﾒﾓﾘ不足のため、上右の整列処理ができません。"),
                               CString(u8"予期せぬｴﾗｰのため、上右の整列処理ができません。"));
        // A partially filled output is dropped.
        output.RemoveAll();
        return FALSE;
    }
}
