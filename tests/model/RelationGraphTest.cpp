/*
 * Tests the relation queries of a model document: the walks over arrows, clones and parents, the
 * index built once for a pass, and the subtype loop checks. The fixtures Family and ParentLoop
 * build documents through RelationModel. ExpectRows then runs a table of labelled queries against
 * them. The index test holds every answer of RelationGraphIndex against the matching walk, over
 * every id and again after a main flag changes. The loop fixture is also saved and reopened, and
 * random models check the loop test that reads a step's NamingIndex against the plain walk.
 */
#include "document/UndoStep.h"
#include "foundation/CommandIds.h"
#include "model/NamingIndex.h"
#include "model/RelationGraph.h"
#include "model/RelationGraphIndex.h"
#include "model/RelationRules.h"
#include "platform/afx/File.h"
#include "platform/ui/Controls.h"

#include "tests/model/RelationModel.h"
#include "tests/support/MessageScript.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace RelationGraphTest {

using namespace RelationGraph;
using RelationRules::HasSubTypeLoop;
using RelationRules::IsSubTypeAncestor;
using RelationRules::WouldCreateSubTypeLoop;

// One labelled query of a table. The answer is a callable, so it runs only when ExpectRows reaches
// it, on the model as it then stands. Answers are compared as int, so rows turn objects into ids
// with IdOf and BOOLs into 0 or 1.
struct QueryRow
{
    std::string what;
    std::function<int()> actual;
    int expected;
};

// Uses EXPECT rather than ASSERT, so a wrong row is reported under its label and the rows after it
// still run.
void ExpectRows(const std::vector<QueryRow>& rows)
{
    for (const QueryRow& row : rows)
        EXPECT_EQ(row.actual(), row.expected) << row.what;
}

// D's parent is E, E's is B (reached through B's clone K1), B's is A; C's only subtype arrow
// starts at a clone without an original; D has two main arrows; A gets a supertype arrow and a
// non-main substructure arrow from C.
struct Family : RelationModel
{
    // Default member initializers run in declaration order, so the files exist before the clones
    // and arrows that name their ids. Clone(0) makes K0, a clone without an original.
    WORD a = File("A"), b = File("B"), c = File("C"), d = File("D"), e = File("E"), f = File("F");
    WORD k1 = Clone(b), k0 = Clone(0);
    // The first argument is the arrow's kind, then its start and end ids, then whether it is a
    // main arrow. This one reaches B only through B's clone K1.
    WORD toB = Arrow(2, a, k1, TRUE);
    WORD toC = Arrow(2, k0, c, TRUE);
    // toD is made before secondToD, so it is the earlier of D's two main arrows and the one that
    // gives D its parent E.
    WORD toD = Arrow(2, e, d, TRUE);
    WORD secondToD = Arrow(3, f, d, TRUE);
    WORD oneToMany = Arrow(1, a, b);
    // Of kind 4, which the "exact kind" row finds as the arrow ending at A.
    WORD superToA = Arrow(4, c, a);
    WORD toE = Arrow(2, b, e, TRUE);
    // Not a main arrow, so IsAncestorFileComp does not climb it from A to C. HasParentFileComp and
    // IsSubTypeAncestor still count it.
    WORD nonMainToA = Arrow(3, c, a);
    // The implementation group of E: FindImplGroupForFile finds it, and with TRUE
    // FindTopParentFileComp stops at E instead of climbing to A.
    WORD groupE = Group(e);
};

TEST(RelationGraph, QueriesOverArrowsClonesAndParents)
{
    Family m;
    const CBaseDoc& doc = m.doc;
    // With E merged, the merge target of D goes past E to B.
    m.FileAt(m.e).SetMergedIntoParent(TRUE);
    // Packs both end ids into one int so a single row checks the pair, with -1 when no end files
    // are found. For toB, K1 is resolved to B, giving a*1000+b. This works because every id here
    // is below 1000.
    const auto endFiles = [&](WORD arrowId) {
        CObject* start = nullptr;
        CObject* end = nullptr;
        const BOOL found = GetRelLineEndFiles(doc, m.ArrowAt(arrowId), start, end);
        return found ? IdOf(start) * 1000 + IdOf(end) : -1;
    };
    ExpectRows({
        {"a main arrow that arrives through a clone", [&] { return IdOf(FindMainSubTypeRelLine(doc, m.b, 0)); }, m.toB},
        {"the skipped main arrow", [&] { return IdOf(FindMainSubTypeRelLine(doc, m.b, m.toB)); }, 0},
        {"two main arrows: the earlier one", [&] { return IdOf(FindMainSubTypeRelLine(doc, m.d, 0)); }, m.toD},
        {"two main arrows: the later when the earlier is skipped",
         [&] { return IdOf(FindMainSubTypeRelLine(doc, m.d, m.toD)); }, m.secondToD},
        {"main arrow at the end of an arrow",
         [&] { return IdOf(FindMainSubTypeRelLineAtEndOf(doc, m.ArrowAt(m.toD), 0)); }, m.toD},
        {"no main arrow for file id 0", [&] { return IdOf(FindMainSubTypeRelLine(doc, 0, 0)); }, 0},
        {"parent through the clone's arrow", [&] { return IdOf(GetParentFileComp(doc, m.b)); }, m.a},
        {"parent of the first main arrow", [&] { return IdOf(GetParentFileComp(doc, m.d)); }, m.e},
        {"start clone without original: the arrow is main", [&] { return IdOf(FindMainSubTypeRelLine(doc, m.c, 0)); },
         m.toC},
        {"start clone without original: no parent", [&] { return IdOf(GetParentFileComp(doc, m.c)); }, 0},
        {"ending at: direct arrow from an unresolved start, plain",
         [&] { return IdOf(FindRelLineEndingAt(doc, m.c, 2, 0, FALSE)); }, m.toC},
        {"ending at: direct arrow from an unresolved start, resolved",
         [&] { return IdOf(FindRelLineEndingAt(doc, m.c, 2, 0, TRUE)); }, 0},
        {"ending at: through a clone, resolved", [&] { return IdOf(FindRelLineEndingAt(doc, m.b, 2, 0, TRUE)); },
         m.toB},
        {"ending at: exact kind", [&] { return IdOf(FindRelLineEndingAt(doc, m.a, 4, 0, FALSE)); }, m.superToA},
        {"count of any kind ending at A", [&] { return CountRelLinesEndingAt(doc, m.a, 0, 0, FALSE); }, 2},
        {"count at B: the clone's arrow and the 1:N arrow",
         [&] { return CountRelLinesEndingAt(doc, m.b, 0, 0, FALSE); }, 2},
        {"count at B without the skipped", [&] { return CountRelLinesEndingAt(doc, m.b, 0, m.oneToMany, FALSE); }, 1},
        {"non-1:N arrows at B: not the one ending at its clone", [&] { return CountNonOneToManyRelLinesAt(doc, m.b); },
         1},
        {"non-1:N arrows at the clone", [&] { return CountNonOneToManyRelLinesAt(doc, m.k1); }, 1},
        {"end files: the clone resolved", [&] { return endFiles(m.toB); }, m.a * 1000 + m.b},
        {"end files: a clone without original as itself", [&] { return endFiles(m.toC); }, m.k0 * 1000 + m.c},
        {"between files: through a clone", [&] { return IsRelLineBetweenFiles(doc, m.ArrowAt(m.toB)); }, 1},
        {"between files: from a clone without original", [&] { return IsRelLineBetweenFiles(doc, m.ArrowAt(m.toC)); },
         0},
        {"ancestor over main arrows", [&] { return IsAncestorFileComp(doc, m.a, m.FileAt(m.d)); }, 1},
        {"no ancestor over a non-main arrow", [&] { return IsAncestorFileComp(doc, m.c, m.FileAt(m.a)); }, 0},
        {"subtype ancestor over a non-main arrow", [&] { return IsSubTypeAncestor(doc, m.FileAt(m.a), m.c); }, 1},
        {"top parent", [&] { return IdOf(FindTopParentFileComp(doc, m.FileAt(m.d), FALSE)); }, m.a},
        {"top parent, stopping at an implemented file",
         [&] { return IdOf(FindTopParentFileComp(doc, m.FileAt(m.d), TRUE)); }, m.e},
        {"no top parent without a parent", [&] { return IdOf(FindTopParentFileComp(doc, m.FileAt(m.a), FALSE)); }, 0},
        {"merge target past the merged parent", [&] { return IdOf(FindMergeTargetFileComp(doc, m.FileAt(m.d))); }, m.b},
        {"implementation group", [&] { return IdOf(FindImplGroupForFile(doc, m.FileAt(m.e))); }, m.groupE},
        {"no implementation group", [&] { return IdOf(FindImplGroupForFile(doc, m.FileAt(m.d))); }, 0},
        {"file by exact name", [&] { return IdOf(FindFileCompByName(doc, "C")); }, m.c},
        {"names compare by case", [&] { return IdOf(FindFileCompByName(doc, "c")); }, 0},
        {"has a parent through a clone", [&] { return m.FileAt(m.b).HasParentFileComp(doc); }, 1},
        {"has a parent over a non-main arrow", [&] { return m.FileAt(m.a).HasParentFileComp(doc); }, 1},
        {"no parent from a clone without original", [&] { return m.FileAt(m.c).HasParentFileComp(doc); }, 0},
        {"subtype child without clones: not through B's clone", [&] { return IsSubTypeChildFile(doc, m.b, FALSE); }, 0},
        {"subtype child without clones: any start", [&] { return IsSubTypeChildFile(doc, m.c, FALSE); }, 1},
        {"supertype file", [&] { return IsSuperTypeFile(doc, m.a, TRUE); }, 1},
        {"no supertype file", [&] { return IsSuperTypeFile(doc, m.b, TRUE); }, 0},
        {"a new arrow D->A would close a loop", [&] { return WouldCreateSubTypeLoop(doc, &m.Get(m.d), &m.Get(m.a)); },
         1},
        {"a new arrow A->D would not", [&] { return WouldCreateSubTypeLoop(doc, &m.Get(m.a), &m.Get(m.d)); }, 0},
        {"D->B's clone would close a loop", [&] { return WouldCreateSubTypeLoop(doc, &m.Get(m.d), &m.Get(m.k1)); }, 1},
        {"a clone without original closes none", [&] { return WouldCreateSubTypeLoop(doc, &m.Get(m.d), &m.Get(m.k0)); },
         0},
        {"no loop of main arrows", [&] { return HasSubTypeLoop(RelationGraphIndex(doc)); }, 0},
    });
}

// The index built once for a pass answers every id as the walks do: clones at either end, a start
// clone with and without an original, two main arrows, each skipped arrow, ids of arrows, clones
// and no object. Main flags changed after it was built are read as they now are.
TEST(RelationGraph, TheIndexOfAPassAnswersAsTheWalks)
{
    // Adds a main arrow from B's clone to F, so the start of a main arrow is a clone with an
    // original; row 841 expects B as F's parent.
    Family m;
    m.Arrow(2, m.k1, m.f, TRUE);
    m.FileAt(m.e).SetMergedIntoParent(TRUE);
    // Built once, before the main flag change at 844, which shows the index reads main flags as
    // they now are rather than as they were when it was built.
    const RelationGraphIndex index(m.doc);
    // A fresh id past every object, so the walk below covers id 0, every object and one id that
    // names no object.
    const WORD past = m.doc.NewObjectId();
    const auto expectWalkAnswers = [&] {
        for (WORD id = 0; id <= past; ++id) {
            // Skip values are none and each of the three main arrows, including the clone's arrow
            // into B.
            for (WORD skip : {WORD(0), m.toB, m.toD, m.secondToD})
                EXPECT_EQ(index.FindMainSubTypeRelLine(id, skip), FindMainSubTypeRelLine(m.doc, id, skip))
                    << id << " skip " << skip;
            EXPECT_EQ(index.GetParentFileComp(id), GetParentFileComp(m.doc, id)) << id;
            EXPECT_EQ(index.IsSubTypeChildFile(id), IsSubTypeChildFile(m.doc, id, TRUE)) << id;
            EXPECT_EQ(index.IsSuperTypeFile(id), IsSuperTypeFile(m.doc, id, TRUE)) << id;
            // The remaining queries take a file, so clones, arrows and unused ids stop here.
            const auto* file = DYNAMIC_DOWNCAST(CFileComp, FindObject(m.doc, id));
            if (!file)
                continue;
            EXPECT_EQ(index.FindTopParentFileComp(*file), FindTopParentFileComp(m.doc, *file, FALSE)) << id;
            EXPECT_EQ(index.FindMergeTargetFileComp(*file), FindMergeTargetFileComp(m.doc, *file)) << id;
            // Every id up to past is tried as an ancestor, objects that are not files included.
            for (WORD ancestor = 0; ancestor <= past; ++ancestor)
                EXPECT_EQ(index.IsAncestorFileComp(ancestor, *file), IsAncestorFileComp(m.doc, ancestor, *file))
                    << id << " ancestor " << ancestor;
        }
    };
    expectWalkAnswers();
    EXPECT_EQ(IdOf(index.GetParentFileComp(m.f)), m.b);
    // D's first main arrow gives up the role: the second one's start becomes D's parent.
    m.ArrowAt(m.toD).SetMainArrow(FALSE);
    // Same comparisons after toD lost its main flag; the index must now give D its parent through
    // secondToD.
    expectWalkAnswers();
    EXPECT_EQ(IdOf(index.GetParentFileComp(m.d)), m.f);
}

// P -> Q -> R -> P over main arrows, and S hangs below Q: a document no rule would have let
// through. Every walk answers.
struct ParentLoop : RelationModel
{
    // X belongs to no arrow. qr has kind 3 but is main, so the loop P->Q->R->P runs over main
    // arrows only; S hangs below Q.
    WORD p = File("P"), q = File("Q"), r = File("R"), s = File("S"), x = File("X");
    WORD pq = Arrow(2, p, q, TRUE), qr = Arrow(3, q, r, TRUE), rp = Arrow(2, r, p, TRUE), qs = Arrow(2, q, s, TRUE);
};

// Every walk over the loop answers; the document may be the built one or one read back from a file.
void ExpectParentLoopAnswers(const CBaseDoc& doc, const ParentLoop& m)
{
    // Looks objects up in the given document by the ids held in m, so the same rows work on the
    // reopened copy; this relies on save and open keeping the ids.
    const auto file = [&](WORD id) -> const CFileComp& { return ObjectIn<CFileComp>(doc, id); };
    const auto object = [&](WORD id) { return &ObjectIn(doc, id); };
    ExpectRows({
        {"a file in the loop is its own ancestor", [&] { return IsAncestorFileComp(doc, m.p, file(m.p)); }, 1},
        {"a file outside the loop is not", [&] { return IsAncestorFileComp(doc, m.s, file(m.s)); }, 0},
        {"an unrelated file is no ancestor", [&] { return IsAncestorFileComp(doc, m.x, file(m.s)); }, 0},
        {"top parent: the last file before the chain repeats",
         [&] { return IdOf(FindTopParentFileComp(doc, file(m.s), TRUE)); }, m.r},
        {"merge target with every file merged", [&] { return IdOf(FindMergeTargetFileComp(doc, file(m.s))); }, m.r},
        {"the loop is found", [&] { return HasSubTypeLoop(RelationGraphIndex(doc)); }, 1},
        {"no subtype ancestor outside the loop", [&] { return IsSubTypeAncestor(doc, file(m.s), m.x); }, 0},
        {"a new arrow S->R would close a loop", [&] { return WouldCreateSubTypeLoop(doc, object(m.s), object(m.r)); },
         1},
        {"parent of P", [&] { return IdOf(GetParentFileComp(doc, m.p)); }, m.r},
        {"S has a parent", [&] { return file(m.s).HasParentFileComp(doc); }, 1},
        {"the index: a file in the loop is its own ancestor",
         [&] { return RelationGraphIndex(doc).IsAncestorFileComp(m.p, file(m.p)); }, 1},
        {"the index: top parent", [&] { return IdOf(RelationGraphIndex(doc).FindTopParentFileComp(file(m.s))); }, m.r},
        {"the index: merge target", [&] { return IdOf(RelationGraphIndex(doc).FindMergeTargetFileComp(file(m.s))); },
         m.r},
    });
}

TEST(RelationGraph, ParentLoopAnswersEveryWalk)
{
    ParentLoop m;
    // Every file on or below the loop is merged, so the merge-target walk finds no file that stops
    // it and must still end, at R.
    for (WORD id : {m.p, m.q, m.r, m.s})
        m.FileAt(id).SetMergedIntoParent(TRUE);
    ExpectParentLoopAnswers(m.doc, m);

    // Saving and reopening checks that a document read back with the loop in it answers the same
    // rows.
    QTemporaryDir dir;
    const CString path = FromFileSystemPath(dir.filePath("loop.zvr").toStdString());
    ASSERT_TRUE(m.doc.OnSaveDocument(path));
    TestDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    ExpectParentLoopAnswers(reopened, m);
}

TEST(RelationGraph, DataItemComboByFileId)
{
    RelationModel m;
    const WORD file = m.File("F");
    m.FileAt(file).AddData(new CData(1, "ID", "", "K", "N", "", 1, 0, 0, 1, 0));
    const WORD clone = m.Clone(file);
    QComboBox widget;
    CComboBox combo;
    combo.Attach(&widget);
    // A stale entry, so the following counts show what the fill leaves in the combo.
    combo.AddString("stale");

    // File id 0 gives 0 and leaves the combo empty, the stale entry gone.
    EXPECT_EQ(FillDataItemCombo(m.doc, 0, &combo, FALSE, TRUE), 0);
    EXPECT_EQ(combo.GetCount(), 0);
    // The file with one item gives 1 and leaves two entries.
    EXPECT_EQ(FillDataItemCombo(m.doc, file, &combo, FALSE, TRUE), 1);
    EXPECT_EQ(combo.GetCount(), 2);
    // A clone's id and an id of no object both give -1; the combo's contents are not checked after
    // them.
    EXPECT_EQ(FillDataItemCombo(m.doc, clone, &combo, FALSE, TRUE), -1);
    EXPECT_EQ(FillDataItemCombo(m.doc, 999, &combo, FALSE, TRUE), -1);
}

// Random models of files, clones (some without an original, one now and then of another clone)
// and arrows of every kind between any of them, loops and self-references included; in one step,
// arrows change kind one after the other as a selection's kind command changes them. After each,
// the loop check that takes the step's index, both ways at once, answers every start and end as
// the walk up from the start does.
TEST(RelationGraph, TheLoopCheckFromTheStepsIndexAnswersAsTheWalk)
{
    // 150 fixed seeds of mt19937, so any failure reproduces, and the trace names the seed.
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto pick = [&](size_t below) { return size_t(random() % below); };
        RelationModel m;
        std::vector<WORD> ends, arrows;
        // 3 to 8 files, then 0 to 3 clones. Each clone has no original one time in five; otherwise
        // its original is any earlier end, which may itself be a clone.
        for (size_t i = 0, files = 3 + pick(6); i < files; ++i)
            ends.push_back(m.File("F"));
        for (size_t i = 0, clones = pick(4); i < clones; ++i)
            ends.push_back(m.Clone(pick(5) == 0 ? 0 : ends[pick(ends.size())]));
        // 4 to 15 arrows of kinds 1 to 4, main or not at random, between any two ends, the same
        // end twice included.
        for (size_t i = 0, count = 4 + pick(12); i < count; ++i)
            arrows.push_back(m.Arrow(WORD(1 + pick(4)), ends[pick(ends.size())], ends[pick(ends.size())], pick(2)));
        MessageScript messages;
        // One undo step around all eight changes, so NamingIndex::For has the step's index to
        // give; the test asserts it is not null.
        CUndoStep step(&m.doc);
        for (int change = 0; change < 8; ++change) {
            // Picks one of four consecutive command ids starting at ID_REL_KIND_ONE_TO_MANY and
            // applies it to a random arrow.
            m.doc.ApplyObjectCommand(&m.ArrowAt(arrows[pick(arrows.size())]), UINT(ID_REL_KIND_ONE_TO_MANY + pick(4)),
                                     nullptr, 0);
            // Fetched again after each change, so the check reads the index as the step now has
            // it.
            const NamingIndex* index = NamingIndex::For(m.doc);
            ASSERT_NE(index, nullptr);
            // Every ordered pair of ends, self pairs included: the check given the index must
            // agree with the one that builds no index.
            for (const WORD start : ends)
                for (const WORD end : ends)
                    EXPECT_EQ(WouldCreateSubTypeLoop(m.doc, &m.Get(start), &m.Get(end), index),
                              WouldCreateSubTypeLoop(m.doc, &m.Get(start), &m.Get(end)))
                        << start << " to " << end;
        }
    }
}

} // namespace RelationGraphTest
