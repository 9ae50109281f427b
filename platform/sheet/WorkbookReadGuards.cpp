#include "platform/sheet/WorkbookReadGuards.h"

#include "platform/sheet/Workbook.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace workbook_read_guards_cpp {

using namespace workbook_read;

// What the cells read may cost, far more than any workbook of this program needs: a few bytes of
// XML can ask for much more (repetitions, one long text in many cells) and would take gigabytes.
constexpr long long kMaxCellBytes = 512LL << 20;
// A cell as the sheet keeps it (value and map node), and the text beyond what fits in the value.
constexpr long long kCellBytes = 96;
// What reading XML may cost besides what its cells earn: about a second of the XML reader.
constexpr long long kBaseSteps = 8LL << 20;
constexpr std::uint64_t kBaseBytes = 64ULL << 20;
// What a cell earns: a little more than it costs to read. A spreadsheet program's .xlsx spends
// six or seven steps on a cell with its attributes and its .ods about as many with the empty cells
// around it (whose styled runs the base allowance takes); bytes: about 150 around a text cell,
// plus its text, written out twice over where characters are escaped.
constexpr long long kStepsPerCell = 8;
constexpr std::uint64_t kBytesPerCell = 160;
// A sheet's cost in steps: its reading and keeping weigh more than a cell's, and a few bytes of
// XML must not make millions of them.
constexpr long long kStepsPerSheet = 4096;
// An empty row is charged as a row of cells, so that empty rows beside real cells are paid for by
// little more than the base allowance.
constexpr long long kStepsPerEmptyRow = 4 * kStepsPerCell;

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
    if (error != std::errc() || !whole || !std::isfinite(number))
        Damage(part + ": 数でない数があります: " + std::string(text.substr(0, 40)));
    return true;
}

std::string DateText(std::string_view iso, const std::string& part)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    const std::string text(iso.substr(0, 64));
    const int fields = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%lf", &year, &month, &day, &hour, &minute, &second);
    if (fields != 3 && fields != 6)
        Damage(part + ": 日付でない日付があります: " + text.substr(0, 40));
    char out[64];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, int(second));
    return out;
}

void CellBudget::Spend(long long cells, std::size_t textBytes)
{
    m_bytes += cells * (guards::kCellBytes + (textBytes > 15 ? static_cast<long long>(textBytes) + 1 : 0));
    if (m_bytes > guards::kMaxCellBytes)
        TooLarge();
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

ReadBudget::ReadBudget() : m_allowedSteps(guards::kBaseSteps), m_allowedBytes(guards::kBaseBytes) {}

void ReadBudget::Step(std::uint64_t partBytes, long long steps)
{
    m_steps += steps;
    if (m_steps > m_allowedSteps || m_partsBytes + partBytes > m_allowedBytes)
        TooLarge();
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
