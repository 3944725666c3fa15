/*
 * Carries out the user's edit actions on an edit window's own state: its text, selection, modified
 * mark, and the single saved undo snapshot of text, selection and mark. Every change the user
 * makes goes through AfxEditUserChange, which saves that snapshot unless the change continues a
 * run of typing. AfxEditCanRun is the one gate that both AfxEditAction and the context menu's
 * greying consult before anything runs. Undo swaps the current state with the snapshot and sends
 * the same notifications as a change does.
 */
#include "framework/ui/EditActions.h"

#include <algorithm>
#include <utility>

#include "framework/ui/Backend.h"
#include "framework/ui/Menu.h"
#include "framework/ui/WindowClasses.h"

namespace {

void Changed(HWND h, UINT what) { AfxGetBackend()->WindowChanged(h, what); }

// The selection as a range from its lower to its upper end.
std::pair<int, int> Selection(HWND h)
{
    int a = std::clamp(std::min(h->selStart, h->selEnd), 0, h->text.GetLength());
    int b = std::clamp(std::max(h->selStart, h->selEnd), 0, h->text.GetLength());
    return {a, b};
}

BOOL ReadOnly(HWND h) { return (h->style & ES_READONLY) != 0; }

BOOL Copy(HWND h)
{
    auto [a, b] = Selection(h);
    return AfxSetClipboardText(h->text.Mid(a, b - a));
}

BOOL Clear(HWND h)
{
    auto [a, b] = Selection(h);
    // Replaces the selected bytes with nothing and leaves the caret at the lower end.
    return AfxEditUserChange(h, a, b, "", a, a);
}

BOOL Undo(HWND h)
{
    std::swap(h->text, h->undoText);
    std::swap(h->selStart, h->undoSelStart);
    std::swap(h->selEnd, h->undoSelEnd);
    std::swap(h->modified, h->undoModified);
    // Ends any typing run, so the next typed key saves a fresh snapshot instead of joining the one
    // just swapped in.
    h->typing = FALSE;
    Changed(h, AFX_CHANGED_TEXT | AFX_CHANGED_SELECTION);
    AfxNotifyParent(h, EN_UPDATE);
    AfxNotifyParent(h, EN_CHANGE);
    return TRUE;
}

}  // namespace

BOOL AfxEditUserChange(HWND h, int from, int to, const CString& insert, int selStart, int selEnd, BOOL typed)
{
    const int n = h->text.GetLength();
    from = std::clamp(from, 0, n);
    // Clamping to at or above from turns a reversed range into an empty one: from 5, to 3 becomes
    // [5, 5).
    to = std::clamp(to, from, n);
    if (from == to && insert.IsEmpty()) return FALSE;
    // Typing joins the previous step only if nothing else changed the text or moved the caret
    // since the last typed key. For example, "a" typed into empty text snapshots "" and records
    // typedText "a" and typedCaret 1. A following "b" at caret 1 then matches both and takes no
    // snapshot, so one undo returns to "".
    const BOOL goesOn = typed && h->typing && h->canUndo && h->text == h->typedText && h->selStart == h->typedCaret &&
                        h->selEnd == h->typedCaret;
    if (!goesOn) {
        h->canUndo = TRUE;
        h->undoText = h->text;
        h->undoSelStart = h->selStart;
        h->undoSelEnd = h->selEnd;
        h->undoModified = h->modified;
    }
    h->text = h->text.Left(from) + insert + h->text.Mid(to);
    // The requested selection is clamped to the new text's length, not the old one.
    h->selStart = std::clamp(selStart, 0, h->text.GetLength());
    h->selEnd = std::clamp(selEnd, 0, h->text.GetLength());
    h->modified = TRUE;
    h->typing = typed;
    if (typed) {
        h->typedText = h->text;
        h->typedCaret = h->selEnd;
    }
    Changed(h, AFX_CHANGED_TEXT | AFX_CHANGED_SELECTION);
    AfxNotifyParent(h, EN_UPDATE);
    AfxNotifyParent(h, EN_CHANGE);
    return TRUE;
}

void AfxEditForgetUndo(HWND h)
{
    // With canUndo FALSE, the next typed key cannot join a run, and WM_UNDO is greyed.
    h->canUndo = FALSE;
    h->undoText.Empty();
    h->typing = FALSE;
}

BOOL AfxEditCanRun(HWND h, UINT action)
{
    const auto [a, b] = Selection(h);
    const BOOL selected = b > a, writable = !ReadOnly(h);
    switch (action) {
    case WM_COPY: return selected;
    case WM_CUT: case WM_CLEAR: return writable && selected;
    case WM_UNDO: case EM_UNDO: return writable && h->canUndo;
    case WM_PASTE: {
        CString clip;
        return writable && AfxGetClipboardText(clip) && !clip.IsEmpty();
    }
    // Select-all runs only when something is left unselected: with a 4-byte text and selection [0,
    // 4] this gives FALSE.
    case EM_SETSEL: return h->text.GetLength() > 0 && !(a == 0 && b == h->text.GetLength());
    default: return FALSE;
    }
}

LRESULT AfxEditAction(HWND h, UINT message)
{
    // EM_CANUNDO is a query, so it answers before the gate below and never runs the undo.
    if (message == EM_CANUNDO) return AfxEditCanRun(h, EM_UNDO);
    if (!AfxEditCanRun(h, message)) return 0;
    switch (message) {
    case WM_COPY: return Copy(h);
    // Short-circuiting clears the selection only when the copy to the clipboard succeeded.
    case WM_CUT: return Copy(h) && Clear(h);
    case WM_CLEAR: return Clear(h);
    case WM_UNDO: case EM_UNDO: return Undo(h);
    case WM_PASTE: {
        CString clip;
        // The paste goes through AfxEditReplaceSel and reports 0 whether or not the text was
        // taken.
        if (AfxGetClipboardText(clip)) AfxEditReplaceSel(h, clip);
        return 0;
    }
    default: return 0;
    }
}

UINT AfxEditActionOfKey(UINT message, UINT vk, BOOL shift, BOOL control)
{
    // Alt+Backspace arrives as WM_SYSKEYDOWN; with Shift or Ctrl also held it asks for nothing.
    if (message == WM_SYSKEYDOWN) return vk == VK_BACK && !shift && !control ? (UINT)WM_UNDO : 0u;
    if (message != WM_KEYDOWN) return 0;
    if (control && !shift) {
        switch (vk) {
        case 'C': case VK_INSERT: return WM_COPY;
        case 'X': return WM_CUT;
        case 'V': return WM_PASTE;
        case 'Z': return WM_UNDO;
        default: return 0;
        }
    }
    if (shift && !control) {
        if (vk == VK_DELETE) return WM_CUT;
        if (vk == VK_INSERT) return WM_PASTE;
    }
    return 0;
}

void AfxEditContextMenu(HWND h, LPARAM at)
{
    if (h->pWnd && AfxGetFocusHandle() != h) h->pWnd->SetFocus();
    if (!AfxIsLiveWindow(h) || !h->pWnd) return;
    // The casts keep coordinates left of or above the origin negative: a low word of 0xFFF6 gives
    // x = -10.
    const CPoint point((short)LOWORD(at), (short)HIWORD(at));
    CMenu menu;
    menu.CreatePopupMenu();
    auto add = [&menu, h](UINT id, LPCTSTR text) {
        menu.AppendMenu(MF_STRING | (AfxEditCanRun(h, id) ? MF_ENABLED : MF_GRAYED), id, text);
    };
    add(WM_UNDO, "元に戻す(&U)");
    menu.AppendMenu(MF_SEPARATOR);
    add(WM_CUT, "切り取り(&T)");
    add(WM_COPY, "コピー(&C)");
    add(WM_PASTE, "貼り付け(&P)");
    add(WM_CLEAR, "削除(&D)");
    menu.AppendMenu(MF_SEPARATOR);
    add(EM_SETSEL, "すべて選択(&A)");
    const UINT chosen = AfxGetBackend()->TrackPopupMenu(&menu, h, point);
    // A chosen item is sent only if the edit survived the menu; select-all goes as EM_SETSEL 0,
    // -1.
    if (chosen && AfxIsLiveWindow(h)) ::SendMessage(h, chosen, 0, chosen == EM_SETSEL ? -1 : 0);
}
