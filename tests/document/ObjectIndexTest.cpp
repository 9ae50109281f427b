// Lookups by id answer what a walk of the object list from its head answers (the first box or line
// object with the id) after every kind of change of the list, also while an id is held twice, as a
// file from elsewhere or a stale id counter can make it; and the commands that look up an object
// they were given act on that very object.
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/MessageScript.h"
#include "tests/support/TestCopyBuffer.h"

#include "document/DocumentClasses.h"
#include "document/ObjectIdIndex.h"
#include "objects/CopyList.h"
#include "objects/StrgObj.h"
#include "platform/afx/Archive.h"
#include "platform/afx/MemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace object_index_test {

// The first box or line object of each id, found by one walk of the list.
std::unordered_map<WORD, const CObject*> WalkForFirsts(const CBaseDoc& doc)
{
    std::unordered_map<WORD, const CObject*> firsts;
    const CObList* list = doc.GetObjectList();
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        const CObject* object = list->GetNext(pos);
        if (DrawObjects::IsDrawObject(object))
            firsts.emplace(DrawObjects::GetObjectId(object), object);
    }
    return firsts;
}

// Every id from 0 to two past the greatest one listed, and the header ids, is found where the
// walk finds it.
::testing::AssertionResult LookupsMatchAWalk(const CBaseDoc& doc)
{
    const std::unordered_map<WORD, const CObject*> firsts = WalkForFirsts(doc);
    WORD top = 0;
    for (const auto& [id, object] : firsts)
        top = std::max(top, id);
    std::vector<WORD> ids{FIRST_HEADER_ITEM_ID, WORD(0xFFFF)};
    for (WORD id = 0; id <= top + 2; ++id)
        ids.push_back(id);
    for (const WORD id : ids) {
        CObject* found = nullptr;
        const BOOL any = doc.FindObjectById(id, found);
        const auto walked = firsts.find(id);
        if (found != (walked == firsts.end() ? nullptr : walked->second) || any != (found != nullptr))
            return ::testing::AssertionFailure() << "id " << id << " is looked up elsewhere than a walk finds it";
    }
    return ::testing::AssertionSuccess();
}

void LoadBytes(CBaseDoc& doc, std::vector<BYTE> bytes)
{
    // Read into the document as it stands: emptied first, as opening a file does.
    doc.DeleteContents();
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    doc.Serialize(ar);
    ar.Close();
}

} // namespace object_index_test

class ObjectIndex : public ::testing::Test
{
protected:
    ObjectIndex()
    {
        RegisterDocumentClasses();
        m_doc.AddView(&m_view);
    }
    ~ObjectIndex() override { m_doc.RemoveView(&m_view); }

    CObject* Add(CObject* object)
    {
        CUndoStep step(&m_doc);
        return m_doc.AddObject(object) ? object : nullptr;
    }
    BOOL ChangeZOrder(CObject* object, UINT mode)
    {
        CUndoStep step(&m_doc);
        return m_doc.ChangeZOrder(object, mode);
    }
    CObject* Listed(WORD id) const
    {
        CObject* object = nullptr;
        m_doc.FindObjectById(id, object);
        return object;
    }
    BOOL Paste()
    {
        CUndoStep step(&m_doc);
        return m_doc.PasteObjects(0, 0);
    }

    TestApp m_app;
    MessageScript m_messages;
    TestCopyBuffer m_frame;
    TestDoc m_doc;
    SelectionView m_view;
};

TEST_F(ObjectIndex, LookupsByIdFindWhatAWalkFindsAfterEveryChangeOfTheList)
{
    using object_index_test::LookupsMatchAWalk;
    CObject* original = nullptr; // the first object of id 2
    CObject* second = nullptr;   // a second object of id 2, added at the tail
    const auto removeInAStep = [&](CObject* object) {
        CUndoStep step(&m_doc);
        EXPECT_TRUE(m_doc.RemoveObject(object));
    };
    const auto countOf = [&](WORD id) {
        const std::vector<WORD> order = DrawingOrder(m_doc);
        return std::count(order.begin(), order.end(), id);
    };
    const struct Step
    {
        const char* what;
        std::function<void()> run;
    } steps[] = {
        {"objects added",
         [&] {
             AddRect(m_doc);
             original = AddRect(m_doc);
             AddLine(m_doc, {CPoint(0, 0), CPoint(50, -50)});
             AddRect(m_doc);
         }},
        {"an id added a second time, at the tail", [&] { second = Add(new CRectObj(2, CRect(0, 0, 10, -10))); }},
        {"the second one sent to the back, before the first",
         [&] { EXPECT_TRUE(ChangeZOrder(second, ZORDER_TO_BACK)); }},
        {"the first one brought forward", [&] { EXPECT_TRUE(ChangeZOrder(original, ZORDER_FORWARD)); }},
        {"the first one sent backward", [&] { EXPECT_TRUE(ChangeZOrder(original, ZORDER_BACKWARD)); }},
        {"an object brought to the front", [&] { EXPECT_TRUE(ChangeZOrder(Listed(1), ZORDER_TO_FRONT)); }},
        {"the moves undone",
         [&] {
             for (int i = 0; i < 4; ++i)
                 m_doc.Undo();
             // The records name the moved objects by id, and an id names the first object that holds it.
             EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({1, 3, 2, 4, 2}));
         }},
        {"the moves redone",
         [&] {
             for (int i = 0; i < 4; ++i)
                 m_doc.Redo();
             EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({2, 3, 4, 1, 2}));
         }},
        {"an object removed", [&] { removeInAStep(Listed(4)); }},
        {"the removal undone", [&] { m_doc.Undo(); }},
        {"the removal redone", [&] { m_doc.Redo(); }},
        {"the removal undone again", [&] { m_doc.Undo(); }},
        {"the first of the shared id removed", [&] { removeInAStep(second); }},
        // Undo does not bring back an object whose id is listed already.
        {"that removal undone",
         [&] {
             m_doc.Undo();
             EXPECT_EQ(countOf(2), 1);
         }},
        {"an object changed and the change undone: a copy takes its place",
         [&] {
             const CSize offset(10, 0);
             {
                 CUndoStep step(&m_doc);
                 m_doc.MoveOrResizeObject(Listed(4), TRUE, &offset, 1, 0);
             }
             m_doc.Undo();
         }},
        {"several removed at once",
         [&] {
             CObList removed;
             for (CObject* object : {Listed(3), original, Listed(1)})
                 removed.AddTail(object);
             CUndoStep step(&m_doc);
             EXPECT_EQ(m_doc.RemoveObjects(removed), 3);
         }},
        {"that removal undone", [&] { m_doc.Undo(); }},
        {"the whole list pasted",
         [&] {
             PutDrawObjectsOnClipboard(*m_doc.GetObjectList());
             EXPECT_TRUE(Paste());
         }},
        {"the paste undone", [&] { m_doc.Undo(); }},
        {"the paste redone", [&] { m_doc.Redo(); }},
        {"a paste that ran out of ids part-way taken back",
         [&] {
             const WORD next = m_doc.GetNextObjectId();
             m_doc.SetNextObjectId(WORD(MAX_OBJECT_ID - 2));
             EXPECT_FALSE(Paste());
             m_doc.SetNextObjectId(next);
         }},
        {"an id given a second time by a counter set back",
         [&] {
             m_doc.SetNextObjectId(3);
             AddRect(m_doc);
             EXPECT_EQ(countOf(3), 2);
         }},
        {"the document read back from its bytes",
         [&] {
             object_index_test::LoadBytes(m_doc, DocumentFileBytes(m_doc));
             EXPECT_EQ(countOf(3), 2);
         }},
        {"the read list changed",
         [&] {
             EXPECT_TRUE(ChangeZOrder(m_doc.GetObjectList()->GetTail(), ZORDER_TO_BACK));
             removeInAStep(m_doc.GetObjectList()->GetHead());
         }},
        {"emptied", [&] { m_doc.DeleteContents(); }},
        {"filled again",
         [&] {
             AddRect(m_doc);
             AddRect(m_doc);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_TRUE(LookupsMatchAWalk(m_doc));
    }
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"図形ｵﾌﾞｼﾞｪｸﾄ数が最大値に達したため、これ以上作成できません。"});
}

// Under a shared id the commands given an object move, remove and search from that object, not
// from the first one of its id.
TEST_F(ObjectIndex, CommandsActOnTheObjectGivenAlsoWhenAnotherHoldsItsId)
{
    auto* first = static_cast<CStrgObj*>(Add(new CStrgObj(1, CRect(0, 0, 100, -50), CString("hit"))));
    Add(new CStrgObj(2, CRect(0, 0, 100, -50), CString("hit")));
    auto* second = static_cast<CStrgObj*>(Add(new CStrgObj(1, CRect(0, 0, 100, -50), CString("hit"))));
    Add(new CStrgObj(3, CRect(0, 0, 100, -50), CString("hit")));

    // On from the second object of id 1: the one after it, then round to the head.
    EXPECT_EQ(DrawObjects::GetObjectId(m_doc.FindNextObject("hit", TRUE, second, FALSE)), 3);
    EXPECT_EQ(m_doc.FindNextObject("hit", TRUE, m_doc.GetObjectList()->GetTail(), FALSE), first);

    EXPECT_TRUE(ChangeZOrder(second, ZORDER_BACKWARD));
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({1, 1, 2, 3}));
    EXPECT_EQ(m_doc.GetObjectList()->GetAt(m_doc.GetObjectList()->FindIndex(1)), second);
    EXPECT_TRUE(ChangeZOrder(second, ZORDER_TO_BACK));
    EXPECT_EQ(m_doc.GetObjectList()->GetHead(), second);
    EXPECT_TRUE(ChangeZOrder(second, ZORDER_TO_FRONT));
    EXPECT_EQ(m_doc.GetObjectList()->GetTail(), second);
    {
        CUndoStep step(&m_doc);
        EXPECT_TRUE(m_doc.RemoveObject(second));
    }
    EXPECT_EQ(DrawingOrder(m_doc), std::vector<WORD>({1, 2, 3}));
    EXPECT_EQ(m_doc.GetObjectList()->GetHead(), first);
    // The object went with the step; one of the id that is not listed is not found.
    CRectObj unlisted(1, CRect(0, 0, 10, -10));
    EXPECT_FALSE(ChangeZOrder(&unlisted, ZORDER_TO_FRONT));
    EXPECT_EQ(m_doc.FindNextObject("hit", TRUE, &unlisted, FALSE), first);
}

// Ids far apart, as a file can hold them (one in each run of 256), and ids that come and go many
// times over: lookups stay where a walk finds them while the table grows, fills with ids no longer
// listed and is made anew.
TEST_F(ObjectIndex, LookupsStayExactWithIdsFarApartAndIdsThatComeAndGo)
{
    using object_index_test::LookupsMatchAWalk;
    std::vector<CObject*> spread;
    {
        CUndoStep step(&m_doc);
        for (int i = 0; i < 255; ++i) {
            spread.push_back(new CRectObj(WORD(1 + 256 * i), CRect(0, 0, 10, -10)));
            ASSERT_TRUE(m_doc.AddObject(spread.back()));
        }
    }
    ASSERT_TRUE(LookupsMatchAWalk(m_doc));
    {
        CObList everyOther;
        for (size_t i = 0; i < spread.size(); i += 2)
            everyOther.AddTail(spread[i]);
        CUndoStep step(&m_doc);
        EXPECT_EQ(m_doc.RemoveObjects(everyOther), 128);
    }
    EXPECT_TRUE(LookupsMatchAWalk(m_doc));
    m_doc.Undo();
    EXPECT_EQ(DrawingOrder(m_doc).size(), 255u);
    EXPECT_TRUE(LookupsMatchAWalk(m_doc));
    // Fresh ids among the ids far apart (257 held twice on the way), each removed again at once.
    m_doc.SetNextObjectId(2);
    for (int i = 0; i < 600; ++i) {
        CObject* passing = AddRect(m_doc);
        CUndoStep step(&m_doc);
        ASSERT_TRUE(m_doc.RemoveObject(passing));
    }
    EXPECT_TRUE(LookupsMatchAWalk(m_doc));
    m_doc.Undo();
    EXPECT_EQ(DrawingOrder(m_doc).size(), 256u);
    EXPECT_TRUE(LookupsMatchAWalk(m_doc));
}

// Whatever ids a file chooses, the index holds 16 bytes for each (twice that at most while it grows
// one id at a time) and a header for each run of 256 ids, built in one go from a list or one object
// at a time, and answers as a walk does while objects leave and come back: ids 1…n, ids that a
// multiplicative hash by 40503 sends to consecutive slots, ids eight and nine to each run of 256,
// every id, random ids, and ids held twice. A lookup takes the same steps for any id.
TEST(ObjectIdIndexSearch, NoChoiceOfIdsCostsMoreThanItsNumber)
{
    const auto take = [](uint32_t count, const std::function<uint32_t(uint32_t)>& idOf) {
        std::vector<WORD> ids;
        for (uint32_t k = 0; k < count; ++k)
            ids.push_back(WORD(idOf(k)));
        return ids;
    };
    std::mt19937 random(7);
    const struct
    {
        const char* what;
        std::vector<WORD> ids;
    } cases[] = {
        {"ids 1…16,320", take(16320, [](uint32_t k) { return k + 1; })},
        {"hashed to consecutive slots", take(16320, [](uint32_t k) { return (k + 1) * 30599 & 0xFFFF; })},
        {"eight to a run", take(2040, [](uint32_t k) { return k / 8 * 256 + 1 + k % 8 * 31; })},
        {"nine to a run, falling", take(2295, [](uint32_t k) { return 0xFFFF - (k / 9 * 256 + k % 9 * 28); })},
        {"every id", take(0xFFFF, [](uint32_t k) { return k + 1; })},
        {"random ids", take(5000, [&random](uint32_t) { return random() & 0xFFFF; })},
        {"ids held twice", take(600, [](uint32_t k) { return k % 300 * 211 & 0xFFFF; })},
    };
    constexpr size_t kEntryBytes = 16;
    constexpr size_t kAllPageHeaders = 256 * 64;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<CRectObj>> objects;
        CObList list;
        for (const WORD id : c.ids) {
            objects.push_back(std::make_unique<CRectObj>(id, CRect(0, 0, 10, -10)));
            list.AddTail(objects.back().get());
        }
        // The first position of each id, by a walk.
        const auto firsts = [&list] {
            std::unordered_map<WORD, POSITION> first;
            for (POSITION pos = list.GetHeadPosition(); pos; list.GetNext(pos))
                first.emplace(DrawObjects::GetObjectId(list.GetAt(pos)), pos);
            return first;
        };
        const size_t distinct = firsts().size();
        const auto matchesAWalk = [&](const CObjectIdIndex& index) {
            const std::unordered_map<WORD, POSITION> first = firsts();
            for (uint32_t id = 0; id <= 0xFFFF; ++id) {
                const auto walked = first.find(WORD(id));
                if (index.Find(WORD(id), list) != (walked == first.end() ? nullptr : walked->second))
                    return ::testing::AssertionFailure() << "id " << id;
            }
            return ::testing::AssertionSuccess();
        };

        CObjectIdIndex rebuilt;
        rebuilt.Rebuild(list);
        EXPECT_LE(rebuilt.HeldBytes(), kEntryBytes * distinct + kAllPageHeaders);
        EXPECT_TRUE(matchesAWalk(rebuilt));

        CObjectIdIndex grown;
        for (POSITION pos = list.GetHeadPosition(); pos; list.GetNext(pos)) {
            grown.Reserve(list.GetAt(pos));
            grown.Listed(list.GetAt(pos), pos);
        }
        EXPECT_LE(grown.HeldBytes(), 2 * kEntryBytes * distinct + kAllPageHeaders);
        EXPECT_TRUE(matchesAWalk(grown));

        // Every other object leaves and comes back at the head.
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const POSITION leaving = pos;
            list.GetNext(pos);
            if (pos) {
                list.GetNext(pos);
                CObject* object = list.GetAt(leaving);
                grown.Unlisted(object, leaving);
                list.RemoveAt(leaving);
                grown.Reserve(object);
                grown.Listed(object, list.AddHead(object));
            }
        }
        EXPECT_TRUE(matchesAWalk(grown));
        grown.Clear();
        EXPECT_EQ(grown.HeldBytes(), 0u);
    }
}
