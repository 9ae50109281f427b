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
        case SheetValue::Kind::Text: text += "\"" + value.GetText() + "\""; break;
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

} // namespace xlsx_cells_test
