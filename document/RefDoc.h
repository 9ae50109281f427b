// CRefDoc: one structure diagram that this document refers to. The data model's references of
// form 3 name a conceptual file or data item in another document file by the entry's number; the
// entry keeps that file's path and its title, and the document opened from it without a window
// while the referencing document is open.
#pragma once

#include "platform/afx/Object.h"
#include "platform/afx/String.h"

#include <compare>
#include <cstdint>
#include <map>
#include <memory>

class CBaseDoc;
class CDocTemplate;

class CRefDoc : public CObject
{
    DECLARE_SERIAL(CRefDoc)
public:
    // A file as the file system knows it, however a path names it: every spelling of its path and
    // every symlink to it give the same identity. The hidden documents keep no file open, so a
    // file put in place of another may be given its inode number; its size and times tell it from
    // the one before (a program can set a file's modification time back, but not its change
    // time). A file replaced within one tick of the clock by one of the same size looks the same,
    // and reads as the file before it, as if it had been replaced a moment later.
    struct FileIdentity
    {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t modifiedNs = 0;
        int64_t changedNs = 0;
        auto operator<=>(const FileIdentity&) const = default;
    };
    // The hidden documents opened for one referencing document, by the file each was read from.
    using OpenedDiagrams = std::map<FileIdentity, std::shared_ptr<CBaseDoc>>;

    CRefDoc() = default;
    CRefDoc(WORD number, const CString& path, const CString& title);
    CRefDoc(const CRefDoc&) = delete;
    CRefDoc& operator=(const CRefDoc&) = delete;

    // Record version, number, path and title.
    void Serialize(CArchive& ar) override;

    // Opens the referenced diagram as a hidden document of the template (or of the document class
    // when there is none). The stored path is tried first, then its file name in the folder of the
    // referencing document, so that a set of diagrams moved together (or written on Windows) still
    // opens. FALSE, after telling the user, when neither can be opened; an empty path fails
    // silently. With opened, a file that another entry opened already, by whatever path, is not
    // read again: both share its hidden document, and a file read here is added.
    BOOL Open(const CString& referencingPath, CDocTemplate* docTemplate, OpenedDiagrams* opened = nullptr);
    // TRUE while no document has been opened or the opened one holds no objects.
    BOOL IsEmpty() const;
    BOOL IsLoaded() const { return !IsEmpty(); }
    CBaseDoc* GetDocument() const { return m_pDocument.get(); }

    WORD GetNumber() const { return m_wNumber; }
    const CString& GetPath() const { return m_strPath; }
    const CString& GetTitle() const { return m_strTitle; }

private:
    // The path to open: the stored one, or the file of that name next to the referencing
    // document; empty when neither can be read. The identity of the file there goes to identity.
    CString LocateFile(const CString& referencingPath, FileIdentity& identity) const;

    WORD m_wVersion = 1001;
    WORD m_wNumber = 0;
    CString m_strPath;
    CString m_strTitle;
    // Lives no longer than the referencing document, whose entries alone share it.
    std::shared_ptr<CBaseDoc> m_pDocument;
};
