/*
 * Maps each conceptual file's name, with CR LF optionally turned into LF, to its file; lookups
 * convert nothing.
 */
#include "model/RelationGraphNameIndex.h"

#include "foundation/TextFunctions.h"
#include "model/FileComp.h"
#include "model/RelationGraph.h"

namespace relationgraphnameindex {

std::string NameKey(const CString& name)
{
    // The copy takes the stored length, so the key holds the whole text and does not stop at an
    // embedded NUL.
    return std::string(name.GetString(), size_t(name.GetLength()));
}

} // namespace relationgraphnameindex

RelationGraphNameIndex::RelationGraphNameIndex(const CBaseDoc& doc, BOOL lineEndsAsLf)
{
    // Emplaced in drawing order, so that the first file of each name is the one kept.
    RelationGraph::ForEachObjectOf<CFileComp>(doc, [&](CFileComp& file) {
        m_files.emplace(relationgraphnameindex::NameKey(lineEndsAsLf ? ConvertCrLfToLf(file.GetFileName())
                                                                     : file.GetFileName()),
                        &file);
    });
}

CFileComp* RelationGraphNameIndex::Find(const CString& name) const
{
    const auto found = m_files.find(relationgraphnameindex::NameKey(name));
    // A name that no file has gives nullptr.
    return found != m_files.end() ? found->second : nullptr;
}
