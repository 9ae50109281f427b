// The progress dialog of a spreadsheet run, on a clock of the test's own: a count sent for every
// row shows about ten times a second, the last count always shows before the phase changes or the
// dialog closes, a phase always shows, and the event loop runs only when something shows, never
// from the destructor or while an exception unwinds. The imports show each sheet's last count
// before they go on to the next sheet or to their ending work, and read their workbook under the
// dialog, which keeps showing while the workbook is read.
#include "document/UndoStep.h"
#include "excel/ExcelExport.h"
#include "excel/ExcelImport.h"
#include "model/ExcelExportContext.h"
#include "platform/afx/MessageSink.h"
#include "platform/afx/String.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Wnd.h"
#include "shell/OnProcessDlg.h"
#include "shell/ProcessDlgProgress.h"
#include "tests/model/RelationModel.h"
#include "tests/support/MessageScript.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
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

    // No time passes: the phases still show, the count that waited first under the phase it
    // counted, and a new phase over an empty count line.
    const size_t beforePhases = shown.size();
    progress.SetPhaseText("items");
    progress.SetPhaseText("writing");
    EXPECT_EQ(std::vector<Lines>(shown.begin() + long(beforePhases), shown.end()),
              (std::vector<Lines>{{"reading", "count 10000"}, {"items", ""}, {"writing", ""}}));

    // Still no time passes: the counts wait until the run says its rows ended, which shows the last
    // one once.
    const size_t beforeLastCounts = shown.size();
    for (int n = 1; n <= 50; ++n)
        progress.SetCountText(Count(n));
    EXPECT_EQ(shown.size(), beforeLastCounts);
    progress.ShowLastCount();
    progress.ShowLastCount();
    EXPECT_EQ(std::vector<Lines>(shown.begin() + long(beforeLastCounts), shown.end()),
              (std::vector<Lines>{{"writing", "count 50"}}));

    progress.SetCountText(Count(51));
    progress.Close();
    EXPECT_EQ(shown.back(), (Lines{"writing", "count 51"}));
    EXPECT_EQ(OpenDialogLines(), Lines{});
}

TEST_F(PacedProgress, WithoutADialogNothingIsShownAndTheEventLoopNeverRuns)
{
    progress.SetPhaseText("reading");
    progress.SetCountText(Count(1));
    progress.ShowLastCount();
    progress.Close();
    EXPECT_TRUE(shown.empty());
}

// Work that sends no count (the reading of a workbook) keeps the dialog showing about ten times a
// second, however often it asks; without a dialog nothing shows.
TEST_F(PacedProgress, WorkThatSendsNoCountKeepsTheDialogShowingTenTimesASecond)
{
    progress.KeepShowing();
    EXPECT_TRUE(shown.empty());
    ASSERT_NE(progress.Open(nullptr), nullptr);
    progress.SetPhaseText("reading");
    for (int n = 1; n <= 10000; ++n) { // 5 s of the run's clock
        now += n % 2;
        progress.KeepShowing();
    }
    EXPECT_GE(shown.size(), 1u + 49u);
    EXPECT_LE(shown.size(), 1u + 51u);
    EXPECT_EQ(shown.back(), (Lines{"reading", ""}));
    progress.Close();
}

// Takes the events of one type posted to it.
class PostedEvents : public QObject
{
public:
    int delivered = 0;
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++delivered;
        return true;
    }
};

// A run that stops on an exception leaves its document half changed: a dialog that holds a count
// and is destroyed, or closed while the exception unwinds, runs no events (a paint or timer would
// see the document so); closed as a run ends, it shows the count and so runs them.
TEST(ProgressEvents, NoneRunWhenTheDialogIsDestroyedOrClosedWhileAnExceptionUnwinds)
{
    const struct
    {
        const char* how;
        void (*end)(std::unique_ptr<CProcessDlgProgress>&);
        int delivered;
    } cases[] = {
        {"destroyed", [](std::unique_ptr<CProcessDlgProgress>& progress) { progress.reset(); }, 0},
        {"closed while unwinding",
         [](std::unique_ptr<CProcessDlgProgress>& progress) {
             struct CloseOnExit
             {
                 CProcessDlgProgress& progress;
                 ~CloseOnExit() { progress.Close(); }
             };
             try {
                 CloseOnExit close{*progress};
                 throw std::runtime_error("the run stops");
             } catch (const std::runtime_error&) {
             }
         },
         0},
        {"closed", [](std::unique_ptr<CProcessDlgProgress>& progress) { progress->Close(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto progress = std::make_unique<CProcessDlgProgress>(
            CProcessDlgProgress::Pacing{[] { return qint64(0); },
                                        [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }});
        ASSERT_NE(progress->Open(nullptr), nullptr);
        progress->SetPhaseText("reading");
        progress->SetCountText(Count(1)); // waits: no time has passed
        PostedEvents receiver;
        QApplication::postEvent(&receiver, new QEvent(QEvent::User));
        c.end(progress);
        EXPECT_EQ(receiver.delivered, c.delivered);
        EXPECT_EQ(OpenDialogLines(), Lines{});
        QApplication::sendPostedEvents(&receiver);
        EXPECT_EQ(receiver.delivered, 1);
    }
}

// A model of three conceptual files of two items each with physical names, exported in a form with
// a changeable text of the first file and of its first item edited, and imported, through a dialog
// on a clock that never moves: only the phases, the counts the run says are last and the close
// show, each time with whether the document the import fills was marked changed then.
class RunProgress : public ::testing::Test, public ExcelImportServices
{
protected:
    struct Frame
    {
        Lines lines;
        bool changed = false;
        bool operator==(const Frame&) const = default;
        friend void PrintTo(const Frame& frame, std::ostream* out)
        {
            PrintTo(frame.lines, out);
            *out << (frame.changed ? " changed" : "");
        }
    };

    RunProgress()
    {
        for (const char* name : {"CUSTOMER", "ORDER", "LINE"}) {
            CFileComp& file = model.FileAt(model.File(name));
            file.SetTableName(name);
            for (WORD n = 1; n <= 2; ++n) {
                auto* item = new CData(n, ("item" + std::to_string(n)).c_str(), std::to_string(n).c_str(), "N", "N", "",
                                       0, 0, 0, 1, 0);
                item->SetColumnName(("COLUMN" + std::to_string(n)).c_str());
                file.AddData(item);
            }
        }
    }

    ExcelImportWorkbook Export(DWORD form, int fileColumn, int itemColumn)
    {
        ExcelExportContext context;
        ExcelExportOutcome outcome;
        ExcelImportWorkbook workbook;
        workbook.path = dir.filePath("export.xlsx");
        auto book =
            ExcelExport::Build(model.doc, ExcelExportOptions::kFiles | form, "model.zvr", context, nullptr, outcome);
        if (fileColumn >= 0) {
            book->Sheet(1).SetCell(1, fileColumn, SheetValue::Text("EDITED"));
            book->Sheet(2).SetCell(1, itemColumn, SheetValue::Text("EDITED"));
        }
        book->SaveAs(workbook.path);
        workbook.book = SheetWorkbook::Open(workbook.path);
        return workbook;
    }

    const CBoxStyleList* GetFileTypes() const override { return nullptr; }
    const CDataTypeList* GetDataTypes() const override { return nullptr; }
    ExcelExportProgress* OpenProgress() override { return progress.Open(nullptr); }
    void CloseProgress() override { progress.Close(); }
    QString GetLastWorkbook() const override { return {}; }
    void SetLastWorkbook(const QString&) override {}

    RelationModel model;
    QTemporaryDir dir;
    CBaseDoc* filled = nullptr;
    std::vector<Frame> shown;
    CProcessDlgProgress progress{{[] { return qint64(0); },
                                  [this] {
                                      shown.push_back({OpenDialogLines(), filled && filled->IsModified()});
                                  }}};
};

TEST_F(RunProgress, EachSheetsLastCountShowsBeforeTheNextSheetAndBeforeTheImportsEndingWork)
{
    using namespace ExcelExportOptions;
    using Import = BOOL (*)(CBaseDoc&, const ExcelImportWorkbook&, ExcelImportServices&);
    const struct
    {
        const char* preparing;
        DWORD form;
        int fileColumn, itemColumn; // the columns edited, or -1
        bool intoNewDocument;
        Import import;
    } runs[] = {
        {"Excelからの概念属性更新形式ｼｰﾄ ｲﾝﾎﾟｰﾄ準備中...", kConceptUpdate, 4, 9, false,
         &ExcelImport::ImportConceptAttributeSheet},
        {"Excelからの物理属性更新形式ｼｰﾄ ｲﾝﾎﾟｰﾄ準備中...", kPhysicalUpdate, 6, 10, false,
         &ExcelImport::ImportPhysicalAttributeSheet},
        {"Excelからのｲﾝﾎﾟｰﾄ準備中...", kInterface, -1, -1, true,
         [](CBaseDoc& doc, const ExcelImportWorkbook& workbook, ExcelImportServices& services) {
             return ExcelImport::ImportDbInterfaceSheet(doc, nullptr, workbook, services);
         }},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.preparing);
        const ExcelImportWorkbook workbook = Export(run.form, run.fileColumn, run.itemColumn);
        TestDoc newDocument;
        CBaseDoc& doc = run.intoNewDocument ? newDocument : model.doc;
        doc.SetModifiedFlag(FALSE);
        filled = &doc;
        shown.clear();
        MessageScript script;
        {
            CUndoStep step(&doc);
            EXPECT_TRUE(run.import(doc, workbook, *this));
        }
        const std::string files = "概念ﾌｧｲﾙ ｼｰﾄのｲﾝﾎﾟｰﾄ中...", items = "所属ﾃﾞｰﾀ項目ｼｰﾄのｲﾝﾎﾟｰﾄ中...";
        EXPECT_EQ(shown, (std::vector<Frame>{{{run.preparing, ""}},
                                             {{files, ""}},
                                             {{files, "Excelｲﾝﾎﾟｰﾄ処理件数 : 3"}},
                                             {{items, ""}},
                                             {{items, "Excelｲﾝﾎﾟｰﾄ処理件数 : 6"}}}));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(OpenDialogLines(), Lines{});
        filled = nullptr;
    }
}

// The workbook chosen in the file dialog is read under the progress window, which says so before
// the reading starts and stays up for the import; a workbook refused closes it before the refusal
// shows, and so does the end of the import before its message.
class ChosenWorkbook : public RunProgress
{
protected:
    ChosenWorkbook()
        : m_previousFiles(CFileDialog::SetHook([this](CFileDialog& dialog) {
              dialog.m_strFileName = FromQString(path);
              return IDOK;
          }))
    {
    }
    ~ChosenWorkbook() override { CFileDialog::SetHook(m_previousFiles); }

    // The frames shown, each once however often it showed in a row (the reading shows its frame
    // as often as it lasts).
    std::vector<Frame> Changes() const
    {
        std::vector<Frame> changes;
        for (const Frame& frame : shown)
            if (changes.empty() || !(changes.back() == frame))
                changes.push_back(frame);
        return changes;
    }

    // A message as it shows: its text, the dialog's lines then, and how many frames showed before.
    struct Message
    {
        std::string text;
        Lines dialog;
        size_t after = 0;
        bool operator==(const Message&) const = default;
        friend void PrintTo(const Message& message, std::ostream* out)
        {
            *out << message.text << " over ";
            PrintTo(message.dialog, out);
            *out << " after " << message.after;
        }
    };
    // Records each message, then hands it to the script.
    void WatchMessages()
    {
        m_previousSink = SetMessageSink([this](const CString& text, UINT type, UINT help) {
            messages.push_back({Utf8(text), OpenDialogLines(), shown.size()});
            return m_previousSink(text, type, help);
        });
    }

    static inline const std::string reading = "ﾜｰｸﾌﾞｯｸの読込み中...";
    QString path;
    std::vector<Message> messages;

private:
    CFileDialog::Hook m_previousFiles;
    MessageSink m_previousSink;
};

TEST_F(ChosenWorkbook, TheProgressWindowSaysTheWorkbookIsReadBeforeTheImportGoesOnInIt)
{
    path = Export(ExcelExportOptions::kConceptUpdate, 4, 9).path;
    model.doc.SetModifiedFlag(FALSE);
    filled = &model.doc;
    MessageScript script;
    WatchMessages();
    auto workbook = ExcelImport::ChooseWorkbook(*this);
    ASSERT_NE(workbook, nullptr);
    EXPECT_EQ(Changes(), (std::vector<Frame>{{{reading, ""}}}));
    EXPECT_EQ(OpenDialogLines(), (Lines{reading, ""}));
    {
        CUndoStep step(&model.doc);
        EXPECT_TRUE(ExcelImport::ImportConceptAttributeSheet(model.doc, *workbook, *this));
    }
    const std::string files = "概念ﾌｧｲﾙ ｼｰﾄのｲﾝﾎﾟｰﾄ中...", items = "所属ﾃﾞｰﾀ項目ｼｰﾄのｲﾝﾎﾟｰﾄ中...";
    EXPECT_EQ(Changes(), (std::vector<Frame>{{{reading, ""}},
                                             {{"Excelからの概念属性更新形式ｼｰﾄ ｲﾝﾎﾟｰﾄ準備中...", ""}},
                                             {{files, ""}},
                                             {{files, "Excelｲﾝﾎﾟｰﾄ処理件数 : 3"}},
                                             {{items, ""}},
                                             {{items, "Excelｲﾝﾎﾟｰﾄ処理件数 : 6"}}}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].dialog, Lines{});
    EXPECT_EQ(messages[0].after, shown.size());
    workbook.reset();
    EXPECT_EQ(OpenDialogLines(), Lines{});
    filled = nullptr;
}

TEST_F(ChosenWorkbook, AWorkbookRefusedClosesTheProgressWindowBeforeTheRefusalShows)
{
    const QString damaged = dir.filePath("damaged.xlsx"), oneSheet = dir.filePath("one.xlsx");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("PK not a workbook") > 0);
    file.close();
    SheetWorkbook(1).SaveAs(oneSheet);
    const struct
    {
        QString path;
        const char* says;
    } cases[] = {
        {damaged, "\" はﾜｰｸﾌﾞｯｸ(.xlsx, .ods)ではありません。"},
        {oneSheet, "\" はﾜｰｸｼｰﾄが1枚しかないためｲﾝﾎﾟｰﾄできません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        path = c.path;
        shown.clear();
        messages.clear();
        MessageScript script;
        WatchMessages();
        EXPECT_EQ(ExcelImport::ChooseWorkbook(*this), nullptr);
        EXPECT_EQ(Changes(), (std::vector<Frame>{{{reading, ""}}}));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text.rfind("ﾌｧｲﾙ \"" + c.path.toStdString() + c.says, 0), 0u) << messages[0].text;
        EXPECT_EQ(messages[0].dialog, Lines{});
        EXPECT_EQ(messages[0].after, shown.size());
    }
}

TEST_F(RunProgress, TheExportsLastCountShowsBeforeTheWorkbookIsWritten)
{
    ASSERT_NE(progress.Open(nullptr), nullptr);
    ExcelExportContext context;
    ExcelExportOutcome outcome;
    const auto book = ExcelExport::Build(model.doc, ExcelExportOptions::kFiles | ExcelExportOptions::kPhysicalUpdate,
                                         "model.zvr", context, &progress, outcome);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().lines,
              (Lines{"Excelへｴｸｽﾎﾟｰﾄ中...", "Excelｴｸｽﾎﾟｰﾄ処理件数 : 9"})); // 3 file rows, 6 item rows
    progress.Close();
}

} // namespace process_dlg_progress_test
