/*
 * Round-trip and reading tests for SheetWorkbook: workbooks are built in memory, saved to a
 * QTemporaryDir, opened again and compared cell by cell, while files written by libxlsxwriter,
 * hand-made zips and helpers from hand_made_workbooks check what the reader accepts and how it
 * refuses the rest. Refusals surface as SheetError, whose Message() the tests match as a fragment
 * or, through RefusalOf and Told, as the whole sentence naming the file. Each test makes its own
 * directory, so none depends on another's files or order.
 */
#include "tests/excel/HandMadeWorkbooks.h"
#include "tests/support/MessageScript.h"

#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/WorkbookReadGuards.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <memory>
#include <utility>
#include <vector>

namespace workbook_test {

// Builds a path in the test directory from a UTF-8 name, so names such as the non-ASCII ones below
// reach the file system intact.
QString PathIn(const QTemporaryDir& dir, const char* name)
{
    return dir.filePath(QString::fromUtf8(name));
}

TEST(Workbook, TextsStayTextsNumbersStayNumbersAndEmptyTextsMakeNoCell)
{
    QTemporaryDir dir;
    // A non-ASCII file name, so both SaveAs and Open must carry such a path through to the file
    // system.
    const QString path = dir.filePath(QString::fromUtf8(reinterpret_cast<const char*>(u8"ﾓﾃﾞﾙ.xlsx")));
    {
        SheetWorkbook book(2);
        book.Sheet(1).SetName(CString(u8"構造図-概念ﾌｧｲﾙ"));
        book.Sheet(1).Range("A1").SetValue(CString(u8"ﾌｧｲﾙ番号"));
        // Texts that look like numbers, dates or formulas must arrive as typed.
        book.Sheet(1).Range("A2:F2").SetValue(std::vector<CString>{"0012", "1e3", "", "=1+1", " 7", CString(u8"顧客")});
        book.Sheet(1).Range("A3").SetValue(40000.0);
        // A cell far from A1 on an otherwise untouched sheet must survive the round trip without
        // the cells before it being written.
        book.Sheet(2).Range("IV70000").SetValue(CString("far"));
        book.SaveAs(path);
    }
    const std::unique_ptr<SheetWorkbook> read = SheetWorkbook::Open(path);
    ASSERT_EQ(read->SheetCount(), 2);
    SheetWorksheet& first = read->Sheet(1);
    EXPECT_EQ(first.Name(), CString(u8"構造図-概念ﾌｧｲﾙ"));
    // The second sheet was never renamed, so it reads back under its default name.
    EXPECT_EQ(read->Sheet(2).Name(), CString("Sheet2"));
    EXPECT_EQ(first.Range("A1").Text(), CString(u8"ﾌｧｲﾙ番号"));
    const struct
    {
        const char* address;
        SheetValue value;
    } cells[] = {
        {"A2", SheetValue::Text("0012")},
        {"B2", SheetValue::Text("1e3")},
        {"C2", SheetValue()},
        {"D2", SheetValue::Text("=1+1")},
        {"E2", SheetValue::Text(" 7")},
        {"F2", SheetValue::Text(reinterpret_cast<const char*>(u8"顧客"))},
        {"A3", SheetValue::Number(40000)},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(first.Range(cell.address).Value(), cell.value) << cell.address;
    // Seven cells: A1, the five non-empty texts of A2:F2, and A3.
    EXPECT_EQ(first.CellCount(), 7); // C2 was never a cell
    // A whole number shows without a decimal point: 40000, not 40000.0.
    EXPECT_EQ(first.Range("A3").Text(), CString("40000"));
    EXPECT_EQ(read->Sheet(2).Range("IV70000").Text(), CString("far"));
}

// Cells set in any order read back in row order, one per position, the last value set winning,
// whether or not the cells were looked at between the writes.
TEST(Workbook, CellsSetInAnyOrderReadInOrderWithTheLastValueSet)
{
    const auto number = [](double n) { return SheetValue::Number(n); };
    const SheetValue longText = SheetValue::Text(std::string(40, 'l')), otherText = SheetValue::Text("short");
    const struct
    {
        const char* name;
        // Each write is a position as (row, column), both zero-based, and the value set there.
        std::vector<std::pair<std::pair<int, int>, SheetValue>> writes; // an empty value erases
        bool lookBetween;
        std::vector<std::pair<std::pair<int, int>, SheetValue>> cells;
    } cases[] = {
        {"in order",
         {{{0, 0}, number(1)}, {{0, 1}, number(2)}, {{1, 0}, number(3)}},
         false,
         {{{0, 0}, number(1)}, {{0, 1}, number(2)}, {{1, 0}, number(3)}}},
        {"backwards",
         {{{2, 0}, number(3)}, {{1, 5}, number(2)}, {{0, 9}, number(1)}},
         false,
         {{{0, 9}, number(1)}, {{1, 5}, number(2)}, {{2, 0}, number(3)}}},
        {"set again out of order",
         {{{0, 0}, number(1)}, {{5, 5}, number(2)}, {{0, 0}, number(3)}, {{0, 0}, number(4)}, {{5, 5}, number(5)}},
         false,
         {{{0, 0}, number(4)}, {{5, 5}, number(5)}}},
        {"set again, looked at between",
         {{{3, 0}, number(1)}, {{1, 0}, number(2)}, {{3, 0}, number(3)}, {{2, 0}, number(4)}},
         true,
         {{{1, 0}, number(2)}, {{2, 0}, number(4)}, {{3, 0}, number(3)}}},
        {"erased",
         {{{0, 1}, number(1)}, {{0, 0}, number(2)}, {{0, 1}, SheetValue()}, {{0, 2}, number(3)}},
         false,
         {{{0, 0}, number(2)}, {{0, 2}, number(3)}}},
        // An empty value leaves its position empty wherever it comes: over the last cell, past it,
        // over cells set before in order, and before the position is set again.
        {"erased in order",
         {{{0, 0}, number(1)},
          {{0, 1}, number(2)},
          {{0, 1}, SheetValue()},
          {{0, 2}, SheetValue()},
          {{0, 3}, number(3)}},
         false,
         {{{0, 0}, number(1)}, {{0, 3}, number(3)}}},
        {"erased behind",
         {{{0, 0}, number(1)},
          {{1, 0}, number(2)},
          {{2, 0}, number(3)},
          {{0, 0}, SheetValue()},
          {{1, 0}, SheetValue()}},
         false,
         {{{2, 0}, number(3)}}},
        {"erased, then set again",
         {{{1, 0}, number(1)},
          {{0, 0}, number(2)},
          {{1, 0}, SheetValue()},
          {{1, 0}, number(5)},
          {{0, 0}, SheetValue()}},
         true,
         {{{1, 0}, number(5)}}},
        // A long text is shared by the cells that hold it, through the sorting and the erasing.
        {"one long text",
         {{{4, 0}, longText}, {{1, 0}, longText}, {{3, 0}, longText}, {{1, 0}, otherText}, {{4, 0}, SheetValue()}},
         false,
         {{{1, 0}, otherText}, {{3, 0}, longText}}},
    };
    for (const auto& c : cases) {
        SheetWorkbook book(1);
        SheetWorksheet& sheet = book.Sheet(1);
        for (const auto& [position, value] : c.writes) {
            sheet.SetCell(position.first, position.second, value);
            // Reading a cell right after each write checks that reads between writes see the
            // latest value and leave the final contents as they would be without them.
            if (c.lookBetween) {
                EXPECT_EQ(sheet.Cell(position.first, position.second), value) << c.name;
            }
        }
        // AllCells lists only the positions that hold a value, ordered by row and then column, as
        // each case's cells are written.
        EXPECT_EQ(sheet.AllCells(), c.cells) << c.name;
        EXPECT_EQ(sheet.CellCount(), int(c.cells.size())) << c.name;
        // RowCount is the last row holding a cell plus one, e.g. 6 for "set again out of order",
        // whose last cell is (5, 5); every case leaves at least one cell, so back() has an
        // element.
        EXPECT_EQ(sheet.RowCount(), c.cells.back().first.first + 1) << c.name;
        for (const auto& [position, value] : c.cells)
            EXPECT_EQ(sheet.Cell(position.first, position.second), value) << c.name;
    }
}

// A value's text, held in it or in a block its copies share, stays whole through copies, moves and
// assignments, whichever copy goes first.
TEST(Workbook, ValuesKeepTheirTextsThroughCopiesAndAssignments)
{
    // Lengths 22 and 23 sit on either side of the limit checked at the end of the loop, and 32767
    // is the longest text a spreadsheet cell holds.
    for (const std::string& text : {std::string(22, 's'), std::string(23, 'l'), std::string(32767, 'x')}) {
        auto first = std::make_unique<SheetValue>(SheetValue::Text(text));
        SheetValue copy = *first, assigned = SheetValue::Number(1), moved;
        // Assigning over a number makes assigned take the text, sharing it when it is long.
        assigned = *first;
        const SheetValue& same = assigned;
        // Self-assignment through a reference must leave the text whole.
        assigned = same;
        // The original goes first, so the copies must hold the text without it.
        first.reset();
        moved = std::move(copy);
        EXPECT_EQ(moved.GetText(), text) << text.size();
        EXPECT_EQ(assigned, moved) << text.size();
        // Overwriting moved with a number must not disturb assigned, which held the same text.
        moved = SheetValue::Number(2);
        EXPECT_EQ(assigned.GetText(), text) << text.size();
        // Only texts longer than 22 bytes are kept in a shared block; shorter ones are held in the
        // value.
        EXPECT_EQ(assigned.SharedBytes() > 0, text.size() > 22) << text.size();
    }
}

TEST(Workbook, SheetNamesAreCheckedWithAClearMessage)
{
    const struct
    {
        const char8_t* name;
        bool valid;
    } cases[] = {
        {u8"-概念ﾌｧｲﾙ", true},
        {u8"１２３４５６７８９０１２３４５６７８９０１２３４５６７８９０１", true}, // 31 characters, 62 bytes
        {u8"１２３４５６７８９０１２３４５６７８９０１２３４５６７８９０１２", false},
        {u8"", false},
        {u8"a[1]", false},
        {u8"a:b", false},
        {u8"a/b", false},
        {u8"a\\b", false},
        {u8"a?", false},
        {u8"a*", false},
        {u8"'quoted'", false},
    };
    for (const auto& c : cases) {
        SheetWorkbook book(1);
        const CString name(c.name);
        if (c.valid) {
            EXPECT_NO_THROW(book.Sheet(1).SetName(name)) << name.GetString();
            EXPECT_EQ(book.Sheet(1).Name(), name);
            continue;
        }
        try {
            book.Sheet(1).SetName(name);
            ADD_FAILURE() << "accepted " << name.GetString();
        } catch (const SheetError& e) {
            // The message quotes the refused name, or shows "" when the name is empty.
            EXPECT_NE(e.Message().Find(name.IsEmpty() ? "\"\"" : name.GetString()), -1);
            // A refused name leaves the sheet's earlier name.
            EXPECT_EQ(book.Sheet(1).Name(), CString("Sheet1"));
        }
    }
    SheetWorkbook book(2);
    book.Sheet(1).SetName("Data");
    // Names clash regardless of case.
    EXPECT_THROW(book.Sheet(2).SetName("DATA"), SheetError);
    EXPECT_THROW(book.Sheet(3), SheetError);
    // Row numbers in an address start at 1.
    EXPECT_THROW(book.Sheet(1).Range("A0"), SheetError);
    // XFD is the last column a sheet has; XFE lies past it.
    EXPECT_THROW(book.Sheet(1).Range("XFE1"), SheetError);
    EXPECT_THROW(book.Sheet(1).Range("B1:A1"), SheetError);
    // Three cells given two values are refused rather than filled in part.
    EXPECT_THROW(book.Sheet(1).Range("A1:C1").SetValue(std::vector<CString>{"a", "b"}), SheetError);
}

TEST(Workbook, BytesThatAreNoCp932CharacterBecomeReplacementCharactersAndAreCounted)
{
    SheetWorkbook book(1);
    book.Sheet(1).Range("A1").SetValue(CString(u8"正常"));
    EXPECT_EQ(book.ReplacedTexts(), 0);
    book.Sheet(1).Range("A2").SetValue(CString("ab\x81" /* a lead byte without its trail */));
    book.Sheet(1).Range("A3").SetValue(CString("\xFF\xFFx"));
    // Replacements are counted per text, not per byte: A3 holds two bad bytes but adds one, giving
    // 2 with A2.
    EXPECT_EQ(book.ReplacedTexts(), 2);
    // Each 0xFF byte became one replacement character, written as UTF-8, and the valid x stays.
    EXPECT_EQ(book.Sheet(1).Range("A3").Value().GetText(), "\xEF\xBF\xBD\xEF\xBF\xBDx");
}

TEST(Workbook, AFailedWriteIsReportedAndLeavesTheOldFileAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = PathIn(dir, "out.xlsx");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    SheetWorkbook book(1);
    // A cell text longer than a cell may hold fails inside the writer.
    book.Sheet(1).Range("A1").SetValue(CString(std::string(40000, 'x')));
    EXPECT_THROW(book.SaveAs(path), SheetError);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
    // Exactly one file, the old one, so the failed save left no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    try {
        SheetWorkbook(1).SaveAs(dir.filePath("missing/folder/out.xlsx"));
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const SheetError& e) {
        // The message names the path that could not be written.
        EXPECT_NE(e.Message().Find("missing/folder/out.xlsx"), -1);
    }
}

// A workbook written by libxlsxwriter directly: with constant memory it writes inline strings,
// and it can write formulas with their cached results.
void WriteRaw(const QString& path, bool constantMemory)
{
    // Zero-initialized so every option not set here keeps libxlsxwriter's default.
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_string(ws, 0, 0, "text", nullptr);
    // The formulas carry cached results, 3 and "ab", which the reader is expected to return as the
    // cells' values.
    worksheet_write_formula_num(ws, 1, 0, "=1+2", nullptr, 3);
    worksheet_write_formula_str(ws, 2, 0, "=\"a\"&\"b\"", nullptr, "ab");
    // ASSERT_EQ may only be used in a function returning void; on failure it returns from WriteRaw
    // and the caller's checks fail on the file.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

// Builds a one-entry ZIP archive by hand: a local file header, the stored data, one central
// directory entry and the end record, all fields little-endian. The compressed size field always
// gets the real data size while the uncompressed one gets claimedSize, so any other claimedSize
// makes a stored entry whose sizes disagree.
QByteArray StoredZip(const std::string& name, const QByteArray& data, std::uint32_t claimedSize)
{
    // Appends v as its lowest `bytes` bytes, least significant first, as ZIP fields are laid out.
    auto le = [](QByteArray& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    QByteArray zip;
    le(zip, 0x04034b50, 4);
    // Version needed, then flags, method 0 (stored), time, date and CRC-32, all zero.
    le(zip, 20, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 4);
    le(zip, std::uint32_t(data.size()), 4), le(zip, claimedSize, 4);
    le(zip, std::uint32_t(name.size()), 2), le(zip, 0, 2);
    zip.append(name.data(), qsizetype(name.size()));
    zip.append(data);
    // The central directory's offset is recorded here because the end record must point to it.
    const std::uint32_t central = std::uint32_t(zip.size());
    le(zip, 0x02014b50, 4);
    le(zip, 20, 2), le(zip, 20, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 4);
    le(zip, std::uint32_t(data.size()), 4), le(zip, claimedSize, 4);
    le(zip, std::uint32_t(name.size()), 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 2), le(zip, 0, 4),
        le(zip, 0, 4);
    zip.append(name.data(), qsizetype(name.size()));
    const std::uint32_t centralSize = std::uint32_t(zip.size()) - central;
    le(zip, 0x06054b50, 4);
    // Disk numbers 0, one entry on this disk and in all, then the central directory's size and
    // offset, and no comment.
    le(zip, 0, 2), le(zip, 0, 2), le(zip, 1, 2), le(zip, 1, 2), le(zip, centralSize, 4), le(zip, central, 4),
        le(zip, 0, 2);
    return zip;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Workbook, ReadingTakesFormulaResultsAndRefusesWhatItCannotReadWhole)
{
    QTemporaryDir dir;
    const QString formulas = PathIn(dir, "formulas.xlsx");
    WriteRaw(formulas, false);
    // This workbook keeps its texts in the shared string table, unlike the constant-memory one
    // below.
    const auto book = SheetWorkbook::Open(formulas);
    EXPECT_EQ(book->Sheet(1).Range("A1").Text(), CString("text"));
    EXPECT_EQ(book->Sheet(1).Range("A2").Value(), SheetValue::Number(3));
    EXPECT_EQ(book->Sheet(1).Range("A3").Value(), SheetValue::Text("ab"));

    const QString inlineStrings = PathIn(dir, "inline.xlsx");
    WriteRaw(inlineStrings, true);
    QFile whole(formulas);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // The well-formed file's bytes, cut in half below to make a truncated zip.
    const QByteArray valid = whole.readAll();

    const struct
    {
        const char* name;
        QByteArray bytes;
        const char8_t* says;
    } refused[] = {
        {"plain.xlsx", QByteArray("not a workbook at all"), u8"ﾜｰｸﾌﾞｯｸ(.xlsx, .ods)ではありません"},
        // A zip cut short, and a part whose sizes in the zip contradict each other.
        {"truncated.xlsx", valid.left(valid.size() / 2), u8"壊れている"},
        {"bomb.xlsx", StoredZip("xl/workbook.xml", "<x/>", 0x7FFFFFF0), u8"壊れている"},
        {"notworkbook.zip", StoredZip("readme.txt", "hello", 5), u8"ではありません"},
        {"damaged.xlsx", StoredZip("xl/workbook.xml", "<workbook><sheets><sheet", 24), u8"壊れている"},
    };
    for (const auto& c : refused) {
        const QString path = PathIn(dir, c.name);
        WriteFile(path, c.bytes);
        try {
            SheetWorkbook::Open(path);
            ADD_FAILURE() << "read " << c.name;
        } catch (const SheetError& e) {
            // Only a fragment is matched, so each case checks the kind of refusal and not its
            // whole wording.
            EXPECT_NE(e.Message().Find(CString(c.says)), -1) << c.name << ": " << e.Message().GetString();
        }
    }
    // Inline strings arrive with the other cells.
    const auto inlineBook = SheetWorkbook::Open(inlineStrings);
    EXPECT_EQ(inlineBook->Sheet(1).Range("A1").Value(), SheetValue::Text("text"));
    EXPECT_EQ(inlineBook->Sheet(1).Range("A2").Value(), SheetValue::Number(3));
    EXPECT_EQ(inlineBook->Sheet(1).Range("A3").Value(), SheetValue::Text("ab"));
}

TEST(Workbook, TruthValuesAndNumbersReadAsTheyShow)
{
    QTemporaryDir dir;
    const QString path = PathIn(dir, "values.xlsx");
    {
        SheetWorkbook book(1);
        book.Sheet(1).Range("A1").SetValue(SheetValue::Boolean(true));
        book.Sheet(1).Range("A2").SetValue(SheetValue::Boolean(false));
        book.SaveAs(path);
    }
    const auto book = SheetWorkbook::Open(path);
    // Truth values show as TRUE and FALSE, not as 1 and 0.
    EXPECT_EQ(book->Sheet(1).Range("A1").Text(), CString("TRUE"));
    EXPECT_EQ(book->Sheet(1).Range("A2").Text(), CString("FALSE"));
    const struct
    {
        double number;
        const char* text;
    } numbers[] = {{12, "12"},
                   {1.5, "1.5"},
                   {0.3, "0.3"},
                   {1e20, "1e20"},
                   {0, "0"},
                   {-0.0, "0"},
                   {-2.5, "-2.5"},
                   {123456789012, "123456789012"},
                   {1e-7, "1e-7"},
                   {4294967296.0, "4294967296"},
                   {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& n : numbers)
        EXPECT_EQ(SheetNumberText(n.number), n.text) << n.number;
}

// A window can keep painting while a large workbook is read: the reader ticks every few thousand
// nodes of the XML, of an .xlsx and of an .ods alike, and reads the same cells with a tick as without.
TEST(Workbook, ReadingTicksAsItGoesAndReadsTheSameCells)
{
    namespace hm = hand_made_workbooks;
    constexpr int kRows = 5000;
    std::string xlsxRows, odsRows;
    // Rows are numbered from 1, matching the r attributes of the XML and the Range addresses read
    // back below.
    for (int r = 1; r <= kRows; ++r) {
        const std::string n = std::to_string(r);
        xlsxRows += "<row r=\"" + n + "\"><c r=\"A" + n + "\"><v>" + n + "</v></c><c r=\"B" + n +
                    "\" t=\"inlineStr\"><is><t>row " + n + "</t></is></c></row>";
        odsRows += "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"" + n +
                   "\"/><table:table-cell office:value-type=\"string\"><text:p>row " + n +
                   "</text:p></table:table-cell></table:table-row>";
    }
    QTemporaryDir dir;
    const struct
    {
        const char* name;
        QByteArray bytes;
    } books[] = {{"ticks.xlsx", hm::Xlsx(xlsxRows)}, {"ticks.ods", hm::Ods(odsRows)}};
    for (const auto& b : books) {
        const QString path = PathIn(dir, b.name);
        ASSERT_TRUE(hm::WriteBytes(path, b.bytes)) << b.name;
        int ticks = 0;
        // The callback counts the ticks; the same file is opened again without one to compare the
        // cells.
        const auto ticked = SheetWorkbook::Open(path, [&ticks] { ++ticks; });
        const auto plain = SheetWorkbook::Open(path);
        // Some 7 nodes a row: about 4 ticks.
        EXPECT_GE(ticks, kRows * 5 / int(workbook_read::ReadBudget::kStepsPerTick)) << b.name;
        // The first, middle and last rows are compared in both columns.
        for (int r : {1, kRows / 2, kRows}) {
            for (const char* column : {"A", "B"}) {
                const CString cell = CString(column) + CString(std::to_string(r));
                EXPECT_EQ(ticked->Sheet(1).Range(cell).Text(), plain->Sheet(1).Range(cell).Text()) << b.name;
            }
        }
        EXPECT_EQ(ticked->Sheet(1).Range(CString("B") + CString(std::to_string(kRows))).Text(),
                  CString(("row " + std::to_string(kRows)).c_str()))
            << b.name;
    }
}

// The message a file is refused with (UTF-8), or what was read instead.
std::string RefusalOf(const QString& path)
{
    try {
        const auto book = SheetWorkbook::Open(path);
        // Returns what was read instead of throwing, so a file that should have been refused shows
        // up as a mismatch with the expected message.
        return "read " + std::to_string(book->SheetCount()) + " sheets";
    } catch (const SheetError& e) {
        return Utf8(e.Message());
    }
}

std::string Told(const QString& path, const char8_t* sentence)
{
    // The sentences begin with the closing quote after the path, so the whole expected message is
    // the prefix, the path as UTF-8 and the sentence.
    return reinterpret_cast<const char*>(u8"ﾌｧｲﾙ \"") + path.toStdString() + reinterpret_cast<const char*>(sentence);
}

// What the user is told names the file and says what is wrong with it, in Japanese: a file the
// system will not give, one protected by a password, a package of another kind or one that has
// lost its content are each said as such, never in the system's English.
TEST(Workbook, AFileThatGivesNoWorkbookIsRefusedForWhatItIs)
{
    const char8_t* const kOldWorkbook =
        u8"\" は古い形式のﾜｰｸﾌﾞｯｸ(.xls)のため読み込めません。.xlsx 形式で保存し直してから読み込んでください。";
    namespace hm = hand_made_workbooks;
    QTemporaryDir dir;
    // mkpath makes a folder named like a workbook, to be refused as a folder.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromUtf8("ドキュメント/構造図.xlsx")));
    const QString folder = PathIn(dir, "ドキュメント");
    const QString pipe = folder + "/pipe.xlsx";
    // A named pipe, which is a file system entry but no regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    hm::Parts text = hm::OdsParts("");
    // The first part's content is replaced with the type of a text document, so the package is
    // well formed but declares itself no spreadsheet.
    text[0].second = "application/vnd.oasis.opendocument.text";
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char8_t* says;
    } cases[] = {
        {"無い.xlsx", {}, u8"\" が見つからないため読み込めません。"},
        {"構造図.xlsx", {}, u8"\" はﾌｫﾙﾀﾞのため読み込めません。"},
        {"pipe.xlsx", {}, u8"\" は通常のﾌｧｲﾙではないため読み込めません。"},
        {"protected.xlsx", hm::PasswordProtectedXlsx(), u8"\" はﾊﾟｽﾜｰﾄﾞで保護されているため読み込めません。"},
        {"protected.ods", hm::PasswordProtectedOds(), u8"\" はﾊﾟｽﾜｰﾄﾞで保護されているため読み込めません。"},
        // An older workbook, as its versions named its stream, can be saved again as .xlsx; a text
        // document, whether a compound file or a package, is no workbook.
        {"old.xls", hm::CompoundFile({"Workbook"}), kOldWorkbook},
        {"older.xls", hm::CompoundFile({"\x05SummaryInformation", "BOOK"}), kOldWorkbook},
        {"text.doc", hm::CompoundFile({"WordDocument"}), u8"\" はﾜｰｸﾌﾞｯｸ(.xlsx, .ods)ではありません。"},
        {"text.ods", hm::StoredZip(text), u8"\" はﾜｰｸﾌﾞｯｸ(.xlsx, .ods)ではありません。"},
        {"lost.ods", hm::StoredZip({hm::OdsParts("")[0], hm::OdsParts("")[1]}),
         u8"\" は壊れているため読み込めません。\n(content.xml がありません)"},
    };
    for (const auto& c : cases) {
        const QString path = folder + "/" + QString::fromUtf8(c.name);
        // Cases with no bytes rely on what the folder already holds or lacks: the missing file,
        // the folder and the pipe.
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(hm::WriteBytes(path, c.bytes)) << c.name;
        }
        EXPECT_EQ(RefusalOf(path), Told(path, c.says)) << c.name;
    }
}

// A file is read to its end, never past the largest workbook read, whatever size the file system
// reports for it: /proc files report none, and one gives bytes without end.
TEST(Workbook, AFileIsReadToItsEndAndNoFurtherThanTheLargestWorkbook)
{
    QTemporaryDir dir;
    const QString empty = PathIn(dir, "空.xlsx");
    ASSERT_TRUE(hand_made_workbooks::WriteBytes(empty, {}));
    const struct
    {
        QString path;
        const char8_t* says;
    } cases[] = {
        {empty, u8"\" は空のため読み込めません。"},
        {"/proc/self/maps", u8"\" はﾜｰｸﾌﾞｯｸ(.xlsx, .ods)ではありません。"},
        {"/proc/self/pagemap", u8"\" は大きすぎるため読み込めません。"},
    };
    for (const auto& c : cases) {
        // Every file here reports size 0, so telling them apart takes reading their bytes rather
        // than trusting the reported size.
        ASSERT_EQ(QFileInfo(c.path).size(), 0) << c.path.toStdString();
        EXPECT_EQ(RefusalOf(c.path), Told(c.path, c.says)) << c.path.toStdString();
    }
}

TEST(Workbook, AFileTheUserMayNotReadIsRefusedAsSuch)
{
    QTemporaryDir dir;
    const QString path = PathIn(dir, "秘密.xlsx");
    ASSERT_TRUE(hand_made_workbooks::WriteBytes(path, "PK"));
    // Only the owner's write permission is left, so opening for reading is denied to an ordinary
    // user.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // If the file still opens, the user bypasses permissions and the refusal cannot be provoked.
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads any file (root): the refusal of a file it may not read cannot be seen";
    EXPECT_EQ(RefusalOf(path), Told(path, u8"\" は読み取りが許可されていないため読み込めません。"));
}

} // namespace workbook_test
