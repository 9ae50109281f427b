/*
 * Derives the physical names of conceptual files, one entry point each for table names,
 * primary-index names and column names. All three run the shared DeriveNames loop. It returns 0 at
 * once for a read-only document, tests each file, records it for undo, names it, then selects and
 * counts the files that changed. Report shows an information box with the count when asked.
 */
#include "physical/NameDerivation.h"

#include "document/BaseDoc.h"
#include "model/FileComp.h"
#include "model/RelationGraphIndex.h"
#include "physical/PhysicalNames.h"
#include "platform/afx/MessageSink.h"

namespace NameDerivation {

namespace {

// Calls name for every conceptual file of the objects that test accepts, after recording it for
// undo; a file name reports as changed is selected and counted.
template <class Test, class Name>
int DeriveNames(CBaseDoc& doc, const CObList& objects, Test test, Name name)
{
    // Objects that are not CFileComp downcast to null and are skipped, so the list may hold any
    // objects.
    int count = 0;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        auto* file = DYNAMIC_DOWNCAST(CFileComp, objects.GetNext(pos));
        if (!file || !test(*file))
            continue;
        // Recorded before name changes the file, so undo holds the earlier state; a file that
        // passes the test is recorded even when name then reports no change.
        doc.RecordChangedOnce(file);
        if (!name(*file))
            continue;
        doc.AppendToSelectionInViews(file);
        ++count;
    }
    // Only an actual change marks the document modified; a count of zero leaves the flag as it
    // was.
    if (count > 0)
        doc.SetModified(TRUE);
    return count;
}

// With show FALSE nothing appears; otherwise the count fills the format's %d, or the message for
// none is shown when it is zero.
void Report(BOOL show, int count, const char8_t* format, const char8_t* none)
{
    if (!show)
        return;
    CString text;
    if (count > 0)
        text.Format(CString(format).GetString(), count);
    else
        text = CString(none);
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

} // namespace

int CreateTableNames(CBaseDoc& doc, const CObList& objects, DWORD option, const CString& prefix, BOOL showMessages)
{
    // A read-only document changes nothing and shows no message, even with showMessages set.
    if (doc.IsReadOnly())
        return 0;
    // Naming changes no relation: one index answers which files have a parent.
    const RelationGraphIndex relations(doc);
    const int count = DeriveNames(
        doc, objects, [&](const CFileComp& file) { return PhysicalNames::IsTableNameTarget(file, relations, option); },
        [&](CFileComp& file) { return PhysicalNames::CreateTableName(file, option, prefix); });
    Report(showMessages, count, u8"%d件の概念ﾌｧｲﾙに関して概念ﾌｧｲﾙ名からﾃｰﾌﾞﾙ名を作成しました。",
           u8"概念ﾌｧｲﾙ名からﾃｰﾌﾞﾙ名を作成した概念ﾌｧｲﾙはありません。");
    return count;
}

int CreatePrimaryIndexNames(CBaseDoc& doc, const CObList& objects, DWORD option, const CString& prefix,
                            const CString& suffix, BOOL showMessages)
{
    if (doc.IsReadOnly())
        return 0;
    // Built once for the call, as in CreateTableNames, and shared by the test of every file.
    const RelationGraphIndex relations(doc);
    const int count = DeriveNames(
        doc, objects,
        [&](const CFileComp& file) { return PhysicalNames::IsPrimaryIndexNameTarget(file, relations, option); },
        [&](CFileComp& file) { return PhysicalNames::CreatePrimaryIndexName(file, option, prefix, suffix); });
    Report(showMessages, count, u8"%d件の概念ﾌｧｲﾙに関してﾌﾟﾗｲﾏﾘｰｲﾝﾃﾞｯｸｽ名を作成しました。",
           u8"ﾌﾟﾗｲﾏﾘｰｲﾝﾃﾞｯｸｽ名を作成した概念ﾌｧｲﾙはありません。");
    return count;
}

int CreateColumnNames(CBaseDoc& doc, const CObList& objects, DWORD option, const DataTypeLookup& types,
                      BOOL showMessages)
{
    if (doc.IsReadOnly())
        return 0;
    // items totals the data items named across all files, as the name lambda adds each file's
    // count. For files naming 2, 0 and 5 items, files is 2 and items is 7.
    int items = 0;
    const int files = DeriveNames(
        doc, objects, [&](const CFileComp& file) { return file.CountColumnNameTargets(option) > 0; },
        [&](CFileComp& file) {
            const int named = file.CreateColumnNames(option, types);
            items += named;
            return named > 0;
        });
    if (showMessages) {
        CString text;
        if (files > 0)
            text.Format(CString(u8"%d件の概念ﾌｧｲﾙに関して、%d件のﾃﾞｰﾀ項目にｶﾗﾑ名を作成しました。").GetString(), files,
                        items);
        else
            text = CString(u8"ﾃﾞｰﾀ項目名からｶﾗﾑ名を作成したものはありません。");
        AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
    }
    // The return is the number of files changed, not the number of items.
    return files;
}

} // namespace NameDerivation
