// Reading a workbook (.xlsx or .ods) into a SheetWorkbook. The zip is read once, by the reader's
// own walk of its directory, and only the parts that walk checked are read: an .ods file's content
// by the reader itself, an .xlsx file's workbook, sheets and strings by liborcus from a package made
// of those checked parts alone (see XlsxPackage). liborcus is given what it dereferences without
// asking (styles, a reference resolver) and a formula interface (formula cells would vanish without
// one; their cached results are taken); it drops inline-string cells, which are put in place from
// the reader's own scan of the sheet parts.
#include "platform/sheet/OdsContent.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/XlsxPackage.h"
#include "platform/sheet/ZipPackage.h"

#include <QFile>
#include <QString>

#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace workbook_reader_cpp {

using namespace workbook_read;
namespace iface = orcus::spreadsheet::iface;
using orcus::spreadsheet::col_t;
using orcus::spreadsheet::row_t;

SheetError ReadFailure(const QString& path, Refusal why, const char* detail = "")
{
    CString message(u8"ﾌｧｲﾙ \"");
    message += FromQString(path);
    switch (why) {
    case Refusal::NotWorkbook: message += CString(u8"\" はﾜｰｸﾌﾞｯｸ(.xlsx, .ods)ではありません。"); break;
    case Refusal::TooLarge: message += CString(u8"\" は大きすぎるため読み込めません。"); break;
    case Refusal::Damaged: message += CString(u8"\" は壊れているため読み込めません。"); break;
    }
    if (*detail)
        // The reasons are UTF-8: the library's and Qt's texts (translated ones too) and part names.
        message += FromQString(QString::fromUtf8("\n(" + std::string(detail) + ")"));
    return SheetError(message);
}

// Built when the program starts, for a refusal that cannot be built when it is needed.
const SheetError kUnreadableWorkbook(CString(u8"ﾜｰｸﾌﾞｯｸは壊れているか大きすぎるため読み込めません。"));

// The refusal, or when building it fails (memory has run out), the one prepared before.
SheetError Refuse(const QString& path, Refusal why, const char* detail, const SheetError& prepared) noexcept
{
    try {
        return ReadFailure(path, why, detail);
    } catch (...) {
        return prepared;
    }
}

SheetError PrepareRefusal(const QString& path) noexcept
{
    try {
        return ReadFailure(path, Refusal::Damaged);
    } catch (...) {
        return kUnreadableWorkbook;
    }
}


class SharedStrings : public iface::import_shared_strings
{
public:
    std::size_t append(std::string_view s) override
    {
        m_strings.push_back(CellText(s));
        return m_strings.size() - 1;
    }
    std::size_t add(std::string_view s) override { return append(s); }
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                                orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override
    {
    }
    void append_segment(std::string_view s) override
    {
        m_segments.append(s);
        if (m_segments.size() > 4 * kMaxCellCharacters)
            CellText(m_segments);
    }
    std::size_t commit_segments() override
    {
        const std::size_t index = append(m_segments);
        m_segments.clear();
        return index;
    }
    const std::string* Get(std::size_t index) const { return index < m_strings.size() ? &m_strings[index] : nullptr; }

private:
    std::vector<std::string> m_strings;
    std::string m_segments;
};

// Formatting is of no interest here; the ODS reader needs the interface to exist.
class NoStyles : public iface::import_styles
{
    using color = orcus::spreadsheet::color_elem_t;
    using dir = orcus::spreadsheet::border_direction_t;

public:
    void set_font_count(std::size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(orcus::spreadsheet::underline_t) override {}
    void set_font_underline_width(orcus::spreadsheet::underline_width_t) override {}
    void set_font_underline_mode(orcus::spreadsheet::underline_mode_t) override {}
    void set_font_underline_type(orcus::spreadsheet::underline_type_t) override {}
    void set_font_underline_color(color, color, color, color) override {}
    void set_font_color(color, color, color, color) override {}
    void set_strikethrough_style(orcus::spreadsheet::strikethrough_style_t) override {}
    void set_strikethrough_type(orcus::spreadsheet::strikethrough_type_t) override {}
    void set_strikethrough_width(orcus::spreadsheet::strikethrough_width_t) override {}
    void set_strikethrough_text(orcus::spreadsheet::strikethrough_text_t) override {}
    std::size_t commit_font() override { return 0; }
    void set_fill_count(std::size_t) override {}
    void set_fill_pattern_type(orcus::spreadsheet::fill_pattern_t) override {}
    void set_fill_fg_color(color, color, color, color) override {}
    void set_fill_bg_color(color, color, color, color) override {}
    std::size_t commit_fill() override { return 0; }
    void set_border_count(std::size_t) override {}
    void set_border_style(dir, orcus::spreadsheet::border_style_t) override {}
    void set_border_color(dir, color, color, color, color) override {}
    void set_border_width(dir, double, orcus::length_unit_t) override {}
    std::size_t commit_border() override { return 0; }
    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    std::size_t commit_cell_protection() override { return 0; }
    void set_number_format_count(std::size_t) override {}
    void set_number_format_identifier(std::size_t) override {}
    void set_number_format_code(std::string_view) override {}
    std::size_t commit_number_format() override { return 0; }
    void set_cell_xf_count(std::size_t) override {}
    void set_cell_style_xf_count(std::size_t) override {}
    void set_dxf_count(std::size_t) override {}
    void set_xf_font(std::size_t) override {}
    void set_xf_fill(std::size_t) override {}
    void set_xf_border(std::size_t) override {}
    void set_xf_protection(std::size_t) override {}
    void set_xf_number_format(std::size_t) override {}
    void set_xf_style_xf(std::size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(orcus::spreadsheet::hor_alignment_t) override {}
    void set_xf_vertical_alignment(orcus::spreadsheet::ver_alignment_t) override {}
    std::size_t commit_cell_xf() override { return 0; }
    std::size_t commit_cell_style_xf() override { return 0; }
    std::size_t commit_dxf() override { return 0; }
    void set_cell_style_count(std::size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(std::size_t) override {}
    void set_cell_style_builtin(std::size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    std::size_t commit_cell_style() override { return 0; }
};

// A reference as the sheet parts write it ("Sheet1!$A$1:$B$2"); A1 when it is malformed.
class Resolver : public iface::import_reference_resolver
{
public:
    orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override
    {
        const auto range = resolve_range(address);
        return range.first;
    }
    orcus::spreadsheet::src_range_t resolve_range(std::string_view address) override
    {
        const auto [top, left, bottom, right] = ReferenceArea(address);
        return {{0, top, left}, {0, bottom, right}};
    }
};

class Sheet;

class Formula : public iface::import_formula
{
public:
    explicit Formula(Sheet& sheet) : m_sheet(sheet) {}
    void set_position(row_t row, col_t col) override
    {
        m_row = row;
        m_col = col;
        m_value = SheetValue();
    }
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override { m_value = SheetValue::Text(CellText(value)); }
    void set_result_value(double value) override { m_value = SheetValue::Number(value); }
    void set_result_bool(bool value) override { m_value = SheetValue::Boolean(value); }
    void set_result_empty() override { m_value = SheetValue(); }
    void commit() override;

private:
    Sheet& m_sheet;
    row_t m_row = 0;
    col_t m_col = 0;
    SheetValue m_value;
};

// The cached results of an array formula, taken as the cells' values like any formula's. Their
// positions count from the range's first cell.
class ArrayFormula : public iface::import_array_formula
{
public:
    explicit ArrayFormula(Sheet& sheet) : m_sheet(sheet) {}
    void set_range(const orcus::spreadsheet::range_t& range) override { m_first = range.first; }
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
    void set_result_string(row_t row, col_t col, std::string_view value) override;
    void set_result_value(row_t row, col_t col, double value) override;
    void set_result_bool(row_t row, col_t col, bool value) override;
    void set_result_empty(row_t, col_t) override {}
    void commit() override {}

private:
    void Set(row_t row, col_t col, SheetValue value);

    Sheet& m_sheet;
    orcus::spreadsheet::address_t m_first{0, 0};
};

class Sheet : public iface::import_sheet
{
public:
    Sheet(SheetWorksheet& target, const SharedStrings& strings, CellBudget& budget)
        : m_target(target), m_strings(strings), m_budget(budget), m_formula(*this), m_arrayFormula(*this)
    {
    }

    iface::import_formula* get_formula() override { return &m_formula; }
    iface::import_array_formula* get_array_formula() override { return &m_arrayFormula; }
    void set_auto(row_t row, col_t col, std::string_view s) override { Set(row, col, SheetValue::Text(CellText(s))); }
    void set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t sindex) override
    {
        m_pendingStrings.push_back({row, col, sindex});
    }
    void set_value(row_t row, col_t col, double value) override { Set(row, col, SheetValue::Number(value)); }
    void set_bool(row_t row, col_t col, bool value) override { Set(row, col, SheetValue::Boolean(value)); }
    void set_date_time(row_t row, col_t col, int year, int month, int day, int hour, int minute, double second) override
    {
        char text[64];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, int(second));
        Set(row, col, SheetValue::Text(text));
    }
    void set_format(row_t, col_t, std::size_t) override {}
    void set_format(row_t, col_t, row_t, col_t, std::size_t) override {}
    void fill_down_cells(row_t srcRow, col_t srcCol, row_t rangeSize) override
    {
        const SheetValue value = m_target.Cell(srcRow, srcCol);
        for (long long r = 1; r <= rangeSize; ++r)
            Set(static_cast<long long>(srcRow) + r, srcCol, value);
    }
    orcus::spreadsheet::range_size_t get_sheet_size() const override { return {kSheetMaxRows, kSheetMaxColumns}; }

    void Set(long long row, long long col, SheetValue value)
    {
        PlaceCell(m_target, m_budget, row, col, std::move(value));
    }

    // Strings are resolved once the whole file has been read, whatever order its parts came in.
    void ResolveStrings()
    {
        for (const auto& [row, col, index] : m_pendingStrings) {
            const std::string* text = m_strings.Get(index);
            if (!text)
                Damage("string index out of range");
            Set(row, col, SheetValue::Text(*text));
        }
        m_pendingStrings.clear();
    }

private:
    SheetWorksheet& m_target;
    const SharedStrings& m_strings;
    CellBudget& m_budget;
    Formula m_formula;
    ArrayFormula m_arrayFormula;
    std::vector<std::tuple<row_t, col_t, std::size_t>> m_pendingStrings;
};

void Formula::commit()
{
    m_sheet.Set(m_row, m_col, m_value);
}

void ArrayFormula::Set(row_t row, col_t col, SheetValue value)
{
    m_sheet.Set(static_cast<long long>(m_first.row) + row, static_cast<long long>(m_first.column) + col,
                std::move(value));
}

void ArrayFormula::set_result_string(row_t row, col_t col, std::string_view value)
{
    Set(row, col, SheetValue::Text(CellText(value)));
}

void ArrayFormula::set_result_value(row_t row, col_t col, double value)
{
    Set(row, col, SheetValue::Number(value));
}

void ArrayFormula::set_result_bool(row_t row, col_t col, bool value)
{
    Set(row, col, SheetValue::Boolean(value));
}

class Factory : public iface::import_factory
{
public:
    Factory(SheetWorkbook& book, CellBudget& budget) : m_book(book), m_budget(budget) {}

    iface::import_shared_strings* get_shared_strings() override { return &m_strings; }
    iface::import_styles* get_styles() override { return &m_styles; }
    iface::import_reference_resolver* get_reference_resolver(orcus::spreadsheet::formula_ref_context_t) override
    {
        return &m_resolver;
    }
    iface::import_sheet* append_sheet(orcus::spreadsheet::sheet_t, std::string_view name) override
    {
        SheetWorksheet& target = m_book.AddSheet(std::string(name));
        m_sheets.push_back(std::make_unique<Sheet>(target, m_strings, m_budget));
        m_names.emplace_back(name);
        return m_sheets.back().get();
    }
    iface::import_sheet* get_sheet(std::string_view name) override
    {
        for (std::size_t i = 0; i < m_names.size(); ++i)
            if (m_names[i] == name)
                return m_sheets[i].get();
        return nullptr;
    }
    iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t index) override
    {
        return index >= 0 && std::size_t(index) < m_sheets.size() ? m_sheets[std::size_t(index)].get() : nullptr;
    }
    void finalize() override
    {
        for (auto& sheet : m_sheets)
            sheet->ResolveStrings();
    }

private:
    SheetWorkbook& m_book;
    SharedStrings m_strings;
    NoStyles m_styles;
    Resolver m_resolver;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
    std::vector<std::string> m_names;
    CellBudget& m_budget;
};


// Puts the inline-string cells found beside liborcus into their sheets.
void PlaceInlineCells(SheetWorkbook& book, CellBudget& budget, const XlsxPackage& package)
{
    for (int n = 1; n <= book.SheetCount(); ++n) {
        SheetWorksheet& sheet = book.Sheet(n);
        const auto cells = package.inlineCells.find(sheet.NameUtf8());
        if (cells == package.inlineCells.end())
            continue;
        for (const XlsxPackage::InlineCell& cell : cells->second)
            PlaceCell(sheet, budget, cell.row, cell.column, SheetValue::Text(cell.text));
    }
}

std::unique_ptr<SheetWorkbook> ReadXlsx(const ZipPackage& zip)
{
    const XlsxPackage checked = XlsxPackage::Check(zip);
    auto book = std::make_unique<SheetWorkbook>(0);
    CellBudget budget;
    Factory factory(*book, budget);
    orcus::orcus_xlsx reader(&factory);
    reader.read_stream(checked.package);
    PlaceInlineCells(*book, budget, checked);
    return book;
}

std::unique_ptr<SheetWorkbook> ReadOds(const ZipPackage& zip, const ZipPackage::Entry& content)
{
    auto book = std::make_unique<SheetWorkbook>(0);
    ReadOdsContent(zip, content, *book);
    return book;
}

std::unique_ptr<SheetWorkbook> ReadWorkbook(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Refused{Refusal::NotWorkbook, file.errorString().toStdString()};
    if (file.size() > kMaxFileBytes)
        TooLarge();
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        Damage(file.errorString().toStdString());

    const auto zip = ZipPackage::Open(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!zip)
        throw Refused{Refusal::NotWorkbook, {}};
    std::uint64_t total = 0;
    for (const auto& [name, entry] : zip->Entries())
        if (entry.unpacked > kMaxPartBytes || (total += entry.unpacked) > kMaxUnpackedBytes)
            TooLarge();
    std::unique_ptr<SheetWorkbook> book;
    if (XlsxPackage::IsPackage(*zip))
        book = ReadXlsx(*zip);
    else if (const ZipPackage::Entry* content = zip->Find("content.xml"))
        book = ReadOds(*zip, *content);
    else
        throw Refused{Refusal::NotWorkbook, {}};
    // A workbook always has a sheet.
    if (book->SheetCount() == 0)
        Damage("no sheet");
    return book;
}

} // namespace workbook_reader_cpp

std::unique_ptr<SheetWorkbook> SheetWorkbook::Open(const QString& path)
{
    using namespace workbook_reader_cpp;
    // Every failure ends in the reader's refusal, whatever threw: the refusal is prepared before
    // reading, as building it may fail when memory has run out.
    const SheetError prepared = PrepareRefusal(path);
    try {
        return ReadWorkbook(path);
    } catch (const Refused& refused) {
        throw Refuse(path, refused.why, refused.detail.c_str(), prepared);
    } catch (const std::exception& e) {
        throw Refuse(path, Refusal::Damaged, e.what(), prepared);
    } catch (...) {
        throw Refuse(path, Refusal::Damaged, "", prepared);
    }
}
