// Reading a workbook (.xlsx or .ods) into a SheetWorkbook. The zip is read once, by the reader's
// own walk of its directory, and only the parts the workbook names are read, each as it is
// unpacked, against one budget for the whole workbook: an .ods file's content, an .xlsx file's
// sheets and string table. What is refused is refused in the user's words: a file the system will
// not give, a workbook protected by a password, a package of another kind of document.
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
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        throw Refused{Refusal::ReadError, {}};
    return bytes;
}

// A compound file may hold an .xlsx encrypted with a password (its streams EncryptionInfo and
// EncryptedPackage); anything else in one (a .xls, a text document) is no workbook read here.
[[noreturn]] void RefuseCompoundFile(const QByteArray& bytes)
{
    bool encrypted = false;
    try {
        const CompoundFileReader compound(bytes);
        encrypted = compound.HasStream("EncryptionInfo") && compound.HasStream("EncryptedPackage");
    } catch (const StorageError&) {
        // A damaged compound file is no workbook either.
    }
    throw Refused{encrypted ? Refusal::Protected : Refusal::NotWorkbook, {}};
}

std::unique_ptr<SheetWorkbook> ReadXlsx(const ZipPackage& zip)
{
    ReadBudget budget;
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

std::unique_ptr<SheetWorkbook> ReadOds(const ZipPackage& zip)
{
    const ZipPackage::Entry& content = OdsPackage::Content(zip);
    auto book = std::make_unique<SheetWorkbook>(0);
    ReadOdsContent(zip, content, *book);
    return book;
}

std::unique_ptr<SheetWorkbook> ReadWorkbook(const QString& path)
{
    const QByteArray bytes = ReadFileBytes(path);
    if (CompoundFileReader::IsCompoundFile(bytes))
        RefuseCompoundFile(bytes);
    const auto zip = ZipPackage::Open(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!zip)
        throw Refused{Refusal::NotWorkbook, {}};
    std::unique_ptr<SheetWorkbook> book = XlsxPackage::IsPackage(*zip) ? ReadXlsx(*zip) : ReadOds(*zip);
    // A workbook always has a sheet.
    if (book->SheetCount() == 0)
        Damage("シートがありません");
    return book;
}

} // namespace workbook_reader_cpp

std::unique_ptr<SheetWorkbook> SheetWorkbook::Open(const QString& path)
{
    using namespace workbook_reader_cpp;
    // Every failure ends in the reader's refusal, whatever threw: the refusal is prepared before
    // reading, as building it may fail when memory has run out.
    const SheetError prepared = PrepareRefusal(path);
    try {
        return ReadWorkbook(path);
    } catch (const Refused& refused) {
        throw Refuse(path, refused.why, refused.detail.c_str(), prepared);
    } catch (const std::bad_alloc&) {
        throw prepared;
    } catch (...) {
        // Another library's text would reach the user in English: the refusal says no more.
        throw Refuse(path, Refusal::Damaged, "", prepared);
    }
}
