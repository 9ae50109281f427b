// The cells of one .xlsx worksheet part, read in one pass as the part is unpacked. A cell's value
// is read by its type: a number (the default), a text from the string table ("s"), a formula's
// text ("str"), an inline text ("inlineStr"), a truth value ("b"), an ISO date ("d", read as .ods
// dates are) or an error ("e", empty). A formula cell holds its cached value, and none when it has
// none. Rows and cells without a reference follow the one before them.
#pragma once

#include "platform/sheet/PartReader.h"

#include <string>

class SheetValue;
class SheetWorksheet;
class XlsxStrings;

class XlsxSheet
{
public:
    // `strings` is the workbook's string table (empty when it has none).
    XlsxSheet(SheetWorksheet& target, const XlsxStrings& strings, workbook_read::CellBudget& cells,
              workbook_read::ReadBudget& budget)
        : m_target(target), m_strings(strings), m_cells(cells), m_budget(budget)
    {
    }

    // Reads the part's cells into the sheet; throws workbook_read::Refused.
    void Read(const ZipPackage& zip, const ZipPackage::Entry& part);

private:
    void ReadSheetData(PartReader& reader);
    void Row(PartReader& reader);
    void EndRow();
    void Cell(PartReader& reader);
    // A value read at the current position: `written` in the cell, or a text of the string table.
    void Place(const std::string& part, SheetValue value, bool written = true);

    SheetWorksheet& m_target;
    const XlsxStrings& m_strings;
    workbook_read::CellBudget& m_cells;
    workbook_read::ReadBudget& m_budget;
    long long m_row = -1, m_column = -1;
    // The lowest row read so far.
    long long m_lowestRow = -1;
    bool m_rowHasCells = false;
};
