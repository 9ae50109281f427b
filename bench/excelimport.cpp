// The DB-interface import of a model of 1,000 conceptual files of 20 items each, from the workbook
// its export writes: reading the .xlsx file, building the model into a new document (sorting, item
// texts, fitting), and the same with the layout passes of a drawing view. Reading alone is timed
// for 1,000 to 16,000 files, of the export itself, of the physical update export (its data-type
// cells empty, as the model's items have no type) and, where LibreOffice is installed, of the
// export saved again by it as .xlsx and .ods, with the process's peak memory (which the model's
// building and export may set: run one size per process). The export is also read as the import
// commands read it, under the progress dialog, to compare with reading it alone.
#include "bench/support/ModelFill.h"
#include "bench/support/QtBenchmark.h"
#include "bench/support/RectangleGridView.h"
#include "document/ZivraDoc.h"
#include "excel/ExcelExport.h"
#include "excel/ExcelImport.h"
#include "model/DataModelClasses.h"
#include "model/ExcelExportContext.h"
#include "platform/afx/MessageSink.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UserMessages.h"
#include "shell/ProcessDlgProgress.h"
#include "view/ExcelImportViewServices.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int kFiles = 1000;
constexpr int kItemsPerFile = 20;

class Services : public ExcelImportServices
{
public:
    const CBoxStyleList* GetFileTypes() const override { return nullptr; }
    const CDataTypeList* GetDataTypes() const override { return nullptr; }
    ExcelExportProgress* OpenProgress() override { return nullptr; }
    void CloseProgress() override {}
    QString GetLastWorkbook() const override { return {}; }
    void SetLastWorkbook(const QString&) override {}
};

// The exported workbook of the model in the form, on file.
struct Exported
{
    explicit Exported(int files = kFiles, DWORD form = ExcelExportOptions::kDefault)
    {
        RegisterDataModelClasses();
        CZivraDoc doc;
        FillModel(doc, files, kItemsPerFile);
        ExcelExportContext context;
        ExcelExportOutcome outcome;
        workbook.path = dir.filePath("model.xlsx");
        ExcelExport::Build(doc, form, "model.zvr", context, nullptr, outcome)->SaveAs(workbook.path);
    }
    QTemporaryDir dir;
    ExcelImportWorkbook workbook;
};

// Messages are answered at once.
struct QuietMessages
{
    QuietMessages() : previous(SetMessageSink([](const CString&, UINT, UINT) { return IDOK; })) {}
    ~QuietMessages() { SetMessageSink(previous); }
    MessageSink previous;
};

// The export saved again by LibreOffice in the format; empty when LibreOffice is not installed.
QString SavedByLibreOffice(const Exported& exported, const char* format)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        return {};
    const QString out = exported.dir.filePath(format);
    QProcess convert;
    convert.start(soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(exported.dir.filePath("lo")).toString(),
                            "--headless", "--convert-to", format, "--outdir", out, exported.workbook.path});
    convert.waitForFinished(-1);
    const QString path = out + "/model." + format;
    return QFileInfo::exists(path) ? path : QString();
}

// Reads the workbook at `path` as often as the benchmark asks; arg 0 is the number of files.
void ReadWorkbook(benchmark::State& state, const QString& path)
{
    if (path.isEmpty()) {
        state.SkipWithError("soffice (libreoffice-calc-nogui) is not installed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(SheetWorkbook::Open(path).get());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}

void ReadSizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

void BM_ReadInterfaceWorkbook(benchmark::State& state)
{
    Exported exported(int(state.range(0)));
    ReadWorkbook(state, exported.workbook.path);
}
BENCHMARK(BM_ReadInterfaceWorkbook)->Apply(ReadSizes);

// As the import commands read it: chosen, read under the progress dialog, which the reader lets
// run the event loop about ten times a second, and the dialog closed.
class ProgressServices : public Services
{
public:
    explicit ProgressServices(const QString& path)
        : m_previousFiles(CFileDialog::SetHook([path](CFileDialog& dialog) {
              dialog.m_strFileName = FromQString(path);
              return IDOK;
          }))
    {
    }
    ~ProgressServices() override { CFileDialog::SetHook(m_previousFiles); }
    ProgressServices(const ProgressServices&) = delete;
    ProgressServices& operator=(const ProgressServices&) = delete;
    ExcelExportProgress* OpenProgress() override { return m_progress.Open(nullptr); }
    void CloseProgress() override { m_progress.Close(); }

private:
    CFileDialog::Hook m_previousFiles;
    CProcessDlgProgress m_progress;
};

void BM_ReadInterfaceWorkbookUnderProgress(benchmark::State& state)
{
    Exported exported(int(state.range(0)));
    ProgressServices services(exported.workbook.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExcelImport::ChooseWorkbook(services).get());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadInterfaceWorkbookUnderProgress)->Apply(ReadSizes);

void BM_ReadPhysicalUpdateWorkbook(benchmark::State& state)
{
    Exported exported(int(state.range(0)), ExcelExportOptions::kFiles | ExcelExportOptions::kPhysicalUpdate);
    ReadWorkbook(state, exported.workbook.path);
}
BENCHMARK(BM_ReadPhysicalUpdateWorkbook)->Apply(ReadSizes);

void BM_ReadInterfaceWorkbookSavedByLibreOffice(benchmark::State& state, const char* format)
{
    Exported exported(int(state.range(0)));
    ReadWorkbook(state, SavedByLibreOffice(exported, format));
}
BENCHMARK_CAPTURE(BM_ReadInterfaceWorkbookSavedByLibreOffice, xlsx, "xlsx")->Apply(ReadSizes);
BENCHMARK_CAPTURE(BM_ReadInterfaceWorkbookSavedByLibreOffice, ods, "ods")->Apply(ReadSizes);

void BM_ImportInterfaceWorkbook(benchmark::State& state)
{
    Exported exported;
    exported.workbook.book = SheetWorkbook::Open(exported.workbook.path);
    QuietMessages quiet;
    Services services;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<CZivraDoc>();
        state.ResumeTiming();
        ExcelImport::ImportDbInterfaceSheet(*doc, nullptr, exported.workbook, services);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_ImportInterfaceWorkbook)->Unit(benchmark::kMillisecond);

// Through the new view's message, as the command runs it, layout included.
class ViewImport : public ExcelImportViewServices
{
public:
    ViewImport(const ExcelImportWorkbook& workbook, Services& services)
        : m_workbook(workbook), m_services(services), m_previous(SetExcelImportViewServices(this))
    {
    }
    ~ViewImport() override { SetExcelImportViewServices(m_previous); }
    ViewImport(const ViewImport&) = delete;
    ViewImport& operator=(const ViewImport&) = delete;
    BOOL ImportExcelDbInterface(CBaseView& view, LPARAM) override
    {
        return ExcelImport::ImportDbInterfaceSheet(*view.GetDocument(), &view, m_workbook, m_services);
    }

private:
    const ExcelImportWorkbook& m_workbook;
    Services& m_services;
    ExcelImportViewServices* m_previous;
};

void BM_ImportInterfaceWorkbookIntoView(benchmark::State& state)
{
    Exported exported;
    exported.workbook.book = SheetWorkbook::Open(exported.workbook.path);
    QuietMessages quiet;
    Services services;
    ViewImport import(exported.workbook, services);
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<RectangleGridView>(0, 0, 9304);
        state.ResumeTiming();
        view->View().SendMessage(UM_IMPORT_EXCEL_DBIF, 0, 0);
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_ImportInterfaceWorkbookIntoView)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return QtBenchmark<QApplication>(argc, argv).Run();
}
