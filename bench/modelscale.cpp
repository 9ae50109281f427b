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
// Run each size and order in a fresh process (--benchmark_filter), a few times, and take the
// median: a model built after another was freed finds its list nodes packed closer than a user's
// model does.
#include "bench/support/ModelFill.h"
#include "bench/support/PointerFrame.h"
#include "bench/support/QtBenchmark.h"
#include "bench/support/RectangleGridView.h"
#include "document/CopyBufferServices.h"
#include "excel/ExcelExport.h"
#include "excel/ExcelImport.h"
#include "foundation/CommandIds.h"
#include "model/DataModelClasses.h"
#include "model/ExcelExportContext.h"
#include "objects/BaseObj.h"
#include "objects/CopyList.h"
#include "objects/DrawObjects.h"
#include "objects/FloatEdit.h"
#include "objects/PolyObj.h"
#include "platform/afx/MessageSink.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UserMessages.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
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

void SelectAll(CZivraView& view, const CZivraDoc& doc)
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
            const auto start = std::chrono::steady_clock::now();
            view.DeleteSelection();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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
template <typename Command, typename Check>
void TimeOnSelection(benchmark::State& state, ModelView& model, Command command, Check check,
                     CObject* current = nullptr)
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

// The model's own export in an update form, chosen in the file dialog when the command asks.
class UpdateWorkbook : public ExcelImportServices
{
public:
    UpdateWorkbook(CZivraDoc& doc, DWORD form)
    {
        ExcelExportContext context;
        ExcelExportOutcome outcome;
        m_path = m_dir.filePath("model.xlsx");
        ExcelExport::Build(doc, ExcelExportOptions::kFiles | form, "model.zvr", context, nullptr, outcome)
            ->SaveAs(m_path);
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
    ExcelExportProgress* OpenProgress() override { return nullptr; }
    void CloseProgress() override {}
    QString GetLastWorkbook() const override { return {}; }
    void SetLastWorkbook(const QString&) override {}

private:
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
template <typename Select>
void Paste(benchmark::State& state, ModelView& model, Select select, CZivraView& target)
{
    BenchCopyBuffer buffer;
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

} // namespace

int main(int argc, char** argv)
{
    QtBenchmark<QApplication> qt(argc, argv);
    RegisterDataModelClasses();
    return qt.Run();
}
