// libFuzzer target over the document reader: the bytes are written to a file and opened as ﾌｧｲﾙ >
// 開く opens a document (a compound file or the bare archive alike). Every input must end in an
// open document or a refusal told to the user, never in a crash, a hang, a sanitizer report or an
// exception that escapes. A document that opens is then emptied in one step and the step undone:
// every object must come back as it was.
#include "fuzz/FuzzDocumentApp.h"

#include "document/HeaderItems.h"
#include "document/UndoStep.h"
#include "document/ZivraDoc.h"
#include "objects/CopyList.h"
#include "objects/DrawObjects.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unistd.h>

namespace {

// The objects as stored, one by one. The updated-date header shows the date of the last change,
// which the deletion stamps anew, so of that one only its id counts.
QByteArrayList StoredObjects(const CBaseDoc& doc)
{
    QByteArrayList stored;
    const CObList* list = doc.GetObjectList();
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        CObject* object = list->GetNext(pos);
        const WORD id = DrawObjects::GetObjectId(object);
        CObList one;
        one.AddTail(object);
        stored.append(id == HEADER_UPDATED_ID ? QByteArray::number(id) : StoreDrawObjects(one));
    }
    return stored;
}

void DeletingAllAndUndoingGivesEveryObjectBack(CZivraDoc& doc)
{
    const QByteArrayList opened = StoredObjects(doc);
    CObList all;
    for (POSITION pos = doc.GetObjectList()->GetHeadPosition(); pos;)
        all.AddTail(doc.GetObjectList()->GetNext(pos));
    {
        CUndoStep step(&doc);
        doc.RemoveObjects(all);
    }
    doc.Undo();
    if (StoredObjects(doc) != opened)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static FuzzDocumentApp app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The document is opened from a path: one file per fuzzing process, rewritten for each input.
    static const QString path = QString("/tmp/zivra-fuzz-%1.zvr").arg(getpid());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    auto doc = std::make_unique<CZivraDoc>();
    doc->m_bAutoDelete = FALSE;
    if (doc->OnOpenDocument(CString(path.toUtf8().constData())) && !doc->IsReadOnly())
        DeletingAllAndUndoingGivesEveryObjectBack(*doc);
    doc->DeleteContents();
    return 0;
}
