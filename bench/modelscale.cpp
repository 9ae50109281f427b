// Commands on a whole data model in a shown view with everything selected: N conceptual files of 10
// items with an arrow from each file to the next (N = 1,000 to 16,000), the arrows either between
// the files they join or all after the files (interleaved:0), as a model drawn file by file and then
// connected is stored. Deleting, grouping and snapping to the grid are undone again untimed after
// each run, so every run starts from the same model; undoing a delete or a group is timed the other
// way round; a drop carries the model right and back again. Snapping N rectangles is the same
// command on plain objects. What matters is the growth: each command touches every object once.
// Run each size and order in a fresh process (--benchmark_filter), a few times, and take the
// median: a model built after another was freed finds its list nodes packed closer than a user's
// model does.
#include "bench/support/ModelFill.h"
#include "bench/support/PointerFrame.h"
#include "bench/support/QtBenchmark.h"
#include "bench/support/RectangleGridView.h"
#include "foundation/CommandIds.h"
#include "model/DataModelClasses.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"
#include "objects/PolyObj.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kItemsPerFile = 10;
constexpr int kRectangleColumns = 200;

// 1,000 to 16,000 files (or rectangles), doubling.
void Sizes(benchmark::internal::Benchmark* bench)
{
    for (int files = 1000; files <= 16000; files *= 2)
        bench->Arg(files);
    bench->Unit(benchmark::kMillisecond);
}

// The sizes in both orders of the arrows, one run each: the first command on a model just built is
// what a user waits for. Later runs reuse the memory the untimed undo freed, and the benchmark
// library repeats small sizes far more often than large ones, so a run average would compare warm
// small models with a cold large one.
void SizesAndOrders(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"files", "interleaved"});
    for (int files = 1000; files <= 16000; files *= 2)
        for (int interleaved = 0; interleaved <= 1; ++interleaved)
            bench->Args({files, interleaved});
    bench->Iterations(1)->Unit(benchmark::kMillisecond);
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
    explicit ModelView(int files, ArrowOrder order = ArrowOrder::Interleaved) : m_view(0, 0, 9302)
    {
        m_files = FillModel(Doc(), files, kItemsPerFile, order);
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

} // namespace

int main(int argc, char** argv)
{
    QtBenchmark<QApplication> qt(argc, argv);
    RegisterDataModelClasses();
    return qt.Run();
}
