// Saving and opening a document file of 60,000 rectangles: the archive written into the compound
// file and put in place safely, and the file read back into a new document; opening a small
// document, and one that refers to a thousand diagrams; refusing hostile huge files. Each benchmark also
// reports the peak resident memory while it ran (peak_rss_mb, the kernel's high-water mark reset
// at its start) and how far that peak rose above the memory in use at its start (peak_rise_mb).
#include "bench/support/DocumentFill.h"
#include "bench/support/DocumentFileBench.h"
#include "bench/support/QtBenchmark.h"
#include "document/RefDoc.h"
#include "document/RefDocList.h"
#include "document/ZivraDoc.h"

#include "platform/afx/MessageSink.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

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

// Opening a document that refers to 1,000 diagram files of ten rectangles each, every one opened
// as a hidden document: arg 0 files that open, arg 1 files that fail to open (one message each).
// The referencing file itself is small; what it costs is what the hidden documents cost.
void BM_OpenReferencingThousandDiagrams(benchmark::State& state)
{
    constexpr int kReferences = 1000;
    const bool failing = state.range(0) == 1;
    QTemporaryDir dir;
    const CString diagram(dir.filePath("diagram.zvr").toUtf8().constData());
    {
        CZivraDoc source;
        FillDocument(source, 10);
        source.OnSaveDocument(diagram);
        source.DeleteContents();
    }
    const CString path = BenchPath(dir);
    {
        CZivraDoc referencing;
        for (int i = 0; i < kReferences; ++i) {
            const QString name = dir.filePath(QString("diagram-%1.zvr").arg(i));
            QFile garbage(name);
            const bool made = failing ? garbage.open(QIODevice::WriteOnly) && garbage.write(QByteArray(512, 'x')) == 512
                                      : QFile::copy(dir.filePath("diagram.zvr"), name);
            if (!made) {
                state.SkipWithError("cannot make the diagrams");
                return;
            }
            referencing.GetRefDocList()->AddTail(
                new CRefDoc(WORD(i + 1), CString(name.toUtf8().constData()), CString("diagram")));
        }
        referencing.OnSaveDocument(path);
        referencing.DeleteContents();
    }
    int messages = 0;
    const MessageSink previous = CountMessagesIn(messages);
    const double inUseAtStart = StartMemoryWatch();
    for (auto _ : state) {
        auto doc = std::make_unique<CZivraDoc>();
        if (!doc->OnOpenDocument(path) || doc->GetRefDocList()->GetCount() != kReferences ||
            doc->IsRefDocLoaded(kReferences) == failing)
            state.SkipWithError("the diagrams did not open as they should");
        state.PauseTiming();
        doc->DeleteContents();
        doc.reset();
        state.ResumeTiming();
    }
    ReportMemory(state, inUseAtStart);
    SetMessageSink(previous);
    // Only failing diagrams are reported.
    if ((messages > 0) != failing)
        state.SkipWithError("unexpected messages");
}
BENCHMARK(BM_OpenReferencingThousandDiagrams)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return QtBenchmark<QApplication>(argc, argv).Run();
}
