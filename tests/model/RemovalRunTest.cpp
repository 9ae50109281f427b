// Several removals of modelling objects in one undo step, as deleting or grouping a selection makes
// them: what came to refer to a file between two removals of the step lets go of it as well when
// the file goes, and the step undoes to the same bytes.
#include "document/SaveList.h"
#include "document/SaveObj.h"
#include "document/UndoStep.h"
#include "model/Data.h"
#include "objects/GroupObj.h"
#include "objects/RectObj.h"
#include "tests/model/ModelBytes.h"
#include "tests/model/RelationModel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace RemovalRunTest {

BOOL Exists(const RelationModel& m, WORD id)
{
    CObject* object = nullptr;
    return m.doc.FindObjectById(id, object);
}

// Changes made within a step: C takes its definition file from X2 and a new item of D refers to
// X2. Returns that item.
CData* NameByChanges(RelationModel& m, WORD x2, WORD c, WORD d)
{
    CFileComp& fileC = m.FileAt(c);
    m.doc.RecordChangedOnce(&fileC);
    fileC.SetPhyControlFile(x2, CString("X2"));
    CFileComp& fileD = m.FileAt(d);
    m.doc.RecordChangedOnce(&fileD);
    auto* item = new CData(1, CString("XNo"), CString(), CString("N"), CString("N"), CString(), 0, 0, 0, 1, 0);
    item->SetRefFile(x2);
    item->SetRefItem(1);
    fileD.AddData(item);
    return item;
}

TEST(RemovalRun, WhatReferredToAFileSinceTheStepBeganLetsGoOfIt)
{
    RelationModel m;
    const WORD x1 = m.File("X1"), x2 = m.File("X2"), c = m.File("C"), d = m.File("D");
    const WORD fromX1 = m.Arrow(1, x1, c);
    const std::string before = ObjectListBytes(m.doc);
    WORD late = 0, linked = 0;
    CData* item = nullptr;
    {
        CUndoStep step(&m.doc);
        ASSERT_TRUE(m.doc.RemoveObject(&m.Get(x1)));
        // Changed after the first removal.
        item = NameByChanges(m, x2, c, d);
        // Added after it: an arrow to X2 and a box linked to X2.
        late = m.Arrow(1, d, x2);
        auto* box = new CRectObj(m.doc.NewObjectId(), CRect(0, 0, 10, -10));
        box->SetLinkObjectId(x2);
        ASSERT_TRUE(m.doc.AddObject(box));
        linked = box->GetObjectId();
        ASSERT_TRUE(m.doc.RemoveObject(&m.Get(x2)));
    }
    EXPECT_FALSE(Exists(m, fromX1));
    EXPECT_FALSE(Exists(m, late));
    EXPECT_EQ(m.FileAt(c).GetPhyControlFileId(), 0);
    EXPECT_EQ(item->GetRefFile(), 0);
    EXPECT_EQ(m.Get<CRectObj>(linked).GetLinkObjectId(), 0);
    m.doc.Undo();
    EXPECT_EQ(ObjectListBytes(m.doc), before);
}

// The same with changes alone between the removals: nothing added or moved makes the step's
// index be taken afresh, so the changed objects must be indexed again as they then stand.
TEST(RemovalRun, WhatCameToReferToAFileByChangesAloneLetsGoOfIt)
{
    RelationModel m;
    const WORD x1 = m.File("X1"), x2 = m.File("X2"), c = m.File("C"), d = m.File("D");
    const std::string before = ObjectListBytes(m.doc);
    CData* item = nullptr;
    {
        CUndoStep step(&m.doc);
        ASSERT_TRUE(m.doc.RemoveObject(&m.Get(x1)));
        item = NameByChanges(m, x2, c, d);
        ASSERT_TRUE(m.doc.RemoveObject(&m.Get(x2)));
    }
    EXPECT_EQ(m.FileAt(c).GetPhyControlFileId(), 0);
    EXPECT_EQ(item->GetRefFile(), 0);
    m.doc.Undo();
    EXPECT_EQ(ObjectListBytes(m.doc), before);
}

// A chain of files, each with an item referring to the one before and an arrow to the next, goes
// in one removal of the whole selection: nothing is left, and undo and redo give the same bytes.
TEST(RemovalRun, AChainOfFilesGoesInOneRemovalAndComesBack)
{
    RelationModel m;
    CObList all;
    WORD previous = 0;
    for (const char* name : {"A", "B", "C", "D"}) {
        const WORD file = m.File(name);
        if (previous != 0) {
            auto* item = new CData(1, CString("No"), CString(), CString("N"), CString("N"), CString(), 0, 0, 0, 1, 0);
            item->SetRefFile(previous);
            item->SetRefItem(1);
            m.FileAt(file).AddData(item);
            m.Arrow(1, previous, file);
        }
        previous = file;
    }
    const std::string before = ObjectListBytes(m.doc);
    for (POSITION pos = m.doc.GetObjectList()->GetHeadPosition(); pos;)
        all.AddTail(m.doc.GetObjectList()->GetNext(pos));
    {
        CUndoStep step(&m.doc);
        EXPECT_EQ(m.doc.RemoveObjects(all), 4); // the arrows went with their files
    }
    EXPECT_TRUE(m.doc.GetObjectList()->IsEmpty());
    m.doc.Undo();
    EXPECT_EQ(ObjectListBytes(m.doc), before);
    m.doc.Redo();
    EXPECT_TRUE(m.doc.GetObjectList()->IsEmpty());
}


// The records of the document's current step, in order: kind, object id, second id and the id of
// the held object.
using Records = std::vector<std::array<int, 4>>;

Records CurrentStepRecords(const CBaseDoc& doc)
{
    Records records;
    const CSaveList* step = doc.GetCurrentUndoStep();
    for (POSITION pos = step ? step->GetHeadPosition() : nullptr; pos;) {
        const auto* record = static_cast<const CSaveObj*>(step->GetNext(pos));
        records.push_back({record->GetKind(), record->GetObjectId(), record->GetSecondId(), record->GetHeldObjectId()});
    }
    return records;
}

enum class Arrows { Interleaved, AfterFiles };

// Files A to D with a 1:N arrow from each to the next, the arrows between the files they join or
// all after the files, and last a box linked to C. Interleaved: A 1, B 2, A→B 3, C 4, B→C 5, D 6,
// C→D 7; after the files: A 1, B 2, C 3, D 4, A→B 5, B→C 6, C→D 7. The box is 8.
void BuildChain(RelationModel& m, Arrows arrows)
{
    std::vector<WORD> files;
    for (const char* name : {"A", "B", "C", "D"}) {
        files.push_back(m.File(name));
        if (arrows == Arrows::Interleaved && files.size() > 1)
            m.Arrow(1, files[files.size() - 2], files.back());
    }
    if (arrows == Arrows::AfterFiles)
        for (size_t i = 1; i < files.size(); ++i)
            m.Arrow(1, files[i - 1], files[i]);
    CUndoStep step(&m.doc);
    auto* box = new CRectObj(m.doc.NewObjectId(), CRect(0, 0, 10, -10));
    box->SetLinkObjectId(files[2]);
    m.doc.AddObject(box);
}

struct RemovalCase
{
    const char* name;
    Arrows arrows;
    bool group; // the selection becomes a group (9) first, as grouping does
    std::vector<WORD> selected;
    std::vector<WORD> left;
    Records records;
};

constexpr int kAdded = CSaveObj::kindAdded;
constexpr int kChanged = CSaveObj::kindChanged;
constexpr int kDeleted = CSaveObj::kindDeleted;

// Deleting or grouping a selection of the chain, in either order of the list: what is left, the
// step's records (predecessors included) and the bytes after undo and redo stay as the removal
// has always made them.
TEST(RemovalRun, DeletingAndGroupingKeepTheirOrderAndRecordsInEitherOrderOfArrows)
{
    const std::vector<RemovalCase> cases = {
        {"all, interleaved",
         Arrows::Interleaved,
         false,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {},
         {{kDeleted, 0, 0, 1},
          {kDeleted, 2, 0, 3},
          {kDeleted, 0, 0, 2},
          {kDeleted, 4, 0, 5},
          {kDeleted, 0, 0, 4},
          {kDeleted, 6, 0, 7},
          {kChanged, 0, 0, 8},
          {kDeleted, 0, 0, 6},
          {kDeleted, 0, 0, 8}}},
        {"all, arrows after",
         Arrows::AfterFiles,
         false,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {},
         {{kDeleted, 0, 0, 1},
          {kDeleted, 4, 0, 5},
          {kDeleted, 0, 0, 2},
          {kDeleted, 4, 0, 6},
          {kDeleted, 0, 0, 3},
          {kDeleted, 4, 0, 7},
          {kChanged, 0, 0, 8},
          {kDeleted, 0, 0, 4},
          {kDeleted, 0, 0, 8}}},
        {"B and D, interleaved",
         Arrows::Interleaved,
         false,
         {6, 2},
         {1, 4, 8},
         {{kDeleted, 5, 0, 6}, {kDeleted, 5, 0, 7}, {kDeleted, 1, 0, 2}, {kDeleted, 1, 0, 3}, {kDeleted, 4, 0, 5}}},
        {"B and D, arrows after",
         Arrows::AfterFiles,
         false,
         {4, 2},
         {1, 3, 8},
         {{kDeleted, 3, 0, 4}, {kDeleted, 6, 0, 7}, {kDeleted, 1, 0, 2}, {kDeleted, 3, 0, 5}, {kDeleted, 3, 0, 6}}},
        {"group all, interleaved",
         Arrows::Interleaved,
         true,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {9},
         {{kAdded, 9, 0, 0},
          {kDeleted, 0, 0, 1},
          {kDeleted, 2, 0, 3},
          {kDeleted, 0, 0, 2},
          {kDeleted, 4, 0, 5},
          {kDeleted, 0, 0, 4},
          {kDeleted, 6, 0, 7},
          {kChanged, 0, 0, 8},
          {kDeleted, 0, 0, 6},
          {kDeleted, 0, 0, 8}}},
        {"group all, arrows after",
         Arrows::AfterFiles,
         true,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {9},
         {{kAdded, 9, 0, 0},
          {kDeleted, 0, 0, 1},
          {kDeleted, 4, 0, 5},
          {kDeleted, 0, 0, 2},
          {kDeleted, 4, 0, 6},
          {kDeleted, 0, 0, 3},
          {kDeleted, 4, 0, 7},
          {kChanged, 0, 0, 8},
          {kDeleted, 0, 0, 4},
          {kDeleted, 0, 0, 8}}},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.name);
        RelationModel m;
        BuildChain(m, c.arrows);
        const std::string before = ObjectListBytes(m.doc);
        CObList selection;
        for (WORD id : c.selected)
            selection.AddTail(&m.Get(id));
        std::string after;
        {
            CUndoStep step(&m.doc);
            if (c.group) {
                ASSERT_NE(m.doc.GroupObjects(&selection), nullptr);
            }
            m.doc.RemoveObjects(selection);
            EXPECT_EQ(CurrentStepRecords(m.doc), c.records);
            after = ObjectListBytes(m.doc);
        }
        EXPECT_EQ(DrawingOrder(m.doc), c.left);
        m.doc.Undo();
        EXPECT_EQ(ObjectListBytes(m.doc), before);
        m.doc.Redo();
        EXPECT_EQ(ObjectListBytes(m.doc), after);
    }
}

} // namespace RemovalRunTest
