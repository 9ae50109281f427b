// One XML part of a workbook, read token by token as it is unpacked, every token a step of the
// workbook's read budget. A part is read whole or refused: damage in its bytes (size, CRC-32, a
// text longer than a cell holds), XML that is not well-formed or cut short, and a document type
// (whose entities would expand, reach outside the file, or leave cells empty without a word).
#pragma once

#include "platform/sheet/WorkbookReadGuards.h"
#include "platform/sheet/ZipPackage.h"
#include "platform/sheet/ZipPartDevice.h"

#include <QXmlStreamReader>

#include <string>

class PartReader
{
public:
    PartReader(const ZipPackage& zip, const ZipPackage::Entry& entry, workbook_read::ReadBudget& budget);
    PartReader(const PartReader&) = delete;
    PartReader& operator=(const PartReader&) = delete;

    const std::string& Name() const { return m_part.Name(); }
    QXmlStreamReader& Xml() { return m_xml; }
    // The next token, counted; false past the last one.
    bool Next();
    // Whether the reader stands on the start of an element of that local name.
    bool AtStart(QStringView name) const;
    // Past the end of the element the reader stands on.
    void Skip();
    // The text of the element the reader stands on, to its end, added to `text`; the texts of
    // elements inside it count too. Throws Refused once the text is longer than a cell holds with
    // its escapes ("_x000D_") decoded.
    void AppendText(std::string& text);
    // Reads what is left and throws Refused unless the part was whole and well-formed.
    void Finish();

private:
    void AppendRun(std::string& text);

    ZipPartDevice m_part;
    QXmlStreamReader m_xml;
    workbook_read::ReadBudget& m_budget;
    long long m_chargedNameWork = 0;
};
