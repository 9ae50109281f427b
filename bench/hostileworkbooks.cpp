// Workbooks built to make the reader work for nothing, at full size (up to 127 MB a part unpacked,
// a few hundred KB on file), each opened and imported as a user would: the DB-interface import and
// the two update imports, each after its own Open. A refusal ends in Open, as it does for the
// user. One benchmark per construction, to be run one per fresh process (--benchmark_filter):
// the peak resident memory of the process, in MB, is a counter. `slowest_s` is the longest Open +
// import of the three, `open_s` the longest Open alone; `cells` what the workbook read held (-1
// when refused).
#include "document/ZivraDoc.h"
#include "excel/ExcelImport.h"
#include "model/DataModelClasses.h"
#include "physical/DataTypeList.h"
#include "platform/afx/MessageSink.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "tests/excel/HostileWorkbooks.h"

#include "bench/support/QtBenchmark.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace hostileworkbooks_cpp {

namespace hw = hostile_workbooks;

constexpr long long kPartBytes = 127LL << 20;
// 264,000 rows of ten number cells.
constexpr long long kCellRows = 264000;
constexpr long long kEntities = 400000;
constexpr long long kLongTagBytes = 9LL << 20;
// Tags of 320,000 bytes, just under the bound of a run, 64 MB of them.
constexpr long long kBoundTagBytes = 320000, kBoundTags = 200;
// 200,001 empty texts over as many cells; 200,000 rows of two cells out of order and an empty text.
constexpr long long kEmptiedRows = 66667, kUnorderedRows = 200000;
// 257 rows across the sheet: 4,210,688 texts.
constexpr long long kTextRows = 257;
constexpr long long kManifestEntries = 200000;

class Services : public ExcelImportServices
{
public:
    Services() { m_types.SetDefaultDataTypes(); }
    const CBoxStyleList* GetFileTypes() const override { return nullptr; }
    const CDataTypeList* GetDataTypes() const override { return &m_types; }
    ExcelExportProgress* OpenProgress() override { return nullptr; }
    void CloseProgress() override {}
    QString GetLastWorkbook() const override { return {}; }
    void SetLastWorkbook(const QString&) override {}

private:
    CDataTypeList m_types;
};

// Messages are answered at once; the first is kept, to tell how an import ended.
struct QuietMessages
{
    QuietMessages()
        : previous(SetMessageSink([this](const CString& text, UINT, UINT) {
              if (first.IsEmpty())
                  first = text;
              return IDOK;
          }))
    {
    }
    ~QuietMessages() { SetMessageSink(previous); }
    MessageSink previous;
    CString first;
};

using Import = std::function<void(CZivraDoc&, const ExcelImportWorkbook&, Services&)>;

const Import kImports[] = {
    [](CZivraDoc& doc, const ExcelImportWorkbook& workbook, Services& services) {
        ExcelImport::ImportDbInterfaceSheet(doc, nullptr, workbook, services);
    },
    [](CZivraDoc& doc, const ExcelImportWorkbook& workbook, Services& services) {
        ExcelImport::ImportConceptAttributeSheet(doc, workbook, services);
    },
    [](CZivraDoc& doc, const ExcelImportWorkbook& workbook, Services& services) {
        ExcelImport::ImportPhysicalAttributeSheet(doc, workbook, services);
    },
};

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Opens the workbook and runs the import on it; the cells read, or -1 when Open refused it.
long long OpenAndImport(const QString& path, const Import& import, Services& services, std::string& outcome,
                        double& slowestOpen)
{
    ExcelImportWorkbook workbook;
    workbook.path = path;
    QElapsedTimer timer;
    timer.start();
    try {
        workbook.book = SheetWorkbook::Open(path);
    } catch (const SheetError& e) {
        outcome = ToQString(e.Message()).replace('\n', ' ').toStdString();
        return -1;
    }
    slowestOpen = std::max(slowestOpen, double(timer.nsecsElapsed()) / 1e9);
    long long cells = 0;
    for (int n = 1; n <= workbook.book->SheetCount(); ++n)
        cells += workbook.book->Sheet(n).CellCount();
    auto doc = std::make_unique<CZivraDoc>();
    import(*doc, workbook, services);
    return cells;
}

// Opens and imports the file at `path` as the construction `name`.
void OpenAndImportEach(benchmark::State& state, const char* name, const QString& path)
{
    QuietMessages quiet;
    Services services;
    std::string outcome;
    long long cells = 0;
    double slowest = 0, slowestOpen = 0;
    for (auto _ : state) {
        for (const Import& import : kImports) {
            QElapsedTimer timer;
            timer.start();
            cells = OpenAndImport(path, import, services, outcome, slowestOpen);
            slowest = std::max(slowest, double(timer.nsecsElapsed()) / 1e9);
        }
    }
    state.counters["cells"] = double(cells);
    state.counters["slowest_s"] = slowest;
    state.counters["open_s"] = slowestOpen;
    state.counters["peak_MB"] = PeakMegabytes();
    std::fprintf(stderr, "%s: %s\n", name, cells < 0 ? outcome.c_str() : "read");
}

void BM_Hostile(benchmark::State& state, const char* name, QByteArray (*build)())
{
    RegisterDataModelClasses();
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray bytes = build();
    if (!hand_made_workbooks::WriteBytes(path, bytes)) {
        state.SkipWithError("cannot write the workbook");
        return;
    }
    OpenAndImportEach(state, name, path);
    state.counters["file_KB"] = double(bytes.size()) / 1024.0;
}

// A file the system gives as it is, such as a /proc file.
void BM_HostileFile(benchmark::State& state, const char* path)
{
    RegisterDataModelClasses();
    OpenAndImportEach(state, path, QString::fromUtf8(path));
}

void Configure(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
}

void Register(const char* name, QByteArray (*build)())
{
    Configure(benchmark::RegisterBenchmark((std::string("BM_Hostile/") + name).c_str(), BM_Hostile, name, build));
}

void RegisterFile(const char* name, const char* path)
{
    Configure(benchmark::RegisterBenchmark((std::string("BM_Hostile/") + name).c_str(), BM_HostileFile, path));
}

void RegisterAll()
{
    Register("attributes.ods", [] { return hw::Deflated(hw::Ods(hw::OdsAttributeCells(30000))); });
    Register("attributes.xlsx", [] { return hw::Deflated(hw::RelsAttributeElements(30000)); });
    Register("nested.ods", [] { return hw::Deflated(hw::Ods(hw::OdsNestedPrefixes(100000))); });
    Register("nested.xlsx", [] { return hw::Deflated(hw::RelsNestedPrefixes(100000, 1000000)); });
    Register("tables.ods", [] { return hw::Deflated(hw::Ods(hw::OdsEmptyTables(5000000))); });
    Register("chart.xlsx", [] { return hw::Deflated(hw::XlsxChartSheetEntries(1000000)); });
    Register("padding.xlsx", [] { return hw::Deflated(hw::XlsxRowPadding(kPartBytes, false)); });
    Register("comment.xlsx", [] { return hw::Deflated(hw::XlsxRowPadding(kPartBytes, true)); });
    Register("cells-padding.xlsx", [] { return hw::Deflated(hw::XlsxNumberCells(kCellRows, kPartBytes)); });
    Register("cells.xlsx", [] { return hw::Deflated(hw::XlsxNumberCells(kCellRows, 0)); });
    Register("runs.xlsx", [] { return hw::Deflated(hw::XlsxRunStrings(kPartBytes / 40)); });
    Register("latin1.xlsx", [] { return hw::Deflated(hw::XlsxDeclaredEncoding("ISO-8859-1", "caf\xE9")); });
    Register("sjis.xlsx", [] { return hw::Deflated(hw::XlsxDeclaredEncoding("Shift_JIS", "\x83\x65")); });
    Register("unknown.xlsx", [] { return hw::Deflated(hw::XlsxDeclaredEncoding("X-NO-SUCH-ENCODING", "caf\xE9")); });
    // 15 rows of 20,000 attributes after a Shift_JIS character whose second byte is ']' (700 KB).
    Register("sjis-cdata.xlsx", [] { return hw::Deflated(hw::XlsxTwoByteCData(20000, 15)); });
    Register("lxml.xlsx", [] { return hw::Deflated(hw::XlsxDeclaredAscii()); });
    Register("case.xlsx", [] { return hw::Deflated(hw::XlsxPartsInOtherCase()); });
    Register("cases.xlsx", [] { return hw::Deflated(hw::XlsxNamesDifferingInCase()); });
    Register("tab.xlsx", [] { return hw::Deflated(hw::XlsxSheetNameWith('\t')); });

    // Markup that costs its writer nothing: document types of 400,000 entity declarations (8 MB),
    // tags of 9 MB whose quoted values are full of '>', and 64 MB of tags just under the bound.
    Register("doctype-rels.xlsx", [] { return hw::Deflated(hw::XlsxDocumentType("_rels/.rels", kEntities)); });
    Register("doctype-sheet.xlsx",
             [] { return hw::Deflated(hw::XlsxDocumentType("xl/worksheets/sheet1.xml", kEntities)); });
    Register("doctype.ods", [] { return hw::Deflated(hw::Ods(hw::OdsDocumentType(kEntities))); });
    Register("utf7.xlsx", [] { return hw::Deflated(hw::XlsxUtf7DocumentType(kEntities)); });
    Register("tag.xlsx", [] { return hw::Deflated(hw::XlsxLongTags(kLongTagBytes, 1)); });
    Register("tag.ods", [] { return hw::Deflated(hw::Ods(hw::OdsLongTags(kLongTagBytes, 1))); });
    Register("tags.xlsx", [] { return hw::Deflated(hw::XlsxLongTags(kBoundTagBytes, kBoundTags)); });
    Register("tags.ods", [] { return hw::Deflated(hw::Ods(hw::OdsLongTags(kBoundTagBytes, kBoundTags))); });
    // A comment of 327,660 dashes, the most a comment may hold (2 KB), and 36 comments of 320,000
    // (12 KB): the XML reader reports each pair of dashes on its way to the comment's end.
    Register("dashes.xlsx", [] { return hw::Deflated(hw::XlsxDashedComments(327660, 1)); });
    Register("dashes.ods", [] { return hw::Deflated(hw::Ods(hw::OdsDashedComments(327660, 1))); });
    Register("dashed-comments.xlsx", [] { return hw::Deflated(hw::XlsxDashedComments(320000, 36)); });
    // One text of 32,767 characters shown by 16,300 cells, along a row and down the first column
    // (a file of the imports each), and the most text a workbook may show; a short text shown by
    // 4.7 million cells, and the most cells a workbook may hold, in a row and down six columns.
    // Empty rows as openpyxl writes them, to every sheet's last row; and padding of empty rows that
    // never move down the sheet: the same row again, and rows past the last.
    Register("text-row.xlsx", [] { return hw::Deflated(hw::XlsxSharedText(32767, 1, 16300)); });
    Register("text-column.xlsx", [] { return hw::Deflated(hw::XlsxSharedText(32767, 16300, 1)); });
    Register("text-row.ods", [] { return hw::Deflated(hw::Ods(hw::OdsRepeatedText(32767, 1, 16300))); });
    Register("text-column.ods", [] { return hw::Deflated(hw::Ods(hw::OdsRepeatedText(32767, 16300, 1))); });
    Register("most-text-column.xlsx", [] { return hw::Deflated(hw::XlsxSharedText(32767, 4000, 1)); });
    Register("most-text-items.ods", [] { return hw::Deflated(hw::Ods(hw::OdsRepeatedText(32767, 70, 27, true))); });
    Register("short-text.ods", [] { return hw::Deflated(hw::Ods(hw::OdsRepeatedText(16, 289, 16384))); });
    Register("most-cells.ods", [] { return hw::Deflated(hw::Ods(hw::OdsRepeatedText(16, 380, 16384))); });
    Register("most-cells-column.ods", [] { return hw::Deflated(hw::Ods(hw::OdsRepeatedText(16, 1048575, 6))); });
    Register("short-text.xlsx", [] { return hw::Deflated(hw::XlsxSharedText(16, 289, 16384)); });
    Register("empty-rows.xlsx", [] { return hw::Deflated(hw::XlsxEmptyRows(3, 100000)); });
    Register("full-empty-rows.xlsx", [] { return hw::Deflated(hw::XlsxEmptyRows(3, 1048576)); });
    Register("same-row.xlsx",
             [] { return hw::Deflated(hw::XlsxPaddingRows("<row r=\"2\"/>", "<row r=\"2\"/>", kPartBytes / 12)); });
    Register("past-rows.xlsx",
             [] { return hw::Deflated(hw::XlsxPaddingRows("<row r=\"1048576\"/>", "<row/>", kPartBytes / 6)); });
    // Empty texts over 200,000 cells read before, and among 400,000 cells out of order; 4.2 million
    // long texts, the same in every cell or each its own; a password's manifest of 14 MB; an older
    // workbook, an empty file, and a /proc file that reports no size and gives bytes without end.
    Register("emptied.xlsx", [] { return hw::Deflated(hw::XlsxEmptiedCells(kEmptiedRows)); });
    Register("unordered-empty.xlsx", [] { return hw::Deflated(hw::XlsxUnorderedAmongEmpty(kUnorderedRows)); });
    Register("same-texts.xlsx", [] { return hw::Deflated(hw::XlsxInlineTexts(kTextRows, kSheetMaxColumns, false)); });
    Register("distinct-texts.xlsx",
             [] { return hw::Deflated(hw::XlsxInlineTexts(kTextRows, kSheetMaxColumns, true)); });
    Register("long-manifest.ods", [] { return hw::Deflated(hw::OdsEncryptedLongManifest(kManifestEntries)); });
    Register("old.xls", [] { return hand_made_workbooks::CompoundFile({"Workbook"}); });
    Register("empty.xlsx", [] { return QByteArray(); });
    RegisterFile("pagemap", "/proc/self/pagemap");
}

} // namespace hostileworkbooks_cpp

int main(int argc, char** argv)
{
    hostileworkbooks_cpp::RegisterAll();
    return QtBenchmark<QApplication>(argc, argv).Run();
}
