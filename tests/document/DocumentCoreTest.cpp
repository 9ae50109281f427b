/*
 * Tests the document's object list on a fresh TestApp and TestDoc for each test: id allocation,
 * refusals when adding and removing, drawing order, removing selection snapshots, clearing links,
 * model clean-up hooks, modified stamping, views, object commands and command updates. Changes are
 * made inside a CUndoStep scope, and a single Undo or Redo reverses or repeats everything done in
 * that scope. MessageScript records message boxes, and the model classes install themselves as the
 * document hooks for as long as they live.
 */
#include "tests/document/DocumentTestSupport.h"

#include "tests/support/MessageScript.h"

#include "document/ModelHooks.h"
#include "foundation/CommandIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// The message expected each time an object id is refused.
const std::string kOutOfIds = "図形ｵﾌﾞｼﾞｪｸﾄ数が最大値に達したため、これ以上作成できません。";


} // namespace

class DocumentCore : public ::testing::Test
{
protected:
    TestApp m_app;
    TestDoc m_doc;
};

TEST_F(DocumentCore, IdsCountUpFromOneAndStopBelowTheHeaderIds)
{
    EXPECT_EQ(m_doc.NewObjectId(), 1);
    EXPECT_EQ(m_doc.NewObjectId(), 2);

    // 0xFEFF is the last id handed out. After it, the counter stays at 0xFF00, and each further
    // call returns 0 and shows the message with MB_OK.
    m_doc.SetNextObjectId(0xFEFF);
    EXPECT_EQ(m_doc.NewObjectId(), 0xFEFF);
    // The script is made only now, so it records just the two refusals.
    MessageScript script;
    EXPECT_EQ(m_doc.NewObjectId(), 0);
    EXPECT_EQ(m_doc.NewObjectId(), 0);
    EXPECT_EQ(m_doc.GetNextObjectId(), 0xFF00);
    EXPECT_EQ(script.Texts(), std::vector<std::string>({kOutOfIds, kOutOfIds}));
    EXPECT_EQ(script.Messages()[0].type, UINT(MB_OK));
}

TEST_F(DocumentCore, AddRefusesWhatTheDocumentCannotManage)
{
    EXPECT_FALSE(m_doc.AddObject(nullptr));

    // An object list is a CObject but not a draw object, so it is refused with a message, and the
    // open step records nothing that could be undone.
    CObList foreign;
    MessageScript script;
    {
        CUndoStep step(&m_doc);
        EXPECT_FALSE(m_doc.AddObject(&foreign));
    }
    EXPECT_EQ(script.Texts(),
              std::vector<std::string>({"追加しようとしたｵﾌﾞｼﾞｪｸﾄはこのﾄﾞｷｭﾒﾝﾄで管理できる種類ではありません!"}));
    EXPECT_TRUE(m_doc.HasNoObjects());
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.CanUndo());
}

TEST_F(DocumentCore, NewObjectsGoInFrontAndComeBackAfterTheirPredecessor)
{
    AddRect(m_doc);
    CRectObj* middle = AddRect(m_doc);
    AddRect(m_doc);
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({1, 2, 3}));

    {
        CUndoStep step(&m_doc);
        ASSERT_TRUE(m_doc.RemoveObject(middle));
    }
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({1, 3}));
    m_doc.Undo();
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({1, 2, 3}));
    // Undo puts back the very object that was removed, between 1 and 3, so a removed object stays
    // alive while its removal can be undone.
    EXPECT_EQ(ObjectById(m_doc, 2), middle);
}

TEST_F(DocumentCore, RemovalRefusals)
{
    // The out value starts non-null to show that a failed lookup resets it.
    CObject* found = reinterpret_cast<CObject*>(1);
    EXPECT_FALSE(m_doc.FindObjectById(1, found));
    EXPECT_EQ(found, nullptr);

    CRectObj* kept = AddRect(m_doc);
    kept->SetCanDelete(FALSE);
    CRectObj* gone = AddRect(m_doc);
    CRectObj stranger(77, CRect(0, 0, 10, -10));

    CUndoStep step(&m_doc);
    EXPECT_FALSE(m_doc.RemoveObject(kept));
    EXPECT_FALSE(m_doc.RemoveObject(&stranger));
    EXPECT_TRUE(m_doc.RemoveObject(gone));
    // Once gone is removed, removing it again in the same step is refused.
    EXPECT_FALSE(m_doc.RemoveObject(gone)); // its deleted-record is in this step already
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({1}));
}

TEST_F(DocumentCore, RemovingASnapshotPassesOverUndeletableObjectsAndEnds)
{
    CObList selection;
    for (int i = 0; i < 4; ++i)
        selection.AddTail(AddRect(m_doc));
    // Making the head and tail undeletable leaves 1 and 4, so of the four selected objects only
    // two are removed.
    static_cast<CBaseObj*>(selection.GetHead())->SetCanDelete(FALSE);
    static_cast<CBaseObj*>(selection.GetTail())->SetCanDelete(FALSE);

    CUndoStep step(&m_doc);
    EXPECT_EQ(m_doc.RemoveObjects(selection), 2);
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({1, 4}));
}

TEST_F(DocumentCore, RemovingAnObjectClearsLinksToItWithUndo)
{
    CRectObj* target = AddRect(m_doc);
    CRectObj* linked = AddRect(m_doc);
    linked->SetLinkObjectId(target->GetObjectId());

    {
        CUndoStep step(&m_doc);
        ASSERT_TRUE(m_doc.RemoveObject(target));
    }
    // Removing the target clears the link that pointed to it, and undo restores that link along
    // with the target.
    EXPECT_EQ(ObjectById(m_doc, 2)->GetLinkObjectId(), 0);
    m_doc.Undo();
    EXPECT_EQ(ObjectById(m_doc, 2)->GetLinkObjectId(), 1);
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({1, 2}));
}

TEST_F(DocumentCore, RemovingASnapshotClearsLinksToEveryRemovedObjectWithUndo)
{
    // 2 -> 1, 4 -> 3, 5 -> 4: the links to 1 and 4 stay behind in objects that stay, the one to 3
    // goes with its owner.
    for (int i = 0; i < 5; ++i)
        AddRect(m_doc);
    ObjectById(m_doc, 2)->SetLinkObjectId(1);
    ObjectById(m_doc, 4)->SetLinkObjectId(3);
    ObjectById(m_doc, 5)->SetLinkObjectId(4);
    CObList selection;
    for (WORD id : {1, 3, 4})
        selection.AddTail(ObjectById(m_doc, id));
    {
        CUndoStep step(&m_doc);
        ASSERT_EQ(m_doc.RemoveObjects(selection), 3);
        EXPECT_FALSE(m_doc.RemoveObject(selection.GetHead())) << "its deleted-record is in this step";
    }
    const auto links = [this] {
        std::vector<std::pair<WORD, WORD>> result;
        for (WORD id : DrawingOrder(m_doc))
            result.emplace_back(id, ObjectById(m_doc, id)->GetLinkObjectId());
        return result;
    };
    using Links = std::vector<std::pair<WORD, WORD>>;
    const Links removed{{2, 0}, {5, 0}};
    EXPECT_EQ(links(), removed);
    m_doc.Undo();
    // Undo restores both the objects and their links in the original order, and Redo clears the
    // same links again.
    EXPECT_EQ(links(), (Links{{1, 0}, {2, 1}, {3, 0}, {4, 3}, {5, 4}}));
    m_doc.Redo();
    EXPECT_EQ(links(), removed);
}

namespace {

// A model that claims some objects: its clean-up of one sets the update marks and may remove
// another object, and it notes whether the marks were clear when a clean-up began.
class MarkingModel : public DocumentModelHooks
{
public:
    // The previous hooks are kept and restored on destruction, so models nest. Copying is deleted
    // so that no copy can restore the hooks a second time.
    MarkingModel() : m_previous(SetDocumentModelHooks(this)) {}
    ~MarkingModel() override { SetDocumentModelHooks(m_previous); }
    MarkingModel(const MarkingModel&) = delete;
    MarkingModel& operator=(const MarkingModel&) = delete;

    // m_marked starts TRUE, so a clean-up that finds the marks still set shows the document did
    // not clear them before calling it.
    void ClearUpdateMarks(CBaseDoc*) override { m_marked = FALSE; }
    BOOL CleanUpRemovedObject(CBaseDoc* document, CObject* removed) override
    {
        const WORD id = DrawObjects::GetObjectId(removed);
        // FALSE leaves an unclaimed object to the document's default removal, and no clean-up is
        // recorded for it.
        if (!m_claimed.contains(id))
            return FALSE;
        m_cleanUps.emplace_back(id, !m_marked);
        m_marked = TRUE;
        // Removing another object from inside a clean-up tests a nested removal.
        if (const auto dependent = m_dependents.find(id); dependent != m_dependents.end())
            document->RemoveObject(ObjectById(*document, dependent->second));
        return TRUE;
    }
    BOOL ApplyModelCommand(CBaseDoc*, CObject*, UINT, BOOL*) override { return FALSE; }

    std::set<WORD> m_claimed;
    std::map<WORD, WORD> m_dependents;
    // Each clean-up's object and whether the marks were clear at its start.
    std::vector<std::pair<WORD, bool>> m_cleanUps;

private:
    DocumentModelHooks* m_previous;
    BOOL m_marked = TRUE;
};

} // namespace

TEST_F(DocumentCore, EveryModelCleanUpOfASnapshotStartsWithClearUpdateMarks)
{
    for (int i = 0; i < 6; ++i)
        AddRect(m_doc);
    MarkingModel model;
    model.m_claimed = {1, 2, 3, 6};
    model.m_dependents = {{1, 5}};
    // 5 is claimed as well, so the nested removal of 5 also runs a clean-up.
    model.m_claimed.insert(5);
    // 1 (taking 5 with it), 2 and 3 claimed one after another, the plain 4, then the claimed 6.
    CObList selection;
    for (WORD id : {1, 2, 3, 4, 6})
        selection.AddTail(ObjectById(m_doc, id));
    CUndoStep step(&m_doc);
    // The count is 5, one for each selected object. Object 5 goes through the clean-up of 1, yet
    // the list ends empty and every clean-up, including the nested one for 5, starts with cleared
    // marks.
    EXPECT_EQ(m_doc.RemoveObjects(selection), 5);
    EXPECT_EQ(model.m_cleanUps,
              (std::vector<std::pair<WORD, bool>>{{1, true}, {5, true}, {2, true}, {3, true}, {6, true}}));
    EXPECT_TRUE(DrawingOrder(m_doc).empty());
}

namespace {

// A model that claims the objects the test gives a clean-up for, and runs it when one is removed:
// it may add, move or remove objects, or throw.
class ReshapingModel : public DocumentModelHooks
{
public:
    ReshapingModel() : m_previous(SetDocumentModelHooks(this)) {}
    ~ReshapingModel() override { SetDocumentModelHooks(m_previous); }
    ReshapingModel(const ReshapingModel&) = delete;
    ReshapingModel& operator=(const ReshapingModel&) = delete;

    void ClearUpdateMarks(CBaseDoc*) override {}
    BOOL CleanUpRemovedObject(CBaseDoc* document, CObject* removed) override
    {
        // Only objects with a clean-up registered are claimed.
        const auto found = m_cleanUps.find(DrawObjects::GetObjectId(removed));
        if (found == m_cleanUps.end())
            return FALSE;
        found->second(*document);
        return TRUE;
    }
    BOOL ApplyModelCommand(CBaseDoc*, CObject*, UINT, BOOL*) override { return FALSE; }

    std::map<WORD, std::function<void(CBaseDoc&)>> m_cleanUps;

private:
    DocumentModelHooks* m_previous;
};

} // namespace

// While a selection goes, the clean-ups add an object, move one to the front and remove others,
// one of them never in the list: each later removal finds its object where it stands then (a
// position kept from before would name a freed node), and undo brings the list back as it was.
TEST_F(DocumentCore, RemovingASnapshotFindsWhatItsCleanUpsAddedMovedOrRemoved)
{
    for (int i = 0; i < 6; ++i)
        AddRect(m_doc);
    CRectObj stranger(77, CRect(0, 0, 10, -10));
    CRectObj* added = nullptr;
    ReshapingModel model;
    // The clean-up of 1 adds an object, moves 2 to the front, and tries to remove the stranger,
    // which is refused.
    model.m_cleanUps[1] = [&](CBaseDoc& doc) {
        added = new CRectObj(doc.NewObjectId(), CRect(0, 0, 10, -10));
        EXPECT_TRUE(doc.AddObject(added));
        EXPECT_TRUE(doc.ChangeZOrder(ObjectById(doc, 2), ZORDER_TO_FRONT));
        EXPECT_FALSE(doc.RemoveObject(&stranger));
    };
    // The clean-up of 3 removes the object added by the clean-up of 1, and also 5, which is still
    // in the selection.
    model.m_cleanUps[3] = [&](CBaseDoc& doc) {
        EXPECT_TRUE(doc.RemoveObject(added));
        EXPECT_TRUE(doc.RemoveObject(ObjectById(doc, 5)));
    };
    CObList selection;
    for (WORD id : {1, 3, 5})
        selection.AddTail(ObjectById(m_doc, id));
    selection.AddTail(&stranger);
    selection.AddTail(ObjectById(m_doc, 2));
    {
        CUndoStep step(&m_doc);
        // 5 went with 3, the stranger was never there.
        EXPECT_EQ(m_doc.RemoveObjects(selection), 3);
    }
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({4, 6}));
    m_doc.Undo();
    // Undo returns exactly 1 to 6: the object that was added and removed within the same step does
    // not come back.
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({1, 2, 3, 4, 5, 6}));
    m_doc.Redo();
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({4, 6}));
}

// A clean-up that throws ends the removal with what it removed so far; the removals after it,
// one by one and as a snapshot, still find their objects.
TEST_F(DocumentCore, AFailedRemovalOfASnapshotLeavesLaterRemovalsSound)
{
    for (int i = 0; i < 6; ++i)
        AddRect(m_doc);
    ReshapingModel model;
    // The clean-up of 2 throws after 1 has gone, yet 2 is also missing from the list that remains.
    model.m_cleanUps[2] = [](CBaseDoc&) { throw std::runtime_error("clean-up failed"); };
    CObList first;
    for (WORD id : {1, 2, 3})
        first.AddTail(ObjectById(m_doc, id));
    {
        CUndoStep step(&m_doc);
        EXPECT_THROW(m_doc.RemoveObjects(first), std::runtime_error);
    }
    // Only 1 and 2 are gone, and the objects that follow them are still in place for the later
    // removals.
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({3, 4, 5, 6}));
    {
        CUndoStep step(&m_doc);
        EXPECT_TRUE(m_doc.RemoveObject(ObjectById(m_doc, 3)));
        CObList second;
        for (WORD id : {6, 4})
            second.AddTail(ObjectById(m_doc, id));
        EXPECT_EQ(m_doc.RemoveObjects(second), 2);
    }
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({5}));
    m_doc.Undo();
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({3, 4, 5, 6}));
    m_doc.Undo();
    // Each step undoes on its own: the first Undo brings back 3, 4 and 6, and the second brings
    // back 1 and 2.
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({1, 2, 3, 4, 5, 6}));
}

TEST_F(DocumentCore, SetModifiedStampsTheUpdatedDateUnlessReadOnly)
{
    const CTime past(2001, 2, 3, 4, 5, 6);
    m_doc.SetUpdatedDate(past);
    // Setting the flag stamps the updated date with the current time, which is later than the past
    // date.
    m_doc.SetModified(TRUE);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_GT(m_doc.GetUpdatedDate(), past);

    m_doc.SetModified(FALSE);
    m_doc.SetUpdatedDate(past);
    m_doc.SetReadOnly(TRUE);
    // A read-only document ignores the flag and leaves the date as it was.
    m_doc.SetModified(TRUE);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetUpdatedDate(), past);
}

TEST_F(DocumentCore, ViewsFollowRemovalAndItsUndo)
{
    SelectionView view;
    // The view is registered so that removal and undo update its selection; it is removed at the
    // end, before the local view goes out of scope.
    m_doc.AddView(&view);
    CRectObj* obj = AddRect(m_doc);
    view.AddToSelection(obj);

    {
        CUndoStep step(&m_doc);
        m_doc.RemoveObject(obj);
    }
    EXPECT_TRUE(view.m_selection.empty());
    m_doc.Undo();
    // Undo selects the object again and makes it current.
    EXPECT_EQ(view.m_selection, std::vector<CObject*>({obj}));
    EXPECT_EQ(view.m_current, obj);
    m_doc.RemoveView(&view);
}

TEST_F(DocumentCore, ObjectOperationsRecordTheStateBeforeThem)
{
    CRectObj* obj = AddRect(m_doc, CRect(100, -100, 500, -400));
    {
        CUndoStep step(&m_doc);
        // Standard size keeps the top-left corner and makes the rectangle 240 by 160, giving
        // (100,-100,340,-260). The move by (10,20) then shifts both corners to (110,-80,350,-240).
        ASSERT_TRUE(m_doc.ExecuteObjectOperation(obj, ID_OBJ_STANDARD_SIZE, 0, 0)); // standard size
        const CSize offset(10, 20);
        ASSERT_TRUE(m_doc.MoveOrResizeObject(obj, TRUE, &offset, 1, 0));
    }
    EXPECT_EQ(ObjectById(m_doc, 1)->GetRect(), CRect(110, -80, 350, -240));
    // FALSE when the object already has the standard size.
    EXPECT_FALSE(m_doc.ExecuteObjectOperation(ObjectById(m_doc, 1), ID_OBJ_STANDARD_SIZE, 0, 0)); // already that size

    // A single Undo reverses both operations, because they were made in the same step.
    m_doc.Undo();
    EXPECT_EQ(ObjectById(m_doc, 1)->GetRect(), CRect(100, -100, 500, -400));
    m_doc.Redo();
    EXPECT_EQ(ObjectById(m_doc, 1)->GetRect(), CRect(110, -80, 350, -240));
}

TEST_F(DocumentCore, ReadOnlyDocumentRefusesObjectCommands)
{
    CRectObj* obj = AddRect(m_doc);
    m_doc.SetReadOnly(TRUE);
    const CSize offset(10, 10);
    CUndoStep step(&m_doc);
    EXPECT_FALSE(m_doc.MoveOrResizeObject(obj, TRUE, &offset, 1, 0));
    EXPECT_FALSE(m_doc.ExecuteObjectOperation(obj, ID_OBJ_STANDARD_SIZE, 0, 0));
    EXPECT_FALSE(m_doc.ApplyObjectCommand(obj, ID_ATTRIBUTE_FIRST, nullptr, 1));
    // AddRect's default rectangle is unchanged, so no command touched the object.
    EXPECT_EQ(obj->GetRect(), CRect(100, -100, 200, -200));
}

TEST_F(DocumentCore, CommandUpdatesFollowTheDocumentState)
{
    struct Case
    {
        UINT id;
        BOOL readOnly;
        BOOL enabled;
    };
    // No drawing view is active here, so the commands that need one stay disabled.
    const Case cases[] = {
        {ID_FILE_SAVE, FALSE, TRUE},
        {ID_FILE_SAVE, TRUE, FALSE},
        {ID_PAGE_LAYOUT, FALSE, FALSE},
        {ID_EXPORT_EXCEL, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        m_doc.SetReadOnly(c.readOnly);
        CCmdUI ui;
        ui.m_nID = c.id;
        // DoUpdate must handle each id before its enabled state can be checked.
        ASSERT_TRUE(ui.DoUpdate(&m_doc, FALSE)) << c.id;
        EXPECT_EQ(ui.IsEnabled(), c.enabled) << c.id;
    }
}
