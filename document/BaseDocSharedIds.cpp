// Ids held more than once by the objects of a file that was read. The program never writes such a
// file, but one that was damaged or written elsewhere can hold an id twice, or objects without an
// id; the undo log, references and lookups all name objects by id, so each object must hold an id
// of its own before anyone edits the document. Lookups search the listed objects, so a listed
// object keeps its id before any group member does, and the first of them in drawing order keeps
// it, since that is the object every lookup found; the others take ids that nothing holds.
#include "document/BaseDoc.h"

#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"
#include "objects/GroupObj.h"
#include "objects/PolyObj.h"
#include "platform/afx/Exception.h"
#include "platform/afx/MessageSink.h"

#include <algorithm>
#include <bitset>
#include <memory>

namespace basedocsharedids {

using IdSet = std::bitset<size_t(0xFFFF) + 1>;

// Calls the function for every box and line object of the list in drawing order, the members of a
// group (depth first) right after the group.
template <typename Visit>
void ForEachMemberHolder(const CObList& list, const Visit& visit)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CObject* object = list.GetNext(pos);
        if (!DrawObjects::IsDrawObject(object))
            continue;
        visit(*object);
        if (const CGroupObj* group = DYNAMIC_DOWNCAST(CGroupObj, object))
            ForEachMemberHolder(group->GetMemberList(), visit);
    }
}

// Calls the function for every listed box and line object of the document's list in drawing
// order, then for the members of each listed group as above: an ungrouped member is listed with
// the id it holds.
template <typename Visit>
void ForEachIdHolder(const CObList& list, const Visit& visit)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CObject* object = list.GetNext(pos);
        if (DrawObjects::IsDrawObject(object))
            visit(*object);
    }
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (const CGroupObj* group = DYNAMIC_DOWNCAST(CGroupObj, list.GetNext(pos)))
            ForEachMemberHolder(group->GetMemberList(), visit);
}

void GiveObjectId(CObject& object, WORD id)
{
    if (CBaseObj* box = DrawObjects::AsBoxObject(&object))
        box->SetObjectId(id);
    else if (CPolyObj* line = DrawObjects::AsLineObject(&object))
        line->SetObjectId(id);
}

// Where ids that no object holds come from: the counter while it lasts, as a new object would take
// it, then the lowest ones left, searched from where the last search ended.
struct UnheldIds
{
    IdSet held;
    DWORD counter = 1;
    WORD lowest = 1;
};

// An id that no object holds, marked as held from now on. A file that leaves none holds more
// objects than there are ids and cannot have come from the program: the user is told why it does
// not open.
WORD TakeUnheldId(UnheldIds& ids, const CString& fileName)
{
    WORD id = 0;
    if (ids.counter < MAX_OBJECT_ID) {
        id = WORD(ids.counter++);
    } else {
        while (ids.lowest < MAX_OBJECT_ID && ids.held.test(ids.lowest))
            ++ids.lowest;
        if (ids.lowest >= MAX_OBJECT_ID) {
            AfxMessageBox(CString(u8"図形ｵﾌﾞｼﾞｪｸﾄの数がIDの最大数を超えているため、ﾌｧｲﾙを開けません。\n") + fileName,
                          MB_OK | MB_ICONEXCLAMATION);
            AfxThrowUserException();
        }
        id = ids.lowest;
    }
    ids.held.set(id);
    return id;
}

} // namespace basedocsharedids

int CBaseDoc::GiveSharedIdsFreshIds(const CString& fileName)
{
    using namespace basedocsharedids;
    auto unheld = std::make_unique<UnheldIds>();
    WORD highest = 0;
    bool shared = false;
    ForEachIdHolder(m_objects, [&](CObject& object) {
        const WORD id = DrawObjects::GetObjectId(&object);
        shared = shared || id == 0 || unheld->held.test(id);
        unheld->held.set(id);
        if (id < MAX_OBJECT_ID)
            highest = std::max(highest, id);
    });
    // New objects are numbered after every id present, also where the file's counter lags behind.
    unheld->counter = std::max<DWORD>(m_wNextObjectId, DWORD(highest) + 1);
    if (!shared) {
        m_wNextObjectId = WORD(unheld->counter);
        return 0;
    }
    auto kept = std::make_unique<IdSet>();
    int given = 0;
    ForEachIdHolder(m_objects, [&](CObject& object) {
        const WORD id = DrawObjects::GetObjectId(&object);
        if (id != 0 && !kept->test(id)) {
            kept->set(id);
            return;
        }
        GiveObjectId(object, TakeUnheldId(*unheld, fileName));
        ++given;
    });
    m_wNextObjectId = WORD(unheld->counter);
    if (given > 0) {
        DropListIndexes();
        m_idIndex.Rebuild(m_objects);
    }
    return given;
}
