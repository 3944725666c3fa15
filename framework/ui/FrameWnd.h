// CFrameWnd: the main window with its menu, bars and views. Commands are routed to the active
// view (and its document) first, then to the frame, then to the application. At idle time the
// bars ask the command handlers for their state.
#pragma once

#include <memory>

#include "framework/ui/Menu.h"
#include "framework/ui/Wnd.h"

class CView;
class CDocument;
class CDocTemplate;
class CControlBar;

struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

enum : DWORD { FWS_ADDTOTITLE = 0x00008000, FWS_PREFIXTITLE = 0x00004000 };
enum : UINT { WM_INITIALUPDATE = 0x0364 };

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;
    ~CFrameWnd() override;

    // Creates the frame with the menu, accelerators and title of a resource id.
    virtual BOOL LoadFrame(UINT idResource, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();
    void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);

    void SetTitle(LPCTSTR title) { m_strTitle = title; }
    CString GetTitle() const { return m_strTitle; }
    virtual void OnUpdateFrameTitle(BOOL addToTitle);

    virtual void RecalcLayout(BOOL notify = TRUE);
    void EnableDocking(DWORD style) { m_dwDockStyle = style; }
    void DockControlBar(CControlBar* bar, UINT = 0, LPCRECT = nullptr);
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    // The message line: pane 0 of the status bar.
    void SetMessageText(LPCTSTR text);
    // The prompt of a command on the message line (WM_SETMESSAGESTRING).
    void SetMessageText(UINT nID);
    // A command's prompt: the part of its string before "\n"; empty when it has none.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    CWnd* GetMessageBar();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // A command (not a control's notification) first gives the message line back its idle
    // prompt, as a closing menu does: what the last command left there is gone once the user
    // goes on.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // The idle update of the bars' panes and buttons.
    void OnIdleUpdateCmdUI();
    CAcceleratorTable* GetAcceleratorTable() { return &m_accel; }

    UINT m_nIDHelp = 0;
    // A frame made with new deletes itself when its window is destroyed.
    BOOL m_bAutoDelete = TRUE;

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnClose();
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    // The highlighted menu item's prompt on the message line, the idle prompt once the menu
    // closes.
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    // wParam: the string id whose prompt pane 0 shows; a command without a prompt, and
    // AFX_IDS_IDLEMESSAGE, give the idle prompt.
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    void OnDropFiles(HDROP drop);
    void PostNcDestroy() override;

    CView* m_pViewActive = nullptr;
    CString m_strTitle;
    std::unique_ptr<CMenu> m_menu;
    CAcceleratorTable m_accel;
    DWORD m_dwDockStyle = 0;
    UINT m_nIDResource = 0;

    DECLARE_MESSAGE_MAP()
};

// The files a user dropped on a window (WM_DROPFILES): DragQueryFile(drop, 0xFFFFFFFF, ...)
// gives their count.
UINT DragQueryFile(HDROP drop, UINT index, LPTSTR buffer, UINT size);
void DragFinish(HDROP drop);
// Builds the drop a backend hands to WM_DROPFILES; DragFinish frees it.
HDROP AfxMakeDrop(const std::vector<CString>& files);
