// Commands over a data model whose arrows stand between the files they join or all after the
// files (as a model drawn file by file and then connected is stored): the drawing order, the undo
// records, the references, the update marks and the stored bytes each command leaves, in both
// orders. Every data item after the key refers to the key of the file before.
#include "tests/document/DocumentTestSupport.h"
#include "tests/model/ModelPaste.h"
#include "tests/support/MessageScript.h"
#include "tests/support/TestCopyBuffer.h"

#include "document/DocumentClasses.h"
#include "document/SaveList.h"
#include "document/SaveObj.h"
#include "model/Data.h"
#include "model/DataModelClasses.h"
#include "model/FileComp.h"
#include "model/RelLineObj.h"
#include "objects/CopyList.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace whole_model_commands_test {

enum class Arrows { Between, After };

const char* NameOf(Arrows arrows)
{
    return arrows == Arrows::Between ? "arrows between the files" : "arrows after the files";
}

// Four files F0 to F3 with a 1:N arrow from each to the next; ids from 1 in list order. The items
// carry update marks from an earlier pass.
std::vector<CFileComp*> FillModel(CBaseDoc& doc, Arrows arrows)
{
    std::vector<CFileComp*> files;
    const auto addArrow = [&doc](const CFileComp& from, const CFileComp& to) {
        doc.AddObject(new CRelLineObj(doc.NewObjectId(), from.GetCenter(), to.GetCenter(),
                                      CRelLineObj::KIND_ONE_TO_MANY, from.GetObjectId(), to.GetObjectId(), 0));
    };
    CUndoStep step(&doc);
    for (int i = 0; i < 4; ++i) {
        auto* file = new CFileComp(doc.NewObjectId(), CRect(i * 400, 0, i * 400 + 300, -300));
        file->SetFileName(CString("F") + CString(std::to_string(i).c_str()));
        file->AddData(new CData(1, CString("K"), CString(), CString("K"), CString("N"), CString(), 1, 1, 0, 1, 0));
        auto* data = new CData(2, CString("D"), CString(), CString("N"), CString("N"), CString(), 0, 0, 0, 1, 0);
        if (!files.empty()) {
            data->SetRefFile(files.back()->GetObjectId());
            data->SetRefItem(1);
            data->SetRefItemName(CString("K"));
        }
        file->AddData(data);
        for (POSITION pos = file->GetDataList().GetHeadPosition(); pos;)
            file->GetDataList().GetNext(pos)->SetUpdateMarks(4);
        doc.AddObject(file);
        if (arrows == Arrows::Between && !files.empty())
            addArrow(*files.back(), *file);
        files.push_back(file);
    }
    if (arrows == Arrows::After)
        for (size_t i = 1; i < files.size(); ++i)
            addArrow(*files[i - 1], *files[i]);
    return files;
}

// Appended word by word: g++ 12 at -O3 warns of an overlapping copy in a text put before a
// temporary string.
void AppendWord(std::string& text, const std::string& word)
{
    if (!text.empty())
        text += ' ';
    text += word;
}

// An object as "F<id>" (its second item's reference and the items' update marks in brackets) or
// "A<id>:<start>-<end>".
std::string Describe(const CObject* object)
{
    const std::string id = std::to_string(DrawObjects::GetObjectId(object));
    if (const auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object))
        return "A" + id + ":" + std::to_string(arrow->GetStartObjectId()) + "-" +
               std::to_string(arrow->GetEndObjectId());
    const auto* file = DYNAMIC_DOWNCAST(CFileComp, object);
    if (!file)
        return "?" + id;
    std::string text = "F" + id + "[" + std::to_string(file->FindDataByNumber(2)->GetRefFile());
    for (POSITION pos = file->GetDataList().GetHeadPosition(); pos;) {
        const std::string marks = std::to_string(file->GetDataList().GetNext(pos)->GetUpdateMarks());
        AppendWord(text, "m" + marks);
    }
    return text + "]";
}

std::string Describe(const std::vector<CObject*>& objects)
{
    std::string text;
    for (const CObject* object : objects)
        AppendWord(text, Describe(object));
    return text;
}

std::vector<CObject*> ListOf(const CBaseDoc& doc)
{
    std::vector<CObject*> objects;
    for (POSITION pos = doc.GetObjectList()->GetHeadPosition(); pos;)
        objects.push_back(doc.GetObjectList()->GetNext(pos));
    return objects;
}

// The records of the current step: "+id" added, "~id" changed, "-predecessor:id" deleted,
// ">predecessor:id" moved.
std::string Records(const CBaseDoc& doc)
{
    std::string text;
    const CSaveList* step = doc.GetCurrentUndoStep();
    for (POSITION pos = step ? step->GetHeadPosition() : nullptr; pos; step->GetNext(pos)) {
        const CSaveObj* record = step->GetRecord(pos);
        const std::string id = std::to_string(record->GetObjectId());
        const std::string held = std::to_string(record->GetHeldObjectId());
        const std::string second = std::to_string(record->GetSecondId());
        switch (record->GetKind()) {
        case CSaveObj::kindAdded: AppendWord(text, "+" + id); break;
        case CSaveObj::kindChanged: AppendWord(text, "~" + held); break;
        case CSaveObj::kindDeleted: AppendWord(text, "-" + id + ":" + held); break;
        default: AppendWord(text, ">" + id + ":" + second); break;
        }
    }
    return text;
}

std::string StoredBytes(CBaseDoc& doc)
{
    const QByteArray bytes = StoreDrawObjects(*doc.GetObjectList());
    return std::string(bytes.constData(), size_t(bytes.size()));
}

} // namespace whole_model_commands_test

using namespace whole_model_commands_test;

class WholeModelCommands : public ::testing::Test
{
protected:
    WholeModelCommands()
    {
        RegisterDocumentClasses();
        RegisterDataModelClasses();
    }

    TestApp m_app;
    MessageScript m_messages;
    TestCopyBuffer m_frame;
};

// The view's drawing-order commands: to the back the selection last to first, to the front first
// to last, one place the last selected object only.
TEST_F(WholeModelCommands, DrawingOrderCommandsKeepTheirOrderAndRecords)
{
    struct Case
    {
        Arrows arrows;
        const char* command;
        UINT mode;
        std::function<std::vector<CObject*>(const std::vector<CObject*>&)> select;
        const char* order;
        const char* records;
    };
    const auto all = [](const std::vector<CObject*>& list) { return list; };
    const auto files = [](const std::vector<CObject*>& list) {
        std::vector<CObject*> selected;
        for (CObject* object : list)
            if (DYNAMIC_DOWNCAST(CFileComp, object))
                selected.push_back(object);
        return selected;
    };
    const auto at = [](size_t index) {
        return [index](const std::vector<CObject*>& list) { return std::vector<CObject*>{list[index]}; };
    };
    const Case cases[] = {
        {Arrows::Between, "all to the back", ZORDER_TO_BACK, all, "1 2 3 4 5 6 7",
         ">6:7 >5:6 >4:5 >3:4 >2:3 >1:2 >7:1"},
        {Arrows::After, "all to the back", ZORDER_TO_BACK, all, "1 2 3 4 5 6 7", ">6:7 >5:6 >4:5 >3:4 >2:3 >1:2 >7:1"},
        {Arrows::Between, "the files to the back", ZORDER_TO_BACK, files, "1 2 4 6 3 5 7", ">5:6 >3:4 >1:2 >6:1"},
        {Arrows::After, "the files to the back", ZORDER_TO_BACK, files, "1 2 3 4 5 6 7", ">3:4 >2:3 >1:2 >4:1"},
        {Arrows::Between, "the files to the front", ZORDER_TO_FRONT, files, "3 5 7 1 2 4 6", ">0:1 >0:2 >3:4 >5:6"},
        {Arrows::After, "the files to the front", ZORDER_TO_FRONT, files, "5 6 7 1 2 3 4", ">0:1 >0:2 >0:3 >0:4"},
        {Arrows::Between, "the second arrow forward", ZORDER_FORWARD, at(4), "1 2 3 4 6 5 7", ">4:5"},
        {Arrows::After, "the second arrow forward", ZORDER_FORWARD, at(5), "1 2 3 4 5 7 6", ">5:6"},
        {Arrows::Between, "the last file backward", ZORDER_BACKWARD, at(5), "1 2 3 4 6 5 7", ">5:6"},
        {Arrows::After, "the last file backward", ZORDER_BACKWARD, at(3), "1 2 4 3 5 6 7", ">3:4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.arrows) << ", " << c.command);
        TestDoc doc;
        FillModel(doc, c.arrows);
        const std::vector<CObject*> before = ListOf(doc);
        const std::string bytes = StoredBytes(doc);
        const std::vector<CObject*> selected = c.select(before);
        {
            CUndoStep step(&doc);
            if (c.mode == ZORDER_TO_BACK)
                for (auto it = selected.rbegin(); it != selected.rend(); ++it)
                    doc.ChangeZOrder(*it, c.mode);
            else
                for (CObject* object : selected)
                    doc.ChangeZOrder(object, c.mode);
        }
        std::string order;
        for (WORD id : DrawingOrder(doc))
            AppendWord(order, std::to_string(id));
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(Records(doc), c.records);
        const std::string after = StoredBytes(doc);
        doc.Undo();
        EXPECT_EQ(ListOf(doc), before);
        EXPECT_EQ(StoredBytes(doc), bytes);
        doc.Redo();
        EXPECT_EQ(StoredBytes(doc), after);
    }
}

// The whole model pasted into its own document and into an empty one, and every second file alone,
// whose items refer to the files left behind: the pasted arrows join the pasted files, a reference
// follows a pasted file to its copy and stays with a file the document still has, and the copies
// start without update marks.
TEST_F(WholeModelCommands, PastesKeepTheirOrderReferencesAndRecords)
{
    struct Case
    {
        Arrows arrows;
        bool newDocument;
        bool everySecondFile;
        const char* pasted;
        const char* records;
    };
    const Case cases[] = {
        {Arrows::Between, false, false, "F8[0 m0 m0] F9[8 m0 m0] A10:8-9 F11[9 m0 m0] A12:9-11 F13[11 m0 m0] A14:11-13",
         "+8 +9 +10 +11 +12 +13 +14"},
        {Arrows::After, false, false, "F8[0 m0 m0] F9[8 m0 m0] F10[9 m0 m0] F11[10 m0 m0] A12:8-9 A13:9-10 A14:10-11",
         "+8 +9 +10 +11 +12 +13 +14"},
        {Arrows::Between, true, false, "F1[0 m0 m0] F2[1 m0 m0] A3:1-2 F4[2 m0 m0] A5:2-4 F6[4 m0 m0] A7:4-6",
         "+1 +2 +3 +4 +5 +6 +7"},
        {Arrows::After, true, false, "F1[0 m0 m0] F2[1 m0 m0] F3[2 m0 m0] F4[3 m0 m0] A5:1-2 A6:2-3 A7:3-4",
         "+1 +2 +3 +4 +5 +6 +7"},
        {Arrows::Between, false, true, "F8[1 m0 m0] F9[4 m0 m0]", "+8 +9"},
        {Arrows::After, false, true, "F8[1 m0 m0] F9[3 m0 m0]", "+8 +9"},
        // In a new document the first copy takes id 1 itself, and with it the reference to its
        // namesake's key: its own key is found under that id with that name.
        {Arrows::Between, true, true, "F1[1 m0 m0] F2[0 m0 m0]", "+1 +2"},
        {Arrows::After, true, true, "F1[1 m0 m0] F2[0 m0 m0]", "+1 +2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.arrows) << (c.newDocument ? ", into a new document" : "")
                                        << (c.everySecondFile ? ", every second file" : ", all"));
        TestDoc source;
        const std::vector<CFileComp*> files = FillModel(source, c.arrows);
        CObList copied;
        for (CObject* object : ListOf(source))
            if (!c.everySecondFile || object == files[1] || object == files[3])
                copied.AddTail(object);
        PutDrawObjectsOnClipboard(copied);
        const std::string sourceBefore = Describe(ListOf(source));

        TestDoc empty;
        CBaseDoc& target = c.newDocument ? static_cast<CBaseDoc&>(empty) : source;
        const std::string bytes = StoredBytes(target);
        const std::vector<CObject*> pasted = Paste(target);
        EXPECT_EQ(Describe(pasted), c.pasted);
        EXPECT_EQ(Records(target), c.records);
        // The originals, their marks included, are as they were.
        const std::vector<CObject*> list = ListOf(source);
        EXPECT_EQ(Describe({list.begin(), list.begin() + 7}), sourceBefore);
        target.Undo();
        EXPECT_EQ(StoredBytes(target), bytes);
    }
}

// Find next steps through the files in drawing order and from the last one round to the first.
TEST_F(WholeModelCommands, FindNextStepsThroughTheHitsInDrawingOrder)
{
    for (const Arrows arrows : {Arrows::Between, Arrows::After}) {
        SCOPED_TRACE(NameOf(arrows));
        TestDoc doc;
        const std::vector<CFileComp*> files = FillModel(doc, arrows);
        std::vector<CObject*> hits;
        CObject* current = nullptr;
        for (int i = 0; i < 5; ++i)
            hits.push_back(current = doc.FindNextObject("F", TRUE, current, FALSE));
        EXPECT_EQ(hits, std::vector<CObject*>({files[0], files[1], files[2], files[3], files[0]}));
    }
}
