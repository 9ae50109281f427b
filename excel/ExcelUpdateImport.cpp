// The two update imports. Each row names a conceptual file by its object id, confirmed by its
// number or name, and on the second sheet one of its items by item number, confirmed by number
// text or name; only the columns a user may change are read, and a field changes only when the
// cell differs from what the export writes for it, so an exported sheet read back unchanged
// changes nothing, even where a cell cannot express the stored value (a NULL option the sheet
// has no word for, a type missing from the data-type list).
#include "excel/ExcelImport.h"
#include "excel/ExcelImportRun.h"

#include "document/BaseDoc.h"
#include "document/UndoStep.h"
#include "document/ViewServices.h"
#include "foundation/TextFunctions.h"
#include "model/Data.h"
#include "model/FileComp.h"
#include "objects/ExcelCells.h"
#include "physical/DataType.h"
#include "physical/DataTypeList.h"
#include "platform/afx/MessageSink.h"
#include "platform/ui/View.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace excel_update_import_cpp {

// Zero-based column indices named by their letters, so column K is index 10 and column P is index
// 15.
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7, I = 8, J = 9, K = 10, L = 11, M = 12, N = 13,
              O = 14, P = 15;

// Gives the stored text as TextForExcelCell writes it to a single-line cell, so that stored values
// can be compared with cells.
CString ShortForm(const CString& stored)
{
    CString text;
    TextForExcelCell(text, stored);
    return text;
}

// Gives the multi-line form, joined with '\n', that the summary, code sample and expression cells
// are compared against.
CString MultiLineForm(const CString& stored)
{
    CString text;
    TextForExcelCellWithSeparator(text, stored, '\n');
    return text;
}

// Runs cell text through TextFromExcelCell before a setter stores it.
CString LongText(const CString& cell)
{
    CString text;
    TextFromExcelCell(text, cell);
    return text;
}

// The counts of one import.
struct Tally
{
    // Counts rows in which at least one field changed.
    int files = 0;
    int items = 0;
    int unmatched = 0; // rows that named no file or item of the document
};

// The conceptual file the row names, or null. `end` is set when column A reads 0.
CFileComp* MatchFile(const CBaseDoc& doc, const ExcelImportSheet& sheet, long row, bool& end)
{
    // A column A that reads 0 ends the sheet; this is the only way the loops in ReadSheets stop.
    const WORD id = sheet.WholeNumber(A, row);
    end = id == 0;
    if (end)
        return nullptr;
    const CString number = sheet.NumberText(B, row);
    const CString name = sheet.Text(C, row);
    // Without a number or a name to confirm the id, the row names nothing.
    if (number.IsEmpty() && name.IsEmpty())
        return nullptr;
    CObject* object = nullptr;
    doc.FindObjectById(id, object);
    // An id that belongs to an object other than a conceptual file is treated as no match.
    auto* file = dynamic_cast<CFileComp*>(object);
    if (!file)
        return nullptr;
    // Either confirmation is enough: a number that differs still lets a matching name return the
    // file.
    if (!number.IsEmpty() && number == ShortForm(file->GetFileNumber()))
        return file;
    if (!name.IsEmpty() && name == ShortForm(file->GetFileName()))
        return file;
    return nullptr;
}

// Finds the item by the whole number in column D and confirms it by the number text in E or the
// name in F, under the same either-one rule as MatchFile.
CData* MatchItem(const CFileComp& file, const ExcelImportSheet& sheet, long row)
{
    const CString numberText = sheet.NumberText(E, row);
    const CString name = sheet.Text(F, row);
    if (numberText.IsEmpty() && name.IsEmpty())
        return nullptr;
    CData* item = file.FindDataByNumber(sheet.WholeNumber(D, row));
    if (!item)
        return nullptr;
    if (!numberText.IsEmpty() && numberText == item->GetNumberText())
        return item;
    if (!name.IsEmpty() && name == item->GetName())
        return item;
    return nullptr;
}

// The files an import changes: each change is recorded for undo (once a step), and the file selected
// unless it is already. What is selected is asked of the active view once, at the start: after that
// only the import selects, so the ids selected then and those it selected since give the view's
// answer without a walk of the selection for every changed row.
class TouchedFiles
{
public:
    // The set is filled only when the active view offers ViewServices and reports its selection;
    // otherwise it stays empty and IsSelected asks the document every time.
    explicit TouchedFiles(CBaseDoc& doc) : m_doc(doc)
    {
        std::vector<WORD> ids;
        const auto* view = dynamic_cast<const ViewServices*>(doc.GetActiveView());
        if (view && view->GetSelectedObjectIds(ids))
            m_selectedIds.emplace(ids.begin(), ids.end());
    }

    void Touch(CFileComp& file)
    {
        // The row lambdas call Touch before any of their setters, and RecordChangedOnce limits the
        // recording to once per step even when many rows name the same file.
        m_doc.RecordChangedOnce(&file);
        if (IsSelected(file))
            return;
        m_doc.SelectObjectInViews(&file);
        // Adding the id here means a later row naming the same file does not select it again.
        if (m_selectedIds)
            m_selectedIds->insert(file.GetObjectId());
    }

private:
    // As the document answers: without a view that lists its selection, the document is asked.
    bool IsSelected(const CFileComp& file) const
    {
        if (!m_selectedIds)
            return m_doc.IsObjectSelected(&file);
        // A file whose id is 0 counts as selected, so it is never passed to SelectObjectInViews
        // while the set exists.
        return file.GetObjectId() == 0 || m_selectedIds->contains(file.GetObjectId());
    }

    CBaseDoc& m_doc;
    std::optional<std::unordered_set<WORD>> m_selectedIds;
};

// Reads rows from row 2 on the first sheet with fileRow and on the second with itemRow; each
// callback returns true only when it changed something, and rows that match nothing count as
// unmatched on both sheets.
template <class FileRow, class ItemRow>
Tally ReadSheets(CBaseDoc& doc, ExcelImportRun& run, const ExcelImportWorkbook& workbook, FileRow fileRow,
                 ItemRow itemRow)
{
    Tally tally;
    TouchedFiles touched(doc);
    run.SetPhaseText(CString(u8"概念ﾌｧｲﾙ ｼｰﾄのｲﾝﾎﾟｰﾄ中..."));
    const ExcelImportSheet files = run.Sheet(workbook, 1);
    for (long row = 2;; ++row) {
        bool end = false;
        CFileComp* file = MatchFile(doc, files, row, end);
        if (end)
            break;
        if (!file)
            ++tally.unmatched;
        else if (fileRow(touched, *file, files, row))
            ++tally.files;
        // Reports rows read so far: row 2 gives 1, and the count starts again from 1 on the second
        // sheet.
        run.SetCount(int(row - 1));
    }
    run.SetPhaseText(CString(u8"所属ﾃﾞｰﾀ項目ｼｰﾄのｲﾝﾎﾟｰﾄ中..."));
    const ExcelImportSheet items = run.Sheet(workbook, 2);
    for (long row = 2;; ++row) {
        bool end = false;
        CFileComp* file = MatchFile(doc, items, row, end);
        if (end)
            break;
        // On the items sheet, a row whose file does not match is counted unmatched without any
        // search for the item.
        CData* item = file ? MatchItem(*file, items, row) : nullptr;
        if (!item)
            ++tally.unmatched;
        else if (itemRow(touched, *file, *item, items, row))
            ++tally.items;
        run.SetCount(int(row - 1));
    }
    // Shown once, after both sheets are read.
    run.ShowLastCount();
    return tally;
}

BOOL EndImport(CBaseDoc& doc, ExcelImportRun& run, const Tally& tally, const char8_t* completed, bool updateViews)
{
    CString message(completed);
    // With files 0, items 0 and unmatched 2, the message gets the nothing-updated line and a
    // skipped-rows line of 2, and the document stays unmodified.
    if (tally.files == 0 && tally.items == 0) {
        message += CString(u8"\n更新されたものはありませんでした。");
    } else {
        doc.SetModified(TRUE);
        // Only the physical import passes true here.
        if (updateViews)
            doc.UpdateAllViews(nullptr);
        CString counts;
        counts.Format(CString(u8"\n概念ﾌｧｲﾙ更新件数 : %d\nﾃﾞｰﾀ項目更新件数 : %d").GetString(), tally.files,
                      tally.items);
        message += counts;
    }
    if (tally.unmatched > 0) {
        CString line;
        line.Format(CString(u8"\n該当する概念ﾌｧｲﾙまたはﾃﾞｰﾀ項目が見つからず読み飛ばした行 : %d").GetString(),
                    tally.unmatched);
        message += line;
    }
    // End closes the progress window, shows the message and returns TRUE.
    return run.End(message);
}

using Importer = BOOL (*)(CBaseDoc&, const ExcelImportWorkbook&, ExcelImportServices&);

// The order is: end any in-place edit, ask for confirmation, choose the workbook, deselect all,
// open an undo step, then import. Deselecting before the import means TouchedFiles reads an empty
// selection from the view. The step stays open until the import returns, and the import's BOOL
// result is dropped.
void RunUpdateCommand(CBaseDoc& doc, ExcelImportServices& services, const char8_t* question, Importer import)
{
    doc.EndInPlaceEditInViews();
    if (AfxMessageBox(CString(question), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    const auto workbook = ExcelImport::ChooseWorkbook(services);
    if (!workbook)
        return;
    doc.DeselectAllInViews();
    CUndoStep step(&doc);
    // When no undo step can be opened, the import does not run and the workbook is released on
    // return.
    if (!step.IsOpen())
        return;
    import(doc, *workbook, services);
}

} // namespace excel_update_import_cpp

namespace ExcelImport {

// File rows compare column D with the label, and E and F with the summary and code sample; item
// rows compare J with the summary and K with the expression.
BOOL ImportConceptAttributeSheet(CBaseDoc& doc, const ExcelImportWorkbook& workbook, ExcelImportServices& services)
{
    using namespace excel_update_import_cpp;
    ExcelImportRun run(services, CString(u8"Excelからの概念属性更新形式ｼｰﾄ ｲﾝﾎﾟｰﾄ準備中..."));
    const Tally tally = ReadSheets(
        doc, run, workbook,
        [&](TouchedFiles& touched, CFileComp& file, const ExcelImportSheet& sheet, long row) {
            const CString label = sheet.Text(D, row);
            const CString summary = sheet.Text(E, row);
            const CString details = sheet.Text(F, row);
            // The label is compared as stored, while the summary and details are compared in their
            // multi-line export form.
            const bool labelDiffers = label != file.GetNumIOSourceText();
            const bool summaryDiffers = summary != MultiLineForm(file.GetSummary());
            const bool detailsDiffers = details != MultiLineForm(file.GetCodeSample());
            // A row in which nothing differs neither touches the file nor counts toward the tally.
            if (!labelDiffers && !summaryDiffers && !detailsDiffers)
                return false;
            touched.Touch(file);
            if (labelDiffers)
                file.SetNumIOSourceText(label);
            if (summaryDiffers)
                file.SetSummary(LongText(summary));
            if (detailsDiffers)
                file.SetCodeSample(LongText(details));
            return true;
        },
        [&](TouchedFiles& touched, CFileComp& file, CData& item, const ExcelImportSheet& sheet, long row) {
            const CString summary = sheet.Text(J, row);
            const CString expression = sheet.Text(K, row);
            const bool summaryDiffers = summary != MultiLineForm(item.GetSummary());
            const bool expressionDiffers = expression != MultiLineForm(item.GetExpression());
            if (!summaryDiffers && !expressionDiffers)
                return false;
            touched.Touch(file);
            if (summaryDiffers)
                item.SetSummary(LongText(summary));
            if (expressionDiffers)
                item.SetExpression(LongText(expression));
            return true;
        });
    return EndImport(doc, run, tally, u8"概念属性更新形式ｼｰﾄからのｲﾝﾎﾟｰﾄ更新が完了しました。", false);
}

BOOL ImportPhysicalAttributeSheet(CBaseDoc& doc, const ExcelImportWorkbook& workbook, ExcelImportServices& services)
{
    using namespace excel_update_import_cpp;
    ExcelImportRun run(services, CString(u8"Excelからの物理属性更新形式ｼｰﾄ ｲﾝﾎﾟｰﾄ準備中..."));
    // The types may be null; then no current type is found and the current label is empty.
    const CDataTypeList* types = services.GetDataTypes();
    const Tally tally = ReadSheets(
        doc, run, workbook,
        [&](TouchedFiles& touched, CFileComp& file, const ExcelImportSheet& sheet, long row) {
            // Files that report GetPhyControlDedicated are skipped and counted neither as changed
            // nor as unmatched.
            if (file.GetPhyControlDedicated())
                return false;
            const CString table = sheet.Text(G, row);
            const CString index = sheet.Text(H, row);
            const CString tableSpace = sheet.Text(I, row);
            const CString indexSpace = sheet.Text(J, row);
            const bool tableDiffers = table != file.GetTableName();
            const bool indexDiffers = index != file.GetPrimaryIndexName();
            const bool tableSpaceDiffers = tableSpace != file.GetTableSpace();
            const bool indexSpaceDiffers = indexSpace != file.GetIndexSpace();
            if (!tableDiffers && !indexDiffers && !tableSpaceDiffers && !indexSpaceDiffers)
                return false;
            touched.Touch(file);
            if (tableDiffers)
                file.SetTableName(table);
            if (indexDiffers)
                file.SetPrimaryIndexName(index);
            if (tableSpaceDiffers)
                file.SetTableSpace(tableSpace);
            if (indexSpaceDiffers)
                file.SetIndexSpace(indexSpace);
            return true;
        },
        [&](TouchedFiles& touched, CFileComp& file, CData& item, const ExcelImportSheet& sheet, long row) {
            const CString column = sheet.Text(K, row);
            // The type and the NULL option as the export writes them: a cell that still says that
            // leaves the stored value, even one the cell has no text for.
            const CDataType* current =
                types ? types->FindDataTypeByNameAndKind(item.GetDataTypeName(), item.GetEditKind()) : nullptr;
            const CString currentLabel = current ? current->GetLabel() : CString();
            ExcelImportSheet::TypeReading type;
            // The type cell is parsed only when it differs from the current label. A type missing
            // from the list gives an empty label, so an empty cell leaves the type unread.
            if (sheet.Text(L, row) != currentLabel)
                type = sheet.DataType(L, row, types);
            std::optional<WORD> nullOption;
            // As with the type, nullOption stays empty while the cell still shows the exported
            // word for the stored option.
            if (sheet.Text(O, row) != ExcelCells::NullOption(item.GetNullOption()))
                nullOption = sheet.NullOption(O, row);
            // Digits and decimals are compared numerically, with no export-form check.
            const DWORD digits = sheet.LongNumber(M, row);
            const DWORD decimals = sheet.LongNumber(N, row);
            const CString defaultValue = sheet.Text(P, row);

            const bool columnDiffers = column != item.GetColumnName();
            const bool typeDiffers =
                type.recognised && (type.name != item.GetDataTypeName() || type.editKind != item.GetEditKind());
            const bool digitsDiffers = digits != item.GetDigits();
            const bool decimalsDiffers = decimals != item.GetDecimals();
            const bool nullDiffers = nullOption && *nullOption != item.GetNullOption();
            const bool defaultDiffers = defaultValue != item.GetDefaultValue();
            if (!columnDiffers && !typeDiffers && !digitsDiffers && !decimalsDiffers && !nullDiffers && !defaultDiffers)
                return false;
            touched.Touch(file);
            if (columnDiffers)
                item.SetColumnName(column);
            if (typeDiffers) {
                // The name and the edit kind are always set together, so they stay in step.
                item.SetDataTypeName(type.name);
                item.SetEditKind(type.editKind);
            }
            if (digitsDiffers)
                item.SetDigits(digits);
            if (decimalsDiffers)
                item.SetDecimals(decimals);
            if (nullDiffers)
                item.SetNullOption(*nullOption);
            if (defaultDiffers)
                item.SetDefaultValue(defaultValue);
            return true;
        });
    return EndImport(doc, run, tally, u8"物理属性更新形式ｼｰﾄからのｲﾝﾎﾟｰﾄ更新が完了しました。", true);
}

// Both commands share RunUpdateCommand and differ only in their question and their importer.
void RunConceptAttributeUpdate(CBaseDoc& doc, ExcelImportServices& services)
{
    excel_update_import_cpp::RunUpdateCommand(
        doc, services, u8"現在開かれているExcelの概念属性更新形式ｼｰﾄからﾃﾞｰﾀをｲﾝﾎﾟｰﾄし概念ﾌｧｲﾙを更新します。",
        &ImportConceptAttributeSheet);
}

void RunPhysicalAttributeUpdate(CBaseDoc& doc, ExcelImportServices& services)
{
    excel_update_import_cpp::RunUpdateCommand(
        doc, services, u8"現在開かれているExcelの物理属性更新形式ｼｰﾄからﾃﾞｰﾀをｲﾝﾎﾟｰﾄし概念ﾌｧｲﾙを更新します。",
        &ImportPhysicalAttributeSheet);
}

} // namespace ExcelImport
