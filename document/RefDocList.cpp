/*
 * Holds the referenced-diagram entries and deletes them itself, on DeleteAll and on destruction.
 * Loading reads each entry as a new object of its own. FindByNumber walks the list from the head.
 * OpenAll passes one shared map of opened files to every entry, so entries naming the same file
 * share one hidden document.
 */
#include "document/RefDocList.h"

#include "document/RefDoc.h"

#include "platform/afx/Archive.h"

#include <memory>

IMPLEMENT_SERIAL(CRefDocList, CObList, 1)

CRefDocList::~CRefDocList()
{
    DeleteAll();
}

void CRefDocList::DeleteAll()
{
    while (!IsEmpty())
        delete RemoveHead();
}

void CRefDocList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
        return;
    }
    // The list owns its entries: each must be a new entry of its own, never null or a reference
    // back to an object read before.
    for (DWORD_PTR count = ar.ReadCount(); count > 0; --count) {
        std::unique_ptr<CObject> entry = ar.ReadNewObject(RUNTIME_CLASS(CRefDoc));
        // The unique_ptr keeps the entry until AddTail has taken it, so an exception from AddTail
        // frees the entry; release comes only after the list holds it.
        AddTail(entry.get());
        entry.release();
    }
}

CRefDoc* CRefDocList::GetNextRefDoc(POSITION& pos) const
{
    return static_cast<CRefDoc*>(GetNext(pos));
}

CRefDoc* CRefDocList::FindByNumber(WORD number) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        CRefDoc* entry = GetNextRefDoc(pos);
        if (entry->GetNumber() == number)
            return entry;
    }
    return nullptr;
}

int CRefDocList::OpenAll(const CString& referencingPath, CDocTemplate* docTemplate)
{
    CRefDoc::OpenedDiagrams opened;
    int failed = 0;
    // Each failed Open adds one: with four entries and two files missing, the result is 2.
    for (POSITION pos = GetHeadPosition(); pos;)
        failed += GetNextRefDoc(pos)->Open(referencingPath, docTemplate, &opened) ? 0 : 1;
    return failed;
}
