#include "physical/CreateTableDdl.h"

#include "document/BaseDoc.h"
#include "foundation/ErrorReport.h"
#include "model/FileComp.h"
#include "model/ReadingOrder.h"
#include "model/RelationGraphIndex.h"
#include "model/RelationRules.h"
#include "physical/DdlTable.h"
#include "physical/DdlTableList.h"
#include "platform/afx/Cp932.h"
#include "platform/afx/Exception.h"
#include "platform/afx/MessageSink.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageError.h"
#include "platform/ui/FileDialog.h"

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace CreateTableDdl {

namespace {

// The tests every rule applies first: no dedicated definition file, and with 0x1 only physical
// targets.
BOOL PassesCommonTests(const CFileComp& file, DWORD tableOptions)
{
    if (file.GetPhyControlDedicated())
        return FALSE;
    return !(tableOptions & DDL_TABLE_PHYSICAL_FILES_ONLY) || file.IsPhysicalTarget();
}

// A file the rule takes as a table of its own: under the standard rule one without a parent that is
// no supertype, under the merged-flag rule one that is not merged into a parent.
BOOL TakesOwnTable(const RelationGraphIndex& relations, const CFileComp& file, BOOL standard)
{
    const BOOL hasParent = relations.IsSubTypeChildFile(file.GetObjectId());
    return standard ? !hasParent && !relations.IsSuperTypeFile(file.GetObjectId())
                    : !(hasParent && file.GetMergedIntoParent());
}

// The fold targets found so far in a run, by file.
using FoldTargets = std::unordered_map<const CFileComp*, const CFileComp*>;

// The top parent (standard rule) or merge target of the file. A file whose parent folds on upward
// has that parent's target, so every file of a walk takes the answer its end found, and a chain is
// walked once for all its files. A walk that comes round to a file again asks the loop-safe walk of
// the file itself and keeps nothing.
const CFileComp* ChainTarget(const RelationGraphIndex& relations, const CFileComp& file, BOOL standard,
                             FoldTargets& known)
{
    std::vector<const CFileComp*> walk;
    std::unordered_set<const CFileComp*> seen{&file};
    const CFileComp* target = nullptr;
    for (const CFileComp* at = &file;;) {
        if (const auto found = known.find(at); found != known.end()) {
            target = found->second;
            break;
        }
        walk.push_back(at);
        const CFileComp* parent = relations.GetParentFileComp(at->GetObjectId());
        if (!parent)
            break;
        if (!relations.GetParentFileComp(parent->GetObjectId()) || (!standard && !parent->GetMergedIntoParent())) {
            target = parent;
            break;
        }
        if (!seen.insert(parent).second)
            return standard ? relations.FindTopParentFileComp(file) : relations.FindMergeTargetFileComp(file);
        at = parent;
    }
    for (const CFileComp* walked : walk)
        known.emplace(walked, target);
    return target;
}

// The file whose table takes in the subordinate file, or null when the file is not subordinate.
const CFileComp* FoldTarget(const RelationGraphIndex& relations, const CFileComp& file, BOOL standard,
                            FoldTargets& known)
{
    if (!relations.IsSubTypeChildFile(file.GetObjectId()) || (!standard && !file.GetMergedIntoParent()))
        return nullptr;
    return ChainTarget(relations, file, standard, known);
}

template <class Visit>
void ForEachFile(const CObList& objects, Visit visit)
{
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        if (auto* file = DYNAMIC_DOWNCAST(CFileComp, objects.GetNext(pos)))
            visit(*file);
}

// The two selection rules, which differ in which selected files count and which document files
// follow them.
int SelectByRule(const CBaseDoc& doc, const CObList& selected, CObList& output, DWORD tableOptions, const char* caller)
{
    const BOOL standard = (tableOptions & DDL_TABLE_RULE_STANDARD) != 0;
    try {
        const RelationGraphIndex relations(doc);
        int count = 0;
        ForEachFile(selected, [&](CFileComp& file) {
            if (PassesCommonTests(file, tableOptions) && TakesOwnTable(relations, file, standard)) {
                output.AddTail(&file);
                ++count;
            }
        });
        if (count == 0)
            return 0;
        std::unordered_set<const CObject*> chosen;
        for (POSITION pos = selected.GetHeadPosition(); pos;)
            chosen.insert(selected.GetNext(pos));
        FoldTargets known;
        ForEachFile(*doc.GetObjectList(), [&](CFileComp& file) {
            if (!PassesCommonTests(file, tableOptions))
                return;
            const CFileComp* head = FoldTarget(relations, file, standard, known);
            if (head && chosen.contains(head))
                output.AddTail(&file);
        });
        return count;
    } catch (...) {
        ReportCurrentException(caller);
        output.RemoveAll();
        return -1;
    }
}

// Tables under the standard rule (subordinate files folded into their topmost parent, no table for
// supertypes) or the merged-flag rule.
int BuildTables(const RelationGraphIndex& relations, const CObList& files, CDdlTableList& tables, DWORD tableOptions)
{
    const BOOL standard = (tableOptions & DDL_TABLE_RULE_STANDARD) != 0;
    // The first table of each file, as the table list would find it.
    std::unordered_map<const CFileComp*, CDdlTable*> tableOf;
    int count = 0;
    BOOL failed = FALSE;
    ForEachFile(files, [&](CFileComp& file) {
        if (failed || !PassesCommonTests(file, tableOptions) || !TakesOwnTable(relations, file, standard))
            return;
        if (CDdlTable* table = tables.AddDdlTable(&file)) {
            tableOf.emplace(&file, table);
            ++count;
        } else {
            failed = TRUE;
        }
    });
    if (!failed && count > 0) {
        FoldTargets known;
        ForEachFile(files, [&](CFileComp& file) {
            if (failed || !PassesCommonTests(file, tableOptions))
                return;
            const CFileComp* head = FoldTarget(relations, file, standard, known);
            const auto table = head ? tableOf.find(head) : tableOf.end();
            if (table != tableOf.end() && !table->second->AddFileCompInclude(&file))
                failed = TRUE;
        });
    }
    if (failed) {
        DeleteAllElements(tables);
        return -1;
    }
    return count;
}

// The table model of the objects' conceptual files, with the relations of the run.
int BuildTableModel(const RelationGraphIndex& relations, const CObList& objects, CDdlTableList& tables,
                    DWORD tableOptions, DWORD columnOptions)
{
    CObList files;
    const int selected = SelectFileComp(objects, files);
    if (selected <= 0)
        return selected;
    CObList ordered;
    if (!SortObjectsByPosition(files, ordered))
        return -1;
    const int count = BuildTables(relations, ordered, tables, tableOptions);
    if (count <= 0)
        return count;
    // A table left without its columns would be written as an empty table: fail the model instead.
    if (tables.BuildAllColumns(columnOptions) < 0 || tables.AddDefinitionFileColumns(relations.Document()) < 0) {
        DeleteAllElements(tables);
        return -1;
    }
    return count;
}

} // namespace

int SelectFileComp(const CObList& objects, CObList& output)
{
    try {
        int count = 0;
        ForEachFile(objects, [&](CFileComp& file) {
            output.AddTail(&file);
            ++count;
        });
        return count;
    } catch (...) {
        ReportCurrentException("CBaseDoc::SelectFileComp");
        output.RemoveAll();
        return -1;
    }
}

int SelectFileCompForCrateDdl(const CBaseDoc& doc, const CObList& selected, CObList& output, DWORD tableOptions)
{
    if (tableOptions & DDL_TABLE_RULE_STANDARD)
        return SelectByRule(doc, selected, output, tableOptions, "CBaseDoc::SelectFileCompForCrateDdlRuleStd");
    return SelectByRule(doc, selected, output, tableOptions, "CBaseDoc::SelectFileCompForCrateDdlRuleIncParent");
}

int BuildDdlTableList(const CBaseDoc& doc, const CObList& objects, CDdlTableList& tables, DWORD tableOptions,
                      DWORD columnOptions)
{
    return BuildTableModel(RelationGraphIndex(doc), objects, tables, tableOptions, columnOptions);
}

QByteArray ToFileBytes(const CString& script)
{
    QByteArray bytes;
    bytes.reserve(script.GetLength() + script.GetLength() / 16);
    const char* text = script.GetString();
    for (int i = 0; i < script.GetLength(); ++i) {
        if (text[i] == '\n')
            bytes.append('\r');
        bytes.append(text[i]);
    }
    return bytes;
}

int BuildCreateTableScript(const CBaseDoc& doc, const CObList& objects, const CDataTypeList& types,
                           const DdlOptions& options, BOOL showMessages, CString& script)
{
    script.Empty();
    if (doc.IsReadOnly())
        return 0;
    // The document does not change during the run: one index of its relations answers every file.
    const RelationGraphIndex relations(doc);
    if (RelationRules::HasSubTypeLoop(relations)) {
        AfxMessageBox(CString(u8"ｻﾌﾞﾀｲﾌﾟ矢線あるいはｻﾌﾞｽﾄﾗｸﾁｬ矢線でﾒｲﾝ矢線の接続関係がﾙｰﾌﾟしているものがあるため、"
                              u8"処理を実行できません。"),
                      MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    CDdlTableList tables;
    const int count = BuildTableModel(relations, objects, tables, options.table, options.column);
    if (count < 0) {
        AfxMessageBox(CString(u8"ﾃｰﾌﾞﾙｵﾌﾞｼﾞｪｸﾄﾘｽﾄの作成処理中にｴﾗｰが発生しました。"), MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    if (count == 0) {
        if (showMessages)
            AfxMessageBox(CString(u8"Create文の作成対象となる概念ﾌｧｲﾙはありません。"), MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    try {
        script = tables.WriteScript(types, options);
    } catch (...) {
        ReportCurrentException("CDdlTableList::WriteScript");
        script.Empty();
        return -1;
    }
    return count;
}

namespace {

// Writes the bytes to a temporary file beside the target and renames it over the target.
void WriteReplacing(const CString& path, const QByteArray& bytes)
{
    SaveFile save(Cp932ToUtf8(path.GetString()));
    save.Write(bytes.constData(), std::size_t(bytes.size()));
    save.Commit();
}

} // namespace

int GenerateCreateTableScript(CBaseDoc& doc, const CObList& objects, const CDataTypeList& types,
                              const DdlOptions& options, BOOL showMessages, const CString& outputPath)
{
    CString script;
    const int count = BuildCreateTableScript(doc, objects, types, options, showMessages, script);
    if (count <= 0)
        return count;
    CString path = outputPath;
    if (path.IsEmpty() && !PromptSqlOutputFile(doc, path))
        return 0;
    try {
        WriteReplacing(path, ToFileBytes(script));
    } catch (const StorageError& error) {
        error.ToFileException(path).ReportError(MB_OK | MB_ICONEXCLAMATION);
        return -1;
    } catch (...) {
        ReportCurrentException("CBaseDoc::GenerateCreateTableScript");
        return -1;
    }
    CString message;
    message.Format(CString(u8"%d件のCreate文を %s に作成しました。").GetString(), count, path.GetString());
    AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
    return count;
}

void ProposeSqlOutputFile(const CString& documentPath, CString& folder, CString& name)
{
    // Only a dot of the file name itself ends the stem, not one of a folder.
    const int dot = documentPath.ReverseFind('.');
    const int lastSlash = documentPath.ReverseFind('/');
    const CString proposal = (dot < 0 ? CString() : dot > lastSlash ? documentPath.Left(dot) : documentPath) + ".sql";
    const int slash = proposal.ReverseFind('/');
    if (slash < 0) {
        folder.Empty();
        name = proposal;
    } else {
        folder = proposal.Left(slash);
        name = proposal.Mid(slash + 1);
    }
}

BOOL PromptSqlOutputFile(const CBaseDoc& doc, CString& path)
{
    CFileDialog dialog(FALSE, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
    dialog.m_strTitle = CString(u8"CREATE TABLE文出力先ﾌｧｲﾙの選択");
    dialog.m_filters = {{CString(u8"sqlﾌｧｲﾙ (*.sql)"), CString("*.sql")},
                        {CString(u8"ﾃｷｽﾄﾌｧｲﾙ (*.txt)"), CString("*.txt")},
                        {CString(u8"すべてのﾌｧｲﾙ (*.*)"), CString("*.*")}};
    ProposeSqlOutputFile(doc.GetPathName(), dialog.m_strInitialDir, dialog.m_strFileName);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

} // namespace CreateTableDdl
