// The editor as a user runs it: the application started without arguments or printer, its main
// window shown, and documents opened as ﾌｧｲﾙ > 新規作成 opens them, through the document template,
// each in its child frame with its view. A document then asks its active view what is selected,
// and commands find their document through the main window. The program's profile and socket
// directories must be private to the benchmark (see UsePrivateEditorDirectories).
#pragma once

#include "platform/profile/Profile.h"
#include "platform/ui/FrameworkIds.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "shell/ZivraApp.h"
#include "view/ZivraView.h"

#include <QApplication>
#include <QByteArray>
#include <QPrinter>
#include <QTemporaryDir>

#include <memory>

class BenchEditor
{
public:
    BenchEditor()
    {
        m_started = m_app.InitInstance();
        CSplashWnd::EnableSplashScreen(FALSE);
        QApplication::processEvents(); // the window's first layout and paint
    }
    ~BenchEditor()
    {
        if (!m_started)
            return;
        m_app.CloseAllDocuments(FALSE);
        Frame().SendMessage(WM_CLOSE);
        m_app.ExitInstance();
        QApplication::processEvents();
    }
    BenchEditor(const BenchEditor&) = delete;
    BenchEditor& operator=(const BenchEditor&) = delete;

    bool Started() const { return m_started; }
    CMainFrame& Frame() const { return *m_app.GetMainFrame(); }

    // A new empty document, active in its child frame: its view.
    CZivraView& NewDocument()
    {
        Frame().SendMessage(WM_COMMAND, ID_FILE_NEW);
        return *static_cast<CZivraView*>(m_app.GetActiveBaseView());
    }

private:
    class PlainStart : public CZivraApp
    {
    protected:
        void ParseStartCommandLine(CCommandLineInfo& info) override { info.ParseArguments({}); }
        std::unique_ptr<QPrinter> CreateDefaultPrinter() override { return nullptr; }
    };

    PlainStart m_app;
    bool m_started = false;
};

// A profile and a socket directory of the benchmark's own, for as long as it lives: the editor
// neither reads a user's settings nor hands its start to an editor that runs. Made before the Qt
// application.
class UsePrivateEditorDirectories
{
public:
    UsePrivateEditorDirectories() { qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8()); }
    // Once the Qt application exists.
    void UseProfile() { Profile::SetDirectory(m_profile.path()); }

private:
    QTemporaryDir m_runtime, m_profile;
};
