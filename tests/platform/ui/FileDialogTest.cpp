// The file dialogs as the user sees them: Qt's own texts in Japanese, each filter shown once with
// its patterns, and a start in a folder that makes sense (never the process's working folder).
#include "platform/ui/FileDialog.h"
#include "platform/ui/QtTranslations.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace FileDialogTest {

struct Seen
{
    QString folder;
    QStringList labels;
    // Each filter as the dialog shows it, and the patterns it then lists files by.
    QStringList shown;
    std::vector<QStringList> patterns;
};

// Runs the real dialog and reads it as it shows (choosing each filter in turn), then ends it: with
// the filter numbered `choose` (1-based) and the file `accept` chosen, or cancelled.
Seen Show(CFileDialog& dialog, int choose = 0, const QString& accept = {})
{
    Seen seen;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        seen.folder = shown->directory().absolutePath();
        for (QLabel* label : shown->findChildren<QLabel*>())
            seen.labels << label->text();
        auto* types = shown->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        const auto* files = shown->findChild<QFileSystemModel*>();
        const QStringList filters = shown->nameFilters();
        for (qsizetype i = 0; types && files && i < filters.size(); ++i) {
            shown->selectNameFilter(filters[i]);
            seen.shown << types->currentText();
            seen.patterns.push_back(files->nameFilters());
        }
        if (choose > 0 && choose <= filters.size())
            shown->selectNameFilter(filters[choose - 1]);
        if (accept.isEmpty()) {
            shown->reject();
        } else {
            shown->selectFile(accept);
            static_cast<QDialog*>(shown)->accept(); // as the OK button does
        }
    });
    EXPECT_EQ(dialog.DoModal(), accept.isEmpty() ? IDCANCEL : IDOK);
    return seen;
}

} // namespace FileDialogTest

// Each filter shows its patterns once, as the system's name gives them or added to a name without
// them, and lists the files the system's patterns mean ("*.*" is every file, dot or none).
TEST(FileDialog, ShowsJapaneseTextsAndEachFilterWithItsPatternsOnce)
{
    ASSERT_TRUE(InstallQtTranslations());
    const struct
    {
        const char8_t* name;
        const char* patterns;
        const char8_t* shown;
        QStringList lists;
    } filters[] = {
        {u8"Zivra ﾌｧｲﾙ (*.zvr)", "*.zvr", u8"Zivra ﾌｧｲﾙ (*.zvr)", {"*.zvr"}},
        {u8"ﾜｰｸﾌﾞｯｸ (*.xlsx;*.ods)", "*.xlsx *.ods", u8"ﾜｰｸﾌﾞｯｸ (*.xlsx;*.ods)", {"*.xlsx", "*.ods"}},
        {u8"ﾃｷｽﾄ", "*.txt;*.csv", u8"ﾃｷｽﾄ (*.txt *.csv)", {"*.txt", "*.csv"}},
        {u8"すべてのﾌｧｲﾙ (*.*)", "*.*", u8"すべてのﾌｧｲﾙ (*.*)", {"*"}},
        {u8"すべてのファイル (*.*)", "*", u8"すべてのファイル (*.*)", {"*"}},
    };
    // A folder that outlives the test: the dialogs start in the last folder chosen.
    const QString folder = QDir::tempPath();
    CFileDialog dialog(FALSE, OFN_HIDEREADONLY);
    dialog.m_strInitialDir = FromQString(folder);
    for (const auto& f : filters)
        dialog.m_filters.emplace_back(CString(f.name), CString(f.patterns));
    dialog.m_nFilterIndex = 2;
    const FileDialogTest::Seen seen =
        FileDialogTest::Show(dialog, 4, QDir(folder).filePath(QStringLiteral("filter-choice-never-written")));
    ASSERT_EQ(seen.shown.size(), qsizetype(std::size(filters)));
    for (std::size_t i = 0; i < std::size(filters); ++i) {
        EXPECT_EQ(seen.shown[qsizetype(i)], QString::fromUtf8(reinterpret_cast<const char*>(filters[i].shown)));
        EXPECT_EQ(seen.patterns[i], filters[i].lists) << seen.shown[qsizetype(i)].toStdString();
    }
    EXPECT_EQ(dialog.m_nFilterIndex, 4); // the filter chosen comes back by its number
    EXPECT_TRUE(seen.labels.contains(QStringLiteral(u"ファイル名(&N):"))) << seen.labels.join('|').toStdString();
}

TEST(FileDialog, StartsInTheGivenFolderTheNamesFolderTheLastChosenFolderOrTheDocuments)
{
    QTemporaryDir given, chosen;
    CFileDialog first(FALSE);
    first.m_strFileName = CString(u8"無題1"); // a new document's title, no folder
    EXPECT_NE(FromQString(QDir::currentPath()), first.StartFolder());
    EXPECT_EQ(QDir(ToQString(first.StartFolder())).exists(), true);

    const CFileDialog::Hook previous = CFileDialog::SetHook([&chosen](CFileDialog& dialog) {
        dialog.m_strFileName = FromQString(chosen.filePath(QStringLiteral("a.zvr")));
        return IDOK;
    });
    EXPECT_EQ(first.DoModal(), IDOK);
    CFileDialog::SetHook(previous);

    CFileDialog next(TRUE);
    EXPECT_EQ(ToQString(next.StartFolder()), chosen.path()); // the last folder chosen in this run
    EXPECT_EQ(FileDialogTest::Show(next).folder, chosen.path());
    next.m_strFileName = FromQString(given.filePath(QStringLiteral("b.zvr")));
    EXPECT_EQ(ToQString(next.StartFolder()), given.path());
    next.m_strInitialDir = FromQString(chosen.path());
    EXPECT_EQ(ToQString(next.StartFolder()), chosen.path());
}
