// A small data model written as a table of named parts — conceptual files (merged or not), clones
// and relation arrows — added under ids that follow the table, the arrows after the other objects
// or before them; and the undo records of its current step by name, for tests that pin what a
// command decides.
#pragma once

#include "tests/model/RelationModel.h"

#include "document/SaveList.h"
#include "document/SaveObj.h"
#include "document/UndoStep.h"

#include <map>
#include <string>
#include <vector>

struct NamedPart
{
    const char* name;
    char what;             // 'F' file, 'M' merged file, 'K' clone, 'A' arrow, 'H' main arrow
    const char* from = ""; // a clone's original (none when empty), an arrow's start
    const char* to = "";   // a clone's box link (none when empty), an arrow's end
    WORD kind = 0;         // an arrow's kind
};

namespace named_parts {

// The objects of the parts, by ids; files side by side in the order of their ids.
inline CFileComp* MakeFile(WORD id, const char* name, BOOL merged)
{
    const int x = int(id) * 400;
    auto* file = new CFileComp(id, CRect(x, 0, x + 240, -160));
    file->SetFileName(name);
    file->SetMergedIntoParent(merged);
    return file;
}

inline CFileClone* MakeClone(WORD id, const char* text, WORD originalId, WORD linkId)
{
    auto* clone = new CFileClone(id, CRect(500, -500, 600, -530), text, originalId);
    if (linkId)
        clone->SetLinkObjectId(linkId);
    return clone;
}

inline CRelLineObj* MakeArrow(WORD id, WORD kind, WORD startId, WORD endId, BOOL main)
{
    auto* arrow = new CRelLineObj(id, kind);
    arrow->AddPoint(CPoint(100, -200));
    arrow->AddPoint(CPoint(100, -700));
    arrow->SetStartObjectId(startId);
    arrow->SetEndObjectId(endId);
    arrow->SetMainArrow(main);
    return arrow;
}

} // namespace named_parts

class NamedPartsModel : public RelationModel
{
public:
    NamedPartsModel(const std::vector<NamedPart>& parts, bool arrowsFirst) : m_parts(parts)
    {
        for (size_t i = 0; i < parts.size(); ++i)
            m_ids[parts[i].name] = WORD(i + 1);
        CUndoStep step(&doc);
        for (int pass = 0; pass < 2; ++pass)
            for (const NamedPart& part : parts)
                if (IsArrow(part) == (arrowsFirst == (pass == 0)))
                    doc.AddObject(Make(part));
    }

    const std::vector<NamedPart>& Parts() const { return m_parts; }
    WORD Id(const std::string& name) const { return m_ids.at(name); }
    std::string Name(WORD id) const
    {
        for (const auto& [name, named] : m_ids)
            if (named == id)
                return name;
        return std::string("?").append(std::to_string(id));
    }
    // The records of the current step in their order, each as its kind's letter (A added, C
    // changed, D deleted, M moved) and the name of its object.
    std::string StepRecords() const
    {
        std::string records;
        const CSaveList* step = doc.GetCurrentUndoStep();
        for (POSITION pos = step ? step->GetHeadPosition() : nullptr; pos;) {
            const auto* record = static_cast<const CSaveObj*>(step->GetNext(pos));
            records += std::string(" ") + "?ACDM"[record->GetKind() % 5] + Name(record->GetHeldObjectId());
        }
        return records;
    }

private:
    static bool IsArrow(const NamedPart& part) { return part.what == 'A' || part.what == 'H'; }
    WORD IdOrNone(const char* name) const { return *name ? Id(name) : WORD(0); }

    CObject* Make(const NamedPart& part) const
    {
        const WORD id = Id(part.name);
        switch (part.what) {
        case 'K': return named_parts::MakeClone(id, part.from, IdOrNone(part.from), IdOrNone(part.to));
        case 'A':
        case 'H': return named_parts::MakeArrow(id, part.kind, Id(part.from), Id(part.to), part.what == 'H');
        default: return named_parts::MakeFile(id, part.name, part.what == 'M');
        }
    }

    const std::vector<NamedPart>& m_parts;
    std::map<std::string, WORD> m_ids;
};
