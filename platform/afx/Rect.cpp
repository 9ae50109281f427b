/*
 * Sets this rectangle to the intersection or the union of two RECTs and returns whether the result
 * is non-empty; an empty result leaves this rectangle empty.
 */
#include "platform/afx/Rect.h"

#include <algorithm>

bool CRect::IntersectRect(const RECT* a, const RECT* b)
{
    // (0,0,10,10) and (5,5,20,20) give (5,5,10,10); disjoint inputs give right below left, which
    // is empty.
    const CRect r(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                  std::min(a->bottom, b->bottom));
    if (r.IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    *this = r;
    return true;
}

bool CRect::UnionRect(const RECT* a, const RECT* b)
{
    const CRect ra(a), rb(b);
    if (ra.IsRectEmpty() && rb.IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    // An empty rectangle adds nothing to a union, so the other is taken unchanged.
    if (ra.IsRectEmpty()) {
        *this = rb;
        return true;
    }
    if (rb.IsRectEmpty()) {
        *this = ra;
        return true;
    }
    SetRect(std::min(ra.left, rb.left), std::min(ra.top, rb.top), std::max(ra.right, rb.right),
            std::max(ra.bottom, rb.bottom));
    return true;
}
