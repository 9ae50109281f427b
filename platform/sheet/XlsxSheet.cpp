#include "platform/sheet/XlsxSheet.h"

#include "platform/sheet/Workbook.h"
#include "platform/sheet/XlsxStrings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace xlsx_sheet_cpp {

using namespace workbook_read;

// A number no double holds (too large or too small for one, infinite, not a number) is kept as the
// text written for it, as the program that wrote it shows it.
SheetValue NumberValue(std::string_view written, const std::string& part)
{
    double number = 0;
    if (ReadNumber(written, number, part))
        return SheetValue::Number(number);
    return SheetValue::Text(CellText(Trimmed(written)));
}

// A date as "YYYY-MM-DD hh:mm:ss"; one that is none is kept as the text written for it, as a number
// no double holds is.
SheetValue DateValue(std::string_view written)
{
    const std::optional<std::string> date = DateText(written);
    return SheetValue::Text(date ? *date : CellText(Trimmed(written)));
}

unsigned long long StringIndex(std::string_view written, const std::string& part)
{
    const std::string_view text = Trimmed(written);
    unsigned long long index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size())
        Damage(part + ": 文字列の番号でない番号があります");
    return index;
}

SheetValue BooleanValue(std::string_view written, const std::string& part)
{
    const std::string_view text = Trimmed(written);
    if (text == "1" || text == "true")
        return SheetValue::Boolean(true);
    if (text == "0" || text == "false")
        return SheetValue::Boolean(false);
    Damage(part + ": 真偽値でない真偽値があります");
}

// A row's 0-based index by its number; none for a row without one or with a malformed one, which
// follows the row before. A number past what a long long holds lies past the sheet's last row, as
// surely as 1048577 does.
std::optional<long long> RowIndex(const std::optional<std::string>& written)
{
    if (!written)
        return std::nullopt;
    unsigned long long r = 0;
    const auto [end, error] = std::from_chars(written->data(), written->data() + written->size(), r);
    if (error == std::errc::result_out_of_range || (error == std::errc() && r > kSheetMaxRows))
        return kSheetMaxRows;
    if (error != std::errc() || r < 1)
        return std::nullopt;
    return static_cast<long long>(r) - 1;
}

// What a cell holds besides its type: its cached or stored value (<v>) and its inline text (<is>).
struct Written
{
    bool hasValue = false, hasInline = false;
    std::string value, inlineText;
};

} // namespace xlsx_sheet_cpp

void XlsxSheet::Read(const ZipPackage& zip, const ZipPackage::Entry& part)
{
    PartReader reader(zip, part, m_budget);
    while (reader.Next())
        if (reader.AtStart("sheetData"))
            ReadSheetData(reader);
    reader.Finish();
}

void XlsxSheet::ReadSheetData(PartReader& reader)
{
    for (int depth = 1; depth > 0 && reader.Next();) {
        if (reader.AtStart("row"))
            Row(reader);
        else if (reader.AtStart("c"))
            Cell(reader);
        else if (reader.Kind() == PartReader::Node::Start)
            ++depth;
        else if (reader.Kind() == PartReader::Node::End && reader.IsNamed("row"))
            EndRow();
        else if (reader.Kind() == PartReader::Node::End)
            --depth;
    }
}

// Empty rows cost what their bytes cost where they move down the sheet, as a writer's rows left
// empty do (a sheet has room for as many); one at or above a row read before, or past the sheet's
// last row, is padding, and costs what a row of a few cells costs.
void XlsxSheet::EndRow()
{
    if (!m_rowHasCells && (m_row <= m_lowestRow || m_row >= kSheetMaxRows))
        m_budget.SpendEmptyRow();
    m_lowestRow = std::max(m_lowestRow, m_row);
    m_rowHasCells = false;
}

void XlsxSheet::Row(PartReader& reader)
{
    m_row = xlsx_sheet_cpp::RowIndex(reader.Attribute("r")).value_or(m_row + 1);
    m_column = -1;
    m_rowHasCells = false;
}

void XlsxSheet::Cell(PartReader& reader)
{
    using namespace xlsx_sheet_cpp;
    const std::string type = reader.Attribute("t").value_or(std::string());
    const std::string reference = reader.Attribute("r").value_or(std::string());
    if (reference.empty()) {
        ++m_column;
    } else {
        const auto [top, left, bottom, right] = ReferenceArea(reference);
        if (top != bottom || left != right)
            Damage(reader.Name() + ": 範囲を指すセルがあります");
        m_row = top;
        m_column = left;
    }
    Written written;
    for (int depth = 1; depth > 0 && reader.Next();) {
        if (reader.AtStart("v")) {
            written.hasValue = true;
            reader.AppendText(written.value);
        } else if (reader.AtStart("is")) {
            written.hasInline = true;
            written.inlineText = XlsxStrings::ItemText(reader);
        } else if (reader.Kind() == PartReader::Node::Start) {
            reader.Skip();
        } else if (reader.Kind() == PartReader::Node::End) {
            --depth;
        }
    }
    const std::string& part = reader.Name();
    // An empty value is none (a formula whose result was never computed).
    if (type != "str" && Trimmed(written.value).empty())
        written.hasValue = false;
    if (type.empty() || type == "n") {
        if (written.hasValue)
            Place(part, NumberValue(written.value, part));
    } else if (type == "s") {
        if (written.hasValue) {
            const SheetValue* text = m_strings.Get(StringIndex(written.value, part));
            if (!text)
                Damage(part + ": 文字列表にない文字列を指すセルがあります");
            Place(part, *text, false);
        }
    } else if (type == "str" || type == "inlineStr") {
        if (written.hasInline)
            Place(part, SheetValue::Text(written.inlineText));
        else if (written.hasValue)
            Place(part, SheetValue::Text(CellText(DecodeEscapes(written.value))));
    } else if (type == "b") {
        if (written.hasValue)
            Place(part, BooleanValue(written.value, part));
    } else if (type == "d") {
        if (written.hasValue)
            Place(part, DateValue(written.value));
    } else if (type != "e") {
        Damage(part + ": 種類の分からないセルがあります: " + type.substr(0, 20));
    }
}

void XlsxSheet::Place(const std::string& part, SheetValue value, bool written)
{
    if (m_row < 0 || m_column < 0 || m_row >= kSheetMaxRows || m_column >= kSheetMaxColumns)
        workbook_read::Damage(part + ": シートの外にセルがあります");
    // A text of the string table was written, and paid for, there.
    m_budget.EarnCell(written ? value.GetText().size() : 0);
    if (written)
        m_cells.HoldText(value);
    m_rowHasCells = true;
    workbook_read::PlaceCell(m_target, m_cells, m_row, m_column, std::move(value));
}
