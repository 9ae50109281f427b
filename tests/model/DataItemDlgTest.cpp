// The data items dialog and the derivation sources dialog driven through the modal hook as a user
// would: the items dialog runs from the file's operation command and OK applies the edited list
// to the document in one undo step.
#include "tests/model/RelationModel.h"
#include "tests/support/EmptyClipboard.h"
#include "tests/support/MessageScript.h"

#include "document/UndoStep.h"
#include "foundation/CommandIds.h"
#include "model/DataGenSrc.h"
#include "model/DataGenSrcDlg.h"
#include "model/DataItemDlg.h"
#include "model/FileCompItemLists.h"
#include "platform/afx/String.h"
#include "platform/ui/Ime.h"
#include "platform/ui/UserMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace DataItemDlgTestImpl {

using Dlg = CDataItemDlg;

// Two data types in the combo, each as its name with edit kind 0.
DataTypeComboHooks StubTypes()
{
    DataTypeComboHooks hooks;
    // Replaces whatever the combo held with two fixed names and returns 2, their count, without
    // asking the combo.
    hooks.fill = [](CComboBox* combo) {
        combo->ResetContent();
        for (const char* name : {"CHAR", "NUMBER"})
            combo->AddString(name);
        return 2;
    };
    // The WORD kind is not used: both stub types have kind 0, so the row is found by its exact
    // name alone.
    hooks.select = [](CComboBox* combo, const CString& name, WORD) {
        combo->SetCurSel(combo->FindStringExact(-1, name));
    };
    // With no row chosen it returns FALSE and leaves `name` and `kind` as they were; otherwise it
    // returns the chosen row's text with kind 0.
    hooks.read = [](CComboBox* combo, CString& name, WORD& kind) -> BOOL {
        if (combo->GetCurSel() < 0)
            return FALSE;
        combo->GetLBText(combo->GetCurSel(), name);
        kind = 0;
        return TRUE;
    };
    return hooks;
}

// Registers the real dialog for the document's command while it lives.
class RegisteredDialog
{
public:
    // m_service is declared before m_previous, so it is built before its address is handed to
    // SetDataItemsDialog; the registration that call returns is kept for the destructor.
    RegisteredDialog() : m_service(StubTypes()), m_previous(FileCompItemLists::SetDataItemsDialog(&m_service)) {}
    // Puts the earlier registration back, so nothing reaches m_service once this object is gone.
    ~RegisteredDialog() { FileCompItemLists::SetDataItemsDialog(m_previous); }
    // A copy would restore m_previous a second time when it died, so copying is refused.
    RegisteredDialog(const RegisteredDialog&) = delete;
    RegisteredDialog& operator=(const RegisteredDialog&) = delete;

private:
    DataItemDlgService m_service;
    FileCompItemLists::DataItemsDialog* m_previous;
};

void SetText(CDialog& d, int id, const char8_t* text)
{
    // GetSafeHwnd gives the control's Qt widget; single-line fields are QLineEdit, and any other
    // field is taken to be a QPlainTextEdit.
    QWidget* widget = d.GetDlgItem(id)->GetSafeHwnd();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(ToQString(CString(text)));
    else
        qobject_cast<QPlainTextEdit*>(widget)->setPlainText(ToQString(CString(text)));
}

void Toggle(CDialog& d, int id)
{
    // The check state is flipped before WM_COMMAND is sent, so the dialog's handler reads the new
    // state, as it would after a click.
    auto* box = qobject_cast<QAbstractButton*>(d.GetDlgItem(id)->GetSafeHwnd());
    box->setChecked(!box->isChecked());
    d.SendMessage(WM_COMMAND, id);
}

void Press(CDialog& d, int id)
{
    // WM_COMMAND with the button's id takes the same path as a click, so IDOK runs the dialog's
    // own checks before it ends.
    d.SendMessage(WM_COMMAND, id);
}

// Picks the combo row with that text as a user does.
void Choose(CDialog& d, int id, const char8_t* text)
{
    auto* combo = qobject_cast<QComboBox*>(d.GetDlgItem(id)->GetSafeHwnd());
    const int row = combo->findText(ToQString(CString(text)));
    // ASSERT_GE leaves this void helper at once on a missing text, so no row is set and the test
    // fails with that text.
    ASSERT_GE(row, 0) << Utf8(CString(text));
    combo->setCurrentIndex(row);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so it
    // is emitted by hand for the dialog to react.
    emit combo->activated(row);
}

BOOL Enabled(CDialog& d, int id)
{
    return d.GetDlgItem(id)->IsWindowEnabled();
}

std::vector<std::string> Column(CListCtrl& list, int column)
{
    // One entry per row, top to bottom, as UTF-8 so it compares with plain literals.
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(Utf8(list.GetItemText(row, column)));
    return texts;
}

std::vector<std::string> ItemNames(const CFileComp& file)
{
    // Walks the file's data list from its head, so the names come in the document's order.
    std::vector<std::string> names;
    const CDataList& list = file.GetDataList();
    for (POSITION pos = list.GetHeadPosition(); pos;)
        names.push_back(Utf8(list.GetNext(pos)->GetName()));
    return names;
}

// Drags the row with the mouse and lets it go over the lower half of another.
void DragRow(CListCtrlDragDrop& list, int from, int over, bool lowerHalf = true)
{
    // Points are in the viewport's coordinates; x 20 falls inside the first column.
    QWidget* viewport = list.Tree()->viewport();
    const auto middle = [&](int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        // The row's vertical centre: a rect from 40 to 60 gives y 50, and the end point is then 53
        // for the lower half or 47 for the upper.
        return QPoint(20, (rect.top + rect.bottom) / 2);
    };
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        // Moves carry NoButton as the event's button with left held; the release carries
        // LeftButton with nothing held.
        QMouseEvent event(type, at, viewport->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    const QPoint start = middle(from);
    const QPoint end = middle(over) + QPoint(0, lowerHalf ? 3 : -3);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Moving twice the drag distance below the press makes the gesture a drag before it reaches
    // the target; a press and release alone would count as a click.
    send(QEvent::MouseMove, start + QPoint(0, 2 * QApplication::startDragDistance()), Qt::LeftButton);
    send(QEvent::MouseMove, end, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, end, Qt::NoButton);
}

class Customers : public RelationModel
{
public:
    Customers()
    {
        // Customer holds only its key CustID; Orders holds its key OrderNo and CustRef, which
        // refers to Customer's item 1 by number and by name.
        customer = File("Customer");
        orders = File("Orders");
        FileAt(customer).AddData(new CData(1, "CustID", "", "K", "N", "", 1, 0, 0, 1, 0));
        FileAt(orders).AddData(new CData(1, "OrderNo", "", "K", "N", "", 1, 0, 0, 1, 0));
        auto* ref = new CData(2, "CustRef", "", "N", "R", "", 0, 0, 0, 1, 0);
        ref->SetRefFile(customer);
        ref->SetRefItem(1);
        ref->SetRefItemName("CustID");
        FileAt(orders).AddData(ref);
        // Cleared last, so the tests can check that only an applied dialog marks the document
        // modified.
        doc.SetModified(FALSE);
    }
    CFileComp& Customer() const { return FileAt(customer); }
    // CustRef is the second item of Orders, at index 1.
    const CData& CustRef() const { return *FileAt(orders).GetDataList().GetDataAt(1); }

    // Runs the file's data items command with the user in place of the event loop.
    BOOL Run(const std::function<void(Dlg&)>& user, const std::function<void(CDataGenSrcDlg&)>& sources = {})
    {
        // The hook stands in for the modal loop: the items dialog is shown before the user
        // callback runs, and the sources dialog goes to `sources` only when one is given.
        CDialog::SetModalHook([&](CDialog& dialog) {
            if (auto* items = dynamic_cast<Dlg*>(&dialog)) {
                dialog.GetDialogWidget()->show();
                user(*items);
            } else if (auto* s = dynamic_cast<CDataGenSrcDlg*>(&dialog); s && sources) {
                sources(*s);
            }
        });
        BOOL result;
        {
            // The command runs inside one undo step that closes before the hook is cleared, so a
            // single Undo reverts everything the dialog applied.
            CUndoStep step(&doc);
            result = doc.ExecuteObjectOperation(&Customer(), ID_OBJ_DATA_ITEM_DIALOG, 0, 0);
        }
        // Cleared so that dialogs run later in the process don't call lambdas whose captures are
        // gone.
        CDialog::SetModalHook(nullptr);
        return result;
    }

    // The ids File gave the two files, used to look them up again, also in a reopened document.
    WORD customer, orders;
    // Declared last, so the dialog is registered after the files exist and unregistered before
    // anything else is destroyed.
    RegisteredDialog registered;
};

} // namespace DataItemDlgTestImpl

using namespace DataItemDlgTestImpl;

// Eight items through the dialog, reordered by dragging: another file's reference follows, undo
// restores both files, and the result survives saving and reopening.
TEST(DataItemDlg, EightItemsReorderedByDraggingAndApplied)
{
    Customers m;
    MessageScript script;
    const BOOL applied = m.Run([](Dlg& d) {
        CListCtrlDragDrop& list = d.GetList();
        EXPECT_EQ(Utf8(FromQString(d.GetDialogWidget()->windowTitle())),
                  Utf8(CString(u8"概念ﾌｧｲﾙ所属ﾃﾞｰﾀ項目 [Customer]")));
        EXPECT_EQ(list.GetColumnCount(), 11);
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"CustID"}));
        // The edit fields wait for a selected row.
        EXPECT_FALSE(Enabled(d, Dlg::IDC_NAME)) << "no row is selected at first";
        const char8_t* names[] = {u8"Branch", u8"氏名", u8"Address", u8"Zip", u8"Phone", u8"Region", u8"Note"};
        // Each Insert adds a row after the current one and selects it, so the seven names follow
        // CustID in the order given.
        d.SelectRow(0);
        for (const char8_t* name : names) {
            Press(d, Dlg::IDC_INSERT);
            SetText(d, Dlg::IDC_NAME, name);
            // An item inserted after a key item is a key item too: the third is none.
            if (d.GetCurrentRow() == 2)
                Toggle(d, Dlg::IDC_KEY);
        }
        EXPECT_EQ(list.GetItemCount(), 8);
        // Branch came in after the key item: a key of its group, both now "S".
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"S", "S", "", "", "", "", "", ""}));
        // Zip a child of Address.
        d.SelectRow(4);
        Toggle(d, Dlg::IDC_CHILD);
        Choose(d, Dlg::IDC_PARENT, u8"Address");
        // Region an RKEY item referring to Orders' key.
        d.SelectRow(6);
        Toggle(d, Dlg::IDC_RKEY);
        Choose(d, Dlg::IDC_REF_FILE, u8"Orders");
        Choose(d, Dlg::IDC_REF_ITEM, u8"OrderNo");
        // Physical names and types.
        d.SelectRow(2);
        SetText(d, Dlg::IDC_COLUMN, u8"CUST_NAME");
        Choose(d, Dlg::IDC_TYPE, u8"CHAR");
        SetText(d, Dlg::IDC_DIGITS, u8"40");
        d.SelectRow(0);
        SetText(d, Dlg::IDC_COLUMN, u8"CUST_ID");
        // Column 5 shows 2 for Zip, the child, and 1 for every other row.
        EXPECT_EQ(Column(list, 5), (std::vector<std::string>{"1", "1", "1", "1", "2", "1", "1", "1"}));
        // Only Region, the RKEY item, shows "R*".
        EXPECT_EQ(Column(list, 3), (std::vector<std::string>{"", "", "", "", "", "", "R*", ""}));
        EXPECT_EQ(Column(list, 7)[2], "CUST_NAME");
        // CustID dragged below Branch.
        DragRow(list, 0, 1);
        EXPECT_EQ(Column(list, 0)[0], "Branch");
        EXPECT_EQ(Column(list, 0)[1], "CustID");
        EXPECT_EQ(d.GetCurrentRow(), 1);
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
        Press(d, IDOK);
    });
    // The message text is printed only when there is one, so the check never indexes an empty
    // list.
    EXPECT_TRUE(script.Messages().empty()) << (script.Messages().empty() ? "" : Utf8(script.Messages()[0].text));
    ASSERT_TRUE(applied);
    EXPECT_TRUE(m.doc.IsModified());
    const std::vector<std::string> edited{"Branch", "CustID", Utf8(CString(u8"氏名")), "Address", "Zip", "Phone",
                                          "Region", "Note"};
    EXPECT_EQ(ItemNames(m.Customer()), edited);
    const CDataList& items = m.Customer().GetDataList();
    // Items are numbered by position on apply: CustID, now second, has number 2.
    EXPECT_EQ(items.GetDataAt(1)->GetDataNumber(), 2);
    EXPECT_EQ(Utf8(items.GetDataAt(1)->GetColumnName()), "CUST_ID");
    // Zip, at index 4, names its parent by number: Address, fourth after the drag, is number 4.
    EXPECT_EQ(items.GetDataAt(4)->GetParentItem(), 4);
    EXPECT_EQ(items.GetDataAt(6)->GetRefFile(), m.orders);
    // Item 1 of Orders is OrderNo.
    EXPECT_EQ(items.GetDataAt(6)->GetRefItem(), 1);
    EXPECT_EQ(Utf8(items.GetDataAt(2)->GetDataTypeName()), "CHAR");
    EXPECT_EQ(items.GetDataAt(2)->GetDigits(), 40u);
    // CustRef named item 1 before the drag and names item 2 after it, the new number of CustID.
    EXPECT_EQ(m.CustRef().GetRefItem(), 2) << "the other file's reference follows CustID";
    EXPECT_NE(m.Customer().GetKeyText().Find("Branch"), -1) << "texts rebuilt";

    // Undo reverts both files, and Redo brings back the whole edited list.
    m.doc.Undo();
    EXPECT_EQ(ItemNames(m.Customer()), (std::vector<std::string>{"CustID"}));
    EXPECT_EQ(m.CustRef().GetRefItem(), 1);
    m.doc.Redo();
    EXPECT_EQ(ItemNames(m.Customer()), edited);

    QTemporaryDir dir;
    const CString path = FromFileSystemPath(dir.filePath("customers.zvr").toStdString());
    // Saving and reopening checks that the new order and the renumbered reference are written and
    // read back.
    ASSERT_TRUE(m.doc.OnSaveDocument(path));
    TestDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(ItemNames(ObjectIn<CFileComp>(reopened, m.customer)), edited);
    EXPECT_EQ(ObjectIn<CFileComp>(reopened, m.orders).GetDataList().GetDataAt(1)->GetRefItem(), 2);
}

TEST(DataItemDlg, RefusalsKeepTheDialogOpenOnTheRow)
{
    struct Case
    {
        // Each case edits a newly inserted row, presses OK, and gives the one message expected and
        // the row left selected after the refusal.
        const char* what;
        std::function<void(Dlg&)> edit;
        const char8_t* message;
        int row;
    } cases[] = {
        {"empty name", [](Dlg& d) { SetText(d, Dlg::IDC_NAME, u8""); },
         u8"ﾃﾞｰﾀ項目名が指定されていません。ﾃﾞｰﾀ項目名は必ず指定してください。", 1},
        {"duplicate name", [](Dlg& d) { SetText(d, Dlg::IDC_NAME, u8"CustID"); },
         u8"ﾃﾞｰﾀ項目名が重複しているものがあります。", 0},
        {"order",
         [](Dlg& d) {
             Toggle(d, Dlg::IDC_KEY);
             // Switching the key off and dragging the row over the upper half of row 0 puts an
             // item that is not a key before the key item.
             DragRow(d.GetList(), 1, 0, false);
         },
         u8"ﾃﾞｰﾀ項目の並び順を見直す必要があります。確認してください。", 0},
        // 31 double-byte letters are 62 bytes, more than the name's 60.
        {"name of more than 60 bytes",
         [](Dlg& d) { SetText(d, Dlg::IDC_NAME, u8"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほま"); },
         u8"60 文字以内で入力してください。", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Customers m;
        MessageScript script;
        // -2 matches no row and is not -1, which means no selection, so a callback that never ran
        // can't pass.
        int endRow = -2;
        EXPECT_FALSE(m.Run([&](Dlg& d) {
            d.SelectRow(0);
            Press(d, Dlg::IDC_INSERT); // "新規追加1" after CustID
            c.edit(d);
            Press(d, IDOK);
            endRow = d.GetList().GetNextItem(-1, LVNI_SELECTED);
        }));
        ASSERT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(Utf8(script.Messages()[0].text), Utf8(CString(c.message)));
        EXPECT_EQ(endRow, c.row);
        // After a refusal nothing reaches the document: CustID alone, and the document unmodified.
        EXPECT_EQ(ItemNames(m.Customer()), (std::vector<std::string>{"CustID"}));
        EXPECT_FALSE(m.doc.IsModified());
    }
}

TEST(DataItemDlg, ReadOnlyDocumentShowsTheItemsReadOnly)
{
    Customers m;
    m.doc.SetReadOnly(TRUE);
    EXPECT_FALSE(m.Run([](Dlg& d) {
        // In a read-only document OK and the list's edit buttons are disabled before any row is
        // chosen.
        for (int id : {int(IDOK), Dlg::IDC_INSERT, Dlg::IDC_DELETE, Dlg::IDC_ARRANGE})
            EXPECT_FALSE(Enabled(d, id)) << id;
        d.SelectRow(0);
        EXPECT_TRUE(qobject_cast<QLineEdit*>(d.GetDlgItem(Dlg::IDC_NAME)->GetSafeHwnd())->isReadOnly());
        EXPECT_FALSE(Enabled(d, Dlg::IDC_KEY));
        // Delete stays disabled even with a row selected.
        EXPECT_FALSE(Enabled(d, Dlg::IDC_DELETE));
        // WM_COMMAND still reaches the dialog with OK disabled; Run returns FALSE and the document
        // stays unmodified.
        Press(d, IDOK);
    }));
    EXPECT_FALSE(m.doc.IsModified());
}

// The derivation sources of an item, from the items dialog's button: a source inserted there is
// refused until its item is chosen, then OK of both applies it.
TEST(DataItemDlg, DerivationSourcesFromTheItemsDialog)
{
    Customers m;
    MessageScript script;
    std::vector<std::string> messages;
    EXPECT_TRUE(m.Run(
        [](Dlg& d) {
            d.SelectRow(0);
            Press(d, Dlg::IDC_INSERT);
            SetText(d, Dlg::IDC_NAME, u8"Total");
            // The sources button waits for a derivation kind, here "G".
            EXPECT_FALSE(Enabled(d, Dlg::IDC_SOURCES));
            Choose(d, Dlg::IDC_DERIVATION, u8"G 四則演算");
            EXPECT_TRUE(Enabled(d, Dlg::IDC_SOURCES));
            Press(d, Dlg::IDC_SOURCES);
            // After the sources dialog returns, the row's derivation column shows "G*".
            EXPECT_EQ(Column(d.GetList(), 4)[1], "G*");
            Press(d, IDOK);
        },
        [&](CDataGenSrcDlg& s) {
            EXPECT_EQ(s.GetList().GetColumnCount(), 4);
            Press(s, CDataGenSrcDlg::IDC_INSERT);
            EXPECT_EQ(Utf8(s.GetList().GetItemText(0, 0)), Utf8(CString(u8"新規追加1")));
            // The first OK is refused because the new source names no item, which gives the only
            // message the test allows.
            Press(s, IDOK);
            EXPECT_EQ(script.Messages().size(), 1u);
            Choose(s, CDataGenSrcDlg::IDC_SRC_ITEM, u8"CustID");
            // A reference chosen in the third slot is stored at index 0 on apply, as the checks
            // below show.
            Choose(s, CDataGenSrcDlg::IDC_REF_ITEM3, u8"CustID");
            Press(s, IDOK);
        }));
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(Utf8(script.Messages()[0].text),
              Utf8(CString(u8"加工元ﾃﾞｰﾀ項目が指定されていない行があります。不要な場合は行を削除して下さい。")));
    const CData& total = *m.Customer().GetDataList().GetDataAt(1);
    ASSERT_EQ(total.GetSources().GetCount(), 1);
    const GenSrcByIds& ids = total.GetSources().GetAt(0)->ByIds();
    EXPECT_EQ(ids.srcItem, 1);
    EXPECT_EQ(ids.refItems[0], 1) << "reference item 3 moved to the front";
    EXPECT_EQ(Utf8(ids.refItemNames[0]), "CustID");
}

// Ctrl+V with no text on the clipboard, into every field of the items dialog and of the
// derivation sources dialog, changes nothing and ends nothing.
TEST(DataItemDlg, PasteWithoutTextOnTheClipboardKeepsEveryField)
{
    Customers m;
    int itemFields = 0;
    int sourceFields = 0;
    // Run's result is not needed: both dialogs are cancelled, and the checks only count the fields
    // looked at.
    m.Run(
        [&](Dlg& d) {
            d.SelectRow(0);
            Choose(d, Dlg::IDC_DERIVATION, u8"G 四則演算");
            itemFields = empty_clipboard::ExpectPasteKeyLeavesEveryField(*d.GetDialogWidget());
            Press(d, Dlg::IDC_SOURCES);
            Press(d, IDCANCEL);
        },
        [&](CDataGenSrcDlg& s) {
            // The hook shows only the items dialog, so the sources dialog is shown here before
            // keys are sent to it.
            s.GetDialogWidget()->show();
            sourceFields = empty_clipboard::ExpectPasteKeyLeavesEveryField(*s.GetDialogWidget());
            Press(s, IDCANCEL);
        });
    // The counts prove that the checks reached fields in both dialogs and did not pass on an empty
    // widget tree.
    EXPECT_GE(itemFields, 4);
    EXPECT_GE(sourceFields, 1);
}

TEST(DataItemDlg, InputMethodOpensOnJapaneseFieldsOnly)
{
    Customers m;
    m.Run([](Dlg& d) {
        // Only the name and summary fields, which take Japanese text, open the input method;
        // numbers, codes and combos keep it closed.
        for (int id : {Dlg::IDC_NAME, Dlg::IDC_SUMMARY})
            EXPECT_TRUE(IsWidgetInputMethodOpen(d.GetDlgItem(id)->GetSafeHwnd())) << id;
        for (int id : {Dlg::IDC_NUMBER, Dlg::IDC_KEY_GROUP, Dlg::IDC_EXPRESSION, Dlg::IDC_DIGITS, Dlg::IDC_DECIMALS,
                       Dlg::IDC_COLUMN, Dlg::IDC_DEFAULT, Dlg::IDC_PARENT, Dlg::IDC_DERIVATION, Dlg::IDC_REF_FILE,
                       Dlg::IDC_REF_ITEM, Dlg::IDC_TYPE})
            EXPECT_FALSE(IsWidgetInputMethodOpen(d.GetDlgItem(id)->GetSafeHwnd())) << id;
    });
}

// A move reaches each dialog from its own list only.
TEST(DataItemDlg, ListMovesComeFromTheDialogsOwnList)
{
    Customers m;
    std::vector<std::string> sourceOrder;
    m.Run(
        [](Dlg& d) {
            d.SelectRow(0);
            Press(d, Dlg::IDC_INSERT);
            // MAKELONG(1, 0) puts 1 in the low word and 0 in the high; sent with the sources
            // list's id, the items dialog ignores it.
            d.SendMessage(UM_LIST_ITEM_MOVED, WPARAM(CDataGenSrcDlg::IDC_LIST), MAKELONG(1, 0));
            EXPECT_EQ(Column(d.GetList(), 0)[0], "CustID") << "another list's move is ignored";
            // With the dialog's own list id, row 1 moves to row 0, and the current row follows it.
            d.SendMessage(UM_LIST_ITEM_MOVED, WPARAM(Dlg::IDC_LIST), MAKELONG(1, 0));
            EXPECT_EQ(Utf8(d.GetList().GetItemText(0, 0)), Utf8(CString(u8"新規追加1")));
            EXPECT_EQ(d.GetCurrentRow(), 0);
            Choose(d, Dlg::IDC_DERIVATION, u8"G 四則演算");
            Press(d, Dlg::IDC_SOURCES);
        },
        [&](CDataGenSrcDlg& s) {
            Press(s, CDataGenSrcDlg::IDC_INSERT);
            Press(s, CDataGenSrcDlg::IDC_INSERT);
            // Both inserts leave the rows "新規追加1", "新規追加2"; the move naming the items list changes
            // nothing, and the one with the sources list's id swaps them.
            s.SendMessage(UM_LIST_ITEM_MOVED, WPARAM(Dlg::IDC_LIST), MAKELONG(1, 0));
            s.SendMessage(UM_LIST_ITEM_MOVED, WPARAM(CDataGenSrcDlg::IDC_LIST), MAKELONG(1, 0));
            sourceOrder = Column(s.GetList(), 0);
            EXPECT_EQ(s.GetCurrentRow(), 0);
        });
    EXPECT_EQ(sourceOrder, (std::vector<std::string>{Utf8(CString(u8"新規追加2")), Utf8(CString(u8"新規追加1"))}));
}
