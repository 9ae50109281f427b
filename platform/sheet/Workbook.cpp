/*
 * Implements worksheets, ranges and the workbook. An address such as "A5:V5" is parsed to a
 * 0-based rectangle, and a range's SetValue writes each of its cells through SetCell. A sheet
 * keeps its values in one vector that is in order up to m_sorted; later writes are appended, and
 * Sorted merges them in before any read. Texts arrive as code page 932 and are held as UTF-8, and
 * the workbook counts texts whose conversion held the replacement sequence. A sheet name is
 * checked for its form and against the other sheets' names, ignoring ASCII case.
 */
#include "platform/sheet/Workbook.h"

#include "platform/afx/Cp932.h"
#include "platform/sheet/SheetError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace workbook_cpp {

// The sequence a converted text is searched for, to tell that its conversion had to substitute a
// character.
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// The first of the cells (in row order) at or after the position.
template <typename Cells>
auto CellAtOrAfter(Cells& cells, std::pair<int, int> position)
{
    // Only positions are compared, and the cells must already be in order, so callers pass the
    // result of Sorted().
    return std::lower_bound(cells.begin(), cells.end(), position,
                            [](const auto& held, const auto& key) { return held.first < key; });
}

// Counts every byte that is not a continuation byte (10xxxxxx), one per character: "Aé", three
// bytes, gives 2.
int Utf8Length(std::string_view s)
{
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Two sheet names are the same when they differ only in the case of ASCII letters.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only ASCII bytes are folded, so "sheet1" matches "SHEET1", while the bytes of a
        // multibyte character must match exactly.
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y))
            continue;
        if (x != y)
            return false;
    }
    return true;
}

// Letters to a 0-based column, digits to a 0-based row; advances pos.
bool ParseCell(std::string_view s, std::size_t& pos, int& row, int& column)
{
    long col = 0;
    std::size_t letters = 0;
    while (pos < s.size() && std::isalpha(static_cast<unsigned char>(s[pos]))) {
        // Letters count in base 26 with no zero digit: "A" is 1 and "AA" is 27. "XFD" gives 24*676
        // + 6*26 + 4 = 16384, which is column 16383, the sheet's last.
        col = col * 26 + (std::toupper(static_cast<unsigned char>(s[pos])) - 'A' + 1);
        ++pos;
        // Stopping at three letters and seven digits bounds the sums before the range check.
        if (++letters > 3)
            return false;
    }
    long r = 0;
    std::size_t digits = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        r = r * 10 + (s[pos] - '0');
        ++pos;
        if (++digits > 7)
            return false;
    }
    // "A0" fails on r < 1, and "XFE1" fails on col > kSheetMaxColumns.
    if (letters == 0 || digits == 0 || r < 1 || r > kSheetMaxRows || col > kSheetMaxColumns)
        return false;
    row = int(r - 1);
    column = int(col - 1);
    return true;
}

SheetError BadAddress(std::string_view address)
{
    CString message(u8"ｾﾙの範囲 \"");
    message += CString(address);
    message += CString(u8"\" はﾜｰｸｼｰﾄの中にありません。");
    return SheetError(message);
}

} // namespace workbook_cpp

// "C7" gives top = bottom = 6 and left = right = 2.
bool ParseSheetAddress(std::string_view address, int& top, int& left, int& bottom, int& right)
{
    std::size_t pos = 0;
    if (!workbook_cpp::ParseCell(address, pos, top, left))
        return false;
    if (pos == address.size()) {
        bottom = top;
        right = left;
        return true;
    }
    if (address[pos] != ':')
        return false;
    ++pos;
    if (!workbook_cpp::ParseCell(address, pos, bottom, right) || pos != address.size())
        return false;
    // A reversed rectangle such as "B2:A1" is refused.
    return bottom >= top && right >= left;
}

CString SheetWorksheet::Name() const
{
    return CString(Utf8ToCp932(m_name));
}

void SheetWorksheet::SetName(const CString& name)
{
    const std::string utf8 = Cp932ToUtf8(name.Bytes());
    const int length = workbook_cpp::Utf8Length(utf8);
    const bool badChar = utf8.find_first_of(":\\/?*[]") != std::string::npos;
    const bool badQuote = !utf8.empty() && (utf8.front() == '\'' || utf8.back() == '\'');
    if (length == 0 || length > 31 || badChar || badQuote ||
        utf8.find(workbook_cpp::kReplacementUtf8) != std::string::npos) {
        CString message(u8"ｼｰﾄ名 \"");
        message += name;
        message += CString(u8"\" は使えません。ｼｰﾄ名は1文字以上31文字以内で、: \\ / ? * [ ] を含まず、"
                           u8"先頭と末尾に ' のない名前にしてください。");
        throw SheetError(message);
    }
    // Sheets are counted from 1, as Sheet requires; this sheet is skipped, so it can take its own
    // name again or change only its case.
    for (int n = 1; n <= m_book->SheetCount(); ++n) {
        const SheetWorksheet& other = m_book->Sheet(n);
        if (&other != this && workbook_cpp::SameName(other.m_name, utf8)) {
            CString message(u8"ｼｰﾄ名 \"");
            message += name;
            message += CString(u8"\" は同じﾌﾞｯｸの別のｼｰﾄで使われています。");
            throw SheetError(message);
        }
    }
    m_name = utf8;
}

SheetRange SheetWorksheet::Range(const CString& address)
{
    int top, left, bottom, right;
    if (!ParseSheetAddress(address.Bytes(), top, left, bottom, right))
        throw workbook_cpp::BadAddress(address.Bytes());
    return SheetRange(*this, top, left, bottom, right);
}

const SheetValue& SheetWorksheet::Cell(int row, int column) const
{
    // A static is returned because the result is a reference that must outlive the call.
    static const SheetValue empty;
    // Pending writes are merged in first, so the binary search sees them.
    const Cells& cells = Sorted();
    const auto cell = workbook_cpp::CellAtOrAfter(cells, {row, column});
    return cell != cells.end() && cell->first == std::pair(row, column) ? cell->second : empty;
}

void SheetWorksheet::SetCell(int row, int column, SheetValue value)
{
    // The message gives the row and column counted from 1.
    if (row < 0 || column < 0 || row >= kSheetMaxRows || column >= kSheetMaxColumns)
        throw workbook_cpp::BadAddress(std::to_string(row + 1) + "," + std::to_string(column + 1));
    const std::pair position(row, column);
    const bool allSorted = m_sorted == m_cells.size();
    // Rewriting the last cell in place keeps the order: setting (3,2) twice in a row replaces the
    // value, and an empty value pops the cell.
    if (allSorted && !m_cells.empty() && m_cells.back().first == position) {
        if (value.IsEmpty())
            m_cells.pop_back();
        else
            m_cells.back().second = std::move(value);
        m_sorted = m_cells.size();
        return;
    }
    // With the last cell at (5,3), a write to (5,4) or (6,0) appends in order, while a write to
    // (5,1) waits.
    const bool inOrder = allSorted && (m_cells.empty() || m_cells.back().first < position);
    // Past the last cell an empty value has nothing to remove.
    if (inOrder && value.IsEmpty())
        return;
    // Anywhere else it waits, as other values out of order do, and removes its cell when the cells
    // are next looked at.
    m_cells.emplace_back(position, std::move(value));
    if (inOrder)
        m_sorted = m_cells.size();
}

const SheetWorksheet::Cells& SheetWorksheet::Sorted() const
{
    if (m_sorted == m_cells.size())
        return m_cells;
    // Stable sorting and merging keep equal positions in the order they were set: the last one set
    // is what the position holds, and an empty one leaves it empty.
    const auto byPosition = [](const auto& a, const auto& b) { return a.first < b.first; };
    const auto middle = m_cells.begin() + std::ptrdiff_t(m_sorted);
    // The pending writes are sorted stably, and inplace_merge puts equal elements of the ordered
    // part before those of the pending part, so in each run of one position the latest write comes
    // last.
    std::stable_sort(middle, m_cells.end(), byPosition);
    std::inplace_merge(m_cells.begin(), middle, m_cells.end(), byPosition);
    auto kept = m_cells.begin();
    for (auto cell = m_cells.begin(); cell != m_cells.end();) {
        auto last = cell;
        while (++cell != m_cells.end() && cell->first == last->first)
            last = cell;
        // When the latest write to a position is empty, the whole run is dropped.
        if (last->second.IsEmpty())
            continue;
        // The guard keeps a cell from being moved onto itself.
        if (kept != last)
            *kept = std::move(*last);
        ++kept;
    }
    m_cells.erase(kept, m_cells.end());
    m_sorted = m_cells.size();
    return m_cells;
}

int SheetWorksheet::RowCount() const
{
    const Cells& cells = Sorted();
    // The cells are in order, so the last one holds the highest row.
    return cells.empty() ? 0 : cells.back().first.first + 1;
}

int SheetWorksheet::ColumnCount(int row) const
{
    // The last cell before the next row's first.
    const Cells& cells = Sorted();
    // Given cells (2,0), (2,5) and (4,1), row 2 finds (4,1), and the cell before it, (2,5), gives
    // 6. Row 3 finds the same pair, but (2,5) lies in row 2, so it gives 0.
    const auto next = workbook_cpp::CellAtOrAfter(cells, {row + 1, 0});
    if (next == cells.begin())
        return 0;
    const auto& [position, value] = *std::prev(next);
    return position.first == row ? position.second + 1 : 0;
}

void SheetRange::SetValue(const SheetValue& value)
{
    // Each cell gets a copy; a long text shares one block among all of them.
    for (int r = m_top; r <= m_bottom; ++r)
        for (int c = m_left; c <= m_right; ++c)
            m_sheet->SetCell(r, c, value);
}

void SheetRange::SetValue(const CString& text)
{
    // The text is converted once, so a range whose text needed replacements counts once.
    SetValue(SheetValue::Text(m_sheet->Book().CellText(text)));
}

void SheetRange::SetValue(double number)
{
    SetValue(SheetValue::Number(number));
}

void SheetRange::SetValue(const std::vector<CString>& row)
{
    if (Rows() != 1 || std::size_t(Columns()) != row.size())
        throw SheetError(CString(u8"ｾﾙの範囲と値の数が合いません。"));
    for (std::size_t i = 0; i < row.size(); ++i)
        m_sheet->SetCell(m_top, m_left + int(i), SheetValue::Text(m_sheet->Book().CellText(row[i])));
}

const SheetValue& SheetRange::Value() const
{
    return m_sheet->Cell(m_top, m_left);
}

CString SheetRange::Text() const
{
    return SheetCellText(Value());
}

std::string SheetNumberText(double number)
{
    if (std::isnan(number) || std::isinf(number))
        return std::isnan(number) ? "NaN" : number < 0 ? "-Infinity" : "Infinity";
    // Whole numbers as plain digits, as far as a double holds them exactly.
    if (number == std::floor(number) && std::fabs(number) < 9007199254740992.0) {
        char digits[32];
        // Negative zero prints as "0", not "-0".
        std::snprintf(digits, sizeof digits, "%.0f", number == 0 ? 0.0 : number);
        return digits;
    }
    // Otherwise the shortest text that reads back as the same number: 1.5, 0.3, 1e20.
    char text[64];
    // std::to_chars with no format gives the shortest text that reads back as the same double.
    const auto result = std::to_chars(text, text + sizeof text, number);
    std::string shortest(text, result.ptr);
    const std::size_t e = shortest.find('e');
    if (e != std::string::npos) {
        // The exponent loses its sign and leading zeros, with "-" put back: "1e+20" becomes
        // "1e20", and "1e-07" becomes "1e-7".
        std::string exponent = shortest.substr(e + 1);
        const bool negative = !exponent.empty() && exponent[0] == '-';
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-'))
            exponent.erase(0, 1);
        while (exponent.size() > 1 && exponent[0] == '0')
            exponent.erase(0, 1);
        shortest = shortest.substr(0, e + 1) + (negative ? "-" : "") + exponent;
    }
    return shortest;
}

CString SheetCellText(const SheetValue& value, int* replaced)
{
    switch (value.GetKind()) {
    case SheetValue::Kind::Text: {
        int count = 0;
        CString text(Utf8ToCp932(value.GetText(), count));
        if (replaced)
            *replaced += count;
        return text;
    }
    case SheetValue::Kind::Number: return CString(SheetNumberText(value.GetNumber()));
    // Any nonzero number in a Boolean gives "TRUE"; Boolean itself stores only 1 or 0.
    case SheetValue::Kind::Boolean: return CString(value.GetNumber() != 0 ? "TRUE" : "FALSE");
    case SheetValue::Kind::Empty: break;
    }
    return CString();
}

SheetWorkbook::SheetWorkbook(int sheetCount)
{
    for (int i = 1; i <= sheetCount; ++i)
        AddSheet("Sheet" + std::to_string(i));
}

SheetWorksheet& SheetWorkbook::Sheet(int n)
{
    // Delegates to the const overload, so the bounds check lives in one place.
    return const_cast<SheetWorksheet&>(std::as_const(*this).Sheet(n));
}

const SheetWorksheet& SheetWorkbook::Sheet(int n) const
{
    if (n < 1 || n > SheetCount()) {
        CString message;
        message.Format("%d", n);
        throw SheetError(CString(u8"ﾜｰｸｼｰﾄ ") + message + CString(u8" はありません。"));
    }
    // The deque keeps references to sheets valid as AddSheet appends, which SheetRange's sheet
    // pointer needs.
    return m_sheets[std::size_t(n - 1)];
}

SheetWorksheet& SheetWorkbook::AddSheet(const std::string& utf8Name)
{
    // The sheet points back at this workbook, which is why the workbook cannot be copied or moved.
    SheetWorksheet& sheet = m_sheets.emplace_back(*this);
    // The name is set directly, without the checks SetName makes.
    sheet.m_name = utf8Name;
    return sheet;
}

std::string SheetWorkbook::CellText(const CString& text)
{
    std::string utf8 = Cp932ToUtf8(text.Bytes());
    // A text counts once, however many replacements it holds.
    if (utf8.find(workbook_cpp::kReplacementUtf8) != std::string::npos)
        ++m_replacedTexts;
    return utf8;
}
