// The behaviour of the window classes the framework provides (dialog, edit, button, static,
// combo box, list box, scroll bar, tab control, tree control, status bar): what a window of
// that class does with a message nobody handled, and the notifications it sends its parent.
#pragma once

#include <vector>

#include "framework/ui/Wnd.h"

// Class names.
#define AFX_WC_DIALOG "#32770"
#define AFX_WC_EDIT "Edit"
#define AFX_WC_BUTTON "Button"
#define AFX_WC_STATIC "Static"
#define AFX_WC_COMBOBOX "ComboBox"
#define AFX_WC_LISTBOX "ListBox"
#define AFX_WC_SCROLLBAR "ScrollBar"
#define AFX_WC_TABCONTROL "SysTabControl32"
#define AFX_WC_TREEVIEW "SysTreeView32"
#define AFX_WC_STATUSBAR "msctls_statusbar32"
#define AFX_WC_TOOLBAR "ToolbarWindow32"
#define AFX_WC_FRAME "AfxFrameOrView"

// The id Windows gives the edit field of a drop-down combo box.
enum : UINT { AFX_COMBO_EDIT_ID = 1001 };

// Messages the framework's controls understand beyond the standard ones. EM_SETSEL (start, end)
// is the one way an edit's selection is set, whoever sets it (CEdit::SetSel, Ctrl+A, すべて選択,
// the dialog manager's focus, a backend reporting what the user selected in its widget): an end
// below 0 or past the text is its end, so (0, -1) selects all, a start below 0 removes the
// selection; the backend is told, the parent is not.
enum : UINT { BM_CLICK = 0x00F5, EM_SETSEL = 0x00B1, EM_CANUNDO = 0x00C6, EM_UNDO = 0x00C7 };

// Completes the state of a new window of a framework class (the edit child of a drop-down combo).
void AfxInitWindowClass(HWND hWnd);
// A C++ object of the framework class that matches the window class (CEdit for "Edit"...).
CWnd* AfxCreateControlObject(const CString& className);
// WM_COMMAND with the control's id and a notification code, sent to the control's parent.
void AfxNotifyParent(HWND control, UINT code);
HWND AfxGetFocusHandle();
BOOL ReleaseCapture();

// Edit operations shared by CEdit and the class behaviour. Texts are CP932; positions are bytes
// and never split a double-byte character. Replacing the selection is a change of the user's
// (framework/ui/EditActions.h), bounded by the edit's limit; setting the text is none and
// leaves nothing to undo.
void AfxEditReplaceSel(HWND edit, const CString& text);
void AfxEditSetText(HWND edit, const CString& text, BOOL notify);
int AfxEditLimit(HWND edit);
// Selection and drop-down helpers of combo boxes.
HWND AfxComboEdit(HWND combo);
BOOL AfxIsDropDownCombo(HWND combo);
void AfxComboSelect(HWND combo, int index, BOOL notify);
// Opens or closes the list of a drop-down combo box (CBN_DROPDOWN, CBN_CLOSEUP); the choice
// stays as it is. F4 and Alt+Down (Alt+Up) open a closed list and close an open one; while it is
// open its keys move through it, Enter makes the entry they reached the choice and Escape closes
// it unchanged. A backend shows the list when AFX_CHANGED_DROPPED tells it.
void AfxComboShowList(HWND combo, BOOL show);
// Items of list and combo boxes: text length, copy and the search the controls share. Each
// returns -1 for an index out of range or a missing window.
int AfxItemTextLength(HWND h, int index);
int AfxCopyItemText(HWND h, int index, LPTSTR buffer);
// The first item after startAfter (wrapping around) whose text equals text (prefix: begins with
// it), either case; -1 when none.
int AfxFindItem(HWND h, int startAfter, LPCTSTR text, BOOL prefix);
// A user's choice in a list box: exactly these items become selected (one for a single-selection
// list), the caret goes to the last of them, a single chosen item becomes the anchor that Shift
// extends from (as a click makes it), and LBN_SELCHANGE goes to the parent when the list has
// LBS_NOTIFY. Backends and test drivers use it so that both notify alike.
BOOL AfxListUserSelect(HWND list, const std::vector<int>& indexes);
