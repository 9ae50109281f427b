// The id set of undo steps and removals answers as an ordered set of the same ids, at the ends of
// the id range and at the edges of its words too.
#include "document/ObjectIdSet.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

TEST(ObjectIdSet, AnswersAsAnOrderedSetOfTheSameIds)
{
    std::mt19937 random(7);
    const std::vector<std::vector<WORD>> cases = {
        {},
        {0},
        {63, 64, 65535},
        {65535, 1, 1, 128},
        [&] {
            std::vector<WORD> ids(3000);
            for (WORD& id : ids)
                id = WORD(random());
            return ids;
        }(),
    };
    for (const std::vector<WORD>& ids : cases) {
        ObjectIdSet set;
        std::set<WORD> expected;
        for (const WORD id : ids) {
            set.insert(id);
            expected.insert(id);
        }
        EXPECT_EQ(set.size(), expected.size());
        EXPECT_EQ(set.empty(), expected.empty());
        for (unsigned id = 0; id <= 0xFFFF; ++id)
            ASSERT_EQ(set.contains(WORD(id)), expected.contains(WORD(id))) << id << " of " << ids.size();
        set.clear();
        EXPECT_TRUE(set.empty());
        EXPECT_FALSE(set.contains(ids.empty() ? 0 : ids.front()));
    }
}
