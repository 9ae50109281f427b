/*
 * Shows a document's file name, folder, author, updater, created and updated date and time, title
 * and remarks in a dialog, and lets the user edit all but the file name and folder. BuildDialog
 * makes the widgets under control ids, and DoDataExchange moves values between those controls and
 * the member fields, checking lengths and ranges. OnInitDialog fills the members from the
 * document, makes the edits read-only when the document is, and pushes the values into the
 * controls. Each edit sets m_bChanged and its bit of m_dwChangeMask, and OnOK uses these to decide
 * whether to ask the user and which dates to check.
 */
#include "document/DocInfoDlg.h"

#include "document/BaseDoc.h"
#include "foundation/TextFunctions.h"
#include "platform/afx/MessageSink.h"
#include "platform/afx/String.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/PlainTextEdit.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace DocInfoDlgImpl {

// AddControl registers each widget under these ids, so DDX_Text, GetDlgItem and SetDlgItemText can
// find it again.
constexpr int IDC_FILE_NAME = 1018;
constexpr int IDC_FOLDER = 1019;
constexpr int IDC_AUTHOR = 1020;
constexpr int IDC_UPDATER = 1021;
constexpr int IDC_TITLE = 1024;
constexpr int IDC_REMARKS = 1025;
// The six date and time edits of the created date start here, those of the updated date six on.
constexpr int IDC_CREATED_FIRST = 1143;
constexpr int IDC_UPDATED_FIRST = 1149;
// DoDataExchange and CheckDateFields both use this year range, and CheckDateFields' message spells
// out the same bounds, so change all three together.
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2036;

} // namespace DocInfoDlgImpl

CDocInfoDlg::CDocInfoDlg(CBaseDoc* doc, CWnd* parent) : CDialog(IDD, parent), m_pDoc(doc) {}

// Lays out a two-column grid with labels in column 0 and controls in column 1; row moves on after
// each control.
void CDocInfoDlg::BuildDialog()
{
    using namespace DocInfoDlgImpl;
    QWidget* dialog = GetSafeHwnd();
    dialog->setWindowTitle(ToQString(u8"ﾄﾞｷｭﾒﾝﾄ情報"));
    auto* layout = new QVBoxLayout(dialog);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    grid->addWidget(new QLabel(ToQString(u8"ﾌｧｲﾙ名:")), row, 0);
    grid->addWidget(AddControl(IDC_FILE_NAME, new QLabel), row++, 1);
    grid->addWidget(new QLabel(ToQString(u8"ﾃﾞｨﾚｸﾄﾘ名:")), row, 0);
    grid->addWidget(AddControl(IDC_FOLDER, new QLabel), row++, 1);
    // A single-line edit whose changes set its bit of the mask.
    const auto addEdit = [this](int id, DWORD bit) {
        auto* edit = AddControl(id, new QLineEdit);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, bit] { OnChangeField(bit); });
        return edit;
    };
    const std::pair<int, const char8_t*> names[] = {{IDC_AUTHOR, u8"作成者名:"}, {IDC_UPDATER, u8"更新者名:"}};
    for (const auto& [id, label] : names) {
        grid->addWidget(new QLabel(ToQString(label)), row, 0);
        grid->addWidget(addEdit(id, id == IDC_AUTHOR ? kAuthor : kUpdater), row++, 1);
    }
    const char8_t* units[6] = {u8"年", u8"月", u8"日", u8"時", u8"分", u8"秒"};
    const std::tuple<int, const char8_t*, DWORD, DWORD> dates[] = {{IDC_CREATED_FIRST, u8"作成日時:", kCreatedDate,
                                                                    kCreatedTime},
                                                                   {IDC_UPDATED_FIRST, u8"更新日時:", kUpdatedDate,
                                                                    kUpdatedTime}};
    for (const auto& [first, label, dateBit, timeBit] : dates) {
        grid->addWidget(new QLabel(ToQString(label)), row, 0);
        auto* fields = new QHBoxLayout;
        for (int i = 0; i < 6; ++i) {
            // The first three edits (year, month, day) set the date bit and the last three set the
            // time bit, so changing only a time never makes OnOK call CheckDateFields.
            QLineEdit* edit = addEdit(first + i, i < 3 ? dateBit : timeBit);
            // The year edit is wider because it holds four digits.
            edit->setMaximumWidth(i == 0 ? 56 : 36);
            fields->addWidget(edit);
            fields->addWidget(new QLabel(ToQString(units[i])));
        }
        fields->addStretch();
        grid->addLayout(fields, row++, 1);
    }
    grid->addWidget(new QLabel(ToQString(u8"表題:")), row, 0);
    grid->addWidget(addEdit(IDC_TITLE, kTitle), row++, 1);
    grid->addWidget(new QLabel(ToQString(u8"備考:")), row, 0, Qt::AlignTop);
    auto* remarks = AddControl(IDC_REMARKS, new PlainTextEdit);
    remarks->setMaximumHeight(72);
    // QPlainTextEdit's textChanged carries no text argument, so the remarks field is connected
    // here rather than through addEdit.
    QObject::connect(remarks, &QPlainTextEdit::textChanged, remarks, [this] { OnChangeField(kRemarks); });
    grid->addWidget(remarks, row++, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // As the default button, OK is pressed by Enter.
    auto* ok = AddControl(IDOK, new QPushButton(QStringLiteral("OK")));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(AddControl(IDCANCEL, new QPushButton(ToQString(u8"ｷｬﾝｾﾙ"))));
    buttons->addWidget(AddControl(ID_HELP, new QPushButton(ToQString(u8"ﾍﾙﾌﾟ"))));
    layout->addLayout(buttons);
}

// which is 0 for the created date and 1 for the updated date; each date's six fields are read at
// first through first + 5.
void CDocInfoDlg::DoDataExchange(CDataExchange* dx)
{
    using namespace DocInfoDlgImpl;
    DDX_Text(dx, IDC_AUTHOR, m_strAuthor);
    DDV_MaxChars(dx, m_strAuthor, 40);
    DDX_Text(dx, IDC_UPDATER, m_strUpdater);
    DDV_MaxChars(dx, m_strUpdater, 40);
    for (int which = 0; which < 2; ++which) {
        const int first = which == 0 ? IDC_CREATED_FIRST : IDC_UPDATED_FIRST;
        DDX_Text(dx, first, m_nYear[which]);
        DDV_MinMaxInt(dx, m_nYear[which], kFirstYear, kLastYear);
        DDX_Text(dx, first + 1, m_nMonth[which]);
        DDV_MinMaxInt(dx, m_nMonth[which], 1, 12);
        DDX_Text(dx, first + 2, m_nDay[which]);
        DDV_MinMaxInt(dx, m_nDay[which], 1, 31);
        DDX_Text(dx, first + 3, m_nHour[which]);
        DDV_MinMaxInt(dx, m_nHour[which], 0, 23);
        DDX_Text(dx, first + 4, m_nMinute[which]);
        DDV_MinMaxInt(dx, m_nMinute[which], 0, 59);
        DDX_Text(dx, first + 5, m_nSecond[which]);
        DDV_MinMaxInt(dx, m_nSecond[which], 0, 59);
    }
    DDX_Text(dx, IDC_TITLE, m_strTitle);
    DDV_MaxChars(dx, m_strTitle, 100);
    DDX_Text(dx, IDC_REMARKS, m_strRemarks);
    DDV_MaxChars(dx, m_strRemarks, 250);
}

// The flag and mask are only ever set here; nothing in this dialog clears them.
void CDocInfoDlg::OnChangeField(DWORD bit)
{
    m_bChanged = TRUE;
    m_dwChangeMask |= bit;
}

// Fills index which of the six field arrays: 0 for created, 1 for updated.
void CDocInfoDlg::SplitDate(const CTime& time, int which)
{
    m_nYear[which] = time.GetYear();
    m_nMonth[which] = time.GetMonth();
    m_nDay[which] = time.GetDay();
    m_nHour[which] = time.GetHour();
    m_nMinute[which] = time.GetMinute();
    m_nSecond[which] = time.GetSecond();
}

void CDocInfoDlg::LoadFromDocument()
{
    m_strAuthor = m_pDoc->GetAuthorName();
    m_strUpdater = m_pDoc->GetUpdaterName();
    m_strTitle = m_pDoc->GetHeaderTitle();
    m_strRemarks = m_pDoc->GetRemarks();
    m_timeCreated = m_pDoc->GetCreatedDate();
    m_timeUpdated = m_pDoc->GetUpdatedDate();
    SplitDate(m_timeCreated, 0);
    SplitDate(m_timeUpdated, 1);
    // The file name and folder are not part of DoDataExchange, so they are written to their labels
    // directly.
    SplitFilePath(m_pDoc->GetPathName(), m_strFileName, m_strFolder);
    SetDlgItemText(DocInfoDlgImpl::IDC_FILE_NAME, m_strFileName);
    SetDlgItemText(DocInfoDlgImpl::IDC_FOLDER, m_strFolder);
    m_bReadOnly = m_pDoc->IsReadOnly();
}

void CDocInfoDlg::ApplyReadOnly()
{
    using namespace DocInfoDlgImpl;
    const int edits[] = {IDC_AUTHOR, IDC_UPDATER, IDC_TITLE, IDC_REMARKS};
    for (int id : edits)
        static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(m_bReadOnly);
    // This single loop covers all twelve date edits, 1143 to 1154, because the updated block
    // starts right where the created block ends.
    for (int id = IDC_CREATED_FIRST; id < IDC_UPDATED_FIRST + 6; ++id)
        static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(m_bReadOnly);
    // With OK disabled, a read-only document cannot receive any edits from this dialog.
    GetDlgItem(IDOK)->EnableWindow(!m_bReadOnly);
}

BOOL CDocInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LoadFromDocument();
    ApplyReadOnly();
    // This must run after LoadFromDocument, because it copies the freshly loaded members into the
    // controls.
    UpdateData(FALSE);
    return TRUE;
}

// Reads the control texts rather than the members, then refuses by focusing and selecting the bad
// field and returning FALSE. For example, 2023/2/30 is refused because QDate(2023, 3,
// 1).addDays(-1).day() is 28; in 2024 it is 29.
BOOL CDocInfoDlg::CheckDateFields(int firstId)
{
    const auto read = [this](int id) {
        CString text;
        GetDlgItemText(id, text);
        return ToQString(text).trimmed().toInt(); // not a number reads 0
    };
    const auto refuse = [this](int id, const char8_t* message) {
        auto* edit = static_cast<CEdit*>(GetDlgItem(id));
        edit->SetFocus();
        edit->SetSel(0, -1);
        AfxMessageBox(CString(message), MB_OK);
        return FALSE;
    };
    const int year = read(firstId), month = read(firstId + 1), day = read(firstId + 2);
    if (year < DocInfoDlgImpl::kFirstYear || year > DocInfoDlgImpl::kLastYear)
        return refuse(firstId, u8"年は1970～2036の間で指定してください。");
    if (month < 1 || month > 12)
        return refuse(firstId + 1, u8"月は1～12の間で指定してください。");
    if (day < 1 || day > 31)
        return refuse(firstId + 2, u8"日は1～31の間で指定してください。");
    // December has 31 days; for the other months the day before the first of the next one counts.
    if (month < 12 && day > QDate(year, month + 1, 1).addDays(-1).day())
        return refuse(firstId + 2, u8"指定されている年月では指定可能な日ではありません。");
    return TRUE;
}

void CDocInfoDlg::OnOK()
{
    // If nothing was edited, the dialog closes as cancelled without asking.
    if (!m_bChanged) {
        EndDialog(IDCANCEL);
        return;
    }
    // Yes goes on to the checks, No closes the dialog as cancelled, and Cancel keeps it open.
    switch (AfxMessageBox(CString(u8"変更をﾄﾞｷｭﾒﾝﾄに更新しますか。"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: break;
    case IDNO: EndDialog(IDCANCEL); return;
    default: return;
    }
    // Only a date whose year, month or day edit changed gets the day-in-month check; time fields
    // rely on the DDV ranges alone.
    if ((m_dwChangeMask & kCreatedDate) && !CheckDateFields(DocInfoDlgImpl::IDC_CREATED_FIRST))
        return;
    if ((m_dwChangeMask & kUpdatedDate) && !CheckDateFields(DocInfoDlgImpl::IDC_UPDATED_FIRST))
        return;
    CDialog::OnOK();
}

CTime CDocInfoDlg::GetCreatedFromFields() const
{
    // Index 0 holds the created date.
    return CTime(m_nYear[0], m_nMonth[0], m_nDay[0], m_nHour[0], m_nMinute[0], m_nSecond[0]);
}

CTime CDocInfoDlg::GetUpdatedFromFields() const
{
    return CTime(m_nYear[1], m_nMonth[1], m_nDay[1], m_nHour[1], m_nMinute[1], m_nSecond[1]);
}
