/*
 * Holds the one installed backend and forwards the Windows-style system calls (metrics, colours,
 * key state, clipboard) to it. A call made before any backend is installed aborts the process.
 * Installing a backend also routes message boxes through it. Opening and closing the clipboard is
 * only a flag kept here, so the backend sees just text reads and writes.
 */
#include "framework/ui/Backend.h"

#include <cstdio>
#include <cstdlib>

#include "framework/ui/Dialog.h"

namespace {
CUiBackend* g_backend = nullptr;
BOOL g_clipboardOpen = FALSE;
}  // namespace

CUiBackend* AfxGetBackend()
{
    if (!g_backend) {
        // Without a backend nothing can be shown or answered; this is a set-up mistake.
        std::fputs("framework: no window-system backend installed\n", stderr);
        std::abort();
    }
    return g_backend;
}

namespace {

int ShowThroughBackend(LPCTSTR text, UINT type) { return AfxShowMessageBox(nullptr, text, nullptr, type); }

}  // namespace

// A backend shows every message box, also those of the layers below the windows.
void AfxSetBackend(CUiBackend* backend)
{
    g_backend = backend;
    // Clearing the backend also clears the handler, so message boxes no longer reach a backend
    // that has been removed.
    AfxSetMessageBoxHandler(backend ? ShowThroughBackend : nullptr);
}

int GetSystemMetrics(int index) { return AfxGetBackend()->GetSystemMetrics(index); }

CRect CUiBackend::WorkAreaAt(CPoint) { return CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

int AfxStandardSystemMetric(int index)
{
    switch (index) {
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXICON: case SM_CYICON: return 32;
    case SM_CYMENU: return 19;
    default: return 0;
    }
}
COLORREF GetSysColor(int index) { return AfxGetBackend()->GetSysColor(index); }
short GetKeyState(int virtualKey) { return AfxGetBackend()->GetKeyState(virtualKey); }

BOOL OpenClipboard(HWND)
{
    // A second open before a close fails.
    if (g_clipboardOpen) return FALSE;
    g_clipboardOpen = TRUE;
    return TRUE;
}

BOOL CloseClipboard()
{
    // Returns FALSE when the clipboard was not open.
    BOOL was = g_clipboardOpen;
    g_clipboardOpen = FALSE;
    return was;
}

BOOL EmptyClipboard() { return AfxGetBackend()->SetClipboardText(""); }

BOOL IsClipboardFormatAvailable(UINT format)
{
    CString text;
    // CF_TEXT is the only format; it counts as available only when the backend can read text at
    // that moment.
    return format == CF_TEXT && AfxGetBackend()->GetClipboardText(text);
}

BOOL AfxGetClipboardText(CString& text) { return AfxGetBackend()->GetClipboardText(text); }
BOOL AfxSetClipboardText(const CString& text) { return AfxGetBackend()->SetClipboardText(text); }
