// What a window-system backend provides to the framework. The framework keeps all window state
// itself (framework/ui/Window.h); a backend mirrors it in real widgets (Qt) or not at all
// (headless), runs modal loops, answers message boxes and file dialogs, measures text and
// draws. Exactly one backend is installed per process, before the first window is created.
#pragma once

#include <memory>

#include "framework/ui/Gdi.h"
#include "framework/ui/WinTypes.h"

class CDialog;
class CMenu;
class CPrintInfo;

struct AfxMessageBoxRequest {
    HWND owner = nullptr;
    CString text;     // CP932
    CString caption;  // CP932: the given caption, else the application name
    UINT type = 0;    // MB_ buttons | MB_ICON | MB_DEFBUTTON
};

struct AfxFileDialogRequest {
    BOOL open = TRUE;
    HWND owner = nullptr;
    CString title;        // empty: the window system's own title
    CString filter;       // "name|*.ext|name|*.ext||"
    int filterIndex = 1;  // 1-based, as chosen
    CString defaultExt;   // without the point
    CString initialName;
    CString initialDir;
    DWORD flags = 0;
};

// Kinds of state change the framework reports, so a peer can follow.
enum : UINT {
    AFX_CHANGED_TEXT = 0x1, AFX_CHANGED_STYLE = 0x2, AFX_CHANGED_RECT = 0x4, AFX_CHANGED_VISIBLE = 0x8,
    AFX_CHANGED_ENABLED = 0x10, AFX_CHANGED_ITEMS = 0x20, AFX_CHANGED_SELECTION = 0x40, AFX_CHANGED_FOCUS = 0x80,
    AFX_CHANGED_FONT = 0x100, AFX_CHANGED_SCROLL = 0x200, AFX_CHANGED_ZORDER = 0x400, AFX_CHANGED_PARENT = 0x800,
    AFX_CHANGED_ID = 0x1000, AFX_CHANGED_MENU = 0x2000, AFX_CHANGED_DROPPED = 0x4000,
};

class CUiBackend {
public:
    virtual ~CUiBackend() = default;

    // Window life. A window's WindowCreated comes before its children's; later state changes
    // (items added, text set) follow as WindowChanged.
    virtual void WindowCreated(HWND) {}
    virtual void WindowDestroyed(HWND) {}
    virtual void WindowChanged(HWND, UINT /*AFX_CHANGED_ bits*/) {}
    virtual void WindowInvalidated(HWND) {}

    // Runs a modal dialog that is built and initialised until EndDialog has been called on it.
    // The backend must return once the dialog has ended (CDialog::IsModalEnded).
    virtual void RunModalLoop(CDialog* dialog) = 0;
    // Answers one message box with IDOK, IDCANCEL, IDYES or IDNO.
    virtual int MessageBox(const AfxMessageBoxRequest& request) = 0;
    // Asks for a file; TRUE with the chosen path (CP932), FALSE when cancelled.
    virtual BOOL FileDialog(AfxFileDialogRequest& request, CString& path) = 0;

    // A surface for a window's device context, or for a memory DC when window is null.
    virtual std::unique_ptr<CDrawSurface> CreateSurface(HWND window) = 0;
    // The print dialog: TRUE with the printer and pages chosen, FALSE when cancelled.
    virtual BOOL PrintDialog(CPrintInfo& info) = 0;
    // A surface for the chosen printer; null when it cannot be opened.
    virtual std::unique_ptr<CDrawSurface> CreatePrinterSurface(const CPrintInfo& info) = 0;
    // Runs the application's message loop until the main window is gone; returns the exit code.
    virtual int RunMainLoop() = 0;
    // Pixels of average character width and height of a dialog font (for dialog units).
    virtual CSize DialogBaseUnits(const LOGFONT& font) = 0;

    virtual int GetSystemMetrics(int index) = 0;
    virtual COLORREF GetSysColor(int index) = 0;
    virtual short GetKeyState(int virtualKey) = 0;
    virtual BOOL SetClipboardText(const CString& text) = 0;
    virtual BOOL GetClipboardText(CString& text) = 0;
    virtual void SetWaitCursor(BOOL /*on*/) {}
    // Shows a popup menu at a point of the screen until the user chooses an item or leaves it; the
    // chosen item's command id, 0 for none. A greyed item cannot be chosen.
    virtual UINT TrackPopupMenu(CMenu* /*menu*/, HWND /*owner*/, CPoint /*screenPoint*/) { return 0; }
    // The part of the screen at point that windows may take (without panels and docks); the
    // whole screen where the backend knows of nothing else.
    virtual CRect WorkAreaAt(CPoint point);
};

CUiBackend* AfxGetBackend();  // asserts that one is installed
void AfxSetBackend(CUiBackend* backend);

// The window-frame measures that do not depend on a backend (borders, edges, frames, icons,
// menu line); 0 for any other index.
int AfxStandardSystemMetric(int index);

// System services answered by the backend.
int GetSystemMetrics(int index);
COLORREF GetSysColor(int index);
short GetKeyState(int virtualKey);
enum : UINT { CF_TEXT = 1 };
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
BOOL IsClipboardFormatAvailable(UINT format);
// The clipboard's text, CP932; FALSE when there is none.
BOOL AfxGetClipboardText(CString& text);
BOOL AfxSetClipboardText(const CString& text);
