// Deleting in a model of subtype hierarchies: files merged several levels deep, clones of merged
// files with arrows of their own, a file merged without a parent, and arrows removed together with
// their ends. What each deletion decides — what goes, which files stay merged, which arrow holds
// the main role, the records of the step in their order — in either order of the list.
#include "document/SaveList.h"
#include "document/SaveObj.h"
#include "document/UndoStep.h"
#include "model/RelationGraph.h"
#include "tests/model/ModelBytes.h"
#include "tests/model/RelationModel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace SubTypeRemovalTest {

// An object of the model: a file (merged or not), a clone of a file, or an arrow of a kind
// between two objects, each named.
struct Part
{
    const char* name;
    char what; // 'F' file, 'M' merged file, 'K' clone, 'A' arrow, 'H' main arrow
    const char* from = "";
    const char* to = "";
    WORD kind = 0;
};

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

// The model with the arrows after the other objects, or before them; ids follow the table.
class Hierarchy : public RelationModel
{
public:
    explicit Hierarchy(bool arrowsFirst)
    {
        for (size_t i = 0; i < kHierarchy.size(); ++i)
            m_ids[kHierarchy[i].name] = WORD(i + 1);
        CUndoStep step(&doc);
        for (int pass = 0; pass < 2; ++pass)
            for (const Part& part : kHierarchy)
                if (IsArrow(part) == (arrowsFirst == (pass == 0)))
                    doc.AddObject(Make(part));
    }

    WORD Id(const std::string& name) const { return m_ids.at(name); }
    std::string Name(WORD id) const
    {
        for (const auto& [name, named] : m_ids)
            if (named == id)
                return name;
        return std::string("?").append(std::to_string(id));
    }
    // What the model holds now: the objects left, the merged files, each file's main arrow, and
    // the records of the current step.
    std::string Summary() const
    {
        std::string left, merged, main, records;
        for (const Part& part : kHierarchy) {
            CObject* object = nullptr;
            if (!doc.FindObjectById(Id(part.name), object))
                continue;
            left += std::string(" ") + part.name;
            const auto* file = DYNAMIC_DOWNCAST(CFileComp, object);
            if (!file)
                continue;
            if (file->GetMergedIntoParent())
                merged += std::string(" ") + part.name;
            if (const CRelLineObj* arrow = RelationGraph::FindMainSubTypeRelLine(doc, file->GetObjectId(), 0))
                main += std::string(" ") + part.name + "<" + Name(arrow->GetObjectId());
        }
        const CSaveList* step = doc.GetCurrentUndoStep();
        for (POSITION pos = step ? step->GetHeadPosition() : nullptr; pos;) {
            const auto* record = static_cast<const CSaveObj*>(step->GetNext(pos));
            records += std::string(" ") + "?ACDM"[record->GetKind() % 5] + Name(record->GetHeldObjectId());
        }
        return "left" + left + " | merged" + merged + " | main" + main + " | records" + records;
    }

private:
    static bool IsArrow(const Part& part) { return part.what == 'A' || part.what == 'H'; }

    CObject* Make(const Part& part) const
    {
        const WORD id = Id(part.name);
        switch (part.what) {
        case 'K': return new CFileClone(id, CRect(0, 0, 100, -30), part.from, Id(part.from));
        case 'A':
        case 'H': {
            auto* arrow = new CRelLineObj(id, part.kind);
            arrow->AddPoint(CPoint(0, 0));
            arrow->AddPoint(CPoint(0, -100));
            arrow->SetStartObjectId(Id(part.from));
            arrow->SetEndObjectId(Id(part.to));
            arrow->SetMainArrow(part.what == 'H');
            return arrow;
        }
        default: {
            auto* file = new CFileComp(id, CRect(0, 0, 240, -160));
            file->SetFileName(part.name);
            file->SetMergedIntoParent(part.what == 'M');
            return file;
        }
        }
    }

    std::map<std::string, WORD> m_ids;
};

struct DeletionCase
{
    const char* removed; // names, removed in drawing order as one deletion; "*" for everything
    const char* filesFirst;
    const char* arrowsFirst;
};

TEST(SubTypeRemoval, DeletionsDecideAsTheyAlwaysHaveInEitherOrder)
{
    const DeletionCase cases[] = {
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
    };
    for (const DeletionCase& c : cases) {
        for (const bool arrowsFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.removed) + (arrowsFirst ? ", arrows first" : ", files first"));
            Hierarchy m(arrowsFirst);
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
            EXPECT_EQ(m.Summary(), arrowsFirst ? c.arrowsFirst : c.filesFirst);
            m.doc.Undo();
            EXPECT_EQ(ObjectListBytes(m.doc), before);
        }
    }
}

} // namespace SubTypeRemovalTest
