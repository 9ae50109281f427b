// Writes the seeds of a fuzz target into the folder given. For the workbook target: .xlsx files
// as the program's export writes them, the kinds of .ods and .xlsx files the imports read (inline
// strings, formulas with cached results, repeated rows and cells, several paragraphs, values a
// cell's type cannot hold, strict packages), small versions of the workbooks built to make the
// reader work for nothing, and files refused before their cells are read (protected by a password,
// or without content). For the .ods content target: the content.xml texts of such .ods files.
#include "platform/sheet/Workbook.h"
#include "tests/excel/HandMadeWorkbooks.h"
#include "tests/excel/HostileWorkbooks.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

namespace seed_workbooks_cpp {

namespace hm = hand_made_workbooks;
namespace hw = hostile_workbooks;

struct Seed
{
    std::string name;
    QByteArray bytes;
};

void SaveExport(const QDir& dir)
{
    SheetWorkbook book(2);
    book.Sheet(1).SetName(CString(u8"構造図-概念ﾌｧｲﾙ"));
    book.Sheet(2).SetName(CString(u8"構造図-所属ﾃﾞｰﾀ項目"));
    book.Sheet(1).Range("A1:E1").SetValue(
        std::vector<CString>{CString(u8"ﾌｧｲﾙ番号"), CString(u8"ﾌｧｲﾙ名"), "KEY", "X", "Y"});
    for (int r = 2; r <= 6; ++r) {
        const std::string row = std::to_string(r);
        book.Sheet(1).Range(CString(("A" + row).c_str())).SetValue(double(r));
        book.Sheet(1).Range(CString(("B" + row).c_str())).SetValue(CString(u8"顧客ﾏｽﾀ"));
        book.Sheet(1).Range(CString(("C" + row).c_str())).SetValue(SheetValue::Boolean(r % 2 == 0));
        book.Sheet(2)
            .Range(CString(("A" + row + ":C" + row).c_str()))
            .SetValue(std::vector<CString>{"1", CString(u8"顧客番号"), "CHAR(10)"});
    }
    book.SaveAs(dir.filePath("export.xlsx"));
}

const std::string kOdsRows =
    "<table:table-row table:number-rows-repeated=\"2\">"
    "<table:table-cell office:value-type=\"float\" office:value=\"7\"><text:p>7</text:p></table:table-cell>"
    "<table:table-cell office:value-type=\"string\"><text:p>a<text:s text:c=\"2\"/>b</text:p>"
    "<text:p>c<text:tab/></text:p></table:table-cell>"
    "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"/>"
    "<table:table-cell table:number-columns-repeated=\"3\"/>"
    "<table:table-cell table:formula=\"of:=1+1\" office:value-type=\"float\" office:value=\"2\"/>"
    "</table:table-row>";

// Values a cell's type cannot hold: numbers past a double, infinite or not a number, and dates that
// are none (seconds that are no number, a year past four digits, a month out of its range).
const std::string kOdsOddValues =
    "<table:table-row>"
    "<table:table-cell office:value-type=\"float\" office:value=\"INF\"><text:p>inf</text:p></table:table-cell>"
    "<table:table-cell office:value-type=\"float\" office:value=\"NaN\"><text:p>#NUM!</text:p></table:table-cell>"
    "<table:table-cell office:value-type=\"currency\" office:value=\"-Infinity\"/>"
    "<table:table-cell office:value-type=\"float\" office:value=\"1e400\"><text:p>1E+400</text:p></table:table-cell>"
    "</table:table-row><table:table-row>"
    "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-01-15T13:45:nan\"/>"
    "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-01-15T13:45:inf\"/>"
    "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-01-15T13:45:1e300\"/>"
    "<table:table-cell office:value-type=\"date\" office:date-value=\"99999999999-01-01\"/>"
    "<table:table-cell office:value-type=\"date\" office:date-value=\"2024-99-99\"><text:p>x</text:p>"
    "</table:table-cell><table:table-cell office:value-type=\"date\" office:date-value=\"2024-02-29T23:59:59.5Z\"/>"
    "</table:table-row>";

// The same in an .xlsx.
const std::string kXlsxOddValues =
    "<row r=\"1\"><c r=\"A1\"><v>INF</v></c><c r=\"B1\"><v>NaN</v></c><c r=\"C1\"><v>-Infinity</v></c>"
    "<c r=\"D1\"><v>1e400</v></c></row><row r=\"2\"><c r=\"A2\" t=\"d\"><v>2024-01-15T13:45:nan</v></c>"
    "<c r=\"B2\" t=\"d\"><v>2024-01-15T13:45:inf</v></c><c r=\"C2\" t=\"d\"><v>2024-01-15T13:45:1e300</v></c>"
    "<c r=\"D2\" t=\"d\"><v>99999999999-01-01</v></c><c r=\"E2\" t=\"d\"><v>2024-99-99</v></c>"
    "<c r=\"F2\" t=\"d\"><v>2024-02-29T23:59:59.5+09:00</v></c></row>";

// Small versions of the .ods contents built to make the reader work for nothing.
std::vector<std::pair<std::string, hw::Content>> HostileContents()
{
    return {{"attributes", hw::OdsAttributeCells(300)}, {"nested", hw::OdsNestedPrefixes(300)},
            {"tables", hw::OdsEmptyTables(1000)},       {"doctype", hw::OdsDocumentType(100)},
            {"tags", hw::OdsLongTags(2000, 3)},         {"repeated-text", hw::OdsRepeatedText(300, 50, 3, true)},
            {"dashes", hw::OdsDashedComments(20000, 2)}};
}

// The parts of a strict package: its own namespaces for the sheets, the relationships and their types.
hm::Parts StrictParts()
{
    return hm::Edited(hm::XlsxParts(kXlsxOddValues, {"shared"}), {},
                      {{"http://schemas.openxmlformats.org/spreadsheetml/2006/main",
                        "http://purl.oclc.org/ooxml/spreadsheetml/main"},
                       {"http://schemas.openxmlformats.org/officeDocument/2006/relationships",
                        "http://purl.oclc.org/ooxml/officeDocument/relationships"}});
}

std::vector<Seed> WorkbookSeeds()
{
    std::vector<Seed> seeds = {
        {"inline.xlsx", hm::Xlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a</t><r><t>b</t></r></is></c>"
                                 "<c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"b\"><v>1</v></c></row>",
                                 {"shared"})},
        {"formulas.xlsx", hm::Xlsx("<row r=\"1\"><c r=\"A1\"><f>1+1</f><v>2</v></c>"
                                   "<c r=\"B1\"><f t=\"array\" ref=\"B1:B2\">A1*2</f><v>4</v></c>"
                                   "<c r=\"C1\" t=\"str\"><f t=\"shared\" ref=\"C1:C3\" si=\"0\">\"x\"</f><v>x</v></c>"
                                   "</row><row r=\"2\"><c r=\"B2\"><v>4</v></c>"
                                   "<c r=\"C2\" t=\"str\"><f t=\"shared\" si=\"0\"/><v>x</v></c></row>")},
        {"cells.ods", hm::Ods(kOdsRows)},
        // Stored, so that the fuzzer's changes reach the XML readers.
        {"rels-attributes.xlsx", hw::Stored(hw::RelsAttributeElements(300))},
        {"rels-nested.xlsx", hw::Stored(hw::RelsNestedPrefixes(300, 1000))},
        {"chart-sheets.xlsx", hw::Stored(hw::XlsxChartSheetEntries(1000))},
        {"padding.xlsx", hw::Stored(hw::XlsxRowPadding(6000, false))},
        {"commented.xlsx", hw::Stored(hw::XlsxRowPadding(6000, true))},
        {"numbers.xlsx", hw::Stored(hw::XlsxNumberCells(100, 6000))},
        {"strings.xlsx", hw::Stored(hw::XlsxRunStrings(1000))},
        {"latin1.xlsx", hw::Stored(hw::XlsxDeclaredEncoding("ISO-8859-1", "caf\xE9"))},
        {"shift-jis.xlsx", hw::Stored(hw::XlsxDeclaredEncoding("Shift_JIS", "\x83\x65"))},
        {"sjis-cdata.xlsx", hw::Stored(hw::XlsxTwoByteCData(300, 2))},
        {"sjis-cdata-read.xlsx", hw::Stored(hw::XlsxTwoByteCData(3, 2))},
        {"lxml-ascii.xlsx", hw::Stored(hw::XlsxDeclaredAscii())},
        {"gbk.xlsx", hw::Stored(hw::XlsxDeclaredEncoding("GBK", "\x81\x5D\x95\x5C"))},
        {"big5.xlsx", hw::Stored(hw::XlsxDeclaredEncoding("Big5", "\xA5\x5C"))},
        {"case.xlsx", hw::Stored(hw::XlsxPartsInOtherCase())},
        {"two-cases.xlsx", hw::Stored(hw::XlsxNamesDifferingInCase())},
        {"tab.xlsx", hw::Stored(hw::XlsxSheetNameWith('\t'))},
        // Refused for what they are before their cells are read: an .xlsx saved with a password (a
        // compound file), an .ods whose manifest encrypts its content, and one without content.
        {"protected.xlsx", hm::PasswordProtectedXlsx()},
        {"protected.ods", hm::PasswordProtectedOds()},
        {"lost-content.ods", hm::StoredZip({hm::OdsParts("")[0], hm::OdsParts("")[1]})},
        {"doctype-rels.xlsx", hw::Stored(hw::XlsxDocumentType("_rels/.rels", 100))},
        {"doctype-sheet.xlsx", hw::Stored(hw::XlsxDocumentType("xl/worksheets/sheet1.xml", 100))},
        {"utf7.xlsx", hw::Stored(hw::XlsxUtf7DocumentType(100))},
        {"tags.xlsx", hw::Stored(hw::XlsxLongTags(2000, 3))},
        // Comments of dashes: the most a comment may hold, once and 36 times, deflated as found.
        {"dashes.xlsx", hw::Deflated(hw::XlsxDashedComments(327660, 1))},
        {"dashed-comments.xlsx", hw::Deflated(hw::XlsxDashedComments(320000, 36))},
        {"odd-values.xlsx", hm::Xlsx(kXlsxOddValues)},
        {"odd-values.ods", hm::Ods(kOdsOddValues)},
        {"strict.xlsx", hm::StoredZip(StrictParts())},
        {"row-numbers.xlsx", hm::Xlsx("<row r=\"9223372036854775807\"/><row r=\"9223372036854775808\"><c><v>1</v>"
                                      "</c></row><row r=\"99999999999999999999999\"/>")},
        {"shared-text.xlsx", hw::Stored(hw::XlsxSharedText(300, 50, 3))},
        {"empty-rows.xlsx", hw::Stored(hw::XlsxEmptyRows(3, 300))},
        {"same-row.xlsx", hw::Stored(hw::XlsxPaddingRows("<row r=\"2\"/>", "<row r=\"2\"/>", 1000))},
        {"past-rows.xlsx", hw::Stored(hw::XlsxPaddingRows("<row r=\"1048576\"/>", "<row/>", 1000))},
        // Empty texts over cells read before and among cells out of order; long texts written out in
        // cell after cell, the same or each its own; a password's long manifest; an older workbook.
        {"emptied.xlsx", hw::Stored(hw::XlsxEmptiedCells(300))},
        {"unordered-empty.xlsx", hw::Stored(hw::XlsxUnorderedAmongEmpty(300))},
        {"same-texts.xlsx", hw::Stored(hw::XlsxInlineTexts(10, 30, false))},
        {"distinct-texts.xlsx", hw::Stored(hw::XlsxInlineTexts(10, 30, true))},
        {"long-manifest.ods", hw::Stored(hw::OdsEncryptedLongManifest(300))},
        {"old.xls", hm::CompoundFile({"Workbook"})},
    };
    for (const auto& [name, content] : HostileContents())
        seeds.push_back({name + ".ods", hw::Stored(hw::Ods(content))});
    return seeds;
}

std::vector<Seed> OdsContentSeeds()
{
    std::vector<Seed> seeds = {{"cells.xml", hm::OdsParts(kOdsRows).back().second},
                               {"odd-values.xml", hm::OdsParts(kOdsOddValues).back().second}};
    for (const auto& [name, content] : HostileContents())
        seeds.push_back({name + ".xml", QByteArray::fromStdString(hw::Text(content))});
    return seeds;
}

} // namespace seed_workbooks_cpp

int main(int argc, char** argv)
{
    using namespace seed_workbooks_cpp;
    const std::string target = argc == 3 ? argv[1] : "";
    if (target != "workbook" && target != "odscontent") {
        std::fprintf(stderr, "usage: %s workbook|odscontent folder\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    if (target == "workbook")
        SaveExport(dir);
    for (const Seed& seed : target == "workbook" ? WorkbookSeeds() : OdsContentSeeds())
        if (!hm::WriteBytes(dir.filePath(QString::fromStdString(seed.name)), seed.bytes))
            return 1;
    return 0;
}
