// Find and replace of CBaseDoc over the texts of the box and line objects. Each object class
// decides which of its texts take part (FindObjectText and ReplaceObjectText of the two
// interfaces: a plain line has none, a relation arrow its labels); the data model's objects carry
// a replacement on through the model hooks.
#include "document/BaseDoc.h"

#include "document/ModelHooks.h"
#include "document/UndoStep.h"
#include "document/ViewServices.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"
#include "objects/PolyObj.h"
#include "platform/afx/MessageSink.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WinApp.h"

namespace BaseDocFindImpl {

// Used wherever the search has nothing to offer; UINT(-1) asks for the plain system beep rather
// than a sound tied to a message-box type.
void Beep()
{
    MessageBeep(UINT(-1));
}

// The end of a search: the status bar says so, and a beep when asked for.
void ReportSearchEnd(BOOL beep)
{
    // When there is no main window or it is not a frame, the status text is skipped, but the beep
    // still sounds if asked for.
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        frame->SetMessageText(CString(u8"検索が終了しました"));
    if (beep)
        Beep();
}

// Box objects are tried first, then line objects. Any other object never holds text, so it yields
// FALSE.
BOOL HoldsText(CObject* object, const CString& text, BOOL matchCase)
{
    if (const CBaseObj* box = DrawObjects::AsBoxObject(object))
        return box->FindObjectText(text, matchCase);
    const CPolyObj* line = DrawObjects::AsLineObject(object);
    return line && line->FindObjectText(text, matchCase);
}

} // namespace BaseDocFindImpl

// Searches the list cyclically, starting just after current. It returns the first other object
// holding the text. It returns current itself when the search wraps back to it, and nullptr when
// nothing matches.
CObject* CBaseDoc::FindNextObject(const char* text, BOOL matchCase, CObject* current, BOOL beepAtEnd)
{
    using namespace BaseDocFindImpl;
    if (m_objects.IsEmpty()) {
        if (beepAtEnd)
            Beep();
        return nullptr;
    }
    const CString find(text);
    // A current object that is no longer listed is treated as none, so the search starts from the
    // head.
    POSITION pos = current ? FindListedObject(current) : nullptr;
    if (pos)
        m_objects.GetNext(pos);
    else
        current = nullptr, pos = m_objects.GetHeadPosition();
    // Without a current object one pass to the end; with one, on from the head up to it.
    for (int pass = 0; pass < 2; ++pass) {
        while (pos) {
            CObject* object = m_objects.GetNext(pos);
            // Coming back to current means no other object matched. Example: with A, B, C and
            // current B, the search tries C, then A, then meets B. B is returned whether or not it
            // holds the text itself.
            if (object == current) {
                ReportSearchEnd(beepAtEnd);
                return current;
            }
            if (HoldsText(object, find, matchCase))
                return object;
        }
        if (!current)
            break;
        pos = m_objects.GetHeadPosition();
    }
    ReportSearchEnd(beepAtEnd);
    return nullptr;
}

// view must not be null when the list has objects. Each match is added to the selection and made
// current in turn, so the last match in list order ends up current.
BOOL CBaseDoc::FindAllObjects(const char* text, BOOL matchCase, ViewServices* view)
{
    using namespace BaseDocFindImpl;
    // This case beeps without the status-bar text that ReportSearchEnd would give.
    if (m_objects.IsEmpty()) {
        Beep();
        return FALSE;
    }
    const CString find(text);
    BOOL found = FALSE;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CObject* object = m_objects.GetNext(pos);
        if (!HoldsText(object, find, matchCase))
            continue;
        view->AddToSelection(object);
        view->SetCurrentObject(object);
        found = TRUE;
    }
    if (!found)
        ReportSearchEnd(TRUE);
    return found;
}

BOOL CBaseDoc::ReplaceInObject(CObject* object, const char* text, const char* replacement, BOOL matchCase)
{
    const CString find(text);
    const CString replaceWith(replacement);
    if (CPolyObj* line = DrawObjects::AsLineObject(object)) {
        if (!line->FindObjectText(find, matchCase))
            return FALSE;
        // The object is recorded before it is changed, so undo can restore its earlier texts.
        RecordChangedOnce(line);
        if (!line->ReplaceObjectText(find, replaceWith, matchCase))
            return FALSE;
        SetModified(TRUE);
        UpdateObjectInViews(line);
        return TRUE;
    }
    CBaseObj* box = DrawObjects::AsBoxObject(object);
    if (!box || !box->FindObjectText(find, matchCase))
        return FALSE;
    RecordChangedOnce(box);
    BOOL changed = FALSE;
    DocumentModelHooks* model = GetDocumentModelHooks();
    // The model hooks get the first chance at the box. The box replaces its own text only when no
    // hooks exist or the hooks do not take the call.
    if (!model || !model->ReplaceModelObjectText(this, box, find, replaceWith, matchCase, &changed))
        changed = box->ReplaceObjectText(find, replaceWith, matchCase);
    if (changed) {
        SetModified(TRUE);
        UpdateObjectInViews(box);
    }
    return changed;
}

CObject* CBaseDoc::ReplaceAndFindNext(const char* text, const char* replacement, BOOL matchCase, CObject* current,
                                      BOOL* replaced)
{
    *replaced = FALSE;
    if (m_bReadOnly)
        return nullptr;
    if (m_objects.IsEmpty()) {
        BaseDocFindImpl::Beep();
        return nullptr;
    }
    // Only a box or line current object gets a replacement. If the undo step cannot be opened,
    // nothing is replaced, but the search still moves on.
    if (current && (DrawObjects::AsBoxObject(current) || DrawObjects::AsLineObject(current))) {
        CUndoStep step(this, CUndoStep::JOIN_CURRENT);
        if (step.IsOpen())
            *replaced = ReplaceInObject(current, text, replacement, matchCase);
    }
    // The end-of-search beep is asked for only when nothing was replaced, so a successful replace
    // that wraps around stays silent.
    return FindNextObject(text, matchCase, current, !*replaced);
}

BOOL CBaseDoc::ReplaceAll(const char* text, const char* replacement, BOOL matchCase)
{
    if (m_bReadOnly)
        return FALSE;
    if (m_objects.IsEmpty()) {
        BaseDocFindImpl::Beep();
        return FALSE;
    }
    DeselectAllInViews();
    CUndoStep step(this);
    if (!step.IsOpen())
        return FALSE;
    BOOL changed = FALSE;
    // The |= keeps every object in the loop, even after the first change. All replacements share
    // the single undo step opened above.
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        changed |= ReplaceInObject(m_objects.GetNext(pos), text, replacement, matchCase);
    if (!changed)
        BaseDocFindImpl::Beep();
    return changed;
}
