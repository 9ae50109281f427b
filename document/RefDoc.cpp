#include "document/RefDoc.h"

#include "document/BaseDoc.h"
#include "document/ZivraDoc.h"
#include "foundation/TextFunctions.h"

#include "platform/afx/Archive.h"
#include "platform/afx/File.h"
#include "platform/afx/MessageSink.h"
#include "platform/ui/DocTemplate.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_SERIAL(CRefDoc, CObject, 1)

namespace refdoc {

// The file of that name (a path written on either system) in the folder of another path.
CString SameNameInFolderOf(const CString& path, const CString& other)
{
    CString name, folder;
    SplitFilePath(path, name, folder);
    const int separator = std::max(other.ReverseFind('/'), other.ReverseFind('\\'));
    return other.Left(separator + 1) + name;
}

int64_t Nanoseconds(const timespec& time)
{
    return int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Whether a regular file is there to be read, as the document's open wants it: a folder or a pipe
// of that name is not, and the file of the name beside the referencing document is tried instead.
// It is not opened to find out: opening a named pipe would wait for a writer. The identity of a
// file that is there goes to identity.
BOOL CanOpenForReading(const CString& path, CRefDoc::FileIdentity& identity)
{
    if (path.IsEmpty())
        return FALSE;
    const std::string onDisk = ToFileSystemPath(AfxFullPath(path));
    struct stat info
    {
    };
    if (::stat(onDisk.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || ::access(onDisk.c_str(), R_OK) != 0)
        return FALSE;
    identity = {uint64_t(info.st_dev), uint64_t(info.st_ino), int64_t(info.st_size), Nanoseconds(info.st_mtim),
                Nanoseconds(info.st_ctim)};
    return TRUE;
}

// Owns a hidden document: its contents go before it does.
std::shared_ptr<CBaseDoc> OwnHidden(CBaseDoc* document)
{
    return std::shared_ptr<CBaseDoc>(document, [](CBaseDoc* hidden) {
        hidden->DeleteContents();
        delete hidden;
    });
}

// A new document of the template's class that belongs to the caller, not to the template's list.
std::shared_ptr<CBaseDoc> CreateHiddenDocument(CDocTemplate* docTemplate)
{
    if (docTemplate) {
        CDocument* created = docTemplate->CreateNewDocument();
        if (created)
            docTemplate->RemoveDocument(created);
        if (auto* document = dynamic_cast<CBaseDoc*>(created))
            return OwnHidden(document);
        delete created;
    }
    return OwnHidden(new CZivraDoc);
}

} // namespace refdoc

CRefDoc::CRefDoc(WORD number, const CString& path, const CString& title)
    : m_wNumber(number), m_strPath(path), m_strTitle(title)
{
}

void CRefDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        m_wVersion = 1001;
        ar << m_wVersion << m_wNumber << m_strPath << m_strTitle;
    } else {
        ar >> m_wVersion >> m_wNumber >> m_strPath >> m_strTitle;
    }
}

CString CRefDoc::LocateFile(const CString& referencingPath, FileIdentity& identity) const
{
    if (refdoc::CanOpenForReading(m_strPath, identity))
        return m_strPath;
    const CString nextToReferencing = refdoc::SameNameInFolderOf(m_strPath, referencingPath);
    if (nextToReferencing != m_strPath && refdoc::CanOpenForReading(nextToReferencing, identity))
        return nextToReferencing;
    return CString();
}

BOOL CRefDoc::Open(const CString& referencingPath, CDocTemplate* docTemplate, OpenedDiagrams* opened)
{
    if (m_strPath.IsEmpty())
        return FALSE;
    FileIdentity identity;
    const CString path = LocateFile(referencingPath, identity);
    if (path.IsEmpty()) {
        AfxMessageBox(CString(u8"参照先に設定している構造図が見つかりません。\n") + m_strPath, MB_OK);
        return FALSE;
    }
    m_pDocument.reset();
    if (opened && opened->contains(identity)) {
        m_pDocument = opened->at(identity);
    } else {
        m_pDocument = refdoc::CreateHiddenDocument(docTemplate);
        m_pDocument->m_bAutoDelete = FALSE;
        if (!m_pDocument->OpenAsReference(path))
            return FALSE;
        if (opened)
            opened->emplace(identity, m_pDocument);
    }
    m_strTitle = m_pDocument->GetHeaderTitle();
    return TRUE;
}

BOOL CRefDoc::IsEmpty() const
{
    return !m_pDocument || m_pDocument->HasNoObjects();
}
