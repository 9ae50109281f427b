/*
 * Keeps a list of objects and a map from each object to its list node in step, so membership tests
 * and removals use the map instead of walking the list; an object already selected is refused
 * before anything is linked.
 */
#include "view/SelectionList.h"

BOOL SelectionList::Add(CObject* object, bool atHead)
{
    if (Contains(object))
        return FALSE;
    const POSITION pos = atHead ? m_list.AddHead(object) : m_list.AddTail(object);
    // A failure to index leaves the selection as it was.
    try {
        m_positions.emplace(object, pos);
    } catch (...) {
        // Unlinking the new node before rethrowing keeps every listed object indexed.
        m_list.RemoveAt(pos);
        throw;
    }
    return TRUE;
}

BOOL SelectionList::AddHead(CObject* object)
{
    return Add(object, true);
}

BOOL SelectionList::AddTail(CObject* object)
{
    return Add(object, false);
}

BOOL SelectionList::Remove(const CObject* object)
{
    const auto found = m_positions.find(object);
    if (found == m_positions.end())
        return FALSE;
    m_list.RemoveAt(found->second);
    m_positions.erase(found);
    return TRUE;
}

void SelectionList::RemoveAll()
{
    m_list.RemoveAll();
    m_positions.clear();
}

void SelectionList::CopyTo(CObList& copy) const
{
    // The target is not cleared first; the objects go after whatever it already holds.
    for (POSITION pos = m_list.GetHeadPosition(); pos;)
        copy.AddTail(m_list.GetNext(pos));
}
