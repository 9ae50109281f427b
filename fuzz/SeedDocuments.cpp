// Writes the seed corpus of the document fuzz target into the folder given: documents as the
// program saves them (compound files) and as bare archives, with one object of every kind the
// program draws, a group, the header rows, referenced diagrams, groups that cannot be deleted,
// conceptual files of a number state older versions wrote, ids scattered over the id range, and the
// damaged files that hold an id twice or objects without an id.
#include "fuzz/FuzzDocumentApp.h"

#include "document/RefDoc.h"
#include "document/RefDocList.h"
#include "document/UndoStep.h"
#include "document/ZivraDoc.h"
#include "model/FileComp.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjManager.h"
#include "objects/DrawObjects.h"
#include "objects/GroupObj.h"
#include "objects/PolyObj.h"
#include "objects/RectObj.h"
#include "platform/afx/Archive.h"
#include "platform/afx/MemFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// A document filled by the function, written as a compound file and as a bare archive.
void WriteSeed(const QDir& folder, const char* name, const std::function<void(CZivraDoc&)>& fill)
{
    CZivraDoc doc;
    doc.m_bAutoDelete = FALSE;
    {
        CUndoStep step(&doc);
        fill(doc);
    }
    doc.OnSaveDocument(CString(folder.filePath(QString(name) + ".zvr").toUtf8().constData()));
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar.m_pDocument = &doc;
        doc.Serialize(ar);
        ar.Close();
    }
    QByteArray bytes(qsizetype(memory.GetLength()), Qt::Uninitialized);
    memory.SeekToBegin();
    memory.Read(bytes.data(), UINT(bytes.size()));
    QFile bare(folder.filePath(QString(name) + "-bare.zvr"));
    if (bare.open(QIODevice::WriteOnly))
        bare.write(bytes);
    doc.DeleteContents();
}

void GiveId(CObject* object, WORD id)
{
    if (CBaseObj* box = DrawObjects::AsBoxObject(object))
        box->SetObjectId(id);
    else if (CPolyObj* line = DrawObjects::AsLineObject(object))
        line->SetObjectId(id);
}

// A copy of every default-attribute prototype, each under a new id, two of them grouped, and a
// referenced diagram.
void AddEveryKind(CZivraDoc& doc)
{
    CDrawObjManager prototypes;
    prototypes.InitDrawObjs();
    CObList grouped;
    for (POSITION pos = prototypes.GetHeadPosition(); pos;) {
        CObject* copy = nullptr;
        if (!CloneDrawObject(prototypes.GetNext(pos), copy))
            continue;
        GiveId(copy, doc.NewObjectId());
        if (doc.AddObject(copy) && grouped.GetCount() < 2 && DrawObjects::AsBoxObject(copy))
            grouped.AddTail(copy);
    }
    // The grouped objects go, as the group command takes them away.
    if (doc.GroupObjects(&grouped))
        doc.RemoveObjects(grouped);
    doc.GetRefDocList()->AddTail(new CRefDoc(1, CString("missing.zvr"), CString("title")));
}

// Rectangles of the ids given, in that order.
void AddRects(CZivraDoc& doc, std::initializer_list<WORD> ids)
{
    int i = 0;
    for (const WORD id : ids) {
        doc.AddObject(new CRectObj(id, CRect(i * 10, -i * 10, i * 10 + 40, -i * 10 - 30)));
        ++i;
    }
    doc.SetNextObjectId(WORD(i + 1));
}

// Rectangles whose ids a multiplicative hash by 40503 sends to consecutive slots, one id alone in
// its run of 256, and ids of one run in falling order: the shapes the id table takes.
void AddScatteredIds(CZivraDoc& doc)
{
    std::vector<WORD> ids;
    for (uint32_t k = 1; k <= 24; ++k)
        ids.push_back(WORD(k * 30599)); // 40503 × 30599 ≡ 1 modulo 2^16
    ids.push_back(0x7F01);
    for (WORD i = 0; i < 12; ++i)
        ids.push_back(WORD(0x31F0 - 20 * i));
    int i = 0;
    for (const WORD id : ids) {
        doc.AddObject(new CRectObj(id, CRect(i * 10, -i * 10, i * 10 + 40, -i * 10 - 30)));
        ++i;
    }
    doc.SetNextObjectId(WORD(*std::max_element(ids.begin(), ids.end()) + 1));
}

// A group of two rectangles with the ids given, the first id the group's.
CGroupObj* MakeGroup(WORD id, WORD first, WORD second)
{
    CRectObj a(first, CRect(0, 0, 40, -30)), b(second, CRect(50, 0, 90, -30));
    CObList members;
    members.AddTail(&a);
    members.AddTail(&b);
    return new CGroupObj(id, members);
}

// A group that cannot be deleted, and a deletable one holding a group that cannot.
void AddUndeletableGroups(CZivraDoc& doc)
{
    CGroupObj* kept = MakeGroup(1, 2, 3);
    kept->SetCanDelete(FALSE);
    doc.AddObject(kept);
    std::unique_ptr<CGroupObj> inner(MakeGroup(4, 5, 6));
    CRectObj loose(7, CRect(100, 0, 140, -30));
    CObList members;
    members.AddTail(inner.get());
    members.AddTail(&loose);
    auto* outer = new CGroupObj(8, members);
    DrawObjects::SetCanDelete(outer->GetMemberList().GetHead(), FALSE);
    doc.AddObject(outer);
    doc.SetNextObjectId(9);
}

// A conceptual file of number state 4, as older versions wrote them: the state word follows the
// code sample and its width in the record, so a sample marks where it is.
CObject* FileOfNumberState(WORD id, const CRect& rect)
{
    const char* const marker = "number state follows";
    CFileComp file(id, rect);
    file.SetCodeSample(CString(marker));
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store);
        ar.WriteObject(&file);
        ar.Close();
    }
    QByteArray bytes(qsizetype(stored.GetLength()), Qt::Uninitialized);
    stored.SeekToBegin();
    stored.Read(bytes.data(), UINT(bytes.size()));
    const qsizetype at = bytes.indexOf(marker) + qsizetype(std::strlen(marker)) + 4;
    bytes[at] = 4;
    CMemFile reading(reinterpret_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
    CArchive ar(&reading, CArchive::load);
    return ar.ReadNewObject(RUNTIME_CLASS(CFileComp)).release();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    FuzzDocumentApp app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    WriteSeed(folder, "empty", [](CZivraDoc&) {});
    WriteSeed(folder, "every-kind", AddEveryKind);
    WriteSeed(folder, "header-rows", [](CZivraDoc& doc) {
        AddRects(doc, {1, 2});
        doc.OnHeaderShowAll();
    });
    WriteSeed(folder, "id-held-twice", [](CZivraDoc& doc) { AddRects(doc, {1, 2, 3, 7, 4, 5, 6, 7, 8}); });
    WriteSeed(folder, "undeletable-groups", AddUndeletableGroups);
    WriteSeed(folder, "number-states", [](CZivraDoc& doc) {
        doc.AddObject(FileOfNumberState(1, CRect(0, 0, 240, -160)));
        doc.AddObject(FileOfNumberState(2, CRect(300, 0, 540, -160)));
        doc.SetNextObjectId(3);
    });
    WriteSeed(folder, "ids-scattered", AddScatteredIds);
    WriteSeed(folder, "ids-missing", [](CZivraDoc& doc) { AddRects(doc, {0, 1, 0, 2}); });
    WriteSeed(folder, "group-member-id-held-twice", [](CZivraDoc& doc) {
        AddRects(doc, {1, 2});
        doc.AddObject(MakeGroup(4, 3, 1));
    });
    return 0;
}
