// The ﾍﾙﾌﾟ menu's item that opens the program's manual (a PDF file beside the program) with the
// desktop's registered viewer. The item exists only when the manual is there and the desktop
// has a program for PDF files; it then sits above ﾊﾞｰｼﾞｮﾝ情報 and is always enabled.
#pragma once

#include <string>

#include "framework/core/String.h"
#include "framework/ui/WinTypes.h"

class CFrameWnd;
class CMenu;

class CManualPDF {
public:
    // Inserts the item into the frame's menu and hooks the frame's window procedure.
    static void Install(CFrameWnd* frame);
    static LRESULT WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Opens the manual with xdg-open; a failure is not reported.
    static void Open();

    // The manual's path: the program folder and string 107.
    static CString ManualPath();
    // Whether the desktop names a program for PDF files (xdg-mime's default application).
    static BOOL HasPdfViewer();
    // The first submenu that holds ﾊﾞｰｼﾞｮﾝ情報, or null.
    static CMenu* FindAboutSubmenu(CMenu* menu);
    // Position of the manual's item in a menu, or -1.
    static int FindManualItem(CMenu* menu);
};
