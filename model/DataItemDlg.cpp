/*
 * Edits the data items of one file component in a modal dialog, working on a copy so the file's
 * own list stays untouched. The constructor copies the file's items into the caller's working list
 * and builds the rules object (m_rules) over it. OnInitDialog fills the list and combos. Selecting
 * a row loads that item into the members and controls through LoadItem. Most control edits write
 * straight into the current working item. Leaving a row, inserting, arranging, moving, opening
 * sources or pressing OK first run CommitCurrentItem, and a failed commit keeps the old row
 * selected. m_bLoading is the shared flag that mutes every change handler while the dialog itself
 * rewrites controls. DataItemDlgService::Run reports whether OK ended the dialog and leaves the
 * edited items in the working list.
 */
#include "model/DataItemDlg.h"

#include "document/BaseDoc.h"
#include "model/Data.h"
#include "model/DataGenSrcDlg.h"
#include "model/DataGenSrcList.h"
#include "model/DataList.h"
#include "model/DerivationKinds.h"
#include "model/FileComp.h"
#include "model/FileCompServices.h"
#include "model/RelationGraph.h"
#include "platform/afx/MessageSink.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Ime.h"
#include "platform/ui/PlainTextEdit.h"
#include "platform/ui/UserMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <climits>
#include <utility>
#include <string>

namespace DataItemDlgImpl {

// Accepts text only when all of it parses as a base-10 number that fits an int, and leaves value
// unchanged on failure. For example, "12" gives 12, "12a" stops with used 2 against size 3 and
// fails, "" fails, and a leading space is allowed because stol skips it while a trailing one is
// not.
BOOL ReadsAsWhole(const CString& text, int& value)
{
    const std::string s(text.GetString());
    if (s.empty())
        return FALSE;
    size_t used = 0;
    try {
        // stol throws on text with no digits or on overflow of long; the catch below turns both
        // into FALSE. The INT range test matters where long is wider than int.
        const long v = std::stol(s, &used);
        if (used != s.size() || v < INT_MIN || v > INT_MAX)
            return FALSE;
        value = int(v);
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}

} // namespace DataItemDlgImpl

// Copies the file's items into the working list before the rules are built over it, so the rules
// see the item set that is about to be edited.
CDataItemDlg::CDataItemDlg(CBaseDoc* doc, const CFileComp* file, CDataList* working, CWnd* parent,
                           DataTypeComboHooks types)
    : CDialog(IDD, parent), m_pDoc(doc), m_pFile(file), m_pWorking(working), m_types(std::move(types))
{
    m_pWorking->CopyDataFrom(file->GetDataList());
    // TRUE only when the file is merged into its parent and that parent exists in the document; it
    // is handed to the rules unchanged.
    const BOOL keyOffPhysical = file->GetMergedIntoParent() && file->HasParentFileComp(*doc);
    // The lookup lambda captures the document pointer rather than this. It maps a file id and item
    // number to that item's name, giving an empty CString when either the file or the item is not
    // found.
    const CBaseDoc* lookupDoc = doc;
    m_rules.emplace(*m_pWorking, file->GetObjectId(), keyOffPhysical, [lookupDoc](WORD fileId, WORD number) {
        CFileComp* other = RelationGraph::ResolveFileComp(*lookupDoc, RelationGraph::FindObject(*lookupDoc, fileId));
        const CData* item = other ? other->GetDataList().FindDataByNumber(number) : nullptr;
        return item ? item->GetName() : CString();
    });
}

// Read-only state follows the document; it disables OK, Insert and Delete and makes the text
// fields read-only.
BOOL CDataItemDlg::IsReadOnly() const
{
    return m_pDoc->IsReadOnly();
}

// Creates every control through AddControl under its id, so that GetDlgItem, DDX and the message
// map find it later. Conceptual fields go in the left grid and physical fields in the right group
// box.
void CDataItemDlg::BuildDialog()
{
    QWidget* dialog = GetSafeHwnd();
    dialog->setWindowTitle(ToQString(u8"概念ﾌｧｲﾙ所属ﾃﾞｰﾀ項目"));
    auto* layout = new QVBoxLayout(dialog);
    const auto label = [](const char8_t* text, QWidget* buddy) {
        auto* l = new QLabel(ToQString(text));
        l->setBuddy(buddy);
        return l;
    };
    const auto lineEdit = [this](int id, bool imeOpen) {
        auto* edit = AddControl(id, new QLineEdit);
        SetWidgetInputMethodOpen(edit, imeOpen);
        return edit;
    };
    const auto combo = [this](int id, bool sorted) {
        auto* box = AddControl(id, new QComboBox);
        SetWidgetInputMethodOpen(box, false);
        CComboBox::SetSortStyle(box, sorted);
        return box;
    };
    const auto check = [this](int id, const char8_t* text) { return AddControl(id, new QCheckBox(ToQString(text))); };
    // Buttons other than OK are not auto-default, so Enter in a field reaches only OK, which is
    // made the default below.
    const auto button = [this](int id, const char8_t* text) {
        auto* b = AddControl(id, new QPushButton(ToQString(text)));
        b->setAutoDefault(false);
        return b;
    };

    // The list with its buttons.
    QTreeWidget* list = AddControl(IDC_LIST, CListCtrl::CreateReportView());
    list->setMinimumSize(780, 200);
    layout->addWidget(label(u8"所属ﾃﾞｰﾀ項目(&L):", list));
    layout->addWidget(list, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(button(IDC_INSERT, u8"挿入(&I)"));
    listButtons->addWidget(button(IDC_DELETE, u8"削除(&D)"));
    listButtons->addWidget(button(IDC_ARRANGE, u8"並順調整(&A)"));
    listButtons->addStretch();
    layout->addLayout(listButtons);

    // The fields of the selected item: conceptual on the left, physical on the right.
    auto* fields = new QHBoxLayout;
    layout->addLayout(fields);
    auto* grid = new QGridLayout;
    fields->addLayout(grid, 3);
    int row = 0;
    QLineEdit* name = lineEdit(IDC_NAME, true);
    grid->addWidget(label(u8"ﾃﾞｰﾀ項目名(&M):", name), row, 0);
    grid->addWidget(name, row, 1, 1, 3);
    ++row;
    QLineEdit* number = lineEdit(IDC_NUMBER, false);
    grid->addWidget(label(u8"ﾃﾞｰﾀ項目番号(&N):", number), row, 0);
    grid->addWidget(number, row, 1);
    QComboBox* derivation = combo(IDC_DERIVATION, false);
    grid->addWidget(label(u8"加工機能(&G):", derivation), row, 2);
    grid->addWidget(derivation, row, 3);
    ++row;
    grid->addWidget(check(IDC_KEY, u8"KEY機能あり(&K)"), row, 0);
    QLineEdit* group = lineEdit(IDC_KEY_GROUP, false);
    // Key group text is not filtered as it is typed; OnKeyGroupChanged applies only text that
    // ReadsAsWhole accepts.
    group->setValidator(nullptr);
    grid->addWidget(label(u8"ｷｰｸﾞﾙｰﾌﾟ番号(&Y):", group), row, 1);
    grid->addWidget(group, row, 2);
    grid->addWidget(check(IDC_RKEY, u8"RKEY機能あり(&R)"), row, 3);
    ++row;
    auto* refBox = new QGroupBox(ToQString(u8"参照先KEYﾃﾞｰﾀ項目"));
    auto* refGrid = new QGridLayout(refBox);
    QComboBox* refFile = combo(IDC_REF_FILE, true);
    refGrid->addWidget(label(u8"参照先概念ﾌｧｲﾙ(&F):", refFile), 0, 0);
    refGrid->addWidget(refFile, 0, 1);
    QComboBox* refItem = combo(IDC_REF_ITEM, false);
    refGrid->addWidget(label(u8"参照先ﾃﾞｰﾀ項目(&T):", refItem), 1, 0);
    refGrid->addWidget(refItem, 1, 1);
    grid->addWidget(refBox, row, 0, 1, 4);
    ++row;
    grid->addWidget(check(IDC_CHILD, u8"子ﾚﾍﾞﾙの概念ﾃﾞｰﾀ項目(&C)"), row, 0, 1, 2);
    QComboBox* parent = combo(IDC_PARENT, false);
    grid->addWidget(label(u8"親概念ﾃﾞｰﾀ項目(&P):", parent), row, 2);
    grid->addWidget(parent, row, 3);
    ++row;
    auto* summary = AddControl(IDC_SUMMARY, new PlainTextEdit);
    summary->setTabChangesFocus(true);
    summary->setMaximumHeight(56);
    SetWidgetInputMethodOpen(summary, true);
    grid->addWidget(label(u8"概要説明(&B):", summary), row, 0, Qt::AlignTop);
    grid->addWidget(summary, row, 1, 1, 3);
    ++row;
    auto* expression = AddControl(IDC_EXPRESSION, new PlainTextEdit);
    expression->setTabChangesFocus(true);
    expression->setMaximumHeight(56);
    SetWidgetInputMethodOpen(expression, false);
    grid->addWidget(label(u8"式(&Q):", expression), row, 0, Qt::AlignTop);
    grid->addWidget(expression, row, 1, 1, 3);

    auto* physical = new QGroupBox(ToQString(u8"物理ﾃﾞｰﾀ項目指定"));
    fields->addWidget(physical, 2);
    auto* pGrid = new QGridLayout(physical);
    row = 0;
    pGrid->addWidget(check(IDC_PHYSICAL, u8"物理実装対象"), row++, 0, 1, 2);
    QLineEdit* column = lineEdit(IDC_COLUMN, false);
    pGrid->addWidget(label(u8"ｶﾗﾑ名(&U):", column), row, 0);
    pGrid->addWidget(column, row++, 1);
    QComboBox* type = combo(IDC_TYPE, false);
    pGrid->addWidget(label(u8"ﾃﾞｰﾀﾀｲﾌﾟ:", type), row, 0);
    pGrid->addWidget(type, row++, 1);
    QLineEdit* digits = lineEdit(IDC_DIGITS, false);
    pGrid->addWidget(label(u8"桁数:", digits), row, 0);
    pGrid->addWidget(digits, row++, 1);
    QLineEdit* decimals = lineEdit(IDC_DECIMALS, false);
    pGrid->addWidget(label(u8"小数桁数:", decimals), row, 0);
    pGrid->addWidget(decimals, row++, 1);
    auto* nullBox = new QGroupBox(ToQString(u8"NULLｵﾌﾟｼｮﾝ"));
    auto* nullRow = new QHBoxLayout(nullBox);
    // The three radios must stay in this order with consecutive ids. DDX_Radio, OnKey
    // (IDC_NOT_NULL + i) and the message map range all treat them as indexes 0, 1, 2.
    nullRow->addWidget(AddControl(IDC_NOT_NULL, new QRadioButton(QStringLiteral("NOT NULL"))));
    nullRow->addWidget(AddControl(IDC_NULL, new QRadioButton(QStringLiteral("NULL"))));
    nullRow->addWidget(AddControl(IDC_NO_NULL, new QRadioButton(ToQString(u8"なし"))));
    pGrid->addWidget(nullBox, row++, 0, 1, 2);
    QLineEdit* defaultValue = lineEdit(IDC_DEFAULT, false);
    pGrid->addWidget(label(u8"ﾃﾞｨﾌｫﾙﾄ値:", defaultValue), row, 0);
    pGrid->addWidget(defaultValue, row++, 1);
    // The stretch row below the last field keeps the physical fields packed at the top of their
    // box.
    pGrid->setRowStretch(row, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(button(IDC_SOURCES, u8"加工元(&S)..."));
    bottom->addStretch();
    auto* ok = AddControl(IDOK, new QPushButton(QStringLiteral("OK")));
    ok->setDefault(true);
    bottom->addWidget(ok);
    bottom->addWidget(button(IDCANCEL, u8"ｷｬﾝｾﾙ"));
    bottom->addWidget(button(ID_HELP, u8"ﾍﾙﾌﾟ"));
    layout->addLayout(bottom);

    // The order the Tab key follows: the list, its buttons, then the fields as they stand.
    QWidget* order[] = {list,
                        GetDlgItem(IDC_INSERT)->GetSafeHwnd(),
                        GetDlgItem(IDC_DELETE)->GetSafeHwnd(),
                        GetDlgItem(IDC_ARRANGE)->GetSafeHwnd(),
                        name,
                        number,
                        derivation,
                        GetDlgItem(IDC_KEY)->GetSafeHwnd(),
                        group,
                        GetDlgItem(IDC_RKEY)->GetSafeHwnd(),
                        refFile,
                        refItem,
                        GetDlgItem(IDC_CHILD)->GetSafeHwnd(),
                        parent,
                        summary,
                        expression,
                        GetDlgItem(IDC_PHYSICAL)->GetSafeHwnd(),
                        column,
                        type,
                        digits,
                        decimals,
                        GetDlgItem(IDC_NOT_NULL)->GetSafeHwnd(),
                        defaultValue,
                        GetDlgItem(IDC_SOURCES)->GetSafeHwnd(),
                        ok};
    // Links each widget to the next in the array, so the array order is the Tab order. Only the
    // first null radio takes part.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Edits and combos tell their changes.
    const auto onText = [this](QLineEdit* edit, auto handler) {
        // Text changes are dropped while loading or with no current item, because LoadItem's own
        // writes to the edits also raise textChanged.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, handler] {
            if (!m_bLoading && m_pCurrent)
                handler();
        });
    };
    // The number text is stored on every keystroke without a redraw.
    onText(number, [this] {
        CString text;
        GetDlgItemText(IDC_NUMBER, text);
        m_pCurrent->SetNumberText(text);
    });
    onText(name, [this] {
        CString text;
        GetDlgItemText(IDC_NAME, text);
        m_pCurrent->SetName(text);
        // After a rename only column 0 of the current row is redrawn.
        RedrawRow(m_nCurrentRow, 0);
    });
    // Key group text goes through OnKeyGroupChanged, which ignores text that does not read as a
    // whole number.
    onText(group, [this] { OnKeyGroupChanged(); });
    onText(column, [this] {
        CString text;
        GetDlgItemText(IDC_COLUMN, text);
        m_pCurrent->SetColumnName(text);
        RedrawRow(m_nCurrentRow, 7);
    });
    onText(digits, [this] { OnSizeChanged(IDC_DIGITS); });
    onText(decimals, [this] { OnSizeChanged(IDC_DECIMALS); });
    const auto onCombo = [this](QComboBox* box, void (CDataItemDlg::*handler)()) {
        // activated fires only on a user's choice, not on SetCurSel, so programmatic selection
        // never reaches these handlers. m_bLoading is checked as well.
        QObject::connect(box, &QComboBox::activated, box, [this, handler] {
            if (!m_bLoading && m_pCurrent)
                (this->*handler)();
        });
    };
    onCombo(derivation, &CDataItemDlg::OnDerivationChanged);
    onCombo(parent, &CDataItemDlg::OnParentChanged);
    onCombo(refFile, &CDataItemDlg::OnRefFileChanged);
    onCombo(refItem, &CDataItemDlg::OnRefItemChanged);
    onCombo(type, &CDataItemDlg::OnTypeChanged);
}

// UpdateData(FALSE) pushes the members into the controls. UpdateData(TRUE) reads them back, and
// the MaxChars checks can make it fail, which in turn makes CommitCurrentItem fail.
void CDataItemDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_LIST, m_list);
    DDX_Control(dx, IDC_PARENT, m_parentCombo);
    DDX_Control(dx, IDC_DERIVATION, m_derivationCombo);
    DDX_Control(dx, IDC_REF_ITEM, m_refItemCombo);
    DDX_Control(dx, IDC_REF_FILE, m_refFileCombo);
    DDX_Control(dx, IDC_TYPE, m_typeCombo);
    DDX_Text(dx, IDC_NUMBER, m_strNumber);
    DDV_MaxChars(dx, m_strNumber, 10);
    DDX_Text(dx, IDC_NAME, m_strName);
    DDV_MaxChars(dx, m_strName, 60);
    DDX_Text(dx, IDC_EXPRESSION, m_strExpression);
    DDV_MaxChars(dx, m_strExpression, 100);
    DDX_Check(dx, IDC_KEY, m_bKey);
    DDX_Text(dx, IDC_KEY_GROUP, m_nKeyGroup);
    DDX_Check(dx, IDC_RKEY, m_bRkey);
    DDX_Check(dx, IDC_CHILD, m_bChild);
    DDX_Text(dx, IDC_SUMMARY, m_strSummary);
    DDV_MaxChars(dx, m_strSummary, 255);
    DDX_Text(dx, IDC_COLUMN, m_strColumn);
    DDV_MaxChars(dx, m_strColumn, 40);
    DDX_Text(dx, IDC_DIGITS, m_nDigits);
    DDX_Text(dx, IDC_DECIMALS, m_nDecimals);
    DDX_Check(dx, IDC_PHYSICAL, m_bPhysical);
    // m_nNullRadio is the checked radio's index counted from IDC_NOT_NULL, or -1 when none is
    // checked.
    DDX_Radio(dx, IDC_NOT_NULL, m_nNullRadio);
    DDX_Text(dx, IDC_DEFAULT, m_strDefault);
}

const MessageMap* CDataItemDlg::GetMessageMap() const
{
    // Built once on first call and chained to CDialog's map, so unmapped commands fall through to
    // the base dialog.
    static const MessageMap map{CDialog::GetMessageMap(),
                                {
                                    MapCommand(IDC_KEY, &CDataItemDlg::OnKey),
                                    MapCommand(IDC_RKEY, &CDataItemDlg::OnRkey),
                                    MapCommand(IDC_CHILD, &CDataItemDlg::OnChild),
                                    MapCommand(IDC_PHYSICAL, &CDataItemDlg::OnPhysical),
                                    MapCommandRange(IDC_NOT_NULL, IDC_NO_NULL, &CDataItemDlg::OnNullOption),
                                    MapCommand(IDC_INSERT, &CDataItemDlg::OnInsert),
                                    MapCommand(IDC_DELETE, &CDataItemDlg::OnDelete),
                                    MapCommand(IDC_ARRANGE, &CDataItemDlg::OnArrange),
                                    MapCommand(IDC_SOURCES, &CDataItemDlg::OnSources),
                                }};
    return &map;
}

LRESULT CDataItemDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The list packs the move into lParam, with the source row in the low word and the target row
    // in the high word. For example, 0x00050002 moves row 2 to row 5. The message is consumed even
    // when it comes from another control.
    if (message == UM_LIST_ITEM_MOVED) {
        if (wParam == WPARAM(IDC_LIST))
            OnItemMoved(LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CDataItemDlg::OnInitDialog()
{
    // Set before the base initialisation so the change notifications raised while controls are
    // first filled do not reach the handlers.
    m_bLoading = TRUE;
    CDialog::OnInitDialog();
    if (IsReadOnly()) {
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        GetDlgItem(IDC_INSERT)->EnableWindow(FALSE);
        GetDlgItem(IDC_DELETE)->EnableWindow(FALSE);
    }
    // The columns share the list's width as the laid-out dialog gives it.
    GetDialogWidget()->adjustSize();
    GetDialogWidget()->layout()->activate();
    const int width = m_list.Tree()->width();
    for (int column = 0; column < DataItemRules::kColumnCount; ++column)
        m_list.InsertColumn(column, DataItemRules::ColumnTitle(column), LVCFMT_LEFT,
                            DataItemRules::ColumnWidth(column, width));
    // Line breaks are removed from the file name so the title stays on one line. With number "F01"
    // and name "A", the title ends "[F01 : A]"; with an empty number, the number and its " : " are
    // left out.
    CString name = m_pFile->GetFileName();
    name.Remove('\r');
    name.Remove('\n');
    CString title = CString(u8"概念ﾌｧｲﾙ所属ﾃﾞｰﾀ項目") + " [";
    if (!m_pFile->GetFileNumber().IsEmpty())
        title += m_pFile->GetFileNumber() + " : ";
    title += name + "]";
    SetWindowText(title);
    m_list.SetItemChangedHandler([this](const NMLISTVIEW& change) { OnItemChanged(change); });
    // The && short-circuits, so a failed FillList also skips the derivation combo. The parent
    // combo is filled regardless, and the type combo only on success and when its hook exists.
    BOOL filled = FillList() && FillDerivationCombo(&m_derivationCombo);
    FillParentCombo();
    if (filled && m_types.fill)
        m_types.fill(&m_typeCombo);
    m_bLoading = FALSE;
    // m_bLoading is already cleared, so ending here leaves no muted state behind; the dialog
    // closes as cancelled.
    if (!filled) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Starts with no row loaded, so UpdateControlStates disables every field control.
    LoadItem(-1);
    UpdateControlStates();
    return TRUE;
}

// Rebuilds every row in working-list order and stores each item's data number as the row data. It
// returns FALSE and stops at the first row whose insert index differs from its position. The saved
// flag is restored afterwards, so calls nest inside other muted sections.
BOOL CDataItemDlg::FillList()
{
    const BOOL loading = std::exchange(m_bLoading, TRUE);
    m_list.DeleteAllItems();
    int row = 0;
    BOOL ok = TRUE;
    for (POSITION pos = m_pWorking->GetHeadPosition(); pos; ++row) {
        const CData* item = m_pWorking->GetNext(pos);
        if (m_list.InsertItem(row, DataItemRules::CellText(*item, row, 0, FALSE)) != row) {
            ok = FALSE;
            break;
        }
        m_list.SetItemData(row, item->GetDataNumber());
        for (int column = 1; column < DataItemRules::kColumnCount; ++column)
            m_list.SetItemText(row, column, DataItemRules::CellText(*item, row, column, FALSE));
    }
    m_bLoading = loading;
    return ok;
}

// A column of -1 redraws every column, and any other value redraws only that column. Nothing is
// drawn when the working list has no item at the row.
void CDataItemDlg::RedrawRow(int row, int column)
{
    const CData* item = m_pWorking->GetDataAt(row);
    if (!item)
        return;
    for (int c = 0; c < DataItemRules::kColumnCount; ++c)
        if (column < 0 || column == c)
            m_list.SetItemText(row, c, DataItemRules::CellText(*item, row, c, TRUE));
}

void CDataItemDlg::RedrawAll()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        RedrawRow(row, -1);
}

// Refills the parent choices from the working list, so unsaved edits appear. It then reselects the
// current item's parent while muted.
void CDataItemDlg::FillParentCombo()
{
    const BOOL loading = std::exchange(m_bLoading, TRUE);
    m_pWorking->FillDataItemCombo(&m_parentCombo, FALSE, TRUE);
    if (m_pCurrent)
        m_parentCombo.SelectItemData(m_pCurrent->GetParentItem());
    m_bLoading = loading;
}

// File id 0 leaves the item combo empty and disabled. The dialog's own file is read from the
// working list so unsaved items appear; any other file is read from the document.
void CDataItemDlg::FillRefItemCombo(WORD fileId)
{
    const BOOL loading = std::exchange(m_bLoading, TRUE);
    m_refItemCombo.ResetContent();
    if (fileId == 0) {
        m_refItemCombo.EnableWindow(FALSE);
    } else if (fileId == m_pFile->GetObjectId()) {
        m_pWorking->FillDataItemCombo(&m_refItemCombo, TRUE, TRUE);
    } else {
        RelationGraph::FillDataItemCombo(*m_pDoc, fileId, &m_refItemCombo, TRUE, TRUE);
    }
    m_bLoading = loading;
}

// Returns early when the same row is already loaded, or when no row is asked for and none is
// loaded. Callers that rebuild the list clear m_nCurrentRow and m_pCurrent first so the reload
// happens.
void CDataItemDlg::LoadItem(int row)
{
    if (row == m_nCurrentRow && (row < 0 || m_pCurrent))
        return;
    m_bLoading = TRUE;
    m_nCurrentRow = row;
    m_pCurrent = m_pWorking->GetDataAt(row);
    if (const CData* item = m_pCurrent) {
        m_strNumber = item->GetNumberText();
        m_strName = item->GetName();
        m_bKey = item->IsKeyItem();
        m_nKeyGroup = item->GetKeyGroup();
        m_bRkey = item->IsRkeyItem();
        SelectDerivationInCombo(&m_derivationCombo, item->GetDerivationCode());
        // The file combo is refilled on every load. The item combo is filled only when the stored
        // reference file is nonzero and found in the file combo; otherwise it is emptied and
        // disabled.
        FileCompServices::FillFileCompCombo(*m_pDoc, &m_refFileCombo, TRUE);
        m_refFileCombo.SelectItemData(item->GetRefFile());
        if (m_refFileCombo.GetCurSel() >= 0 && item->GetRefFile() != 0) {
            FillRefItemCombo(item->GetRefFile());
            m_refItemCombo.SelectItemData(item->GetRefItem());
        } else {
            m_refItemCombo.ResetContent();
            m_refItemCombo.EnableWindow(FALSE);
        }
        m_bChild = item->IsChildLevel();
        m_parentCombo.SelectItemData(item->GetParentItem());
        m_strExpression = item->GetExpression();
        m_strSummary = item->GetSummary();
        m_strColumn = item->GetColumnName();
        m_nDigits = int(item->GetDigits());
        m_nDecimals = int(item->GetDecimals());
        if (m_types.select)
            m_types.select(&m_typeCombo, item->GetDataTypeName(), item->GetEditKind());
        m_bPhysical = item->GetPhysicalTarget() != 0;
        // NOT NULL maps to radio 0, NULL to radio 1, and any other option to radio 2 (none).
        m_nNullRadio = item->GetNullOption() == CData::NULL_NOT_NULL ? 0
                       : item->GetNullOption() == CData::NULL_NULL   ? 1
                                                                     : 2;
        m_strDefault = item->GetDefaultValue();
    } else {
        m_strNumber.Empty();
        m_strName.Empty();
        m_strExpression.Empty();
        m_strSummary.Empty();
        m_strColumn.Empty();
        m_strDefault.Empty();
        m_bKey = m_bRkey = m_bChild = m_bPhysical = FALSE;
        m_nKeyGroup = m_nDigits = m_nDecimals = 0;
        // A radio index of -1 leaves all three radios unchecked.
        m_nNullRadio = -1;
        for (CComboBox* box : {&m_parentCombo, &m_derivationCombo, &m_refItemCombo, &m_refFileCombo, &m_typeCombo})
            box->SetCurSel(-1);
    }
    // Pushed while m_bLoading is still TRUE, so the textChanged handlers ignore these writes.
    UpdateData(FALSE);
    m_bLoading = FALSE;
}

// With no item, every field control and Delete is disabled. With an item, text fields stay enabled
// but become read-only in read-only mode, so their text can still be selected.
void CDataItemDlg::UpdateControlStates()
{
    const BOOL ro = IsReadOnly();
    const CData* item = m_pCurrent;
    const auto enable = [this](int id, BOOL on) { GetDlgItem(id)->EnableWindow(on); };
    const auto readOnly = [this](int id, BOOL on) { static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(on); };
    if (!item) {
        for (int id : {IDC_NUMBER, IDC_NAME,      IDC_EXPRESSION, IDC_SUMMARY,    IDC_DIGITS,   IDC_DECIMALS,
                       IDC_KEY,    IDC_KEY_GROUP, IDC_RKEY,       IDC_DERIVATION, IDC_REF_FILE, IDC_REF_ITEM,
                       IDC_CHILD,  IDC_PARENT,    IDC_PHYSICAL,   IDC_COLUMN,     IDC_TYPE,     IDC_NOT_NULL,
                       IDC_NULL,   IDC_NO_NULL,   IDC_DEFAULT,    IDC_SOURCES,    IDC_DELETE})
            enable(id, FALSE);
    } else {
        for (int id : {IDC_NUMBER, IDC_NAME, IDC_EXPRESSION, IDC_SUMMARY, IDC_DIGITS, IDC_DECIMALS}) {
            enable(id, TRUE);
            readOnly(id, ro);
        }
        // Child-level items can't toggle KEY. The key group is enabled only for key items and is
        // read-only for child-level items.
        enable(IDC_KEY, !item->IsChildLevel() && !ro);
        enable(IDC_KEY_GROUP, item->IsKeyItem());
        readOnly(IDC_KEY_GROUP, item->IsChildLevel() || ro);
        enable(IDC_RKEY, !ro);
        enable(IDC_DERIVATION, !ro);
        // The reference file combo is usable once RKEY is on or a reference file is already
        // stored.
        enable(IDC_REF_FILE, !ro && (item->IsRkeyItem() || item->GetRefFile() != 0));
        enable(IDC_REF_ITEM, !ro && (item->GetRefFile() != 0 || item->GetRefItem() != 0));
        // CHILD is locked while the working list reports a child of this item's number.
        enable(IDC_CHILD, !ro && !m_pWorking->HasChildOf(item->GetDataNumber()));
        enable(IDC_PARENT, !ro && item->IsChildLevel());
        enable(IDC_PHYSICAL, !ro && !m_pFile->GetPhyControlDedicated());
        const BOOL physical = item->GetPhysicalTarget() != 0;
        enable(IDC_COLUMN, TRUE);
        enable(IDC_DEFAULT, TRUE);
        // Column and default are editable only for physical targets, and never in read-only mode.
        readOnly(IDC_COLUMN, physical ? ro : TRUE);
        readOnly(IDC_DEFAULT, physical ? ro : TRUE);
        for (int id : {IDC_TYPE, IDC_NOT_NULL, IDC_NULL, IDC_NO_NULL})
            enable(id, physical && !ro);
        // Sources stay available for derived items even in read-only mode; OnSources then discards
        // the result.
        enable(IDC_SOURCES, item->IsDerived());
        enable(IDC_DELETE, !ro);
    }
    // Arrange depends only on the list having items, not on a selection.
    enable(IDC_ARRANGE, !ro && !m_pWorking->IsEmpty());
}

// Writes the control values into the current item, or returns TRUE at once when no item is loaded.
// It returns FALSE when DDX validation or the reference check fails; on a reference failure the
// fields after it are left unwritten.
BOOL CDataItemDlg::CommitCurrentItem()
{
    CData* item = m_pCurrent;
    if (!item)
        return TRUE;
    if (!UpdateData(TRUE))
        return FALSE;
    const CData* stored = m_pFile->GetDataList().FindDataByNumber(item->GetDataNumber());
    // The name is compared with the item as stored in the file, not the working copy. When it
    // differs, the rename is passed through RenumberAndRenameAll with the same file id and number
    // on both sides.
    if (stored && stored->GetName() != m_strName) {
        const WORD own = m_pFile->GetObjectId();
        m_pWorking->RenumberAndRenameAll(own, own, item->GetDataNumber(), item->GetDataNumber(), m_strName);
    }
    item->SetName(m_strName);
    item->SetNumberText(m_strNumber);
    m_rules->SetKey(*item, m_bKey);
    // Checked after SetKey because the item's key status can change there. A group of 0 or less is
    // not applied.
    if (item->IsKeyItem() && m_nKeyGroup > 0)
        m_rules->SetKeyGroup(*item, m_nKeyGroup);
    m_rules->SetRkey(*item, m_bRkey);
    m_rules->SetChildLevel(*item, m_bChild);
    const CString derivation = GetSelectedDerivationCode(&m_derivationCombo);
    // With no derivation selected, the item keeps its code.
    if (m_derivationCombo.GetCurSel() >= 0 && derivation != item->GetDerivationCode())
        item->SetDerivationCode(derivation);
    CString message;
    if (!m_rules->ApplyReference(*item, WORD(m_refFileCombo.GetCurSelData()), WORD(m_refItemCombo.GetCurSelData()),
                                 message)) {
        Tell(message);
        return FALSE;
    }
    item->SetExpression(m_strExpression);
    item->SetSummary(m_strSummary);
    item->SetColumnName(m_strColumn);
    // Negative sizes are stored as 0, so -3 becomes 0.
    item->SetDigits(DWORD(std::max(m_nDigits, 0)));
    item->SetDecimals(DWORD(std::max(m_nDecimals, 0)));
    CString typeName;
    WORD kind = 0;
    // Type is written only when the hook exists and reads a selection.
    if (m_types.read && m_types.read(&m_typeCombo, typeName, kind)) {
        item->SetDataTypeName(typeName);
        item->SetEditKind(kind);
    }
    item->SetPhysicalTarget(m_bPhysical ? 1 : 0);
    // Radio 0 maps to NOT NULL and radio 1 to NULL; radio 2 or none checked stores 0.
    item->SetNullOption(m_nNullRadio == 0 ? CData::NULL_NOT_NULL : m_nNullRadio == 1 ? CData::NULL_NULL : 0);
    item->SetDefaultValue(m_strDefault);
    RedrawRow(m_nCurrentRow, -1);
    return TRUE;
}

// Selects and focuses the row with handlers muted, so OnItemChanged does not commit or reload.
// Used to return to a row whose commit failed.
void CDataItemDlg::Reselect(int row)
{
    const BOOL loading = std::exchange(m_bLoading, TRUE);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
    m_bLoading = loading;
}

// Selects the row, refills the parent combo, loads the item and sets the control states, in that
// order.
void CDataItemDlg::SelectRow(int row)
{
    Reselect(row);
    FillParentCombo();
    LoadItem(row);
    UpdateControlStates();
}

// Handles two phases. When the loaded row loses selection, its edits are committed, and a failed
// commit reselects it and stops. When a row becomes both selected and focused, it is loaded. For
// example, clicking row 3 while row 1 is loaded commits row 1, then loads row 3.
void CDataItemDlg::OnItemChanged(const NMLISTVIEW& change)
{
    if (m_bLoading)
        return;
    const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
    if ((change.uOldState & LVIS_SELECTED) && !(change.uNewState & LVIS_SELECTED)) {
        if (change.iItem == m_nCurrentRow && !CommitCurrentItem()) {
            Reselect(change.iItem);
            return;
        }
    }
    if ((change.uNewState & both) == both && (change.uOldState & both) != both) {
        FillParentCombo();
        LoadItem(change.iItem);
        UpdateControlStates();
    }
}

void CDataItemDlg::Tell(const CString& message)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

// When the rules accept the change, the key group text and null radios are refreshed from the
// item, since both can be changed by the rules. They are written muted, and then every row is
// redrawn.
void CDataItemDlg::OnKey()
{
    if (m_bLoading || !m_pCurrent)
        return;
    m_bKey = static_cast<CButton*>(GetDlgItem(IDC_KEY))->GetCheck() == BST_CHECKED;
    if (m_rules->SetKey(*m_pCurrent, m_bKey)) {
        m_bLoading = TRUE;
        SetDlgItemText(IDC_KEY_GROUP, CString(std::to_string(m_pCurrent->GetKeyGroup()).c_str()));
        m_nNullRadio = m_pCurrent->GetNullOption() == CData::NULL_NOT_NULL ? 0
                       : m_pCurrent->GetNullOption() == CData::NULL_NULL   ? 1
                                                                           : 2;
        for (int i = 0; i < 3; ++i)
            static_cast<CButton*>(GetDlgItem(IDC_NOT_NULL + i))->SetCheck(i == m_nNullRadio);
        m_bLoading = FALSE;
        RedrawAll();
    }
    UpdateControlStates();
}

// Partial text such as "" or "-" does not read whole and is ignored, so the item keeps its last
// group. Reached only through onText, so m_pCurrent is set.
void CDataItemDlg::OnKeyGroupChanged()
{
    CString text;
    GetDlgItemText(IDC_KEY_GROUP, text);
    int group = 0;
    if (DataItemDlgImpl::ReadsAsWhole(text, group) && m_rules->SetKeyGroup(*m_pCurrent, group))
        RedrawAll();
}

// Turning RKEY on refills the file combo and selects the stored reference file. Turning it off
// clears the file selection and empties the item combo.
void CDataItemDlg::OnRkey()
{
    if (m_bLoading || !m_pCurrent)
        return;
    const BOOL on = static_cast<CButton*>(GetDlgItem(IDC_RKEY))->GetCheck() == BST_CHECKED;
    if (m_rules->SetRkey(*m_pCurrent, on)) {
        const BOOL loading = std::exchange(m_bLoading, TRUE);
        if (on) {
            FileCompServices::FillFileCompCombo(*m_pDoc, &m_refFileCombo, TRUE);
            m_refFileCombo.SelectItemData(m_pCurrent->GetRefFile());
        } else {
            m_refFileCombo.SetCurSel(-1);
            m_refItemCombo.ResetContent();
        }
        m_bLoading = loading;
        RedrawAll();
    }
    UpdateControlStates();
}

// After a child-level change the parent combo is refilled and the physical box is re-read from the
// item, since the rules can change that flag.
void CDataItemDlg::OnChild()
{
    if (m_bLoading || !m_pCurrent)
        return;
    const BOOL on = static_cast<CButton*>(GetDlgItem(IDC_CHILD))->GetCheck() == BST_CHECKED;
    if (m_rules->SetChildLevel(*m_pCurrent, on)) {
        const BOOL loading = std::exchange(m_bLoading, TRUE);
        FillParentCombo();
        static_cast<CButton*>(GetDlgItem(IDC_PHYSICAL))->SetCheck(m_pCurrent->GetPhysicalTarget() ? 1 : 0);
        m_bLoading = loading;
        RedrawAll();
    }
    UpdateControlStates();
}

// Writes the physical flag directly, without the rules. UpdateControlStates then toggles the
// physical fields.
void CDataItemDlg::OnPhysical()
{
    if (m_bLoading || !m_pCurrent)
        return;
    m_pCurrent->SetPhysicalTarget(static_cast<CButton*>(GetDlgItem(IDC_PHYSICAL))->GetCheck() == BST_CHECKED);
    RedrawRow(m_nCurrentRow, 6);
    UpdateControlStates();
}

// Reached for any id in the range IDC_NOT_NULL to IDC_NO_NULL; an id other than NOT NULL or NULL
// stores 0.
void CDataItemDlg::OnNullOption(UINT id)
{
    if (m_bLoading || !m_pCurrent)
        return;
    m_pCurrent->SetNullOption(id == UINT(IDC_NOT_NULL) ? CData::NULL_NOT_NULL
                              : id == UINT(IDC_NULL)   ? CData::NULL_NULL
                                                       : 0);
    RedrawRow(m_nCurrentRow, 9);
}

// States are refreshed even without a change, because Sources depends on IsDerived.
void CDataItemDlg::OnDerivationChanged()
{
    const CString code = GetSelectedDerivationCode(&m_derivationCombo);
    if (code != m_pCurrent->GetDerivationCode()) {
        m_pCurrent->SetDerivationCode(code);
        RedrawRow(m_nCurrentRow, 4);
    }
    UpdateControlStates();
}

// Any message from the rules is shown, even when the parent was stored. The row is redrawn only
// when the choice was stored.
void CDataItemDlg::OnParentChanged()
{
    CString message;
    const auto choice = m_rules->SetParent(*m_pCurrent, WORD(m_parentCombo.GetCurSelData()), message);
    if (!message.IsEmpty())
        Tell(message);
    if (choice == DataItemRules::ParentChoice::Stored) {
        RedrawRow(m_nCurrentRow, -1);
        UpdateControlStates();
    }
}

// UpdateControlStates judges the item combo by the item's stored reference, which is not changed
// yet. The explicit enable afterwards makes the combo follow the new file selection instead.
void CDataItemDlg::OnRefFileChanged()
{
    FillRefItemCombo(WORD(m_refFileCombo.GetCurSelData()));
    UpdateControlStates();
    m_refItemCombo.EnableWindow(!IsReadOnly() && WORD(m_refFileCombo.GetCurSelData()) != 0);
}

// A failed reference is reported, but the row is redrawn either way.
void CDataItemDlg::OnRefItemChanged()
{
    CString message;
    if (!m_rules->ApplyReference(*m_pCurrent, WORD(m_refFileCombo.GetCurSelData()),
                                 WORD(m_refItemCombo.GetCurSelData()), message))
        Tell(message);
    RedrawRow(m_nCurrentRow, 3);
}

// A missing hook or unread selection counts as no type, with an empty name and kind 0, which
// clears the item's type if it had one.
void CDataItemDlg::OnTypeChanged()
{
    CString name;
    WORD kind = 0;
    if (!m_types.read || !m_types.read(&m_typeCombo, name, kind)) {
        name.Empty();
        kind = 0;
    }
    if (name != m_pCurrent->GetDataTypeName() || kind != m_pCurrent->GetEditKind()) {
        m_pCurrent->SetDataTypeName(name);
        m_pCurrent->SetEditKind(kind);
        RedrawRow(m_nCurrentRow, 8);
    }
}

// Text that does not read whole is ignored. Digits and decimals both redraw column 8.
void CDataItemDlg::OnSizeChanged(int id)
{
    CString text;
    GetDlgItemText(id, text);
    int value = 0;
    if (!DataItemDlgImpl::ReadsAsWhole(text, value))
        return;
    if (id == IDC_DIGITS)
        m_pCurrent->SetDigits(DWORD(value));
    else
        m_pCurrent->SetDecimals(DWORD(value));
    RedrawRow(m_nCurrentRow, 8);
}

// Commits first, then inserts at the current row, or at -1 with no item loaded. A negative index
// means no insert. Current state is cleared so SelectRow loads the new item, and the name field is
// focused with all its text selected.
void CDataItemDlg::OnInsert()
{
    if (IsReadOnly())
        return;
    if (!CommitCurrentItem()) {
        Reselect(m_nCurrentRow);
        return;
    }
    const int index = m_rules->Insert(m_pCurrent ? m_nCurrentRow : -1);
    if (index < 0)
        return;
    FillList();
    m_nCurrentRow = -1;
    m_pCurrent = nullptr;
    SelectRow(index);
    CWnd* name = GetDlgItem(IDC_NAME);
    name->SetFocus();
    static_cast<CEdit*>(name)->SetSel(0, -1);
}

// Does not commit the current item's edits before deleting it. A negative next row from the rules
// leaves nothing selected.
void CDataItemDlg::OnDelete()
{
    if (IsReadOnly() || !m_pCurrent)
        return;
    const int next = m_rules->Delete(m_nCurrentRow);
    m_nCurrentRow = -1;
    m_pCurrent = nullptr;
    FillList();
    LoadItem(-1);
    FillParentCombo();
    if (next >= 0)
        SelectRow(next);
    else
        UpdateControlStates();
}

// Commits, lets the rules reorder the items, rebuilds the list and selects row 0 when any rows
// remain.
void CDataItemDlg::OnArrange()
{
    if (!CommitCurrentItem()) {
        Reselect(m_nCurrentRow);
        return;
    }
    m_rules->Arrange();
    m_nCurrentRow = -1;
    m_pCurrent = nullptr;
    FillList();
    FillParentCombo();
    if (m_list.GetItemCount() > 0)
        SelectRow(0);
    else
        UpdateControlStates();
}

// Commits, then moves the item. A negative index means the rules refused the move, and the list is
// left as shown.
void CDataItemDlg::OnItemMoved(int from, int to)
{
    if (IsReadOnly())
        return;
    if (!CommitCurrentItem()) {
        Reselect(m_nCurrentRow);
        return;
    }
    const int index = m_rules->Move(from, to);
    if (index < 0)
        return;
    m_nCurrentRow = -1;
    m_pCurrent = nullptr;
    FillList();
    SelectRow(index);
}

// The null check comes after the commit because CommitCurrentItem returns TRUE with no item
// loaded. Sources are edited in a separate list and assigned only after OK outside read-only mode.
void CDataItemDlg::OnSources()
{
    if (!CommitCurrentItem()) {
        Reselect(m_nCurrentRow);
        return;
    }
    if (!m_pCurrent)
        return;
    CDataGenSrcList sources;
    CDataGenSrcDlg dialog(m_pDoc, m_pFile, m_pCurrent, m_pWorking, &sources, this);
    if (dialog.DoModal() != IDOK || IsReadOnly())
        return;
    m_pCurrent->GetSources().AssignSourcesFrom(sources);
    RedrawRow(m_nCurrentRow, 4);
    UpdateControlStates();
}

// Commits, then asks the rules whether the items can be accepted. On refusal the message is shown
// and, when a row is named, that row is selected and the named control focused; for Sources the
// sources dialog is opened.
void CDataItemDlg::OnOK()
{
    if (IsReadOnly())
        return;
    if (!CommitCurrentItem()) {
        Reselect(m_nCurrentRow);
        return;
    }
    DataItemRules::Refusal refusal;
    if (m_rules->CheckForOK(refusal)) {
        EndDialog(IDOK);
        return;
    }
    Tell(refusal.message);
    if (refusal.row < 0)
        return;
    SelectRow(refusal.row);
    switch (refusal.focus) {
    case DataItemRules::Focus::Name: GetDlgItem(IDC_NAME)->SetFocus(); break;
    case DataItemRules::Focus::Parent: GetDlgItem(IDC_PARENT)->SetFocus(); break;
    case DataItemRules::Focus::ReferencedItem: GetDlgItem(IDC_REF_ITEM)->SetFocus(); break;
    case DataItemRules::Focus::Sources: OnSources(); break;
    case DataItemRules::Focus::None: break;
    }
}

// Runs the dialog without a parent window and returns TRUE only when it ended with OK. The edited
// items stay in working, and the file is not changed here.
BOOL DataItemDlgService::Run(CBaseDoc& doc, const CFileComp& file, CDataList& working)
{
    CDataItemDlg dialog(&doc, &file, &working, nullptr, m_types);
    return dialog.DoModal() == IDOK;
}
