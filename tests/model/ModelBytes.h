// The document's objects as the file stores them, in drawing order: two documents whose bytes are
// equal hold the same model.
#pragma once

#include "document/BaseDoc.h"
#include "tests/model/ArchiveBytes.h"

#include <string>
#include <vector>

inline std::string ObjectListBytes(const CBaseDoc& doc)
{
    return ArchiveBytes::Store([&](CArchive& ar) {
        const CObList* objects = doc.GetObjectList();
        ar << DWORD(objects->GetCount());
        for (POSITION pos = objects->GetHeadPosition(); pos;)
            ar << objects->GetNext(pos);
    });
}

// The stored bytes of every object of the document, one string per object in drawing order: a
// failed command must leave each of them as it was.
inline std::vector<std::string> Snapshot(const CBaseDoc& doc)
{
    std::vector<std::string> records;
    const CObList* objects = doc.GetObjectList();
    for (POSITION pos = objects->GetHeadPosition(); pos;) {
        CObject* object = objects->GetNext(pos);
        records.push_back(ArchiveBytes::Store([&](CArchive& ar) { object->Serialize(ar); }));
    }
    return records;
}
