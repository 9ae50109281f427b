/*
 * Tracks which objects' update marks a command's replacements left set. Clear clears every mark
 * the first time, after Forget, and after a failed note. Otherwise it clears only the marks of the
 * objects noted since the last Clear.
 */
#include "model/ReplacementMarks.h"

#include "document/BaseDoc.h"
#include "model/FileComp.h"
#include "model/RelLineObj.h"

#include <algorithm>
#include <new>

namespace replacement_marks_cpp {

void ClearMarksOf(CObject* object)
{
    if (auto* file = DYNAMIC_DOWNCAST(CFileComp, object))
        file->ClearItemUpdateMarks();
    else if (auto* arrow = DYNAMIC_DOWNCAST(CRelLineObj, object))
        arrow->ClearPassMarks();
}

} // namespace replacement_marks_cpp

void ReplacementMarks::ClearAll(const CBaseDoc& doc)
{
    const CObList* objects = doc.GetObjectList();
    for (POSITION pos = objects->GetHeadPosition(); pos;)
        replacement_marks_cpp::ClearMarksOf(objects->GetNext(pos));
}

void ReplacementMarks::Clear()
{
    if (!m_bCleared)
        ClearAll(m_doc);
    else
        std::ranges::for_each(m_marked, replacement_marks_cpp::ClearMarksOf);
    m_bCleared = TRUE;
    m_marked.clear();
}

void ReplacementMarks::NoteChanged(CObject* object)
{
    try {
        // A note that cannot be stored falls back to clearing every mark on the next Clear.
        m_marked.push_back(object);
    } catch (const std::bad_alloc&) {
        m_bCleared = FALSE;
    }
}

void ReplacementMarks::Forget()
{
    m_bCleared = FALSE;
    m_marked.clear();
}
