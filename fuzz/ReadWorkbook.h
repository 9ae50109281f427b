// What each fuzz target does with the file it wrote: reads it as the imports do. Every input must
// end in a workbook or the reader's refusal (SheetError), never in a crash, a hang, a sanitizer
// report or another exception.
#pragma once

#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"

#include <QString>

inline void ReadWorkbook(const QString& path)
{
    try {
        const auto book = SheetWorkbook::Open(path);
        // Touch what was read, as the imports do.
        for (int n = 1; n <= book->SheetCount(); ++n)
            for (const auto& [position, value] : book->Sheet(n).AllCells())
                (void)SheetCellText(value);
    } catch (const SheetError&) {
    }
}
