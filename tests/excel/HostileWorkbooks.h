// Workbooks built to make the reader work for nothing, each parameterised by its size: small
// versions for the tests and the fuzzer's seeds, the full sizes (hundreds of MB unpacked, a few
// hundred KB deflated) for the benchmark. A part is given as runs of repeated text, so that a part
// of 127 MB is deflated piece by piece and never held whole.
#pragma once

#include "tests/excel/HandMadeWorkbooks.h"

#include <QByteArray>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hostile_workbooks {

namespace hm = hand_made_workbooks;

// A text repeated; in a numbered run each "#" stands for the repetition's number, from 1.
struct Run
{
    std::string text;
    long long times = 1;
    bool numbered = false;
};
using Content = std::vector<Run>;
using Package = std::vector<std::pair<std::string, Content>>;

inline std::string Numbered(const std::string& text, long long number)
{
    std::string out;
    for (const char c : text)
        out += c == '#' ? std::to_string(number) : std::string(1, c);
    return out;
}

// The content's text, for contents small enough to hold.
inline std::string Text(const Content& content)
{
    std::string out;
    for (const Run& run : content)
        for (long long i = 1; i <= run.times; ++i)
            out += run.numbered ? Numbered(run.text, i) : run.text;
    return out;
}

// The package as a zip of deflated parts, each unpacked in pieces of about 1 MB.
inline QByteArray Deflated(const Package& package)
{
    constexpr std::size_t kPiece = 1 << 20;
    hm::DeflatedZipWriter zip;
    for (const auto& part : package) {
        const Content& content = part.second;
        std::size_t run = 0;
        long long repetition = 0;
        zip.Add(part.first, [&](std::string& piece) {
            for (; run < content.size(); ++run, repetition = 0) {
                const Run& r = content[run];
                while (repetition < r.times && piece.size() < kPiece) {
                    ++repetition;
                    piece += r.numbered ? Numbered(r.text, repetition) : r.text;
                }
                if (piece.size() >= kPiece)
                    return true;
            }
            return false;
        });
    }
    return QByteArray::fromStdString(zip.Finish());
}

// The package as a zip of stored parts, for packages small enough to hold.
inline QByteArray Stored(const Package& package)
{
    hm::StoredZipWriter zip;
    for (const auto& [name, content] : package)
        zip.Add(name, Text(content));
    return QByteArray::fromStdString(zip.Finish());
}

inline Package FromParts(const hm::Parts& parts)
{
    Package package;
    for (const auto& [name, data] : parts)
        package.push_back({name, {{data.toStdString()}}});
    return package;
}

// The part's text with `middle` put where `at` first stands in it.
inline Content Spliced(const Package& package, const std::string& part, const std::string& at, const Content& middle)
{
    for (const auto& [name, content] : package) {
        if (name != part)
            continue;
        const std::string text = Text(content);
        const std::size_t where = text.find(at);
        Content spliced{{text.substr(0, where)}};
        spliced.insert(spliced.end(), middle.begin(), middle.end());
        spliced.push_back({text.substr(where)});
        return spliced;
    }
    return {};
}

// The package with `middle` put into the part where `at` first stands in it.
inline Package Splice(Package package, const std::string& part, const std::string& at, const Content& middle)
{
    const Content spliced = Spliced(package, part, at, middle);
    for (auto& [name, content] : package)
        if (name == part)
            content = spliced;
    return package;
}

inline Package Replace(Package package, const std::string& part, const std::string& text)
{
    for (auto& [name, content] : package)
        if (name == part)
            content = {{text}};
    return package;
}

// Attributes of distinct names: " a0=\"\" a1=\"\"".
inline std::string NumberedAttributes(int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += " a" + std::to_string(i) + "=\"\"";
    return out;
}

// content.xml of one table around the given rows.
inline Content OdsTable(const Content& rows)
{
    Content content{{hm::kOdsContentStart + "<table:table table:name=\"Files\">"}};
    content.insert(content.end(), rows.begin(), rows.end());
    content.push_back({"</table:table>" + hm::kOdsContentEnd});
    return content;
}

inline Package Ods(const Content& content)
{
    Package package = FromParts(hm::OdsPackage({}));
    package.back().second = content;
    return package;
}

// Cells of thousands of attributes, each of which the XML reader compares with every earlier one.
inline Content OdsAttributeCells(int attributes, int cells = 5)
{
    return OdsTable({{"<table:table-row>"},
                     {"<table:table-cell office:value-type=\"string\"" + NumberedAttributes(attributes) +
                          "><text:p>x</text:p></table:table-cell>",
                      cells},
                     {"</table:table-row>"}});
}

// A cell's text inside elements nested `depth` deep, each declaring a prefix: every name is then
// resolved through all the declarations.
inline Content OdsNestedPrefixes(int depth)
{
    return OdsTable({{"<table:table-row><table:table-cell office:value-type=\"string\"><text:p>"},
                     {"<text:span xmlns:p=\"u\">", depth},
                     {"x"},
                     {"</text:span>", depth},
                     {"</text:p></table:table-cell></table:table-row>"}});
}

// Tables without a cell, each one costing its reading and keeping.
inline Content OdsEmptyTables(long long tables)
{
    return {{hm::kOdsContentStart}, {"<table:table/>", tables}, {hm::kOdsContentEnd}};
}

inline Package Xlsx(const std::string& sheetData, const std::vector<std::string>& sharedStrings = {})
{
    return FromParts(hm::XlsxParts(sheetData, sharedStrings));
}

// A cell of each kind the sheet parts give: a number, a shared string and an inline string.
inline const std::string kXlsxCells = "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\" t=\"s\"><v>0</v></c>"
                                      "<c r=\"C1\" t=\"inlineStr\"><is><t>inline</t></is></c></row>";

// The package's own relationships part with elements of thousands of attributes.
inline Package RelsAttributeElements(int attributes, int elements = 5)
{
    return Splice(Xlsx(kXlsxCells, {"shared"}), "_rels/.rels", "</Relationships>",
                  {{"<Relationship Id=\"rX#\" Type=\"urn:x\" Target=\"x.xml\"" + NumberedAttributes(attributes) + "/>",
                    elements, true}});
}

// The package's own relationships part with elements nested `depth` deep, each declaring a
// prefix, around `empties` empty elements.
inline Package RelsNestedPrefixes(int depth, long long empties)
{
    return Splice(Xlsx(kXlsxCells, {"shared"}), "_rels/.rels", "</Relationships>",
                  {{"<e xmlns:p=\"u\">", depth}, {"<e/>", empties}, {"</e>", depth}});
}

// One chart sheet's relationship named by `entries` sheets of the workbook.
inline Package XlsxChartSheetEntries(long long entries)
{
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    Package package = Splice(Xlsx(kXlsxCells, {"shared"}), "xl/workbook.xml", "</sheets>",
                             {{"<sheet name=\"C#\" sheetId=\"#00\" r:id=\"rIdC\"/>", entries, true}});
    package =
        Splice(package, "xl/_rels/workbook.xml.rels", "</Relationships>",
               {{"<Relationship Id=\"rIdC\" Type=\"" + rel + "/chartsheet\" Target=\"chartsheets/sheet1.xml\"/>"}});
    package.push_back({"xl/chartsheets/sheet1.xml",
                       {{"<?xml version=\"1.0\" encoding=\"UTF-8\"?><chartsheet "
                         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>"}}});
    return package;
}

// Both sheet parts padded with `bytes` of empty rows each; in a comment, when `commented`, which
// the XML reader would hold whole as one node.
inline Package XlsxRowPadding(long long bytes, bool commented)
{
    const Content padding =
        commented ? Content{{"<!--"}, {"<row/>", bytes / 6}, {"-->"}} : Content{{"<row/>", bytes / 6}};
    Package package = Xlsx("");
    for (const char* sheet : {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"})
        package = Splice(package, sheet, "</sheetData>", padding);
    return package;
}

// `rows` rows of ten number cells each in the first sheet, and `paddingBytes` of empty rows in the
// second.
inline Package XlsxNumberCells(long long rows, long long paddingBytes)
{
    std::string row = "<row r=\"#\">";
    for (int column = 0; column < 10; ++column)
        row += std::string("<c r=\"") + char('A' + column) + "#\"><v>#." + std::to_string(column) + "</v></c>";
    row += "</row>";
    Package package = Splice(Xlsx(""), "xl/worksheets/sheet1.xml", "</sheetData>", {{row, rows, true}});
    return Splice(package, "xl/worksheets/sheet2.xml", "</sheetData>", {{"<row/>", paddingBytes / 6}});
}

// A string table of `strings` strings of one run each, 40 bytes a string.
inline Package XlsxRunStrings(long long strings)
{
    Package package = Xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>");
    return Splice(Replace(package, "xl/sharedStrings.xml",
                          "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"></sst>"),
                  "xl/sharedStrings.xml", "</sst>", {{"<si><r><t>abcdefghijklmnop</t></r></si>", strings}});
}

// A string table in the declared encoding, holding the text as given (bytes of that encoding).
inline Package XlsxDeclaredEncoding(const std::string& encoding, const std::string& text)
{
    return Replace(Xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"), "xl/sharedStrings.xml",
                   "<?xml version=\"1.0\" encoding=\"" + encoding +
                       "\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>" + text +
                       "</t></si></sst>");
}

// The string table and the first sheet stored under names in another case than the relationships
// give them.
inline Package XlsxPartsInOtherCase()
{
    return FromParts(
        hm::Edited(hm::XlsxParts(kXlsxCells, {"shared"}), {{"xl/sharedStrings.xml", "xl/SharedStrings.xml"},
                                                           {"xl/worksheets/sheet1.xml", "xl/worksheets/Sheet1.xml"}}));
}

// A second workbook part whose name differs from the first only in case.
inline Package XlsxNamesDifferingInCase()
{
    Package package = Xlsx(kXlsxCells, {"shared"});
    for (const auto& [name, content] : Package(package))
        if (name == "xl/workbook.xml")
            package.push_back({"xl/Workbook.xml", content});
    return package;
}

// The first sheet named with `c` (a tab, newline or CR) written as it stands, holding inline strings.
inline Package XlsxSheetNameWith(char c)
{
    return FromParts(hm::Edited(hm::XlsxParts("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a</t></is></c>"
                                              "<c r=\"B1\" t=\"inlineStr\"><is><t>b</t></is></c>"
                                              "<c r=\"C1\" t=\"inlineStr\"><is><t>c</t></is></c></row>"),
                                {}, {{"name=\"Files\"", std::string("name=\"Fi") + c + "les\""}}));
}

// Markup that costs its writer nothing and the XML reader seconds before it gives a token.

// The content opening with a document type of `entities` entity declarations, after its XML
// declaration where it has one: the XML reader parses them all before it hands on the node.
inline Content DocumentTyped(const Content& content, long long entities)
{
    const std::string text = Text(content);
    const std::size_t root = text.rfind("<?", 0) == 0 ? text.find("?>") + 2 : 0;
    return {{text.substr(0, root) + "<!DOCTYPE r ["},
            {"<!ENTITY e# \"v\">", entities, true},
            {"]>" + text.substr(root)}};
}

inline Package WithDocumentType(Package package, const std::string& part, long long entities)
{
    for (auto& [name, content] : package)
        if (name == part)
            content = DocumentTyped(content, entities);
    return package;
}

inline Package XlsxDocumentType(const std::string& part, long long entities)
{
    return WithDocumentType(Xlsx(kXlsxCells, {"shared"}), part, entities);
}

inline Content OdsDocumentType(long long entities)
{
    return DocumentTyped(OdsTable({{"<table:table-row><table:table-cell office:value-type=\"string\"><text:p>x"
                                    "</text:p></table:table-cell></table:table-row>"}}),
                         entities);
}

// The string table declared in UTF-7 and opening with a document type of `entities` declarations,
// its markup written in UTF-7's encoded form ("+ADw-" for '<'), which the XML reader decodes; an
// empty comment written as it stands after each declaration keeps every run of text short.
inline Package XlsxUtf7DocumentType(long long entities)
{
    Package package = Xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>");
    for (auto& [name, content] : package)
        if (name == "xl/sharedStrings.xml")
            content = {{"<?xml version=\"1.0\" encoding=\"UTF-7\"?>+ADwAIQ-DOCTYPE sst +AFs-"},
                       {"+ADwAIQ-ENTITY e# +ACI-v+ACIAPg-<!---->", entities, true},
                       {"+AF0APgA8-sst/+AD4-"}};
    return package;
}

// An element whose one attribute is `valueBytes` of "a>": a tag whose '>' stand inside its quotes,
// which the XML reader holds whole and looks through again for every block it is given.
inline std::string LongTag(const std::string& name, long long valueBytes)
{
    std::string tag = "<" + name + " x=\"";
    for (long long i = 0; i < valueBytes / 2; ++i)
        tag += "a>";
    return tag + "\"/>";
}

// `tags` such elements among the first sheet's rows.
inline Package XlsxLongTags(long long valueBytes, long long tags)
{
    return Splice(Xlsx(kXlsxCells, {"shared"}), "xl/worksheets/sheet1.xml", "</sheetData>",
                  {{LongTag("row", valueBytes), tags}});
}

inline Content OdsLongTags(long long valueBytes, long long tags)
{
    return OdsTable({{"<table:table-row><table:table-cell office:value-type=\"string\"><text:p>x</text:p>"
                      "</table:table-cell>"},
                     {LongTag("table:table-cell", valueBytes), tags},
                     {"</table:table-row>"}});
}

// Comments of dashes ("<!-------->"), `dashes` after the "<!--" of each: the XML reader reports
// every pair of dashes inside a comment and reads on to the comment's end, at a cost that grows
// faster than the dashes.
inline Run DashedComments(long long dashes, long long comments)
{
    return {"<!--" + std::string(std::size_t(dashes), '-') + ">", comments};
}

// `comments` such comments among the first sheet's rows.
inline Package XlsxDashedComments(long long dashes, long long comments)
{
    return Splice(Xlsx(kXlsxCells, {"shared"}), "xl/worksheets/sheet1.xml", "</sheetData>",
                  {DashedComments(dashes, comments)});
}

inline Content OdsDashedComments(long long dashes, long long comments)
{
    return OdsTable({{"<table:table-row><table:table-cell office:value-type=\"string\"><text:p>x</text:p>"
                      "</table:table-cell></table:table-row>"},
                     DashedComments(dashes, comments)});
}

// --- One text shown by many cells, and rows a writer leaves empty.

// `rows` rows of `columns` cells from column A under a header row, each cell showing the string
// table's one text of `characters` characters: a few bytes for every copy of a long text.
inline Package XlsxSharedText(long long characters, long long rows, int columns)
{
    const std::string row = "<row>" + hm::Repeat("<c t=\"s\"><v>0</v></c>", columns) + "</row>";
    return Splice(Xlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>head</t></is></c></row>",
                       {std::string(std::size_t(characters), 'x')}),
                  "xl/worksheets/sheet1.xml", "</sheetData>", {{row, rows}});
}

// The same in an .ods of two tables, as the imports read: one cell of the text repeated over
// `columns` columns and `rows` rows of the first table, and of both when `both`.
inline Content OdsRepeatedText(long long characters, long long rows, long long columns, bool both = false)
{
    const std::string table = "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>head</text:p>"
                              "</table:table-cell></table:table-row><table:table-row table:number-rows-repeated=\"" +
                              std::to_string(rows) +
                              "\"><table:table-cell office:value-type=\"string\" table:number-columns-repeated=\"" +
                              std::to_string(columns) + "\"><text:p>" + std::string(std::size_t(characters), 'x') +
                              "</text:p></table:table-cell></table:table-row>";
    return {{hm::kOdsContentStart + "<table:table table:name=\"Files\">" + table +
             "</table:table><table:table table:name=\"Items\">" + (both ? table : std::string()) + "</table:table>" +
             hm::kOdsContentEnd}};
}

// A workbook of `sheets` sheets of `rows` empty rows each, numbered from 1, as openpyxl's
// write-only mode writes a row appended empty.
inline Package XlsxEmptyRows(int sheets, long long rows)
{
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    Package package = Xlsx("");
    for (int n = 3; n <= sheets; ++n) {
        const std::string id = std::to_string(n);
        package = Splice(package, "xl/workbook.xml", "</sheets>",
                         {{"<sheet name=\"S" + id + "\" sheetId=\"" + id + "\" r:id=\"rIdS" + id + "\"/>"}});
        package = Splice(package, "xl/_rels/workbook.xml.rels", "</Relationships>",
                         {{"<Relationship Id=\"rIdS" + id + "\" Type=\"" + rel +
                           "/worksheet\" Target=\"worksheets/sheet" + id + ".xml\"/>"}});
        package.push_back({"xl/worksheets/sheet" + id + ".xml", Content{}});
    }
    const std::string start = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
                              "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (auto& [name, content] : package)
        if (name.rfind("xl/worksheets/", 0) == 0)
            content = {{start}, {"<row r=\"#\"></row>", rows, true}, {"</sheetData></worksheet>"}};
    return package;
}

// The first sheet's row given, then `times` empty rows that never move down the sheet: the same
// row again, or rows past the sheet's last row.
inline Package XlsxPaddingRows(const std::string& row, const std::string& padding, long long times)
{
    return Splice(Xlsx(row), "xl/worksheets/sheet1.xml", "</sheetData>", {{padding, times}});
}

// --- Cells that cost more than they seem: empty values over cells read before, cells out of order
// among empty ones, long texts each in a cell of its own; and files refused before they are read.

// `rows` rows of three number cells, then the same cells again each made empty in one of the three
// ways a sheet writes an empty text: an empty inline string, the string table's empty text, and a
// formula's empty text.
inline Package XlsxEmptiedCells(long long rows)
{
    return Splice(Xlsx("", {""}), "xl/worksheets/sheet1.xml", "</sheetData>",
                  {{"<row r=\"#\"><c r=\"A#\"><v>1</v></c><c r=\"B#\"><v>2</v></c><c r=\"C#\"><v>3</v></c></row>", rows,
                    true},
                   {"<row r=\"#\"><c r=\"A#\" t=\"inlineStr\"><is><t></t></is></c><c r=\"B#\" t=\"s\"><v>0</v></c>"
                    "<c r=\"C#\" t=\"str\"><f>\"\"</f><v></v></c></row>",
                    rows, true}});
}

// `rows` rows whose number cells come out of order (B before A), each followed by an empty text in C.
inline Package XlsxUnorderedAmongEmpty(long long rows)
{
    return Splice(Xlsx(""), "xl/worksheets/sheet1.xml", "</sheetData>",
                  {{"<row r=\"#\"><c r=\"B#\"><v>2</v></c><c r=\"A#\"><v>1</v></c>"
                    "<c r=\"C#\" t=\"inlineStr\"><is><t></t></is></c></row>",
                    rows, true}});
}

inline std::string ColumnName(int column)
{
    std::string name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), char('A' + (n - 1) % 26));
    return name;
}

// `rows` rows of `columns` inline strings of 23 bytes, each too long to be held in its cell: one
// text in every cell, or in each a text other than its neighbours' ("dddddddddddddddddddddAB").
inline Package XlsxInlineTexts(long long rows, int columns, bool distinct)
{
    std::string row = "<row>";
    for (int column = 0; column < columns; ++column) {
        const std::string name = ColumnName(column);
        row += "<c t=\"inlineStr\"><is><t>" +
               (distinct ? std::string(23 - name.size(), 'd') + name : std::string("abcdefghijklmnopqrstuvw")) +
               "</t></is></c>";
    }
    row += "</row>";
    return Splice(Xlsx(""), "xl/worksheets/sheet1.xml", "</sheetData>", {{row, rows}});
}

// An .ods saved with a password whose manifest lists `entries` other parts before the encrypted
// content, as a package of many parts does.
inline Package OdsEncryptedLongManifest(long long entries)
{
    Package package = FromParts(hm::PasswordProtectedOdsParts());
    return Splice(package, "META-INF/manifest.xml", "<manifest:file-entry",
                  {{"<manifest:file-entry manifest:full-path=\"Pictures/#.png\" manifest:media-type=\"image/png\"/>",
                    entries, true}});
}

// --- Parts in the encodings other writers declare.

// Every part as lxml writes it by default (openpyxl's parts when lxml is installed): declared
// ASCII in single quotes, any other character written as a character reference.
inline Package XlsxDeclaredAscii()
{
    Package package = Xlsx(kXlsxCells, {"&#12486;&#12461;&#12473;&#12488;"});
    for (auto& [name, content] : package) {
        const std::string text = Text(content);
        const std::size_t root = text.rfind("<?", 0) == 0 ? text.find("?>") + 2 : 0;
        content = {{"<?xml version='1.0' encoding='ASCII'?>" + text.substr(root)}};
    }
    return package;
}

// The first sheet declared Shift_JIS, its cell's CDATA holding a character whose second byte is
// ']' (0x81 0x5D, "‐") before "]>", then `elements` times such a CDATA section in the sheet's data
// before "<!--]]>", a row of `attributes` attributes and a row whose quoted value holds "-->": read
// a byte at a time, each CDATA section ends at that ']' and a comment begins that runs into the
// quoted value, hiding the row of many attributes, which the XML reader parses. With a UTF-8
// byte-order mark before the declaration when `marked`.
inline Package XlsxTwoByteCData(int attributes, long long elements, bool marked = false)
{
    Package package =
        Splice(Xlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t><![CDATA[\x81\x5D]>]]></t></is></c></row>"),
               "xl/worksheets/sheet1.xml", "</sheetData>",
               {{"<![CDATA[\x81\x5D]><!--]]><row" + NumberedAttributes(attributes) + "/><row x=\"-->\"/>", elements}});
    for (auto& [name, content] : package)
        if (name == "xl/worksheets/sheet1.xml") {
            std::string& text = content.front().text;
            text.replace(text.find("UTF-8"), 5, "Shift_JIS");
            if (marked)
                text.insert(0, "\xEF\xBB\xBF");
        }
    return package;
}

} // namespace hostile_workbooks
