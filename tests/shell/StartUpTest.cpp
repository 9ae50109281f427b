// The application's start-up and shutdown, run through the real start-up order on a private
// profile: first-run defaults, the store's write-back, the window placement across two runs,
// disabled commands, the registration switches, the hand-over to a running instance, the own open
// dialog and the printer paper.
#include "foundation/CommandIds.h"
#include "foundation/ColorItemList.h"
#include "model/FileComp.h"
#include "objects/ObjectServices.h"
#include "platform/profile/Profile.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialog.h"
#include "document/ZivraDoc.h"
#include "shell/ChildFrame.h"
#include "shell/MainFrame.h"
#include "shell/ShellRegistration.h"
#include "shell/SingleInstance.h"
#include "shell/SplashWnd.h"
#include "shell/ZivraApp.h"
#include "tests/support/MessageScript.h"
#include "view/BaseView.h"
#include "view/FrameServices.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPageLayout>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace StartUpTestImpl {

// The application with the arguments and the printer the test gives it.
class TestZivraApp : public CZivraApp
{
public:
    // The printer writes PDF, into pdfFile when one is given.
    explicit TestZivraApp(std::vector<CString> args = {}, bool hasPrinter = true, QString pdfFile = {})
        : m_args(std::move(args)), m_hasPrinter(hasPrinter), m_pdfFile(std::move(pdfFile))
    {
    }

protected:
    // Start-up reads its switches and file from the test's own argument list, not the process's,
    // so each test decides what start-up sees.
    void ParseStartCommandLine(CCommandLineInfo& info) override { info.ParseArguments(m_args); }
    // Start-up asks here for its default printer; a null result makes the application behave as if
    // no printer could print.
    std::unique_ptr<QPrinter> CreateDefaultPrinter() override
    {
        // hasPrinter false yields null, which the no-printer message tests, the failing /p run and
        // the PaperSetting false case rely on.
        if (!m_hasPrinter)
            return nullptr;
        // PDF output lets printing run with no real device; the page starts at Letter, so any
        // paper change shows in the layout.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        // The /p print run writes to this file; an empty m_pdfFile sets an empty output name.
        printer->setOutputFileName(m_pdfFile);
        return printer;
    }

private:
    // Handed unchanged to ParseArguments in ParseStartCommandLine.
    std::vector<CString> m_args;
    bool m_hasPrinter;
    QString m_pdfFile;
};

// An environment variable set for the test's life.
class ScopedEnv
{
public:
    // The old value and whether the variable existed are read before it is overwritten, so the
    // destructor can put back exactly what was there.
    ScopedEnv(const char* name, const QString& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toUtf8());
    }
    // A variable that was absent is unset again rather than left empty, so a previously absent
    // variable does not come back as an empty one.
    ~ScopedEnv() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the object; every use here passes a
    // string literal.
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

// Lists every file below folder, recursively, relative to it with the leading slash kept; for
// example folder "/tmp/d" and file "/tmp/d/mime/mime.cache" give "/mime/mime.cache", the form the
// registration test compares against.
QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size());
    // Sorting makes the result independent of the order in which the directory is read.
    files.sort();
    return files;
}

} // namespace StartUpTestImpl

using StartUpTestImpl::TestZivraApp;

// Each test gets an empty profile folder of its own, and the XDG data and runtime homes point at
// temporary folders, so what start-up writes there is removed with the fixture.
class StartUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // If any temporary folder failed, the test would write into the previous profile or the
        // real XDG folders, so it stops at once.
        ASSERT_TRUE(m_profile.isValid() && m_runtime.isValid() && m_data.isValid());
        // Two levels up from the profile file: the folder holding the file, then that folder's
        // parent, which is the directory TearDown hands back to SetDirectory.
        m_previousProfile = QFileInfo(QFileInfo(Profile::FilePath()).absolutePath()).absolutePath();
        Profile::SetDirectory(m_profile.path()); // an empty profile
    }
    void TearDown() override
    {
        // Restored so later tests in the same process read the profile they had before.
        Profile::SetDirectory(m_previousProfile);
        CSplashWnd::EnableSplashScreen(FALSE); // start-up enabled it for the whole process
    }

    // Closes the main window as the user would, then shuts the application down.
    static void CloseAndExit(CZivraApp& app)
    {
        // Only when start-up made a frame; the print and hand-over runs end without one, and
        // ExitInstance still runs, which is where changed settings are written back.
        if (CMainFrame* frame = app.GetMainFrame())
            frame->SendMessage(WM_CLOSE);
        app.ExitInstance();
    }
    // Runs the command-update pass for one command id against the frame, as the menus do, and
    // reports whether the command came out enabled.
    static BOOL IsEnabled(CMainFrame* frame, UINT id)
    {
        CCmdUI state;
        state.m_nID = id;
        state.DoUpdate(frame, TRUE);
        return state.IsEnabled();
    }

    // The three folders are declared before the ScopedEnv members, so their paths exist when the
    // variables are set, and on destruction the variables are restored before the folders are
    // deleted.
    QTemporaryDir m_profile;
    QTemporaryDir m_runtime;
    QTemporaryDir m_data;
    StartUpTestImpl::ScopedEnv m_runtimeEnv{"XDG_RUNTIME_DIR", m_runtime.path()};
    StartUpTestImpl::ScopedEnv m_dataEnv{"XDG_DATA_HOME", m_data.path()};
    QString m_previousProfile;
};

// The inner block destroys the application before the last checks, so they see only what shutdown
// left in the profile.
TEST_F(StartUp, FirstRunWritesTheDefaultsAndShutdownWritesOnlyWhatChanged)
{
    {
        TestZivraApp app;
        ASSERT_TRUE(app.InitInstance());
        CMainFrame* frame = app.GetMainFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->IsWindowVisible());
        EXPECT_EQ(frame->MDIGetActive(), nullptr); // a plain start opens no document

        // The page defaults a first run writes; -1 as the fallback makes an absent entry fail
        // instead of matching.
        const std::pair<const char*, int> page[] = {{"PaperID", 1},     {"PrintScale", 100},  {"MarginLeft", 150},
                                                    {"MarginTop", 150}, {"MarginRight", 150}, {"MarginBottom", 150}};
        for (const auto& [entry, value] : page)
            EXPECT_EQ(Profile::GetProfileInt("Document Page", entry, -1), value) << entry;
        // Unlike the data types below, the colour items are written at first run: the profile and
        // the list both hold 16.
        EXPECT_EQ(Profile::GetProfileInt(COLORITEM_SECTION, "NumColorItem", 0), 16);
        EXPECT_EQ(app.GetColorItemList()->GetCount(), 16);
        // The 21 default data types are held, not written: the profile gets them when the user saves.
        EXPECT_EQ(app.GetDataTypeList()->GetCount(), 21);
        EXPECT_FALSE(Profile::HasProfileEntry("DataType", "NumDataType"));
        // The printer follows the stored PaperID 1: A4 portrait.
        const QPageLayout layout = app.GetPrinter()->pageLayout();
        // PaperID 1 leads to A4 portrait, as the PaperSetting table also shows.
        EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
        EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);

        // The frame holds the marks and prototypes and answers the lower layers.
        EXPECT_EQ(app.GetBoxStyleList()->GetCount(), 25);
        // Prototypes are already reachable through the frame before any document is open.
        EXPECT_NE(frame->FindPrototypeByKind(5, 0), nullptr);
        // The frame is registered as both service objects; after shutdown the object services are
        // null again.
        EXPECT_EQ(GetObjectServices(), frame);
        EXPECT_EQ(GetFrameServices(), frame);
        EXPECT_EQ(app.GetLastObjectCommand(), 22009u);

        frame->SetExcelExportOpt(0x12);                                      // changed through the store
        // Setting the option changes only the in-memory store; the profile is written at
        // ExitInstance.
        EXPECT_EQ(Profile::GetProfileInt("ExcelExport", "ExportOpt", 0), 0); // not yet
        CloseAndExit(app);
        EXPECT_EQ(GetObjectServices(), nullptr);
        EXPECT_EQ(app.GetRegManList(), nullptr);
    }
    // Once the application object is gone, the changed option is in the profile.
    EXPECT_EQ(Profile::GetProfileInt("ExcelExport", "ExportOpt", 0), 0x12);
    // Read at start-up but never changed: not written.
    EXPECT_FALSE(Profile::HasProfileEntry("InitialViewState", "ZoomScaleUpDown"));
    EXPECT_FALSE(Profile::HasProfileEntry("Document Page", "ViewScale"));
    // The window position is written by the close even though nothing in this run moved the
    // window, unlike the unchanged settings above.
    EXPECT_TRUE(Profile::HasProfileEntry("Settings", "MainFramePos"));
}

TEST_F(StartUp, TheNextRunRestoresTheMaximisedWindowAndKeepsTheStoredSettings)
{
    {
        TestZivraApp first;
        ASSERT_TRUE(first.InitInstance());
        CMainFrame* frame = first.GetMainFrame();
        // The window is moved while in its normal state, so the normal rectangle is 640 wide, and
        // only then maximised; the next run has to restore both.
        frame->ShowWindow(SW_SHOWNORMAL);
        frame->MoveWindow(30, 40, 640, 480);
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        CloseAndExit(first);
    }
    // Only the leading fields of the stored position are compared; the normal rectangle is checked
    // through the second run's placement.
    EXPECT_EQ(Profile::GetProfileString("Settings", "MainFramePos").Left(4), "2,3,");
    // Changed between the runs to show that the second run reads the stored values instead of
    // rewriting defaults; PaperID 6 is JisB5 landscape.
    Profile::WriteProfileInt("Document Page", "PaperID", 6);
    Profile::WriteProfileString(COLORITEM_SECTION, "1", "255,Red,0");

    TestZivraApp second;
    ASSERT_TRUE(second.InitInstance());
    CMainFrame* frame = second.GetMainFrame();
    // Restored maximised, while the normal rectangle still keeps the 640-pixel width set in the
    // first run.
    EXPECT_TRUE(frame->IsZoomed());
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(frame->GetWindowPlacement(&placement));
    EXPECT_EQ(placement.rcNormalPosition.right - placement.rcNormalPosition.left, 640);
    EXPECT_EQ(Profile::GetProfileInt("Document Page", "PaperID", 0), 6); // not reset to the defaults
    const QPageLayout layout = second.GetPrinter()->pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::JisB5);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(Profile::GetProfileString(COLORITEM_SECTION, "1"), "255,Red,0"); // read, not recreated
    CloseAndExit(second);
}

// With no document open, IsEnabled reports the tools disabled, and sending them leaves the frame's
// state as it was.
TEST_F(StartUp, DisabledCommandsNeverReachTheirHandlers)
{
    TestZivraApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.GetMainFrame();
    // Without a drawing view the arrow kinds and tools are disabled, and sending them changes nothing.
    EXPECT_FALSE(IsEnabled(frame, ID_ARROW_KIND_SUBTYPE));
    frame->SendMessage(WM_COMMAND, ID_ARROW_KIND_SUBTYPE);
    // The arrow kind keeps the value it had before the disabled command was sent.
    EXPECT_EQ(frame->GetArrowKind(), 1);
    EXPECT_FALSE(IsEnabled(frame, ID_TOOL_LINE));
    frame->SendMessage(WM_COMMAND, ID_TOOL_LINE);
    // The current tool is likewise unchanged by the disabled line tool.
    EXPECT_EQ(frame->GetCurrentTool(), 32810u);
    // The import into a new document needs no open one.
    EXPECT_TRUE(IsEnabled(frame, ID_IMPORT_EXCEL_DB_INTERFACE));
    // The data types are set while no document is open.
    EXPECT_TRUE(IsEnabled(frame, ID_DATA_TYPE_SETTINGS));
    // Settings, new file, about and colour menu work with no document open.
    EXPECT_TRUE(IsEnabled(frame, ID_FILE_KIND_SETTINGS));
    EXPECT_TRUE(IsEnabled(frame, ID_FILE_NEW));
    EXPECT_TRUE(IsEnabled(frame, ID_APP_ABOUT));
    EXPECT_TRUE(IsEnabled(frame, ID_COLOR_MENU_SETTINGS));
    CloseAndExit(app);
}

TEST_F(StartUp, PrintSetupWithoutAPrinterSaysSo)
{
    // No printer, so print setup can only show the no-printer message.
    TestZivraApp app({}, false);
    ASSERT_TRUE(app.InitInstance());
    // The script collects the text of every message box shown while it lives; exactly one is
    // expected here.
    MessageScript script;
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_PRINT_SETUP);
    EXPECT_EQ(script.Texts(), (std::vector<std::string>{"印刷できるプリンタがありません。"}));
    CloseAndExit(app);
}

TEST_F(StartUp, FileNewOpensAnEditableDrawingInAChildFrame)
{
    TestZivraApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.GetMainFrame();
    // A new document opens in a child frame inside the main frame, and its view becomes the active
    // base view.
    frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    CView* view = app.GetActiveBaseView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetDocument()->IsKindOf(RUNTIME_CLASS(CZivraDoc)));
    EXPECT_TRUE(view->GetParentFrame()->IsKindOf(RUNTIME_CLASS(CChildFrame)));
    frame->UpdateControlBarsCmdUI();
    // After the control-bar update, pane 3 of the status bar shows the editable state of the new
    // drawing.
    EXPECT_EQ(Utf8(frame->GetStatusBar().GetPaneText(3)), "書可");
    CloseAndExit(app);
}

TEST_F(StartUp, TheWorkbookIsChosenBeforeTheImportMakesItsNewDocument)
{
    TestZivraApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.GetMainFrame();
    QTemporaryDir dir;
    const QString path = dir.filePath("model.xlsx");
    {
        // Sheet 1 row 2 gives the file and sheet 2 row 2 one data item for it; the checks after
        // the import expect one file named customer with one data item.
        SheetWorkbook book(2);
        book.Sheet(1).Range("A2:B2").SetValue(std::vector<CString>{"1", "customer"});
        book.Sheet(2).Range("A2:E2").SetValue(std::vector<CString>{"1", "", "", "D1", "id"});
        book.SaveAs(path);
    }
    // Has the workbook extension but holds plain text, so the import has to refuse it by content.
    QFile notWorkbook(dir.filePath("notes.xlsx"));
    ASSERT_TRUE(notWorkbook.open(QIODevice::WriteOnly));
    notWorkbook.write("notes");
    notWorkbook.close();

    QString chosen;
    // Stands in for the file dialog: it cancels while chosen is empty, and otherwise returns
    // chosen as the picked file.
    CFileDialog::SetHook([&](CFileDialog& files) {
        if (chosen.isEmpty())
            return IDCANCEL;
        files.m_strFileName = FromQString(chosen);
        return IDOK;
    });
    MessageScript script;
    // The three queued answers go to the question asked by each of the three commands below: the
    // first cancels at the question, the second passes it but the hook cancels the dialog, and the
    // third reaches notes.xlsx.
    script.Answer(IDCANCEL); // at the question
    script.Answer(IDOK);     // then at the file dialog
    script.Answer(IDOK);
    frame->SendMessage(WM_COMMAND, ID_IMPORT_EXCEL_DB_INTERFACE);
    frame->SendMessage(WM_COMMAND, ID_IMPORT_EXCEL_DB_INTERFACE);
    chosen = notWorkbook.fileName(); // refused with its name: still no document
    frame->SendMessage(WM_COMMAND, ID_IMPORT_EXCEL_DB_INTERFACE);
    // None of the three made a document, so the new document is created only once a valid workbook
    // has been chosen.
    EXPECT_EQ(app.GetActiveBaseView(), nullptr);
    // Four texts: the question three times, then the refusal, which names the file.
    ASSERT_EQ(script.Texts().size(), 4u);
    EXPECT_NE(script.Texts()[3].find("notes.xlsx"), std::string::npos);

    chosen = path;
    // Answers the fourth question; the hook now returns the real workbook.
    script.Answer(IDOK);
    frame->SendMessage(WM_COMMAND, ID_IMPORT_EXCEL_DB_INTERFACE);
    // Cleared so no later dialog in the process calls a hook whose captured locals have gone out
    // of scope.
    CFileDialog::SetHook(nullptr);
    CBaseView* view = app.GetActiveBaseView();
    ASSERT_NE(view, nullptr);
    const CObList* objects = view->GetDocument()->GetObjectList();
    ASSERT_EQ(objects->GetCount(), 1);
    const auto* file = dynamic_cast<CFileComp*>(objects->GetHead());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetFileName(), CString("customer"));
    EXPECT_EQ(file->GetDataCount(), 1);
    EXPECT_EQ(script.Texts().back(), "ｲﾝﾎﾟｰﾄが完了しました。");
    // The update imports now have a drawing with a conceptual file to work on.
    EXPECT_TRUE(IsEnabled(frame, ID_IMPORT_EXCEL_CONCEPT_UPDATE));
    EXPECT_TRUE(IsEnabled(frame, ID_IMPORT_EXCEL_PHYSICAL_UPDATE));
    // With the modified flag cleared, shutdown has no unsaved changes to ask about, and the script
    // holds no answer for such a question.
    view->GetDocument()->SetModifiedFlag(FALSE);
    CloseAndExit(app);
}

TEST_F(StartUp, ClosingTheLastDocumentFromItsOwnMenuKeepsThatMenuAlive)
{
    // Closing the last document swaps the menu bar while the file menu is still inside the key
    // press that chose the item, and a command may run the event loop before it returns (an
    // import's progress does): the menu it runs in must outlive all of that.
    TestZivraApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.GetMainFrame();
    frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    ASSERT_NE(frame->GetActiveDocument(), nullptr);
    // The first menu-bar entry is taken as the file menu; the close item is found by the command
    // id each action carries in its data.
    QMenu* fileMenu = frame->GetMainWindowWidget()->menuBar()->actions().front()->menu();
    ASSERT_NE(fileMenu, nullptr);
    QAction* close = nullptr;
    for (QAction* action : fileMenu->actions())
        if (action->data().toUInt() == ID_FILE_CLOSE)
            close = action;
    ASSERT_NE(close, nullptr);
    // Opened as a popup, so the key press reaches an open menu as a user's would.
    fileMenu->popup(QPoint(10, 10));
    // The QPointer becomes null if the menu is deleted, so deletion can be checked without
    // touching freed memory.
    const QPointer<QMenu> alive(fileMenu);
    // The mnemonic key triggers the close item from inside the menu's own key handling.
    QKeyEvent mnemonic(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c"); // 閉じる(&C)
    QCoreApplication::sendEvent(fileMenu, &mnemonic);
    EXPECT_EQ(frame->GetActiveDocument(), nullptr);
    EXPECT_FALSE(alive.isNull());
    // Flushes deferred deletions, so a deleteLater on the menu would show up now rather than after
    // the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive.isNull());
    EXPECT_EQ(frame->GetMainWindowWidget()->menuBar()->actions().size(), 4); // the main window's menu again
    // A new document brings the same menus back, with their labels.
    frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    // The same QMenu object comes back; it is reused, not rebuilt.
    EXPECT_EQ(frame->GetMainWindowWidget()->menuBar()->actions().front()->menu(), fileMenu);
    EXPECT_EQ(close->text(), QStringLiteral(u"閉じる(&C)"));
    frame->GetActiveDocument()->SetModifiedFlag(FALSE);
    CloseAndExit(app);
}

TEST_F(StartUp, DocumentWindowsStayInsideTheAreaAtAUsefulSizeAndAreListedInTheWindowMenu)
{
    TestZivraApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.GetMainFrame();
    // Twelve documents, more than the window menu can number.
    for (int i = 0; i < 12; ++i)
        frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    QMdiArea* area = frame->GetMdiArea();
    const QRect inside = area->viewport()->rect();
    const auto checkAll = [&](const char* when) {
        for (QMdiSubWindow* sub : area->subWindowList()) {
            EXPECT_TRUE(inside.contains(sub->geometry())) << when;
            // A useful size is at least half the viewport each way; a viewport of 800 by 600 means
            // at least 400 by 300 for every window.
            EXPECT_GE(sub->width(), inside.width() / 2) << when;
            EXPECT_GE(sub->height(), inside.height() / 2) << when;
        }
    };
    checkAll("opened");
    // One window is shrunk to 60 by 40, so cascading has to bring it back up to a useful size.
    area->subWindowList().front()->setGeometry(5, 5, 60, 40);
    frame->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
    checkAll("cascaded");

    // The window menu lists nine of the twelve, numbered, and choosing one activates it.
    QMenu* windowMenu = nullptr;
    for (QAction* menu : frame->GetMainWindowWidget()->menuBar()->actions())
        if (menu->text() == QStringLiteral(u"ｳｨﾝﾄﾞｳ(&W)"))
            windowMenu = menu->menu();
    ASSERT_NE(windowMenu, nullptr);
    for (int shown = 0; shown < 2; ++shown) { // the list is rebuilt, never doubled
        emit windowMenu->aboutToShow();
        QStringList listed;
        for (QAction* action : windowMenu->actions())
            if (action->data().toUInt() >= AFX_IDM_FIRST_MDICHILD)
                listed << action->text() + (action->isChecked() ? QStringLiteral(" *") : QString());
        // Nine entries although twelve windows are open, numbered &1 to &9 and in title order.
        ASSERT_EQ(listed.size(), 9);
        EXPECT_EQ(listed.front(), QStringLiteral(u"&1 Zivra1"));
        EXPECT_EQ(listed.back(), QStringLiteral(u"&9 Zivra9"));
    }
    // The second document entry, which belongs to Zivra2.
    frame->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD + 1);
    EXPECT_EQ(Utf8(frame->GetActiveDocument()->GetTitle()), "Zivra2");
    emit windowMenu->aboutToShow();
    for (QAction* action : windowMenu->actions()) {
        if (action->data().toUInt() >= AFX_IDM_FIRST_MDICHILD) {
            // After the activation only that entry is checked, and every other document entry is
            // unchecked.
            EXPECT_EQ(action->isChecked(), action->data().toUInt() == AFX_IDM_FIRST_MDICHILD + 1);
        }
    }
    // The twelve documents are closed before shutdown.
    app.CloseAllDocuments(FALSE);
    CloseAndExit(app);
}

TEST_F(StartUp, ToolCommandsOfANewDrawingCheckOneToolAtATime)
{
    TestZivraApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.GetMainFrame();
    frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    ASSERT_NE(app.GetActiveBaseView(), nullptr);
    // Whichever tools the drawing allows, choosing one checks it and no other.
    std::vector<UINT> allowed;
    // The tool range is inclusive at both ends; allowed holds whichever tools a new drawing
    // enables.
    for (UINT id = CMainFrame::kFirstTool; id <= CMainFrame::kLastTool; ++id)
        if (IsEnabled(frame, id))
            allowed.push_back(id);
    ASSERT_GE(allowed.size(), 2u);
    // Last first, then first, so the second choice has to clear the check the first one left.
    for (UINT tool : {allowed.back(), allowed.front()}) {
        frame->SendMessage(WM_COMMAND, tool);
        EXPECT_EQ(frame->GetCurrentTool(), tool);
        for (UINT id = CMainFrame::kFirstTool; id <= CMainFrame::kLastTool; ++id) {
            CCmdUI state;
            state.m_nID = id;
            state.DoUpdate(frame, TRUE);
            // Exactly one tool is checked, the one just chosen.
            EXPECT_EQ(state.GetCheck(), id == tool ? 1 : 0) << tool << " " << id;
        }
    }
    CloseAndExit(app);
}

TEST_F(StartUp, ServerAndDdeSwitchesStartAPlainEditorWithoutSplash)
{
    // None of the three switches may hide the window or show the splash.
    for (const char* serverSwitch : {"-Embedding", "/Automation", "/dde"}) {
        TestZivraApp app({serverSwitch});
        ASSERT_TRUE(app.InitInstance()) << serverSwitch;
        EXPECT_TRUE(app.GetMainFrame()->IsWindowVisible()) << serverSwitch;
        EXPECT_EQ(CSplashWnd::GetShown(), nullptr) << serverSwitch;
        CloseAndExit(app);
    }
}

TEST_F(StartUp, AFileThatCannotBeOpenedIsReportedInFrontOfTheEditorWhichStays)
{
    // A zero-byte file and a 600-byte file of 'x' join a missing file and an empty name as four
    // files that cannot be opened.
    QFile empty(m_data.filePath("empty.zvr"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile garbage(m_data.filePath("garbage.zvr"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(600, 'x'));
    garbage.close();
    for (const char* name : {"missing.zvr", "", "empty.zvr", "garbage.zvr"}) {
        MessageScript script;
        TestZivraApp app({CString(QFile::encodeName(m_data.filePath(name)).constData())});
        ASSERT_TRUE(app.InitInstance()) << name;
        // Each failure shows at least one message, and the editor stays open with no document.
        EXPECT_FALSE(script.Messages().empty()) << name;
        ASSERT_NE(app.GetMainFrame(), nullptr) << name;
        EXPECT_TRUE(app.GetMainFrame()->IsWindowVisible()) << name;
        EXPECT_EQ(app.GetMainFrame()->GetActiveDocument(), nullptr) << name;
        CloseAndExit(app);
    }
}

TEST_F(StartUp, PrintSwitchesPrintTheFileWithoutAWindowAndTellThroughTheExitCode)
{
    const QString file = m_data.filePath("print.zvr");
    {
        TestZivraApp app;
        ASSERT_TRUE(app.InitInstance());
        app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_NEW);
        CDocument* doc = app.GetMainFrame()->GetActiveDocument();
        ASSERT_NE(doc, nullptr);
        // Saved so the print runs below have a real file to print.
        ASSERT_TRUE(doc->OnSaveDocument(QFile::encodeName(file).constData()));
        CloseAndExit(app);
    }
    // Called with a null entry and value, so that no MainFramePos is left from this run and the
    // check after each print run is meaningful.
    Profile::WriteProfileString("Settings", nullptr, nullptr);
    const CString path(QFile::encodeName(file).constData());
    const QString toDefault = m_data.filePath("default.pdf");
    const QString toNamed = m_data.filePath("named.pdf");
    struct Case
    {
        std::vector<CString> args;
        bool hasPrinter;
        int exitCode;
        const char* message; // null: none
        QString output;      // the PDF the job writes, if any
    };
    // /p prints to the default printer, whose PDF is toDefault; /pt with an output path prints
    // there even with no default printer; /p with no printer and /pt with an unknown printer both
    // exit with 1 and the no-printer message.
    const Case cases[] = {
        {{"/p", path}, true, 0, nullptr, toDefault},
        {{"/pt", path, CString(QFile::encodeName(toNamed).constData())}, false, 0, nullptr, toNamed},
        {{"/p", path}, false, 1, "印刷できるプリンタがありません。", {}},
        {{"/pt", path, "no-such-printer"}, true, 1, "印刷できるプリンタがありません。", {}},
    };
    for (const Case& c : cases) {
        const std::string name = c.args[0].GetString();
        MessageScript script;
        TestZivraApp app(c.args, c.hasPrinter, toDefault);
        // Run goes through the whole start-up and shutdown and returns the exit code.
        EXPECT_EQ(app.Run(), c.exitCode) << name;
        EXPECT_EQ(script.Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << name;
        if (!c.output.isEmpty()) {
            EXPECT_TRUE(QFile::exists(c.output)) << name;
            // Removed, so the next case has to write its own output.
            QFile::remove(c.output);
        }
        EXPECT_FALSE(Profile::HasProfileEntry("Settings", "MainFramePos")) << name; // never shown
    }
}

// Each switch runs as a whole Run that exits with 0.
TEST_F(StartUp, RegisterAndUnregisterAddAndRemoveTheDesktopEntryTheIconAndTheMimeType)
{
    {
        TestZivraApp app({"--register"});
        EXPECT_EQ(app.Run(), 0);
    }
    // Relative to the data home, in the form FilesUnder returns.
    const QStringList ours{"/applications/zivra.desktop", "/icons/hicolor/64x64/apps/zivra.png",
                           "/mime/packages/zivra.xml"};
    const QStringList registered = StartUpTestImpl::FilesUnder(m_data.path());
    for (const QString& file : ours)
        EXPECT_TRUE(registered.contains(file)) << file.toStdString();
    // The cache can only be refreshed when update-mime-database is on the PATH.
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        EXPECT_TRUE(registered.contains("/mime/mime.cache")); // the desktop's cache was refreshed
    }
    QFile desktop(ShellRegistration::DesktopEntryPath());
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    EXPECT_TRUE(entry.contains("MimeType=application/x-zivra;"));
    // The executable path is quoted, and the opened file is passed as %f.
    EXPECT_TRUE(entry.contains("Exec=\"" + QFile::encodeName(QCoreApplication::applicationFilePath()) + "\" %f"));
    EXPECT_TRUE(entry.contains("Icon=zivra\n"));
    EXPECT_TRUE(entry.contains(QStringLiteral("Comment[ja]=構造図エディタ\n").toUtf8()));
    EXPECT_FALSE(QImage(ShellRegistration::IconPath()).isNull());
    QFile mime(ShellRegistration::MimeTypePath());
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    const QByteArray info = mime.readAll();
    EXPECT_TRUE(info.contains("<glob pattern=\"*.zvr\"/>"));
    EXPECT_FALSE(info.contains("<magic")); // the compound-file signature is every OLE2 file's

    {
        TestZivraApp app({"/Unregserver"});
        EXPECT_EQ(app.Run(), 0);
    }
    // After unregistering, none of the three files remains; other files under the data home may
    // stay.
    for (const QString& file : StartUpTestImpl::FilesUnder(m_data.path()))
        EXPECT_FALSE(ours.contains(file)) << file.toStdString();
}

// The first command is 510 characters: 7 for the opening, 500 a's and 3 for the closing; it is
// accepted, while 520 is refused.
TEST_F(StartUp, TheRunningInstanceTakesCommandsUpToTheLengthLimit)
{
    TestZivraApp app;
    ASSERT_TRUE(app.InitInstance());
    MessageScript script; // an accepted request goes on to open its (missing) file
    // The client runs in another thread because each Send waits for an answer that the running
    // instance gives only while the main thread processes events.
    std::atomic<int> done{0};
    // longAcked starts as true and shortAcked as false, so a Send that never ran fails the
    // expectations; join makes both writes visible here.
    bool shortAcked = false, longAcked = true;
    std::thread client([&] {
        const SingleInstance channel;
        shortAcked = channel.Send(QStringLiteral("[open(\"%1\")]").arg(QString(500, 'a')));
        longAcked = channel.Send(QStringLiteral("[open(\"%1\")]").arg(QString(510, 'a'))); // 520 characters
        done = 1;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    client.join();
    EXPECT_TRUE(shortAcked);
    EXPECT_FALSE(longAcked);
    // Lets the accepted request try to open its missing file before shutdown; the script collects
    // that message.
    QCoreApplication::processEvents();
    CloseAndExit(app);
}

TEST_F(StartUp, ASecondStartWithAFileHandsItToTheRunningInstance)
{
    std::atomic<bool> listening{false};
    std::atomic<bool> stop{false};
    QString received;
    // The running instance listens in a thread of its own, with an event loop.
    std::unique_ptr<QThread> running(QThread::create([&] {
        SingleInstance instance;
        // Records the command, accepts it and asks the loop to stop.
        listening = instance.Listen([&](const QString& command) {
            received = command;
            stop = true;
            return true;
        });
        QEventLoop loop;
        QTimer poll;
        // Polls every 5 ms, since the loop has no other way to learn that stop was set from
        // another thread.
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (stop)
                loop.quit();
        });
        poll.start(5);
        // If Listen failed, the loop is skipped and stop is set, so the main thread's wait below
        // still ends.
        if (listening)
            loop.exec();
        else
            stop = true;
    }));
    running->start();
    // Waits until the listener is ready or has failed.
    while (!listening && !stop)
        std::this_thread::yield();

    const QString file = m_data.filePath("diagram.zvr");
    TestZivraApp second({CString(QFile::encodeName(file).constData())});
    // The second start hands the file over, exits with 0 and never creates a frame.
    EXPECT_EQ(second.Run(), 0);
    EXPECT_EQ(second.GetMainFrame(), nullptr);
    // Ends the loop even if no command arrived, so wait returns.
    stop = true;
    running->wait();
    EXPECT_EQ(received, QStringLiteral("[open(\"%1\")]").arg(file));
}

TEST_F(StartUp, TheOwnOpenDialogStartsInTheRecentFolderUntilItFirstEndsWithOk)
{
    // The dialog's starting folder comes from the folder of the first recent file.
    Profile::WriteProfileString("Recent File List", "File1", "/srv/diagrams/a.zvr");
    TestZivraApp app;
    ASSERT_TRUE(app.InitInstance());
    std::vector<CString> folders;
    int answer = IDCANCEL;
    CFileDialog::SetHook([&](CFileDialog& dialog) {
        folders.push_back(dialog.m_strInitialDir);
        EXPECT_EQ(dialog.m_dwFlags, OFN_FILEMUSTEXIST); // the read-only box shows
        EXPECT_EQ(Utf8(dialog.m_strTitle), "開く");
        EXPECT_EQ(dialog.m_nFilterIndex, 1);
        EXPECT_EQ(dialog.m_strDefExt, "zvr");
        EXPECT_EQ(dialog.m_filters.size(), 2u);
        if (dialog.m_filters.size() == 2) {
            EXPECT_EQ(Utf8(dialog.m_filters[0].first), "Zivra ﾌｧｲﾙ (*.zvr)");
            EXPECT_EQ(dialog.m_filters[0].second, "*.zvr");
            EXPECT_EQ(Utf8(dialog.m_filters[1].first), "すべてのファイル (*.*)");
        }
        // Every call picks a file that does not exist and ticks the read-only box.
        dialog.m_strFileName = "/nowhere/b.zvr";
        dialog.m_dwFlags |= OFN_READONLY;
        return answer;
    });
    MessageScript script;
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    answer = IDOK;
    app.GetMainFrame()->SendMessage(WM_COMMAND,
                                    ID_FILE_OPEN); // the open fails with a message; the dialog counts as used
    EXPECT_FALSE(app.GetOpenReadOnlyRequest());    // never left for a later open
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    CFileDialog::SetHook(nullptr);
    // The cancelled call and the OK call both start in /srv/diagrams; the OK ended the dialog, so
    // the third call gets an empty starting folder even though the open failed.
    EXPECT_EQ(folders, (std::vector<CString>{"/srv/diagrams", "/srv/diagrams", ""}));

    CString name;
    BOOL readOnly = FALSE;
    CFileDialog::SetHook([](CFileDialog& dialog) {
        dialog.m_dwFlags |= OFN_READONLY;
        return IDOK;
    });
    // PromptFileName reports through its last argument whether the read-only box was ticked.
    EXPECT_TRUE(app.PromptFileName(name, AFX_IDS_OPENFILE, OFN_FILEMUSTEXIST, TRUE, nullptr, &readOnly));
    EXPECT_TRUE(readOnly);
    CFileDialog::SetHook(nullptr);
    CloseAndExit(app);
}

// No fixture and no start-up: ApplyPaperSetting acts directly on the application's printer.
TEST(PaperSetting, PaperIdsSetSizeAndOrientation)
{
    const struct
    {
        WORD id;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
    } cases[] = {
        // clang-format off
        {1, QPageSize::A4, QPageLayout::Portrait},     {2, QPageSize::A4, QPageLayout::Landscape},
        {3, QPageSize::A3, QPageLayout::Portrait},     {4, QPageSize::A3, QPageLayout::Landscape},
        {5, QPageSize::JisB5, QPageLayout::Portrait},  {6, QPageSize::JisB5, QPageLayout::Landscape},
        {7, QPageSize::JisB4, QPageLayout::Portrait},  {8, QPageSize::JisB4, QPageLayout::Landscape},
        {0, QPageSize::Letter, QPageLayout::Portrait}, {9, QPageSize::Letter, QPageLayout::Portrait},
        // clang-format on
    };
    // IDs 1 to 8 give four sizes, odd for portrait and even for landscape; 0 and 9 still succeed
    // but give Letter portrait.
    for (const auto& c : cases) {
        TestZivraApp app; // a fresh Letter portrait printer each time
        EXPECT_TRUE(app.ApplyPaperSetting(c.id));
        const QPageLayout layout = app.GetPrinter()->pageLayout();
        EXPECT_EQ(layout.pageSize().id(), c.size) << c.id;
        EXPECT_EQ(layout.orientation(), c.orientation) << c.id;
    }
    TestZivraApp noPrinter({}, false);
    // With no printer there is nothing to set, so the call returns false.
    EXPECT_FALSE(noPrinter.ApplyPaperSetting(1));
}
