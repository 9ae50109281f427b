// The arrow kind commands on a selection of every arrow, as the view sends them: one undo step, the
// arrows in drawing order, on a model of chains, clones, a self-reference, a supertype arrow and a
// loop of subtype arrows read from a file. What the commands decide — each arrow's kind, main flag
// and discriminator file, each file's flags, the loop refusals and their messages, the records of
// the step in their order — alike in either order of the list (the arrows change in drawing order
// either way); one undo a step gives back the model.
#include "document/UndoStep.h"
#include "foundation/CommandIds.h"
#include "tests/model/ModelBytes.h"
#include "tests/model/NamedPartsModel.h"
#include "tests/support/MessageScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KindChangeSelectionTest {

const char* const LOOP_MESSAGE =
    reinterpret_cast<const char*>(u8"ｻﾌﾞﾀｲﾌﾟ矢線あるいはｻﾌﾞｽﾄﾗｸﾁｬ矢線がﾙｰﾌﾟしてしまうので、矢線種別は変更できません。");

using Part = NamedPart;

// A chain A to E of 1:N arrows with C to D a main subtype arrow, E back to A (a loop once every
// arrow is a subtype arrow); a clone of A with a substructure arrow to E; G to a clone of C, and a
// clone without an original to G; H's self-reference and G's supertype arrow to H; X and Y each the
// other's parent (a loop as a file may hold it), and Y to H.
const std::vector<Part> kModel = {
    {"A", 'F'},
    {"B", 'F'},
    {"C", 'F'},
    {"D", 'M'},
    {"E", 'F'},
    {"G", 'F'},
    {"H", 'F'},
    {"X", 'M'},
    {"Y", 'M'},
    {"KA", 'K', "A"},
    {"KC", 'K', "C"},
    {"K0", 'K'},
    {"AB", 'A', "A", "B", 1},
    {"BC", 'A', "B", "C", 1},
    {"CD", 'H', "C", "D", 2},
    {"DE", 'A', "D", "E", 1},
    {"KAE", 'A', "KA", "E", 3},
    {"EA", 'A', "E", "A", 1},
    {"GKC", 'A', "G", "KC", 1},
    {"K0G", 'A', "K0", "G", 1},
    {"HH", 'A', "H", "H", 1},
    {"GH", 'A', "G", "H", 4},
    {"XY", 'H', "X", "Y", 2},
    {"YX", 'H', "Y", "X", 3},
    {"YH", 'A', "Y", "H", 1},
};

// Every arrow as name:kind, M when main, and its discriminator file after a slash; every file as
// name:P when a physical target, M when merged; and the records of the current step.
std::string Summary(const NamedPartsModel& m)
{
    std::string arrows, files;
    for (const Part& part : m.Parts()) {
        CObject* object = nullptr;
        m.doc.FindObjectById(m.Id(part.name), object);
        if (const auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object)) {
            arrows += std::string(" ") + part.name + ":" + std::to_string(arrow->GetKind()) +
                      (arrow->IsMainArrow() ? "M" : "");
            if (arrow->GetDiscriminatorFile())
                arrows.append("/").append(m.Name(arrow->GetDiscriminatorFile()));
        } else if (const auto* file = DYNAMIC_DOWNCAST(CFileComp, object)) {
            files += std::string(" ") + part.name + ":" + (file->IsPhysicalTarget() ? "P" : "") +
                     (file->GetMergedIntoParent() ? "M" : "");
        }
    }
    return "arrows" + arrows + " | files" + files + " | records" + m.StepRecords();
}

// The commands, one undo step each, on every arrow in drawing order.
struct SelectionCase
{
    std::vector<UINT> commands;
    const char* expected;
    size_t loopMessages;
};

TEST(KindChangeSelection, EveryArrowChangedDecidesAsItAlwaysHasInEitherOrder)
{
    const SelectionCase cases[] = {
        {{ID_REL_KIND_SUBTYPE},
         "arrows AB:2M/A BC:2M/B CD:2M DE:2M/D KAE:2/A EA:1 GKC:2/G K0G:2 HH:1 GH:2M/G XY:2M YX:3M YH:2/Y | files A:P B:PM C:PM D:PM E:PM G:P H:PM X:PM Y:PM | records CB CAB CC CBC CE CDE CKAE CGKC CK0G CH CGH CYH",
         2},
        {{ID_REL_KIND_ONE_TO_MANY},
         "arrows AB:1 BC:1 CD:1 DE:1 KAE:1 EA:1 GKC:1 K0G:1 HH:1 GH:1 XY:1 YX:1 YH:1 | files A:P B:P C:P D:P E:P G:P H:P X:P Y:P | records CD CCD CKAE CGH CY CXY CX CYX",
         0},
        {{ID_REL_KIND_SUBSTRUCTURE},
         "arrows AB:3M/A BC:3M/B CD:3M/C DE:3M/D KAE:3 EA:1 GKC:3/G K0G:3 HH:1 GH:3M/G XY:2M YX:3M YH:3/Y | files A:P B:PM C:PM D:PM E:PM G:P H:PM X:PM Y:PM | records CB CAB CC CBC CCD CE CDE CGKC CK0G CH CGH CYH",
         2},
        {{ID_REL_KIND_SUPERTYPE},
         "arrows AB:4 BC:4 CD:4 DE:4 KAE:4 EA:4 GKC:4 K0G:4 HH:1 GH:4 XY:4 YX:4 YH:4 | files A: B: C: D: E: G:P H: X: Y: | records CB CAB CC CBC CD CCD CE CDE CKAE CA CEA CGKC CK0G CY CXY CX CYX CH CYH",
         0},
        {{ID_REL_KIND_SUBTYPE, ID_REL_KIND_ONE_TO_MANY},
         "arrows AB:1 BC:1 CD:1 DE:1 KAE:1 EA:1 GKC:1 K0G:1 HH:1 GH:1 XY:1 YX:1 YH:1 | files A:P B:P C:P D:P E:P G:P H:P X:P Y:P | records CB CAB CGKC CBC CD CCD CKAE CDE CE CC CK0G CYH CGH CY CXY CX CYX CH",
         2},
        {{ID_REL_KIND_ONE_TO_MANY, ID_REL_KIND_SUBSTRUCTURE},
         "arrows AB:3M/A BC:3M/B CD:3M/C DE:3M/D KAE:3/A EA:1 GKC:3/G K0G:3 HH:1 GH:3M/G XY:3M/X YX:1 YH:3/Y | files A:P B:PM C:PM D:PM E:PM G:P H:PM X:P Y:PM | records CB CAB CC CBC CD CCD CE CDE CKAE CGKC CK0G CH CGH CY CXY CYH",
         2},
    };
    for (const SelectionCase& c : cases) {
        for (const bool arrowsFirst : {false, true}) {
            SCOPED_TRACE(std::to_string(c.commands.back()) + (arrowsFirst ? ", arrows first" : ", files first"));
            NamedPartsModel m(kModel, arrowsFirst);
            const std::string before = ObjectListBytes(m.doc);
            MessageScript messages;
            for (const UINT command : c.commands) {
                std::vector<CObject*> arrows;
                const CObList* objects = m.doc.GetObjectList();
                for (POSITION pos = objects->GetHeadPosition(); pos;)
                    if (CObject* object = objects->GetNext(pos); DYNAMIC_DOWNCAST(CRelLineObj, object))
                        arrows.push_back(object);
                CUndoStep step(&m.doc);
                for (CObject* arrow : arrows)
                    m.doc.ApplyObjectCommand(arrow, command, nullptr, 0);
            }
            EXPECT_EQ(Summary(m), c.expected);
            EXPECT_EQ(messages.Texts(), std::vector<std::string>(c.loopMessages, LOOP_MESSAGE));
            for (size_t i = 0; i < c.commands.size(); ++i)
                m.doc.Undo();
            EXPECT_EQ(ObjectListBytes(m.doc), before);
        }
    }
}

} // namespace KindChangeSelectionTest
