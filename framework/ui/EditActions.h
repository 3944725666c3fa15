// What a user does to the text of an edit control besides typing: copy, cut, paste, delete the
// selection, undo and select all, by their keys and from the right-click menu; and the one change
// of the text every action of the user's goes through, which keeps the edit's single undo step.
// Both backends and the test driver reach these through the edit's messages, so a key does the
// same everywhere.
#pragma once

#include "framework/ui/WindowClasses.h"
#include "framework/ui/Wnd.h"

// The user's change of an edit's text: the bytes [from, to) become insert, then [selStart, selEnd)
// is selected. It marks the edit modified, can be undone, and notifies EN_UPDATE and EN_CHANGE.
// typed: a key typed where the previous typed key left the caret belongs to the same change, so
// that one undo takes back what was typed in one go. Nothing removed and nothing inserted is no
// change (FALSE): the edit stays as it was, modified mark and undo step included.
BOOL AfxEditUserChange(HWND edit, int from, int to, const CString& insert, int selStart, int selEnd, BOOL typed = FALSE);
// The text was set anew: there is nothing to undo.
void AfxEditForgetUndo(HWND edit);

// Whether an action of the user's would do anything in the edit now, the one rule the actions
// and the right-click menu's greying share: WM_COPY needs a selection; WM_CUT and WM_CLEAR a
// selection in an edit that is not read-only; WM_UNDO (EM_UNDO) a change to take back, WM_PASTE
// a text on the clipboard, both in an edit that is not read-only; EM_SETSEL, the selection of
// the whole text, some text not yet selected. A paste the edit's own filter refuses (a number
// field's) still counts as one that can run: only the paste itself judges the text.
BOOL AfxEditCanRun(HWND edit, UINT action);

// The edit class's answer to WM_COPY, WM_CUT, WM_PASTE, WM_CLEAR, WM_UNDO, EM_UNDO and
// EM_CANUNDO, each only where AfxEditCanRun lets it. Undo swaps the text, selection and modified
// mark with those before the last change, so a second undo redoes it.
LRESULT AfxEditAction(HWND edit, UINT message);
// The action a key asks of a focused edit, as the message to send it: Ctrl+C and Ctrl+Insert
// copy, Ctrl+X and Shift+Delete cut, Ctrl+V and Shift+Insert paste, Ctrl+Z and Alt+Backspace
// (WM_SYSKEYDOWN) undo; 0 for any other key.
UINT AfxEditActionOfKey(UINT message, UINT virtualKey, BOOL shift, BOOL control);
// The right-click menu of an edit (WM_CONTEXTMENU; lParam the screen point of the click):
// 元に戻す, 切り取り, コピー, 貼り付け, 削除, すべて選択, each greyed where AfxEditCanRun says it
// would do nothing, the chosen one sent to the edit as its key sends it (すべて選択 as EM_SETSEL
// 0, -1). The edit takes the focus first.
void AfxEditContextMenu(HWND edit, LPARAM screenPoint);
