// The CREATE TABLE script of a data model of 1,000 conceptual files of 20 items each: opening the
// document file and writing the whole script as the file's bytes, and the script alone from a
// loaded model.
#include "bench/support/DocumentFileBench.h"
#include "bench/support/ModelFill.h"
#include "bench/support/QtBenchmark.h"
#include "document/ZivraDoc.h"
#include "model/DataModelClasses.h"
#include "physical/CreateTableDdl.h"
#include "physical/DataTypeList.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFiles = 1000;
constexpr int kItemsPerFile = 20;

// Returns the document's whole object count; neither caller uses it.
int FillDdlModel(CBaseDoc& doc)
{
    RegisterDataModelClasses();
    GivePhysicalNames(FillModel(doc, kFiles, kItemsPerFile));
    return int(doc.GetObjectList()->GetCount());
}

DdlOptions BenchOptions()
{
    DdlOptions options;
    // The flag is OR-ed into the default column options, so the other defaults stay set.
    options.column |= DDL_COLUMN_NAME_COLUMN_ELSE_ITEM;
    return options;
}

void BM_OpenAndWriteScript(benchmark::State& state)
{
    QTemporaryDir dir;
    const CString path = BenchPath(dir);
    {
        // The source is saved once in its own scope and destroyed before timing starts, so each
        // iteration opens the same file.
        CZivraDoc source;
        FillDdlModel(source);
        source.OnSaveDocument(path);
        source.DeleteContents();
    }
    CDataTypeList types;
    types.SetDefaultDataTypes();
    const DdlOptions options = BenchOptions();
    qsizetype bytes = 0;
    for (auto _ : state) {
        auto doc = std::make_unique<CZivraDoc>();
        if (!doc->OnOpenDocument(path))
            state.SkipWithError("open failed");
        CString script;
        // The returned count must equal kFiles (1,000), so any other count reports the run as
        // failed.
        if (CreateTableDdl::BuildCreateTableScript(*doc, *doc->GetObjectList(), types, options, FALSE, script) !=
            kFiles)
            state.SkipWithError("script failed");
        // Only the last iteration's size is kept, and it is reported as script_bytes.
        bytes = CreateTableDdl::ToFileBytes(script).size();
        // Tearing down the opened document is excluded from the timing.
        state.PauseTiming();
        doc->DeleteContents();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["script_bytes"] = double(bytes);
}
BENCHMARK(BM_OpenAndWriteScript)->Unit(benchmark::kMillisecond);

void BM_WriteScript(benchmark::State& state)
{
    CZivraDoc doc;
    FillDdlModel(doc);
    CDataTypeList types;
    types.SetDefaultDataTypes();
    const DdlOptions options = BenchOptions();
    for (auto _ : state) {
        CString script;
        if (CreateTableDdl::BuildCreateTableScript(doc, *doc.GetObjectList(), types, options, FALSE, script) != kFiles)
            state.SkipWithError("script failed");
        // Keeps the conversion to file bytes from being optimised away, since its result is
        // otherwise unused.
        benchmark::DoNotOptimize(CreateTableDdl::ToFileBytes(script));
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
    doc.DeleteContents();
}
BENCHMARK(BM_WriteScript)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return QtBenchmark<QApplication>(argc, argv).Run();
}
