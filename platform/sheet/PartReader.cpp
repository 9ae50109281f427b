#include "platform/sheet/PartReader.h"

PartReader::PartReader(const ZipPackage& zip, const ZipPackage::Entry& entry, workbook_read::ReadBudget& budget)
    : m_part(zip, entry), m_xml(&m_part), m_budget(budget)
{
}

bool PartReader::Next()
{
    if (m_xml.atEnd())
        return false;
    const long long nameWork = m_part.NameWork();
    m_budget.Step(m_part.Unpacked(), nameWork - m_chargedNameWork);
    m_chargedNameWork = nameWork;
    // No spreadsheet program writes a document type.
    if (m_xml.readNext() == QXmlStreamReader::DTD)
        workbook_read::Damage(Name() + ": 文書型宣言があります");
    return true;
}

bool PartReader::AtStart(QStringView name) const
{
    return m_xml.tokenType() == QXmlStreamReader::StartElement && m_xml.name() == name;
}

void PartReader::Skip()
{
    for (int depth = 1; depth > 0 && Next();) {
        if (m_xml.tokenType() == QXmlStreamReader::StartElement)
            ++depth;
        else if (m_xml.tokenType() == QXmlStreamReader::EndElement)
            --depth;
    }
}

void PartReader::AppendRun(std::string& text)
{
    text += m_xml.text().toString().toStdString();
    // No character takes more than seven bytes (an escape), so a text this long is longer than a
    // cell holds; a shorter one is checked once its escapes are decoded.
    if (text.size() > 7 * workbook_read::kMaxCellCharacters)
        workbook_read::CellText(workbook_read::DecodeEscapes(text));
}

void PartReader::AppendText(std::string& text)
{
    for (int depth = 1; depth > 0 && Next();) {
        const auto token = m_xml.tokenType();
        if (token == QXmlStreamReader::Characters)
            AppendRun(text);
        else if (token == QXmlStreamReader::EndElement)
            --depth;
        else if (token == QXmlStreamReader::StartElement)
            ++depth;
    }
}

void PartReader::Finish()
{
    while (Next()) {
    }
    // The part's own damage first: the XML reader sees only that its input ended early.
    m_part.Check();
    workbook_read::CheckXml(m_xml, Name());
    if (!m_part.Ended())
        workbook_read::Damage(Name() + ": 最後まで読めません");
    m_budget.EndPart(m_part.Unpacked());
}
