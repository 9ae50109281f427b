/*
 * Runs one import's progress window from opening to the closing message, and picks the workbook an
 * import reads. The constructor opens the window through the services, and each setter writes to
 * it only while it is open. End or Stop close it before their message box, and the destructor
 * closes it on any other way out. The replaced-character count is shared by reference with every
 * sheet that Sheet hands out, so End can report it. ChooseWorkbook asks for a path, opens the
 * workbook while a progress tick keeps the window painting, and refuses a workbook with fewer than
 * two worksheets.
 */
#include "excel/ExcelImportRun.h"

#include "platform/afx/MessageSink.h"
#include "platform/sheet/SheetError.h"
#include "platform/ui/FileDialog.h"

#include <QString>

#include <functional>
#include <memory>

namespace excel_import_run_cpp {

// Builds the refusal text as the quoted path followed by the reason.
CString FileRefusal(const QString& path, const char8_t* reason)
{
    return CString(u8"ﾌｧｲﾙ \"") + FromQString(path) + CString(u8"\" は") + CString(reason);
}

// The workbook the user chose, empty after Cancel; the dialog is gone when this returns.
QString AskForWorkbook(const ExcelImportServices& services)
{
    // The dialog accepts only a path and file that already exist.
    CFileDialog files(TRUE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
    files.m_filters = {{CString(u8"ﾜｰｸﾌﾞｯｸ (*.xlsx;*.ods)"), "*.xlsx *.ods"}, {CString(u8"すべてのﾌｧｲﾙ (*.*)"), "*.*"}};
    files.m_strTitle = CString(u8"ｲﾝﾎﾟｰﾄするﾜｰｸﾌﾞｯｸ");
    // The last accepted workbook is offered again when one is stored.
    const QString last = services.GetLastWorkbook();
    if (!last.isEmpty())
        files.m_strFileName = FromQString(last);
    return files.DoModal() == IDOK ? ToQString(files.GetPathName()) : QString();
}

} // namespace excel_import_run_cpp

// OpenProgress may give null, but m_open still starts true, so each run makes exactly one
// CloseProgress call.
ExcelImportRun::ExcelImportRun(ExcelImportServices& services, const CString& preparingText)
    : m_services(services), m_progress(services.OpenProgress())
{
    SetPhaseText(preparingText);
}

ExcelImportRun::~ExcelImportRun()
{
    Close();
}

void ExcelImportRun::Close()
{
    // The m_open flag makes Close idempotent, so End or Stop followed by the destructor closes
    // only once.
    if (!m_open)
        return;
    m_open = false;
    // Clearing the pointer turns every later setter into a no-op.
    m_progress = nullptr;
    m_services.CloseProgress();
}

void ExcelImportRun::SetPhaseText(const CString& text)
{
    if (m_progress)
        m_progress->SetPhaseText(text);
}

void ExcelImportRun::SetCount(int rows)
{
    if (!m_progress)
        return;
    CString text;
    text.Format(CString(u8"Excelｲﾝﾎﾟｰﾄ処理件数 : %d").GetString(), rows);
    m_progress->SetCountText(text);
}

void ExcelImportRun::ShowLastCount()
{
    if (m_progress)
        m_progress->ShowLastCount();
}

BOOL ExcelImportRun::End(const CString& message)
{
    Close();
    CString text = message;
    // The replacement line is added only when at least one character was replaced, so a count of 3
    // appends one line with 3.
    if (m_replaced > 0) {
        CString line;
        line.Format(CString(u8"\nｼﾌﾄJISにない %d 文字を '?' に置き換えました。").GetString(), m_replaced);
        text += line;
    }
    MessageBeep(MB_ICONEXCLAMATION);
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
    return TRUE;
}

BOOL ExcelImportRun::Stop(const CString& message)
{
    Close();
    // An empty message closes the window without any box, and the result is still FALSE.
    if (!message.IsEmpty())
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

namespace ExcelImport {

// Returns null both on Cancel and after a refusal, so callers simply stop on null.
std::unique_ptr<ExcelImportWorkbook> ChooseWorkbook(ExcelImportServices& services)
{
    using namespace excel_import_run_cpp;
    const QString path = AskForWorkbook(services);
    if (path.isEmpty())
        return nullptr;
    auto workbook = std::make_unique<ExcelImportWorkbook>();
    workbook->path = path;
    // The window is up before the reading starts, and it and the windows under it paint while the
    // workbook is read.
    ExcelExportProgress* progress = services.OpenProgress();
    workbook->progress.reset(&services);
    // Drops the workbook before the box is shown, and returns null so the caller can return the
    // result directly.
    const auto refuse = [&workbook](const CString& text) {
        workbook.reset();
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    };
    try {
        // When there is no progress window, the tick stays empty and Open receives an empty
        // function.
        std::function<void()> tick;
        if (progress) {
            progress->SetPhaseText(CString(u8"ﾜｰｸﾌﾞｯｸの読込み中..."));
            tick = [progress] { progress->KeepShowing(); };
        }
        workbook->book = SheetWorkbook::Open(path, tick);
    } catch (const SheetError& e) {
        return refuse(e.Message());
    }
    // The rows are on the first two worksheets; a workbook with one has nothing to import from.
    if (workbook->book->SheetCount() < 2)
        return refuse(FileRefusal(path, u8"ﾜｰｸｼｰﾄが1枚しかないためｲﾝﾎﾟｰﾄできません。"
                                        u8"1枚目に概念ﾌｧｲﾙ、2枚目に所属ﾃﾞｰﾀ項目のｼｰﾄが必要です。"));
    // The path is stored only after the workbook is accepted, so a refused workbook is not offered
    // next time.
    services.SetLastWorkbook(path);
    return workbook;
}

} // namespace ExcelImport
