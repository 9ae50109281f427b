// An .xlsx workbook's string table: the texts that cells of type "s" name by their index. An
// item's text is its <t>, or the <t> of its runs <r>; a phonetic guide (<rPh>, the reading a
// Japanese input method stores beside a text) is never part of it. Escapes ("_x000D_") are decoded.
#pragma once

#include "platform/sheet/PartReader.h"

#include <string>
#include <vector>

class XlsxStrings
{
public:
    // Reads the whole table; throws workbook_read::Refused.
    void Read(const ZipPackage& zip, const ZipPackage::Entry& part, workbook_read::ReadBudget& budget);
    // The text at the index; none past the last.
    const std::string* Get(unsigned long long index) const
    {
        return index < m_strings.size() ? &m_strings[index] : nullptr;
    }

    // The text of the string item (<si> or an inline <is>) the reader stands on, to its end.
    static std::string ItemText(PartReader& reader);

private:
    std::vector<std::string> m_strings;
};
