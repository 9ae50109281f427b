// An OpenDocument package as the reader takes it: the media type in its "mimetype" part says what
// kind of document it is, its manifest whether a password protects its parts, and "content.xml"
// holds a spreadsheet's tables.
#pragma once

#include "platform/sheet/WorkbookReadGuards.h"
#include "platform/sheet/ZipPackage.h"

namespace OdsPackage {

// The content part of a spreadsheet package, its manifest read against the workbook's budget.
// Throws workbook_read::Refused: not a workbook when the package names another kind of document,
// or names none and has no content part; protected when the manifest says its parts are
// encrypted, however long it is; damaged when a spreadsheet package has lost its content part.
const ZipPackage::Entry& Content(const ZipPackage& zip, workbook_read::ReadBudget& budget);

} // namespace OdsPackage
