#include "platform/sheet/XlsxSheet.h"

#include "platform/sheet/Workbook.h"
#include "platform/sheet/XlsxStrings.h"

#include <charconv>
#include <string>
#include <string_view>
#include <utility>

namespace xlsx_sheet_cpp {

using namespace workbook_read;

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A number too large or too small for a double is kept as the text it shows, as a spreadsheet
// program shows it.
SheetValue NumberValue(std::string_view written, const std::string& part)
{
    double number = 0;
    if (ReadNumber(written, number, part))
        return SheetValue::Number(number);
    return SheetValue::Text(CellText(Trimmed(written)));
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
        if (reader.AtStart(u"sheetData"))
            ReadSheetData(reader);
    reader.Finish();
}

void XlsxSheet::ReadSheetData(PartReader& reader)
{
    for (int depth = 1; depth > 0 && reader.Next();) {
        const auto token = reader.Xml().tokenType();
        if (reader.AtStart(u"row"))
            Row(reader);
        else if (reader.AtStart(u"c"))
            Cell(reader);
        else if (token == QXmlStreamReader::StartElement)
            ++depth;
        else if (token == QXmlStreamReader::EndElement && reader.Xml().name() != u"row")
            --depth;
    }
}

void XlsxSheet::Row(PartReader& reader)
{
    bool ok = false;
    const long long r = reader.Xml().attributes().value("r").toLongLong(&ok);
    m_row = ok && r >= 1 ? r - 1 : m_row + 1;
    m_column = -1;
}

void XlsxSheet::Cell(PartReader& reader)
{
    using namespace xlsx_sheet_cpp;
    QXmlStreamReader& xml = reader.Xml();
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString type = attributes.value("t").toString();
    const QStringView reference = attributes.value("r");
    if (reference.isEmpty()) {
        ++m_column;
    } else {
        const auto [top, left, bottom, right] = ReferenceArea(reference.toString().toStdString());
        if (top != bottom || left != right)
            Damage(reader.Name() + ": 範囲を指すセルがあります");
        m_row = top;
        m_column = left;
    }
    Written written;
    for (int depth = 1; depth > 0 && reader.Next();) {
        if (reader.AtStart(u"v")) {
            written.hasValue = true;
            reader.AppendText(written.value);
        } else if (reader.AtStart(u"is")) {
            written.hasInline = true;
            written.inlineText = XlsxStrings::ItemText(reader);
        } else if (xml.tokenType() == QXmlStreamReader::StartElement) {
            reader.Skip();
        } else if (xml.tokenType() == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    const std::string& part = reader.Name();
    if (type.isEmpty() || type == u"n") {
        if (written.hasValue)
            Place(part, NumberValue(written.value, part));
    } else if (type == u"s") {
        if (written.hasValue) {
            Place(part, {}); // the position is checked now, the text placed once the table is read
            m_stringCells.push_back({int(m_row), int(m_column), StringIndex(written.value, part)});
        }
    } else if (type == u"str" || type == u"inlineStr") {
        if (written.hasInline)
            Place(part, SheetValue::Text(written.inlineText));
        else if (written.hasValue)
            Place(part, SheetValue::Text(CellText(DecodeEscapes(written.value))));
    } else if (type == u"b") {
        if (written.hasValue)
            Place(part, BooleanValue(written.value, part));
    } else if (type == u"d") {
        if (written.hasValue)
            Place(part, SheetValue::Text(DateText(Trimmed(written.value), part)));
    } else if (type != u"e") {
        Damage(part + ": 種類の分からないセルがあります: " + type.left(20).toStdString());
    }
}

void XlsxSheet::Place(const std::string& part, SheetValue value)
{
    if (m_row < 0 || m_column < 0 || m_row >= kSheetMaxRows || m_column >= kSheetMaxColumns)
        workbook_read::Damage(part + ": シートの外にセルがあります");
    m_budget.EarnCell();
    if (!value.IsEmpty())
        workbook_read::PlaceCell(m_target, m_cells, m_row, m_column, std::move(value));
}

void XlsxSheet::PlaceStrings(const XlsxStrings* strings)
{
    for (const StringCell& cell : m_stringCells) {
        const std::string* text = strings ? strings->Get(cell.index) : nullptr;
        if (!text)
            workbook_read::Damage("文字列表にない文字列を指すセルがあります");
        workbook_read::PlaceCell(m_target, m_cells, cell.row, cell.column, SheetValue::Text(*text));
    }
    m_stringCells.clear();
}
