// Seeded random commands on a document, as a user makes them: deletes, moves, pastes, changes of
// the drawing order, grouping, ungrouping, undo and redo. Each command opens one undo step at most.
#pragma once

#include "tests/document/DocumentFileTestSupport.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/MessageScript.h"

#include "document/BaseDoc.h"
#include "document/UndoStep.h"
#include "objects/CopyList.h"
#include "objects/GroupObj.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace random_commands {

// Some of the listed objects, each with a chance of one in three; now and then all of them.
inline void PickSome(const CBaseDoc& doc, std::mt19937& random, CObList& picked)
{
    const bool all = random() % 4 == 0;
    const CObList* list = doc.GetObjectList();
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        CObject* object = list->GetNext(pos);
        if (all || random() % 3 == 0)
            picked.AddTail(object);
    }
}

// The picked objects become one group, which takes the place of those it copied.
inline void GroupPicked(CBaseDoc& doc, CObList& picked)
{
    if (picked.GetCount() < 2 || !doc.CanGroupObjects(&picked))
        return;
    CUndoStep step(&doc);
    if (doc.GroupObjects(&picked))
        doc.RemoveObjects(picked);
}

// Every picked group gives way to its members.
inline void UngroupPicked(CBaseDoc& doc, const CObList& picked)
{
    CUndoStep step(&doc);
    CObList ungrouped, members;
    for (POSITION pos = picked.GetHeadPosition(); pos;) {
        CObject* object = picked.GetNext(pos);
        if (DYNAMIC_DOWNCAST(CGroupObj, object) && doc.UngroupObject(object, &members))
            ungrouped.AddTail(object);
    }
    doc.RemoveObjects(ungrouped);
}

// One command chosen by the generator.
inline void RunRandomCommand(CBaseDoc& doc, std::mt19937& random)
{
    CObList picked;
    switch (random() % 8) {
    case 0: {
        PickSome(doc, random, picked);
        CUndoStep step(&doc);
        doc.RemoveObjects(picked);
        break;
    }
    case 1: {
        PickSome(doc, random, picked);
        const CSize offset(int(random() % 50) - 25, int(random() % 50) - 25);
        CUndoStep step(&doc);
        for (POSITION pos = picked.GetHeadPosition(); pos;)
            doc.MoveOrResizeObject(picked.GetNext(pos), TRUE, &offset, 1, 0);
        break;
    }
    case 2: {
        PickSome(doc, random, picked);
        PutDrawObjectsOnClipboard(picked);
        CUndoStep step(&doc);
        doc.PasteObjects(int(random() % 500), -int(random() % 500));
        break;
    }
    case 3: {
        const CObList* list = doc.GetObjectList();
        if (list->IsEmpty())
            break;
        CObject* object = list->GetAt(list->FindIndex(INT_PTR(random() % list->GetCount())));
        const UINT modes[] = {ZORDER_FORWARD, ZORDER_BACKWARD, ZORDER_TO_FRONT, ZORDER_TO_BACK};
        CUndoStep step(&doc);
        doc.ChangeZOrder(object, modes[random() % 4]);
        break;
    }
    case 4:
        PickSome(doc, random, picked);
        GroupPicked(doc, picked);
        break;
    case 5:
        PickSome(doc, random, picked);
        UngroupPicked(doc, picked);
        break;
    case 6: doc.Undo(); break;
    default: doc.Redo(); break;
    }
}

// Runs the commands on the opened document; then, undone whole, they must give back the model as
// it was opened, redone as far again the model they made, and a save of that must read back as it
// was written without a message (no new ids). A save lets go of the undo steps, so it comes last.
// The snapshot tells what a model holds.
template <class Snapshot>
void CheckRunComesBack(TestDoc& doc, std::mt19937& random, int commands, const CString& saved,
                       const MessageScript& script, Snapshot snapshot)
{
    const auto opened = snapshot(doc);
    for (int command = 0; command < commands; ++command)
        RunRandomCommand(doc, random);
    const auto edited = snapshot(doc);
    int undone = 0;
    for (; doc.CanUndo(); ++undone)
        doc.Undo();
    EXPECT_EQ(snapshot(doc), opened);
    while (undone-- > 0)
        doc.Redo();
    EXPECT_EQ(snapshot(doc), edited);
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    const std::vector<std::string> told = script.Texts();
    TestDoc reopened;
    ASSERT_TRUE(OpenAsFramework(reopened, saved));
    EXPECT_EQ(script.Texts(), told) << "no new ids";
    EXPECT_EQ(snapshot(reopened), edited);
}

} // namespace random_commands
