// Saving and opening a document file of 60,000 rectangles: the archive written into the compound
// file and put in place safely, and the file read back into a new document; opening a small
// document, documents that refer to a thousand diagrams, and one that refers to itself; documents
// whose ids a file chose (see IdSets.h), alone and referred to, and references that name one file
// in many spellings or through symlinks; refusing hostile huge files. Each benchmark also reports
// the peak resident memory while it ran (peak_rss_mb, the kernel's high-water mark reset at its
// start) and how far that peak rose above the memory in use at its start (peak_rise_mb).
#include "bench/support/DocumentFill.h"
#include "bench/support/DocumentFileBench.h"
#include "bench/support/IdSets.h"
#include "bench/support/QtBenchmark.h"
#include "document/RefDoc.h"
#include "document/RefDocList.h"
#include "document/UndoStep.h"
#include "document/ZivraDoc.h"
#include "objects/RectObj.h"

#include "platform/afx/MessageSink.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kDocumentObjects = 60000;

// Counts the messages instead of showing them; returns the sink it replaced.
MessageSink CountMessagesIn(int& messages)
{
    return SetMessageSink([&messages](const CString&, UINT, UINT) {
        ++messages;
        return IDOK;
    });
}

int FillBenchDocument(CBaseDoc& doc)
{
    FillDocument(doc, kDocumentObjects);
    return kDocumentObjects;
}

void BM_SaveDocument(benchmark::State& state)
{
    RunSaveBenchmark(state, FillBenchDocument);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state)
{
    RunOpenBenchmark(state, FillBenchDocument);
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

// Refusing a hostile 2 GB file (sparse, made once): arg 0 all zero bytes, which read as a plain
// archive whose record ends long before the file does; arg 1 zeros after the compound-file
// signature. Time and memory must not depend on the file's size.
void BM_RefuseHugeFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const CString path = BenchPath(dir);
    {
        QFile file(dir.filePath("bench.zvr"));
        if (!file.open(QIODevice::WriteOnly) ||
            (state.range(0) == 1 && file.write("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) != 8) ||
            !file.resize(qint64(2) << 30)) {
            state.SkipWithError("cannot make the file");
            return;
        }
    }
    int messages = 0;
    const MessageSink previous = CountMessagesIn(messages);
    const double inUseAtStart = StartMemoryWatch();
    for (auto _ : state) {
        CZivraDoc doc;
        if (doc.OnOpenDocument(path))
            state.SkipWithError("the file was opened");
    }
    ReportMemory(state, inUseAtStart);
    SetMessageSink(previous);
    if (messages != state.iterations())
        state.SkipWithError("not one message for each refusal");
}
BENCHMARK(BM_RefuseHugeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A document of ten rectangles, as most diagrams a model refers to are.
void BM_OpenSmallDocument(benchmark::State& state)
{
    RunOpenBenchmark(state, [](CBaseDoc& doc) {
        FillDocument(doc, 10);
        return 10;
    });
}
BENCHMARK(BM_OpenSmallDocument)->Unit(benchmark::kMicrosecond);

// Saves at path a document of ten rectangles that refers to each of the files, numbered from 1
// in order; FALSE when it cannot.
bool SaveReferencing(const CString& path, const std::vector<CString>& diagrams)
{
    CZivraDoc referencing;
    FillDocument(referencing, 10);
    WORD number = 0;
    for (const CString& diagram : diagrams)
        referencing.GetRefDocList()->AddTail(new CRefDoc(++number, diagram, CString("diagram")));
    const bool saved = referencing.OnSaveDocument(path);
    referencing.DeleteContents();
    return saved;
}

// Saves the filled document at the path in the folder; its path, or empty when it cannot.
CString SaveDiagram(const QTemporaryDir& dir, const QString& name, const std::function<void(CBaseDoc&)>& fill)
{
    const CString path(dir.filePath(name).toUtf8().constData());
    CZivraDoc source;
    fill(source);
    const bool saved = source.OnSaveDocument(path);
    source.DeleteContents();
    return saved ? path : CString();
}

// The copies of the diagram beside it, one for each reference; empty when one cannot be made.
std::vector<CString> CopiesOf(const QTemporaryDir& dir, const QString& name, int references)
{
    std::vector<CString> copies;
    for (int i = 0; i < references; ++i) {
        const QString copy = dir.filePath(QString("copy-%1.zvr").arg(i));
        if (!QFile::copy(dir.filePath(name), copy))
            return {};
        copies.emplace_back(copy.toUtf8().constData());
    }
    return copies;
}

// Opens the referencing document once an iteration: every reference listed, the last one loaded
// unless the diagrams fail, and messages only for failing diagrams.
void RunOpenReferencing(benchmark::State& state, const CString& path, int references, bool failing)
{
    int messages = 0;
    const MessageSink previous = CountMessagesIn(messages);
    const double inUseAtStart = StartMemoryWatch();
    for (auto _ : state) {
        auto doc = std::make_unique<CZivraDoc>();
        if (!doc->OnOpenDocument(path) || doc->GetRefDocList()->GetCount() != references ||
            doc->IsRefDocLoaded(WORD(references)) == failing)
            state.SkipWithError("the diagrams did not open as they should");
        state.PauseTiming();
        doc->DeleteContents();
        doc.reset();
        state.ResumeTiming();
    }
    ReportMemory(state, inUseAtStart);
    SetMessageSink(previous);
    if ((messages > 0) != failing)
        state.SkipWithError("unexpected messages");
}

constexpr int kReferences = 1000;

// Opening a document that refers to 1,000 diagram files of ten rectangles each, every one opened
// as a hidden document: arg 0 files that open, arg 1 files that fail to open (one message each).
// The referencing file itself is small; what it costs is what the hidden documents cost.
void BM_OpenReferencingThousandDiagrams(benchmark::State& state)
{
    const bool failing = state.range(0) == 1;
    QTemporaryDir dir;
    std::vector<CString> diagrams;
    if (failing) {
        for (int i = 0; i < kReferences; ++i) {
            const QString name = dir.filePath(QString("garbage-%1.zvr").arg(i));
            QFile garbage(name);
            if (garbage.open(QIODevice::WriteOnly) && garbage.write(QByteArray(512, 'x')) == 512)
                diagrams.emplace_back(name.toUtf8().constData());
        }
    } else if (!SaveDiagram(dir, "diagram.zvr", [](CBaseDoc& doc) { FillDocument(doc, 10); }).IsEmpty()) {
        diagrams = CopiesOf(dir, "diagram.zvr", kReferences);
    }
    const CString path = BenchPath(dir);
    if (diagrams.size() != size_t(kReferences) || !SaveReferencing(path, diagrams)) {
        state.SkipWithError("cannot make the diagrams");
        return;
    }
    RunOpenReferencing(state, path, kReferences, failing);
}
BENCHMARK(BM_OpenReferencingThousandDiagrams)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1,000 references to a diagram of 255 rectangles whose ids are 1, 257, 513, …, one in each run of
// 256 ids: arg 0 the same file each time, arg 1 a copy of it for each reference. A diagram costs
// what it holds, however its ids are spread.
void BM_OpenReferencingSpreadIds(benchmark::State& state)
{
    constexpr int kRects = 255;
    QTemporaryDir dir;
    const CString diagram = SaveDiagram(dir, "spread.zvr", [](CBaseDoc& doc) {
        CUndoStep step(&doc);
        for (int i = 0; i < kRects; ++i)
            doc.AddObject(new CRectObj(WORD(1 + 256 * i), CRect(i * 40, 0, i * 40 + 30, -30)));
        doc.SetNextObjectId(WORD(2 + 256 * (kRects - 1)));
    });
    const std::vector<CString> diagrams =
        state.range(0) == 0 ? std::vector<CString>(kReferences, diagram) : CopiesOf(dir, "spread.zvr", kReferences);
    const CString path = BenchPath(dir);
    if (diagram.IsEmpty() || diagrams.size() != size_t(kReferences) || !SaveReferencing(path, diagrams)) {
        state.SkipWithError("cannot make the diagrams");
        return;
    }
    RunOpenReferencing(state, path, kReferences, false);
}
BENCHMARK(BM_OpenReferencingSpreadIds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A document of ten rectangles that refers to itself 2,000 times: each hidden document is the
// same file, with the same 2,000 references of its own.
void BM_OpenReferencingItself(benchmark::State& state)
{
    constexpr int kSelfReferences = 2000;
    QTemporaryDir dir;
    const CString path = BenchPath(dir);
    if (!SaveReferencing(path, std::vector<CString>(kSelfReferences, path))) {
        state.SkipWithError("cannot make the document");
        return;
    }
    RunOpenReferencing(state, path, kSelfReferences, false);
}
BENCHMARK(BM_OpenReferencingItself)->Unit(benchmark::kMillisecond);

// The filler of a document with the ids of the benchmark's set.
DocumentFiller IdSetFiller(benchmark::State& state)
{
    const IdSet set = IdSet(state.range(0));
    state.SetLabel(IdSetName(set));
    const std::vector<WORD> ids = IdsOf(set, int(state.range(1)));
    return [ids](CBaseDoc& doc) {
        FillWithIds(doc, ids);
        return int(ids.size());
    };
}

void BM_OpenIdSet(benchmark::State& state)
{
    RunOpenBenchmark(state, IdSetFiller(state));
}
BENCHMARK(BM_OpenIdSet)->Apply(IdSetArgs)->Unit(benchmark::kMillisecond);

// Names of one file that differ in their spelling: the folder's absolute path, then up to 31
// times "./" and up to 31 times through a sub-folder and back ("sub/../"); none twice.
std::vector<CString> SpellingsOf(const QTemporaryDir& dir, const QString& name, int count)
{
    if (!QDir(dir.path()).mkpath("sub"))
        return {};
    std::vector<CString> spellings;
    for (int i = 0; i < count && i < 32 * 32; ++i) {
        const QString path =
            dir.path() + "/" + QString("./").repeated(i % 32) + QString("sub/../").repeated(i / 32) + name;
        spellings.emplace_back(path.toUtf8().constData());
    }
    return spellings;
}

// A symlink to the file beside it for each reference; empty when one cannot be made.
std::vector<CString> SymlinksTo(const QTemporaryDir& dir, const QString& name, int count)
{
    std::vector<CString> links;
    for (int i = 0; i < count; ++i) {
        const QString link = dir.filePath(QString("link-%1.zvr").arg(i));
        if (!QFile::link(dir.filePath(name), link))
            return {};
        links.emplace_back(link.toUtf8().constData());
    }
    return links;
}

// How the references of a referencing document name their diagram.
enum class Naming { Alike, Spellings, Symlinks, Copies };

std::vector<CString> NamesOf(const QTemporaryDir& dir, const CString& diagram, Naming naming, int count)
{
    const QString name = QString::fromUtf8(diagram.GetString()).section('/', -1);
    switch (naming) {
    case Naming::Alike: return std::vector<CString>(size_t(count), diagram);
    case Naming::Spellings: return SpellingsOf(dir, name, count);
    case Naming::Symlinks: return SymlinksTo(dir, name, count);
    case Naming::Copies: return CopiesOf(dir, name, count);
    }
    return {};
}

// 1,000 references to one diagram of 8,000 rectangles: arg 0 spelled alike (the control), arg 1
// each spelled differently, arg 2 each through a symlink of its own. One hidden document serves
// them all.
void BM_OpenReferencingOneFileNamedManyWays(benchmark::State& state)
{
    QTemporaryDir dir;
    const CString diagram = SaveDiagram(dir, "diagram.zvr", [](CBaseDoc& doc) { FillDocument(doc, 8000); });
    const std::vector<CString> names = NamesOf(dir, diagram, Naming(state.range(0)), kReferences);
    const CString path = BenchPath(dir);
    if (diagram.IsEmpty() || names.size() != size_t(kReferences) || !SaveReferencing(path, names)) {
        state.SkipWithError("cannot make the diagrams");
        return;
    }
    RunOpenReferencing(state, path, kReferences, false);
}
BENCHMARK(BM_OpenReferencingOneFileNamedManyWays)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// References to a diagram of 16,320 rectangles with the ids of a set (args: the set, then 1 for
// 100 references to it, each spelled differently, or 3 for one reference to each of 20 copies of
// it), each against the ids 1…16,320.
void BM_OpenReferencingIdSet(benchmark::State& state)
{
    const IdSet set = IdSet(state.range(0));
    const Naming naming = Naming(state.range(1));
    const int references = naming == Naming::Copies ? 20 : 100;
    state.SetLabel(IdSetName(set));
    QTemporaryDir dir;
    const std::vector<WORD> ids = IdsOf(set, 16320);
    const CString diagram = SaveDiagram(dir, "ids.zvr", [&ids](CBaseDoc& doc) { FillWithIds(doc, ids); });
    const std::vector<CString> names = NamesOf(dir, diagram, naming, references);
    const CString path = BenchPath(dir);
    if (diagram.IsEmpty() || names.size() != size_t(references) || !SaveReferencing(path, names)) {
        state.SkipWithError("cannot make the diagrams");
        return;
    }
    RunOpenReferencing(state, path, references, false);
}
BENCHMARK(BM_OpenReferencingIdSet)
    ->ArgNames({"set", "naming"})
    ->Args({int(IdSet::Sequential), int(Naming::Spellings)})
    ->Args({int(IdSet::Colliding), int(Naming::Spellings)})
    ->Args({int(IdSet::Sequential), int(Naming::Copies)})
    ->Args({int(IdSet::Colliding), int(Naming::Copies)})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return QtBenchmark<QApplication>(argc, argv).Run();
}
