/*
 * Builds the workbook's string table in one pass over its part: each <si> item's text, read by
 * ItemText, is appended in order, so a cell of type "s" finds it by its position.
 */
#include "platform/sheet/XlsxStrings.h"

void XlsxStrings::Read(const ZipPackage& zip, const ZipPackage::Entry& part, workbook_read::ReadBudget& budget,
                       workbook_read::CellBudget& cells)
{
    PartReader reader(zip, part, budget);
    while (reader.Next()) {
        if (reader.AtStart("si")) {
            const SheetValue& text = m_strings.emplace_back(SheetValue::Text(ItemText(reader)));
            // Its place in the table, with as much room again that the table may keep, and its block.
            cells.Hold(2 * sizeof text + text.SharedBytes());
        }
    }
    reader.Finish();
}

std::string XlsxStrings::ItemText(PartReader& reader)
{
    std::string text;
    // Depth starts at 1 for the item the reader stands on and reaches 0 at its end tag; <t> and
    // <rPh> are left to AppendText and Skip.
    for (int depth = 1; depth > 0 && reader.Next();) {
        if (reader.Kind() == PartReader::Node::End)
            --depth;
        else if (reader.AtStart("t"))
            reader.AppendText(text);
        else if (reader.AtStart("rPh"))
            reader.Skip();
        else if (reader.Kind() == PartReader::Node::Start)
            ++depth;
    }
    return workbook_read::CellText(workbook_read::DecodeEscapes(text));
}
