// Commands on a whole data model in a shown view with everything selected: N conceptual files of 10
// items with an arrow from each file to the next (N = 1,000 to 16,000), the arrows either between
// the files they join or all after the files (interleaved:0), as a model drawn file by file and then
// connected is stored. Deleting, grouping and snapping to the grid are undone again untimed after
// each run, so every run starts from the same model; undoing a delete or a group is timed the other
// way round; a drop carries the model right and back again. Snapping N rectangles is the same
// command on plain objects. What matters is the growth: each command touches every object once.
//
// The commands that look objects up by id or by what names them run on models of 1,000 to 8,000
// files of 20 items whose referring items are RKEY items naming the previous file's key, timed once
// each with the repaint that follows: the concept and physical update imports of the model's own
// unchanged export (the workbook read as the command reads it), replace all in the item names and
// in the file names, send to back, bring forward and send backward, pasting the whole model into
// the same document and into a new one, pasting every other file (whose RKEY items refer to the
// files left out) into the same document, and stepping "find next" through every file.
//
// The commands of the last sections run in the editor's main window (see there), as the program
// runs them: the update imports of an export left unchanged, half edited or wholly edited, the
// CREATE TABLE script (also of one subtype chain), pastes, the repaint, the whole picture and the
// exports of a model in subtype groups, deleting such a model whole with and without its children
// merged and deleting one merged parent, changing the kind of every arrow (subtype groups to 1:N
// and such groups drawn with 1:N arrows to subtype, a chain of 1:N arrows to subtype and a subtype
// chain to 1:N) with its undo and redo, and a spreadsheet run with and without its progress
// dialog. The sections before keep their own frame and 25 % zoom, so that their figures stay
// comparable with earlier ones.
//
// Run each size and order in a fresh process (--benchmark_filter), a few times, and take the
// median: a model built after another was freed finds its list nodes packed closer than a user's
// model does.
#include "bench/support/EditorWindow.h"
#include "bench/support/ImageCanvas.h"
#include "bench/support/MemoryWatch.h"
#include "bench/support/ModelFill.h"
#include "bench/support/PointerFrame.h"
#include "bench/support/QtBenchmark.h"
#include "bench/support/RectangleGridView.h"
#include "document/CopyBufferServices.h"
#include "excel/ExcelExport.h"
#include "excel/ExcelExportCommand.h"
#include "excel/ExcelImport.h"
#include "foundation/CommandIds.h"
#include "model/DataModelClasses.h"
#include "model/ExcelExportContext.h"
#include "model/RelationGraph.h"
#include "objects/BaseObj.h"
#include "objects/CopyList.h"
#include "objects/DrawObjects.h"
#include "objects/FloatEdit.h"
#include "objects/PolyObj.h"
#include "model/FileClone.h"
#include "physical/CreateTableDdl.h"
#include "physical/DataTypeList.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/Dialog.h"
#include "shell/DocumentPicture.h"
#include "shell/ProcessDlgProgress.h"
#include "platform/afx/MessageSink.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UserMessages.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <memory>
#include <vector>

namespace {

constexpr int kItemsPerFile = 10;
constexpr int kCommandItemsPerFile = 20;
constexpr int kRectangleColumns = 200;

// 1,000 to 16,000 files (or rectangles), doubling.
void Sizes(benchmark::internal::Benchmark* bench)
{
    for (int files = 1000; files <= 16000; files *= 2)
        bench->Arg(files);
    bench->Unit(benchmark::kMillisecond);
}

// The sizes from 1,000 files up to the largest, doubling, in both orders of the arrows, one run
// each: the first command on a model just built is what a user waits for. Later runs reuse the
// memory the untimed undo freed, and the benchmark library repeats small sizes far more often than
// large ones, so a run average would compare warm small models with a cold large one.
void SizesAndOrdersUpTo(benchmark::internal::Benchmark* bench, int largest)
{
    bench->ArgNames({"files", "interleaved"});
    for (int files = 1000; files <= largest; files *= 2)
        for (int interleaved = 0; interleaved <= 1; ++interleaved)
            bench->Args({files, interleaved});
    bench->Iterations(1)->Unit(benchmark::kMillisecond);
}

void SizesAndOrders(benchmark::internal::Benchmark* bench)
{
    SizesAndOrdersUpTo(bench, 16000);
}

void CommandSizesAndOrders(benchmark::internal::Benchmark* bench)
{
    SizesAndOrdersUpTo(bench, 8000);
}

ArrowOrder OrderArg(const benchmark::State& state)
{
    return state.range(1) != 0 ? ArrowOrder::Interleaved : ArrowOrder::AfterFiles;
}

void SelectAll(CZivraView& view, const CBaseDoc& doc)
{
    const CObList* objects = doc.GetObjectList();
    for (POSITION pos = objects->GetHeadPosition(); pos;)
        view.AppendToSelection(objects->GetNext(pos));
}

// Moves every object off the 20-unit grid, outside any undo step.
void MoveOffGrid(CZivraDoc& doc)
{
    const CSize offset(7, -7);
    const CObList* objects = doc.GetObjectList();
    for (POSITION pos = objects->GetHeadPosition(); pos;) {
        CObject* object = objects->GetNext(pos);
        if (CPolyObj* line = DrawObjects::AsLineObject(object))
            line->MoveBy(offset, 0);
        else if (CBaseObj* box = DrawObjects::AsBoxObject(object))
            box->MoveBy(offset, 0);
    }
}

// The shown model of N files, off the grid.
class ModelView
{
public:
    explicit ModelView(int files, ArrowOrder order = ArrowOrder::Interleaved, int itemsPerFile = kItemsPerFile,
                       References references = References::ById)
        : m_view(0, 0, 9302)
    {
        m_files = FillModel(Doc(), files, itemsPerFile, order, references);
        MoveOffGrid(Doc());
        // A page more each way than the model needs, so that a drag is never held at the edge.
        const CSize pages = Doc().FitPageCount(0, 0);
        Doc().SetPages(pages.cx + 1, pages.cy + 1);
        View().OnInitialUpdate();
        View().Invalidate();
        View().UpdateWindow();
    }

    CZivraView& View() { return m_view.View(); }
    CZivraDoc& Doc() { return m_view.Doc(); }
    const CFileComp& FirstFile() const { return *m_files.front(); }
    const std::vector<CFileComp*>& Files() const { return m_files; }

private:
    PointerFrame m_frame;
    RectangleGridView m_view;
    std::vector<CFileComp*> m_files;
};

// The first object's rectangle, which every command here changes or takes away.
CRect FirstRect(const CZivraDoc& doc)
{
    const CBaseObj* box =
        doc.GetObjectList()->IsEmpty() ? nullptr : DrawObjects::AsBoxObject(doc.GetObjectList()->GetHead());
    return box ? box->GetRect() : CRect();
}

// The milliseconds the step takes.
template <typename Step>
double Milliseconds(Step step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Which half of a run the benchmark times.
enum class Timed { Command, Undo };

// Runs the step, timed when it is the half measured.
template <typename Step>
void RunStep(benchmark::State& state, bool timed, Step step)
{
    if (timed)
        state.ResumeTiming();
    step();
    if (timed)
        state.PauseTiming();
}

// Runs the command on the whole selection, then undoes it, timing one of the two; the first object
// must have changed and come back.
template <typename Command>
void RunAndUndo(benchmark::State& state, CZivraView& view, CZivraDoc& doc, Command command,
                Timed timed = Timed::Command)
{
    const INT_PTR count = doc.GetObjectList()->GetCount();
    const CRect before = FirstRect(doc);
    for (auto _ : state) {
        state.PauseTiming();
        SelectAll(view, doc);
        RunStep(state, timed == Timed::Command, [&] { command(view); });
        const BOOL changed = doc.GetObjectList()->GetCount() != count || FirstRect(doc) != before;
        view.ClearSelection();
        RunStep(state, timed == Timed::Undo, [&] { doc.Undo(); });
        if (!changed || doc.GetObjectList()->GetCount() != count || FirstRect(doc) != before) {
            state.SkipWithError(changed ? "undo did not restore the model" : "the command changed nothing");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["objects"] = double(count);
}

void BM_DeleteModel(benchmark::State& state)
{
    ModelView model(int(state.range(0)), OrderArg(state));
    RunAndUndo(state, model.View(), model.Doc(), [](CZivraView& view) { view.DeleteSelection(); });
}
BENCHMARK(BM_DeleteModel)->Apply(SizesAndOrders);

void BM_GroupModel(benchmark::State& state)
{
    ModelView model(int(state.range(0)), OrderArg(state));
    RunAndUndo(state, model.View(), model.Doc(), [](CZivraView& view) { view.GroupSelection(); });
}
BENCHMARK(BM_GroupModel)->Apply(SizesAndOrders);

// Undoing the delete brings every object back and selects it.
void BM_UndoDeleteModel(benchmark::State& state)
{
    ModelView model(int(state.range(0)), OrderArg(state));
    RunAndUndo(
        state, model.View(), model.Doc(), [](CZivraView& view) { view.DeleteSelection(); }, Timed::Undo);
}
BENCHMARK(BM_UndoDeleteModel)->Apply(SizesAndOrders);

// Undoing the group takes the group away and brings back and selects its members.
void BM_UndoGroupModel(benchmark::State& state)
{
    ModelView model(int(state.range(0)), OrderArg(state));
    RunAndUndo(
        state, model.View(), model.Doc(), [](CZivraView& view) { view.GroupSelection(); }, Timed::Undo);
}
BENCHMARK(BM_UndoGroupModel)->Apply(SizesAndOrders);

// The select-all command over the whole model, from an empty selection.
void BM_SelectAllModel(benchmark::State& state)
{
    ModelView model(int(state.range(0)), OrderArg(state));
    CZivraView& view = model.View();
    const INT_PTR count = model.Doc().GetObjectList()->GetCount();
    for (auto _ : state) {
        view.OnEditSelectAll();
        state.PauseTiming();
        const INT_PTR selected = view.GetSelection().GetCount();
        view.ClearSelection();
        state.ResumeTiming();
        if (selected != count) {
            state.SkipWithError("select all left objects out");
            break;
        }
    }
    state.counters["objects"] = double(count);
}
BENCHMARK(BM_SelectAllModel)->Apply(SizesAndOrders);

// A user's rounds on one model: select all, delete, undo, ten times over. Each round's delete is
// reported in milliseconds (round_1 to round_10), and the last against the first: an undo leaves
// the restored objects' list nodes scattered through the heap, and a delete that walks the list
// per object pays for that more with every round.
void BM_DeleteUndoRounds(benchmark::State& state)
{
    constexpr int kRounds = 10;
    ModelView model(int(state.range(0)), OrderArg(state));
    CZivraView& view = model.View();
    CZivraDoc& doc = model.Doc();
    const INT_PTR count = doc.GetObjectList()->GetCount();
    for (auto _ : state) {
        double total = 0;
        double first = 0;
        double last = 0;
        for (int round = 1; round <= kRounds; ++round) {
            view.OnEditSelectAll();
            const double ms = Milliseconds([&] { view.DeleteSelection(); });
            const BOOL emptied = doc.GetObjectList()->IsEmpty();
            doc.Undo();
            view.ClearSelection();
            if (!emptied || doc.GetObjectList()->GetCount() != count) {
                state.SkipWithError("a round did not delete everything and bring it back");
                return;
            }
            char name[16];
            std::snprintf(name, sizeof name, "round_%d", round);
            state.counters[name] = ms;
            if (round == 1)
                first = ms;
            last = ms;
            total += ms;
        }
        state.counters["last_over_first"] = last / first;
        state.SetIterationTime(total / 1000);
    }
    state.counters["objects"] = double(count);
}
BENCHMARK(BM_DeleteUndoRounds)
    ->ArgNames({"files", "interleaved"})
    ->Args({16000, 0})
    ->Args({16000, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void SnapSelection(CZivraView& view)
{
    view.OnObjectOperationCommand(ID_OBJ_SNAP_TO_GRID);
}

void BM_SnapModel(benchmark::State& state)
{
    ModelView model(int(state.range(0)));
    RunAndUndo(state, model.View(), model.Doc(), &SnapSelection);
}
BENCHMARK(BM_SnapModel)->Apply(Sizes);

void BM_SnapRectangles(benchmark::State& state)
{
    PointerFrame frame;
    RectangleGridView grid(int(state.range(0)) / kRectangleColumns, kRectangleColumns, 9302);
    RunAndUndo(state, grid.View(), grid.Doc(), &SnapSelection);
}
BENCHMARK(BM_SnapRectangles)->Apply(Sizes);

// Dropping a drag of the whole model: pressed on the first file, released 40 units to the right
// (and on the next run back again, as far as the grid lets it).
void BM_DropModel(benchmark::State& state)
{
    ModelView model(int(state.range(0)));
    CZivraView& view = model.View();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Selected afresh each time: a press on the file that was current would edit its text.
        view.ClearSelection();
        SelectAll(view, model.Doc());
        const CRect first = model.FirstFile().GetRect();
        const CPoint grab(first.left + 20, first.top - 20);
        const CPoint drop = grab + CSize(run++ % 2 ? -40 : 40, 0);
        SendMouse(view, QEvent::MouseButtonPress, grab);
        SendMouse(view, QEvent::MouseMove, drop);
        state.ResumeTiming();
        SendMouse(view, QEvent::MouseButtonRelease, drop);
        view.UpdateWindow();
        if (model.FirstFile().GetRect().left == first.left) {
            state.SkipWithError("a release did not move the selection");
            break;
        }
    }
    state.counters["objects"] = double(model.Doc().GetObjectList()->GetCount());
}
BENCHMARK(BM_DropModel)->Apply(Sizes)->Iterations(4);

// --- Commands that look objects up ---------------------------------------------------------------

// The shown model the commands below run on: files of 20 items whose referring items are RKEY
// items, in the order of the benchmark's arguments.
class CommandModel : public ModelView
{
public:
    explicit CommandModel(const benchmark::State& state)
        : ModelView(int(state.range(0)), OrderArg(state), kCommandItemsPerFile, References::RkeyItems)
    {
    }
};

// Messages are answered with OK (or Yes), and the last one is kept.
class AnsweredMessages
{
public:
    AnsweredMessages()
        : m_previous(SetMessageSink([this](const CString& text, UINT type, UINT) {
              last = text;
              return (type & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
          }))
    {
    }
    ~AnsweredMessages() { SetMessageSink(m_previous); }
    AnsweredMessages(const AnsweredMessages&) = delete;
    AnsweredMessages& operator=(const AnsweredMessages&) = delete;

    CString last;

private:
    MessageSink m_previous;
};

// Runs the command once, timed with the repaint of the view that shows its outcome, after the
// untimed preparation (the selection, a copy); the check tells whether it did what it should.
template <typename Prepare, typename Command, typename Check>
void TimeCommand(benchmark::State& state, CZivraView& shown, Prepare prepare, Command command, Check check)
{
    const INT_PTR count = shown.GetDocument()->GetObjectList()->GetCount();
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        command();
        shown.UpdateWindow();
        state.PauseTiming();
        const char* failure = check();
        state.ResumeTiming();
        if (failure) {
            state.SkipWithError(failure);
            break;
        }
    }
    state.counters["objects"] = double(count);
}

// The same on the model with everything selected (the object given, if any, selected last and so
// current); the check is asked whether the document changed.
template <typename Model, typename Command, typename Check>
void TimeOnSelection(benchmark::State& state, Model& model, Command command, Check check, CObject* current = nullptr)
{
    CZivraView& view = model.View();
    model.Doc().SetModifiedFlag(FALSE);
    const auto select = [&] {
        SelectAll(view, model.Doc());
        if (current) {
            view.RemoveFromSelection(current);
            view.AppendToSelection(current);
        }
    };
    TimeCommand(
        state, view, select, [&] { command(view); }, [&] { return check(model.Doc().IsModified()); });
}

// The progress dialog of a spreadsheet run over the main window, or none without a window.
class BenchProgress
{
public:
    explicit BenchProgress(CWnd* parent) : m_parent(parent) {}
    ExcelExportProgress* Open() { return m_parent ? m_dialog.Open(m_parent) : nullptr; }
    void Close() { m_dialog.Close(); }

private:
    CWnd* m_parent;
    CProcessDlgProgress m_dialog;
};

// Changes the cells of an exported workbook before it is saved.
using WorkbookEdit = std::function<void(SheetWorkbook&)>;

// The model's own export in a form, edited if asked, chosen in the file dialog when the command
// asks; the run's progress shown as asked.
class UpdateWorkbook : public ExcelImportServices
{
public:
    UpdateWorkbook(CBaseDoc& doc, DWORD form, const WorkbookEdit& edit = {}, BenchProgress* progress = nullptr)
        : m_progress(progress)
    {
        ExcelExportContext context;
        ExcelExportOutcome outcome;
        m_path = m_dir.filePath("model.xlsx");
        const auto book =
            ExcelExport::Build(doc, ExcelExportOptions::kFiles | form, "model.zvr", context, nullptr, outcome);
        if (edit)
            edit(*book);
        book->SaveAs(m_path);
        m_previousHook = CFileDialog::SetHook([this](CFileDialog& dialog) {
            dialog.m_strFileName = FromQString(m_path);
            return IDOK;
        });
    }
    ~UpdateWorkbook() override { CFileDialog::SetHook(m_previousHook); }
    UpdateWorkbook(const UpdateWorkbook&) = delete;
    UpdateWorkbook& operator=(const UpdateWorkbook&) = delete;

    const CBoxStyleList* GetFileTypes() const override { return nullptr; }
    const CDataTypeList* GetDataTypes() const override { return nullptr; }
    ExcelExportProgress* OpenProgress() override { return m_progress ? m_progress->Open() : nullptr; }
    void CloseProgress() override
    {
        if (m_progress)
            m_progress->Close();
    }
    QString GetLastWorkbook() const override { return {}; }
    void SetLastWorkbook(const QString&) override {}

private:
    BenchProgress* m_progress;
    QTemporaryDir m_dir;
    QString m_path;
    CFileDialog::Hook m_previousHook;
};

// The update import of the model's unchanged export, as the command runs it: confirmed, the
// workbook chosen and read, every row matched and nothing changed.
template <void (*Run)(CBaseDoc&, ExcelImportServices&)>
void UpdateImport(benchmark::State& state, DWORD form)
{
    CommandModel model(state);
    UpdateWorkbook workbook(model.Doc(), form);
    AnsweredMessages messages;
    TimeOnSelection(
        state, model, [&](CZivraView&) { Run(model.Doc(), workbook); },
        [&](BOOL modified) -> const char* {
            if (modified || messages.last.Find(CString(u8"更新されたものはありませんでした")) < 0)
                return "the unchanged export changed the model";
            return messages.last.Find(CString(u8"読み飛ばした")) >= 0 ? "rows were not matched" : nullptr;
        });
}

void BM_ConceptUpdateImportModel(benchmark::State& state)
{
    UpdateImport<&ExcelImport::RunConceptAttributeUpdate>(state, ExcelExportOptions::kConceptUpdate);
}
BENCHMARK(BM_ConceptUpdateImportModel)->Apply(CommandSizesAndOrders);

void BM_PhysicalUpdateImportModel(benchmark::State& state)
{
    UpdateImport<&ExcelImport::RunPhysicalAttributeUpdate>(state, ExcelExportOptions::kPhysicalUpdate);
}
BENCHMARK(BM_PhysicalUpdateImportModel)->Apply(CommandSizesAndOrders);

// The texts of the find and replace dialogs, case matched.
class SearchTexts : public FindTextServices
{
public:
    SearchTexts(const CString& find, const CString& replacement)
        : m_find(find), m_replacement(replacement), m_previous(SetFindTextServices(this))
    {
    }
    ~SearchTexts() override { SetFindTextServices(m_previous); }
    SearchTexts(const SearchTexts&) = delete;
    SearchTexts& operator=(const SearchTexts&) = delete;

    CString GetFindText() const override { return m_find; }
    CString GetReplaceText() const override { return m_replacement; }
    BOOL GetMatchCase() const override { return TRUE; }

private:
    CString m_find, m_replacement;
    FindTextServices* m_previous;
};

// Replace all of a text every file holds: in every item name ("ITEM" in ITEMi_n; every file's
// items are renamed and the next file's RKEY items follow), or in every file name.
void ReplaceAll(benchmark::State& state, const CString& find, const CString& replacement)
{
    CommandModel model(state);
    SearchTexts texts(find, replacement);
    TimeOnSelection(
        state, model, [](CZivraView& view) { view.SendMessage(UM_REPLACE_ALL, 0, 0); },
        [&](BOOL modified) -> const char* {
            const CFileComp& first = model.FirstFile();
            const BOOL replaced = first.GetFileName().Find(replacement) >= 0 ||
                                  first.GetDataList().GetHead()->GetName().Find(replacement) >= 0;
            return modified && replaced ? nullptr : "the first file's texts were not replaced";
        });
}

void BM_ReplaceAllItemNamesModel(benchmark::State& state)
{
    ReplaceAll(state, CString("ITEM"), CString("KOMOKU"));
}
BENCHMARK(BM_ReplaceAllItemNamesModel)->Apply(CommandSizesAndOrders);

void BM_ReplaceAllFileNamesModel(benchmark::State& state)
{
    ReplaceAll(state, CString(u8"概念"), CString(u8"論理"));
}
BENCHMARK(BM_ReplaceAllFileNamesModel)->Apply(CommandSizesAndOrders);

// The drawing-order commands on the whole selection: send to back moves every selected object,
// last to first; bring forward and send backward move the current object one place, here the
// first file (made current) and the last object.
template <void (CBaseView::*Command)()>
void Reorder(benchmark::State& state, bool firstFileCurrent)
{
    CommandModel model(state);
    TimeOnSelection(
        state, model, [](CZivraView& view) { (view.*Command)(); },
        [](BOOL modified) { return modified ? nullptr : "nothing moved"; },
        firstFileCurrent ? model.Files().front() : nullptr);
}

void BM_SendToBackModel(benchmark::State& state)
{
    Reorder<&CBaseView::OnSendToBack>(state, false);
}
BENCHMARK(BM_SendToBackModel)->Apply(CommandSizesAndOrders);

void BM_BringForwardModel(benchmark::State& state)
{
    Reorder<&CBaseView::OnBringForward>(state, true);
}
BENCHMARK(BM_BringForwardModel)->Apply(CommandSizesAndOrders);

void BM_SendBackwardModel(benchmark::State& state)
{
    Reorder<&CBaseView::OnSendBackward>(state, false);
}
BENCHMARK(BM_SendBackwardModel)->Apply(CommandSizesAndOrders);

// The copy buffer as the main frame keeps it, registered while it lives.
class BenchCopyBuffer : public CopyBufferServices
{
public:
    BenchCopyBuffer() : m_previous(SetCopyBufferServices(this)) {}
    ~BenchCopyBuffer() override { SetCopyBufferServices(m_previous); }
    BenchCopyBuffer(const BenchCopyBuffer&) = delete;
    BenchCopyBuffer& operator=(const BenchCopyBuffer&) = delete;

    CCopyList* LoadCopyBuffer(const COleDataObject& data, CBaseDoc* target) override
    {
        m_buffer = std::make_unique<CCopyList>();
        m_buffer->LoadFromDataObject(data, target);
        return m_buffer.get();
    }

private:
    std::unique_ptr<CCopyList> m_buffer;
    CopyBufferServices* m_previous;
};

// The objects selected in the model and copied (untimed), then pasted into the shown document: the
// paste with its new ids, the references it keeps or clears, and its repaint. The target ends
// with the objects it had and those copied.
template <typename Model, typename Select>
void PasteCopied(benchmark::State& state, Model& model, Select select, CZivraView& target)
{
    AnsweredMessages messages;
    CZivraView& source = model.View();
    const CObList* targetObjects = target.GetDocument()->GetObjectList();
    select(source);
    const INT_PTR copied = source.GetSelection().GetCount();
    const INT_PTR expected = targetObjects->GetCount() + copied;
    TimeCommand(
        state, target,
        [&] {
            source.ClearSelection();
            select(source);
            source.OnEditCopy();
        },
        [&] { target.OnEditPaste(); },
        [&] { return targetObjects->GetCount() == expected ? nullptr : "not everything was pasted"; });
    state.counters["pasted"] = double(copied);
}

// The same with the copy buffer kept here, as the main frame would keep it.
template <typename Select>
void Paste(benchmark::State& state, ModelView& model, Select select, CZivraView& target)
{
    BenchCopyBuffer buffer;
    PasteCopied(state, model, select, target);
}

void SelectModel(ModelView& model)
{
    SelectAll(model.View(), model.Doc());
}

void BM_PasteModelIntoSameDocument(benchmark::State& state)
{
    CommandModel model(state);
    Paste(
        state, model, [&](CZivraView&) { SelectModel(model); }, model.View());
}
BENCHMARK(BM_PasteModelIntoSameDocument)->Apply(CommandSizesAndOrders);

void BM_PasteModelIntoNewDocument(benchmark::State& state)
{
    CommandModel model(state);
    RectangleGridView target(0, 0, 9304);
    const CSize pages = model.Doc().GetPages();
    target.Doc().SetPages(pages.cx, pages.cy);
    target.View().OnInitialUpdate();
    Paste(
        state, model, [&](CZivraView&) { SelectModel(model); }, target.View());
}
BENCHMARK(BM_PasteModelIntoNewDocument)->Apply(CommandSizesAndOrders);

// Every other file, from the second: the RKEY items of each refer to the file before it, which is
// not pasted; the paste keeps those references, the document holding their files.
void BM_PasteHalfModelIntoSameDocument(benchmark::State& state)
{
    CommandModel model(state);
    const auto selectHalf = [&](CZivraView& view) {
        for (size_t i = 1; i < model.Files().size(); i += 2)
            view.AppendToSelection(model.Files()[i]);
    };
    Paste(state, model, selectHalf, model.View());
}
BENCHMARK(BM_PasteHalfModelIntoSameDocument)->Apply(CommandSizesAndOrders);

// "Find next" of a text every file name holds, stepped from the last object (selected last of
// everything) through every file, each found file selected and scrolled to; repainted once at the
// end, since a repaint after each step (about 3 ms each, whatever the size) would hide the growth
// of the search.
void BM_FindNextThroughModel(benchmark::State& state)
{
    CommandModel model(state);
    SearchTexts texts(CString(u8"概念"), CString());
    CZivraView& view = model.View();
    const size_t files = model.Files().size();
    TimeCommand(
        state, view, [&] { SelectAll(view, model.Doc()); },
        [&] {
            for (size_t step = 0; step < files; ++step)
                view.SendMessage(UM_FIND_NEXT, 0, 0);
        },
        [&]() -> const char* {
            const CObList& selection = view.GetSelection();
            return selection.GetCount() == 1 && selection.GetHead() == model.Files().back()
                       ? nullptr
                       : "the steps did not end on the last file";
        });
    state.counters["steps"] = double(files);
}
BENCHMARK(BM_FindNextThroughModel)->Apply(CommandSizesAndOrders);

// --- In the editor's main window -----------------------------------------------------------------
//
// The commands below run as the program runs them: the model fills a document opened through the
// template in the main window, so that the document asks its view what is selected, and what the
// view is asked shows in the figures. Files of 20 items with physical names, RKEY items naming the
// previous file's key; 2,000 to 16,000 files in both orders, one command per process.

constexpr int kSubTypeGroup = 5;

void EditorSizesAndOrders(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"files", "interleaved"});
    for (int files : {2000, 4000, 8000, 16000})
        for (int interleaved = 0; interleaved <= 1; ++interleaved)
            bench->Args({files, interleaved});
    bench->Iterations(1)->Unit(benchmark::kMillisecond);
}

// The model as it is filled: plain (each file joined to the next by a 1:N arrow), in subtype groups
// of five (four files each the subtype of the group's first by its main arrow), the same with those
// four merged into their parent as connecting their main arrows leaves them, the same groups drawn
// with 1:N arrows only, with a dedicated physical-control file after the others that every other
// file names, with a clone of every file after the files, or one subtype chain (each file the main
// subtype child of the one before).
enum class Shape { Plain, SubTypes, MergedSubTypes, OneToManyGroups, ControlFile, Clones, Chain };

// Opens the document's pages wide enough for its model and shows it.
void ShowFilled(CZivraView& view)
{
    CBaseDoc& doc = *view.GetDocument();
    const CSize pages = doc.FitPageCount(0, 0);
    doc.SetPages(pages.cx + 1, pages.cy + 1);
    view.OnInitialUpdate();
    view.Invalidate();
    view.UpdateWindow();
}

class EditorModel
{
public:
    explicit EditorModel(const benchmark::State& state, Shape shape = Shape::Plain) : m_view(&m_editor.NewDocument())
    {
        const bool groups =
            shape == Shape::SubTypes || shape == Shape::MergedSubTypes || shape == Shape::OneToManyGroups;
        m_files = FillModel(Doc(), int(state.range(0)), kCommandItemsPerFile, OrderArg(state), References::RkeyItems,
                            groups ? kSubTypeGroup : 0);
        GivePhysicalNames(m_files);
        if (shape == Shape::MergedSubTypes)
            MergeChildren();
        if (shape == Shape::Chain)
            MakeChain();
        if (shape == Shape::OneToManyGroups)
            MakeOneToMany();
        if (shape == Shape::ControlFile)
            AddControlFile();
        if (shape == Shape::Clones)
            AddClones();
        ShowFilled(View());
        Doc().SetModifiedFlag(FALSE);
    }

    BenchEditor& Editor() { return m_editor; }
    CZivraView& View() { return *m_view; }
    CBaseDoc& Doc() { return *m_view->GetDocument(); }
    const std::vector<CFileComp*>& Files() const { return m_files; }
    const CFileComp* ControlFile() const { return m_control; }
    const std::vector<CFileClone*>& Clones() const { return m_clones; }

    // A new empty document of this one's pages, active: its view.
    CZivraView& NewDocument()
    {
        const CSize pages = Doc().GetPages();
        CZivraView& view = m_editor.NewDocument();
        view.GetDocument()->SetPages(pages.cx, pages.cy);
        view.OnInitialUpdate();
        return view;
    }

private:
    // Every file at the end of a main subtype arrow is merged into its parent.
    void MergeChildren()
    {
        RelationGraph::ForEachObjectOf<CRelLineObj>(Doc(), [&](const CRelLineObj& arrow) {
            if (arrow.IsMainArrow() && arrow.IsSubTypeKind())
                DYNAMIC_DOWNCAST(CFileComp, RelationGraph::FindObject(Doc(), arrow.GetEndObjectId()))
                    ->SetMergedIntoParent(TRUE);
        });
    }

    // Each 1:N arrow from a file to the next becomes the next file's main subtype arrow.
    void MakeChain()
    {
        RelationGraph::ForEachObjectOf<CRelLineObj>(Doc(), [](CRelLineObj& arrow) {
            arrow.SetKind(CRelLineObj::KIND_SUBTYPE);
            arrow.SetMainArrow(TRUE);
        });
    }

    // Every arrow a 1:N arrow.
    void MakeOneToMany()
    {
        RelationGraph::ForEachObjectOf<CRelLineObj>(Doc(), [](CRelLineObj& arrow) {
            arrow.SetKind(CRelLineObj::KIND_ONE_TO_MANY);
            arrow.SetMainArrow(FALSE);
        });
    }

    void AddControlFile()
    {
        CUndoStep step(&Doc());
        m_control = new CFileComp(Doc().NewObjectId(), CRect(0, 400, 300, 100));
        m_control->SetFileName(CString(u8"物理制御ﾌｧｲﾙ"));
        m_control->SetPhyControlDedicated(TRUE);
        Doc().AddObject(m_control);
        for (CFileComp* file : m_files)
            file->SetPhyControlFile(m_control->GetObjectId(), m_control->GetFileName());
    }

    void AddClones()
    {
        CUndoStep step(&Doc());
        for (const CFileComp* file : m_files) {
            const CRect box = file->GetRect();
            auto* clone =
                new CFileClone(Doc().NewObjectId(), CRect(box.right + 10, box.top, box.right + 90, box.top - 60),
                               file->GetFileName(), file->GetObjectId());
            if (Doc().AddObject(clone))
                m_clones.push_back(clone);
        }
    }

    BenchEditor m_editor;
    CZivraView* m_view;
    std::vector<CFileComp*> m_files;
    CFileComp* m_control = nullptr;
    std::vector<CFileClone*> m_clones;
};

// How much of an update export the user edited: nothing, every other file, or every file, each with
// every one of its item rows.
enum class Edited { None, Half, All };

// The rows (counted from 0) of the sheet whose object id in column A is one of the files edited.
std::vector<int> EditedRows(const SheetWorksheet& sheet, const std::set<WORD>& edited)
{
    std::vector<int> rows;
    for (int row = 1; row < sheet.RowCount(); ++row) {
        const CString id = SheetCellText(sheet.Cell(row, 0));
        if (edited.count(WORD(std::strtoul(id.GetString(), nullptr, 10))))
            rows.push_back(row);
    }
    return rows;
}

// Writes "EDITED" into the column of each of the rows (read first: reading between writes would
// sort the sheet again each time).
void EditColumn(SheetWorksheet& sheet, int column, const std::vector<int>& rows)
{
    for (int row : rows)
        sheet.SetCell(row, column, SheetValue::Text("EDITED"));
}

// The edit of the export: a changeable text of the file rows and of the item rows of the files.
WorkbookEdit EditFiles(const std::vector<CFileComp*>& files, Edited edited, int fileColumn, int itemColumn)
{
    std::set<WORD> ids;
    for (size_t i = 0; i < files.size(); ++i)
        if (edited == Edited::All || (edited == Edited::Half && i % 2 == 0))
            ids.insert(files[i]->GetObjectId());
    return [ids, fileColumn, itemColumn](SheetWorkbook& book) {
        for (const auto& [sheet, column] : {std::pair{1, fileColumn}, std::pair{2, itemColumn}}) {
            const std::vector<int> rows = EditedRows(book.Sheet(sheet), ids);
            EditColumn(book.Sheet(sheet), column, rows);
        }
    };
}

// An update form: its command, its export option and the changeable text columns (0-based) that an
// edit writes on the files sheet and on the items sheet.
struct UpdateForm
{
    const char* name;
    void (*run)(CBaseDoc&, ExcelImportServices&);
    DWORD option;
    int fileColumn, itemColumn;
};

// The update import, run as its command runs it, of the model's export as edited: the edited
// files end selected, and the message counts them.
void EditorUpdateImport(benchmark::State& state, const UpdateForm& form, Edited edited)
{
    EditorModel model(state);
    UpdateWorkbook workbook(model.Doc(), form.option,
                            EditFiles(model.Files(), edited, form.fileColumn, form.itemColumn));
    const size_t files = model.Files().size();
    const size_t expected = edited == Edited::All ? files : edited == Edited::Half ? (files + 1) / 2 : 0;
    AnsweredMessages messages;
    CString counted;
    counted.Format(CString(u8"概念ﾌｧｲﾙ更新件数 : %d").GetString(), int(expected));
    TimeOnSelection(
        state, model, [&](CZivraView&) { form.run(model.Doc(), workbook); },
        [&](BOOL modified) -> const char* {
            if (expected == 0)
                return modified ? "the unchanged export changed the model" : nullptr;
            if (!modified || messages.last.Find(counted) < 0)
                return "the edited files were not all updated";
            return size_t(model.View().GetSelection().GetCount()) == expected ? nullptr
                                                                              : "the updated files are not selected";
        });
    state.counters["files_edited"] = double(expected);
}

// BM_Editor<form>UpdateImport<Unchanged|HalfEdited|AllEdited>: summaries (concept) or table and
// column names (physical) edited.
const bool kUpdateImportsRegistered = [] {
    const UpdateForm forms[] = {
        {"Concept", &ExcelImport::RunConceptAttributeUpdate, ExcelExportOptions::kConceptUpdate, 4, 9},
        {"Physical", &ExcelImport::RunPhysicalAttributeUpdate, ExcelExportOptions::kPhysicalUpdate, 6, 10},
    };
    const std::pair<Edited, const char*> edits[] = {{Edited::None, "Unchanged"},
                                                    {Edited::Half, "HalfEdited"},
                                                    {Edited::All, "AllEdited"}};
    for (const UpdateForm& form : forms)
        for (const auto& [edited, editName] : edits)
            benchmark::RegisterBenchmark((std::string("BM_Editor") + form.name + "UpdateImport" + editName).c_str(),
                                         [form, edited = edited](benchmark::State& state) {
                                             EditorUpdateImport(state, form, edited);
                                         })
                ->Apply(EditorSizesAndOrders);
    return true;
}();

// The CREATE TABLE script of the whole model, as the document's command builds it once its dialog
// is confirmed: one table a file (plain or in subtype groups).
template <Shape shape>
void BM_EditorCreateTableScript(benchmark::State& state)
{
    EditorModel model(state, shape);
    CDataTypeList types;
    types.SetDefaultDataTypes();
    DdlOptions options;
    options.column |= DDL_COLUMN_NAME_COLUMN_ELSE_ITEM;
    const int files = int(model.Files().size());
    qsizetype bytes = 0;
    TimeCommand(
        state, model.View(), [&] { model.Doc().DeselectAllInViews(); },
        [&] {
            CString script;
            if (CreateTableDdl::BuildCreateTableScript(model.Doc(), *model.Doc().GetObjectList(), types, options, FALSE,
                                                       script) > 0)
                bytes = CreateTableDdl::ToFileBytes(script).size();
        },
        [&] { return bytes > 0 ? nullptr : "no script was written"; });
    state.counters["files"] = double(files);
    state.counters["script_bytes"] = double(bytes);
}
BENCHMARK(BM_EditorCreateTableScript<Shape::Plain>)
    ->Name("BM_EditorCreateTableScriptPlain")
    ->Apply(EditorSizesAndOrders);
BENCHMARK(BM_EditorCreateTableScript<Shape::SubTypes>)
    ->Name("BM_EditorCreateTableScriptSubTypes")
    ->Apply(EditorSizesAndOrders);

BENCHMARK(BM_EditorCreateTableScript<Shape::Chain>)
    ->Name("BM_EditorCreateTableScriptChain")
    ->Apply(EditorSizesAndOrders);

// Everything selected and deleted, as the delete command does it, in a model of subtype groups with
// and without the children merged, with how far memory rose above the model meanwhile.
template <Shape shape>
void BM_EditorDeleteModel(benchmark::State& state)
{
    EditorModel model(state, shape);
    const double inUseAtStart = StartMemoryWatch();
    TimeOnSelection(
        state, model, [](CZivraView& view) { view.DeleteSelection(); },
        [&](BOOL modified) {
            return modified && model.Doc().GetObjectList()->IsEmpty() ? nullptr : "the model was not deleted";
        });
    ReportMemory(state, inUseAtStart);
}
BENCHMARK(BM_EditorDeleteModel<Shape::MergedSubTypes>)
    ->Name("BM_EditorDeleteMergedSubTypes")
    ->Apply(EditorSizesAndOrders);
BENCHMARK(BM_EditorDeleteModel<Shape::SubTypes>)->Name("BM_EditorDeleteSubTypes")->Apply(EditorSizesAndOrders);

// The first file alone (a group's parent, its children merged) selected and deleted.
void BM_EditorDeleteOneMergedParent(benchmark::State& state)
{
    EditorModel model(state, Shape::MergedSubTypes);
    CZivraView& view = model.View();
    CFileComp* first = model.Files().front();
    const INT_PTR count = model.Doc().GetObjectList()->GetCount();
    TimeCommand(
        state, view, [&] { view.AppendToSelection(first); }, [&] { view.DeleteSelection(); },
        [&] { return model.Doc().GetObjectList()->GetCount() < count ? nullptr : "the file was not deleted"; });
}
BENCHMARK(BM_EditorDeleteOneMergedParent)->Apply(EditorSizesAndOrders);

// How many arrows of the document are of the kind.
INT_PTR CountArrowsOfKind(const CBaseDoc& doc, WORD kind)
{
    INT_PTR count = 0;
    RelationGraph::ForEachObjectOf<CRelLineObj>(doc,
                                                [&](const CRelLineObj& arrow) { count += arrow.GetKind() == kind; });
    return count;
}

// Everything selected and every arrow's kind changed through the arrow menu's command, with the
// repaint that follows; then the command undone and redone, each with its repaint (counters undo_ms
// and redo_ms). Every arrow must take the kind, lose it on undo and take it again on redo.
template <Shape shape, UINT command>
void BM_EditorChangeKind(benchmark::State& state)
{
    EditorModel model(state, shape);
    CZivraView& view = model.View();
    CBaseDoc& doc = model.Doc();
    const WORD kind = WORD(command - (ID_REL_KIND_ONE_TO_MANY - 1));
    INT_PTR arrows = 0;
    RelationGraph::ForEachObjectOf<CRelLineObj>(doc, [&](const CRelLineObj&) { ++arrows; });
    const INT_PTR before = CountArrowsOfKind(doc, kind);
    for (auto _ : state) {
        SelectAll(view, doc);
        const double ms = Milliseconds([&] {
            view.OnObjectAttributeCommand(command);
            view.UpdateWindow();
        });
        const bool changed = CountArrowsOfKind(doc, kind) == arrows;
        state.counters["undo_ms"] = Milliseconds([&] {
            doc.Undo();
            view.UpdateWindow();
        });
        const bool undone = CountArrowsOfKind(doc, kind) == before;
        state.counters["redo_ms"] = Milliseconds([&] {
            doc.Redo();
            view.UpdateWindow();
        });
        if (!changed || !undone || CountArrowsOfKind(doc, kind) != arrows) {
            state.SkipWithError("an arrow did not take the kind, or undo and redo did not follow");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
    state.counters["arrows"] = double(arrows);
}
BENCHMARK(BM_EditorChangeKind<Shape::SubTypes, ID_REL_KIND_ONE_TO_MANY>)
    ->Name("BM_EditorKindSubTypesToOneToMany")
    ->Apply(EditorSizesAndOrders)
    ->UseManualTime();
BENCHMARK(BM_EditorChangeKind<Shape::OneToManyGroups, ID_REL_KIND_SUBTYPE>)
    ->Name("BM_EditorKindOneToManyGroupsToSubType")
    ->Apply(EditorSizesAndOrders)
    ->UseManualTime();
BENCHMARK(BM_EditorChangeKind<Shape::Plain, ID_REL_KIND_SUBTYPE>)
    ->Name("BM_EditorKindOneToManyChainToSubType")
    ->Apply(EditorSizesAndOrders)
    ->UseManualTime();
BENCHMARK(BM_EditorChangeKind<Shape::Chain, ID_REL_KIND_ONE_TO_MANY>)
    ->Name("BM_EditorKindSubTypeChainToOneToMany")
    ->Apply(EditorSizesAndOrders)
    ->UseManualTime();

// Everything selected, copied and pasted into the same document or into a new one.
template <Shape shape, bool newDocument>
void BM_EditorPasteModel(benchmark::State& state)
{
    EditorModel model(state, shape);
    CZivraView& target = newDocument ? model.NewDocument() : model.View();
    PasteCopied(
        state, model, [&](CZivraView& view) { SelectAll(view, model.Doc()); }, target);
}
BENCHMARK(BM_EditorPasteModel<Shape::Plain, false>)
    ->Name("BM_EditorPastePlainIntoSameDocument")
    ->Apply(EditorSizesAndOrders);
BENCHMARK(BM_EditorPasteModel<Shape::Plain, true>)
    ->Name("BM_EditorPastePlainIntoNewDocument")
    ->Apply(EditorSizesAndOrders);
BENCHMARK(BM_EditorPasteModel<Shape::SubTypes, false>)
    ->Name("BM_EditorPasteSubTypesIntoSameDocument")
    ->Apply(EditorSizesAndOrders);
BENCHMARK(BM_EditorPasteModel<Shape::SubTypes, true>)
    ->Name("BM_EditorPasteSubTypesIntoNewDocument")
    ->Apply(EditorSizesAndOrders);

// Every object but the physical-control file every file names, into a new document.
void BM_EditorPasteAllButControlFileIntoNewDocument(benchmark::State& state)
{
    EditorModel model(state, Shape::ControlFile);
    CZivraView& target = model.NewDocument();
    const auto selectAllButControl = [&](CZivraView& view) {
        SelectAll(view, model.Doc());
        view.RemoveFromSelection(const_cast<CFileComp*>(model.ControlFile()));
    };
    PasteCopied(state, model, selectAllButControl, target);
}
BENCHMARK(BM_EditorPasteAllButControlFileIntoNewDocument)->Apply(EditorSizesAndOrders);

// Only the clones, into a new document.
void BM_EditorPasteClonesIntoNewDocument(benchmark::State& state)
{
    EditorModel model(state, Shape::Clones);
    CZivraView& target = model.NewDocument();
    const auto selectClones = [&](CZivraView& view) {
        for (CFileClone* clone : model.Clones())
            view.AppendToSelection(clone);
    };
    PasteCopied(state, model, selectClones, target);
}
BENCHMARK(BM_EditorPasteClonesIntoNewDocument)->Apply(EditorSizesAndOrders);

// The repaint of the whole model in subtype groups, the view fitted to its window.
void BM_EditorRepaintSubTypes(benchmark::State& state)
{
    EditorModel model(state, Shape::SubTypes);
    model.Editor().Frame().SendMessage(WM_COMMAND, ID_VIEW_ZOOM_FIT);
    model.View().UpdateWindow();
    TimeCommand(
        state, model.View(), [&] { model.View().Invalidate(); }, [] {}, [] { return nullptr; });
}
BENCHMARK(BM_EditorRepaintSubTypes)->Apply(EditorSizesAndOrders);

// The picture of the whole model in subtype groups, every object drawn, as it is copied or printed.
void BM_EditorPictureSubTypes(benchmark::State& state)
{
    EditorModel model(state, Shape::SubTypes);
    ImageCanvas canvas;
    TimeCommand(
        state, model.View(), [] {}, [&] { DrawDocumentPicture(&canvas.dc, model.Doc()); }, [] { return nullptr; });
}
BENCHMARK(BM_EditorPictureSubTypes)->Apply(EditorSizesAndOrders);

// The export command in the form, the options dialog confirmed and the file chosen; the run's
// progress shown as asked.
class ExportRun : public ExcelExportServices
{
public:
    ExportRun(DWORD options, BenchProgress& progress) : m_options(options), m_progress(progress)
    {
        m_path = m_dir.filePath("export.xlsx");
        m_previousFiles = CFileDialog::SetHook([this](CFileDialog& dialog) {
            dialog.m_strFileName = FromQString(m_path);
            return IDOK;
        });
        m_previousModal = CDialog::SetModalHook([](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDOK); });
    }
    ~ExportRun() override
    {
        CFileDialog::SetHook(m_previousFiles);
        CDialog::SetModalHook(m_previousModal);
    }
    ExportRun(const ExportRun&) = delete;
    ExportRun& operator=(const ExportRun&) = delete;

    DWORD GetExportOpt() const override { return m_options; }
    void SetExportOpt(DWORD) override {}
    const CBoxStyleList* GetFileTypes() const override { return nullptr; }
    const CDataTypeList* GetDataTypes() const override { return nullptr; }
    ExcelExportProgress* OpenProgress() override { return m_progress.Open(); }
    void CloseProgress() override { m_progress.Close(); }
    BOOL OpenWithDesktop(const QString&) override { return FALSE; }

    bool Written() const { return QFileInfo(m_path).size() > 0; }

private:
    DWORD m_options;
    BenchProgress& m_progress;
    QTemporaryDir m_dir;
    QString m_path;
    CFileDialog::Hook m_previousFiles;
    CDialog::ModalHook m_previousModal;
};

// The export of the model's files in the form, with the progress as given.
void TimeExport(benchmark::State& state, EditorModel& model, DWORD form, BenchProgress& progress)
{
    ExportRun run(ExcelExportOptions::kFiles | form, progress);
    AnsweredMessages messages;
    TimeCommand(
        state, model.View(), [] {}, [&] { ExcelExport::RunCommand(model.Doc(), run); },
        [&] { return run.Written() ? nullptr : "the workbook was not written"; });
}

template <DWORD form>
void BM_EditorExportSubTypes(benchmark::State& state)
{
    EditorModel model(state, Shape::SubTypes);
    BenchProgress none(nullptr);
    TimeExport(state, model, form, none);
}
BENCHMARK(BM_EditorExportSubTypes<ExcelExportOptions::kInterface>)
    ->Name("BM_EditorInterfaceExportSubTypes")
    ->Apply(EditorSizesAndOrders);
BENCHMARK(BM_EditorExportSubTypes<ExcelExportOptions::kPhysicalUpdate>)
    ->Name("BM_EditorPhysicalUpdateExportSubTypes")
    ->Apply(EditorSizesAndOrders);

// --- The progress dialog's cost ------------------------------------------------------------------
//
// A spreadsheet run of the plain model with the progress dialog over the main window (dialog:1) or
// without it (dialog:0): the physical update import of the unchanged export, the DB-interface
// export, and the DB-interface import of that export into a new document.

void DialogSizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"files", "dialog"});
    for (int files : {4000, 16000})
        for (int dialog = 0; dialog <= 1; ++dialog)
            bench->Args({files, dialog});
    bench->Iterations(1)->Unit(benchmark::kMillisecond);
}

// The plain model in the arrows' stored order; the argument "dialog" says whether the run shows
// its progress.
class DialogModel : public EditorModel
{
public:
    explicit DialogModel(const benchmark::State& state)
        : EditorModel(state), m_progress(state.range(1) != 0 ? &Editor().Frame() : nullptr)
    {
    }
    BenchProgress& Progress() { return m_progress; }

private:
    BenchProgress m_progress;
};

void BM_DialogPhysicalUpdateImportUnchanged(benchmark::State& state)
{
    DialogModel model(state);
    UpdateWorkbook workbook(model.Doc(), ExcelExportOptions::kPhysicalUpdate, {}, &model.Progress());
    AnsweredMessages messages;
    TimeOnSelection(
        state, model, [&](CZivraView&) { ExcelImport::RunPhysicalAttributeUpdate(model.Doc(), workbook); },
        [&](BOOL modified) { return modified ? "the unchanged export changed the model" : nullptr; });
}
BENCHMARK(BM_DialogPhysicalUpdateImportUnchanged)->Apply(DialogSizes);

void BM_DialogInterfaceExport(benchmark::State& state)
{
    DialogModel model(state);
    TimeExport(state, model, ExcelExportOptions::kInterface, model.Progress());
}
BENCHMARK(BM_DialogInterfaceExport)->Apply(DialogSizes);

// The workbook chosen and read, a new document, and the model built in it and laid out.
void BM_DialogInterfaceImport(benchmark::State& state)
{
    DialogModel model(state);
    UpdateWorkbook workbook(model.Doc(), ExcelExportOptions::kInterface, {}, &model.Progress());
    AnsweredMessages messages;
    const size_t files = model.Files().size();
    CZivraView* target = nullptr;
    TimeCommand(
        state, model.View(), [] {},
        [&] {
            const auto chosen = ExcelImport::ChooseWorkbook(workbook);
            target = &model.NewDocument();
            if (chosen)
                ExcelImport::ImportDbInterfaceSheet(*target->GetDocument(), target, *chosen, workbook);
            target->UpdateWindow();
        },
        [&] {
            return size_t(target->GetDocument()->GetObjectList()->GetCount()) >= files ? nullptr
                                                                                       : "the model was not built";
        });
}
BENCHMARK(BM_DialogInterfaceImport)->Apply(DialogSizes);

} // namespace

int main(int argc, char** argv)
{
    UsePrivateEditorDirectories directories;
    QtBenchmark<QApplication> qt(argc, argv);
    directories.UseProfile();
    RegisterDataModelClasses();
    return qt.Run();
}
