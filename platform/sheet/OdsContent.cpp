#include "platform/sheet/OdsContent.h"

#include "platform/sheet/PartReader.h"
#include "platform/sheet/Workbook.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace ods_content_cpp {

using namespace workbook_read;

constexpr std::string_view kTableNs = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view kOfficeNs = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kTextNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

// Counting stops just past the sheet's edge, so no repetition can make a count overflow.
constexpr long long kPastRows = kSheetMaxRows + 1LL, kPastColumns = kSheetMaxColumns + 1LL;

// A count written in an attribute; 1 when absent or malformed, at most `most`.
long long Count(const std::optional<std::string>& written, long long most)
{
    long long n = 0;
    if (!written || std::from_chars(written->data(), written->data() + written->size(), n).ec != std::errc())
        return 1;
    return n > 0 ? std::min(n, most) : 1;
}

bool IsErrorText(const SheetValue& value)
{
    constexpr std::array<std::string_view, 7> errors = {"#DIV/0!", "#N/A",  "#NAME?", "#NULL!",
                                                        "#NUM!",   "#REF!", "#VALUE!"};
    return value.GetKind() == SheetValue::Kind::Text &&
           std::find(errors.begin(), errors.end(), value.GetText()) != errors.end();
}

class TableReader
{
public:
    TableReader(const ZipPackage& zip, const ZipPackage::Entry& content, SheetWorkbook& book, ReadBudget& budget)
        : m_budget(budget), m_reader(zip, content, budget), m_book(book)
    {
    }

    void Read()
    {
        while (Next()) {
            if (m_reader.Kind() == PartReader::Node::End && m_reader.NamespaceUri() == kTableNs)
                EndElement();
            else if (m_reader.Kind() == PartReader::Node::Start && m_reader.NamespaceUri() == kTableNs)
                StartElement();
        }
        m_reader.Finish();
    }

private:
    bool Next() { return m_reader.Next(); }

    void StartElement()
    {
        const std::string_view name = m_reader.LocalName();
        if (name == "table") {
            if (m_sheet)
                Damage("content.xml: 表の中に表があります");
            m_budget.SpendSheet();
            m_sheet = &m_book.AddSheet(m_reader.Attribute("name", kTableNs).value_or(""));
            m_row = 0;
        } else if (name == "table-row") {
            m_rowRepeat = Count(m_reader.Attribute("number-rows-repeated", kTableNs), kPastRows);
            m_column = 0;
        } else if (name == "table-cell" || name == "covered-table-cell") {
            Cell();
        }
    }

    void EndElement()
    {
        if (m_reader.LocalName() == "table")
            m_sheet = nullptr;
        else if (m_reader.LocalName() == "table-row")
            m_row = std::min(m_row + m_rowRepeat, kPastRows);
    }

    // A cell, repeated over its columns and its row's repetitions; a covered cell (under a merged
    // one) takes its place like any other.
    void Cell()
    {
        const long long columns = Count(m_reader.Attribute("number-columns-repeated", kTableNs), kPastColumns);
        const std::string type = m_reader.Attribute("value-type", kOfficeNs).value_or("");
        if (!m_sheet || m_column + columns > kSheetMaxColumns || (!type.empty() && m_row + m_rowRepeat > kSheetMaxRows))
            Damage("content.xml: シートの外にセルがあります");
        // Asked before the text moves the reader on.
        const bool formula = type == "string" && m_reader.Attribute("formula", kTableNs).has_value();
        SheetValue value = Value(type);
        // An error holds no value: a formula's, which some programs write as the text it shows, and
        // that of a value its type cannot hold (a number no double holds), shown as its error.
        if ((formula || type != "string") && IsErrorText(value))
            value = {};
        if (!value.IsEmpty()) {
            m_budget.EarnCell(value.GetText().size());
            // The whole block is paid for before its first cell: a long text repeated far is
            // refused at once. Its cells share the text.
            m_cells.HoldText(value);
            m_cells.Spend(m_rowRepeat * columns, value.GetText().size());
            for (long long r = m_row; r < m_row + m_rowRepeat; ++r)
                for (long long c = m_column; c < m_column + columns; ++c)
                    m_sheet->SetCell(int(r), int(c), value);
        }
        m_column = std::min(m_column + columns, kPastColumns);
    }

    SheetValue Value(const std::string& type)
    {
        if (type.empty())
            return {};
        if (type == "boolean")
            return SheetValue::Boolean(m_reader.Attribute("boolean-value", kOfficeNs) == "true");
        // A number no double holds (past the largest, infinite, not a number) and a date that is
        // none are read as the text the cell shows.
        if (type == "float" || type == "percentage" || type == "currency") {
            double number = 0;
            if (ReadNumber(m_reader.Attribute("value", kOfficeNs).value_or(""), number, "content.xml"))
                return SheetValue::Number(number);
        } else if (type == "date") {
            if (auto date = DateText(m_reader.Attribute("date-value", kOfficeNs).value_or("")))
                return SheetValue::Text(*date);
        }
        if (type == "string")
            if (const auto text = m_reader.Attribute("string-value", kOfficeNs))
                return SheetValue::Text(CellText(*text));
        // Texts, and times or other values as the cell shows them.
        return SheetValue::Text(CellText(ShownText()));
    }

    // The paragraphs of the cell the reader stands on, one line each, to the cell's end; a
    // comment is no part of it.
    std::string ShownText()
    {
        std::string text;
        int paragraphs = 0;
        while (Next() && m_reader.Kind() != PartReader::Node::End) {
            if (m_reader.Kind() != PartReader::Node::Start)
                continue;
            if (m_reader.NamespaceUri() == kTextNs && m_reader.LocalName() == "p") {
                if (paragraphs++)
                    AppendCellText(text, "\n");
                ParagraphText(text);
            } else {
                Skip();
            }
        }
        return text;
    }

    // The text of the paragraph the reader stands on, to its end, added to `text`: runs of spaces,
    // tabs and line breaks as the elements that stand for them say; notes and comments are left out.
    void ParagraphText(std::string& text)
    {
        for (int depth = 1; depth > 0 && Next();) {
            const PartReader::Node node = m_reader.Kind();
            if (node == PartReader::Node::Text) {
                AppendCellText(text, m_reader.Text());
            } else if (node == PartReader::Node::End) {
                --depth;
            } else if (node == PartReader::Node::Start) {
                const bool inText = m_reader.NamespaceUri() == kTextNs;
                const std::string_view name = m_reader.LocalName();
                if (inText && name == "s") {
                    const long long spaces = Count(m_reader.Attribute("c", kTextNs), 4 * kMaxCellCharacters + 1);
                    AppendCellText(text, std::string(std::size_t(spaces), ' '));
                    Skip();
                } else if (inText && name == "tab") {
                    AppendCellText(text, "\t");
                    Skip();
                } else if (inText && name == "line-break") {
                    AppendCellText(text, "\n");
                    Skip();
                } else if (name == "annotation" || (inText && name == "note")) {
                    Skip();
                } else {
                    ++depth;
                }
            }
        }
    }

    void Skip() { m_reader.Skip(); }

    ReadBudget& m_budget;
    PartReader m_reader;
    SheetWorkbook& m_book;
    CellBudget m_cells;
    SheetWorksheet* m_sheet = nullptr;
    long long m_row = 0, m_rowRepeat = 1, m_column = 0;
};

} // namespace ods_content_cpp

void workbook_read::ReadOdsContent(const ZipPackage& zip, const ZipPackage::Entry& content, SheetWorkbook& book,
                                   ReadBudget& budget)
{
    ods_content_cpp::TableReader(zip, content, book, budget).Read();
}
