// The cells of an .ods file's content part, read in one pass that places every cell: tables,
// repeated and covered cells and rows by their counts, texts by their paragraphs, numbers,
// percentages and currencies by their values, truth values, and dates as "YYYY-MM-DD hh:mm:ss".
#pragma once

#include "platform/sheet/WorkbookReadGuards.h"
#include "platform/sheet/ZipPackage.h"

class SheetWorkbook;

namespace workbook_read {

// Adds the content's tables to the workbook, unpacking the part as it is read against the
// workbook's budget; throws Refused when the content is damaged, holds a cell outside the sheet,
// or costs more to read than any workbook may.
void ReadOdsContent(const ZipPackage& zip, const ZipPackage::Entry& content, SheetWorkbook& book, ReadBudget& budget);

} // namespace workbook_read
