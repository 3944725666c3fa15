// Message maps: each class that handles messages has a table from message, control id and
// notification code to a member function, chained to its base class's table. The entries hold
// small adapters that unpack wParam/lParam into the handler's own parameters, so every entry is
// checked by the compiler against the handler it names.
#pragma once

#include "framework/ui/Object.h"
#include "framework/ui/WinTypes.h"
#include "framework/core/String.h"

class CCmdTarget;
class CCmdUI;

typedef LRESULT (*AFX_PMSG)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message, or WM_COMMAND / WM_NOTIFY for command and notify entries
    UINT nCode;     // notification code (WM_COMMAND high word or NMHDR code)
    UINT nID;       // first control or command id
    UINT nLastID;   // last id of a range
    AFX_PMSG pfn;   // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The code of an ON_UPDATE_COMMAND_UI entry: commands asking whether they are enabled.
enum : UINT { CN_COMMAND = 0, CN_UPDATE_COMMAND_UI = (UINT)-1 };

#define DECLARE_MESSAGE_MAP()                                        \
protected:                                                           \
    static const AFX_MSGMAP* GetThisMessageMap();                    \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                 \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                            \
    {                                                                          \
        using ThisClass [[maybe_unused]] = theClass;                           \
        typedef baseClass TheBaseClass;                                        \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                      \
        { 0, 0, 0, 0, nullptr } };                                             \
        static const AFX_MSGMAP messageMap = { &TheBaseClass::GetThisMessageMap, &_messageEntries[0] }; \
        return &messageMap;                                                    \
    }

#define AFX_THIS(t) static_cast<ThisClass*>(t)

// Commands and control notifications.
#define ON_COMMAND(id, fn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { AFX_THIS(t)->fn(); return 0; } },
#define ON_COMMAND_RANGE(id, idLast, fn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), [](CCmdTarget* t, WPARAM w, LPARAM) -> LRESULT { AFX_THIS(t)->fn((UINT)w); return 0; } },
#define ON_COMMAND_EX(id, fn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), [](CCmdTarget* t, WPARAM w, LPARAM) -> LRESULT { return AFX_THIS(t)->fn((UINT)w) ? 1 : -1; } },
#define ON_COMMAND_EX_RANGE(id, idLast, fn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), [](CCmdTarget* t, WPARAM w, LPARAM) -> LRESULT { return AFX_THIS(t)->fn((UINT)w) ? 1 : -1; } },
#define ON_UPDATE_COMMAND_UI(id, fn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), [](CCmdTarget* t, WPARAM, LPARAM l) -> LRESULT { AFX_THIS(t)->fn(reinterpret_cast<CCmdUI*>(l)); return 0; } },
#define ON_CONTROL(code, id, fn) \
    { WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { AFX_THIS(t)->fn(); return 0; } },
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_LBN_SETFOCUS(id, fn) ON_CONTROL(LBN_SETFOCUS, id, fn)
#define ON_LBN_KILLFOCUS(id, fn) ON_CONTROL(LBN_KILLFOCUS, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
// A notification the control handles itself, before its parent sees it.
#define ON_CONTROL_REFLECT(code, fn) \
    { WM_COMMAND + WM_REFLECT_BASE, (UINT)(code), 0, 0, [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT { AFX_THIS(t)->fn(); return 1; } },

// WM_NOTIFY: handler (NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, fn) \
    { WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id), [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT { AFX_THIS(t)->fn(reinterpret_cast<NMHDR*>(l), reinterpret_cast<LRESULT*>(w)); return 1; } },
#define ON_NOTIFY_REFLECT(code, fn) \
    { WM_NOTIFY + WM_REFLECT_BASE, (UINT)(code), 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT { AFX_THIS(t)->fn(reinterpret_cast<NMHDR*>(l), reinterpret_cast<LRESULT*>(w)); return 1; } },

// Any message to a handler LRESULT (WPARAM, LPARAM): application messages, WM_PASTE, WM_SETTEXT...
#define ON_MESSAGE(msg, fn) \
    { (UINT)(msg), 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT { return AFX_THIS(t)->fn(w, l); } },

#define AFX_WND_ENTRY(msg, body) { (UINT)(msg), 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT { (void)w; (void)l; body } },
#define ON_WM_CREATE() AFX_WND_ENTRY(WM_CREATE, return AFX_THIS(t)->OnCreate(reinterpret_cast<LPCREATESTRUCT>(l));)
#define ON_WM_DESTROY() AFX_WND_ENTRY(WM_DESTROY, AFX_THIS(t)->OnDestroy(); return 0;)
#define ON_WM_PAINT() AFX_WND_ENTRY(WM_PAINT, AFX_THIS(t)->OnPaint(); return 0;)
#define ON_WM_ERASEBKGND() AFX_WND_ENTRY(WM_ERASEBKGND, return AFX_THIS(t)->OnEraseBkgnd(reinterpret_cast<CDC*>(w));)
#define ON_WM_SIZE() AFX_WND_ENTRY(WM_SIZE, AFX_THIS(t)->OnSize((UINT)w, (short)LOWORD(l), (short)HIWORD(l)); return 0;)
#define ON_WM_GETMINMAXINFO() AFX_WND_ENTRY(WM_GETMINMAXINFO, AFX_THIS(t)->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(l)); return 0;)
#define ON_WM_GETDLGCODE() AFX_WND_ENTRY(WM_GETDLGCODE, return AFX_THIS(t)->OnGetDlgCode();)
#define ON_WM_KEYDOWN() AFX_WND_ENTRY(WM_KEYDOWN, AFX_THIS(t)->OnKeyDown((UINT)w, LOWORD(l), HIWORD(l)); return 0;)
#define ON_WM_SYSKEYDOWN() AFX_WND_ENTRY(WM_SYSKEYDOWN, AFX_THIS(t)->OnSysKeyDown((UINT)w, LOWORD(l), HIWORD(l)); return 0;)
#define ON_WM_CHAR() AFX_WND_ENTRY(WM_CHAR, AFX_THIS(t)->OnChar((UINT)w, LOWORD(l), HIWORD(l)); return 0;)
#define AFX_MOUSE_ENTRY(msg, fn) AFX_WND_ENTRY(msg, AFX_THIS(t)->fn((UINT)w, CPoint((short)LOWORD(l), (short)HIWORD(l))); return 0;)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_SETFOCUS() AFX_WND_ENTRY(WM_SETFOCUS, AFX_THIS(t)->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(w))); return 0;)
#define ON_WM_KILLFOCUS() AFX_WND_ENTRY(WM_KILLFOCUS, AFX_THIS(t)->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(w))); return 0;)
#define ON_WM_SHOWWINDOW() AFX_WND_ENTRY(WM_SHOWWINDOW, AFX_THIS(t)->OnShowWindow((BOOL)w, (UINT)l); return 0;)
#define ON_WM_ENABLE() AFX_WND_ENTRY(WM_ENABLE, AFX_THIS(t)->OnEnable((BOOL)w); return 0;)
#define ON_WM_VSCROLL() AFX_WND_ENTRY(WM_VSCROLL, AFX_THIS(t)->OnVScroll(LOWORD(w), (short)HIWORD(w), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(l)))); return 0;)
#define ON_WM_HSCROLL() AFX_WND_ENTRY(WM_HSCROLL, AFX_THIS(t)->OnHScroll(LOWORD(w), (short)HIWORD(w), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(l)))); return 0;)
#define ON_WM_CTLCOLOR() AFX_WND_ENTRY(WM_CTLCOLORSTATIC, return reinterpret_cast<LRESULT>(AFX_THIS(t)->OnCtlColor(reinterpret_cast<CDC*>(w), CWnd::FromHandle(reinterpret_cast<HWND>(l)), CTLCOLOR_STATIC));)
#define ON_WM_HELPINFO() AFX_WND_ENTRY(WM_HELP, return AFX_THIS(t)->OnHelpInfo(reinterpret_cast<HELPINFO*>(l));)
#define ON_WM_INITMENUPOPUP() AFX_WND_ENTRY(WM_INITMENUPOPUP, AFX_THIS(t)->OnInitMenuPopup(reinterpret_cast<CMenu*>(w), LOWORD(l), (BOOL)HIWORD(l)); return 0;)
// WM_MENUSELECT: (item id, or position of a popup; MF_ flags, 0xFFFF when the menu closed; menu).
#define ON_WM_MENUSELECT() AFX_WND_ENTRY(WM_MENUSELECT, AFX_THIS(t)->OnMenuSelect(LOWORD(w), HIWORD(w), reinterpret_cast<HMENU>(l)); return 0;)
#define ON_WM_MOUSELEAVE() AFX_WND_ENTRY(WM_MOUSELEAVE, AFX_THIS(t)->OnMouseLeave(); return 0;)
#define ON_WM_DROPFILES() AFX_WND_ENTRY(WM_DROPFILES, AFX_THIS(t)->OnDropFiles(reinterpret_cast<HDROP>(w)); return 0;)
#define ON_WM_WINDOWPOSCHANGING() AFX_WND_ENTRY(WM_WINDOWPOSCHANGING, AFX_THIS(t)->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(l)); return 0;)
#define ON_WM_CLOSE() AFX_WND_ENTRY(WM_CLOSE, AFX_THIS(t)->OnClose(); return 0;)

enum : UINT { CTLCOLOR_EDIT = 1, CTLCOLOR_DLG = 4, CTLCOLOR_STATIC = 6 };

// The root of everything that receives commands: windows, documents, the application.
class CCmdTarget : public CObject {
public:
    DECLARE_DYNAMIC(CCmdTarget)
    // Looks for a command handler (nCode CN_COMMAND or a control notification, or
    // CN_UPDATE_COMMAND_UI with a CCmdUI* in pExtra) in this object's map; derived classes
    // route further (view, document, frame, application).
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

public:
    // Finds the entry for a message in this object's chained maps.
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);
    const AFX_MSGMAP* GetMessageMapForDispatch() const { return GetMessageMap(); }
};

// What an ON_UPDATE_COMMAND_UI handler sets for a menu item, toolbar button or status pane.
class CCmdUI {
public:
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE) { m_bEnabled = on; m_bEnableChanged = TRUE; }
    virtual void SetCheck(int check = 1) { m_nCheck = check; }
    virtual void SetText(LPCTSTR text) { m_strText = text; m_bTextChanged = TRUE; }
    // Routes the update through the target's command handlers; FALSE when nobody handled it.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    CWnd* m_pOther = nullptr;
    BOOL m_bEnabled = TRUE;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bTextChanged = FALSE;
    int m_nCheck = 0;
    CString m_strText;
};
