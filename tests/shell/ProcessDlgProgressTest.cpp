// The progress dialog of a spreadsheet run, on a clock of the test's own: a count sent for every
// row shows about ten times a second, the last count always shows before the phase changes or the
// dialog closes, a phase always shows, and the event loop runs only when something shows.
#include "platform/afx/String.h"
#include "platform/ui/Wnd.h"
#include "shell/OnProcessDlg.h"
#include "shell/ProcessDlgProgress.h"
#include "tests/support/MessageScript.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace process_dlg_progress_test {

// The two lines of the open progress dialog; empty when none is open.
struct Lines
{
    std::string phase, count;
    bool operator==(const Lines&) const = default;
};

void PrintTo(const Lines& lines, std::ostream* out)
{
    *out << '{' << lines.phase << " | " << lines.count << '}';
}

Lines OpenDialogLines()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<COnProcessDlg*>(CWnd::FromHandlePermanent(widget))) {
            CString phase, count;
            dialog->GetDlgItemText(COnProcessDlg::IDC_PHASE, phase);
            dialog->GetDlgItemText(COnProcessDlg::IDC_COUNT, count);
            return {Utf8(phase), Utf8(count)};
        }
    return {};
}

CString Count(int n)
{
    CString text;
    text.Format("count %d", n);
    return text;
}

class PacedProgress : public ::testing::Test
{
protected:
    qint64 now = 0;
    // The dialog's lines each time the event loop runs.
    std::vector<Lines> shown;
    CProcessDlgProgress progress{{[this] { return now; }, [this] { shown.push_back(OpenDialogLines()); }}};
};

TEST_F(PacedProgress, CountsShowTenTimesASecondAndTheLastOneBeforeEachPhaseAndTheClose)
{
    ASSERT_NE(progress.Open(nullptr), nullptr);
    progress.SetPhaseText("reading");
    EXPECT_EQ(shown, (std::vector<Lines>{{"reading", ""}}));

    // 10,000 counts in 5 s of the run's clock: about one shown every 100 ms.
    for (int n = 1; n <= 10000; ++n) {
        now += n % 2;
        progress.SetCountText(Count(n));
    }
    EXPECT_GE(shown.size(), 1u + 49u);
    EXPECT_LE(shown.size(), 1u + 51u);
    EXPECT_EQ(shown[1], (Lines{"reading", "count 199"})); // the first at 100 ms after the phase

    // No time passes: the phases still show, and the count that waited shows with the first.
    progress.SetPhaseText("items");
    EXPECT_EQ(shown.back(), (Lines{"items", "count 10000"}));
    progress.SetPhaseText("writing");
    EXPECT_EQ(shown.back(), (Lines{"writing", "count 10000"}));
    const size_t beforeLastCounts = shown.size();
    for (int n = 1; n <= 50; ++n)
        progress.SetCountText(Count(n));
    EXPECT_EQ(shown.size(), beforeLastCounts);

    progress.Close();
    EXPECT_EQ(shown.back(), (Lines{"writing", "count 50"}));
    EXPECT_EQ(OpenDialogLines(), Lines{});
}

TEST_F(PacedProgress, WithoutADialogNothingIsShownAndTheEventLoopNeverRuns)
{
    progress.SetPhaseText("reading");
    progress.SetCountText(Count(1));
    progress.Close();
    EXPECT_TRUE(shown.empty());
}

} // namespace process_dlg_progress_test
