// An .xlsx workbook's string table: the texts that cells of type "s" name by their index, each held
// once for all the cells that show it. An item's text is its <t>, or the <t> of its runs <r>; a
// phonetic guide (<rPh>, the reading a Japanese input method stores beside a text) is never part
// of it. Escapes ("_x000D_") are decoded.
#pragma once

#include "platform/sheet/PartReader.h"
#include "platform/sheet/SheetValue.h"

#include <string>
#include <vector>

class XlsxStrings
{
public:
    // Reads the whole table, its texts held against the cells' budget; throws workbook_read::Refused.
    void Read(const ZipPackage& zip, const ZipPackage::Entry& part, workbook_read::ReadBudget& budget,
              workbook_read::CellBudget& cells);
    // The text at the index (an empty value for an empty text); none past the last.
    const SheetValue* Get(unsigned long long index) const
    {
        return index < m_strings.size() ? &m_strings[index] : nullptr;
    }

    // The text of the string item (<si> or an inline <is>) the reader stands on, to its end.
    static std::string ItemText(PartReader& reader);

private:
    std::vector<SheetValue> m_strings;
};
