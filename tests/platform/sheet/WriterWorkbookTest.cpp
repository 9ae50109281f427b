// Workbooks written by the programs and libraries users have, made once with them and committed
// under tests/data/workbooks (make-peer-workbooks.py --writers there), each beside the cells an
// independent reader read from it (<workbook>.cells: openpyxl for .xlsx, LibreOffice Calc for
// .ods, mapped to this reader's rules). Every cell must read the same: its place, kind and value.
#include "tests/support/MessageScript.h"
#include "tests/support/TestData.h"

#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"

#include <QFile>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace writer_workbook_test {

// One sheet as its name and one line per cell that holds a value, row by row.
struct SheetLines
{
    std::string name;
    std::vector<std::string> cells;
};

// A double as Python's repr gives it: the shortest digits that read back as the same double,
// written out from 1e-4 up to 1e16, else with an exponent of at least two digits.
std::string NumberText(double number)
{
    if (std::isnan(number))
        return "nan";
    if (std::isinf(number))
        return number < 0 ? "-inf" : "inf";
    char scientific[64];
    char* end = std::to_chars(scientific, scientific + sizeof scientific, number, std::chars_format::scientific).ptr;
    const std::string text(scientific, end); // "-9.777363671587189e+05"
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    // Built by appending: g++ 12 at -O3 warns of an overlapping copy in chained concatenations.
    std::string out = std::signbit(number) ? "-" : "";
    if (exponent < -4 || exponent >= 16) {
        char power[16];
        std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out.append(".").append(digits.substr(1));
        return out.append(power);
    }
    if (exponent < 0)
        return out.append("0.").append(std::size_t(-exponent - 1), '0').append(digits);
    const std::size_t whole = std::size_t(exponent) + 1;
    if (digits.size() <= whole)
        return out.append(digits).append(whole - digits.size(), '0').append(".0");
    return out.append(digits.substr(0, whole)).append(".").append(digits.substr(whole));
}

std::string EscapedText(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out;
}

std::string CellLine(int row, int column, const SheetValue& value)
{
    std::string line = std::to_string(row) + '\t' + std::to_string(column) + '\t';
    switch (value.GetKind()) {
    case SheetValue::Kind::Text: return line + "s\t" + EscapedText(value.GetText());
    case SheetValue::Kind::Number: return line + "n\t" + NumberText(value.GetNumber());
    case SheetValue::Kind::Boolean: return line + "b\t" + (value.GetNumber() != 0 ? "TRUE" : "FALSE");
    case SheetValue::Kind::Empty: break;
    }
    return line + "(empty)";
}

std::vector<SheetLines> Read(const QString& path)
{
    std::vector<SheetLines> sheets;
    const std::unique_ptr<SheetWorkbook> book = SheetWorkbook::Open(path);
    for (int n = 1; n <= book->SheetCount(); ++n) {
        const SheetWorksheet& sheet = book->Sheet(n);
        SheetLines read{sheet.NameUtf8(), {}};
        for (const auto& [position, value] : sheet.AllCells())
            read.cells.push_back(CellLine(position.first, position.second, value));
        sheets.push_back(std::move(read));
    }
    return sheets;
}

std::vector<SheetLines> Expected(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << path.toStdString() << " cannot be read (is ZIVRA_TEST_DATA set to tests/data?)";
        return {};
    }
    std::vector<SheetLines> sheets;
    std::istringstream lines(file.readAll().toStdString());
    const std::string heading = "# sheet ";
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(heading))
            sheets.push_back({line.substr(heading.size()), {}});
        else if (!sheets.empty())
            sheets.back().cells.push_back(line);
    }
    return sheets;
}

// A cell line's row and column, to walk two sheets' lines side by side in row-major order.
std::pair<long, long> Position(const std::string& line)
{
    char* end = nullptr;
    const long row = std::strtol(line.c_str(), &end, 10);
    return {row, std::strtol(end, nullptr, 10)};
}

// A long text shown by its start.
std::string Shown(const std::string& line)
{
    return line.size() > 160 ? line.substr(0, 160) + "... (" + std::to_string(line.size()) + " bytes)" : line;
}

// The differing cells of one sheet, the first few spelled out, or "" when every cell is the same.
std::string Differences(const SheetLines& expected, const SheetLines& read)
{
    std::ostringstream out;
    int count = 0;
    auto note = [&](const std::string& what) {
        if (++count <= 6)
            out << "\n    " << what;
    };
    std::size_t e = 0, r = 0;
    while (e < expected.cells.size() || r < read.cells.size()) {
        const bool expectedFirst = r == read.cells.size() ||
                                   (e < expected.cells.size() && Position(expected.cells[e]) < Position(read.cells[r]));
        const bool readFirst = e == expected.cells.size() ||
                               (r < read.cells.size() && Position(read.cells[r]) < Position(expected.cells[e]));
        if (expectedFirst) {
            note("expected " + Shown(expected.cells[e++]) + "\n      read nothing there");
        } else if (readFirst) {
            note("expected nothing at " + Shown(read.cells[r++]));
        } else {
            if (expected.cells[e] != read.cells[r])
                note("expected " + Shown(expected.cells[e]) + "\n      read     " + Shown(read.cells[r]));
            ++e, ++r;
        }
    }
    if (count == 0)
        return {};
    return "sheet " + expected.name + ": " + std::to_string(count) + " cell(s) differ" + out.str();
}

class WriterWorkbook : public testing::TestWithParam<const char*>
{
};

TEST_P(WriterWorkbook, EveryCellReadsAsTheIndependentReaderReadsIt)
{
    const QString path = TestDataPath(QString("workbooks/") + GetParam());
    const std::vector<SheetLines> expected = Expected(path + ".cells");
    ASSERT_FALSE(expected.empty()) << path.toStdString() << ".cells lists no sheet";
    std::vector<SheetLines> read;
    try {
        read = Read(path);
    } catch (const SheetError& e) {
        FAIL() << GetParam() << " is refused: " << Utf8(e.Message());
    }
    std::vector<std::string> names, readNames;
    for (const SheetLines& sheet : expected)
        names.push_back(sheet.name);
    for (const SheetLines& sheet : read)
        readNames.push_back(sheet.name);
    ASSERT_EQ(readNames, names) << "the sheets";
    for (std::size_t n = 0; n < read.size(); ++n) {
        const std::string differences = Differences(expected[n], read[n]);
        EXPECT_TRUE(differences.empty()) << differences;
    }
}

// The same content as far as each writer writes it (texts with Japanese, characters outside the
// BMP, spaces at the ends, CR LF, escapes and 32,767 characters; numbers to 17 digits, subnormal
// numbers, 1e21 and -0; truth values; dates; formulas with and without a result; rich text; merged
// and far cells), and a hand-made workbook in the habits of a Japanese spreadsheet program
// (phonetic guides, t="str", t="b", t="e" and t="d" cells, rows and cells without r).
INSTANTIATE_TEST_SUITE_P(Writers, WriterWorkbook,
                         testing::Values("writer-openpyxl.xlsx", "writer-openpyxl-writeonly.xlsx",
                                         "writer-xlsxwriter.xlsx", "writer-xlsxwriter-constmem.xlsx",
                                         "writer-pandas-openpyxl.xlsx", "writer-pandas-xlsxwriter.xlsx",
                                         "writer-exceljs.xlsx", "writer-sheetjs.xlsx", "writer-sheetjs-sst.xlsx",
                                         "writer-calc.xlsx", "writer-calc.ods", "writer-gnumeric.xlsx",
                                         "writer-gnumeric.ods", "writer-handmade.xlsx"),
                         [](const testing::TestParamInfo<const char*>& info) { return TestNameOfFile(info.param); });

} // namespace writer_workbook_test
