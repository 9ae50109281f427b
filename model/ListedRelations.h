// The relation questions of a command that removes objects in its undo step, answered from the
// step's naming index (NamingIndex, kept right by the step's records) when the command has one, so
// that each question looks only at the arrows and clones that name the file; without one (null),
// the RelationGraph walk of the list. Every answer is the one that walk gives for the list as it
// stands.
#pragma once

#include "model/RelationGraph.h"
#include "platform/afx/WinTypes.h"

#include <vector>

class CBaseDoc;
class CRelLineObj;
class NamingIndex;

namespace ListedRelations {

// As RelationGraph::FindRelLineEndingAtIf: the first listed arrow in drawing order, other than the
// skipped one, that ends at the file or one of its clones and passes the test.
CRelLineObj* FindRelLineEndingAtIf(const CBaseDoc& doc, const NamingIndex* index, WORD fileId, WORD skipId,
                                   const RelationGraph::RelLineTest& test);
// As RelationGraph::FindMainSubTypeRelLine.
CRelLineObj* FindMainSubTypeRelLine(const CBaseDoc& doc, const NamingIndex* index, WORD fileId, WORD skipId);
// As CFileComp::HasParentFileComp.
BOOL HasParentFile(const CBaseDoc& doc, const NamingIndex* index, WORD fileId);
// As RelationGraph::IsSuperTypeFile with clones.
BOOL IsSuperTypeFile(const CBaseDoc& doc, const NamingIndex* index, WORD fileId);
// As RelationRules::IsSubTypeAncestor: the ancestor is reachable upward from the file over
// subtype and substructure arrows, main or not. The way up from the file and the way down from the
// ancestor are taken by turns, each file followed at most once each way, so that the search ends
// with the shorter of the two: in a chain whose arrows change kind one after the other, one of them
// is short.
BOOL IsSubTypeAncestor(const CBaseDoc& doc, const NamingIndex& index, WORD fileId, WORD ancestorId);
// The listed arrows that start or end at the object itself (clones not resolved), in drawing order.
std::vector<CRelLineObj*> RelLinesAt(const CBaseDoc& doc, const NamingIndex* index, WORD objectId);

} // namespace ListedRelations
