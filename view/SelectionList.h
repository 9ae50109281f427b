// SelectionList: the objects selected in a view, in selection order, with an index from each object
// to its node. A view selects and deselects thousands of objects one at a time (select all, a
// delete, an undo), and searching the list for each of them made those commands quadratic. Every
// change goes through here, so the list and its index always agree; readers see the plain list.
#pragma once

#include "platform/afx/List.h"

#include <unordered_map>

class SelectionList
{
public:
    const CObList& List() const { return m_list; }
    POSITION GetHeadPosition() const { return m_list.GetHeadPosition(); }
    POSITION GetTailPosition() const { return m_list.GetTailPosition(); }
    CObject* GetNext(POSITION& pos) const { return m_list.GetNext(pos); }
    CObject* GetPrev(POSITION& pos) const { return m_list.GetPrev(pos); }
    INT_PTR GetCount() const { return m_list.GetCount(); }
    BOOL IsEmpty() const { return m_list.IsEmpty(); }

    BOOL Contains(const CObject* object) const { return m_positions.contains(object); }
    // Puts an object that is not selected yet at the head (the tail); FALSE when it is selected.
    BOOL AddHead(CObject* object);
    BOOL AddTail(CObject* object);
    // Takes the object out of the selection; FALSE when it was not selected.
    BOOL Remove(const CObject* object);
    void RemoveAll();
    // Appends the selected objects in order to the list: a snapshot for a command that may change
    // the selection while it walks the objects.
    void CopyTo(CObList& copy) const;

private:
    BOOL Add(CObject* object, bool atHead);

    CObList m_list;
    std::unordered_map<const CObject*, POSITION> m_positions;
};
