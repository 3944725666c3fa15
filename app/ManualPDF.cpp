/*
 * Adds a help-menu item that opens the PDF manual beside the program, and serves that item by
 * replacing the frame's window procedure. Install checks that the manual exists and that xdg-mime
 * names a default PDF program, inserts the item just before ID_APP_ABOUT, and swaps in WindowProc,
 * keeping the procedure it replaced in g_previousProc. WindowProc answers the item's command
 * itself and re-enables the item after the previous procedure has handled a popup's opening. Every
 * other message passes through unchanged.
 */
#include "app/ManualPDF.h"

#include "app/CommandIds.h"
#include "app/DesktopTools.h"
#include "framework/core/Paths.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Resource.h"
#include "framework/ui/WinApp.h"

namespace {
// The frame's window procedure before Install.
WNDPROC g_previousProc = nullptr;
}  // namespace

CString CManualPDF::ManualPath()
{
    CString name;
    AfxLoadString(IDS_MANUAL_FILE, name);
    return AfxGetProgramFolder() + name;
}

BOOL CManualPDF::HasPdfViewer()
{
    std::string answer;
    // A failed query and an answer of only blank space both mean there is no viewer, so the item
    // is not added.
    if (!RunDesktopTool({"xdg-mime", "query", "default", "application/pdf"}, &answer)) return FALSE;
    return answer.find_first_not_of(" \t\r\n") != std::string::npos;
}

CMenu* CManualPDF::FindAboutSubmenu(CMenu* menu)
{
    if (!menu) return nullptr;
    for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
        CMenu* sub = menu->GetSubMenu((int)i);
        if (!sub) continue;
        for (UINT j = 0; j < sub->GetMenuItemCount(); ++j)
            if (sub->GetMenuItemID((int)j) == ID_APP_ABOUT) return sub;
    }
    return nullptr;
}

int CManualPDF::FindManualItem(CMenu* menu)
{
    if (!menu) return -1;
    for (UINT i = 0; i < menu->GetMenuItemCount(); ++i)
        if (menu->GetMenuItemID((int)i) == ID_HELP_MANUAL) return (int)i;
    return -1;
}

void CManualPDF::Install(CFrameWnd* frame)
{
    if (!frame || !AfxFileExists(ManualPath()) || !HasPdfViewer()) return;
    CMenu* help = FindAboutSubmenu(frame->GetMenu());
    // An item already in the menu means Install ran before, so returning here keeps one item and
    // one hook.
    if (!help || FindManualItem(help) >= 0) return;
    CString text;
    text.Format("%s のマニュアルを表示(&M)", AfxGetAppName());
    help->InsertMenu(ID_APP_ABOUT, MF_BYCOMMAND | MF_STRING, ID_HELP_MANUAL, text);
    WNDPROC previous = frame->SetWindowProc(WindowProc);
    // Hooking a frame that already runs WindowProc returns WindowProc itself. Recording that would
    // make WindowProc call itself without end.
    if (previous != WindowProc) g_previousProc = previous;
}

LRESULT CManualPDF::WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC previous = g_previousProc ? g_previousProc : AfxWndProc;
    if (message == WM_COMMAND && wParam == ID_HELP_MANUAL) {
        Open();
        return 0;
    }
    if (message == WM_INITMENUPOPUP && wParam) {
        CMenu* popup = reinterpret_cast<CMenu*>(wParam);
        int pos = FindManualItem(popup);
        if (pos >= 0) {
            // The previous procedure runs first, so whatever it sets on the popup's items is done
            // before the manual's item is enabled, and the enabled state is the last one written.
            CallWindowProc(previous, hWnd, message, wParam, lParam);
            popup->EnableMenuItem((UINT)pos, MF_BYPOSITION | MF_ENABLED);
            return 0;
        }
    }
    return CallWindowProc(previous, hWnd, message, wParam, lParam);
}

void CManualPDF::Open()
{
    std::string path;
    // A manual removed since the start leaves the item doing nothing, with no viewer's
    // complaint about a missing file.
    if (!AfxFileExists(ManualPath()) || !AfxPathToOs(ManualPath(), path)) return;
    // Started and left to run: the viewer outlives this command.
    AfxStartProcess(CString("xdg-open \"") + ManualPath() + "\"");
}
