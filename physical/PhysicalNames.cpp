/*
 * Decides which conceptual files get a table name or a primary-index name, and builds that name
 * from the file name with CR LF removed. Each Is…Target function applies PassesFileFilters plus
 * its own overwrite and empty-base tests. Each Create… function then writes the name and returns
 * TRUE, so every file that passes the test counts as changed.
 */
#include "physical/PhysicalNames.h"

#include "foundation/TextFunctions.h"
#include "model/FileComp.h"
#include "model/RelationGraphIndex.h"

namespace PhysicalNames {

namespace {

// The tests the table and the index name share: definition files never, the physical-target and
// merged-into-parent filters when the word asks for them.
BOOL PassesFileFilters(const CFileComp& file, const RelationGraphIndex& relations, DWORD option, DWORD physicalOnly,
                       DWORD skipMerged)
{
    // A dedicated file is refused whatever the option word says.
    if (file.GetPhyControlDedicated())
        return FALSE;
    if ((option & physicalOnly) && !file.IsPhysicalTarget())
        return FALSE;
    // The relation index is asked only when the skip bit is set and the file is marked merged into
    // its parent.
    if ((option & skipMerged) && file.GetMergedIntoParent() && relations.IsSubTypeChildFile(file.GetObjectId()))
        return FALSE;
    return TRUE;
}

} // namespace

CString GetNameForTable(const CFileComp& file)
{
    CString name;
    RemoveCrLf(name, file.GetFileName());
    return name;
}

BOOL IsTableNameTarget(const CFileComp& file, const RelationGraphIndex& relations, DWORD option)
{
    if (!PassesFileFilters(file, relations, option, TABLE_PHYSICAL_FILES_ONLY, TABLE_SKIP_MERGED))
        return FALSE;
    // Without the overwrite bit, a file that already has a table name keeps it.
    if (!(option & TABLE_OVERWRITE) && !file.GetTableName().IsEmpty())
        return FALSE;
    // A file name that is empty once CR LF is removed gives no target, so no empty table name is
    // ever written.
    return !GetNameForTable(file).IsEmpty();
}

BOOL CreateTableName(CFileComp& file, DWORD option, const CString& prefix)
{
    CString name;
    // With the prefix bit, prefix "T_" and file "Order" give "T_Order"; without it the result is
    // "Order".
    if (option & TABLE_PREFIX)
        name = prefix;
    name += GetNameForTable(file);
    file.SetTableName(name);
    return TRUE;
}

BOOL IsPrimaryIndexNameTarget(const CFileComp& file, const RelationGraphIndex& relations, DWORD option)
{
    if (!PassesFileFilters(file, relations, option, INDEX_PHYSICAL_FILES_ONLY, INDEX_SKIP_MERGED))
        return FALSE;
    if (!(option & INDEX_OVERWRITE) && !file.GetPrimaryIndexName().IsEmpty())
        return FALSE;
    // Building from the file name needs only that name; otherwise the file must already have a
    // table name.
    if (option & INDEX_FROM_FILE_NAME)
        return !GetNameForTable(file).IsEmpty();
    return !file.GetTableName().IsEmpty();
}

BOOL CreatePrimaryIndexName(CFileComp& file, DWORD option, const CString& prefix, const CString& suffix)
{
    const CString base = (option & INDEX_FROM_FILE_NAME) ? GetNameForTable(file) : file.GetTableName();
    CString name;
    // The prefix and the suffix exclude each other: with the prefix bit the suffix is ignored.
    // Without it, base "ORDER" and suffix "_PK" give "ORDER_PK".
    if (option & INDEX_PREFIX) {
        name = prefix;
        name += base;
    } else {
        name = base;
        name += suffix;
    }
    file.SetPrimaryIndexName(name);
    return TRUE;
}

} // namespace PhysicalNames
