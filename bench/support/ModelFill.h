// Fills a document with a data model in one undo step: conceptual files in rows of 40, 400 apart,
// each with two key items and data items, whose key and data texts are written from the items;
// every data item after the first few refers to the previous file's first key item (as an RKEY
// item that names it, when asked), and a 1:N relation arrow runs from each file to the next. The arrows stand in the list between the files
// they join, or all after the files, as a model drawn file by file and then connected is stored.
#pragma once

#include "document/BaseDoc.h"
#include "document/UndoStep.h"
#include "model/FileComp.h"
#include "model/NotationSymbols.h"
#include "model/RelLineObj.h"

#include <vector>

enum class ArrowOrder { Interleaved, AfterFiles };

inline void AddArrow(CBaseDoc& doc, const CFileComp& from, const CFileComp& to)
{
    doc.AddObject(new CRelLineObj(doc.NewObjectId(), from.GetCenter(), to.GetCenter(), CRelLineObj::KIND_ONE_TO_MANY,
                                  from.GetObjectId(), to.GetObjectId(), 0));
}

enum class References { ById, RkeyItems };

inline std::vector<CFileComp*> FillModel(CBaseDoc& doc, int files, int itemsPerFile,
                                         ArrowOrder order = ArrowOrder::Interleaved,
                                         References references = References::ById)
{
    std::vector<CFileComp*> filled;
    CUndoStep step(&doc);
    CNotationSymbols symbols;
    for (int i = 0; i < files; ++i) {
        const int x = (i % 40) * 400;
        const int y = -(i / 40) * 400;
        auto* file = new CFileComp(doc.NewObjectId(), CRect(x, y, x + 300, y - 300));
        CString text;
        text.Format("F%04d", i);
        file->SetFileNumber(text);
        file->SetFileName(CString(u8"概念ﾌｧｲﾙ") + text);
        for (WORD number = 1; number <= itemsPerFile; ++number) {
            const bool key = number <= 2;
            text.Format("ITEM%d_%u", i, unsigned(number));
            auto* item = new CData(number, text, CString(), CString(key ? "K" : "N"), CString("N"), CString(),
                                   key ? 1 : 0, key ? number : 0, 0, 1, 0);
            if (!key && number > 4 && !filled.empty()) {
                item->SetRefFile(filled.back()->GetObjectId());
                item->SetRefItem(1);
                if (references == References::RkeyItems) {
                    item->SetRkeyCode(CString("R"));
                    item->SetRefItemName(filled.back()->FindDataByNumber(1)->GetName());
                }
            }
            file->AddData(item);
        }
        file->RebuildItemTexts(symbols, 0);
        if (!doc.AddObject(file))
            continue;
        if (!filled.empty() && order == ArrowOrder::Interleaved)
            AddArrow(doc, *filled.back(), *file);
        filled.push_back(file);
    }
    if (order == ArrowOrder::AfterFiles)
        for (size_t i = 1; i < filled.size(); ++i)
            AddArrow(doc, *filled[i - 1], *filled[i]);
    return filled;
}
