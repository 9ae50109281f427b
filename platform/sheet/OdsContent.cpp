#include "platform/sheet/OdsContent.h"

#include "platform/sheet/PartReader.h"
#include "platform/sheet/Workbook.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <string>

namespace ods_content_cpp {

using namespace workbook_read;

const QString kTableNs = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const QString kOfficeNs = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const QString kTextNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

// Counting stops just past the sheet's edge, so no repetition can make a count overflow.
constexpr long long kPastRows = kSheetMaxRows + 1LL, kPastColumns = kSheetMaxColumns + 1LL;

// A repetition count; 1 when absent or malformed, at most `most`.
long long Repeat(const QXmlStreamAttributes& attributes, const char* name, long long most)
{
    bool ok = false;
    const long long n = attributes.value(kTableNs, QString::fromLatin1(name)).toLongLong(&ok);
    return ok && n > 0 ? std::min(n, most) : 1;
}

class TableReader
{
public:
    TableReader(const ZipPackage& zip, const ZipPackage::Entry& content, SheetWorkbook& book)
        : m_reader(zip, content, m_budget), m_xml(m_reader.Xml()), m_book(book)
    {
    }

    void Read()
    {
        while (Next()) {
            const auto token = m_xml.tokenType();
            if (token == QXmlStreamReader::EndElement && m_xml.namespaceUri() == kTableNs)
                EndElement();
            else if (token == QXmlStreamReader::StartElement && m_xml.namespaceUri() == kTableNs)
                StartElement();
        }
        m_reader.Finish();
    }

private:
    bool Next() { return m_reader.Next(); }

    void StartElement()
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        if (m_xml.name() == u"table") {
            if (m_sheet)
                Damage("content.xml: 表の中に表があります");
            m_budget.SpendSheet();
            m_sheet = &m_book.AddSheet(attributes.value(kTableNs, "name").toString().toStdString());
            m_row = 0;
        } else if (m_xml.name() == u"table-row") {
            m_rowRepeat = Repeat(attributes, "number-rows-repeated", kPastRows);
            m_column = 0;
        } else if (m_xml.name() == u"table-cell" || m_xml.name() == u"covered-table-cell") {
            Cell(attributes);
        }
    }

    void EndElement()
    {
        if (m_xml.name() == u"table")
            m_sheet = nullptr;
        else if (m_xml.name() == u"table-row")
            m_row = std::min(m_row + m_rowRepeat, kPastRows);
    }

    // A cell, repeated over its columns and its row's repetitions; a covered cell (under a merged
    // one) takes its place like any other.
    void Cell(const QXmlStreamAttributes& attributes)
    {
        const long long columns = Repeat(attributes, "number-columns-repeated", kPastColumns);
        const auto type = attributes.value(kOfficeNs, "value-type");
        if (!m_sheet || m_column + columns > kSheetMaxColumns ||
            (!type.isEmpty() && m_row + m_rowRepeat > kSheetMaxRows))
            Damage("content.xml: シートの外にセルがあります");
        const SheetValue value = Value(type, attributes);
        if (!value.IsEmpty()) {
            m_budget.EarnCell();
            // The whole block is paid for before its first cell: a long text repeated far is
            // refused at once rather than copied until the budget runs out.
            m_cells.Spend(m_rowRepeat * columns, value.GetText().size());
            for (long long r = m_row; r < m_row + m_rowRepeat; ++r)
                for (long long c = m_column; c < m_column + columns; ++c)
                    m_sheet->SetCell(int(r), int(c), value);
        }
        m_column = std::min(m_column + columns, kPastColumns);
    }

    SheetValue Value(QStringView type, const QXmlStreamAttributes& attributes)
    {
        if (type.isEmpty())
            return {};
        if (type == u"boolean")
            return SheetValue::Boolean(attributes.value(kOfficeNs, "boolean-value") == u"true");
        if (type == u"float" || type == u"percentage" || type == u"currency") {
            double number = 0;
            // A number past what a double holds is read as the text the cell shows.
            if (ReadNumber(attributes.value(kOfficeNs, "value").toString().toStdString(), number, "content.xml"))
                return SheetValue::Number(number);
        } else if (type == u"date") {
            return SheetValue::Text(
                DateText(attributes.value(kOfficeNs, "date-value").toString().toStdString(), "content.xml"));
        }
        if (type == u"string" && attributes.hasAttribute(kOfficeNs, "string-value"))
            return SheetValue::Text(CellText(attributes.value(kOfficeNs, "string-value").toString().toStdString()));
        // Texts, and times or other values as the cell shows them.
        return SheetValue::Text(CellText(ShownText()));
    }

    // The paragraphs of the cell the reader stands on, one line each, to the cell's end; a
    // comment is no part of it.
    std::string ShownText()
    {
        std::string text;
        int paragraphs = 0;
        while (Next() && m_xml.tokenType() != QXmlStreamReader::EndElement) {
            if (m_xml.tokenType() != QXmlStreamReader::StartElement)
                continue;
            if (m_xml.namespaceUri() == kTextNs && m_xml.name() == u"p") {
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
            const auto token = m_xml.tokenType();
            if (token == QXmlStreamReader::Characters) {
                AppendCellText(text, m_xml.text().toString());
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::StartElement) {
                const bool inText = m_xml.namespaceUri() == kTextNs;
                if (inText && m_xml.name() == u"s") {
                    bool ok = false;
                    const long long count = m_xml.attributes().value(kTextNs, "c").toLongLong(&ok);
                    const auto spaces = ok && count > 0 ? std::min<long long>(count, 4 * kMaxCellCharacters + 1) : 1;
                    AppendCellText(text, QString(qsizetype(spaces), QChar(' ')));
                    Skip();
                } else if (inText && m_xml.name() == u"tab") {
                    AppendCellText(text, "\t");
                    Skip();
                } else if (inText && m_xml.name() == u"line-break") {
                    AppendCellText(text, "\n");
                    Skip();
                } else if (m_xml.name() == u"annotation" || (inText && m_xml.name() == u"note")) {
                    Skip();
                } else {
                    ++depth;
                }
            }
        }
    }

    void Skip() { m_reader.Skip(); }

    ReadBudget m_budget;
    PartReader m_reader;
    QXmlStreamReader& m_xml;
    SheetWorkbook& m_book;
    CellBudget m_cells;
    SheetWorksheet* m_sheet = nullptr;
    long long m_row = 0, m_rowRepeat = 1, m_column = 0;
};

} // namespace ods_content_cpp

void workbook_read::ReadOdsContent(const ZipPackage& zip, const ZipPackage::Entry& content, SheetWorkbook& book)
{
    ods_content_cpp::TableReader(zip, content, book).Read();
}
