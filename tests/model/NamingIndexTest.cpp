// Who names whom in a command step: the index hears of every change of an object where the
// document records changes for undo, also a second change of the same object that makes no record
// of its own.
#include "document/UndoStep.h"
#include "model/Data.h"
#include "model/FileComp.h"
#include "tests/model/ModelBytes.h"
#include "tests/model/RelationModel.h"

#include <gtest/gtest.h>

#include <string>

// The second change of a file in the step gives it an item that refers to X, after the index was
// taken: removing X in the same step lets go of that reference too, and undo gives back the bytes.
TEST(NamingIndex, AReferenceAddedByASecondChangeOfAnObjectLetsGoOfTheFileRemovedAfterIt)
{
    RelationModel m;
    const WORD x = m.File("X"), y = m.File("Y"), d = m.File("D");
    const std::string before = ObjectListBytes(m.doc);
    CData* item = nullptr;
    {
        CUndoStep step(&m.doc);
        CFileComp& file = m.FileAt(d);
        m.doc.RecordChangedOnce(&file);
        file.SetTableName("T_D");
        // Removing Y takes the index, with D as it now stands.
        ASSERT_TRUE(m.doc.RemoveObject(&m.Get(y)));
        m.doc.RecordChangedOnce(&file);
        item = new CData(1, CString("XNo"), CString(), CString("N"), CString("N"), CString(), 0, 0, 0, 1, 0);
        item->SetRefFile(x);
        item->SetRefItem(1);
        file.AddData(item);
        ASSERT_TRUE(m.doc.RemoveObject(&m.Get(x)));
    }
    EXPECT_EQ(item->GetRefFile(), 0);
    m.doc.Undo();
    EXPECT_EQ(ObjectListBytes(m.doc), before);
}
