// How .xlsx cells read, each case a small sheet written by hand in a way some writer writes it:
// cell types, formula results, string items with runs and phonetic guides, escapes, numbers to
// the last bit, line ends, declared encodings and part names in another case.
#include "tests/excel/HandMadeWorkbooks.h"

#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xlsx_cells_test {

using namespace hand_made_workbooks;

std::string Utf8(std::u8string_view text)
{
    return std::string(text.begin(), text.end());
}

// A cell as "row,column=value": a text quoted, a number in its shortest form, TRUE or FALSE.
std::vector<std::string> Cells(const SheetWorksheet& sheet)
{
    std::vector<std::string> cells;
    for (const auto& [position, value] : sheet.AllCells()) {
        std::string text = std::to_string(position.first) + "," + std::to_string(position.second) + "=";
        switch (value.GetKind()) {
        case SheetValue::Kind::Text: text.append("\"").append(value.GetText()).append("\""); break;
        case SheetValue::Kind::Number: text += SheetNumberText(value.GetNumber()); break;
        case SheetValue::Kind::Boolean: text += value.GetNumber() != 0 ? "TRUE" : "FALSE"; break;
        case SheetValue::Kind::Empty: break;
        }
        cells.push_back(text);
    }
    return cells;
}

// The package with its string table's items replaced by those given whole (<si>...</si>).
Parts WithItems(const std::string& sheetData, const std::string& items)
{
    return Edited(XlsxParts(sheetData, {"\x01"}), {}, {{"<si><t>\x01</t></si>", items}});
}

TEST(XlsxCells, EachCellReadsAsItsTypeAndItsWriterSay)
{
    // 32,767 characters, 8,191 of them line breaks with their CRs escaped: 57,343 bytes as written.
    std::string written, read;
    for (int i = 0; i < 4095; ++i) {
        written += "abcdef_x000D_\n";
        read += "abcdef\r\n";
    }
    written += "abcdef_x000D_";
    read += "abcdef\r";
    const struct
    {
        const char* name;
        QByteArray bytes;
        std::vector<std::string> cells;
    } cases[] = {
        // A phonetic guide is never part of the text, in a plain item or one of runs.
        {"phonetic",
         StoredZip(WithItems("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>",
                             Utf8(u8"<si><t>顧客</t><rPh sb=\"0\" eb=\"2\"><t>コキャク</t></rPh>"
                                  u8"<phoneticPr fontId=\"1\"/></si><si><r><t>東京</t></r><r><rPr><b/></rPr>"
                                  u8"<t xml:space=\"preserve\">都 </t></r><rPh sb=\"0\" eb=\"2\"><t>トウキョウ</t>"
                                  u8"</rPh></si>"))),
         {Utf8(u8"0,0=\"顧客\""), Utf8(u8"0,1=\"東京都 \"")}},
        // Texts as SheetJS writes them, and formula results by their type; none without one.
        {"results",
         Xlsx("<row r=\"1\"><c r=\"A1\" t=\"str\"><v>text</v></c><c r=\"B1\" t=\"b\"><f>TRUE()</f><v>1</v></c>"
              "<c r=\"C1\" t=\"s\"><f>A1</f><v>0</v></c><c r=\"D1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
              "<c r=\"E1\"><f>1+1</f></c><c r=\"F1\" t=\"str\"><f>A1</f><v></v></c><c r=\"G1\"><f>2*3</f><v>6</v>"
              "</c><c r=\"H1\" t=\"b\"><v>0</v></c><c r=\"I1\" t=\"d\"><v>2024-03-15T10:20:30.75</v></c></row>",
              {"shared"}),
         {"0,0=\"text\"", "0,1=TRUE", "0,2=\"shared\"", "0,6=6", "0,7=FALSE", "0,8=\"2024-03-15 10:20:30\""}},
        // Escapes of characters XML cannot hold, and of an underscore that would begin one.
        {"escapes",
         Xlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a_x000D_\nb</t></is></c>"
              "<c r=\"B1\" t=\"str\"><v>_x005F_x000D_ _x0041_ _xD842__xDFB7_ _x00e9_ _x12_</v></c>"
              "<c r=\"C1\" t=\"s\"><v>0</v></c></row>",
              {"x_x0009_y"}),
         {"0,0=\"a\r\nb\"", Utf8(u8"0,1=\"_x000D_ A 𠮷 é _x12_\""), "0,2=\"x\ty\""}},
        // Numbers to the nearest double, the smallest among them; one past a double shows as written.
        {"numbers",
         Xlsx("<row r=\"1\"><c r=\"A1\"><v>977736.3671587189</v></c><c r=\"B1\"><v>5E-324</v></c>"
              "<c r=\"C1\"><v>1e21</v></c><c r=\"D1\"><v> -0.30000000000000004 </v></c>"
              "<c r=\"E1\"><v>1.79769313486231599992e+308</v></c></row>"),
         {"0,0=977736.3671587189", "0,1=5e-324", "0,2=1e21", "0,3=-0.30000000000000004",
          "0,4=\"1.79769313486231599992e+308\""}},
        // Numbers no double holds, as LibreOffice writes one past the largest and JavaScript writers
        // theirs, read as the text written; the cells around them read.
        {"infinite",
         Xlsx("<row r=\"1\"><c r=\"A1\"><v>INF</v></c><c r=\"B1\"><v>-INF</v></c><c r=\"C1\"><v> NaN </v></c>"
              "<c r=\"D1\"><v>Infinity</v></c><c r=\"E1\"><v>-Infinity</v></c><c r=\"F1\"><v>2</v></c></row>"),
         {"0,0=\"INF\"", "0,1=\"-INF\"", "0,2=\"NaN\"", "0,3=\"Infinity\"", "0,4=\"-Infinity\"", "0,5=2"}},
        // Dates with a fraction of a second or a zone; a date that is none (a second that is no number,
        // a year past four digits, a month, day or hour out of its range) as the text written.
        {"dates",
         Xlsx("<row r=\"1\"><c r=\"A1\" t=\"d\"><v>2024-02-29</v></c><c r=\"B1\" t=\"d\"><v>2024-01-15T13:45:30.999Z"
              "</v></c><c r=\"C1\" t=\"d\"><v>0001-12-31T23:59:59+09:00</v></c></row><row r=\"2\">"
              "<c r=\"A2\" t=\"d\"><v>2024-01-15T13:45:nan</v></c><c r=\"B2\" t=\"d\"><v>2024-01-15T13:45:inf</v></c>"
              "<c r=\"C2\" t=\"d\"><v>2024-01-15T13:45:1e300</v></c><c r=\"D2\" t=\"d\"><v>99999999999-01-01</v></c>"
              "<c r=\"E2\" t=\"d\"><v>2024-99-99</v></c><c r=\"F2\" t=\"d\"><v>2023-02-29</v></c>"
              "<c r=\"G2\" t=\"d\"><v>2024-01-15T24:00:00</v></c><c r=\"H2\" t=\"d\"><v>2024-01-15T13:45:30.</v></c>"
              "<c r=\"I2\" t=\"d\"><v>2024-01-15 x</v></c></row>"),
         {"0,0=\"2024-02-29 00:00:00\"", "0,1=\"2024-01-15 13:45:30\"", "0,2=\"0001-12-31 23:59:59\"",
          "1,0=\"2024-01-15T13:45:nan\"", "1,1=\"2024-01-15T13:45:inf\"", "1,2=\"2024-01-15T13:45:1e300\"",
          "1,3=\"99999999999-01-01\"", "1,4=\"2024-99-99\"", "1,5=\"2023-02-29\"", "1,6=\"2024-01-15T24:00:00\"",
          "1,7=\"2024-01-15T13:45:30.\"", "1,8=\"2024-01-15 x\""}},
        // Strict packages: their own namespaces for the sheets, the relationships and their types.
        {"strict",
         StoredZip(Edited(
             XlsxParts("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\" t=\"s\"><v>0</v></c></row>", {"shared"}), {},
             {{"http://schemas.openxmlformats.org/spreadsheetml/2006/main",
               "http://purl.oclc.org/ooxml/spreadsheetml/main"},
              {"http://schemas.openxmlformats.org/officeDocument/2006/relationships",
               "http://purl.oclc.org/ooxml/officeDocument/relationships"}})),
         {"0,0=1", "0,1=\"shared\""}},
        // A raw CR LF is a line feed; rows and cells without a reference follow the one before.
        {"positions",
         Xlsx("<row r=\"3\"><c t=\"inlineStr\"><is><t>a\r\nb</t></is></c><c><v>1</v></c></row><row>"
              "<c r=\"C4\"><v>2</v></c><c><v>3</v></c></row>"),
         {"2,0=\"a\nb\"", "2,1=1", "3,2=2", "3,3=3"}},
        // A text of 32,767 characters, its line breaks escaped.
        {"long",
         Xlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + written + "</t></is></c></row>"),
         {"0,0=\"" + read + "\""}},
        // A string table in its declared encoding, found under a name in another case.
        {"latin1",
         StoredZip(Edited(XlsxParts("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>", {"caf\xE9"}),
                          {{"xl/sharedStrings.xml", "xl/SharedStrings.xml"}},
                          {{"<sst", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><sst"}})),
         {Utf8(u8"0,0=\"café\"")}},
        // A sheet whose name holds a tab keeps its inline cells.
        {"tab",
         StoredZip(Edited(XlsxParts("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>x</t></is></c><c r=\"B1\"><v>2"
                                    "</v></c><c r=\"C1\" t=\"s\"><v>0</v></c></row>",
                                    {"s"}),
                          {{"xl/worksheets/sheet1.xml", "xl/worksheets/Sheet1.xml"}},
                          {{"name=\"Files\"", "name=\"F&#9;iles\""}})),
         {"0,0=\"x\"", "0,1=2", "0,2=\"s\""}},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString(c.name) + ".xlsx");
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        try {
            const auto book = SheetWorkbook::Open(path);
            EXPECT_EQ(Cells(book->Sheet(1)), c.cells) << c.name;
        } catch (const SheetError& e) {
            ADD_FAILURE() << c.name << ": " << e.Message().GetString();
        }
    }
}

// Gnumeric writes the largest double with more digits than it needs, rounding past it: that cell
// shows its text, and the workbook reads.
TEST(XlsxCells, AnOdsNumberPastADoubleReadsAsTheTextItShows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.ods");
    ASSERT_TRUE(WriteBytes(path, Ods("<table:table-row><table:table-cell office:value-type=\"float\" "
                                     "office:value=\"1.79769313486231599992e+308\"><text:p>1.79769313486232E+308"
                                     "</text:p></table:table-cell><table:table-cell office:value-type=\"float\" "
                                     "office:value=\"1.7976931348623157e308\"><text:p>big</text:p>"
                                     "</table:table-cell></table:table-row>")));
    const auto book = SheetWorkbook::Open(path);
    EXPECT_EQ(Cells(book->Sheet(1)),
              (std::vector<std::string>{"0,0=\"1.79769313486232E+308\"", "0,1=1.7976931348623157e308"}));
}

// Values an .ods cell's type cannot hold read as the text the cell shows, or as no value where
// that text is an error's; the rest of the workbook reads.
TEST(XlsxCells, OdsValuesNoTypeHoldsReadAsTheTextTheCellShows)
{
    const auto cell = [](const std::string& attributes, const std::string& shown) {
        return "<table:table-cell " + attributes + "><text:p>" + shown + "</text:p></table:table-cell>";
    };
    const auto number = [&](const std::string& value, const std::string& shown) {
        return cell("office:value-type=\"float\" office:value=\"" + value + "\"", shown);
    };
    const auto date = [&](const std::string& value, const std::string& shown) {
        return cell("office:value-type=\"date\" office:date-value=\"" + value + "\"", shown);
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("odd.ods");
    ASSERT_TRUE(
        WriteBytes(path,
                   Ods("<table:table-row>" + number("INF", "inf") + number("-INF", "#NUM!") + number("NaN", "NaN") +
                       number("1", "1") + cell("office:value-type=\"currency\" office:value=\"Infinity\"", "#VALUE!") +
                       "</table:table-row><table:table-row>" + date("2024-01-15T13:45:nan", "2024/01/15 13:45") +
                       date("99999999999-01-01", "99999999999/01/01") + date("2024-99-99", "2024/99/99") +
                       date("2024-01-15T13:45:30.5", "x") + cell("office:value-type=\"date\"", "none") +
                       "</table:table-row>")));
    const auto book = SheetWorkbook::Open(path);
    EXPECT_EQ(Cells(book->Sheet(1)),
              (std::vector<std::string>{"0,0=\"inf\"", "0,2=\"NaN\"", "0,3=1", "1,0=\"2024/01/15 13:45\"",
                                        "1,1=\"99999999999/01/01\"", "1,2=\"2024/99/99\"",
                                        "1,3=\"2024-01-15 13:45:30\"", "1,4=\"none\""}));
}

} // namespace xlsx_cells_test
