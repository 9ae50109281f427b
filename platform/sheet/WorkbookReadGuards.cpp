#include "platform/sheet/WorkbookReadGuards.h"

#include "platform/sheet/Workbook.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace workbook_read_guards_cpp {

using namespace workbook_read;

// The fuzz build reads every input under the sanitizers, ten times slower or more, in the ten
// seconds libFuzzer gives it: it holds a workbook to a sixteenth of what it may cost here (cells,
// text, and the XML read besides), which a few hundred bytes still reach.
#ifdef ZIVRA_FUZZ_LIMITS
constexpr long long kLimitShare = 16;
#else
constexpr long long kLimitShare = 1;
#endif
// What the cells read may cost, far more than any workbook of this program needs (its export of
// 16,000 files holds 3.8 million cells showing 27 MB of text): a few bytes of XML can ask for
// much more (repetitions, one long text in many cells) and would take gigabytes. What the sheets
// keep, their cells and the texts held for them: 6 million cells at most, each read in about a
// microsecond.
constexpr long long kMaxKeptBytes = (384LL << 20) / kLimitShare;
// What the cells show, every copy of a text counted: the imports copy each cell's text out of it,
// into the model and its lookups, at about 5 ns a byte.
constexpr long long kMaxShownBytes = (128LL << 20) / kLimitShare;
// A cell as the sheet keeps it (its position and a value of 24 bytes), twice: an array that grows
// holds its old cells and their copies in the new array at once.
constexpr long long kCellBytes = 2 * sizeof(SheetWorksheet::Cells::value_type);
// What reading XML may cost besides what its cells earn: about a second of the XML reader.
constexpr long long kBaseSteps = (8LL << 20) / kLimitShare;
constexpr std::uint64_t kBaseBytes = (64ULL << 20) / kLimitShare;
// What a cell earns: a little more than it costs to read. A spreadsheet program's .xlsx spends
// six or seven steps on a cell with its attributes and its .ods about as many with the empty cells
// around it (whose styled runs the base allowance takes); bytes: about 150 around a text cell,
// plus its text, written out twice over where characters are escaped.
constexpr long long kStepsPerCell = 8;
constexpr std::uint64_t kBytesPerCell = 160;
// A sheet's cost in steps: its reading and keeping weigh more than a cell's, and a few bytes of
// XML must not make millions of them.
constexpr long long kStepsPerSheet = 4096;
// An empty row that is padding (one that does not move down the sheet) is charged as a row of
// cells, so that such rows are paid for by little more than the base allowance.
constexpr long long kStepsPerEmptyRow = 4 * kStepsPerCell;

// The number `count` digits at `at` write; -1 when the text ends or another character stands there.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool InRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

bool At(std::string_view text, std::size_t at, char c)
{
    return at < text.size() && text[at] == c;
}

int DaysInMonth(int year, int month)
{
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : days[std::size_t(month - 1)];
}

// The end of a time's fraction of a second (".5") at `at`, or `at` when there is none; npos when
// the point stands without digits.
std::size_t FractionEnd(std::string_view text, std::size_t at)
{
    if (!At(text, at, '.'))
        return at;
    std::size_t end = at + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end > at + 1 ? end : std::string_view::npos;
}

// Whether the text is a time zone ("Z", "+09:00", "-05:30") or nothing.
bool IsZone(std::string_view text)
{
    if (text.empty() || text == "Z")
        return true;
    return text.size() == 6 && (text[0] == '+' || text[0] == '-') && At(text, 3, ':') &&
           InRange(Digits(text, 1, 2), 0, 14) && InRange(Digits(text, 4, 2), 0, 59);
}

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

// The code unit of an escape "_xHHHH_" at `at`, or -1 when none stands there.
int EscapeAt(std::string_view text, std::size_t at)
{
    if (at + 7 > text.size() || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_')
        return -1;
    int unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        if (!IsHex(text[i]))
            return -1;
        unit = unit * 16 + (text[i] <= '9' ? text[i] - '0' : (text[i] | 0x20) - 'a' + 10);
    }
    return unit;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace workbook_read_guards_cpp

namespace workbook_read {

namespace guards = workbook_read_guards_cpp;

void Damage(std::string detail)
{
    throw Refused{Refusal::Damaged, std::move(detail)};
}

void TooLarge(std::string detail)
{
    throw Refused{Refusal::TooLarge, std::move(detail)};
}

std::string CellText(std::string_view utf8)
{
    if (utf8.size() > kMaxCellCharacters) {
        std::size_t characters = 0;
        for (unsigned char c : utf8)
            characters += (c & 0xC0) != 0x80;
        if (characters > kMaxCellCharacters)
            Damage(std::to_string(kMaxCellCharacters) + " 文字より長いセルの文字列があります");
    }
    return std::string(utf8);
}

void AppendCellText(std::string& text, std::string_view run)
{
    text += run;
    if (text.size() > 4 * kMaxCellCharacters)
        CellText(text);
}

std::string DecodeEscapes(std::string_view utf8)
{
    using namespace guards;
    if (utf8.find("_x") == std::string_view::npos)
        return std::string(utf8);
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const int unit = EscapeAt(utf8, at);
        if (unit < 0) {
            text += utf8[at++];
            continue;
        }
        at += 7;
        char32_t c = char32_t(unit);
        // A character outside the basic plane is escaped as its two surrogates.
        if (unit >= 0xD800 && unit < 0xDC00) {
            const int low = EscapeAt(utf8, at);
            if (low < 0xDC00 || low > 0xDFFF) {
                AppendUtf8(text, 0xFFFD);
                continue;
            }
            at += 7;
            c = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            c = 0xFFFD;
        }
        AppendUtf8(text, c);
    }
    return text;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool ReadNumber(std::string_view written, double& number, const std::string& part)
{
    std::string_view text = Trimmed(written);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = end == text.data() + text.size();
    if (error == std::errc::result_out_of_range && whole)
        return false;
    if (error != std::errc() || !whole)
        Damage(part + ": 数でない数があります: " + std::string(text.substr(0, 40)));
    return std::isfinite(number);
}

std::optional<std::string> DateText(std::string_view iso)
{
    using namespace guards;
    const std::string_view text = Trimmed(iso);
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    if (year < 0 || !At(text, 4, '-') || !At(text, 7, '-') || !InRange(month, 1, 12) ||
        !InRange(day, 1, DaysInMonth(year, month)))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    std::size_t end = 10;
    if (At(text, end, 'T')) {
        hour = Digits(text, 11, 2);
        minute = Digits(text, 14, 2);
        second = Digits(text, 17, 2);
        if (!InRange(hour, 0, 23) || !At(text, 13, ':') || !InRange(minute, 0, 59) || !At(text, 16, ':') ||
            !InRange(second, 0, 59))
            return std::nullopt;
        end = FractionEnd(text, 19);
    }
    if (end == std::string_view::npos || !IsZone(text.substr(end)))
        return std::nullopt;
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return out;
}

void CellBudget::Spend(long long cells, std::size_t textBytes)
{
    m_keptBytes += cells * guards::kCellBytes;
    m_shownBytes += cells * static_cast<long long>(textBytes);
    if (m_keptBytes > guards::kMaxKeptBytes || m_shownBytes > guards::kMaxShownBytes)
        TooLarge();
}

void CellBudget::Hold(std::size_t bytes)
{
    m_keptBytes += static_cast<long long>(bytes);
    if (m_keptBytes > guards::kMaxKeptBytes)
        TooLarge();
}

void CellBudget::HoldText(SheetValue& value)
{
    if (value.SharedBytes() == 0)
        return;
    if (value == m_lastText) {
        value = m_lastText;
        return;
    }
    Hold(value.SharedBytes());
    m_lastText = value;
}

void PlaceCell(SheetWorksheet& sheet, CellBudget& budget, long long row, long long col, SheetValue value)
{
    if (row < 0 || col < 0 || row >= kSheetMaxRows || col >= kSheetMaxColumns)
        Damage("シートの外にセルがあります");
    budget.Spend(1, value.GetText().size());
    sheet.SetCell(int(row), int(col), std::move(value));
}

std::tuple<int, int, int, int> ReferenceArea(std::string_view reference)
{
    std::string plain;
    const std::size_t bang = reference.rfind('!');
    for (char ch : reference.substr(bang == std::string_view::npos ? 0 : bang + 1))
        if (ch != '$')
            plain += ch;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!ParseSheetAddress(plain, top, left, bottom, right))
        Damage("シートの外を指す参照があります: " + std::string(reference.substr(0, 40)));
    return {top, left, bottom, right};
}

ReadBudget::ReadBudget(std::function<void()> tick)
    : m_tick(std::move(tick)), m_allowedSteps(guards::kBaseSteps), m_allowedBytes(guards::kBaseBytes)
{
}

void ReadBudget::Step(std::uint64_t partBytes, long long steps)
{
    m_steps += steps;
    if (m_steps > m_allowedSteps || m_partsBytes + partBytes > m_allowedBytes)
        TooLarge();
    if (m_tick && m_steps >= m_nextTick) {
        m_nextTick = m_steps + kStepsPerTick;
        m_tick();
    }
}

void ReadBudget::EndPart(std::uint64_t partBytes)
{
    m_partsBytes += partBytes;
}

void ReadBudget::EarnCell(std::size_t textBytes)
{
    m_allowedSteps += guards::kStepsPerCell;
    m_allowedBytes += guards::kBytesPerCell + 2 * textBytes;
}

void ReadBudget::SpendSheet()
{
    Spend(guards::kStepsPerSheet);
}

void ReadBudget::SpendEmptyRow()
{
    Spend(guards::kStepsPerEmptyRow);
}

void ReadBudget::Spend(long long steps)
{
    m_steps += steps;
    if (m_steps > m_allowedSteps)
        TooLarge();
}

} // namespace workbook_read
