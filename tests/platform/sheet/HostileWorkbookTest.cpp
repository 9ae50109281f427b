// Workbooks built to hurt the reader, each a few hundred bytes to a few dozen KB: every one must
// end in a correct workbook or the reader's refusal naming the file, never in a crash, an endless
// read, gigabytes of memory or a partial read taken for the whole.
#include "tests/excel/HandMadeWorkbooks.h"
#include "tests/excel/HostileWorkbooks.h"

#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/XmlEncoding.h"

#include <QTemporaryDir>

#include <set>

#include <gtest/gtest.h>

namespace hostile_workbook_test {

using namespace hand_made_workbooks;
namespace hw = hostile_workbooks;

std::string OdsRow(const std::string& cells, const char* repeated = nullptr)
{
    return std::string("<table:table-row") +
           (repeated ? std::string(" table:number-rows-repeated=\"") + repeated + "\"" : std::string()) + ">" + cells +
           "</table:table-row>";
}

std::string OdsString(const std::string& text, const char* repeated = nullptr)
{
    return std::string("<table:table-cell office:value-type=\"string\"") +
           (repeated ? std::string(" table:number-columns-repeated=\"") + repeated + "\"" : std::string()) +
           "><text:p>" + text + "</text:p></table:table-cell>";
}

std::string OdsEmpty(const char* repeated)
{
    return std::string("<table:table-cell table:number-columns-repeated=\"") + repeated + "\"/>";
}

// The zip with one byte of the named part's data changed, its directory left as it was.
QByteArray WithPartByteChanged(QByteArray zip, const std::string& name, int offset)
{
    const qsizetype at = zip.indexOf(QByteArray::fromStdString(name) + "<?xml");
    zip[at + qsizetype(name.size()) + offset] = char(zip[at + qsizetype(name.size()) + offset] ^ 0x20);
    return zip;
}

// The zip with the compressed size the directory gives for the named part replaced.
QByteArray WithPackedSize(QByteArray zip, const std::string& name, std::uint32_t size)
{
    const qsizetype at = zip.lastIndexOf(QByteArray::fromStdString(name)) - 46 + 20;
    for (int i = 0; i < 4; ++i)
        zip[at + i] = char((size >> (8 * i)) & 0xFF);
    return zip;
}

// The package with the named part cut where `at` first stands in it: its end tags missing, its
// zip consistent.
QByteArray CutPart(std::vector<std::pair<std::string, QByteArray>> parts, const std::string& part, const char* at)
{
    for (auto& [name, data] : parts)
        if (name == part)
            data.truncate(data.indexOf(at));
    return StoredZip(parts);
}

// The package with its first sheet part under another name, the workbook's reference following.
Parts MovedSheet(Parts parts, const std::string& name, const std::string& target)
{
    return Edited(std::move(parts), {{"xl/worksheets/sheet1.xml", name}},
                  {{"Target=\"worksheets/sheet1.xml\"", "Target=\"" + target + "\""}});
}

// The workbook in another folder under other names, with a sound one left where it is usually.
Parts DecoyWorkbook(const Parts& parts)
{
    Parts moved = Edited(parts,
                         {{"xl/workbook.xml", "wb/book.xml"},
                          {"xl/_rels/workbook.xml.rels", "wb/_rels/book.xml.rels"},
                          {"xl/worksheets/sheet1.xml", "wb/s1.xml"},
                          {"xl/sharedStrings.xml", "wb/sharedStrings.xml"}},
                         {{"Target=\"xl/workbook.xml\"", "Target=\"wb/book.xml\""},
                          {"Target=\"worksheets/sheet1.xml\"", "Target=\"/wb/s1.xml\""}});
    for (const auto& part : XlsxParts(""))
        if (part.first == "xl/workbook.xml")
            moved.push_back(part);
    return moved;
}

Parts Without(Parts parts, const std::string& name)
{
    std::erase_if(parts, [&](const auto& part) { return part.first == name; });
    return parts;
}

// The zip with the entry counts of its end record replaced.
QByteArray WithEntryCounts(QByteArray zip, std::uint16_t onThisDisk, std::uint16_t total)
{
    const qsizetype end = zip.lastIndexOf("PK\x05\x06");
    for (int i = 0; i < 2; ++i) {
        zip[end + 8 + i] = char((onThisDisk >> (8 * i)) & 0xFF);
        zip[end + 10 + i] = char((total >> (8 * i)) & 0xFF);
    }
    return zip;
}

// 40,000 rows of one number each, 1.4 MB.
std::string Rows()
{
    std::string rows;
    for (int r = 1; r <= 40000; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>" + std::to_string(r) +
                "</v></c></row>";
    return rows;
}

TEST(HostileWorkbook, EachConstructionIsRefusedWithTheReadersMessageAndTheFileName)
{
    const QByteArray sound = Xlsx("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char8_t* says;
    } cases[] = {
        // Repetitions past the last row or column, counted without overflowing.
        {"rows.ods", Ods(OdsRow(OdsEmpty("1"), "2147483647") + OdsRow(OdsString("x"))), u8"壊れている"},
        {"columns.ods", Ods(OdsRow(OdsEmpty("2147483647") + OdsEmpty("2147483647") + OdsString("x"))), u8"壊れている"},
        {"edge.ods", Ods(OdsRow(OdsEmpty("16383") + OdsString("x", "2"))), u8"壊れている"},
        {"empty.ods", Ods(OdsRow(OdsEmpty("2147483647") + OdsEmpty("2147483647"))), u8"壊れている"},
        // A cell reference past the last row.
        {"far.xlsx", Xlsx("<row r=\"1048577\"><c r=\"A1048577\"><v>1</v></c></row>"), u8"壊れている"},
        // A compressed size that runs past the end of the file.
        {"packed.xlsx", WithPackedSize(sound, "xl/worksheets/sheet1.xml", 0xFFFFFFF0), u8"壊れている"},
        // Texts longer than a cell holds, built from a few bytes or given whole.
        {"spaces.ods", Ods(OdsRow(OdsString(Repeat("<text:s text:c=\"2147483647\"/>", 10000)))), u8"壊れている"},
        {"inline.xlsx",
         Xlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + std::string(40000, 'x') + "</t></is></c></row>"),
         u8"壊れている"},
        {"shared.xlsx", Xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>", {std::string(40000, 'x')}),
         u8"壊れている"},
        // A part whose bytes are not those its CRC-32 was taken of.
        {"crc.xlsx", WithPartByteChanged(sound, "xl/worksheets/sheet1.xml", 100), u8"壊れている"},
        {"crc.ods", WithPartByteChanged(Ods(OdsRow(OdsString("x"))), "content.xml", 100), u8"壊れている"},
        {"cut.xlsx", CutPart(XlsxParts(Rows()), "xl/worksheets/sheet1.xml", "<row r=\"20001\">"), u8"壊れている"},
        {"rels.xlsx", CutPart(XlsxParts(""), "xl/_rels/workbook.xml.rels", "<Relationship Id=\"rId3\""),
         u8"壊れている"},
        // The reason names the part in the message's own code page.
        {"named.xlsx",
         CutPart(MovedSheet(XlsxParts(Rows()), "xl/worksheets/表1.xml", "worksheets/表1.xml"), "xl/worksheets/表1.xml",
                 "<row r=\"20001\">"),
         u8"xl/worksheets/表1.xml"},
        // Parts checked wherever the relationships put them, under any name, and only those read.
        {"bin.xlsx",
         CutPart(MovedSheet(XlsxParts(Rows()), "xl/worksheets/sheet1.bin", "worksheets/sheet1.bin"),
                 "xl/worksheets/sheet1.bin", "<row r=\"20001\">"),
         u8"壊れている"},
        {"decoy.xlsx", CutPart(DecoyWorkbook(XlsxParts(Rows())), "wb/s1.xml", "<row r=\"20001\">"), u8"壊れている"},
        // A sheet whose part is not in the package.
        {"missing.xlsx", StoredZip(Without(XlsxParts(Rows()), "xl/worksheets/sheet1.xml")), u8"壊れている"},
        {"passwd.xlsx", StoredZip(MovedSheet(XlsxParts(Rows()), "xl/worksheets/sheet1.xml", "/etc/passwd")),
         u8"壊れている"},
        {"up.xlsx", StoredZip(MovedSheet(XlsxParts(Rows()), "xl/worksheets/sheet1.xml", "../../x")), u8"壊れている"},
        // An end record that does not count the directory's entries, or counts them twice differently.
        {"count.xlsx", WithEntryCounts(sound, 1, 1), u8"壊れている"},
        {"disk.xlsx", WithEntryCounts(sound, 7, 1), u8"壊れている"},
        // A cell past the last column.
        {"xfe.xlsx", Xlsx("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"), u8"壊れている"},
        // An entity that would name a file outside the workbook.
        {"entity.ods",
         StoredZip(Edited(OdsParts(OdsRow(OdsString("&x;"))), {},
                          {{"?>", "?><!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"}})),
         u8"壊れている"},
        {"cut.ods", CutPart(OdsParts(OdsRow(OdsString("x"))), "content.xml", "</table:table>"), u8"壊れている"},
        // A long text repeated over many cells: gigabytes from a few bytes.
        {"long.ods", Ods(OdsRow(OdsString(std::string(30000, 'x'), "16384"), "1000")), u8"大きすぎる"},
        // Markup on which an XML reader spends seconds before it gives a token: cells and
        // relationships of 30,000 attributes, each compared with every earlier one, and elements
        // nested 100,000 deep each declaring a prefix, every name then resolved through all the
        // declarations.
        {"attributes.ods", hw::Deflated(hw::Ods(hw::OdsAttributeCells(30000))),
         u8"content.xml: 属性が多すぎる要素があります"},
        {"attributes.xlsx", hw::Deflated(hw::RelsAttributeElements(30000)),
         u8"_rels/.rels: 属性が多すぎる要素があります"},
        {"nested.ods", hw::Deflated(hw::Ods(hw::OdsNestedPrefixes(100000))),
         u8"content.xml: 名前空間の宣言が多すぎます"},
        {"nested.xlsx", hw::Deflated(hw::RelsNestedPrefixes(100000, 100000)),
         u8"_rels/.rels: 名前空間の宣言が多すぎます"},
        // Empty rows in a comment, which the XML reader would hold whole before any budget saw a step.
        {"comment.xlsx", hw::Deflated(hw::XlsxRowPadding(1 << 20, true)),
         u8"xl/worksheets/sheet1.xml: 長すぎるコメント、CDATA または処理命令があります"},
        // Sheets that cost their keeping and reading without a cell to pay for them.
        {"tables.ods", hw::Deflated(hw::Ods(hw::OdsEmptyTables(5000))), u8"大きすぎる"},
        {"chart.xlsx", hw::Deflated(hw::XlsxChartSheetEntries(5000)), u8"大きすぎる"},
        // An encoding the reader cannot decode.
        {"unknown.xlsx", hw::Deflated(hw::XlsxDeclaredEncoding("X-NO-SUCH-ENCODING", "caf\xE9")),
         u8"xl/sharedStrings.xml: 対応していない文字コードです: X-NO-SUCH-ENCODING"},
        // Two names of one part, in the case-blind way the package format compares them.
        {"cases.xlsx", hw::Deflated(hw::XlsxNamesDifferingInCase()), u8"xl/Workbook.xml: zip に二度あります"},
        // Elements of many attributes after a CDATA section that a Shift_JIS character whose second
        // byte is ']' seems to end, in what would then seem a comment.
        {"sjis-cdata.xlsx", hw::Deflated(hw::XlsxTwoByteCData(300, 2)),
         u8"xl/worksheets/sheet1.xml: 属性が多すぎる要素があります"},
        // The same behind a UTF-8 byte-order mark: the declaration decides how the part is read.
        {"bom-sjis-cdata.xlsx", hw::Deflated(hw::XlsxTwoByteCData(300, 2, true)),
         u8"xl/worksheets/sheet1.xml: 属性が多すぎる要素があります"},
        // Comments of dashes, each pair of which the XML reader reports on its way to the comment's
        // end: as many as a comment may hold, once and 36 times (12 KB).
        {"dashes.xlsx", hw::Deflated(hw::XlsxDashedComments(327660, 1)),
         u8"xl/worksheets/sheet1.xml: コメントの中に -- があります"},
        {"dashed-comments.xlsx", hw::Deflated(hw::XlsxDashedComments(320000, 36)),
         u8"xl/worksheets/sheet1.xml: コメントの中に -- があります"},
        {"dashes.ods", hw::Deflated(hw::Ods(hw::OdsDashedComments(327660, 1))),
         u8"content.xml: コメントの中に -- があります"},

        // Markup that costs its writer nothing. A document type in any part, refused at its first
        // bytes, before the XML reader parses its declarations; and behind a declared encoding
        // whose markup the shape cannot follow.
        {"doctype-rels.xlsx", hw::Deflated(hw::XlsxDocumentType("_rels/.rels", 1000)),
         u8"_rels/.rels: 文書型宣言があります"},
        {"doctype-book.xlsx", hw::Deflated(hw::XlsxDocumentType("xl/workbook.xml", 1000)),
         u8"xl/workbook.xml: 文書型宣言があります"},
        {"doctype-book-rels.xlsx", hw::Deflated(hw::XlsxDocumentType("xl/_rels/workbook.xml.rels", 1000)),
         u8"xl/_rels/workbook.xml.rels: 文書型宣言があります"},
        {"doctype-sheet.xlsx", hw::Deflated(hw::XlsxDocumentType("xl/worksheets/sheet1.xml", 1000)),
         u8"xl/worksheets/sheet1.xml: 文書型宣言があります"},
        {"doctype-strings.xlsx", hw::Deflated(hw::XlsxDocumentType("xl/sharedStrings.xml", 1000)),
         u8"xl/sharedStrings.xml: 文書型宣言があります"},
        {"doctype.ods", hw::Deflated(hw::Ods(hw::OdsDocumentType(1000))), u8"content.xml: 文書型宣言があります"},
        {"utf7.xlsx", hw::Deflated(hw::XlsxUtf7DocumentType(1000)),
         u8"xl/sharedStrings.xml: 対応していない文字コードです: UTF-7"},
        // A tag whose quoted value is full of '>', longer than a run of text may be; and tags just
        // under that, which the XML reader looks through again for every block it is given.
        {"tag.xlsx", hw::Deflated(hw::XlsxLongTags(400000, 1)), u8"xl/worksheets/sheet1.xml: 長すぎるタグがあります"},
        {"tag.ods", hw::Deflated(hw::Ods(hw::OdsLongTags(400000, 1))), u8"content.xml: 長すぎるタグがあります"},
        {"tags.xlsx", hw::Deflated(hw::XlsxLongTags(320000, 12)), u8"大きすぎる"},
        // Rows numbered past what a long long holds lie past the last row, their cells with them;
        // so does a cell's reference.
        {"longlong.xlsx", Xlsx("<row r=\"9223372036854775808\"><c><v>1</v></c></row>"),
         u8"xl/worksheets/sheet1.xml: シートの外にセルがあります"},
        {"huge.xlsx", Xlsx("<row r=\"99999999999999999999999\"><c t=\"inlineStr\"><is><t>x</t></is></c></row>"),
         u8"xl/worksheets/sheet1.xml: シートの外にセルがあります"},
        {"reference.xlsx", Xlsx("<row r=\"1\"><c r=\"A9223372036854775808\"><v>1</v></c></row>"),
         u8"シートの外を指す参照があります: A9223372036854775808"},
        // A long text shown by 16,300 cells: every copy counts, as the imports copy each out.
        {"text.xlsx", hw::Deflated(hw::XlsxSharedText(32767, 16300, 1)), u8"大きすぎる"},
        {"text.ods", hw::Deflated(hw::Ods(hw::OdsRepeatedText(32767, 1, 16300))), u8"大きすぎる"},
        // A password's manifest padded past a megabyte is still read for what it says.
        {"manifest.ods", hw::Deflated(hw::OdsEncryptedLongManifest(20000)), u8"ﾊﾟｽﾜｰﾄﾞで保護されている"},
        // Empty rows that never move down the sheet: one row again and again, rows past the last.
        {"again.xlsx", hw::Deflated(hw::XlsxPaddingRows("<row r=\"2\"/>", "<row r=\"2\"/>", 300000)), u8"大きすぎる"},
        {"past.xlsx", hw::Deflated(hw::XlsxPaddingRows("<row r=\"1048576\"/>", "<row/>", 300000)), u8"大きすぎる"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        try {
            SheetWorkbook::Open(path);
            ADD_FAILURE() << "read " << c.name;
        } catch (const SheetError& e) {
            EXPECT_NE(e.Message().Find(CString(c.says)), -1) << c.name << ": " << e.Message().GetString();
            EXPECT_NE(e.Message().Find(CString(c.name)), -1) << c.name << ": " << e.Message().GetString();
        }
    }
}


// Every cell of a sheet as "row,column=text", row by row; texts in UTF-8 as read.
std::vector<std::string> CellTexts(const SheetWorksheet& sheet)
{
    std::vector<std::string> cells;
    for (const auto& [position, value] : sheet.AllCells())
        cells.push_back(std::to_string(position.first) + "," + std::to_string(position.second) + "=" +
                        (value.GetKind() == SheetValue::Kind::Text ? std::string(value.GetText())
                                                                   : std::string(SheetCellText(value).GetString())));
    return cells;
}

TEST(HostileWorkbook, UnusualButSoundConstructionsReadCorrectly)
{
    std::string farRight;
    for (int r = 1; r <= 2000; ++r)
        farRight += "<row r=\"" + std::to_string(r) + "\"><c r=\"XFD" + std::to_string(r) + "\"><v>" +
                    std::to_string(r) + "</v></c></row>";
    const struct
    {
        const char* name;
        QByteArray bytes;
        std::vector<std::string> cells; // the first few, row by row
        int count;
    } cases[] = {
        // Array formulas give their cached results like other formula cells.
        {"array.xlsx",
         Xlsx("<row r=\"1\"><c r=\"A1\"><f t=\"array\" ref=\"A1\">1+1</f><v>2</v></c>"
              "<c r=\"B1\"><f t=\"array\" ref=\"B1:B2\">A1*{1;2}</f><v>2</v></c></row>"
              "<row r=\"2\"><c r=\"B2\"><v>4</v></c></row>"),
         {"0,0=2", "0,1=2", "1,1=4"},
         3},
        // An array formula over a whole block of the sheet is one cell with its cached result,
        // wherever its part lies.
        {"block.xlsx",
         StoredZip(MovedSheet(XlsxParts("<row r=\"1\"><c r=\"A1\"><f t=\"array\" ref=\"A1:XFD1000\">1+1</f>"
                                        "<v>2</v></c></row>"),
                              "xl/sheet1.xml", "sheet1.xml")),
         {"0,0=2"},
         1},
        // Cells far to the right cost what they hold.
        {"far.xlsx", Xlsx(farRight), {"0,16383=1", "1,16383=2"}, 2000},
        {"far.ods",
         Ods(OdsRow(OdsEmpty("16383") + OdsString("x"), "1000") + OdsRow(OdsEmpty("1024"), "1047576")),
         {"0,16383=x", "1,16383=x"},
         1000},
        // Sheets where the relationships put them: absolute targets, as openpyxl writes them, and
        // inline strings in a part under any name.
        {"absolute.xlsx",
         StoredZip(MovedSheet(XlsxParts("<row r=\"1\"><c r=\"A1\"><v>80</v></c><c r=\"B1\" t=\"b\"><v>1</v></c>"
                                        "<c r=\"C1\" t=\"s\"><v>0</v></c></row>",
                                        {"s"}),
                              "xl/worksheets/sheet1.xml", "/xl/worksheets/sheet1.xml")),
         {"0,0=80", "0,1=TRUE", "0,2=s"},
         3},
        {"inline.xlsx",
         StoredZip(MovedSheet(XlsxParts("<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>x</t></is></c></row>"),
                              "xl/worksheets/sheet1.bin", "worksheets/sheet1.bin")),
         {"1,1=x"},
         1},
        // A merged cell: the cells it covers keep their places.
        {"merged.ods",
         Ods(OdsRow("<table:table-cell table:number-columns-spanned=\"2\" office:value-type=\"string\">"
                    "<text:p>head</text:p></table:table-cell><table:covered-table-cell/>" +
                    OdsString("t") +
                    "<table:table-cell office:value-type=\"float\" office:value=\"7\"><text:p>7</text:p>"
                    "</table:table-cell><table:table-cell office:value-type=\"date\" "
                    "office:date-value=\"2026-12-11T09:30:05\"><text:p>2026/12/11</text:p></table:table-cell>"
                    "<table:table-cell office:value-type=\"percentage\" office:value=\"0.25\"><text:p>25%</text:p>"
                    "</table:table-cell><table:table-cell office:value-type=\"boolean\" "
                    "office:boolean-value=\"false\"><text:p>FALSE</text:p></table:table-cell>")),
         {"0,0=head", "0,2=t", "0,3=7", "0,4=2026-12-11 09:30:05", "0,5=0.25", "0,6=FALSE"},
         6},
        // Rows of empty cells across the whole width cost nothing.
        {"wide.ods", Ods(Repeat(OdsRow(OdsEmpty("16384")), 20000) + OdsRow(OdsString("x"))), {"20000,0=x"}, 1},
        // Numbers of repeated rows repeat like the other cells.
        {"repeated.ods",
         Ods(OdsRow("<table:table-cell office:value-type=\"float\" office:value=\"7\"><text:p>7</text:p>"
                    "</table:table-cell>" +
                        OdsString("s") +
                        "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"/>",
                    "3")),
         {"0,0=7", "0,1=s", "0,2=TRUE", "1,0=7", "1,1=s", "1,2=TRUE", "2,0=7", "2,1=s", "2,2=TRUE"},
         9},
        // A text as long as a cell holds.
        {"long.ods",
         Ods(OdsRow(OdsString("<text:s text:c=\"32766\"/>x"))),
         {"0,0=" + std::string(32766, ' ') + "x"},
         1},
        // Sheets of many empty rows beside real cells, or in a short comment, cost what they hold.
        {"padding.xlsx", hw::Deflated(hw::XlsxNumberCells(1000, 60000)), {"0,0=1", "0,1=1.1", "0,2=1.2"}, 10000},
        {"comment.xlsx", hw::Deflated(hw::XlsxRowPadding(60000, true)), {}, 0},
        // A string table of runs; chart sheets, which hold no cells, named beside the worksheets.
        {"runs.xlsx", hw::Deflated(hw::XlsxRunStrings(1000)), {"0,0=abcdefghijklmnop"}, 1},
        {"chart.xlsx", hw::Deflated(hw::XlsxChartSheetEntries(3)), {"0,0=1", "0,1=shared", "0,2=inline"}, 3},
        // Parts in the encodings they declare.
        {"latin1.xlsx", hw::Deflated(hw::XlsxDeclaredEncoding("ISO-8859-1", "caf\xE9")), {"0,0=café"}, 1},
        {"sjis.xlsx", hw::Deflated(hw::XlsxDeclaredEncoding("Shift_JIS", "\x83\x65")), {"0,0=テ"}, 1},
        {"sjis-cdata.xlsx", hw::Deflated(hw::XlsxTwoByteCData(3, 2)), {"0,0=‐]>"}, 1},
        {"bom-sjis-cdata.xlsx", hw::Deflated(hw::XlsxTwoByteCData(3, 2, true)), {"0,0=‐]>"}, 1},
        {"lxml.xlsx", hw::Deflated(hw::XlsxDeclaredAscii()), {"0,0=1", "0,1=テキスト", "0,2=inline"}, 3},
        // Part names compared without case, as the package format compares them.
        {"case.xlsx", hw::Deflated(hw::XlsxPartsInOtherCase()), {"0,0=1", "0,1=shared", "0,2=inline"}, 3},
        // A sheet name holding a tab, a newline or a CR as it stands: an XML reader makes each a space.
        {"tab.xlsx", hw::Deflated(hw::XlsxSheetNameWith('\t')), {"0,0=a", "0,1=b", "0,2=c"}, 3},
        {"newline.xlsx", hw::Deflated(hw::XlsxSheetNameWith('\n')), {"0,0=a", "0,1=b", "0,2=c"}, 3},
        {"cr.xlsx", hw::Deflated(hw::XlsxSheetNameWith('\r')), {"0,0=a", "0,1=b", "0,2=c"}, 3},
        // Attribute values with references to characters, decoded, and a quoted value full of '>'.
        {"escaped.ods",
         Ods(OdsRow(
             "<table:table-cell office:value-type=\"string\" office:string-value=\"a&amp;b&#x9;&lt;c&gt;&quot;\">"
             "<text:p>shown</text:p></table:table-cell><table:table-cell office:value-type=\"string\" "
             "office:string-value='>>\"'/>")),
         {"0,0=a&b\t<c>\"", "0,1=>>\""},
         2},
        // Empty rows down the sheet cost what their bytes cost: 300,000 beside real cells, and three
        // sheets of 100,000 as openpyxl's write-only mode writes rows appended empty.
        {"rows.xlsx", hw::Deflated(hw::XlsxNumberCells(1000, 1800000)), {"0,0=1", "0,1=1.1", "0,2=1.2"}, 10000},
        {"openpyxl.xlsx", hw::Deflated(hw::XlsxEmptyRows(3, 100000)), {}, 0},
        // A long text shown by many cells, held once.
        {"texts.xlsx",
         hw::Deflated(hw::XlsxSharedText(32767, 100, 3)),
         {"0,0=head", "1,0=" + std::string(32767, 'x')},
         301},
        {"texts.ods",
         hw::Deflated(hw::Ods(hw::OdsRepeatedText(32767, 100, 3))),
         {"0,0=head", "1,0=" + std::string(32767, 'x')},
         301},
        // Empty texts leave their cells empty: 60,000 of them over cells read before, and after
        // cells out of order; each read in the time its bytes take.
        {"emptied.xlsx", hw::Deflated(hw::XlsxEmptiedCells(20000)), {}, 0},
        {"unordered.xlsx", hw::Deflated(hw::XlsxUnorderedAmongEmpty(20000)), {"0,0=1", "0,1=2", "1,0=1"}, 40000},
        {"distinct.xlsx",
         hw::Deflated(hw::XlsxInlineTexts(2, 28, true)),
         {"0,0=" + std::string(22, 'd') + "A", "0,1=" + std::string(22, 'd') + "B"},
         56},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        std::unique_ptr<SheetWorkbook> book;
        try {
            book = SheetWorkbook::Open(path);
        } catch (const SheetError& e) {
            ADD_FAILURE() << c.name << ": " << e.Message().GetString();
            continue;
        }
        const SheetWorksheet& sheet = book->Sheet(1);
        EXPECT_EQ(sheet.CellCount(), c.count) << c.name;
        std::vector<std::string> cells = CellTexts(sheet);
        cells.resize(std::min(cells.size(), c.cells.size()));
        EXPECT_EQ(cells, c.cells) << c.name;
    }
}

// Every name of Shift_JIS reads 0x5C as a backslash and 0x7E as a tilde, as its writers mean them,
// not as a yen sign and an overline.
TEST(HostileWorkbook, ShiftJisReadsBackslashesAndTildesUnderEveryName)
{
    const workbook_read::XmlEncoding* shiftJis = workbook_read::FindXmlEncoding("Shift_JIS");
    ASSERT_NE(shiftJis, nullptr);
    // Each text in Shift_JIS, as read.
    const std::pair<std::string, std::string> texts[] = {
        {"C:\\Users\\\x8C\xDA\x8B\x71\\data.csv", "C:\\Users\\顧客\\data.csv"},
        {"a~b", "a~b"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("sjis.xlsx");
    for (const workbook_read::XmlEncoding& encoding : workbook_read::XmlEncodings()) {
        if (encoding.pairs != shiftJis->pairs)
            continue;
        for (const auto& [written, read] : texts) {
            ASSERT_TRUE(WriteBytes(path, hw::Deflated(hw::XlsxDeclaredEncoding(std::string(encoding.name), written))));
            EXPECT_EQ(CellTexts(SheetWorkbook::Open(path)->Sheet(1)), std::vector<std::string>{"0,0=" + read})
                << encoding.name;
        }
    }
}

// A long text written out in cell after cell is held once for them, in an .xlsx and an .ods alike;
// texts that differ from the cell's before are each held.
TEST(HostileWorkbook, ALongTextWrittenInCellAfterCellIsHeldOnce)
{
    const std::string text = "abcdefghijklmnopqrstuvw";
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool shared;
    } cases[] = {
        {"same.xlsx", hw::Deflated(hw::XlsxInlineTexts(3, 40, false)), true},
        {"same.ods", Ods(OdsRow(Repeat(OdsString(text), 40), "3")), true},
        {"same-cells.ods", Ods(Repeat(OdsRow(Repeat(OdsString(text), 40)), 3)), true},
        {"distinct.xlsx", hw::Deflated(hw::XlsxInlineTexts(3, 40, true)), false},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        const auto book = SheetWorkbook::Open(path);
        std::set<const char*> held;
        for (const auto& [position, value] : book->Sheet(1).AllCells())
            held.insert(value.GetText().data());
        EXPECT_EQ(book->Sheet(1).CellCount(), 120) << c.name;
        EXPECT_EQ(held.size(), c.shared ? 1U : 120U) << c.name;
    }
}

} // namespace hostile_workbook_test
