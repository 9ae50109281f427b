// The view's selection: its order and who is in it through every way of changing it, and the order
// an undone delete selects the objects in again.
#include "tests/view/ViewTestSupport.h"

#include "objects/BaseObj.h"
#include "objects/ElliObj.h"
#include "view/BaseView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace view_selection_test {

// Four objects a to d side by side: rectangles a and c, ellipses b and d.
constexpr int kCount = 4;

} // namespace view_selection_test

// Fixture whose SetUp builds the four objects and keeps them in m_objects in creation order, so
// index 0 to 3 stands for the names 'a' to 'd' that the tests and Selection() use.
class ViewSelection : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The step lives until SetUp returns, so the four additions and Open() all run inside this
        // one undo step.
        CUndoStep step(m_doc);
        for (int i = 0; i < view_selection_test::kCount; ++i) {
            // Each shape is 150 by 150 and they sit 200 apart. For i = 2 this gives (500,
            // -100)-(650, -250), so no two shapes overlap.
            const CRect rect(100 + 200 * i, -100, 250 + 200 * i, -250);
            const WORD id = m_doc->NewObjectId();
            // The cast gives both branches of the conditional the type CObject*.
            CObject* object = i % 2 ? static_cast<CObject*>(new CElliObj(id, rect)) : new CRectObj(id, rect);
            ASSERT_TRUE(m_doc->AddObject(object));
            m_objects.push_back(object);
        }
        Open();
    }

    // Turns a letter into its object. 'c' - 'a' = 2 gives the third object, so only 'a' to 'd' are
    // in range.
    CObject* Object(char name) const { return m_objects[size_t(name - 'a')]; }

    // The selection from head to tail by the rectangles' names, "?" for anything else.
    std::string Selection() const
    {
        std::string names;
        const CObList& selection = m_view->GetSelection();
        for (POSITION pos = selection.GetHeadPosition(); pos;) {
            const CObject* object = selection.GetNext(pos);
            const auto found = std::find(m_objects.begin(), m_objects.end(), object);
            // The object's index in m_objects becomes its letter again.
            names += found != m_objects.end() ? char('a' + (found - m_objects.begin())) : '?';
        }
        return names;
    }

    std::vector<CObject*> m_objects;
};

TEST_F(ViewSelection, KeepsItsOrderAndHoldsEachObjectOnceThroughEveryChange)
{
    enum Op { Add, Append, Remove, Toggle, Clear, AddNull };
    struct Step
    {
        Op op;
        char object;
        const char* expected;
    };
    // Each row applies one operation and gives the expected selection from head to tail. Add puts
    // an object at the head and Append at the tail, so Append a, Append b, Add c gives "cab". A
    // second Add or Append of an object already selected, a Remove of one that is not, and a null
    // Add all leave the selection as it was. Toggle appends an absent object ("cb" becomes "cba")
    // and removes a present one.
    const Step steps[] = {
        {Append, 'a', "a"},  {Append, 'b', "ab"},  {Add, 'c', "cab"},   {Append, 'a', "cab"}, {Add, 'b', "cab"},
        {AddNull, 0, "cab"}, {Remove, 'a', "cb"},  {Remove, 'a', "cb"}, {Remove, 'd', "cb"},  {Toggle, 'a', "cba"},
        {Toggle, 'c', "ba"}, {Append, 'c', "bac"}, {Add, 'd', "dbac"},  {Remove, 'b', "dac"}, {Clear, 0, ""},
        {Append, 'b', "b"},  {Add, 'a', "ab"},     {Toggle, 'b', "a"},  {Remove, 'a', ""},    {Toggle, 'd', "d"},
    };
    for (const Step& step : steps) {
        switch (step.op) {
        case Add: m_view->AddToSelection(Object(step.object)); break;
        case Append: m_view->AppendToSelection(Object(step.object)); break;
        case Remove: m_view->RemoveFromSelection(Object(step.object)); break;
        case Toggle: m_view->ToggleSelection(nullptr, Object(step.object), FALSE); break;
        case Clear: m_view->ClearSelection(); break;
        case AddNull: m_view->AddToSelection(nullptr); break;
        }
        // The pointer difference gives the index of the row that failed.
        EXPECT_EQ(Selection(), step.expected) << "after step " << (&step - steps) << " on " << step.object;
    }
}

TEST_F(ViewSelection, DeselectingByKindKeepsTheOthersInOrder)
{
    for (const char name : std::string("dbca"))
        m_view->AppendToSelection(Object(name));
    // Built as "dbca". Dropping the ellipses b and d leaves "ca" in its order.
    m_view->DeselectKind(OBJKIND_ELLIPSE);
    EXPECT_EQ(Selection(), "ca");
    m_view->AppendToSelection(Object('b'));
    m_view->AddToSelection(Object('d'));
    EXPECT_EQ(Selection(), "dcab");
    // Only the ellipses d and b stay, in their order "db". Appending d again afterwards does not
    // repeat it.
    m_view->DeselectAllButKind(OBJKIND_ELLIPSE);
    EXPECT_EQ(Selection(), "db");
    m_view->AppendToSelection(Object('a'));
    m_view->AppendToSelection(Object('d'));
    EXPECT_EQ(Selection(), "dba");
}

TEST_F(ViewSelection, UndoingADeleteSelectsTheObjectsAgainInTheirOrder)
{
    for (const char name : std::string("cad"))
        m_view->AppendToSelection(Object(name));
    // The delete of c, a and d empties the selection, and the undo must bring it back in that same
    // order.
    m_view->DeleteSelection();
    EXPECT_EQ(Selection(), "");
    m_doc->Undo();
    EXPECT_EQ(Selection(), "cad");
    // The restored selection answers like any other: each object once, removable.
    m_view->AddToSelection(Object('a'));
    m_view->RemoveFromSelection(Object('c'));
    m_view->AppendToSelection(Object('b'));
    EXPECT_EQ(Selection(), "adb");
    // Redo deletes the three again, so only b is left in the document.
    m_doc->Redo();
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(m_doc->GetObjectList()->GetCount(), 1);
}
