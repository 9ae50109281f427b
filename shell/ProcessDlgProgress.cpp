/*
 * Shows a wait cursor and a modeless progress dialog for an export, and limits how often count
 * text is shown by checking an injected clock before each show. Open and Dismiss pair the cursor
 * and the dialog. SetCountText stores only the newest count. ShowLastCount sends the stored count,
 * and RunEvents records when the dialog last showed, which ShownLately checks.
 */
#include "shell/ProcessDlgProgress.h"

#include "platform/ui/UserMessages.h"
#include "shell/OnProcessDlg.h"

#include <QApplication>

#include <exception>

// The lambdas capture this, which is why copying is deleted. The clock reads m_steady, which is
// started in the body before any call can reach it.
CProcessDlgProgress::CProcessDlgProgress()
    : m_pacing{[this] { return m_steady.elapsed(); },
               [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }}
{
    m_steady.start();
}

// With injected pacing, m_steady is never started and the injected clock alone decides the timing.
CProcessDlgProgress::CProcessDlgProgress(Pacing pacing) : m_pacing(std::move(pacing)) {}

CProcessDlgProgress::~CProcessDlgProgress()
{
    Dismiss();
}

ExcelExportProgress* CProcessDlgProgress::Open(CWnd* parent)
{
    // A second Open pushes no second cursor, so the single restore in Dismiss still balances it.
    if (m_dialog)
        return this;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The flag is set before Create, so the Dismiss that follows a failed Create still restores
    // the cursor.
    m_cursor = true;
    m_dialog = std::make_unique<COnProcessDlg>();
    if (!m_dialog->Create(parent)) {
        Dismiss();
        return nullptr;
    }
    // Clearing m_shown makes the first count show at once instead of waiting out an interval.
    m_shown = false;
    return this;
}

void CProcessDlgProgress::Close()
{
    // A nonzero count means the stack is unwinding, so Close skips the send and event run in
    // ShowLastCount.
    if (std::uncaught_exceptions() == 0)
        ShowLastCount();
    Dismiss();
}

void CProcessDlgProgress::Dismiss()
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
    m_dialog.reset();
    // A count still waiting is dropped, so a later Open does not show it.
    m_countWaits = false;
    if (m_cursor)
        QApplication::restoreOverrideCursor();
    m_cursor = false;
}

void CProcessDlgProgress::SetPhaseText(const CString& text)
{
    if (!m_dialog)
        return;
    // The old phase's last count goes out before the count line is blanked for the new phase.
    ShowLastCount();
    Send(UM_PROCESS_SET_COUNT_TEXT, CString());
    Send(UM_PROCESS_SET_PHASE_TEXT, text);
    RunEvents();
}

void CProcessDlgProgress::SetCountText(const CString& text)
{
    if (!m_dialog)
        return;
    // A newer count overwrites one still waiting, so only the latest ever shows.
    m_waitingCount = text;
    m_countWaits = true;
    if (!ShownLately())
        ShowLastCount();
}

void CProcessDlgProgress::ShowLastCount()
{
    if (!m_dialog || !m_countWaits)
        return;
    m_countWaits = false;
    Send(UM_PROCESS_SET_COUNT_TEXT, m_waitingCount);
    RunEvents();
}

void CProcessDlgProgress::KeepShowing()
{
    if (m_dialog && !ShownLately())
        RunEvents();
}

void CProcessDlgProgress::Send(UINT message, const CString& text)
{
    m_dialog->SendMessage(message, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

bool CProcessDlgProgress::ShownLately() const
{
    // With m_shownAt at 1000, a clock of 1099 counts as lately and 1100 does not; before the first
    // show, m_shown makes this false.
    return m_shown && m_pacing.clock() - m_shownAt < kCountInterval;
}

void CProcessDlgProgress::RunEvents()
{
    m_pacing.runEvents();
    m_shown = true;
    m_shownAt = m_pacing.clock();
}
