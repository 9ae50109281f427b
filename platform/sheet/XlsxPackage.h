// An .xlsx package as the format defines it: the package relationships name the workbook, the
// workbook's relationships name its sheets and string table, each target resolved against the
// part that names it (absolute from the package root), whatever the parts are called.
#pragma once

#include "platform/sheet/ZipPackage.h"

#include <string>
#include <vector>

struct XlsxPackage
{
    struct Sheet
    {
        std::string name;
        // The worksheet part; none for a sheet that holds no cells (a chart sheet).
        const ZipPackage::Entry* part = nullptr;
    };

    // True when the zip is a package of parts with relationships (an .xlsx or another office file).
    static bool IsPackage(const ZipPackage& zip);
    // Throws workbook_read::Refused: not a workbook when the package's document is none, damaged
    // when a sheet's part is not in the package or two sheets name one part.
    static XlsxPackage Find(const ZipPackage& zip, workbook_read::ReadBudget& budget);

    std::vector<Sheet> sheets;
    // The string table; none when the workbook has none.
    const ZipPackage::Entry* strings = nullptr;
};
