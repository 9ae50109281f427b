// Reading a workbook (.xlsx or .ods) into a SheetWorkbook. The zip is read once, by the reader's
// own walk of its directory, and only the parts the workbook names are read, each as it is
// unpacked, against one budget for the whole workbook: an .ods file's content, an .xlsx file's
// sheets and string table.
#include "platform/sheet/OdsContent.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/XlsxPackage.h"
#include "platform/sheet/XlsxSheet.h"
#include "platform/sheet/XlsxStrings.h"
#include "platform/sheet/ZipPackage.h"

#include <QFile>
#include <QString>

#include <exception>
#include <memory>
#include <string>

namespace workbook_reader_cpp {

using namespace workbook_read;

SheetError ReadFailure(const QString& path, Refusal why, const char* detail = "")
{
    CString message(u8"ﾌｧｲﾙ \"");
    message += FromQString(path);
    switch (why) {
    case Refusal::NotWorkbook: message += CString(u8"\" はﾜｰｸﾌﾞｯｸ(.xlsx, .ods)ではありません。"); break;
    case Refusal::TooLarge: message += CString(u8"\" は大きすぎるため読み込めません。"); break;
    case Refusal::Damaged: message += CString(u8"\" は壊れているため読み込めません。"); break;
    }
    if (*detail)
        // The reasons are UTF-8: the reader's own texts, Qt's file errors and part names.
        message += FromQString(QString::fromUtf8("\n(" + std::string(detail) + ")"));
    return SheetError(message);
}

// Built when the program starts, for a refusal that cannot be built when it is needed.
const SheetError kUnreadableWorkbook(CString(u8"ﾜｰｸﾌﾞｯｸは壊れているか大きすぎるため読み込めません。"));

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
        return ReadFailure(path, Refusal::Damaged);
    } catch (...) {
        return kUnreadableWorkbook;
    }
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

std::unique_ptr<SheetWorkbook> ReadOds(const ZipPackage& zip, const ZipPackage::Entry& content)
{
    auto book = std::make_unique<SheetWorkbook>(0);
    ReadOdsContent(zip, content, *book);
    return book;
}

std::unique_ptr<SheetWorkbook> ReadWorkbook(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Refused{Refusal::NotWorkbook, file.errorString().toStdString()};
    if (file.size() > kMaxFileBytes)
        TooLarge();
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        Damage(file.errorString().toStdString());

    const auto zip = ZipPackage::Open(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!zip)
        throw Refused{Refusal::NotWorkbook, {}};
    std::unique_ptr<SheetWorkbook> book;
    if (XlsxPackage::IsPackage(*zip))
        book = ReadXlsx(*zip);
    else if (const ZipPackage::Entry* content = zip->Find("content.xml"))
        book = ReadOds(*zip, *content);
    else
        throw Refused{Refusal::NotWorkbook, {}};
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
    } catch (const std::exception& e) {
        throw Refuse(path, Refusal::Damaged, e.what(), prepared);
    } catch (...) {
        throw Refuse(path, Refusal::Damaged, "", prepared);
    }
}
