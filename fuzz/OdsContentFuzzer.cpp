// libFuzzer target over the .ods content reader: the input is content.xml itself, wrapped in a
// stored .ods, so that every change the fuzzer makes reaches the XML reading rather than stopping
// at the zip's checks. Every input must end in a workbook or the reader's refusal (SheetError).
#include "fuzz/ReadWorkbook.h"
#include "tests/excel/HandMadeWorkbooks.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace hm = hand_made_workbooks;
    // The reader takes a path: one file per fuzzing process, rewritten for each input.
    static const QString path = QString("/tmp/zivra-fuzz-content-%1.ods").arg(getpid());
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!hm::WriteBytes(path, hm::StoredZip(hm::OdsPackage(content))))
        __builtin_trap();
    ReadWorkbook(path);
    return 0;
}
