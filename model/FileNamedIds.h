// The ids a conceptual file names other conceptual files by: its definition file, and the files
// its items refer to or derive from. Indexes of who names whom walk them alike.
#pragma once

#include "model/Data.h"
#include "model/DataGenSrc.h"
#include "model/DataGenSrcList.h"
#include "model/DataList.h"
#include "model/FileComp.h"
#include "platform/afx/WinTypes.h"

// Calls `name(id)` for each id, 0 (no file) included, in the file's own order.
template <class Name>
void ForEachFileNamedBy(const CFileComp& file, Name&& name)
{
    name(WORD(file.GetPhyControlFileId()));
    const CDataList& items = file.GetDataList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        const CData* item = items.GetNext(pos);
        name(WORD(item->GetRefFile()));
        const CDataGenSrcList& sources = item->GetSources();
        for (POSITION at = sources.GetHeadPosition(); at;) {
            const CDataGenSrc* source = sources.GetNext(at);
            name(WORD(source->ByIds().srcFile));
            name(WORD(source->ByIds().refFile));
        }
    }
}
