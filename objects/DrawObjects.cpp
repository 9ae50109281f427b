/*
 * Routes each operation on a drawing object to one of its two hierarchies: each function tries the
 * box downcast, then the line downcast, and calls the matching member, with a neutral result for
 * other classes. Clone copies an object through the copy constructor of its exact runtime class,
 * falling back to a table that RegisterClone fills. CloneDrawObject builds on Clone to make a copy
 * fit for a document. ReadObjectList reads an archived list, admitting only classes that
 * IsDrawObjectClass accepts.
 */
#include "objects/DrawObjects.h"

#include "objects/ArcObj.h"
#include "objects/BaseObj.h"
#include "objects/CnctObj.h"
#include "objects/DiamondObj.h"
#include "objects/EcntsObj.h"
#include "objects/ElliObj.h"
#include "objects/FarcObj.h"
#include "objects/OleDrawObj.h"
#include "objects/GroupObj.h"
#include "objects/NoteObj.h"
#include "objects/PolyObj.h"
#include "objects/PolygonObj.h"
#include "objects/RectObj.h"
#include "objects/StrgObj.h"
#include "platform/afx/Archive.h"
#include "platform/afx/Exception.h"
#include "platform/afx/List.h"

#include <memory>

#include <vector>

namespace drawobjects {

// One entry of the table: an exact runtime class and the function that copies it.
struct RegisteredClone
{
    const CRuntimeClass* runtimeClass;
    DrawObjects::CloneFunction clone;
};

std::vector<RegisteredClone>& RegisteredClones()
{
    // A function-local static built on first use, so a registration made while another file's
    // statics are initialized finds it ready.
    static std::vector<RegisteredClone> clones;
    return clones;
}

} // namespace drawobjects

namespace DrawObjects {

CBaseObj* AsBoxObject(CObject* object)
{
    // DYNAMIC_DOWNCAST answers null for a null pointer and for an object not derived from
    // CBaseObj.
    return DYNAMIC_DOWNCAST(CBaseObj, object);
}

const CBaseObj* AsBoxObject(const CObject* object)
{
    return DYNAMIC_DOWNCAST(CBaseObj, object);
}

CPolyObj* AsLineObject(CObject* object)
{
    return DYNAMIC_DOWNCAST(CPolyObj, object);
}

const CPolyObj* AsLineObject(const CObject* object)
{
    return DYNAMIC_DOWNCAST(CPolyObj, object);
}

BOOL IsDrawObject(const CObject* object)
{
    return AsBoxObject(object) != nullptr || AsLineObject(object) != nullptr;
}

BOOL IsDrawObjectClass(const CRuntimeClass* runtimeClass)
{
    // IsDerivedFrom accepts the class itself and all its subclasses, so derived classes are
    // admitted without being listed; a null class is refused.
    return runtimeClass && (runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CBaseObj)) ||
                            runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CPolyObj)));
}

WORD GetObjectId(const CObject* object)
{
    if (const CBaseObj* box = AsBoxObject(object))
        return box->GetObjectId();
    const CPolyObj* line = AsLineObject(object);
    return line ? line->GetObjectId() : 0;
}

BOOL GetCanDelete(const CObject* object)
{
    if (const CBaseObj* box = AsBoxObject(object))
        return box->GetCanDelete();
    const CPolyObj* line = AsLineObject(object);
    return line ? line->GetCanDelete() : TRUE;
}

void Destroy(CObject* object)
{
    // The box test comes first, so only a non-box reaches the line branch; null fails both
    // downcasts and ends in delete, which ignores it.
    if (CBaseObj* box = AsBoxObject(object))
        box->DestroyObject();
    else if (CPolyObj* line = AsLineObject(object))
        line->DestroyObject();
    else
        delete object;
}

CObject* Clone(const CObject* object)
{
    // Each class is copied by its exact class, so that no subclass is cut down.
    if (!object)
        return nullptr;
    // Runtime classes are compared exactly, not through IsKindOf, so a subclass never matches a
    // base class entry and the order of the tests does not matter.
    const CRuntimeClass* runtimeClass = object->GetRuntimeClass();
    if (runtimeClass == RUNTIME_CLASS(CGroupObj)) {
        // Only a group catches exceptions, because copying it copies its members; these two
        // failures become null, while any other exception, and any from the other classes, reaches
        // the caller.
        try {
            return new CGroupObj(*static_cast<const CGroupObj*>(object));
        } catch (const CNotSupportedException&) {
            return nullptr; // a member that cannot be copied
        } catch (const CUserException&) {
            return nullptr; // the user has been told
        }
    }
    if (runtimeClass == RUNTIME_CLASS(CRectObj))
        return new CRectObj(*static_cast<const CRectObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(CElliObj))
        return new CElliObj(*static_cast<const CElliObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(CArcObj))
        return new CArcObj(*static_cast<const CArcObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(CFarcObj))
        return new CFarcObj(*static_cast<const CFarcObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(CCnctObj))
        return new CCnctObj(*static_cast<const CCnctObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(CDiamondObj))
        return new CDiamondObj(*static_cast<const CDiamondObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(CPolygonObj))
        return new CPolygonObj(*static_cast<const CPolygonObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(CStrgObj))
        return new CStrgObj(*static_cast<const CStrgObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(COleDrawObj))
        return new COleDrawObj(*static_cast<const COleDrawObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(CNoteObj))
        return new CNoteObj(*static_cast<const CNoteObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(CEcntsObj))
        return new CEcntsObj(*static_cast<const CEcntsObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(CBaseObj))
        return new CBaseObj(*static_cast<const CBaseObj*>(object));
    if (runtimeClass == RUNTIME_CLASS(CPolyObj))
        return new CPolyObj(*static_cast<const CPolyObj*>(object));
    // Classes not built in are looked up in the registered table; a class found in neither gives
    // null.
    for (const drawobjects::RegisteredClone& registered : drawobjects::RegisteredClones())
        if (registered.runtimeClass == runtimeClass)
            return registered.clone(object);
    return nullptr;
}

void SetCanDelete(CObject* object, BOOL canDelete)
{
    // Objects of any other class are left as they are.
    if (CBaseObj* box = AsBoxObject(object))
        box->SetCanDelete(canDelete);
    else if (CPolyObj* line = AsLineObject(object))
        line->SetCanDelete(canDelete);
}

void ReadObjectList(CArchive& ar, CObList& list)
{
    // The list owns its objects, so a reference back to an object read before (which has its
    // owner) is refused.
    for (DWORD_PTR count = ar.ReadCount(); count > 0; --count) {
        // The unique_ptr holds the object until the list has taken it, so a throw from AddTail
        // deletes it instead of leaking it; release then hands ownership to the list. A count of
        // zero reads nothing.
        std::unique_ptr<CObject> object = ar.ReadNewObject(RUNTIME_CLASS(CObject), &IsDrawObjectClass);
        list.AddTail(object.get());
        object.release();
    }
}

void RegisterClone(const CRuntimeClass* runtimeClass, CloneFunction clone)
{
    // A class registered again gets its new function in place, so the table never lists a class
    // twice and Clone uses the latest registration.
    for (drawobjects::RegisteredClone& registered : drawobjects::RegisteredClones())
        if (registered.runtimeClass == runtimeClass) {
            registered.clone = clone;
            return;
        }
    drawobjects::RegisteredClones().push_back({runtimeClass, clone});
}

// --- The view's operations ----------------------------------------------------------------------

void Draw(CObject* object, CDC* pDC, int zoom, BOOL withHandles, BOOL printMode, const LOGFONT* font,
          DWORD displayOptions, CBaseDoc* document)
{
    if (CBaseObj* box = AsBoxObject(object))
        box->Draw(pDC, zoom, withHandles, printMode, font, displayOptions, document);
    else if (CPolyObj* line = AsLineObject(object))
        line->Draw(pDC, zoom, withHandles, printMode, font, displayOptions, document);
}

void DrawHandles(CObject* object, CDC* pDC, int zoom, BOOL printMode)
{
    if (CBaseObj* box = AsBoxObject(object))
        box->DrawHandles(pDC, zoom, printMode);
    else if (CPolyObj* line = AsLineObject(object))
        line->DrawHandles(pDC, zoom, printMode);
}

void DrawDragOutline(CObject* object, CDC* pDC, int zoom, SIZE offset, DWORD hitCode, DWORD index, BOOL printMode)
{
    CBaseObj* box = AsBoxObject(object);
    // The line downcast is only tried when the object is no box.
    CPolyObj* line = box ? nullptr : AsLineObject(object);
    // The bits are tested in this order, so a hit code with several set draws one outline only:
    // HIT_BODY | HIT_HANDLE draws the move tracker.
    if (hitCode & HIT_BODY) {
        if (box)
            box->DrawMoveTracker(pDC, zoom, offset, hitCode, printMode);
        else if (line)
            line->DrawMoveTracker(pDC, zoom, offset, hitCode, printMode);
    } else if (hitCode & HIT_HANDLE) {
        if (box)
            box->DrawResizeTracker(pDC, zoom, offset, hitCode, printMode);
        else if (line)
            line->DrawResizeTracker(pDC, zoom, offset, hitCode, printMode);
    } else if (hitCode & HIT_SHAPE_HANDLE) {
        if (box)
            box->DrawHandleDragTracker(pDC, zoom, offset, hitCode, index, printMode);
        else if (line)
            line->DrawHandleDragTracker(pDC, zoom, offset, hitCode, index, printMode);
    }
}

BOOL HitTest(const CObject* object, POINT point, int tolerance, BOOL printMode, BOOL outlineOnly)
{
    if (const CBaseObj* box = AsBoxObject(object))
        return box->HitTest(point, tolerance, printMode, outlineOnly);
    const CPolyObj* line = AsLineObject(object);
    // The && yields a bool, converted to TRUE or FALSE; a null or other object gives FALSE.
    return line && line->HitTest(point, tolerance, printMode, outlineOnly);
}

BOOL HitTestHandles(const CObject* object, int zoom, POINT point, UINT keyFlags, int tolerance, DWORD& hitCode,
                    DWORD& index, CPoint& handlePoint, BOOL printMode)
{
    if (const CBaseObj* box = AsBoxObject(object))
        return box->HitTestHandles(zoom, point, keyFlags, tolerance, hitCode, index, handlePoint, printMode);
    const CPolyObj* line = AsLineObject(object);
    return line && line->HitTestHandles(zoom, point, keyFlags, tolerance, hitCode, index, handlePoint, printMode);
}

BOOL IsInsideRect(const CObject* object, const CRect& rect, BOOL printMode)
{
    if (const CBaseObj* box = AsBoxObject(object))
        return box->IsInsideRect(rect, printMode);
    const CPolyObj* line = AsLineObject(object);
    return line && line->IsInsideRect(rect, printMode);
}

BOOL GetVisibleRect(const CObject* object, CRect& rect, BOOL printMode)
{
    // Emptied first, so the rectangle is empty rather than stale when FALSE is returned for
    // another class.
    rect.SetRectEmpty();
    if (const CBaseObj* box = AsBoxObject(object))
        box->GetVisibleRect(rect, printMode);
    else if (const CPolyObj* line = AsLineObject(object))
        line->GetVisibleRect(rect, printMode);
    else
        return FALSE;
    return TRUE;
}

BOOL GetRedrawRect(const CObject* object, CRect& rect, int zoom, BOOL printMode, BOOL full)
{
    rect.SetRectEmpty();
    if (const CBaseObj* box = AsBoxObject(object)) {
        if (full)
            box->GetFullRedrawRect(rect, zoom, printMode);
        else
            box->GetRedrawRect(rect, zoom, printMode);
    } else if (const CPolyObj* line = AsLineObject(object)) {
        // A line object's full repaint area takes no print mode, so printMode only affects its
        // partial area.
        if (full)
            line->GetFullRedrawRect(rect, zoom);
        else
            line->GetRedrawRect(rect, zoom, printMode);
    } else {
        return FALSE;
    }
    return TRUE;
}

BOOL GetTypeName(const CObject* object, CString& name)
{
    if (const CBaseObj* box = AsBoxObject(object))
        box->GetTypeName(name);
    else if (const CPolyObj* line = AsLineObject(object))
        line->GetTypeName(name);
    else
        return FALSE;
    return TRUE;
}

WORD GetKind(const CObject* object)
{
    if (const CBaseObj* box = AsBoxObject(object))
        return box->GetKind();
    const CPolyObj* line = AsLineObject(object);
    return line ? line->GetKind() : 0;
}

} // namespace DrawObjects

BOOL CloneDrawObject(const CObject* source, CObject*& copy)
{
    // A null source clears the copy; a source that is no drawing object, below, leaves it
    // untouched.
    if (!source) {
        copy = nullptr;
        return FALSE;
    }
    if (!DrawObjects::IsDrawObject(source))
        return FALSE;
    // Clone answers null for a class it cannot copy, and copy then holds that null.
    copy = DrawObjects::Clone(source);
    if (!copy)
        return FALSE;
    // A box object starts afresh through ResetAsCopy; a line object, the only other class that
    // gets here, is just made deletable.
    if (CBaseObj* box = DrawObjects::AsBoxObject(copy))
        box->ResetAsCopy();
    else
        DrawObjects::SetCanDelete(copy, TRUE);
    return TRUE;
}
