#include "tests/document/DocumentFileTestSupport.h"

#include "tests/support/MessageScript.h"

#include "document/RefDoc.h"
#include "platform/ui/DocTemplate.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A document that can be given referenced diagrams directly.
class RefTestDoc : public TestDoc
{
public:
    void AddEntry(WORD number, const CString& path) { m_refDocList.AddTail(new CRefDoc(number, path, CString("old"))); }
    void SetHeaderTitle(const CString& title) { m_strTitle = title; }
};

// Saves the document under the path and reads its entries back from the file, each as the format
// gives it; none when the file cannot be saved or read.
std::vector<std::string> SavedEntries(TestDoc& doc, const CString& path,
                                      const std::function<std::string(const CRefDoc&)>& format)
{
    doc.SetPathName(path, FALSE);
    TestDoc reread;
    if (!doc.OnSaveDocument(path) || !reread.OpenReadOnly(path))
        return {};
    std::vector<std::string> entries;
    for (POSITION pos = reread.GetRefDocList()->GetHeadPosition(); pos;)
        entries.push_back(format(*reread.GetRefDocList()->GetNextRefDoc(pos)));
    return entries;
}

} // namespace

class ReferencedDiagrams : public ::testing::Test
{
protected:
    // A diagram file with the title and that many rectangles.
    CString SaveDiagram(const char* name, const char* title, int rects)
    {
        RefTestDoc doc;
        doc.SetHeaderTitle(CString(title));
        for (int i = 0; i < rects; ++i)
            AddRect(doc);
        const CString path = PathIn(m_dir, name);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }
    // A document that refers to the file as diagram 1 only.
    CString SaveReferenceTo(const CString& target)
    {
        const CString referencing = PathIn(m_dir, "main.zvr");
        RefTestDoc doc;
        doc.AddEntry(1, target);
        EXPECT_TRUE(doc.OnSaveDocument(referencing));
        return referencing;
    }

    FileTestApp m_app;
    QTemporaryDir m_dir;
};

TEST_F(ReferencedDiagrams, OpeningADocumentOpensItsDiagramsAndCountsTheFailures)
{
    const CString found = SaveDiagram("found.zvr", "FOUND", 2);
    SaveDiagram("moved.zvr", "MOVED", 1);
    SaveDiagram("empty.zvr", "EMPTY", 0);
    const CString referencing = PathIn(m_dir, "main.zvr");
    {
        RefTestDoc doc;
        doc.AddEntry(1, found);
        doc.AddEntry(2, CString("C:\\old\\folder\\moved.zvr")); // written on Windows, moved here since
        doc.AddEntry(3, CString("/no/such/folder/lost.zvr"));
        doc.AddEntry(4, CString());
        doc.AddEntry(5, PathIn(m_dir, "empty.zvr"));
        ASSERT_TRUE(doc.OnSaveDocument(referencing));
    }

    CMultiDocTemplate docTemplate(0, RUNTIME_CLASS(CZivraDoc), nullptr, nullptr);
    RefTestDoc doc;
    docTemplate.AddDocument(&doc);
    MessageScript script;
    ASSERT_TRUE(doc.OnOpenDocument(referencing));
    EXPECT_EQ(script.Texts(),
              std::vector<std::string>({"参照先に設定している構造図が見つかりません。\n/no/such/folder/lost.zvr",
                                        "参照している構造図のうち 2件の構造図が正常に開けませんでした。"}));
    // The hidden documents belong to their entries, not to the template's open documents.
    EXPECT_EQ(docTemplate.GetDocuments(), std::vector<CDocument*>({&doc}));

    const auto entry = [&](WORD number) { return doc.FindRefDocByNumber(number); };
    EXPECT_TRUE(entry(1)->IsLoaded());
    EXPECT_EQ(DrawingOrder(*entry(1)->GetDocument()).size(), 2u);
    EXPECT_TRUE(entry(1)->GetDocument()->IsReadOnly());
    EXPECT_EQ(Utf8(entry(1)->GetTitle()), "FOUND");
    EXPECT_TRUE(entry(2)->IsLoaded());
    EXPECT_EQ(Utf8(entry(2)->GetTitle()), "MOVED");
    EXPECT_FALSE(entry(3)->IsLoaded());
    EXPECT_FALSE(entry(4)->IsLoaded());
    EXPECT_FALSE(entry(5)->IsLoaded()); // opened, but it holds nothing to refer to
    EXPECT_NE(entry(5)->GetDocument(), nullptr);
    EXPECT_EQ(Utf8(entry(5)->GetTitle()), "EMPTY");
    // The document's own question: listed and loaded, by number; 0 names no diagram.
    for (const WORD number : {WORD(0), WORD(1), WORD(2), WORD(3), WORD(5), WORD(9)})
        EXPECT_EQ(doc.IsRefDocLoaded(number), number == 1 || number == 2) << number;

    // Saved back with numbers and paths unchanged and the titles of the last open.
    const std::vector<std::string> entries = SavedEntries(doc, referencing, [](const CRefDoc& e) {
        return std::to_string(e.GetNumber()) + " " + Utf8(e.GetPath()) + " " + Utf8(e.GetTitle());
    });
    EXPECT_EQ(entries, std::vector<std::string>({"1 " + Utf8(found) + " FOUND", "2 C:\\old\\folder\\moved.zvr MOVED",
                                                 "3 /no/such/folder/lost.zvr old", "4  old",
                                                 "5 " + Utf8(PathIn(m_dir, "empty.zvr")) + " EMPTY"}));

    // Closing the referencing document releases the hidden ones (the sanitizers see the rest).
    doc.DeleteContents();
    EXPECT_TRUE(doc.GetRefDocList()->IsEmpty());
    docTemplate.RemoveDocument(&doc);
}

// A diagram cut short, and a sparse 2 GB file of zeros, which was read whole before it was refused.
TEST_F(ReferencedDiagrams, ADiagramThatCannotBeReadIsReportedByItsOpen)
{
    for (const qint64 size : {qint64(0), qint64(2) << 30}) {
        SCOPED_TRACE(size);
        const CString broken = PathIn(m_dir, "broken.zvr");
        const QString brokenOnDisk = QString::fromStdString(ToFileSystemPath(broken));
        WriteFileBytes(brokenOnDisk, std::string("\xE9\x03\x01", 3)); // cut short
        if (size > 0) {
            ASSERT_TRUE(QFile::resize(brokenOnDisk, size)); // zeros after the version word
        }
        const CString referencing = SaveReferenceTo(broken);
        RefTestDoc doc;
        MessageScript script;
        ASSERT_TRUE(doc.OnOpenDocument(referencing));
        EXPECT_EQ(script.Texts(),
                  std::vector<std::string>({"予期しないファイル形式です。",
                                            "参照している構造図のうち 1件の構造図が正常に開けませんでした。"}));
        EXPECT_FALSE(doc.FindRefDocByNumber(1)->IsLoaded());
    }
}

// A reference to a named pipe: looking for the file must not wait for a writer that never comes.
// The pipe is no document file, and no file of its name stands beside the referencing document.
TEST_F(ReferencedDiagrams, ANamedPipeIsRefusedWithoutWaiting)
{
    const CString pipe = PathIn(m_dir, "pipe.zvr");
    ASSERT_EQ(mkfifo(ToFileSystemPath(pipe).c_str(), 0600), 0);
    const CString referencing = SaveReferenceTo(pipe);
    RefTestDoc doc;
    MessageScript script;
    ASSERT_TRUE(doc.OnOpenDocument(referencing));
    ASSERT_EQ(script.Texts().size(), 2u);
    EXPECT_EQ(script.Texts()[1], "参照している構造図のうち 1件の構造図が正常に開けませんでした。");
    EXPECT_FALSE(doc.FindRefDocByNumber(1)->IsLoaded());
}

// A folder or a pipe where the stored path points is no file to open: the diagram of that name
// beside the referencing document opens instead.
TEST_F(ReferencedDiagrams, WhatIsNoFileInTheStoredPlaceGivesWayToTheDiagramBesideTheDocument)
{
    SaveDiagram("diagram.zvr", "BESIDE", 1);
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("away"));
    const CString stored = PathIn(m_dir, "away/diagram.zvr");
    const std::string storedOnDisk = ToFileSystemPath(stored);
    const struct
    {
        const char* what;
        std::function<bool()> make;
    } cases[] = {
        {"a folder", [&] { return QDir().mkdir(QString::fromStdString(storedOnDisk)); }},
        {"a named pipe", [&] { return mkfifo(storedOnDisk.c_str(), 0600) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(QString::fromStdString(storedOnDisk)).removeRecursively();
        QFile::remove(QString::fromStdString(storedOnDisk));
        ASSERT_TRUE(c.make());
        const CString referencing = SaveReferenceTo(stored);
        RefTestDoc doc;
        MessageScript script;
        ASSERT_TRUE(doc.OnOpenDocument(referencing));
        EXPECT_EQ(script.Texts(), std::vector<std::string>());
        ASSERT_TRUE(doc.FindRefDocByNumber(1)->IsLoaded());
        EXPECT_EQ(Utf8(doc.FindRefDocByNumber(1)->GetTitle()), "BESIDE");
    }
}

// Entries that name the same file share one hidden document, and a hidden document keeps no
// references of its own: a document that refers to itself is read once more, not once for each
// of its references and again for theirs.
TEST_F(ReferencedDiagrams, EntriesOfOneFileShareAHiddenDocumentThatKeepsNoReferences)
{
    const CString other = SaveDiagram("other.zvr", "OTHER", 2);
    const CString referencing = PathIn(m_dir, "main.zvr");
    {
        RefTestDoc doc;
        doc.SetHeaderTitle(CString("MAIN"));
        AddRect(doc);
        doc.AddEntry(1, referencing);
        doc.AddEntry(2, other);
        doc.AddEntry(3, referencing);
        doc.AddEntry(4, other);
        ASSERT_TRUE(doc.OnSaveDocument(referencing));
    }
    RefTestDoc doc;
    MessageScript script;
    ASSERT_TRUE(doc.OnOpenDocument(referencing));
    EXPECT_EQ(script.Texts(), std::vector<std::string>());
    const auto hidden = [&](WORD number) { return doc.FindRefDocByNumber(number)->GetDocument(); };
    for (const WORD number : {WORD(1), WORD(2), WORD(3), WORD(4)})
        EXPECT_TRUE(doc.IsRefDocLoaded(number)) << number;
    EXPECT_EQ(hidden(1), hidden(3));
    EXPECT_EQ(hidden(2), hidden(4));
    EXPECT_NE(hidden(1), hidden(2));
    EXPECT_EQ(Utf8(doc.FindRefDocByNumber(3)->GetTitle()), "MAIN");
    EXPECT_EQ(Utf8(doc.FindRefDocByNumber(4)->GetTitle()), "OTHER");
    EXPECT_EQ(DrawingOrder(*hidden(1)).size(), 1u);
    EXPECT_TRUE(hidden(1)->GetRefDocList()->IsEmpty());
    EXPECT_EQ(doc.GetRefDocList()->GetCount(), 4);
}

// Every name of one file shares its hidden document: paths spelled in other ways, relative to the
// working folder or not, a symlink and a hard link. Each entry keeps its own number and path and
// saves them as they were; a file that cannot be read is still reported once for each entry that
// names it, however it is spelled.
TEST_F(ReferencedDiagrams, EveryNameOfOneFileSharesItsHiddenDocument)
{
    const CString shared = SaveDiagram("shared.zvr", "SHARED", 2);
    const CString other = SaveDiagram("other.zvr", "OTHER", 1);
    const std::string folder = m_dir.path().toStdString();
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("sub"));
    ASSERT_EQ(symlink(ToFileSystemPath(shared).c_str(), (folder + "/symlink.zvr").c_str()), 0);
    ASSERT_EQ(link(ToFileSystemPath(shared).c_str(), (folder + "/hardlink.zvr").c_str()), 0);
    ASSERT_EQ(symlink((folder + "/other.zvr").c_str(), (folder + "/other-link.zvr").c_str()), 0);
    WriteFileBytes(m_dir.filePath("broken.zvr"), std::string("\xE9\x03\x01", 3));
    const std::vector<std::string> sharedNames = {
        folder + "/shared.zvr",  "shared.zvr",
        "./shared.zvr",          ".//shared.zvr",
        "sub/../shared.zvr",     folder + "/./shared.zvr",
        folder + "//shared.zvr", folder + "/sub/../shared.zvr",
        folder + "/symlink.zvr", folder + "/hardlink.zvr",
    };
    const std::vector<std::string> otherNames = {folder + "/other.zvr", "./other.zvr", folder + "/other-link.zvr"};
    const std::vector<std::string> brokenNames = {folder + "/broken.zvr", folder + "/./broken.zvr"};

    // Relative names are read from the working folder.
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    std::vector<std::string> stored;
    const CString referencing = PathIn(m_dir, "main.zvr");
    {
        RefTestDoc doc;
        WORD number = 10;
        for (const auto* names : {&sharedNames, &otherNames, &brokenNames}) {
            for (const std::string& name : *names) {
                doc.AddEntry(++number, FromFileSystemPath(name));
                stored.push_back(std::to_string(number) + " " + name);
            }
        }
        ASSERT_TRUE(doc.OnSaveDocument(referencing));
    }
    RefTestDoc doc;
    MessageScript script;
    const BOOL opened = doc.OnOpenDocument(referencing);
    QDir::setCurrent(workingFolder);
    ASSERT_TRUE(opened);
    EXPECT_EQ(script.Texts(),
              std::vector<std::string>({"予期しないファイル形式です。", "予期しないファイル形式です。",
                                        "参照している構造図のうち 2件の構造図が正常に開けませんでした。"}));

    std::vector<std::string> titles;
    std::vector<const CBaseDoc*> hidden;
    for (POSITION pos = doc.GetRefDocList()->GetHeadPosition(); pos;) {
        const CRefDoc* entry = doc.GetRefDocList()->GetNextRefDoc(pos);
        titles.push_back(Utf8(entry->GetTitle()));
        hidden.push_back(entry->GetDocument());
    }
    const size_t otherFrom = sharedNames.size();
    const size_t brokenFrom = otherFrom + otherNames.size();
    for (size_t i = 0; i < hidden.size(); ++i) {
        SCOPED_TRACE(stored[i]);
        const size_t first = i < otherFrom ? 0 : i < brokenFrom ? otherFrom : i;
        EXPECT_EQ(titles[i], i < otherFrom ? "SHARED" : i < brokenFrom ? "OTHER" : "old");
        EXPECT_EQ(hidden[i], hidden[first]);
        EXPECT_EQ(doc.IsRefDocLoaded(WORD(11 + i)), i < brokenFrom);
    }
    EXPECT_NE(hidden[0], hidden[otherFrom]);
    EXPECT_NE(hidden[brokenFrom], hidden[brokenFrom + 1]); // each read, and reported, on its own
    EXPECT_EQ(DrawingOrder(*hidden[0]).size(), 2u);

    // Saved back with every entry's number and path as it was.
    EXPECT_EQ(SavedEntries(doc, referencing,
                           [](const CRefDoc& entry) {
                               return std::to_string(entry.GetNumber()) + " " + ToFileSystemPath(entry.GetPath());
                           }),
              stored);
}

// A file put in place of another between two entries that name it is another file, read again
// into a document of its own: also when it keeps the inode number (rewritten in place), told by
// its size or by its modification time.
TEST_F(ReferencedDiagrams, AFileReplacedBetweenTwoEntriesIsReadAgain)
{
    const CString path = PathIn(m_dir, "diagram.zvr");
    const std::string onDisk = ToFileSystemPath(path);
    const auto setModified = [&](time_t seconds) {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        return utimensat(AT_FDCWD, onDisk.c_str(), times, 0) == 0;
    };
    const auto status = [&] {
        struct stat info
        {
        };
        EXPECT_EQ(::stat(onDisk.c_str(), &info), 0);
        return info;
    };
    const auto rewriteInPlace = [&] {
        WriteFileBytes(QString::fromStdString(onDisk), ReadFileBytes(m_dir.filePath("next.zvr")).toStdString());
    };
    constexpr time_t kBefore = 1'000'000'000;
    const struct
    {
        const char* what;
        const char* title;
        int rects; // of the file put in place
        std::function<void()> replace;
    } cases[] = {
        {"put in its place by a rename", "NEXT", 2,
         [&] { ASSERT_EQ(std::rename(m_dir.filePath("next.zvr").toStdString().c_str(), onDisk.c_str()), 0); }},
        {"rewritten in place, another size, the same modification time", "NEXT", 40,
         [&] {
             const struct stat before = status();
             rewriteInPlace();
             ASSERT_TRUE(setModified(kBefore));
             EXPECT_EQ(status().st_ino, before.st_ino);
             EXPECT_NE(status().st_size, before.st_size);
         }},
        {"rewritten in place, the same size, another modification time", "OTHER", 4,
         [&] {
             const struct stat before = status();
             rewriteInPlace();
             ASSERT_TRUE(setModified(kBefore + 1));
             EXPECT_EQ(status().st_ino, before.st_ino);
             EXPECT_EQ(status().st_size, before.st_size);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveDiagram("diagram.zvr", "FIRST", 4);
        ASSERT_TRUE(setModified(kBefore));
        SaveDiagram("next.zvr", c.title, c.rects);

        CRefDoc first(1, path, CString("old"));
        CRefDoc second(2, path, CString("old"));
        CRefDoc::OpenedDiagrams opened;
        MessageScript script;
        ASSERT_TRUE(first.Open(path, nullptr, &opened));
        c.replace();
        ASSERT_TRUE(second.Open(path, nullptr, &opened));
        EXPECT_EQ(script.Texts(), std::vector<std::string>());
        EXPECT_NE(first.GetDocument(), second.GetDocument());
        EXPECT_EQ(Utf8(first.GetTitle()), "FIRST");
        EXPECT_EQ(DrawingOrder(*first.GetDocument()).size(), 4u);
        EXPECT_EQ(Utf8(second.GetTitle()), c.title);
        EXPECT_EQ(DrawingOrder(*second.GetDocument()).size(), size_t(c.rects));
        EXPECT_EQ(opened.size(), 2u);
    }
}
