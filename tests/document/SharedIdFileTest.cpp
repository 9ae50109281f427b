// A file that holds an object id twice, or objects without an id, opens with one object per id: a
// listed holder of an id keeps it before any group member, the first in drawing order first (every
// lookup found that one), the others take ids that nothing holds, the user is told once and the
// document is marked modified. Every edit then comes back whole with undo, and a save keeps every
// object under the ids it holds.
#include "tests/document/DocumentFileTestSupport.h"
#include "tests/document/RandomCommands.h"

#include "tests/support/MessageScript.h"
#include "tests/support/TestCopyBuffer.h"

#include "objects/CopyList.h"
#include "objects/GroupObj.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace shared_id_file_test {

// One object of a file to build: a rectangle with the id, or a group of rectangles with those
// member ids, deletable or not.
struct Holder
{
    WORD id;
    std::vector<WORD> members = {};
    BOOL canDelete = TRUE;
};

CObject* MakeHolder(const Holder& holder, int index)
{
    const CRect rect(index % 100 * 10, -(index % 100) * 10, index % 100 * 10 + 40, -(index % 100) * 10 - 30);
    if (holder.members.empty())
        return new CRectObj(holder.id, rect);
    CObList originals;
    for (const WORD member : holder.members)
        originals.AddTail(new CRectObj(member, rect));
    auto* group = new CGroupObj(holder.id, originals);
    while (!originals.IsEmpty())
        DrawObjects::Destroy(originals.RemoveHead());
    group->SetCanDelete(holder.canDelete);
    return group;
}

// Every id in drawing order, a group's member ids right after it.
void CollectIds(const CObList& list, std::vector<WORD>& ids)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CObject* object = list.GetNext(pos);
        ids.push_back(DrawObjects::GetObjectId(object));
        if (const auto* group = dynamic_cast<const CGroupObj*>(object))
            CollectIds(group->GetMemberList(), ids);
    }
}

std::vector<WORD> AllIds(const CBaseDoc& doc)
{
    std::vector<WORD> ids;
    CollectIds(*doc.GetObjectList(), ids);
    return ids;
}

// Ids 1 to 29 with a second rectangle of id 7 after id 19: thirty objects.
std::vector<Holder> ThirtyWithTwoSevens()
{
    std::vector<Holder> holders;
    for (WORD id = 1; id <= 29; ++id) {
        holders.push_back({id});
        if (id == 19)
            holders.push_back({7});
    }
    return holders;
}

std::string FreshIdsMessage(int count, const CString& path)
{
    return "IDが重複している図形ｵﾌﾞｼﾞｪｸﾄ、またはIDのない図形ｵﾌﾞｼﾞｪｸﾄがあったため、" + std::to_string(count) +
           "個の図形ｵﾌﾞｼﾞｪｸﾄに新しいIDを付けました。\n" + Utf8(path);
}

CObList& Snapshot(const CObList& list, CObList& copy)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        copy.AddTail(list.GetNext(pos));
    return copy;
}

} // namespace shared_id_file_test

class SharedIdFile : public ::testing::Test
{
protected:
    SharedIdFile() { m_winApp.m_pMainWnd = &m_mainWnd; }

    // A file of the holders in that order, with the id counter given.
    CString Write(const char* name, const std::vector<shared_id_file_test::Holder>& holders, WORD nextId)
    {
        TestDoc doc;
        {
            CUndoStep step(&doc);
            for (size_t i = 0; i < holders.size(); ++i)
                doc.AddObject(shared_id_file_test::MakeHolder(holders[i], int(i)));
        }
        doc.SetNextObjectId(nextId);
        const CString path = PathIn(m_dir, name);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }
    static BOOL Open(CBaseDoc& doc, const CString& path) { return OpenAsFramework(doc, path); }

    FileTestApp m_app;
    CWinApp m_winApp{"test"};
    NoticeWindow m_mainWnd;
    QTemporaryDir m_dir;
    TestCopyBuffer m_copyBuffer;
};

TEST_F(SharedIdFile, OpeningGivesEveryLaterHolderOfAnIdAnIdNothingHolds)
{
    using shared_id_file_test::Holder;
    const struct Case
    {
        const char* what;
        std::vector<Holder> holders;
        WORD nextId;
        std::vector<WORD> ids; // in drawing order, a group's members after it
        WORD nextIdAfter;
        int given;
    } cases[] = {
        {"an id held twice", {{1}, {7}, {8}, {7}, {9}}, 10, {1, 7, 8, 10, 9}, 11, 1},
        {"objects without an id and a counter behind the ids", {{0}, {3}, {0}, {5}}, 2, {6, 3, 7, 5}, 8, 2},
        {"a group member holding a listed id", {{1}, {2, {3, 1}}}, 4, {1, 2, 3, 4}, 5, 1},
        {"a group member before the listed holder of its id", {{1}, {2, {3, 4}}, {4}}, 5, {1, 2, 3, 5, 4}, 6, 1},
        {"ids in the header range held twice", {{0xFF01}, {1}, {0xFF01}}, 2, {0xFF01, 1, 2}, 3, 1},
        {"no id left after the counter: the lowest free ones",
         {{0xFEFF}, {1}, {1}, {2}},
         0xFF00,
         {0xFEFF, 1, 3, 2},
         0xFF00,
         1},
        // Nothing the user sees changes: no message, nothing to save.
        {"a counter behind the ids only", {{1}, {9}}, 3, {1, 9}, 10, 0},
        {"every id held once", {{1}, {2, {3, 4}}, {5}}, 6, {1, 2, 3, 4, 5}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CString path = Write("ids.zvr", c.holders, c.nextId);
        MessageScript script;
        TestDoc doc;
        ASSERT_TRUE(Open(doc, path));
        EXPECT_EQ(shared_id_file_test::AllIds(doc), c.ids);
        EXPECT_EQ(doc.GetNextObjectId(), c.nextIdAfter);
        EXPECT_EQ(doc.IsModified(), c.given > 0);
        std::vector<std::string> told;
        if (c.given > 0)
            told.push_back(shared_id_file_test::FreshIdsMessage(c.given, path));
        EXPECT_EQ(script.Texts(), told);

        // A hidden referenced diagram takes the same ids, without a word.
        TestDoc reference;
        ASSERT_TRUE(reference.OpenAsReference(path));
        EXPECT_EQ(shared_id_file_test::AllIds(reference), c.ids);
        EXPECT_EQ(script.Texts(), told);
    }
}

TEST_F(SharedIdFile, AFileWithMoreObjectsThanIdsIsRefused)
{
    std::vector<shared_id_file_test::Holder> holders(size_t(MAX_OBJECT_ID), {1});
    const CString path = Write("full.zvr", holders, 2);
    MessageScript script;
    TestDoc doc;
    EXPECT_FALSE(Open(doc, path));
    EXPECT_TRUE(doc.HasNoObjects());
    EXPECT_EQ(script.Texts(), std::vector<std::string>{
                                  "図形ｵﾌﾞｼﾞｪｸﾄの数がIDの最大数を超えているため、ﾌｧｲﾙを開けません。\n" + Utf8(path)});
}

// Select all, delete, undo and save, as a user would: the saved file holds all thirty objects.
TEST_F(SharedIdFile, DeletingEverythingAndUndoingKeepsEveryObjectThroughASave)
{
    const CString path = Write("thirty.zvr", shared_id_file_test::ThirtyWithTwoSevens(), 30);
    MessageScript script;
    SelectionView view;
    TestDoc doc;
    doc.AddView(&view);
    ASSERT_TRUE(Open(doc, path));
    std::vector<WORD> ids;
    for (WORD id = 1; id <= 29; ++id) {
        ids.push_back(id);
        if (id == 19)
            ids.push_back(30);
    }
    EXPECT_EQ(DrawingOrder(doc), ids);
    {
        CObList all;
        CUndoStep step(&doc);
        EXPECT_EQ(doc.RemoveObjects(shared_id_file_test::Snapshot(*doc.GetObjectList(), all)), 30);
    }
    doc.Undo();
    EXPECT_EQ(DrawingOrder(doc), ids);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    doc.RemoveView(&view);

    TestDoc reopened;
    ASSERT_TRUE(Open(reopened, path));
    EXPECT_EQ(DrawingOrder(reopened), ids);
    EXPECT_EQ(reopened.GetNextObjectId(), 31);
    // Told once, when the file was first opened.
    EXPECT_EQ(script.Texts(), std::vector<std::string>{shared_id_file_test::FreshIdsMessage(1, path)});
}

// Seeded random runs of every command, undo and redo on a file that holds ids twice and a group
// that cannot be deleted: undone whole, the commands give back the model as it was opened, redone
// as far again the model they made, and a save of that reads back as it was written, without new
// ids.
TEST_F(SharedIdFile, RandomEditsUndoneWholeGiveBackTheOpenedModel)
{
    using shared_id_file_test::Holder;
    const CString path =
        Write("random.zvr",
              {{1}, {2}, {3}, {7}, {4}, {0}, {7}, {5}, {6, {8, 7}}, {7}, {9}, {11, {12, 3}, FALSE}, {0}, {10}}, 13);
    const CString saved = PathIn(m_dir, "saved.zvr");
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        MessageScript script;
        SelectionView view;
        TestDoc doc;
        doc.AddView(&view);
        ASSERT_TRUE(Open(doc, path));
        // Fewer commands than the log keeps steps, so that undo reaches the opened model.
        random_commands::CheckRunComesBack(doc, random, 18, saved, script, [](const CBaseDoc& model) {
            return StoreDrawObjects(*model.GetObjectList());
        });
        doc.RemoveView(&view);
    }
}
