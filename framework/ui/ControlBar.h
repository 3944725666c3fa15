// Control bars laid along an edge of their parent: the status bar and the toolbar. A parent
// lays them out with RepositionBars; their panes and buttons follow the command handlers'
// update state at idle time (OnUpdateCmdUI).
#pragma once

#include <vector>

#include "framework/ui/Wnd.h"

class CFrameWnd;

enum : UINT { SBPS_NORMAL = 0x0000, SBPS_NOBORDERS = 0x0100, SBPS_POPOUT = 0x0200, SBPS_OWNERDRAW = 0x1000,
              SBPS_DISABLED = 0x04000000, SBPS_STRETCH = 0x0800 };
enum : DWORD { CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM, CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP };
enum : DWORD { TBSTYLE_FLAT = 0x0800, TBSTYLE_TRANSPARENT = 0x8000 };

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style) { m_dwStyle = style; }
    // Docking is placement only: a docked bar sits along its edge.
    void EnableDocking(DWORD style) { m_dwDockStyle = style; }
    DWORD m_dwDockStyle = 0;
    // Height (or width) the bar takes along its edge.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override = 0;

protected:
    // With CBRS_FLYBY the frame's message line shows the prompt of the command under the
    // mouse (nHit, a command id) and the idle prompt once the mouse has left it (nHit -1).
    void SetStatusText(INT_PTR nHit);

    DWORD m_dwStyle = 0;
    INT_PTR m_nHitLast = -1;
};

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT id = AFX_IDW_STATUS_BAR);
    // Panes by command id; ID_SEPARATOR makes a pane without a string. A pane's text and width
    // come from the string of its id.
    BOOL SetIndicators(const UINT* ids, int count);
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    UINT GetPaneStyle(int index) const;
    void SetPaneStyle(int index, UINT style);
    BOOL SetPaneText(int index, LPCTSTR text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    int GetCount() const { return IsWindow() ? (int)m_hWnd->items.size() : 0; }
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
};

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
    // Buttons from the toolbar resource; their tool tips are the second line of each command's string.
    BOOL LoadToolBar(UINT id);
    int GetCount() const { return (int)m_buttons.size(); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    BOOL IsButtonEnabled(int index) const;
    CString GetButtonToolTip(int index) const;
    // A button's place in the bar's client area: buttons and separators side by side from
    // the left edge, a separator kSeparatorWidth wide.
    void GetItemRect(int index, LPRECT rect) const;
    // The index of the button (not a separator) at a point of the client area, or -1.
    int HitTest(CPoint point) const;
    CString GetImageName() const { return m_image; }
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

    static constexpr int kSeparatorWidth = 8;

protected:
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

private:
    struct Button {
        UINT id;
        BOOL enabled;
        int check;
    };
    std::vector<Button> m_buttons;
    CSize m_sizeButton{23, 22};
    CString m_image;
};
