// The progress of a long spreadsheet run: the wait cursor and the modeless progress dialog that
// shows the run's phase and count, opened and closed as one. A run sends a count for every row;
// the dialog shows one about ten times a second, each time running the event loop so that it
// paints, and shows the last count when the run says its rows ended, before the phase changes and
// before the dialog closes. A new phase shows with an empty count line. Closing while an exception
// unwinds, or destroying the object, runs no events: the run may have left its document half
// changed, and a paint or timer must not see it.
#pragma once

#include "excel/ExcelExport.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class COnProcessDlg;
class CWnd;

class CProcessDlgProgress : public ExcelExportProgress
{
public:
    // The least time between two counts shown, in milliseconds.
    static constexpr qint64 kCountInterval = 100;

    // What paces the dialog: a monotonic clock in milliseconds, and the run of the event loop that
    // lets the dialog paint what it was sent.
    struct Pacing
    {
        std::function<qint64()> clock;
        std::function<void()> runEvents;
    };

    // Paced by a steady clock and the application's event loop (user input left waiting).
    CProcessDlgProgress();
    explicit CProcessDlgProgress(Pacing pacing);
    ~CProcessDlgProgress() override;
    CProcessDlgProgress(const CProcessDlgProgress&) = delete;
    CProcessDlgProgress& operator=(const CProcessDlgProgress&) = delete;

    // Shows the wait cursor and the dialog over the parent; null (cursor restored) when the dialog
    // cannot be made. A dialog already open stays as it is: the import that follows the reading of
    // its workbook goes on in the window the reading opened.
    ExcelExportProgress* Open(CWnd* parent);
    // Shows the last count (not while an exception unwinds), then closes the dialog and restores
    // the cursor; does nothing when not open.
    void Close();

    void SetPhaseText(const CString& text) override;
    void SetCountText(const CString& text) override;
    void ShowLastCount() override;
    // Runs the event loop when nothing has shown for kCountInterval, so that the dialog and the
    // windows under it paint while work that sends no count goes on.
    void KeepShowing() override;

private:
    // Closes the dialog and restores the cursor without running events.
    void Dismiss();
    void Send(UINT message, const CString& text);
    void RunEvents();
    // Whether the dialog showed less than kCountInterval ago.
    bool ShownLately() const;

    QElapsedTimer m_steady;
    Pacing m_pacing;
    std::unique_ptr<COnProcessDlg> m_dialog;
    bool m_cursor = false;
    CString m_waitingCount;
    bool m_countWaits = false;
    bool m_shown = false;
    qint64 m_shownAt = 0;
};
