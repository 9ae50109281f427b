// ReplacementMarks: the update marks that the replacements of items in one command leave set, so
// that replace all, which replaces file after file, does not clear every mark of the document
// before each. Each replacement starts from the marks as clearing every mark would leave them and
// leaves its own set when it ends: the first in a command clears every mark, each later one only
// those of the objects the one before changed. It lives with the command's index of who names
// whom, which lets it forget when anything but a replacement may have set marks.
#pragma once

#include "platform/afx/Object.h"
#include "platform/afx/WinTypes.h"

#include <vector>

class CBaseDoc;

class ReplacementMarks
{
public:
    explicit ReplacementMarks(const CBaseDoc& doc) : m_doc(doc) {}

    // Clears the update marks of every data item and relation arrow of the document.
    static void ClearAll(const CBaseDoc& doc);

    // Before a replacement of items: leaves the marks as clearing every mark would.
    void Clear();
    // After a replacement: an object it changed, whose marks the next replacement clears (all of
    // them, when the object cannot be noted).
    void NoteChanged(CObject* object);
    // Something other than a replacement may have set marks: the next Clear clears every mark.
    void Forget();

private:
    const CBaseDoc& m_doc;
    BOOL m_bCleared = FALSE;
    std::vector<CObject*> m_marked;
};
