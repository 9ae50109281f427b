// What every part of the workbook reader holds to: the limits of what a workbook may cost, the
// refusals it throws while reading, and the checks of texts, cells and XML parts that keep a
// hostile file from costing gigabytes or being read in part.
#pragma once

#include "platform/sheet/SheetValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

class SheetWorksheet;

namespace workbook_read {

// Limits far above any workbook this program writes or reads, far below what hurts the machine.
inline constexpr std::int64_t kMaxFileBytes = 64LL << 20;
// The most characters a spreadsheet cell holds; a longer text comes from no spreadsheet program.
inline constexpr std::size_t kMaxCellCharacters = 32767;

// Why a workbook is not read: the file is none (or one protected by a password, one of the older
// binary format, an empty one), cannot be read from the file system, costs too much, or is damaged.
enum class Refusal {
    NotWorkbook,
    OldWorkbook,
    Empty,
    Protected,
    Missing,
    Folder,
    NotFile,
    NotPermitted,
    ReadError,
    OutOfMemory,
    TooLarge,
    Damaged,
};

// The reader's own reasons to refuse, thrown while reading and turned into the user's message.
struct Refused
{
    Refusal why;
    std::string detail;
};

[[noreturn]] void Damage(std::string detail);
[[noreturn]] void TooLarge(std::string detail = {});

// A text for a cell; throws Refused when it is longer than a cell holds.
std::string CellText(std::string_view utf8);
// Appends a run of a cell's text; throws Refused as soon as the text is longer than a cell holds.
void AppendCellText(std::string& text, std::string_view run);

// A text with its escapes of characters XML cannot hold decoded: "_x000D_" is U+000D, and
// "_x005F_" an underscore that would otherwise begin such an escape.
std::string DecodeEscapes(std::string_view utf8);

// The text without the XML spaces at its ends.
std::string_view Trimmed(std::string_view text);

// A number as written ("1.5", " -2e-3 "), read to the nearest double; false when no double holds
// it: too large or too small for one, infinite or not a number (as LibreOffice writes INF, and
// JavaScript writers NaN and Infinity). Anything else is damage in the named part.
bool ReadNumber(std::string_view written, double& number, const std::string& part);

// "2024-01-15", "2024-01-15T13:45:30.5" or with a zone ("Z", "+09:00") as "2024-01-15 13:45:30";
// none when the text is no date of a year 0000 to 9999 (a month, day or time out of its range, a
// second that is no number of seconds).
std::optional<std::string> DateText(std::string_view iso);

// What the cells read cost: each cell's keeping in its sheet, and the text it shows, counted for
// every cell that shows it, as each import takes it out cell by cell; throws Refused once either
// passes what a workbook may cost. A text shown by many cells is held once, and costs its holding
// once, as the allocator keeps it.
class CellBudget
{
public:
    // Cells each showing a text of `textBytes` bytes (0 for other values).
    void Spend(long long cells, std::size_t textBytes);
    // Bytes held for the cells (a table of texts, a text's block).
    void Hold(std::size_t bytes);
    // The text of a value read for a cell, held for the cells that show it; a text the cell read
    // before held is shared instead, so that a text written out in cell after cell is held once.
    void HoldText(SheetValue& value);

private:
    long long m_keptBytes = 0, m_shownBytes = 0;
    SheetValue m_lastText;
};

// What reading a workbook's XML may cost: every step of the XML reader (an element, an end tag, a
// run of text or space), the work on attributes and names, and every byte unpacked. A workbook has an allowance for what surrounds
// its cells, and each cell written in it earns more, so a workbook that is really large takes the
// time its cells take, while padding (empty rows, spaces, tables without cells) is refused.
class ReadBudget
{
public:
    // The tick, when given, is called every kStepsPerTick steps, between two nodes of the XML.
    explicit ReadBudget(std::function<void()> tick = {});
    // Steps of the XML reader (a node and the work on its names), with the bytes of the part
    // unpacked by then.
    void Step(std::uint64_t partBytes, long long steps);
    // A part read to its end: its bytes stay spent.
    void EndPart(std::uint64_t partBytes);
    // A cell that holds a value, as written (not each of its repetitions), with the bytes of the
    // text written in it (none for a text of the string table, whose bytes were spent there).
    void EarnCell(std::size_t textBytes);
    // A sheet costs what many steps cost: its own reading and keeping.
    void SpendSheet();
    // A row without a cell that is padding (see XlsxSheet) costs what a row of a few cells costs.
    void SpendEmptyRow();

    static constexpr long long kStepsPerTick = 8192;

private:
    void Spend(long long steps);

    std::function<void()> m_tick;
    long long m_nextTick = kStepsPerTick;
    long long m_steps = 0, m_allowedSteps;
    std::uint64_t m_partsBytes = 0, m_allowedBytes;
};

// Puts a value read into the sheet, charging the cell and the text it shows (its holding is charged
// where the text was read); a cell outside the sheet is damage.
void PlaceCell(SheetWorksheet& sheet, CellBudget& budget, long long row, long long col, SheetValue value);

// The area of a reference as the sheet parts write it ("Sheet1!$A$1:$B$2"), 0-based top, left,
// bottom, right; a malformed one, or one outside the sheet, is damage.
std::tuple<int, int, int, int> ReferenceArea(std::string_view reference);

} // namespace workbook_read
