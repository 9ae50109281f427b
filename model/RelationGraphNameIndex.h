// The conceptual files of a document by name, built in one walk of the object list: each answer is
// the first file in drawing order whose name is the text, as RelationGraph::FindFileCompByName
// finds it. The names are read when it is built; a pass that renames files builds it again.
#pragma once

#include "platform/afx/String.h"

#include <string>
#include <unordered_map>

class CBaseDoc;
class CFileComp;

class RelationGraphNameIndex
{
public:
    // With lineEndsAsLf every CR LF of a file's name is taken as LF (ConvertCrLfToLf), as a clone's
    // text is matched against the names; the text asked for is compared as it is given.
    RelationGraphNameIndex(const CBaseDoc& doc, BOOL lineEndsAsLf);

    CFileComp* Find(const CString& name) const;

private:
    std::unordered_map<std::string, CFileComp*> m_files;
};
