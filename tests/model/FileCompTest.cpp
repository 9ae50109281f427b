/*
 * Tests for CFileComp, the conceptual file object: its defaults, storing and reloading through an
 * archive, loading older record versions, failing on damaged records, copying, its physical-target
 * rules, name matching, minimum-size rules, export checks and column naming. FillFile sets every
 * stored field. StoreObject and LoadObject take a file through the archive. ExpectSameFields then
 * compares the original with the result field by field and item by item. Tests that read objects
 * back by runtime class call RegisterDataModelClasses first.
 */
#include "model/DataModelClasses.h"
#include "model/FileComp.h"
#include "model/ItemTextParser.h"
#include "objects/BaseObj.h"
#include "objects/DrawObjects.h"
#include "platform/afx/Exception.h"

#include "tests/model/ArchiveBytes.h"
#include "tests/model/FileCompRecords.h"
#include "tests/model/StubDataTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace FileCompTest {

using ArchiveBytes::Bytes;

// Builds a key item ("K") in the given key group. The defaults of level 1 and parent 0 make it
// top-level; FillFile passes level 2 and parent 1 to make a child of item 1.
CData* KeyItem(WORD number, const char* name, WORD group, WORD level = 1, WORD parent = 0)
{
    return new CData(number, name, "", "K", "N", "", group, 0, 0, level, parent);
}

// Joins the item names with commas and leaves no trailing comma, because GetNext has already
// advanced pos and the separator is added only while another element follows. Every element is
// cast to CData, so the list must hold only items.
std::string Names(const CObList& list)
{
    std::string names;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        names += static_cast<const char*>(static_cast<CData*>(list.GetNext(pos))->GetName());
        names += pos ? "," : "";
    }
    return names;
}

// A file with every stored field away from its default and three items.
void FillFile(CFileComp& file)
{
    // Every setter moves its field away from the default, so a field lost or altered by storing
    // and loading shows up as a difference in ExpectSameFields.
    file.SetFileNumber("F01");
    file.SetFileName(CString(u8"受注\r\n明細"));
    file.SetKeyText("ID");
    file.SetDataText("Qty");
    file.SetBoxStyle(7);
    file.SetFontColor(0x123456);
    file.SetCodeSample("e.g.");
    file.SetUpdateRight(2);
    file.SetShowNumIOSource(TRUE);
    file.SetNumIOSourceText("IO-1");
    file.SetSummary("sum");
    file.SetTableName("T_ORDER");
    file.SetPrimaryIndexName("PK_ORDER");
    file.SetTableSpace("TS1");
    file.SetIndexSpace("IS1");
    file.AddData(KeyItem(1, "ID", 1));
    file.AddData(KeyItem(2, "Sub", 1, 2, 1));
    file.AddData(new CData(3, "Qty", "", "N", "N", "", 0, 0, 0, 1, 0));
    // Set after the items are added, so the key items are already in the list.
    // PhysicalFlagsKeepTheirRules expects their physical targets to be 0 after this call.
    file.SetMergedIntoParent(TRUE);
    file.SetPhyControlFile(44, "Defs");
}

std::string StoreObject(const CObject& object)
{
    // WriteObject writes the class information along with the fields, which ReadNewObject in
    // LoadObject needs to rebuild the right class.
    return ArchiveBytes::Store([&](CArchive& ar) { ar.WriteObject(&object); });
}

// Reads one CFileComp and also fails the test if bytes remain. A loader that reads fewer bytes
// than were stored is therefore caught, not just one that reads too many. The caller owns the
// result.
std::unique_ptr<CObject> LoadObject(const std::string& bytes)
{
    std::unique_ptr<CObject> loaded;
    ArchiveBytes::Load(bytes, [&](CArchive& ar) {
        loaded = ar.ReadNewObject(RUNTIME_CLASS(CFileComp));
        EXPECT_EQ(ar.GetRemainingLength(), 0u);
    });
    return loaded;
}

void ExpectSameFields(const CFileComp& a, const CFileComp& b)
{
    EXPECT_EQ(a.GetRect(), b.GetRect());
    EXPECT_EQ(a.GetObjectId(), b.GetObjectId());
    for (auto field : {&CFileComp::GetFileNumber, &CFileComp::GetFileName, &CFileComp::GetKeyText,
                       &CFileComp::GetDataText, &CFileComp::GetCodeSample, &CFileComp::GetNumIOSourceText,
                       &CFileComp::GetSummary, &CFileComp::GetTableName, &CFileComp::GetPrimaryIndexName,
                       &CFileComp::GetTableSpace, &CFileComp::GetIndexSpace, &CFileComp::GetPhyControlFileName})
        EXPECT_EQ((a.*field)(), (b.*field)());
    EXPECT_EQ(a.GetFileCodeCx(), b.GetFileCodeCx());
    EXPECT_EQ(a.GetKeyItemCy(), b.GetKeyItemCy());
    EXPECT_EQ(a.GetCompCapCx(), b.GetCompCapCx());
    EXPECT_EQ(a.GetCodeSampleCx(), b.GetCodeSampleCx());
    EXPECT_EQ(a.GetBoxStyle(), b.GetBoxStyle());
    EXPECT_EQ(a.GetFontColor(), b.GetFontColor());
    EXPECT_EQ(a.GetUpdateRight(), b.GetUpdateRight());
    EXPECT_EQ(a.GetShowNumIOSource(), b.GetShowNumIOSource());
    EXPECT_EQ(a.GetNumIOSourceLabel().GetFill(), b.GetNumIOSourceLabel().GetFill());
    EXPECT_EQ(a.IsPhysicalTarget(), b.IsPhysicalTarget());
    EXPECT_EQ(a.GetMergedIntoParent(), b.GetMergedIntoParent());
    EXPECT_EQ(a.GetPhyControlDedicated(), b.GetPhyControlDedicated());
    EXPECT_EQ(a.GetPhyControlFileId(), b.GetPhyControlFileId());
    ASSERT_EQ(a.GetDataCount(), b.GetDataCount());
    for (int i = 0; i < a.GetDataCount(); ++i) {
        // Item pointers must differ, so a copy or reload is deep. CompareData must then report no
        // difference in content.
        EXPECT_NE(a.GetDataList().GetDataAt(i), b.GetDataList().GetDataAt(i));
        EXPECT_EQ(a.GetDataList().GetDataAt(i)->CompareData(*b.GetDataList().GetDataAt(i), FALSE), 0u) << i;
    }
}

TEST(FileComp, DefaultsAndConstruction)
{
    CFileComp file;
    EXPECT_EQ(file.GetKind(), OBJKIND_FILECOMP);
    // The height is negative because y decreases downward in these rectangles; the default box is
    // 240 wide and 160 high.
    EXPECT_EQ(file.GetSize(), CSize(240, -160));
    EXPECT_EQ(CFileComp(5, CRect(0, 0, 300, -200)).GetSize(), CSize(300, -200));
    EXPECT_EQ(CFileComp::GetDefaultFileSize(), CSize(240, -160));
    EXPECT_EQ(file.GetFileCodeCx(), 80);
    EXPECT_EQ(file.GetKeyItemCy(), -40);
    EXPECT_EQ(file.GetCompCapCx(), -40);
    EXPECT_TRUE(file.IsPhysicalTarget());
    EXPECT_TRUE(file.GetNumIOSourceLabel().GetFill());
    // A new file has discriminator form 1. Records of version 12 and later load with form 2, as
    // OldRecordsLoadWithTheFieldsOfTheirVersion checks.
    EXPECT_EQ(file.GetLegacySubType().discriminatorForm, 1);
    CString text;
    EXPECT_EQ(file.GetTypeName(text), CString(u8"概念ﾌｧｲﾙ ｵﾌﾞｼﾞｪｸﾄ"));
    EXPECT_EQ(file.GetProfileSection(text), CString("FileComp Properties"));
}

TEST(FileComp, StoresEveryFieldAndStoresTheSameBytesAgain)
{
    RegisterDataModelClasses();
    CFileComp file(9, CRect(100, -100, 400, -300));
    FillFile(file);
    const std::string bytes = StoreObject(file);
    std::unique_ptr<CObject> loaded = LoadObject(bytes);
    auto* reread = dynamic_cast<CFileComp*>(loaded.get());
    ASSERT_NE(reread, nullptr);
    ExpectSameFields(file, *reread);
    // A reloaded file reports version 1001, the version of the layout that is written now.
    EXPECT_EQ(reread->GetVersion(), 1001);
    // Storing the reloaded file must give the very same bytes, so no field is lost or changed on
    // the way through.
    EXPECT_EQ(StoreObject(*reread), bytes);

    // Undo and the copy buffer copy through the object layer: deep, with transient state fresh.
    reread->SetMarkFlags(CFileComp::MARK_NAME_MATCH);
    // Clone's result is released through DrawObjects::Destroy, which the unique_ptr takes as its
    // deleter.
    std::unique_ptr<CObject, void (*)(CObject*)> copy(DrawObjects::Clone(reread), &DrawObjects::Destroy);
    auto* clone = dynamic_cast<CFileComp*>(copy.get());
    ASSERT_NE(clone, nullptr);
    ExpectSameFields(file, *clone);
    EXPECT_EQ(clone->GetMarkFlags(), 0u);
}

// Objects as files written by older versions hold them: a conceptual file of number state 4 and a
// data symbol below its minimum size. The exact copy an undo record keeps stores the same bytes;
// a copy entering a document starts afresh.
TEST(FileComp, AnExactCopyKeepsWhatACopyEnteringADocumentResets)
{
    RegisterDataModelClasses();
    ArchiveBytes::Bytes small = ArchiveBytes::RectRecord(1001, OBJKIND_DATACOMP);
    // Overwrites eight bytes of the rectangle record with four 16-bit values. This stores the data
    // symbol smaller than its minimum, as the second case describes.
    small.data.replace(14, 8,
                       ArchiveBytes::Le16(10) + ArchiveBytes::Le16(0) + ArchiveBytes::Le16(WORD(-10)) +
                           ArchiveBytes::Le16(0xFFFF));
    small.S("name").S("text").W(48).D(0xFF);
    const struct
    {
        const char* what;
        std::string record;
        std::function<bool(const CObject&)> reset;
    } cases[] = {
        {"a conceptual file of number state 4", OldRecord(1001, 0),
         [](const CObject& copy) { return static_cast<const CFileComp&>(copy).GetNumberState() == 0; }},
        {"a data symbol 10 by 10", ArchiveBytes::FirstObject("CDataComp", small.data),
         [](const CObject& copy) { return static_cast<const CBaseObj&>(copy).GetSize() == CSize(40, -40); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CObject> loaded = ArchiveBytes::LoadObject(c.record, RUNTIME_CLASS(CBaseObj));
        ASSERT_NE(loaded, nullptr);
        // The loaded object must not yet meet the reset condition. Otherwise the later check on
        // the entering copy would prove nothing.
        ASSERT_FALSE(c.reset(*loaded));
        const std::unique_ptr<CObject, void (*)(CObject*)> exact(DrawObjects::Clone(loaded.get()),
                                                                 &DrawObjects::Destroy);
        // The exact clone keeps the out-of-range state, so it stores byte for byte what the loaded
        // object stores.
        EXPECT_EQ(StoreObject(*exact), StoreObject(*loaded));
        CObject* entering = nullptr;
        // CloneDrawObject makes the copy that enters a document. It resets the number state to 0,
        // or the symbol size to 40 by 40.
        ASSERT_TRUE(CloneDrawObject(loaded.get(), entering));
        const std::unique_ptr<CObject, void (*)(CObject*)> owned(entering, &DrawObjects::Destroy);
        EXPECT_TRUE(c.reset(*entering));
    }
}

TEST(FileComp, OldRecordsLoadWithTheFieldsOfTheirVersion)
{
    RegisterDataModelClasses();
    struct Case
    {
        WORD version, integrated;
        int compCapCx;
        const char* summary;
        const char* ioText;
        BOOL showIO, merged;
        const char* tableName;
    } cases[] = {
        {3, 0, -40, "", "", FALSE, FALSE, ""},
        {10, 0, -50, "", "", FALSE, FALSE, ""},
        {12, 0, -50, "summary", "IO-12", FALSE, FALSE, ""},
        {999, 1, -50, "summary", "IO", TRUE, TRUE, "T_FILE"},
        {1000, 1, -50, "summary", "IO", TRUE, FALSE, "T_FILE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Each row loads an OldRecord of that version. The expectations below switch on version
        // thresholds: 4 adds the code sample, 11 adds the number state and sub-type, 12 adds form
        // 2, and 1000 adds the control file id.
        std::unique_ptr<CObject> loaded = LoadObject(OldRecord(c.version, c.integrated));
        auto* file = dynamic_cast<CFileComp*>(loaded.get());
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->GetFileName(), CString("File"));
        EXPECT_EQ(file->GetFontColor(), 0xFFu);
        EXPECT_EQ(file->GetCompCapCx(), c.compCapCx);
        EXPECT_EQ(file->GetCodeSample(), CString(c.version >= 4 ? "ex" : ""));
        EXPECT_EQ(file->GetCodeSampleCx(), c.version >= 4 ? 25 : 0);
        EXPECT_EQ(file->GetSummary(), CString(c.summary));
        EXPECT_EQ(file->GetNumIOSourceText(), CString(c.ioText));
        EXPECT_EQ(file->GetShowNumIOSource(), c.showIO);
        EXPECT_EQ(file->GetNumberState(), c.version >= 11 ? 4 : 0);
        EXPECT_EQ(file->GetMergedIntoParent(), c.merged);
        EXPECT_TRUE(file->IsPhysicalTarget());
        EXPECT_EQ(file->GetTableName(), CString(c.tableName));
        EXPECT_EQ(file->GetPhyControlFileId(), c.version >= 1000 ? 12 : 0);
        EXPECT_EQ(file->GetLegacySubType().integrated, c.version >= 11 ? c.integrated : 0);
        EXPECT_EQ(file->GetLegacySubType().discriminatorForm, c.version >= 12 ? 2 : 1);
        EXPECT_EQ(file->GetLegacySubType().itemNameLabel.GetText(), CString(c.version >= 11 ? "name" : ""));
        // Form 2 with a first reference string names a discriminator; the settings then go.
        EXPECT_EQ(file->HasLegacyDiscriminator(), c.version >= 12 && c.version <= 1000);
        file->ResetLegacySubType();
        EXPECT_FALSE(file->HasLegacyDiscriminator());
        EXPECT_EQ(file->GetLegacySubType().integrated, 0);
        EXPECT_EQ(file->GetLegacySubType().itemNameLabel.GetText(), CString());
        // Records without items keep texts only: the brackets are doubled and the items made from them.
        const bool textOnly = c.version < 11;
        EXPECT_EQ(file->GetKeyText(), CString(textOnly ? "ID<<A>>" : "ID<A>"));
        EXPECT_EQ(file->GetDataText(), CString(textOnly ? u8"Qty＜＜x＞＞" : u8"Qty＜x＞"));
        CDataList expected;
        if (textOnly) {
            // For text-only versions the expected items come from parsing the doubled texts, and
            // two items are expected. For versions 11 and later the expected list stays empty, so
            // these records load with no items.
            EXPECT_EQ(ParseItemTextsIntoList(file->GetKeyText(), file->GetDataText(), FALSE, FALSE, expected), 2);
        }
        EXPECT_EQ(file->GetDataCount(), int(expected.GetCount()));
        EXPECT_EQ(Names(file->GetDataList()), Names(expected));
        // Whatever was read, the current layout is stored.
        EXPECT_EQ(StoreObject(*file), StoreObject(*static_cast<CFileComp*>(LoadObject(StoreObject(*file)).get())));
    }
}

TEST(FileComp, DoublingOldBracketsKeepsDoubleByteCharactersWhole)
{
    struct Case
    {
        const char8_t* in;
        const char8_t* out;
    } cases[] = {{u8"", u8""},
                 {u8"<a>", u8"<<a>>"},
                 {u8"<<", u8"<<<<"},
                 {u8"＜項目＞", u8"＜＜項目＞＞"},
                 // In code page 932 the middle bytes of "メメ" are those of "＜".
                 {u8"メメ〈〉", u8"メメ〈〉"}};
    for (const Case& c : cases)
        EXPECT_EQ(CFileComp::DoubleLegacyBrackets(CString(c.in)), CString(c.out));
}

TEST(FileComp, DamagedRecordsFailAsInvalidFormat)
{
    RegisterDataModelClasses();
    CFileComp file(9, CRect(0, 0, 240, -160));
    FillFile(file);
    const std::string record = StoreObject(file);
    const std::string old = OldRecord(10, 0);
    for (const std::string* bytes : {&record, &old}) {
        // Every proper prefix of both records, from zero bytes up to one short of the whole, must
        // fail with CArchiveException and never read past the end.
        for (std::size_t length = 0; length < bytes->size(); ++length) {
            ArchiveBytes::Load(bytes->substr(0, length), [&](CArchive& ar) {
                EXPECT_THROW(ar.ReadNewObject(RUNTIME_CLASS(CFileComp)), CArchiveException) << length;
            });
        }
    }
    // An item count far beyond the bytes left.
    std::string absurd = OldRecord(12, 0);
    // The offset relies on the two-byte item count coming straight after the summary text in a
    // version 12 record.
    const std::size_t count = absurd.find("summary") + std::strlen("summary");
    absurd.replace(count, 2, ArchiveBytes::Le16(0xFFFE));
    ArchiveBytes::Load(absurd, [&](CArchive& ar) {
        EXPECT_THROW(ar.ReadNewObject(RUNTIME_CLASS(CFileComp)), CArchiveException);
    });
}

TEST(FileComp, PhysicalFlagsKeepTheirRules)
{
    CFileComp file;
    FillFile(file); // merged into its parent: no key item is a physical target
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(file.GetDataList().GetDataAt(i)->GetPhysicalTarget(), 0u);
    // With the control file set again and the merge flag cleared, only the top-level key item of
    // group 1 becomes a physical target, while its child does not.
    file.SetPhyControlFile(44, "Defs");
    file.SetMergedIntoParent(FALSE);
    EXPECT_EQ(file.GetDataList().GetDataAt(0)->GetPhysicalTarget(), 1u); // top-level key of group 1
    EXPECT_EQ(file.GetDataList().GetDataAt(1)->GetPhysicalTarget(), 0u); // its child
    EXPECT_TRUE(file.UsesPhyControlFile(44));
    // Returns FALSE and keeps the control file, because the file uses 44, not 45.
    EXPECT_FALSE(file.ClearPhyControlFileIf(45));
    // Clearing the physical target also clears the control file's id and name.
    file.SetPhysicalTarget(FALSE);
    EXPECT_EQ(file.GetPhyControlFileId(), 0);
    EXPECT_EQ(file.GetPhyControlFileName(), CString());

    file.SetPhyControlFile(44, "Defs");
    // A dedicated control file makes the file a physical target again. It blanks the table, index,
    // space and control file names, and marks the plain item 3 as a physical target.
    file.SetPhyControlDedicated(TRUE);
    EXPECT_TRUE(file.IsPhysicalTarget());
    EXPECT_EQ(file.GetTableName() + file.GetPrimaryIndexName() + file.GetTableSpace() + file.GetIndexSpace() +
                  file.GetPhyControlFileName(),
              CString());
    EXPECT_EQ(file.GetDataList().GetDataAt(2)->GetPhysicalTarget(), 1u);
    EXPECT_FALSE(file.ResetPhysicalForDedicated());

    // Each Clear call returns TRUE only when it changed something, so a repeated call returns
    // FALSE.
    EXPECT_TRUE(file.ClearUpdateRight());
    EXPECT_FALSE(file.ClearUpdateRight());
    file.GetDataList().GetDataAt(0)->SetNumberText("n1");
    // ClearNumber(FALSE) leaves the items' number texts in place, and only ClearNumber(TRUE)
    // removes them too.
    EXPECT_TRUE(file.ClearNumber(FALSE));
    EXPECT_TRUE(file.HasDataNumberText());
    EXPECT_TRUE(file.ClearNumber(TRUE));
    EXPECT_FALSE(file.ClearNumber(TRUE));
}

TEST(FileComp, NameMatchingByNameOrKeyGroupAndItsMark)
{
    CFileComp file, other;
    file.SetFileName("A");
    other.SetFileName("B");
    EXPECT_EQ(file.IsNameMatch(other), 0); // the other file has no key group
    other.AddData(KeyItem(1, "X", 1));
    other.AddData(KeyItem(2, "Y", 2));
    file.AddData(KeyItem(1, "Y", 1));
    EXPECT_EQ(file.IsNameMatch(other), 1); // group 2 of the other is group 1 here
    // Renaming the only key item removes the shared key names, so the files no longer match.
    file.GetDataList().GetDataAt(0)->SetName("Z");
    EXPECT_EQ(file.IsNameMatch(other), 0);
    other.SetFileName("A");
    // Equal file names match even though the key groups share no names.
    EXPECT_EQ(file.IsNameMatch(other), 1);

    file.SetNameMatchMark();
    EXPECT_TRUE(file.HasNameMatchMark());
    EXPECT_EQ(file.GetPenColor(), CFileComp::NAME_MATCH_PEN);
    // Clearing marks removes the name-match mark set just above.
    file.ClearMarksAndItems();
    EXPECT_FALSE(file.HasNameMatchMark());
}

// A file as loaded from a record with that rectangle and those band sizes (loading keeps them as
// stored).
std::unique_ptr<CFileComp> FileWithBands(const CRect& rect, int fileCodeCx, int keyItemCy)
{
    CFileComp file;
    // NormalizeRect sets the rectangle directly, so the patched record carries exactly the case's
    // rectangle.
    file.NormalizeRect(rect);
    file.SetDataText("DATA");
    std::string bytes = StoreObject(file);
    // The two band values are patched as DWORDs right after the data text, which relies on them
    // following that text in the stored record. Loading keeps them, which no setter could do past
    // the minimum rules.
    const std::size_t bands = bytes.find("DATA") + 4;
    bytes.replace(bands, 8, Bytes().D(DWORD(fileCodeCx)).D(DWORD(keyItemCy)).data);
    std::unique_ptr<CObject> loaded = LoadObject(bytes);
    return std::unique_ptr<CFileComp>(static_cast<CFileComp*>(loaded.release()));
}

// Construction and every handle resize keep the box usable: 120 wide, 40 below the caption band,
// the number cell clear of the mark cell and the key band inside the box.
TEST(FileComp, MinimumSizeRuleTable)
{
    RegisterDataModelClasses();
    struct Case
    {
        CRect rect;
        int fileCodeCx, keyItemCy;
        BOOL changed;
        CRect after;
        int fileCodeAfter, keyAfter;
    } cases[] = {
        // clang-format off
        {{0, 0, 240, -160}, 80, -40, FALSE, {0, 0, 240, -160}, 80, -40},
        {{0, 0, 100, -160}, 80, -40, TRUE, {0, 0, 120, -160}, 80, -40},   // widened to 120
        {{0, 0, 240, -160}, 230, -40, TRUE, {0, 0, 240, -160}, 200, -40}, // number cell stops at the mark
        {{0, 0, 240, -60}, 80, -40, TRUE, {0, 0, 240, -80}, 80, -40},     // 40 below the caption band
        {{0, 0, 240, -160}, 80, -150, TRUE, {0, 0, 240, -160}, 80, -120}, // key band shrinks to the box
        {{0, 0, 60, -30}, 100, -60, TRUE, {0, 0, 120, -80}, 80, -40},     // every step at once
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.right << ',' << c.rect.bottom << ' ' << c.fileCodeCx);
        std::unique_ptr<CFileComp> loaded = FileWithBands(c.rect, c.fileCodeCx, c.keyItemCy);
        CFileComp& file = *loaded;
        // ApplyMinimumSize returns whether it changed anything. In the key-band case, a band of
        // -150 in a box reaching -160 shrinks to -120, 40 above the bottom.
        EXPECT_EQ(file.ApplyMinimumSize(), c.changed);
        EXPECT_EQ(file.GetRect(), c.after);
        EXPECT_EQ(file.GetFileCodeCx(), c.fileCodeAfter);
        EXPECT_EQ(file.GetKeyItemCy(), c.keyAfter);
    }
    // The constructors apply it to the rectangle they are given.
    EXPECT_EQ(CFileComp(5, CRect(0, 0, 100, -50)).GetRect(), CRect(0, 0, 120, -80));
}

TEST(FileComp, ExportedUnderItsOptionWhenAnyOfItsFourTextsIsSet)
{
    CFileComp file;
    EXPECT_TRUE(file.IsExportKind(CFileComp::EXPORT_FILES | 1));
    // The same two calls show that the kind test needs the EXPORT_FILES bit: with it (and 1) the
    // file is exported, while 0x7 alone is not.
    EXPECT_FALSE(file.IsExportKind(0x7));
    EXPECT_FALSE(file.HasText());
    EXPECT_FALSE(file.HasInterfaceData());
    for (void (CFileComp::*set)(const CString&) :
         {&CFileComp::SetFileNumber, &CFileComp::SetFileName, &CFileComp::SetKeyText, &CFileComp::SetDataText}) {
        // A fresh file for each setter, so each of the four texts is shown to count on its own.
        CFileComp one;
        (one.*set)("x");
        EXPECT_TRUE(one.HasText());
        EXPECT_TRUE(one.HasInterfaceData());
    }
    file.SetSummary("not counted");
    // The summary is not one of the four texts, so setting it leaves HasText FALSE.
    EXPECT_FALSE(file.HasText());
}

TEST(FileComp, ColumnNamesOfTheFileAndItsItems)
{
    StubDataTypes types;
    CFileComp file;
    file.AddData(KeyItem(1, "ID", 1));
    file.AddData(new CData(2, "Qty", "", "N", "N", "", 0, 0, 0, 1, 0));
    file.AddData(new CData(3, "", "", "N", "N", "", 0, 0, 0, 1, 0)); // no name, no column
    file.GetDataList().GetDataAt(1)->SetDataTypeName("NUMBER");
    file.GetDataList().GetDataAt(1)->SetEditKind(2);
    file.GetDataList().GetDataAt(0)->SetColumnName("OLD");
    const DWORD physicalFiles = CFileComp::COLUMN_PHYSICAL_FILES_ONLY;
    // Without COLUMN_OVERWRITE only Qty counts, since ID already has a column name. With overwrite
    // both named items count, and the unnamed item never does.
    EXPECT_EQ(file.CountColumnNameTargets(physicalFiles), 1);
    EXPECT_EQ(file.CountColumnNameTargets(CData::COLUMN_OVERWRITE), 2);
    file.SetPhysicalTarget(FALSE);
    // Once the file is no longer a physical target, the physical-only flag excludes it entirely.
    EXPECT_EQ(file.CountColumnNameTargets(physicalFiles | CData::COLUMN_OVERWRITE), 0);
    EXPECT_EQ(file.CountColumnNameTargets(CData::COLUMN_OVERWRITE), 2);

    // Without overwrite only Qty gets a column, named with the prefix taken from its data type,
    // while the existing name OLD stays.
    EXPECT_EQ(file.CreateColumnNames(CData::COLUMN_TYPE_PREFIX, types), 1);
    EXPECT_EQ(file.GetDataList().GetDataAt(0)->GetColumnName(), CString("OLD"));
    EXPECT_EQ(file.GetDataList().GetDataAt(1)->GetColumnName(), CString("N_Qty"));
}

} // namespace FileCompTest
