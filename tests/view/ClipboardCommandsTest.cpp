// The view's clipboard and grouping commands: copy, cut and paste of drawing objects with their
// update states, paste into an open text editor, and grouping and ungrouping with undo.
#include "tests/support/EmptyClipboard.h"
#include "tests/support/MessageScript.h"
#include "tests/support/TestCopyBuffer.h"
#include "tests/view/ViewTestSupport.h"

#include "document/DocumentClasses.h"
#include "objects/CopyList.h"
#include "objects/DrawObjects.h"
#include "objects/FloatEdit.h"
#include "objects/GroupObj.h"
#include "objects/StrgObj.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/OleDataObject.h"
#include "view/BaseView.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

#include <string>
#include <string_view>
#include <vector>

namespace clipboard_commands_test {

std::vector<WORD> SelectedIds(const CBaseView& view)
{
    std::vector<WORD> ids;
    for (POSITION pos = view.GetSelection().GetHeadPosition(); pos;)
        ids.push_back(DrawObjects::GetObjectId(view.GetSelection().GetNext(pos)));
    return ids;
}

} // namespace clipboard_commands_test

using namespace clipboard_commands_test;

class ClipboardCommands : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        RegisterDocumentClasses();
        QGuiApplication::clipboard()->clear();
    }
    void Command(UINT id) { m_view->SendMessage(WM_COMMAND, id); }
    BOOL IsEnabled(UINT id)
    {
        CCmdUI state;
        state.m_nID = id;
        m_view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state.IsEnabled();
    }
    void DoubleClick(POINT doc)
    {
        const CPoint pixel = PixelOf(doc);
        QWidget* widget = m_view->GetSafeHwnd();
        const QPointF local(pixel.x, pixel.y);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    }
    void Select(std::initializer_list<CObject*> objects)
    {
        m_view->ClearSelection();
        for (CObject* object : objects)
            m_view->AppendToSelection(object);
    }

    MessageScript m_messages;
    TestCopyBuffer m_copyBuffer;
};

TEST_F(ClipboardCommands, CopyAndPasteReproduceTheSelectionUnderNewIds)
{
    Open();
    CRectObj* a = AddRect(CRect(200, -200, 400, -300));
    CRectObj* b = AddRect(CRect(600, -200, 800, -400));
    EXPECT_FALSE(IsEnabled(ID_EDIT_COPY));
    EXPECT_FALSE(IsEnabled(ID_EDIT_PASTE));
    Command(ID_EDIT_COPY); // nothing selected: the clipboard stays empty
    EXPECT_FALSE(IsEnabled(ID_EDIT_PASTE));

    Select({b, a});
    ASSERT_TRUE(IsEnabled(ID_EDIT_COPY));
    Command(ID_EDIT_COPY);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("application/x-zivra-draw-object"));
    ASSERT_TRUE(IsEnabled(ID_EDIT_PASTE));
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(SelectedIds(*m_view), (std::vector<WORD>{3, 4}));
    EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 4);
    m_doc->Undo();
    EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 2);

    // A read-only document still copies, but neither cuts nor pastes.
    m_doc->SetReadOnly(TRUE);
    Select({a});
    EXPECT_TRUE(IsEnabled(ID_EDIT_COPY));
    EXPECT_FALSE(IsEnabled(ID_EDIT_CUT));
    EXPECT_FALSE(IsEnabled(ID_EDIT_PASTE));
}

TEST_F(ClipboardCommands, CutCopiesEverythingButLeavesWhatMayNotBeDeleted)
{
    Open();
    CRectObj* kept = AddRect(CRect(200, -200, 400, -300));
    kept->SetCanDelete(FALSE);
    CRectObj* gone = AddRect(CRect(600, -200, 800, -400));
    Select({kept, gone});
    ASSERT_TRUE(IsEnabled(ID_EDIT_CUT));
    Command(ID_EDIT_CUT);
    EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 1);
    EXPECT_EQ(m_doc->GetObjectList()->GetHead(), kept);

    Command(ID_EDIT_PASTE);
    EXPECT_EQ(SelectedIds(*m_view), (std::vector<WORD>{3, 4}));
    // Pasted copies may always be deleted.
    EXPECT_TRUE(DrawObjects::GetCanDelete(m_view->GetFirstSelected()));
}

TEST_F(ClipboardCommands, PasteGoesIntoAnOpenTextEditor)
{
    Open(1000, 900);
    CStrgObj* text = nullptr;
    {
        CUndoStep step(m_doc);
        text = new CStrgObj(m_doc->NewObjectId(), CRect(110, -110, 410, -310), CString("abc"));
        ASSERT_TRUE(m_doc->AddObject(text));
    }
    Select({text});
    Command(ID_EDIT_COPY);
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    DoubleClick(CPoint(200, -200));
    ASSERT_NE(m_view->GetLabelEditor(), nullptr);
    EXPECT_TRUE(IsEnabled(ID_EDIT_PASTE));
    Command(ID_EDIT_PASTE);
    EXPECT_TRUE(m_view->GetLabelEditor()->GetText().Find("xyz") >= 0);
    EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 1);
}

// With no text on the clipboard (an emptied desktop clipboard hands over data without formats),
// the label editor's paste is disabled, and neither the command nor Ctrl+V changes the label or
// ends the program; the drawing's own paste adds nothing.
TEST_F(ClipboardCommands, PasteWithoutTextOnTheClipboardLeavesTheLabelAndTheDrawing)
{
    Open(1000, 900);
    {
        CUndoStep step(m_doc);
        ASSERT_TRUE(m_doc->AddObject(new CStrgObj(m_doc->NewObjectId(), CRect(110, -110, 410, -310), CString("abc"))));
    }
    for (const empty_clipboard::ClipboardState& state : empty_clipboard::StatesWithoutText()) {
        state.set();
        m_view->ClearSelection();
        if (std::string_view(state.name) != "drawing objects only") {
            EXPECT_FALSE(IsEnabled(ID_EDIT_PASTE)) << state.name;
            Command(ID_EDIT_PASTE);
            EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 1) << state.name;
        }
        DoubleClick(CPoint(200, -200));
        CFloatEdit* editor = m_view->GetLabelEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(IsEnabled(ID_EDIT_PASTE)) << state.name;
        Command(ID_EDIT_PASTE);
        empty_clipboard::PressPasteKey(editor->GetSafeHwnd());
        EXPECT_EQ(editor->GetText(), CString("abc")) << state.name;
        m_view->EndInPlaceEditAndRefresh();
    }
    EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 1);
}

TEST_F(ClipboardCommands, GroupAndUngroupAreOneUndoStepEach)
{
    Open();
    CRectObj* a = AddRect(CRect(200, -200, 400, -300));
    CRectObj* b = AddRect(CRect(600, -200, 800, -400));
    AddRect(CRect(900, -200, 1000, -300));
    Select({a});
    EXPECT_FALSE(IsEnabled(ID_GROUP));
    EXPECT_FALSE(IsEnabled(ID_UNGROUP));
    Select({a, b});
    ASSERT_TRUE(IsEnabled(ID_GROUP));
    Command(ID_GROUP);
    ASSERT_EQ(SelectedIds(*m_view), (std::vector<WORD>{4}));
    EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 2);
    ASSERT_TRUE(IsEnabled(ID_UNGROUP));

    Command(ID_UNGROUP);
    EXPECT_EQ(SelectedIds(*m_view), (std::vector<WORD>{1, 2}));
    EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 3);
    m_doc->Undo();
    EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 2);
    m_doc->Undo();
    EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 3);
    m_doc->Redo();
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CGroupObj, m_doc->GetObjectList()->GetTail()));
}

// Ungrouping a selection of two groups, one of which may not be deleted: that one stays whole and
// selected, as delete leaves it, the other gives way to its members, no id is held twice and the
// user is told once. With only that group selected nothing changes and no undo step opens.
TEST_F(ClipboardCommands, UngroupLeavesAGroupThatMayNotBeDeletedWholeAndSaysSo)
{
    const std::string keptText = "選択されている図形ｵﾌﾞｼﾞｪｸﾄに削除できないｸﾞﾙｰﾌﾟｵﾌﾞｼﾞｪｸﾄが含まれているので、"
                                 "そのｸﾞﾙｰﾌﾟはｸﾞﾙｰﾌﾟ解除せずに残しました。";
    Open();
    CRectObj* a = AddRect(CRect(200, -200, 400, -300));
    CRectObj* b = AddRect(CRect(600, -200, 800, -400));
    CRectObj* c = AddRect(CRect(200, -500, 400, -600));
    CRectObj* d = AddRect(CRect(600, -500, 800, -600));
    Select({a, b});
    Command(ID_GROUP);
    CObject* kept = m_view->GetFirstSelected();
    Select({c, d});
    Command(ID_GROUP);
    CObject* ungrouped = m_view->GetFirstSelected();
    DrawObjects::SetCanDelete(kept, FALSE);
    const QByteArray before = StoreDrawObjects(*m_doc->GetObjectList());

    Select({kept, ungrouped});
    Command(ID_UNGROUP);
    EXPECT_EQ(SelectedIds(*m_view), (std::vector<WORD>{5, 3, 4}));
    std::vector<WORD> ids;
    for (POSITION pos = m_doc->GetObjectList()->GetHeadPosition(); pos;) {
        const CObject* object = m_doc->GetObjectList()->GetNext(pos);
        ids.push_back(DrawObjects::GetObjectId(object));
        if (const auto* group = DYNAMIC_DOWNCAST(CGroupObj, object))
            for (POSITION at = group->GetMemberList().GetHeadPosition(); at;)
                ids.push_back(DrawObjects::GetObjectId(group->GetMemberList().GetNext(at)));
    }
    EXPECT_EQ(ids, (std::vector<WORD>{5, 1, 2, 3, 4}));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{keptText});
    const QByteArray ungroupedBytes = StoreDrawObjects(*m_doc->GetObjectList());
    m_doc->Undo();
    EXPECT_EQ(StoreDrawObjects(*m_doc->GetObjectList()), before);

    // The kept group alone: told again, nothing changes, and the undone ungrouping can still be redone.
    Select({kept});
    Command(ID_UNGROUP);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>(2, keptText));
    EXPECT_EQ(SelectedIds(*m_view), (std::vector<WORD>{5}));
    EXPECT_EQ(StoreDrawObjects(*m_doc->GetObjectList()), before);
    ASSERT_TRUE(m_doc->CanRedo());
    m_doc->Redo();
    EXPECT_EQ(StoreDrawObjects(*m_doc->GetObjectList()), ungroupedBytes);
}

// Grouping a selection that holds an object that may not be deleted is refused whole, with the
// message of the grouping check, before an undo step opens: no group, not even one of the others.
TEST_F(ClipboardCommands, GroupingWhatMayNotBeDeletedIsRefusedWholeWithoutAnUndoStep)
{
    Open();
    CRectObj* a = AddRect(CRect(200, -200, 400, -300));
    CRectObj* b = AddRect(CRect(600, -200, 800, -400));
    AddRect(CRect(200, -500, 400, -600));
    DrawObjects::SetCanDelete(b, FALSE);
    m_doc->Undo(); // the third rectangle waits to be redone
    const QByteArray before = StoreDrawObjects(*m_doc->GetObjectList());
    const WORD nextId = m_doc->GetNextObjectId();

    Select({a, b});
    Command(ID_GROUP);
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"選択されている図形ｵﾌﾞｼﾞｪｸﾄに削除できないｵﾌﾞｼﾞｪｸﾄが含まれているので"
                                       "ｸﾞﾙｰﾌﾟ化できません。"});
    EXPECT_EQ(StoreDrawObjects(*m_doc->GetObjectList()), before);
    EXPECT_EQ(m_doc->GetNextObjectId(), nextId);
    EXPECT_EQ(SelectedIds(*m_view), (std::vector<WORD>{1, 2}));
    ASSERT_TRUE(m_doc->CanRedo());
    m_doc->Redo();
    EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 3);
}
