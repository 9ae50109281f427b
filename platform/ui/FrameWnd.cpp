/*
 * Builds the framework's frame window over a QMainWindow. LoadFrame attaches the widget, builds
 * the menu bar and shortcuts from the resource with the frame's id, then runs OnCreate, which
 * makes the view from the create context. Each command is one QAction per id, kept by the
 * outermost frame (CommandFrame), so menus, shortcuts and bars of nested frames share it. Its
 * trigger sends WM_COMMAND, which OnCmdMsg routes to the active view, then this frame's map, then
 * the application for a frame with no parent frame. Menus refresh their items through CActionCmdUI
 * just before they show, and OnDestroy drops the bars, actions and menu sets.
 */
#include "platform/ui/FrameWnd.h"

#include "platform/afx/MessageSink.h"
#include "platform/afx/StringTable.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Document.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <QAction>
#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QThread>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

namespace FrameWndImpl {

// The frame's main window: the bars' context menu is the frame's own (PreTranslateMessage).
class FrameMainWindow : public QMainWindow
{
public:
    using QMainWindow::QMainWindow;
    // Returning null means QMainWindow offers no menu of its own on a right click over tool bars
    // or dock areas.
    QMenu* createPopupMenu() override { return nullptr; }
};

// Any id other than bottom, left or right, the top id included, maps to the top area.
Qt::ToolBarArea AreaOfDockBar(UINT dockBarId)
{
    switch (dockBarId) {
    case AFX_IDW_DOCKBAR_BOTTOM: return Qt::BottomToolBarArea;
    case AFX_IDW_DOCKBAR_LEFT: return Qt::LeftToolBarArea;
    case AFX_IDW_DOCKBAR_RIGHT: return Qt::RightToolBarArea;
    default: return Qt::TopToolBarArea;
    }
}

} // namespace FrameWndImpl

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

// Bar ids from the tool bar through the status bar toggle and check their own bar, and all four
// help commands share one handler; anything else falls through to CWnd's map as the base.
const MessageMap* CFrameWnd::GetMessageMap() const
{
    static const MessageMap map{CWnd::GetMessageMap(),
                                {
                                    MapCommandEx(AFX_IDW_TOOLBAR, AFX_IDW_STATUS_BAR, &CFrameWnd::OnBarCheck),
                                    MapUpdateRange(AFX_IDW_TOOLBAR, AFX_IDW_STATUS_BAR,
                                                   &CFrameWnd::OnUpdateControlBarMenu),
                                    MapCommand(ID_HELP, &CFrameWnd::OnHelp),
                                    MapCommand(ID_HELP_FINDER, &CFrameWnd::OnHelp),
                                    MapCommand(ID_DEFAULT_HELP, &CFrameWnd::OnHelp),
                                    MapCommand(ID_CONTEXT_HELP, &CFrameWnd::OnHelp),
                                }};
    return &map;
}

QWidget* CFrameWnd::CreateFrameWidget(CWnd* parent)
{
    // A window with a parent becomes a child of the parent's widget and is not fitted. A
    // parentless one is fitted with the assumed frame because it has never been shown. For
    // example, on a 1366 x 728 area at the window's position, the height shrinks to 728 - 40 - 8 =
    // 680 and the width of 1024 stays.
    auto* window = new FrameWndImpl::FrameMainWindow(parent ? parent->GetSafeHwnd() : nullptr);
    // A 1024 x 768 client area, less where the screen has no room for it with the frame.
    QSize size(1024, 768);
    if (!parent)
        size = ScreenFit::FitClient(QRect(window->pos(), size), ScreenFit::kUnknownFrame,
                                    ScreenFit::AvailableAreaAt(window->pos()))
                   .size();
    window->resize(size);
    return window;
}

QMainWindow* CFrameWnd::GetMainWindowWidget() const
{
    return qobject_cast<QMainWindow*>(GetSafeHwnd());
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    // A frame loads once; a second call on an attached window fails and leaves it as it is.
    if (IsWindow())
        return FALSE;
    m_nIDResource = resourceId;
    // The string may hold several newline-separated fields; only the first is the title, and an
    // empty one falls back to the application's title.
    m_strTitle = LoadStringResource(resourceId);
    const int newline = m_strTitle.Find('\n');
    if (newline >= 0)
        m_strTitle = m_strTitle.Left(newline);
    if (m_strTitle.IsEmpty())
        m_strTitle = LoadStringResource(AFX_IDS_APP_TITLE);
    Attach(CreateFrameWidget(parent), TRUE);
    // Menus and accelerators are built only when a menu resource with this id exists and the
    // widget really is a QMainWindow.
    if (GetMainWindowWidget() && FindMenuResource(resourceId)) {
        BuildMenuBar(resourceId);
        LoadAccelTable(resourceId);
    }
    if (OnCreate(context) == -1) {
        // The window goes; the object stays its creator's to delete.
        delete Detach();
        return FALSE;
    }
    // FWS_ADDTOTITLE decides whether the active document's title is appended.
    OnUpdateFrameTitle((style & FWS_ADDTOTITLE) != 0);
    return TRUE;
}

int CFrameWnd::OnCreate(CCreateContext* context)
{
    // -1 is the failure value that LoadFrame checks.
    return OnCreateClient(context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(CCreateContext* context)
{
    // A context without a view class gives a frame with no view, and that counts as success.
    if (context && context->m_pNewViewClass)
        return CreateView(context) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    // The view is made from its class's runtime information. An object that is not a CView, or a
    // view whose Create fails, is deleted here, so on null the caller owns nothing.
    CObject* object = context->m_pNewViewClass->CreateObject();
    auto* view = DYNAMIC_DOWNCAST(CView, object);
    if (!view) {
        delete object;
        return nullptr;
    }
    if (!view->Create(this, id, context)) {
        delete view;
        return nullptr;
    }
    return view;
}

CFrameWnd* CFrameWnd::CommandFrame()
{
    // Commands of nested frames belong to the outermost frame; a frame with no frame above it uses
    // itself.
    CFrameWnd* top = GetTopLevelFrame();
    return top ? top : this;
}

QAction* CFrameWnd::GetCommandAction(UINT id)
{
    // Actions are cached per id in the owning frame, so a second call returns the same action and
    // every menu item, shortcut and button of a command stays in step. The new action is parented
    // to and added to the frame's widget, so its shortcut works while no menu is open.
    CFrameWnd* owner = CommandFrame();
    if (owner != this)
        return owner->GetCommandAction(id);
    auto it = m_actions.find(id);
    if (it != m_actions.end())
        return it->second;
    QWidget* widget = GetSafeHwnd();
    auto* action = new QAction(CommandTip(id), widget);
    action->setData(id);
    action->setIcon(LoadCommandIcon(id));
    action->setToolTip(CommandTip(id));
    // Triggering sends WM_COMMAND, which passes OnCommand's enable check before any handler runs;
    // hovering puts the command's prompt on the status bar.
    QObject::connect(action, &QAction::triggered, action, [this, id] { SendMessage(WM_COMMAND, id, 0); });
    QObject::connect(action, &QAction::hovered, action, [this, id] { ShowCommandPrompt(id); });
    if (widget)
        widget->addAction(action);
    m_actions[id] = action;
    return action;
}

// Recursive: nested popups get their own refresh when shown, and a command item relabels the
// shared action with this item's text.
void CFrameWnd::FillMenu(QMenu* menu, const std::vector<MenuItemResource>& items)
{
    for (const MenuItemResource& item : items) {
        if (item.separator) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            QMenu* sub = menu->addMenu(item.text);
            FillMenu(sub, item.items);
            QObject::connect(sub, &QMenu::aboutToShow, sub, [this, sub] { OnMenuAboutToShow(sub); });
        } else {
            QAction* action = GetCommandAction(item.id);
            action->setText(item.text);
            menu->addAction(action);
        }
    }
}

// The command actions are shared by every menu resource: they take back this resource's labels.
void CFrameWnd::ApplyMenuTexts(const std::vector<MenuItemResource>& items)
{
    for (const MenuItemResource& item : items) {
        if (item.IsPopup())
            ApplyMenuTexts(item.items);
        else if (!item.separator)
            GetCommandAction(item.id)->setText(item.text);
    }
}

void CFrameWnd::BuildMenuBar(UINT menuId)
{
    // The bar belongs to the command frame's window, so a nested frame's resource replaces the top
    // frame's menus. Menu sets are kept per menu id in m_menuSets.
    QMainWindow* window = CommandFrame()->GetMainWindowWidget();
    const std::vector<MenuItemResource>* items = FindMenuResource(menuId);
    if (!window || !items)
        return;
    QMenuBar* bar = window->menuBar();
    bar->clear();
    // A command chosen in one of these menus can swap the menu bar (a new document, or closing the
    // last one) while that menu is still handling the key or click, and may run the event loop
    // before it returns (an import's progress): so no menu is deleted, each set is made once and
    // shown again when its resource comes back.
    std::vector<QMenu*>& menus = m_menuSets[menuId];
    // The first time an id is seen its menus are built. Later, ApplyMenuTexts restores this
    // resource's labels, because another resource may have relabelled the shared actions since.
    if (menus.empty())
        menus = MakeMenus(*items, bar);
    else
        ApplyMenuTexts(*items);
    for (QMenu* menu : menus)
        bar->addMenu(menu);
}

// Only top-level popup items become bar menus, and a command item at the top level is skipped.
// Each menu is parented to the bar, refreshes its items before it shows, and puts the idle message
// back on the status bar when it hides.
std::vector<QMenu*> CFrameWnd::MakeMenus(const std::vector<MenuItemResource>& items, QMenuBar* bar)
{
    std::vector<QMenu*> menus;
    for (const MenuItemResource& item : items) {
        if (!item.IsPopup())
            continue;
        auto* menu = new QMenu(item.text, bar);
        FillMenu(menu, item.items);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { OnMenuAboutToShow(menu); });
        QObject::connect(menu, &QMenu::aboutToHide, menu, [this] { SetMessageText(AFX_IDS_IDLEMESSAGE); });
        menus.push_back(menu);
    }
    return menus;
}

void CFrameWnd::LoadAccelTable(UINT tableId)
{
    // Keys are gathered per command first so that a command with several accelerators keeps all of
    // them. setShortcuts replaces the list, so setting it once per entry would leave only the last
    // key.
    std::map<UINT, QList<QKeySequence>> keys;
    for (const AcceleratorResource& accel : LoadAcceleratorResource(tableId))
        keys[accel.id].push_back(accel.key);
    for (const auto& [id, list] : keys)
        GetCommandAction(id)->setShortcuts(list);
}

void CFrameWnd::OnMenuAboutToShow(QMenu* menu)
{
    UpdateMenuCmdUI(menu);
}

void CFrameWnd::UpdateMenuCmdUI(QMenu* menu)
{
    // Separators and submenu entries are skipped; a submenu refreshes itself when it shows. Index
    // and count give each item's place among all the menu's actions, and every update is routed
    // from the command frame with m_bAutoMenuEnable.
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction* action = actions[i];
        if (action->isSeparator() || action->menu())
            continue;
        CActionCmdUI state(action);
        state.m_nID = action->data().toUInt();
        state.m_nIndex = UINT(i);
        state.m_nIndexMax = UINT(actions.size());
        state.DoUpdate(CommandFrame(), m_bAutoMenuEnable);
    }
}

void CFrameWnd::ShowCommandPrompt(UINT id)
{
    // A command with no prompt shows the idle message instead.
    SetMessageText(CommandPrompt(id).isEmpty() ? LoadStringResource(AFX_IDS_IDLEMESSAGE)
                                               : FromQString(CommandPrompt(id)));
}

void CFrameWnd::UpdateMenuCmdUI(CMenu* menu)
{
    // A CMenu that has no Qt menu is left alone.
    if (QMenu* qmenu = menu->GetSafeHmenu())
        UpdatePopupCmdUI(qmenu);
}

void CFrameWnd::UpdatePopupCmdUI(QMenu* menu)
{
    UpdateMenuCmdUI(menu);
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            UpdatePopupCmdUI(action->menu());
        } else if (!action->isSeparator()) {
            // A tracked popup lives only while it is shown: its items show their prompts here.
            static const char* const kPromptConnected = "zivraPromptConnected";
            // The property marks an action whose hovered signal is already connected. Without it,
            // each refresh of the same popup would add another connection.
            if (action->property(kPromptConnected).toBool())
                continue;
            const UINT id = action->data().toUInt();
            QObject::connect(action, &QAction::hovered, action, [this, id] { ShowCommandPrompt(id); });
            action->setProperty(kPromptConnected, true);
        }
    }
}

void CFrameWnd::UpdateControlBarsCmdUI()
{
    // Bars shown in the frame, even while the frame itself is not on screen yet.
    for (CControlBar* bar : m_controlBars)
        if (bar->GetSafeHwnd() && !bar->GetSafeHwnd()->isHidden())
            bar->OnUpdateCmdUI(this, TRUE);
}

// The frame translates no message: it returns FALSE for all of them.
BOOL CFrameWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    // Setting the same view again does nothing. m_pViewActive is updated before either call, so
    // both handlers already see the new view. The old view is deactivated before the new one is
    // activated, and both calls happen only when notify is set.
    CView* old = m_pViewActive;
    if (old == view)
        return;
    m_pViewActive = view;
    if (notify && old)
        old->OnActivateView(FALSE, view, old);
    if (notify && view)
        view->OnActivateView(TRUE, view, old);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::SetMessageText(LPCTSTR text)
{
    // Text goes to pane 0 of the command frame's status bar. If there is no bar with that id, or
    // it is not a CStatusBar, nothing happens.
    if (auto* bar = DYNAMIC_DOWNCAST(CStatusBar, CommandFrame()->GetControlBar(AFX_IDW_STATUS_BAR)))
        bar->SetPaneText(0, text);
}

void CFrameWnd::SetMessageText(UINT stringId)
{
    SetMessageText(LoadStringResource(stringId));
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const
{
    // Returns the first registered bar with the control id, or null if none has it.
    for (CControlBar* bar : m_controlBars)
        if (UINT(bar->GetDlgCtrlID()) == id)
            return bar;
    return nullptr;
}

void CFrameWnd::AddControlBar(CControlBar* bar)
{
    m_controlBars.push_back(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar)
{
    // Removes every entry for the bar; a bar that is not registered is ignored.
    std::erase(m_controlBars, bar);
}

// The third argument is ignored, and a bar without a widget stays as it is.
void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL)
{
    if (bar && bar->GetSafeHwnd())
        bar->GetSafeHwnd()->setVisible(show);
}

// Nothing to set up: a QMainWindow takes tool bars in any area.
void CFrameWnd::EnableDocking(DWORD) {}

// Only bars whose widget is a QToolBar dock, and only in a frame that is a QMainWindow. Visibility
// is read before removeToolBar, which hides the bar, and is restored after the bar is added again.
void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId, LPCRECT rect)
{
    QMainWindow* window = GetMainWindowWidget();
    auto* toolBar = bar ? qobject_cast<QToolBar*>(bar->GetSafeHwnd()) : nullptr;
    if (!window || !toolBar)
        return;
    const Qt::ToolBarArea area = FrameWndImpl::AreaOfDockBar(dockBarId);
    const bool visible = toolBar->isVisibleTo(window);
    window->removeToolBar(toolBar);
    // Without a rectangle the bar starts a row of its own; with one it joins the last row.
    bool areaUsed = false;
    // Example: two bars docked at the top with no rectangle. The first finds no visible bar there
    // and gets no break; the second finds the first and starts a row of its own.
    for (QToolBar* other : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (other != toolBar && window->toolBarArea(other) == area && other->isVisibleTo(window))
            areaUsed = true;
    if (!rect && areaUsed)
        window->addToolBarBreak(area);
    window->addToolBar(area, toolBar);
    toolBar->setVisible(visible);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Only asks the layout to recompute; the argument is ignored.
    if (QWidget* w = GetSafeHwnd())
        w->updateGeometry();
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // -1 means a plain show.
    ShowWindow(nCmdShow == -1 ? int(SW_SHOW) : nCmdShow);
    if (QWidget* w = GetSafeHwnd()) {
        w->raise();
        w->activateWindow();
    }
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL makeVisible)
{
    // The active view gets its initial update before the title is built from its document.
    if (m_pViewActive)
        m_pViewActive->OnInitialUpdate();
    OnUpdateFrameTitle(TRUE);
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    CDocument* doc = GetActiveDocument();
    CString title = m_strTitle;
    // Example: the frame title "App" with the document "a.txt" gives "App - a.txt"; an empty frame
    // title gives just "a.txt".
    if (addToTitle && doc)
        title = title.IsEmpty() ? doc->GetTitle() : title + " - " + doc->GetTitle();
    SetWindowText(title);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Route order: active view, then this frame's own map, then the application.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Only a frame with no parent frame passes a command on to the application.
    if (!GetParentFrame())
        if (CWinApp* app = AfxGetApp(); app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    return FALSE;
}

BOOL CFrameWnd::OnBarCheck(UINT id)
{
    // Toggles the bar with that id; it returns FALSE when no bar in this frame has the id.
    CControlBar* bar = GetControlBar(id);
    if (!bar)
        return FALSE;
    ShowControlBar(bar, !bar->IsWindowVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* cmdUI)
{
    // An id with no bar here lets routing continue, so a later handler decides the item's state.
    if (CControlBar* bar = GetControlBar(cmdUI->m_nID))
        cmdUI->SetCheck(bar->IsWindowVisible());
    else
        cmdUI->ContinueRouting();
}

void CFrameWnd::OnHelp()
{
    AfxMessageBox(AFX_IDS_NO_HELP, MB_OK | MB_ICONINFORMATION);
}

void CFrameWnd::OnClose()
{
    // Closing the main frame first asks for every modified document to be saved. A refusal keeps
    // everything open; otherwise all documents close and the frame is destroyed.
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        DestroyWindow();
        return;
    }
    // For any other frame, the document may refuse the close. A document's last frame closes the
    // document instead of the window being destroyed here.
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this))
        return;
    if (doc && doc->CountFrames() <= 1) {
        doc->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // The bars are destroyed and the lists emptied. The maps only drop their pointers: the actions
    // are children of the frame's widget, and the menus are children of its menu bar.
    for (CControlBar* bar : m_controlBars)
        bar->DestroyWindow();
    m_controlBars.clear();
    m_actions.clear();
    m_menuSets.clear();
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        // Ends the event loop without quit()'s closing of every window: this one is being
        // destroyed already and must not hear a second close. Without a running loop there is
        // nothing to end, and an exit asked for then would end the next modal loop at once.
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    }
}

void CFrameWnd::PostNcDestroy()
{
    // Runs last in EndWindow. The frame deletes itself, so it must be heap-allocated and must not
    // be touched after DestroyWindow.
    delete this;
}
