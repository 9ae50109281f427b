// An .xlsx package as the format defines it: the package relationships name the workbook, the
// workbook's relationships name its sheets and string table, each target resolved against the
// part that names it (absolute from the package root), whatever the parts are called. Those parts
// alone are checked (size, CRC-32, complete XML, texts, array formulas) and put into a package of
// their own under the names liborcus reads, so liborcus reads exactly what was checked.
#pragma once

#include "platform/sheet/ZipPackage.h"

#include <map>
#include <string>
#include <vector>

struct XlsxPackage
{
    // A cell written as an inline string, which liborcus drops.
    struct InlineCell
    {
        int row, column;
        std::string text;
    };

    // True when the zip is a package of parts with relationships (an .xlsx or another office file).
    static bool IsPackage(const ZipPackage& zip);
    // Throws workbook_read::Refused: not a workbook when the package's document is none, damaged
    // when a sheet's part is not in the package or fails a check.
    static XlsxPackage Check(const ZipPackage& zip);

    // The stored zip for liborcus: the workbook part, its sheets and string table, nothing else.
    std::string package;
    // The inline-string cells by sheet name.
    std::map<std::string, std::vector<InlineCell>> inlineCells;
};
