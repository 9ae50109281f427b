/*
 * Checks how drawing objects are copied and how the copy buffer holds them. CloneDrawObject makes
 * the copy that enters a document, with the delete flags set again down to the last group member.
 * DrawObjects::Clone makes the exact copy that an undo record keeps. CCopyList fills its holds
 * either from a list of objects or from bytes handed over as clipboard data, and finds holds by
 * id. HandedData wraps stored bytes as such data, OwnedList destroys the objects a test creates,
 * and the fixture registers the drawing classes that reading stored bytes back needs.
 */
#include "tests/objects/ObjectsTestSupport.h"
#include "tests/support/MessageScript.h"
#include "tests/support/TestAppServices.h"

#include "objects/CopyHold.h"
#include "objects/CopyList.h"
#include "objects/DrawObjects.h"
#include "objects/GroupObj.h"
#include "objects/PointObj.h"
#include "objects/PolyObj.h"
#include "objects/RectObj.h"
#include "platform/afx/Archive.h"
#include "platform/afx/Exception.h"
#include "platform/afx/MemFile.h"
#include "platform/ui/OleDataObject.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Data handed over under the drawing-object format.
struct HandedData
{
    // Puts the bytes under the mime type of the drawing-object format before attaching them. mime
    // is declared before data, so it is built before the attach and destroyed only after data.
    explicit HandedData(const QByteArray& bytes)
    {
        mime.setData(GetClipboardFormatMimeType(GetDrawObjectClipFormat()), bytes);
        data.Attach(mime);
    }
    QMimeData mime;
    COleDataObject data;
};

struct OwnedList
{
    // Frees each object still listed, head first, through DrawObjects::Destroy. A list that only
    // points at objects owned elsewhere, or at stack objects, must stay a plain CObList.
    ~OwnedList()
    {
        while (!list.IsEmpty())
            DrawObjects::Destroy(list.RemoveHead());
    }
    CObList list;
};

} // namespace

class CopyList : public ::testing::Test
{
protected:
    CopyList()
    {
        for (const CRuntimeClass* runtimeClass :
             {RUNTIME_CLASS(CRectObj), RUNTIME_CLASS(CPolyObj), RUNTIME_CLASS(CPointObj), RUNTIME_CLASS(CGroupObj)})
            AfxRegisterClass(runtimeClass);
    }
    TestAppServices m_app;
    MessageScript m_messages;
};

TEST_F(CopyList, CloneKeepsEveryFieldAndMakesTheCopyDeletable)
{
    CRectObj rect(12, CRect(1, -2, 30, -40));
    rect.SetCanDelete(FALSE);
    rect.SetPenWidth(8);
    CObject* copy = nullptr;
    ASSERT_TRUE(CloneDrawObject(&rect, copy));
    std::unique_ptr<CObject> owned(copy);
    auto* cloned = DYNAMIC_DOWNCAST(CRectObj, copy);
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->GetObjectId(), 12);
    EXPECT_EQ(cloned->GetRect(), rect.GetRect());
    EXPECT_EQ(cloned->GetPenWidth(), 8);
    EXPECT_TRUE(cloned->GetCanDelete());
    EXPECT_FALSE(rect.GetCanDelete());

    // Undo records keep exact copies: the flag stays as it was.
    std::unique_ptr<CObject> exact(DrawObjects::Clone(&rect));
    EXPECT_FALSE(DYNAMIC_DOWNCAST(CRectObj, exact.get())->GetCanDelete());

    // Out pointers start at the non-null value 1 so the test can see whether a failing call wrote
    // them. A null source clears the pointer, while an object that is no drawing object (a
    // CObList) leaves it as it was.
    CObject* none = reinterpret_cast<CObject*>(1);
    EXPECT_FALSE(CloneDrawObject(nullptr, none));
    EXPECT_EQ(none, nullptr);
    CObList notDrawing;
    CObject* untouched = reinterpret_cast<CObject*>(1);
    EXPECT_FALSE(CloneDrawObject(&notDrawing, untouched));
    EXPECT_EQ(untouched, reinterpret_cast<CObject*>(1));
}

// A group holding a group and a line that cannot be deleted: the exact copy an undo record keeps
// stores the same bytes, while the copy entering a document may be deleted to the last member.
TEST_F(CopyList, AGroupsExactCopyKeepsEveryMembersFlagAndItsEnteringCopyResetsThem)
{
    OwnedList inner;
    inner.list.AddTail(new CRectObj(1, CRect(0, 0, 10, -10)));
    inner.list.AddTail(static_cast<CObject*>(new CPolyObj(2, CPoint(0, 0), CPoint(20, -20))));
    OwnedList outer;
    outer.list.AddTail(new CGroupObj(3, inner.list));
    outer.list.AddTail(new CRectObj(4, CRect(30, 0, 40, -10)));
    CGroupObj source(5, outer.list);
    // The nested group 3 is the head of the outer group's members, and only it is made
    // undeletable.
    auto* nested = static_cast<CGroupObj*>(source.GetMemberList().GetHead());
    nested->SetCanDelete(FALSE);

    std::unique_ptr<CObject, void (*)(CObject*)> exact(DrawObjects::Clone(&source), &DrawObjects::Destroy);
    ASSERT_NE(exact, nullptr);
    // Stores the source group alone, then puts the exact clone in the same place of the list and
    // stores again. Equal bytes mean the clone kept every member field, including the cleared flag
    // of group 3.
    CObList one;
    one.AddTail(&source);
    const QByteArray stored = StoreDrawObjects(one);
    one.SetAt(one.GetHeadPosition(), exact.get());
    EXPECT_EQ(StoreDrawObjects(one), stored);

    CObject* entering = nullptr;
    ASSERT_TRUE(CloneDrawObject(&source, entering));
    std::unique_ptr<CObject, void (*)(CObject*)> owned(entering, &DrawObjects::Destroy);
    const auto* copiedNested =
        static_cast<const CGroupObj*>(static_cast<const CGroupObj*>(entering)->GetMemberList().GetHead());
    EXPECT_TRUE(copiedNested->GetCanDelete());
    EXPECT_TRUE(DrawObjects::GetCanDelete(copiedNested->GetMemberList().GetHead()));
    EXPECT_TRUE(DrawObjects::GetCanDelete(copiedNested->GetMemberList().GetTail()));
}

TEST_F(CopyList, FillsWithCopiesOfDrawingObjectsOnly)
{
    OwnedList source;
    source.list.AddTail(new CRectObj(1, CRect(0, 100, 10, 50)));
    CObList notDrawing;
    CObList mixed;
    mixed.AddTail(&notDrawing);
    mixed.AddTail(source.list.GetHead());
    mixed.AddTail(static_cast<CObject*>(new CPolyObj(1, CPoint(0, 300), CPoint(20, 200))));
    source.list.AddTail(mixed.GetTail());

    CCopyList buffer;
    // notDrawing is skipped, so two holds are filled. The bound rectangle unites rect
    // (0,100)-(10,50) with the line from (0,300) to (20,200): left 0, top 300, right 20, bottom
    // 50, where top is the larger y.
    EXPECT_EQ(buffer.FillFromObjects(mixed, nullptr), 2);
    CRect bounds(-1, -1, -1, -1);
    EXPECT_EQ(buffer.GetBoundRect(bounds), CRect(0, 300, 20, 50));
    CCopyHold* hold = nullptr;
    // Both objects carry id 1. The lookup returns the hold of the rect, the first in fill order,
    // and that hold keeps a copy rather than the source object.
    ASSERT_TRUE(buffer.LookupById(1, hold));
    EXPECT_TRUE(hold->GetObject()->IsKindOf(RUNTIME_CLASS(CRectObj))); // the first of equal ids wins
    EXPECT_NE(hold->GetObject(), source.list.GetHead());
    EXPECT_EQ(buffer.FindBaseObjHold(1), hold);

    CObList onlyOthers;
    onlyOthers.AddTail(&notDrawing);
    // A fill without any drawing object drops the earlier holds and returns 0. The rectangle
    // returned afterwards is the earlier one.
    EXPECT_EQ(buffer.FillFromObjects(onlyOthers, nullptr), 0);
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(buffer.GetBoundRect(bounds), CRect(0, 300, 20, 50)); // left as passed
}

TEST_F(CopyList, ReadsTheClipboardFormatInTheCurrentLayoutWhateverDocumentWasReadLast)
{
    // The group is built from the list while it holds the rect and the line, so it has two
    // members. It is then added as the list's third entry, and the stored bytes hold all three.
    OwnedList copied;
    copied.list.AddTail(new CRectObj(4, CRect(0, 0, 10, -10)));
    copied.list.AddTail(static_cast<CObject*>(new CPolyObj(5, CPoint(0, 0), CPoint(50, -50))));
    copied.list.AddTail(new CGroupObj(6, copied.list));
    const HandedData handed(StoreDrawObjects(copied.list));

    // An older document read last must not make the line records read another layout.
    m_app.SetLoadedDocVersion(3);
    CCopyList buffer;
    EXPECT_EQ(buffer.LoadFromDataObject(handed.data, nullptr), 3);
    EXPECT_EQ(m_app.GetLoadedDocVersion(), 3);
    CCopyHold* hold = nullptr;
    ASSERT_TRUE(buffer.LookupById(5, hold));
    EXPECT_EQ(DrawObjects::AsLineObject(hold->GetObject())->GetEndPoint(), CPoint(50, -50));
    ASSERT_TRUE(buffer.LookupById(6, hold));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CGroupObj, hold->GetObject())->GetMemberList().GetCount(), 2);
}

TEST_F(CopyList, ForeignOrDamagedDataLeavesTheBufferAsItWas)
{
    OwnedList copied;
    copied.list.AddTail(new CRectObj(4, CRect(0, 0, 10, -10)));
    CCopyList buffer;
    ASSERT_EQ(buffer.FillFromObjects(copied.list, nullptr), 1);

    COleDataObject empty;
    EXPECT_EQ(buffer.LoadFromDataObject(empty, nullptr), -1);
    QByteArray bytes = StoreDrawObjects(copied.list);
    // Cutting six bytes off the end leaves the stored objects short, so the load throws instead of
    // returning. The version set just before and the buffer's one hold both survive.
    bytes.chop(6);
    const HandedData damaged(bytes);
    m_app.SetLoadedDocVersion(3);
    EXPECT_THROW(buffer.LoadFromDataObject(damaged.data, nullptr), CArchiveException);
    EXPECT_EQ(m_app.GetLoadedDocVersion(), 3);
    EXPECT_EQ(buffer.GetCount(), 1);
}

// The lookups by id see the holds of the last fill only, each the first of its id in buffer order
// (a box lookup past a line of the same id), and none once the holds are gone.
TEST_F(CopyList, LookupsByIdSeeOnlyTheHoldsOfTheLastFill)
{
    // The first fill has a box and a line with ids 1 and 2. The second has a line with id 1, a box
    // with id 3 and a box with id 1, so for id 1 a line comes ahead of a box.
    OwnedList first;
    first.list.AddTail(new CRectObj(1, CRect(0, 0, 10, -10)));
    first.list.AddTail(static_cast<CObject*>(new CPolyObj(2, CPoint(0, 0), CPoint(50, -50))));
    OwnedList second;
    second.list.AddTail(static_cast<CObject*>(new CPolyObj(1, CPoint(0, 0), CPoint(50, -50))));
    second.list.AddTail(new CRectObj(3, CRect(0, 0, 10, -10)));
    second.list.AddTail(new CRectObj(1, CRect(20, 0, 30, -10)));

    CCopyList buffer;
    CCopyHold* hold = nullptr;
    EXPECT_FALSE(buffer.LookupById(1, hold));
    EXPECT_EQ(buffer.FindBaseObjHold(1), nullptr);
    ASSERT_EQ(buffer.FillFromObjects(first.list, nullptr), 2);
    EXPECT_TRUE(buffer.LookupById(2, hold));
    EXPECT_EQ(buffer.FindBaseObjHold(2), nullptr); // a line is no box

    ASSERT_EQ(buffer.FillFromObjects(second.list, nullptr), 3);
    std::vector<CCopyHold*> holds;
    // GetHold advances pos to the next hold, so the loop collects the three holds in buffer order.
    for (POSITION pos = buffer.GetHeadPosition(); pos;)
        holds.push_back(buffer.GetHold(pos));
    // Id 2 came from the first fill only and is gone. For id 1, LookupById returns the line at
    // holds[0], while FindBaseObjHold passes it and returns the box at holds[2].
    EXPECT_FALSE(buffer.LookupById(2, hold));
    ASSERT_TRUE(buffer.LookupById(1, hold));
    EXPECT_EQ(hold, holds[0]);
    EXPECT_EQ(buffer.FindBaseObjHold(1), holds[2]);
    ASSERT_TRUE(buffer.LookupById(3, hold));
    EXPECT_EQ(hold, holds[1]);

    buffer.DeleteAllHolds();
    for (const WORD id : {1, 2, 3}) {
        EXPECT_FALSE(buffer.LookupById(id, hold)) << id;
        EXPECT_EQ(buffer.FindBaseObjHold(id), nullptr) << id;
    }
}
