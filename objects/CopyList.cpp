/*
 * Keeps the paste buffer's own copies of drawing objects and moves drawing objects to and from the
 * clipboard as one archived object list. StoreDrawObjects writes such a list into memory.
 * LoadFromDataObject reads it back into a temporary list, FillFromObjects wraps a fresh copy of
 * each entry in a hold, and the temporary objects are then destroyed. Each hold appended is also
 * entered in an index by object id, which the lookups read and DeleteAllHolds clears.
 */
#include "objects/CopyList.h"

#include "foundation/AppServices.h"
#include "foundation/ErrorReport.h"
#include "objects/BaseObj.h"
#include "objects/CopyHold.h"
#include "objects/DrawObjects.h"
#include "objects/ObjectSupport.h"
#include "platform/afx/Archive.h"
#include "platform/afx/File.h"
#include "platform/afx/MemFile.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CCopyList, CObject)

namespace copylist {

// One entry per WORD value, 0 through 0xFFFF, so any object id indexes the table without a range
// check.
constexpr size_t kIdCount = size_t(0xFFFF) + 1;

// The loaded-document version the line records read by, set for the clipboard's stream and put
// back afterwards: the stream always holds the current layout, while the last document read may
// have been an older file.
class LoadedVersionScope
{
public:
    explicit LoadedVersionScope(WORD version)
    {
        if (m_app)
            m_app->SetLoadedDocVersion(version);
    }
    ~LoadedVersionScope()
    {
        if (m_app)
            m_app->SetLoadedDocVersion(m_previous);
    }
    LoadedVersionScope(const LoadedVersionScope&) = delete;
    LoadedVersionScope& operator=(const LoadedVersionScope&) = delete;

private:
    // Declared before m_previous so it is set when that initializer runs; both run before the
    // constructor body, so the old version is captured before it is replaced.
    AppServices* m_app = GetAppServices();
    WORD m_previous = m_app ? m_app->GetLoadedDocVersion() : 0;
};

// Each element leaves the list before it is destroyed, so the list never holds a destroyed object.
void DestroyElements(CObList& list)
{
    while (!list.IsEmpty())
        DrawObjects::Destroy(list.RemoveHead());
}

} // namespace copylist

CLIPFORMAT GetDrawObjectClipFormat()
{
    // A function-local static, so the format is registered on the first call only.
    static const CLIPFORMAT format = RegisterClipboardFormat("Zivra Draw Object");
    return format;
}

QByteArray StoreDrawObjects(const CObList& objects)
{
    // A list that only points at the drawing objects and owns nothing; the archived count covers
    // just those, so three objects of which one is no drawing object give a count of 2.
    CObList drawObjects;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        CObject* object = objects.GetNext(pos);
        if (DrawObjects::IsDrawObject(object))
            drawObjects.AddTail(object);
    }
    CMemFile file(4096);
    {
        CArchive ar(&file, CArchive::store, 4096);
        drawObjects.Serialize(ar);
        // Closing flushes the archive's buffer into the file; without it the length read below
        // would miss the tail.
        ar.Close();
    }
    QByteArray bytes(qsizetype(file.GetLength()), Qt::Uninitialized);
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

void PutDrawObjectsOnClipboard(const CObList& objects)
{
    COleDataSource source;
    source.CacheGlobalData(GetDrawObjectClipFormat(), StoreDrawObjects(objects));
    source.SetClipboard();
}

CCopyList::CCopyList() : m_holds(10) {}

CCopyList::~CCopyList()
{
    DeleteAllHolds();
}

void CCopyList::DeleteAllHolds()
{
    // The index goes first and whole: it never names a hold that is gone.
    if (m_firstHolds)
        std::fill_n(m_firstHolds.get(), copylist::kIdCount, FirstHolds{});
    while (!m_holds.IsEmpty())
        delete static_cast<CCopyHold*>(m_holds.RemoveHead());
}

BOOL CCopyList::MakeCopyHold(const CObject* object, CCopyHold*& hold)
{
    CObject* copy = nullptr;
    if (!CloneDrawObject(object, copy))
        return FALSE;
    hold = new CCopyHold(copy);
    return TRUE;
}

int CCopyList::FillFromObjects(const CObList& objects, CDocument*)
{
    DeleteAllHolds();
    // Made once, on the first fill, and reused afterwards; DeleteAllHolds has already cleared it.
    if (!m_firstHolds)
        m_firstHolds = std::make_unique<FirstHolds[]>(copylist::kIdCount);
    int count = 0;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        const CObject* object = objects.GetNext(pos);
        CCopyHold* hold = nullptr;
        // Objects that are no drawing objects or cannot be copied are skipped and not counted.
        if (!DrawObjects::IsDrawObject(object) || !MakeCopyHold(object, hold))
            continue;
        try {
            m_holds.AddTail(hold);
        } catch (...) {
            // The hold never reached the list and is not yet indexed, because indexing follows a
            // successful append, so it is freed here alone.
            delete hold;
            ReportCurrentException(CString(u8"ﾒﾓﾘ不足のため、ｺﾋﾟｰﾘｽﾄにｵﾌﾞｼﾞｪｸﾄを追加できません。"),
                                   CString(u8"予期せぬｴﾗｰのため、ｺﾋﾟｰﾘｽﾄにｵﾌﾞｼﾞｪｸﾄを追加できません。"));
            return -1;
        }
        IndexHold(hold);
        ++count;
    }
    return count;
}

int CCopyList::LoadFromDataObject(const COleDataObject& data, CDocument* target)
{
    std::unique_ptr<CFile> file = data.GetFileData(GetDrawObjectClipFormat());
    if (!file)
        return -1;
    CObList objects;
    try {
        // Declared before the archive, so the archive is destroyed first and the previous version
        // returns after the read, on success and on a throw alike.
        const copylist::LoadedVersionScope version(OBJECT_RECORD_VERSION);
        CArchive ar(file.get(), CArchive::load, 4096);
        ar.m_pDocument = target;
        DrawObjects::ReadObjectList(ar, objects);
        ar.Close();
    } catch (...) {
        // The buffer is not touched before this point, so a damaged stream leaves it as it was.
        copylist::DestroyElements(objects);
        throw;
    }
    FillFromObjects(objects, target);
    // The holds carry their own copies. The returned count is the buffer's, so after
    // FillFromObjects fails it counts the holds appended before the failure.
    copylist::DestroyElements(objects);
    return int(m_holds.GetCount());
}

const CCopyList::FirstHolds* CCopyList::FindFirstHolds(WORD objectId) const
{
    return m_firstHolds ? &m_firstHolds[objectId] : nullptr;
}

void CCopyList::IndexHold(CCopyHold* hold)
{
    const CObject* object = hold->GetObject();
    if (!DrawObjects::IsDrawObject(object))
        return;
    FirstHolds& first = m_firstHolds[DrawObjects::GetObjectId(object)];
    // Only an empty slot is filled, so the earliest hold keeps it: with a line hold A then a box
    // hold B, both with id 5, any is A and box is B.
    if (!first.any)
        first.any = hold;
    const CBaseObj* box = DrawObjects::AsBoxObject(object);
    if (box && !first.box)
        first.box = hold;
    // The conceptual file's class lives in the data model; its kind code names it here.
    if (box && box->GetKind() == OBJKIND_FILECOMP && !first.file)
        first.file = hold;
}

BOOL CCopyList::LookupById(WORD objectId, CCopyHold*& hold) const
{
    const FirstHolds* first = FindFirstHolds(objectId);
    if (!first || !first->any)
        return FALSE;
    hold = first->any;
    return TRUE;
}

CCopyHold* CCopyList::FindBaseObjHold(WORD objectId) const
{
    const FirstHolds* first = FindFirstHolds(objectId);
    return first ? first->box : nullptr;
}

CCopyHold* CCopyList::FindFileCompHold(WORD objectId) const
{
    const FirstHolds* first = FindFirstHolds(objectId);
    return first ? first->file : nullptr;
}

void CCopyList::ResetPasteFlags()
{
    for (POSITION pos = GetHeadPosition(); pos;)
        GetHold(pos)->SetPlaced(0, nullptr);
}

CRect& CCopyList::GetBoundRect(CRect& rect) const
{
    BOOL first = TRUE;
    for (POSITION pos = GetHeadPosition(); pos;) {
        CRect held;
        // first starts TRUE and is handed to WidenBounds with each visible rectangle; when nothing
        // is found, rect stays as passed.
        if (DrawObjects::GetVisibleRect(GetHold(pos)->GetObject(), held, TRUE))
            WidenBounds(rect, held, first);
    }
    return rect;
}
