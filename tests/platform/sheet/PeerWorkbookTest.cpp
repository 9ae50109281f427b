// Workbooks written by other programs, generated once with them and committed under
// tests/data/workbooks (see make-peer-workbooks.py there): LibreOffice Calc's .xlsx and .ods of
// the same sheets, and openpyxl's .xlsx in its normal and its write-only mode. Every cell must
// read with its value and its kind, where the program put it.
#include "tests/support/TestData.h"

#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace peer_workbook_test {

// One sheet as its name and its rows that hold cells, each "row: column=value column=value ..."
// (0-based): a text quoted, a number in its shortest form, a truth value as TRUE or FALSE; UTF-8.
struct SheetCells
{
    std::string name;
    std::vector<std::string> rows;
};

std::string Utf8(std::u8string_view text)
{
    return std::string(text.begin(), text.end());
}

SheetCells Sheet(std::u8string_view name, std::initializer_list<std::u8string_view> rows)
{
    SheetCells sheet{Utf8(name), {}};
    for (std::u8string_view row : rows)
        sheet.rows.push_back(Utf8(row));
    return sheet;
}

std::string Describe(const SheetValue& value)
{
    switch (value.GetKind()) {
    case SheetValue::Kind::Text: return std::string("\"").append(value.GetText()).append("\"");
    case SheetValue::Kind::Number: return SheetNumberText(value.GetNumber());
    case SheetValue::Kind::Boolean: return value.GetNumber() != 0 ? "TRUE" : "FALSE";
    case SheetValue::Kind::Empty: break;
    }
    return "(empty)";
}

std::vector<SheetCells> Read(const QString& name)
{
    const QString path = TestDataPath("workbooks/" + name);
    if (!QFileInfo::exists(path)) {
        ADD_FAILURE() << path.toStdString() << " is missing (is ZIVRA_TEST_DATA set to tests/data?)";
        return {};
    }
    std::unique_ptr<SheetWorkbook> book;
    try {
        book = SheetWorkbook::Open(path);
    } catch (const SheetError& e) {
        ADD_FAILURE() << name.toStdString() << ": " << e.Message().GetString();
        return {};
    }
    std::vector<SheetCells> sheets;
    for (int n = 1; n <= book->SheetCount(); ++n) {
        const SheetWorksheet& sheet = book->Sheet(n);
        SheetCells read{sheet.NameUtf8(), {}};
        int last = -1;
        for (const auto& [position, value] : sheet.AllCells()) {
            if (position.first != last)
                read.rows.push_back(std::to_string(position.first) + ":");
            last = position.first;
            std::string& row = read.rows.back();
            row += ' ';
            row += std::to_string(position.second);
            row += '=';
            row += Describe(value);
        }
        sheets.push_back(std::move(read));
    }
    return sheets;
}

void ExpectCells(const QString& name, const std::vector<SheetCells>& expected)
{
    const std::vector<SheetCells> read = Read(name);
    ASSERT_EQ(read.size(), expected.size()) << name.toStdString();
    for (std::size_t n = 0; n < read.size(); ++n) {
        EXPECT_EQ(read[n].name, expected[n].name) << name.toStdString() << " sheet " << n + 1;
        EXPECT_EQ(read[n].rows, expected[n].rows) << name.toStdString() << " sheet " << n + 1;
    }
}

// The same sheets saved by Calc in both formats: an array formula's cached results (B2:D2), two
// identical rows (Calc writes each), three equal numbers in a row (an .ods cell repeated over
// columns), two empty rows (an .ods row repeated), a heading merged over A8:B8 followed by a
// text, a number, a date, a percentage and a truth value, and a text formula's result.
std::vector<SheetCells> CalcSheets(std::u8string_view date)
{
    return {
        Sheet(u8"計算",
              {
                  u8"0: 0=\"入力\" 1=1 2=2 3=3",
                  u8"1: 0=\"配列\" 1=10 2=20 3=30",
                  u8"2: 0=\"同じ行\" 1=5 2=FALSE",
                  u8"3: 0=\"同じ行\" 1=5 2=FALSE",
                  u8"4: 0=\"繰り返し\" 1=5 2=5 3=5",
                  u8"7: 0=\"結合見出し\" 2=\"テキスト\" 3=7 4=" + std::u8string(date) + u8" 5=0.25 6=TRUE",
                  u8"8: 0=\"ﾃﾞｰﾀ項目は全角と半角の「日本語」～\" 1=-2.5",
              }),
        Sheet(u8"Sheet2",
              {
                  u8"0: 0=\"二枚目\" 1=42",
                  u8"1: 0=\"二枚目です\"",
              }),
    };
}

TEST(PeerWorkbook, CalcWorkbooksReadWholeInBothFormats)
{
    // A date is what each format stores: .xlsx the day's serial number under a date style the
    // reader does not look at, .ods the date itself, given as the reader writes date cells.
    ExpectCells("calc.xlsx", CalcSheets(u8"45366"));
    ExpectCells("calc.ods", CalcSheets(u8"\"2024-03-15 00:00:00\""));
}

// openpyxl gives the sheets' relationship targets from the package root ("/xl/worksheets/...")
// and its texts as inline strings, in both of its modes.
TEST(PeerWorkbook, OpenpyxlWorkbooksReadWholeInBothModes)
{
    const std::vector<SheetCells> sheets = {
        Sheet(u8"表1",
              {
                  u8"0: 0=\"名前\" 1=\"個数\" 2=\"単価\" 3=\"在庫あり\"",
                  u8"1: 0=\"りんご\" 1=3 2=0.5 3=TRUE",
                  u8"2: 0=\"ﾊﾞﾅﾅ（半角）\" 1=-12 2=1234.125 3=FALSE",
              }),
        Sheet(u8"Numbers",
              {
                  u8"0: 0=1 1=2.5 2=TRUE",
                  u8"1: 0=1000000 1=-0.25 2=FALSE",
              }),
    };
    ExpectCells("openpyxl.xlsx", sheets);
    ExpectCells("openpyxl-writeonly.xlsx", sheets);
}

} // namespace peer_workbook_test
