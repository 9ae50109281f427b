// Replace all over a data model: every conceptual file whose texts hold the text is replaced in
// one undo step, its renamed items carried to what refers to them and its new name to what shows
// it. What the command leaves — the objects' bytes, the step's records in their order, the
// update marks and the order of the redraws — is pinned for both orders of the arrows in the list,
// and it is the same as replacing object after object, each as a command of its own in that step.
#include "tests/model/ModelBytes.h"
#include "tests/model/RelationModel.h"
#include "tests/support/MessageScript.h"

#include "document/SaveList.h"
#include "document/SaveObj.h"
#include "model/DocumentNotation.h"
#include "model/FileCompItemLists.h"
#include "model/NotationSymbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace ModelReplaceAllTest {

enum class Arrows { Interleaved, AfterFiles };

// What a command left: the stored bytes of every object in drawing order, the records of the
// current step in their order (a changed object's id; any other record as minus its kind), the
// update marks that are set (by object id: a file's
// item marks in item order, an arrow's pass marks) and the ids of the objects redrawn in order.
struct Outcome
{
    std::vector<std::string> bytes;
    std::vector<int> records;
    std::map<int, std::vector<DWORD>> marks;
    std::vector<int> redrawn;

    bool operator==(const Outcome&) const = default;
};

std::vector<int> ChangedRecords(const CBaseDoc& doc)
{
    std::vector<int> ids;
    const CSaveList* step = doc.GetCurrentUndoStep();
    for (POSITION pos = step ? step->GetHeadPosition() : nullptr; pos;) {
        const auto* record = static_cast<const CSaveObj*>(step->GetNext(pos));
        ids.push_back(record->GetKind() == CSaveObj::kindChanged ? record->GetHeldObjectId() : -record->GetKind());
    }
    return ids;
}

std::map<int, std::vector<DWORD>> SetMarks(const CBaseDoc& doc)
{
    std::map<int, std::vector<DWORD>> marks;
    const CObList* objects = doc.GetObjectList();
    for (POSITION pos = objects->GetHeadPosition(); pos;) {
        CObject* object = objects->GetNext(pos);
        std::vector<DWORD> words;
        if (const auto* file = DYNAMIC_DOWNCAST(CFileComp, object)) {
            const CDataList& items = file->GetDataList();
            for (POSITION at = items.GetHeadPosition(); at;)
                words.push_back(items.GetNext(at)->GetUpdateMarks());
        } else if (const auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object)) {
            words.push_back(arrow->GetPassMarks());
        }
        if (std::any_of(words.begin(), words.end(), [](DWORD word) { return word != 0; }))
            marks[IdOf(object)] = words;
    }
    return marks;
}

// A view that notes the objects it is asked to redraw.
class RedrawView : public SelectionView
{
public:
    void OnUpdate(CView*, LPARAM, CObject* object) override
    {
        if (object)
            redrawn.push_back(IdOf(object));
    }
    std::vector<int> redrawn;
};

// A model whose files name each other's items, shown in a view that notes its redraws.
class ReferenceModel : public RelationModel
{
public:
    ReferenceModel() { doc.AddView(&view); }
    ~ReferenceModel() { doc.RemoveView(&view); }
    ReferenceModel(const ReferenceModel&) = delete;
    ReferenceModel& operator=(const ReferenceModel&) = delete;

    // A file whose key and data texts become its items, texts written back as the notation writes
    // them.
    WORD ItemFile(const char* name, const char8_t* keyText, const char8_t* dataText)
    {
        const WORD id = File(name);
        CFileComp& file = FileAt(id);
        file.SetKeyText(CString(keyText));
        file.SetDataText(CString(dataText));
        file.ParseItemTexts(&doc, file.GetDataList());
        CNotationSymbols symbols;
        CollectNotationSymbols(doc, &file, symbols);
        file.RebuildItemTexts(symbols, 0);
        return id;
    }
    void Refer(WORD from, WORD number, WORD to, WORD toNumber)
    {
        CData& item = *FileAt(from).FindDataByNumber(number);
        item.SetRefFile(to);
        item.SetRefItem(toNumber);
        item.SetRefItemName(FileAt(to).FindDataByNumber(toNumber)->GetName());
    }
    WORD Discriminated(WORD from, WORD to, WORD item)
    {
        const WORD id = Arrow(CRelLineObj::KIND_SUBTYPE, from, to);
        ArrowAt(id).SetDiscriminator(CRelLineObj::DISCRIMINATOR_IN_DOCUMENT, from, item);
        ArrowAt(id).GetItemNameLabel().SetText(FileAt(from).FindDataByNumber(item)->GetName());
        return id;
    }

    // Replaces all in one command, or object after object, each in a command of its own joining
    // one step. The model's state is then read, the redraws since the start.
    Outcome ReplaceAll(const char* find, const char* replacement)
    {
        doc.BeginUndoStep();
        view.redrawn.clear();
        doc.ReplaceAll(find, replacement, TRUE);
        return Read();
    }
    Outcome ReplaceEachInItsOwnCommand(const char* find, const char* replacement)
    {
        doc.BeginUndoStep();
        view.redrawn.clear();
        std::vector<CObject*> objects;
        for (POSITION pos = doc.GetObjectList()->GetHeadPosition(); pos;)
            objects.push_back(doc.GetObjectList()->GetNext(pos));
        for (CObject* object : objects) {
            CUndoStep step(&doc, CUndoStep::JOIN_CURRENT);
            doc.ReplaceInObject(object, find, replacement, TRUE);
        }
        return Read();
    }
    Outcome Read() const { return {Snapshot(doc), ChangedRecords(doc), SetMarks(doc), view.redrawn}; }

    RedrawView view;
};

// Head (HeadNo; HeadQty → Order's Qty), Order (ID; Name, Qty, Price), Line (LineNo; OrderName →
// Order's Name, OrderQty → Order's Qty) and QtyStock (SNo; Qty, LineQty → Line's OrderQty),
// with a subtype arrow from Order to Line whose discriminator is Order's Qty and one from QtyStock
// to Head on QtyStock's Qty, standing after the later file they join or after all four files.
// Order and QtyStock have a clone each, Head takes QtyStock as its definition file, and an
// implementation group stands for QtyStock. Marks left by an earlier command: Line's OrderQty is
// frozen, the first arrow carries a pass mark.
struct Chain
{
    Chain(ReferenceModel& m, Arrows arrows)
    {
        head = m.ItemFile("Head", u8"HeadNo", u8"HeadQty");
        order = m.ItemFile("Order", u8"ID", u8"Name、Qty、Price");
        line = m.ItemFile("Line", u8"LineNo", u8"OrderName、OrderQty");
        if (arrows == Arrows::Interleaved)
            orderToLine = m.Discriminated(order, line, 3);
        stock = m.ItemFile("QtyStock", u8"SNo", u8"Qty、LineQty");
        if (arrows == Arrows::Interleaved)
            stockToHead = m.Discriminated(stock, head, 2);
        if (arrows == Arrows::AfterFiles) {
            orderToLine = m.Discriminated(order, line, 3);
            stockToHead = m.Discriminated(stock, head, 2);
        }
        m.Refer(head, 2, order, 3);
        m.Refer(line, 2, order, 2);
        m.Refer(line, 3, order, 3);
        m.Refer(stock, 3, line, 3);
        orderClone = m.Clone(order, "Order");
        stockClone = m.Clone(stock, "QtyStock");
        m.FileAt(head).SetPhyControlFile(stock, "QtyStock");
        group = m.Group(stock);
        m.FileAt(line).FindDataByNumber(3)->SetUpdateMarks(CData::UPDATE_REF_FROZEN);
        m.ArrowAt(orderToLine).SetPassMarks(CRelLineObj::PASS_DISCRIMINATOR_RENUMBERED);
        m.doc.SetModified(FALSE);
    }
    WORD head, order, line, stock, orderToLine = 0, stockToHead = 0, orderClone, stockClone, group;
};

std::string NameOf(const CFileComp& file, WORD number)
{
    return Utf8(file.FindDataByNumber(number)->GetName());
}

std::string ReferenceNameOf(const CFileComp& file, WORD number)
{
    return Utf8(file.FindDataByNumber(number)->GetRefItemName());
}

// The records, redraws and marks of replace all, by the chain's objects; the same in both orders,
// where the ids differ. Replacing an item name clears the marks an earlier command left before the
// first file's items are replaced, and leaves those of the last replacement (QtyStock's arrow);
// replacing in names alone leaves every mark as it was.
TEST(ModelReplaceAll, RecordsRedrawsAndMarksArePinnedInBothOrders)
{
    using Ids = std::vector<int>;
    using Marks = std::map<int, std::vector<DWORD>>;
    constexpr DWORD kPass = CRelLineObj::PASS_DISCRIMINATOR_RENUMBERED;
    const struct
    {
        const char* find;
        Ids (*records)(const Chain&);
        Ids (*redrawn)(const Chain&);
        Marks (*marks)(const Chain&);
    } cases[] = {
        {"Qty",
         [](const Chain& c) -> Ids {
             return {c.head, c.order, c.line, c.orderToLine, c.stock, c.stockToHead, c.stockClone, c.group};
         },
         [](const Chain& c) -> Ids {
             return {c.head,  c.head, c.order, c.head,        c.line, c.orderToLine, c.order, c.line,
                     c.stock, c.line, c.stock, c.stockToHead, c.head, c.stockClone,  c.group, c.stock};
         },
         [](const Chain& c) -> Marks {
             return {{c.stockToHead, {kPass}}};
         }},
        {"Stock",
         [](const Chain& c) -> Ids {
             return {c.stock, c.head, c.stockClone, c.group};
         },
         [](const Chain& c) -> Ids {
             return {c.head, c.stockClone, c.group, c.stock};
         },
         [](const Chain& c) -> Marks {
             return {{c.line, {0, 0, CData::UPDATE_REF_FROZEN}}, {c.orderToLine, {kPass}}};
         }},
    };
    for (const auto& test : cases) {
        for (const Arrows arrows : {Arrows::Interleaved, Arrows::AfterFiles}) {
            SCOPED_TRACE(std::string(test.find) + (arrows == Arrows::Interleaved ? ", interleaved" : ", after"));
            ReferenceModel m;
            const Chain c(m, arrows);
            const std::vector<std::string> before = Snapshot(m.doc);
            const Outcome outcome = m.ReplaceAll(test.find, "Amount");
            EXPECT_EQ(outcome.records, test.records(c));
            EXPECT_EQ(outcome.redrawn, test.redrawn(c));
            EXPECT_EQ(outcome.marks, test.marks(c));
            EXPECT_TRUE(m.doc.IsModified());
            m.doc.Undo();
            EXPECT_TRUE(Snapshot(m.doc) == before);
            m.doc.Redo();
            EXPECT_TRUE(Snapshot(m.doc) == outcome.bytes);
        }
    }
}

// What follows the renamed items and the renamed file, in both orders.
TEST(ModelReplaceAll, RenamedItemsAndFilesReachWhatNamesThem)
{
    for (const Arrows arrows : {Arrows::Interleaved, Arrows::AfterFiles}) {
        SCOPED_TRACE(arrows == Arrows::Interleaved ? "interleaved" : "after");
        ReferenceModel m;
        const Chain c(m, arrows);
        m.ReplaceAll("Qty", "Amount");
        EXPECT_EQ(NameOf(m.FileAt(c.order), 3), "Amount");
        EXPECT_EQ(ReferenceNameOf(m.FileAt(c.head), 2), "Amount") << "a file before the renamed one";
        EXPECT_EQ(ReferenceNameOf(m.FileAt(c.line), 3), "Amount") << "an old frozen mark does not hold it";
        EXPECT_EQ(NameOf(m.FileAt(c.line), 3), "OrderAmount");
        EXPECT_EQ(ReferenceNameOf(m.FileAt(c.stock), 3), "OrderAmount");
        EXPECT_EQ(m.ArrowAt(c.orderToLine).GetItemNameLabel().GetText(), CString("Amount"));
        EXPECT_EQ(m.ArrowAt(c.stockToHead).GetItemNameLabel().GetText(), CString("Amount"));
        EXPECT_EQ(m.FileAt(c.stock).GetFileName(), CString("AmountStock"));
        EXPECT_EQ(m.Get<CFileClone>(c.stockClone).GetText(), CString("AmountStock"));
        EXPECT_EQ(m.FileAt(c.head).GetPhyControlFileName(), CString("AmountStock"));
        EXPECT_EQ(m.Get<CFileClone>(c.orderClone).GetText(), CString("Order"));
    }
}

// Runs the command with the second copy of the replacement with that index (counting from 0; -1
// for none) failing as if memory had run out.
template <class Command>
Outcome FailingReplacement(int failing, Command command)
{
    int replacement = -1;
    const FileCompItemLists::CopyFailureProbe previous = FileCompItemLists::SetCopyFailureProbe(
        [&](int copy) { return (copy == 0 ? ++replacement : replacement) == failing && copy == 1; });
    const Outcome outcome = command();
    FileCompItemLists::SetCopyFailureProbe(previous);
    return outcome;
}

// A larger model, files F0Q to F11Q: each file's items refer to the previous file's and to the
// file three ahead (wrapping); every third file from F2Q has a subtype arrow whose discriminator is
// its Qty, every third from F0Q a clone, a user of it as definition file and an implementation
// group, and the file five ahead carries an old frozen mark. Replace all leaves what replacing
// object after object, each as a command of its own, leaves: in the item cases the marks of the
// last replacement (F11Q's arrow), in the name case the old marks.
TEST(ModelReplaceAll, IsTheSameAsEachObjectReplacedInACommandOfItsOwn)
{
    constexpr WORD kFiles = 12;
    const auto build = [](ReferenceModel& m, Arrows arrows) {
        std::vector<WORD> files;
        for (WORD i = 0; i < kFiles; ++i) {
            CString name;
            name.Format("F%uQ", unsigned(i));
            files.push_back(m.ItemFile(name, u8"Key", u8"QName、Qty、Other"));
            if (arrows == Arrows::Interleaved && i % 3 == 2)
                m.Discriminated(files[i], files[i - 2], 3);
        }
        for (WORD i = 0; i < kFiles; ++i) {
            m.Refer(files[i], 2, files[(i + kFiles - 1) % kFiles], 3);
            m.Refer(files[i], 4, files[(i + 3) % kFiles], 2);
            if (arrows == Arrows::AfterFiles && i % 3 == 2)
                m.Discriminated(files[i], files[i - 2], 3);
            if (i % 3 != 0)
                continue;
            m.Clone(files[i], m.FileAt(files[i]).GetFileName());
            m.FileAt(files[(i + 1) % kFiles]).SetPhyControlFile(files[i], m.FileAt(files[i]).GetFileName());
            m.Group(files[i]);
            m.FileAt(files[(i + 5) % kFiles]).FindDataByNumber(2)->SetUpdateMarks(CData::UPDATE_REF_FROZEN);
        }
    };
    for (const char* find : {"Q", "Qty", "9Q"}) {
        for (const Arrows arrows : {Arrows::Interleaved, Arrows::AfterFiles}) {
            for (const int failing : {-1, 3}) {
                SCOPED_TRACE(std::string(find) + (arrows == Arrows::Interleaved ? ", interleaved" : ", after") +
                             (failing < 0 ? "" : ", the fourth replacement failing"));
                ReferenceModel all;
                build(all, arrows);
                ReferenceModel each;
                build(each, arrows);
                MessageScript script;
                const Outcome outcome = FailingReplacement(failing, [&] { return all.ReplaceAll(find, "Z"); });
                const size_t messages = script.Messages().size();
                EXPECT_EQ(outcome,
                          FailingReplacement(failing, [&] { return each.ReplaceEachInItsOwnCommand(find, "Z"); }));
                EXPECT_EQ(messages, failing >= 0 && std::string(find) != "9Q" ? 1u : 0u) << "only names change";
                EXPECT_EQ(script.Messages().size(), 2 * messages);
                EXPECT_FALSE(outcome.records.empty());
                EXPECT_FALSE(outcome.marks.empty());
            }
        }
    }
}

// Replacements in one command find what the command added or changed after the first of them: a
// clone added, a file recorded and then pointed at the renamed item, and a file without an id,
// which the list takes without a record, recorded and pointed at it.
TEST(ModelReplaceAll, ReplacementsInOneCommandSeeWhatItAddedAndChangedBetweenThem)
{
    enum class Between { CloneAdded, FileChanged, FileWithoutIdListedAndChanged };
    const struct
    {
        const char* name;
        Between between;
    } cases[] = {{"a clone added", Between::CloneAdded},
                 {"a file changed", Between::FileChanged},
                 {"a file without an id listed and changed", Between::FileWithoutIdListedAndChanged}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ReferenceModel m;
        const Chain c(m, Arrows::AfterFiles);
        const WORD extra = m.ItemFile("Extra", u8"ENo", u8"EItem");
        CUndoStep step(&m.doc);
        ASSERT_TRUE(m.doc.ReplaceInObject(&m.FileAt(c.order), "Qty", "Amount", TRUE));
        WORD clone = 0;
        CFileComp* referring = &m.FileAt(extra);
        switch (test.between) {
        case Between::CloneAdded: clone = m.Clone(c.stock, "QtyStock"); break;
        case Between::FileWithoutIdListedAndChanged:
            referring = new CFileComp(0, CRect(0, 0, 240, -160));
            ASSERT_GE(referring->GetDataList().CopyDataFrom(m.FileAt(extra).GetDataList()), 0);
            ASSERT_TRUE(m.doc.AddObject(referring));
            [[fallthrough]];
        case Between::FileChanged:
            m.doc.RecordChangedOnce(referring);
            referring->FindDataByNumber(2)->SetRefFile(c.stock);
            referring->FindDataByNumber(2)->SetRefItem(2);
            referring->FindDataByNumber(2)->SetRefItemName(CString("Qty"));
            break;
        }
        ASSERT_TRUE(m.doc.ReplaceInObject(&m.FileAt(c.stock), "Qty", "Amount", TRUE));
        if (test.between == Between::CloneAdded) {
            EXPECT_EQ(m.Get<CFileClone>(clone).GetText(), CString("AmountStock"));
        } else {
            EXPECT_EQ(ReferenceNameOf(*referring, 2), "Amount");
        }
    }
}

} // namespace ModelReplaceAllTest
