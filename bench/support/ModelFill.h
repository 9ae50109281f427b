// Fills a document with a data model in one undo step: conceptual files in rows of 40, 400 apart,
// each with two key items and data items, whose key and data texts are written from the items;
// every data item after the first few refers to the previous file's first key item (as an RKEY
// item that names it, when asked), and a 1:N relation arrow runs from each file to the next. The
// arrows stand in the list between the files they join, or all after the files, as a model drawn
// file by file and then connected is stored. With subtype groups, the files come in groups of that
// many whose first file is the parent of the others: each of them is joined to it by its main
// subtype arrow instead, and the first file of a group by a 1:N arrow to the file before it.
#pragma once

#include "document/BaseDoc.h"
#include "document/UndoStep.h"
#include "model/FileComp.h"
#include "model/NotationSymbols.h"
#include "model/RelLineObj.h"

#include <vector>

enum class ArrowOrder { Interleaved, AfterFiles };

inline void AddArrow(CBaseDoc& doc, const CFileComp& from, const CFileComp& to,
                     WORD kind = CRelLineObj::KIND_ONE_TO_MANY)
{
    auto* arrow = new CRelLineObj(doc.NewObjectId(), from.GetCenter(), to.GetCenter(), kind, from.GetObjectId(),
                                  to.GetObjectId(), 0);
    arrow->SetMainArrow(kind == CRelLineObj::KIND_SUBTYPE);
    doc.AddObject(arrow);
}

// The arrow that joins the file at the index to the files before it (none for the first file).
inline void JoinToEarlierFiles(CBaseDoc& doc, const std::vector<CFileComp*>& files, size_t index, int subTypeGroup)
{
    if (index == 0)
        return;
    const size_t inGroup = subTypeGroup > 0 ? index % size_t(subTypeGroup) : 0;
    if (inGroup == 0)
        AddArrow(doc, *files[index - 1], *files[index]);
    else
        AddArrow(doc, *files[index - inGroup], *files[index], CRelLineObj::KIND_SUBTYPE);
}

enum class References { ById, RkeyItems };

inline std::vector<CFileComp*> FillModel(CBaseDoc& doc, int files, int itemsPerFile,
                                         ArrowOrder order = ArrowOrder::Interleaved,
                                         References references = References::ById, int subTypeGroup = 0)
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
        filled.push_back(file);
        if (order == ArrowOrder::Interleaved)
            JoinToEarlierFiles(doc, filled, filled.size() - 1, subTypeGroup);
    }
    if (order == ArrowOrder::AfterFiles)
        for (size_t i = 1; i < filled.size(); ++i)
            JoinToEarlierFiles(doc, filled, i, subTypeGroup);
    return filled;
}

// Table names and primary index names for the files, column names, types and digits for their
// items (NUMBER and VARCHAR2 by turns), and a default value with a quote in every fifth item: what
// a CREATE TABLE script writes.
inline void GivePhysicalNames(const std::vector<CFileComp*>& files)
{
    int number = 0;
    for (CFileComp* file : files) {
        CString name;
        name.Format("TABLE_%04d", number++);
        file->SetTableName(name);
        file->SetPrimaryIndexName("XPK_" + name);
        CDataList& items = file->GetDataList();
        int index = 0;
        for (POSITION pos = items.GetHeadPosition(); pos; ++index) {
            CData* item = items.GetNext(pos);
            item->SetColumnName(item->GetName());
            item->SetDataTypeName(index % 2 ? "VARCHAR2" : "NUMBER");
            item->SetEditKind(1);
            item->SetDigits(10);
            if (index % 5 == 4)
                item->SetDefaultValue("O'Neil");
        }
    }
}
