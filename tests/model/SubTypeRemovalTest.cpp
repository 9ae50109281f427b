// Deleting in a model of subtype hierarchies: files merged several levels deep, clones of merged
// files with arrows of their own, a file merged without a parent, and arrows removed together with
// their ends. What each deletion decides — what goes, which files stay merged, which arrow holds
// the main role, the records of the step in their order — in either order of the list; and random
// steps of removals and additions end as they end when every removal of a file looks at every
// merged file.
#include "document/UndoStep.h"
#include "model/RelationGraph.h"
#include "model/RemovalCleanUp.h"
#include "tests/model/ModelBytes.h"
#include "tests/model/NamedPartsModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace SubTypeRemovalTest {

using Part = NamedPart;

// P over A over B over C (B to C a substructure), every child merged; a clone of A is D's parent,
// a clone of B has a second parent Q; E is P's child with Q's arrow as its second; O is merged
// without any parent; a supertype arrow from Q to P.
const std::vector<Part> kHierarchy = {
    {"P", 'F'},
    {"A", 'M'},
    {"B", 'M'},
    {"C", 'M'},
    {"D", 'M'},
    {"E", 'M'},
    {"O", 'M'},
    {"Q", 'F'},
    {"KA", 'K', "A"},
    {"KB", 'K', "B"},
    {"PA", 'H', "P", "A", 2},
    {"AB", 'H', "A", "B", 2},
    {"BC", 'H', "B", "C", 3},
    {"KAD", 'H', "KA", "D", 2},
    {"QKB", 'A', "Q", "KB", 2},
    {"PE", 'H', "P", "E", 2},
    {"QE", 'A', "Q", "E", 2},
    {"QP", 'A', "Q", "P", 4},
};

// F is merged under a substructure arrow from S, a clone of P, that is not its main arrow; S is
// linked to P1, and F stands before S. Removing P1, P and Q in that order: P1's removal records S
// as it clears the link, P's lets S go of P (F has no parent from then on), and Q's must let go of
// F's merge as a walk of every merged file does. The same without the link.
const std::vector<Part> kCloneParentLinked = {
    {"F", 'M'}, {"P1", 'F'}, {"P", 'F'}, {"Q", 'F'}, {"S", 'K', "P", "P1"}, {"SF", 'A', "S", "F", 3},
};
const std::vector<Part> kCloneParent = {
    {"F", 'M'}, {"P1", 'F'}, {"P", 'F'}, {"Q", 'F'}, {"S", 'K', "P"}, {"SF", 'A', "S", "F", 3},
};

// What the model holds now: the objects left, the merged files, each file's main arrow, and the
// records of the current step.
std::string Summary(const NamedPartsModel& m)
{
    std::string left, merged, main;
    for (const Part& part : m.Parts()) {
        CObject* object = nullptr;
        if (!m.doc.FindObjectById(m.Id(part.name), object))
            continue;
        left += std::string(" ") + part.name;
        const auto* file = DYNAMIC_DOWNCAST(CFileComp, object);
        if (!file)
            continue;
        if (file->GetMergedIntoParent())
            merged += std::string(" ") + part.name;
        if (const CRelLineObj* arrow = RelationGraph::FindMainSubTypeRelLine(m.doc, file->GetObjectId(), 0))
            main += std::string(" ") + part.name + "<" + m.Name(arrow->GetObjectId());
    }
    return "left" + left + " | merged" + merged + " | main" + main + " | records" + m.StepRecords();
}

struct DeletionCase
{
    const char* removed; // names, removed in drawing order as one deletion; "*" for everything
    const char* filesFirst;
    const char* arrowsFirst;
};

void RunDeletions(const std::vector<Part>& parts, const std::vector<DeletionCase>& cases)
{
    for (const DeletionCase& c : cases) {
        for (const bool arrowsFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.removed) + (arrowsFirst ? ", arrows first" : ", files first"));
            NamedPartsModel m(parts, arrowsFirst);
            const std::string before = ObjectListBytes(m.doc);
            const std::string removed = std::string(" ") + c.removed + " ";
            CObList selection;
            const CObList* objects = m.doc.GetObjectList();
            for (POSITION pos = objects->GetHeadPosition(); pos;) {
                CObject* object = objects->GetNext(pos);
                const std::string name = std::string(" ").append(m.Name(DrawObjects::GetObjectId(object))).append(" ");
                if (removed == " * " || removed.find(name) != std::string::npos)
                    selection.AddTail(object);
            }
            {
                CUndoStep step(&m.doc);
                m.doc.RemoveObjects(selection);
            }
            EXPECT_EQ(Summary(m), arrowsFirst ? c.arrowsFirst : c.filesFirst);
            m.doc.Undo();
            EXPECT_EQ(ObjectListBytes(m.doc), before);
        }
    }
}

TEST(SubTypeRemoval, DeletionsDecideAsTheyAlwaysHaveInEitherOrder)
{
    RunDeletions(
        kHierarchy,
        {
            {"*",
             "left | merged | main | records DP CA CO DPA DPE CQE DQP DA CKA CKAD CD DAB CQKB DB CC CKB DBC DC DD DKAD DE DQE DO DQ DQKB DKA DKB",
             "left | merged | main | records DPA CA DAB CQKB DBC CC DKAD CD DQKB CB DPE CQE DQE CE DQP DP CO DA CKA DB CKB DC DD DE DO DQ DKA DKB"},
            {"P",
             "left A B C D E O Q KA KB AB BC KAD QKB QE | merged B C D E | main B<AB C<BC D<KAD E<QE | records DP CA CO DPA DPE CQE DQP",
             "left A B C D E O Q KA KB AB BC KAD QKB QE | merged B C D E | main B<AB C<BC D<KAD E<QE | records DP DPA CA DPE CQE DQP CO"},
            {"A",
             "left P B C D E O Q KA KB BC KAD QKB PE QE QP | merged B C E | main B<QKB C<BC E<PE | records DA CO CKA CKAD CD DPA DAB CQKB",
             "left P B C D E O Q KA KB BC KAD QKB PE QE QP | merged B C E | main B<QKB C<BC E<PE | records DA DPA DAB CQKB CO CKA CKAD CD"},
            {"A PA AB",
             "left P B C D E O Q KA KB BC KAD QKB PE QE QP | merged B C E | main B<QKB C<BC E<PE | records DA CO CKA CKAD CD DPA DAB CQKB",
             "left P B C D E O Q KA KB BC KAD QKB PE QE QP | merged B C E | main B<QKB C<BC E<PE | records DPA CA DAB CQKB DA CO CKA CKAD CD"},
            {"KA",
             "left P A B C D E O Q KB PA AB BC QKB PE QE QP | merged A B C E O | main A<PA B<AB C<BC E<PE | records DKA CD DKAD",
             "left P A B C D E O Q KB PA AB BC QKB PE QE QP | merged A B C E O | main A<PA B<AB C<BC E<PE | records DKA CD DKAD"},
            {"PA",
             "left P A B C D E O Q KA KB AB BC KAD QKB PE QE QP | merged B C D E O | main B<AB C<BC D<KAD E<PE | records DPA CA",
             "left P A B C D E O Q KA KB AB BC KAD QKB PE QE QP | merged B C D E O | main B<AB C<BC D<KAD E<PE | records DPA CA"},
            {"B KB",
             "left P A C D E O Q KA PA KAD PE QE QP | merged A D E | main A<PA D<KAD E<PE | records DB CC CO CKB DAB DBC DKB DQKB",
             "left P A C D E O Q KA PA KAD PE QE QP | merged A D E | main A<PA D<KAD E<PE | records DB DAB DBC CC CO CKB DKB DQKB"},
            {"P E",
             "left A B C D O Q KA KB AB BC KAD QKB | merged B C D | main B<AB C<BC D<KAD | records DP CA CO DPA DPE CQE DQP DE DQE",
             "left A B C D O Q KA KB AB BC KAD QKB | merged B C D | main B<AB C<BC D<KAD | records DP DPA CA DPE CQE DQP CO DE DQE"},
            {"Q",
             "left P A B C D E O KA KB PA AB BC KAD PE | merged A B C D E | main A<PA B<AB C<BC D<KAD E<PE | records DQ CO DQKB DQE DQP",
             "left P A B C D E O KA KB PA AB BC KAD PE | merged A B C D E | main A<PA B<AB C<BC D<KAD E<PE | records DQ DQKB DQE DQP CO"},
            {"KB",
             "left P A B C D E O Q KA PA AB BC KAD PE QE QP | merged A B C D E O | main A<PA B<AB C<BC D<KAD E<PE | records DKB DQKB",
             "left P A B C D E O Q KA PA AB BC KAD PE QE QP | merged A B C D E O | main A<PA B<AB C<BC D<KAD E<PE | records DKB DQKB"},
        });
}

TEST(SubTypeRemoval, AFileOrphanedThroughAClonesOriginalLetsGoOfItsMerge)
{
    RunDeletions(kCloneParentLinked, {{"P1 P Q", "left F S SF | merged | main | records DP1 CS DP DQ CF",
                                       "left F S SF | merged | main | records DP1 CS DP DQ CF"}});
    RunDeletions(kCloneParent, {{"P1 P Q", "left F S SF | merged | main | records DP1 DP CS DQ CF",
                                 "left F S SF | merged | main | records DP1 DP CS DQ CF"}});
}

// A random model of files (some merged), clones (some without an original, some linked to a file)
// and arrows of every kind between them (subtype and substructure arrows main or not), in a random
// drawing order; ids 1 to n follow the parts.
struct RandomPart
{
    char what;         // 'F' file, 'K' clone, 'A' arrow
    WORD from = 0;     // a clone's original, an arrow's start
    WORD to = 0;       // a clone's box link, an arrow's end
    WORD kind = 0;     // an arrow's kind
    BOOL flag = FALSE; // a merged file, a main arrow
};

CObject* MakeRandomPart(WORD id, const RandomPart& part)
{
    switch (part.what) {
    case 'K': return named_parts::MakeClone(id, "K", part.from, part.to);
    case 'A': return named_parts::MakeArrow(id, part.kind, part.from, part.to, part.flag);
    default: return named_parts::MakeFile(id, "F", part.flag);
    }
}

// One step on a random model: a first removal, then (on most runs) new parts added, and a second
// removal, each removal of the listed objects of its ids in the order given.
struct RandomRun
{
    std::vector<RandomPart> parts;
    std::vector<WORD> order;
    std::vector<WORD> first, second;
    std::vector<RandomPart> added;
};

RandomRun MakeRandomRun(std::mt19937& random)
{
    const auto pick = [&](int below) { return int(random() % unsigned(below)); };
    RandomRun run;
    const int files = 3 + pick(4), clones = pick(4), arrows = 3 + pick(8);
    const auto randomArrow = [&](int objects) {
        // Subtype and substructure arrows mostly, 1:N and supertype ones now and then; half of them
        // from a clone when there are any.
        const WORD kinds[] = {2, 2, 3, 3, 1, 4};
        const int start = clones > 0 && pick(2) == 0 ? files + pick(clones) : pick(objects);
        RandomPart arrow{'A', WORD(1 + start), WORD(1 + pick(objects)), kinds[pick(6)]};
        arrow.flag = (arrow.kind == 2 || arrow.kind == 3) && pick(2) == 0;
        return arrow;
    };
    for (int i = 0; i < files; ++i)
        run.parts.push_back({'F', 0, 0, 0, pick(3) != 0});
    for (int i = 0; i < clones; ++i)
        run.parts.push_back({'K', WORD(pick(4) == 0 ? 0 : 1 + pick(files)), WORD(pick(3) == 0 ? 0 : 1 + pick(files))});
    for (int i = 0; i < arrows; ++i)
        run.parts.push_back(randomArrow(files + clones));
    const int objects = int(run.parts.size());
    for (int i = 1; i <= objects; ++i)
        run.order.push_back(WORD(i));
    std::shuffle(run.order.begin(), run.order.end(), random);
    // Files mostly: a removal of a file after another is what looks for orphaned merged files.
    const auto some = [&](int count, std::vector<WORD>& ids) {
        for (int i = 0, n = 1 + pick(6); i < n; ++i)
            ids.push_back(WORD(1 + pick(pick(3) == 0 ? count : files)));
    };
    some(files + clones, run.first);
    if (pick(3) != 0) {
        run.added.push_back({'F', 0, 0, 0, pick(2) == 0});
        run.added.push_back({'K', WORD(1 + pick(files)), WORD(pick(2) == 0 ? 0 : 1 + pick(files))});
        run.added.push_back(randomArrow(objects + 2));
    }
    some(objects + int(run.added.size()), run.second);
    return run;
}

// The run's model after its step, as stored; the step undone must give back the model.
std::string RunRandomStep(const RandomRun& run, BOOL everyMergedFile)
{
    RelationModel m;
    {
        CUndoStep step(&m.doc);
        for (const WORD id : run.order)
            m.doc.AddObject(MakeRandomPart(id, run.parts[id - 1]));
    }
    const std::string before = ObjectListBytes(m.doc);
    const auto remove = [&](const std::vector<WORD>& ids) {
        CObList selection;
        for (const WORD id : ids)
            if (CObject* object = nullptr; m.doc.FindObjectById(id, object) && !selection.Find(object))
                selection.AddTail(object);
        m.doc.RemoveObjects(selection);
    };
    RemovalCleanUp::SetCheckEveryMergedFile(everyMergedFile);
    {
        CUndoStep step(&m.doc);
        remove(run.first);
        for (size_t i = 0; i < run.added.size(); ++i)
            m.doc.AddObject(MakeRandomPart(WORD(run.parts.size() + i + 1), run.added[i]));
        remove(run.second);
    }
    RemovalCleanUp::SetCheckEveryMergedFile(FALSE);
    const std::string after = ObjectListBytes(m.doc);
    m.doc.Undo();
    EXPECT_EQ(ObjectListBytes(m.doc), before);
    return after;
}

// Learning what changed since the previous removal from the log alone ends otherwise at seed
// 1,810.
TEST(SubTypeRemoval, RandomStepsOfRemovalsEndAsAWalkOfEveryMergedFileEnds)
{
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const RandomRun run = MakeRandomRun(random);
        ASSERT_EQ(RunRandomStep(run, FALSE), RunRandomStep(run, TRUE));
    }
}

} // namespace SubTypeRemovalTest
