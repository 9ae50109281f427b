// ReplacementIndex: what the replacements in the conceptual files of one command share, so that
// replace all, which replaces file after file, does not walk the whole list for each: the objects
// that name each file, and the objects whose update marks the last replacement may have left set.
//
// It is taken at the first replacement of a command and kept with the document (its model cache)
// while the command goes on; a new command takes it afresh. The step's records keep it right: an
// object recorded as changed is indexed again as it then stands (its old entries stay, and every
// use checks the object itself), an addition, removal or reorder makes it be taken afresh. An
// object's references change only after it was recorded for undo, and before the next replacement.
//
// Each replacement of items starts from the marks as clearing every mark of the document would
// leave them, and leaves its own marks set when it ends: the first in a command clears every mark,
// each later one only those of the objects the one before changed.
#pragma once

#include "document/ModelHooks.h"
#include "platform/afx/List.h"
#include "platform/afx/Object.h"
#include "platform/afx/WinTypes.h"

#include <unordered_map>
#include <vector>

class CBaseDoc;
class CSaveList;

class ReplacementIndex : public DocumentModelCache
{
public:
    // The document's index for the command that runs, brought up to date; outside a command one
    // taken afresh each time.
    static ReplacementIndex& For(CBaseDoc& doc);
    // Every object of the list, in drawing order: what a replacement looks at without an index.
    static std::vector<CObject*> ListedObjects(const CBaseDoc& doc);
    // Clears the update marks of every data item and relation arrow of the document.
    static void ClearAllUpdateMarks(const CBaseDoc& doc);

    // The objects that may name the conceptual file, in drawing order, each once: the conceptual
    // files whose items refer to it (a reference or a derivation source) or that take it as their
    // definition file, its clones and implementation groups, and the arrows whose discriminator is
    // one of its items.
    std::vector<CObject*> GetNamingObjects(WORD fileId) const;

    // Before a replacement of items: leaves the marks as clearing every mark would.
    void ClearUpdateMarks();
    // After a replacement: an object it changed, whose marks the next replacement clears (all of
    // them, when the object cannot be noted).
    void NoteChanged(CObject* object);

private:
    ReplacementIndex(const CBaseDoc& doc, const CSaveList* step, unsigned command);
    void Add(CObject* object);
    void Name(WORD fileId, CObject* object);
    // Reads the step's records made since the last reading: FALSE when the index must be taken
    // afresh.
    BOOL ReadNewRecords();

    const CBaseDoc& m_doc;
    const CSaveList* m_pStep; // null outside a command
    unsigned m_nCommand;
    POSITION m_lastRecord;
    std::unordered_map<const CObject*, size_t> m_rank;
    std::unordered_multimap<WORD, CObject*> m_byId;
    std::unordered_map<WORD, std::vector<CObject*>> m_naming;
    BOOL m_bMarksCleared = FALSE;
    std::vector<CObject*> m_marked;
};
