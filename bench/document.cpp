// The document's object list and undo log under load: filling a document with rectangles through
// AddObject (ids, added-records, modified stamp), undoing and redoing one step that changed a
// thousand objects of a large document, and looking objects up by id; and the id table with ids as
// a file may choose them (see IdSets.h): filling, looking up, removing every object and undoing it.
#include "bench/support/DocumentFill.h"
#include "bench/support/IdSets.h"
#include "bench/support/QtBenchmark.h"
#include "document/UndoStep.h"
#include "document/ZivraDoc.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kDocumentObjects = 60000;
constexpr int kChangedObjects = 1000;

void BM_AddRectangles(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<CZivraDoc>();
        state.ResumeTiming();
        FillDocument(*doc, kDocumentObjects);
        state.PauseTiming();
        doc->DeleteContents();
        doc.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kDocumentObjects);
}
BENCHMARK(BM_AddRectangles)->Unit(benchmark::kMillisecond);

// One step moves every 60th object of the document (1,000 of 60,000); each iteration undoes and
// redoes that step.
void BM_UndoRedoStepOfThousandChanges(benchmark::State& state)
{
    CZivraDoc doc;
    FillDocument(doc, kDocumentObjects);
    {
        CUndoStep step(&doc);
        const CSize offset(5, -5);
        const CObList* list = doc.GetObjectList();
        int index = 0;
        for (POSITION pos = list->GetHeadPosition(); pos; ++index) {
            CObject* object = list->GetNext(pos);
            if (index % (kDocumentObjects / kChangedObjects) == 0)
                doc.MoveOrResizeObject(object, TRUE, &offset, 1, 0);
        }
    }
    for (auto _ : state) {
        doc.Undo();
        doc.Redo();
    }
    state.SetItemsProcessed(state.iterations() * 2 * kChangedObjects);
    doc.DeleteContents();
}
BENCHMARK(BM_UndoRedoStepOfThousandChanges)->Unit(benchmark::kMillisecond);

// Lookups by id in a document of 60,000 rectangles: every id in a shuffled order, and as many ids
// that no object holds (the header range), each iteration.
void BM_LookupById(benchmark::State& state)
{
    CZivraDoc doc;
    FillDocument(doc, kDocumentObjects);
    std::vector<WORD> ids;
    for (int id = 1; id <= kDocumentObjects; ++id)
        ids.push_back(WORD(id));
    std::shuffle(ids.begin(), ids.end(), std::mt19937(1));
    for (int i = 0; i < kDocumentObjects; ++i)
        ids.push_back(WORD(MAX_OBJECT_ID + 1 + i % 0xFF));
    for (auto _ : state) {
        int found = 0;
        for (const WORD id : ids) {
            CObject* object = nullptr;
            found += doc.FindObjectById(id, object);
        }
        if (found != kDocumentObjects)
            state.SkipWithError("an id was not found where it is held");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(ids.size()));
    doc.DeleteContents();
}
BENCHMARK(BM_LookupById)->Unit(benchmark::kMicrosecond);

std::vector<WORD> BenchIds(benchmark::State& state)
{
    const IdSet set = IdSet(state.range(0));
    state.SetLabel(IdSetName(set));
    std::vector<WORD> ids = IdsOf(set, int(state.range(1)));
    if (ids.size() != size_t(state.range(1)))
        state.SkipWithError("the set has fewer ids");
    return ids;
}

// A new document filled with rectangles of the set's ids, one AddObject each.
void BM_FillWithIdSet(benchmark::State& state)
{
    const std::vector<WORD> ids = BenchIds(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<CZivraDoc>();
        state.ResumeTiming();
        FillWithIds(*doc, ids);
        state.PauseTiming();
        doc->DeleteContents();
        doc.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(ids.size()));
}
BENCHMARK(BM_FillWithIdSet)->Apply(IdSetArgs)->Unit(benchmark::kMillisecond);

// Every id of the set in a shuffled order, and as many ids that no object holds (the header
// range), each iteration.
void BM_LookupByIdSet(benchmark::State& state)
{
    std::vector<WORD> ids = BenchIds(state);
    CZivraDoc doc;
    FillWithIds(doc, ids);
    const size_t held = ids.size();
    std::shuffle(ids.begin(), ids.end(), std::mt19937(1));
    for (size_t i = 0; i < held; ++i)
        ids.push_back(WORD(MAX_OBJECT_ID + 1 + i % 0xFF));
    for (auto _ : state) {
        size_t found = 0;
        for (const WORD id : ids) {
            CObject* object = nullptr;
            found += doc.FindObjectById(id, object) ? 1 : 0;
        }
        if (found != held)
            state.SkipWithError("an id was not found where it is held");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(ids.size()));
    doc.DeleteContents();
}
BENCHMARK(BM_LookupByIdSet)->Apply(IdSetArgs)->Unit(benchmark::kMicrosecond);

// Select all and delete, then undo, each iteration.
void BM_RemoveAllAndUndoIdSet(benchmark::State& state)
{
    const std::vector<WORD> ids = BenchIds(state);
    CZivraDoc doc;
    FillWithIds(doc, ids);
    for (auto _ : state) {
        CObList all;
        for (POSITION pos = doc.GetObjectList()->GetHeadPosition(); pos;)
            all.AddTail(doc.GetObjectList()->GetNext(pos));
        {
            CUndoStep step(&doc);
            if (doc.RemoveObjects(all) != int(ids.size()))
                state.SkipWithError("not every object was removed");
        }
        doc.Undo();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(ids.size()));
    doc.DeleteContents();
}
BENCHMARK(BM_RemoveAllAndUndoIdSet)->Apply(IdSetArgs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return QtBenchmark<QApplication>(argc, argv).Run();
}
