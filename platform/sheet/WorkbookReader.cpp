// Reading a workbook (.xlsx or .ods) into a SheetWorkbook. The zip is read once, by the reader's
// own walk of its directory, and only the parts the workbook names are read, each as it is
// unpacked, against one budget for the whole workbook: an .ods file's content, an .xlsx file's
// sheets and string table. What is refused is refused in the user's words: a file the system will
// not give, an empty file, a workbook protected by a password or of the older binary format, a
// package of another kind of document.
#include "platform/sheet/OdsContent.h"
#include "platform/sheet/OdsPackage.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/XlsxPackage.h"
#include "platform/sheet/XlsxSheet.h"
#include "platform/sheet/XlsxStrings.h"
#include "platform/sheet/ZipPackage.h"
#include "platform/storage/CompoundFileReader.h"
#include "platform/storage/StorageError.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace workbook_reader_cpp {

using namespace workbook_read;

// What is wrong with the file, after its name.
const char8_t* Sentence(Refusal why)
{
    switch (why) {
    case Refusal::NotWorkbook: return u8"\" はﾜｰｸﾌﾞｯｸ(.xlsx, .ods)ではありません。";
    case Refusal::OldWorkbook:
        return u8"\" は古い形式のﾜｰｸﾌﾞｯｸ(.xls)のため読み込めません。.xlsx 形式で保存し直してから読み込んでください。";
    case Refusal::Empty: return u8"\" は空のため読み込めません。";
    case Refusal::Protected: return u8"\" はﾊﾟｽﾜｰﾄﾞで保護されているため読み込めません。";
    case Refusal::Missing: return u8"\" が見つからないため読み込めません。";
    case Refusal::Folder: return u8"\" はﾌｫﾙﾀﾞのため読み込めません。";
    case Refusal::NotFile: return u8"\" は通常のﾌｧｲﾙではないため読み込めません。";
    case Refusal::NotPermitted: return u8"\" は読み取りが許可されていないため読み込めません。";
    case Refusal::ReadError: return u8"\" は読み取り中にｴﾗｰが発生したため読み込めません。";
    case Refusal::OutOfMemory: return u8"\" はﾒﾓﾘ不足のため読み込めません。";
    case Refusal::TooLarge: return u8"\" は大きすぎるため読み込めません。";
    case Refusal::Damaged: break;
    }
    return u8"\" は壊れているため読み込めません。";
}

SheetError ReadFailure(const QString& path, Refusal why, const char* detail = "")
{
    CString message(u8"ﾌｧｲﾙ \"");
    message += FromQString(path);
    message += CString(Sentence(why));
    if (*detail)
        // The reasons are UTF-8: the reader's own texts and part names.
        message += FromQString(QString::fromUtf8("\n(" + std::string(detail) + ")"));
    return SheetError(message);
}

// Built when the program starts, for when memory has run out before the file's own refusal could
// be built.
const SheetError kOutOfMemory(CString(u8"ﾒﾓﾘ不足のためﾜｰｸﾌﾞｯｸを読み込めません。"));

// The refusal, or when building it fails (memory has run out), the one prepared before.
SheetError Refuse(const QString& path, Refusal why, const char* detail, const SheetError& prepared) noexcept
{
    try {
        return ReadFailure(path, why, detail);
    } catch (...) {
        return prepared;
    }
}

SheetError PrepareRefusal(const QString& path) noexcept
{
    try {
        return ReadFailure(path, Refusal::OutOfMemory);
    } catch (...) {
        return kOutOfMemory;
    }
}

// Why the file system gives no bytes of the file: the user is told in words of the file, never in
// the system's own (English) error texts.
[[noreturn]] void RefuseUnopened(const QFileInfo& file)
{
    if (!file.exists())
        throw Refused{Refusal::Missing, {}};
    if (!file.isReadable())
        throw Refused{Refusal::NotPermitted, {}};
    throw Refused{Refusal::ReadError, {}};
}

// The file's bytes, at most the largest file read and one byte more: the size the file system
// reports is only where to begin, as a /proc file reports none and gives bytes without end, and a
// file may grow while it is read.
QByteArray ReadAtMost(QFile& file, qint64 most)
{
    constexpr qint64 kFirstRoom = 1 << 16;
    QByteArray bytes(std::clamp(file.size() + 1, kFirstRoom, most + 1), Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        const qint64 read = file.read(bytes.data() + filled, bytes.size() - filled);
        if (read < 0)
            throw Refused{Refusal::ReadError, {}};
        if (read == 0)
            break;
        filled += read;
        if (filled > most)
            TooLarge();
        if (filled == bytes.size())
            bytes.resize(std::min<qint64>(2 * bytes.size(), most + 1));
    }
    bytes.truncate(filled);
    return bytes;
}

QByteArray ReadFileBytes(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        throw Refused{Refusal::Folder, {}};
    // A device or a pipe would be read without end, or wait for a writer.
    if (info.exists() && !info.isFile())
        throw Refused{Refusal::NotFile, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RefuseUnopened(info);
    if (file.size() > kMaxFileBytes)
        TooLarge();
    QByteArray bytes = ReadAtMost(file, kMaxFileBytes);
    if (bytes.isEmpty())
        throw Refused{Refusal::Empty, {}};
    return bytes;
}

// Whether the compound file holds a workbook of the binary format before .xlsx: its stream
// "Workbook", or "Book" as the versions before that named it. Names in a compound file compare
// without case.
bool HoldsOldWorkbook(const CompoundFileReader& compound)
{
    for (const std::string& name : compound.StreamNames()) {
        const QString stream = QString::fromStdString(name);
        if (stream.compare("Workbook", Qt::CaseInsensitive) == 0 || stream.compare("Book", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A compound file may hold an .xlsx encrypted with a password (its streams EncryptionInfo and
// EncryptedPackage), or a workbook of the older binary format, which the user can save again as
// .xlsx; anything else in one (a text document) is no workbook read here.
[[noreturn]] void RefuseCompoundFile(const QByteArray& bytes)
{
    Refusal why = Refusal::NotWorkbook;
    try {
        const CompoundFileReader compound(bytes);
        if (compound.HasStream("EncryptionInfo") && compound.HasStream("EncryptedPackage"))
            why = Refusal::Protected;
        else if (HoldsOldWorkbook(compound))
            why = Refusal::OldWorkbook;
    } catch (const StorageError&) {
        // A damaged compound file is no workbook either.
    }
    throw Refused{why, {}};
}

std::unique_ptr<SheetWorkbook> ReadXlsx(const ZipPackage& zip, const std::function<void()>& tick)
{
    ReadBudget budget(tick);
    CellBudget cells;
    const XlsxPackage package = XlsxPackage::Find(zip, budget);
    XlsxStrings strings;
    if (package.strings)
        strings.Read(zip, *package.strings, budget, cells);
    auto book = std::make_unique<SheetWorkbook>(0);
    for (const XlsxPackage::Sheet& sheet : package.sheets) {
        SheetWorksheet& target = book->AddSheet(sheet.name);
        if (sheet.part)
            XlsxSheet(target, strings, cells, budget).Read(zip, *sheet.part);
    }
    return book;
}

std::unique_ptr<SheetWorkbook> ReadOds(const ZipPackage& zip, const std::function<void()>& tick)
{
    ReadBudget budget(tick);
    const ZipPackage::Entry& content = OdsPackage::Content(zip, budget);
    auto book = std::make_unique<SheetWorkbook>(0);
    ReadOdsContent(zip, content, *book, budget);
    return book;
}

std::unique_ptr<SheetWorkbook> ReadWorkbook(const QString& path, const std::function<void()>& tick)
{
    const QByteArray bytes = ReadFileBytes(path);
    if (CompoundFileReader::IsCompoundFile(bytes))
        RefuseCompoundFile(bytes);
    const auto zip = ZipPackage::Open(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!zip)
        throw Refused{Refusal::NotWorkbook, {}};
    std::unique_ptr<SheetWorkbook> book = XlsxPackage::IsPackage(*zip) ? ReadXlsx(*zip, tick) : ReadOds(*zip, tick);
    // A workbook always has a sheet.
    if (book->SheetCount() == 0)
        Damage("シートがありません");
    return book;
}

} // namespace workbook_reader_cpp

std::unique_ptr<SheetWorkbook> SheetWorkbook::Open(const QString& path, const std::function<void()>& tick)
{
    using namespace workbook_reader_cpp;
    // Every failure ends in the reader's refusal, whatever threw: the refusal is prepared before
    // reading, as building it may fail when memory has run out.
    const SheetError prepared = PrepareRefusal(path);
    try {
        return ReadWorkbook(path, tick);
    } catch (const Refused& refused) {
        throw Refuse(path, refused.why, refused.detail.c_str(), prepared);
    } catch (const std::bad_alloc&) {
        throw prepared;
    } catch (...) {
        // Another library's text would reach the user in English: the refusal says no more.
        throw Refuse(path, Refusal::Damaged, "", prepared);
    }
}
