/*
 * Runs modal dialogs built from registered templates, along with their keyboard navigation, data
 * exchange and message boxes. DoModal finds the template and picks an owner, and
 * CreateFromTemplate builds the window and its controls. DoModal then pushes the dialog on a stack
 * of open modal dialogs, sends WM_INITDIALOG and runs the backend's modal loop; EndDialog records
 * the result DoModal returns. UpdateData runs DoDataExchange, where each DDX function names its
 * control through PrepareCtrl, and a failing one calls Fail, which focuses that control and throws
 * back to UpdateData.
 */
#include "framework/ui/Dialog.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "framework/ui/Backend.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/GdiObject.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/Resource.h"
#include "framework/ui/TabCtrl.h"
#include "framework/ui/WinApp.h"

namespace {

// The innermost open modal dialog is the last entry; GetActiveModal reads it, and nested dialogs
// and message boxes use it as owner.
std::vector<CDialog*>& ModalStack()
{
    static std::vector<CDialog*> stack;
    return stack;
}

struct DataExchangeFailed {};

bool IsRadio(CWnd* w)
{
    if (!w || !w->IsWindow() || w->m_hWnd->className != AFX_WC_BUTTON) return false;
    UINT t = w->GetStyle() & BS_TYPEMASK;
    return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON;
}

// The character a label marks with '&' ("物件名(&N)" marks N), upper-cased; 0 when none ("&&" is
// an ampersand of the text).
UINT MnemonicOf(const CString& text)
{
    const char* s = text;
    for (size_t i = 0; s[i]; ++i) {
        if (s[i] != '&') continue;
        char c = s[i + 1];
        if (c == '&') { ++i; continue; }
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
        // A mark on anything but a letter or digit, including the end of the text after a trailing
        // '&', gives 0 and ends the search, so "&-x" gives 0.
        return ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) ? (UINT)(unsigned char)c : 0;
    }
    return 0;
}

bool IsLabel(HWND h)
{
    return h->className == AFX_WC_STATIC ||
           (h->className == AFX_WC_BUTTON && (h->style & BS_TYPEMASK) == BS_GROUPBOX);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog()
{
    if (IsWindow()) DestroyWindow();
}

CDialog* CDialog::GetActiveModal() { return ModalStack().empty() ? nullptr : ModalStack().back(); }

BOOL CDialog::CreateFromTemplate(const AfxDialogTemplate* t, CWnd* owner)
{
    m_templateFont = std::make_unique<CFont>();
    m_templateFont->CreatePointFont(t->fontPoints * 10, t->fontFace ? t->fontFace : "");
    LOGFONT lf;
    m_templateFont->GetLogFont(&lf);
    CSize base = AfxGetBackend()->DialogBaseUnits(lf);
    // Dialog units become pixels, x scaled by base.cx / 4 and y by base.cy / 8. With a base of (8,
    // 16), a left and top of 10 map to (20, 20).
    auto toPixels = [&](const AfxDlgRect& r) {
        return CRect(r.left * base.cx / 4, r.top * base.cy / 8, r.right * base.cx / 4, r.bottom * base.cy / 8);
    };
    CRect r = toPixels(t->rect);
    // The dialog is created hidden, as a popup at the origin with the template's size and with
    // WS_CHILD and WS_VISIBLE removed, and is then centred on the owner. DoModal shows it after
    // WM_INITDIALOG.
    HWND h = AfxCreateState(AFX_WC_DIALOG, t->caption, (t->style & ~(WS_CHILD | WS_VISIBLE)) | WS_POPUP, 0,
                            CRect(0, 0, r.Width(), r.Height()), owner ? owner->m_hWnd : nullptr, 0);
    h->pWnd = this;
    h->font = m_templateFont.get();
    m_hWnd = h;
    CenterWindow(owner);
    AfxGetBackend()->WindowCreated(h);
    for (const AfxDialogItem& item : t->items) {
        DWORD style = item.style | WS_CHILD | (item.hidden ? 0u : (DWORD)WS_VISIBLE);
        HWND c = AfxCreateState(item.className, item.text ? item.text : "", style, item.exStyle, toPixels(item.rect), h,
                                item.id);
        c->pWnd = AfxCreateControlObject(c->className);
        c->pWnd->m_hWnd = c;
        c->autoDelete = TRUE;
        AfxGetBackend()->WindowCreated(c);
        AfxInitWindowClass(c);
        // List strings are added only after the control's window class is initialised. Every
        // control object is created from its class name and deleted with its window.
        if (c->className == AFX_WC_COMBOBOX)
            for (const char* s : item.items) static_cast<CComboBox*>(c->pWnd)->AddString(s);
        else if (c->className == AFX_WC_LISTBOX)
            for (const char* s : item.items) static_cast<CListBox*>(c->pWnd)->AddString(s);
    }
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    const AfxDialogTemplate* t = AfxFindDialogTemplate(m_nIDTemplate);
    if (!t) {
        // Usually a template file that the linker left out (see framework/ui/Resource.h).
        std::fprintf(stderr, "framework: dialog template %u is not registered\n", m_nIDTemplate);
        return -1;
    }
    // -1 is also returned while this dialog's window already exists.
    if (IsWindow()) return -1;
    // Without a parent of its own a dialog belongs to the dialog that opened it, else to the
    // main window; with one, to that window's top-level window.
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : nullptr;
    if (!owner) owner = GetActiveModal();
    if (!owner) owner = AfxGetMainWnd();
    // The window that had the focus is remembered so it gets the focus back after the dialog
    // closes, if it is still alive.
    HWND focusBefore = AfxGetFocusHandle();
    m_bEnded = FALSE;
    m_nModalResult = -1;
    if (!CreateFromTemplate(t, owner)) return -1;
    ModalStack().push_back(this);
    // A nonzero answer to WM_INITDIALOG puts the focus on the first tab stop. If OnInitDialog
    // calls EndDialog, the dialog is never shown and no loop runs.
    BOOL setFocus = (BOOL)SendMessage(WM_INITDIALOG, 0, 0);
    if (IsWindow() && !m_bEnded) {
        if (setFocus) {
            CWnd* first = GetNextDlgTabItem(nullptr);
            if (first) SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first->m_hWnd), TRUE);
        }
        ShowWindow(SW_SHOW);
        if (!m_bEnded) AfxGetBackend()->RunModalLoop(this);
    }
    // A dialog that ends without EndDialog, such as one whose window was destroyed, reports
    // IDCANCEL. It is removed from the stack wherever it stands.
    int result = m_bEnded ? m_nModalResult : (int)IDCANCEL;
    ModalStack().erase(std::remove(ModalStack().begin(), ModalStack().end(), this), ModalStack().end());
    if (IsWindow()) DestroyWindow();
    if (AfxIsLiveWindow(focusBefore) && focusBefore->pWnd) focusBefore->pWnd->SetFocus();
    return result;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

// This only records the result. DoModal reads it once the loop returns and destroys the window
// itself.
void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    m_bEnded = TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

// TRUE copies controls into members and validates; FALSE fills the controls. The first DDX call
// that fails skips the rest, and the caller gets FALSE.
BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (DataExchangeFailed&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control && control->IsWindow()) SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
}

void CDialog::NextDlgCtrl() const { const_cast<CDialog*>(this)->SendMessage(WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { const_cast<CDialog*>(this)->SendMessage(WM_NEXTDLGCTL, 1, 0); }

BOOL CDialog::IsDialogMessage(MSG* msg)
{
    // Alt with a key jumps to a labelled control. Other keys are handled only as key-down messages
    // while the focus is in the dialog.
    if (msg && msg->message == WM_SYSKEYDOWN && IsWindow()) return GotoLabelledControl((UINT)msg->wParam);
    if (!msg || msg->message != WM_KEYDOWN || !IsWindow()) return FALSE;  // Alt keys are the menu's
    CWnd* focus = GetFocus();
    if (!focus || (focus != this && !IsChild(focus))) return FALSE;
    // The tabs turn whichever control has the focus, even one that takes every key itself.
    if (msg->wParam == VK_TAB && (GetKeyState(VK_CONTROL) & 0x8000) && TurnTab((GetKeyState(VK_SHIFT) & 0x8000) != 0))
        return TRUE;
    UINT code = (UINT)focus->SendMessage(WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    // If answering WM_GETDLGCODE destroyed the dialog or the control, the key counts as handled.
    if (!IsWindow() || !focus->IsWindow()) return TRUE;
    if (code & DLGC_WANTALLKEYS) return FALSE;
    switch (msg->wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return FALSE;
        SendMessage(WM_NEXTDLGCTL, (GetKeyState(VK_SHIFT) & 0x8000) ? 1 : 0, 0);
        return TRUE;
    case VK_RETURN: {
        // Enter presses the focused push button, else the default button.
        UINT id = m_nDefID;
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) id = (UINT)focus->GetDlgCtrlID();
        CWnd* button = GetDlgItem((int)id);
        // A disabled target button swallows the key without a command. If no button has that id,
        // the command still goes out, with no control handle.
        if (button && !button->IsWindowEnabled()) return TRUE;
        SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
        return TRUE;
    }
    case VK_ESCAPE: {
        CWnd* button = GetDlgItem(IDCANCEL);
        if (button && !button->IsWindowEnabled()) return TRUE;
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
        return TRUE;
    }
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        if (code & DLGC_WANTARROWS) return FALSE;
        // Inside a radio group, arrows move along the group, and the button reached is clicked
        // only if it is an auto radio button. The arrow counts as handled even when nothing moves.
        if (code & DLGC_RADIOBUTTON) {
            BOOL back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
            CWnd* next = GetNextDlgGroupItem(focus, back);
            if (next && next != focus) {
                next->SetFocus();
                if (IsRadio(next) && (next->GetStyle() & BS_TYPEMASK) == BS_AUTORADIOBUTTON) next->SendMessage(BM_CLICK);
            }
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

BOOL CDialog::TurnTab(BOOL back)
{
    // Only the first visible, enabled tab control among the dialog's direct children turns. Once
    // one is found, Ctrl+Tab counts as handled even if it has no tabs.
    for (HWND k : m_hWnd->children) {
        if (!AfxIsLiveWindow(k) || k->className != AFX_WC_TABCONTROL) continue;
        if (!(k->style & WS_VISIBLE) || (k->style & WS_DISABLED)) continue;
        auto* tabs = dynamic_cast<CTabCtrl*>(k->pWnd);
        if (!tabs) continue;
        const int count = tabs->GetItemCount(), current = tabs->GetCurSel();
        // From no selection, forward picks the first tab and back picks the last. Otherwise,
        // adding count - 1 steps back with wrap: with 3 tabs, forward from 2 gives (2 + 1) % 3 = 0
        // and back from 0 gives (0 + 2) % 3 = 2.
        if (count > 0) tabs->AfxUserSelect(current < 0 ? (back ? count - 1 : 0) : (current + (back ? count - 1 : 1)) % count);
        return TRUE;
    }
    return FALSE;
}

BOOL CDialog::GotoLabelledControl(UINT vk)
{
    // Alt with the letter a label marks moves the focus to the control the label names: the next
    // tab stop after it (the checked button of a radio group). Push buttons and check boxes
    // answer their own letters in the window system.
    CWnd* focus = GetFocus();
    if (!focus || (focus != this && !IsChild(focus))) return FALSE;
    // The loop runs over a copy of the children, and the first visible, enabled label whose
    // upper-cased mark equals the key wins. It counts as handled even when no control follows the
    // label.
    for (HWND k : std::vector<HWND>(m_hWnd->children)) {
        if (!AfxIsLiveWindow(k) || !IsLabel(k) || !k->pWnd) continue;
        if (!(k->style & WS_VISIBLE) || (k->style & WS_DISABLED)) continue;
        if (MnemonicOf(k->text) != vk) continue;
        CWnd* target = GetNextDlgTabItem(k->pWnd);
        if (target && target != k->pWnd) GotoDlgCtrl(target);
        return TRUE;
    }
    return FALSE;
}

// Delivers a key as if typed. Starting at the focused window and going up through its parents,
// each window's PreTranslateMessage, and IsDialogMessage for dialogs, may take the key; the walk
// ends after the first window that is not a child. Returns TRUE only for a plain key that reached
// the focused control and left it alive. Returns FALSE with no focus, a consumed key, a destroyed
// control or Alt held.
BOOL AfxPressKey(UINT vk)
{
    CWnd* focus = CWnd::GetFocus();
    if (!focus) return FALSE;
    // With Alt held a key is a system key.
    UINT message = (GetKeyState(VK_MENU) & 0x8000) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    MSG msg{focus->m_hWnd, message, vk, 1};
    for (HWND h = focus->m_hWnd; AfxIsLiveWindow(h); h = (h->style & WS_CHILD) ? h->parent : nullptr) {
        if (h->pWnd && h->pWnd->PreTranslateMessage(&msg)) return FALSE;
        if (!AfxIsLiveWindow(msg.hwnd)) return FALSE;
        if (CDialog* dlg = dynamic_cast<CDialog*>(h->pWnd))
            if (dlg->IsDialogMessage(&msg)) return FALSE;
        if (!(h->style & WS_CHILD)) break;
    }
    if (!AfxIsLiveWindow(msg.hwnd)) return FALSE;
    ::SendMessage(msg.hwnd, message, vk, 1);
    // F1 asks the focused control for help, which passes it up unless it answers itself.
    if (vk == VK_F1 && message == WM_KEYDOWN && AfxIsLiveWindow(msg.hwnd)) {
        HELPINFO info{sizeof(HELPINFO), 1, (int)msg.hwnd->id, msg.hwnd, 0, CPoint()};
        ::SendMessage(msg.hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    }
    return AfxIsLiveWindow(msg.hwnd) && message == WM_KEYDOWN;
}

// ---- data exchange -------------------------------------------------------------------------

CWnd* CDataExchange::PrepareCtrl(int id)
{
    // The id is remembered so that Fail, called by a later check on the same value, can put the
    // focus on this control.
    m_idLastControl = id;
    return m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
}

void CDataExchange::Fail()
{
    // Fail never returns: after moving the focus, it throws to UpdateData, which skips the
    // remaining exchanges.
    if (CWnd* w = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(m_idLastControl) : nullptr) {
        if (CDialog* dlg = dynamic_cast<CDialog*>(m_pDlgWnd)) dlg->GotoDlgCtrl(w);
        else w->SetFocus();
    }
    throw DataExchangeFailed();
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    if (control.m_hWnd) return;  // subclassed by an earlier exchange
    CWnd* item = pDX->PrepareCtrl(id);
    ASSERT(item != nullptr);
    if (item) control.SubclassWindow(item->m_hWnd);
}

void DDX_Radio(CDataExchange* pDX, int id, int& value)
{
    CWnd* first = pDX->PrepareCtrl(id);
    if (!first) return;
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    const auto& kids = first->m_hWnd->parent->children;
    size_t at = 0;
    while (at < kids.size() && kids[at] != first->m_hWnd) ++at;
    // The group runs from the named control through the following siblings up to the next one with
    // WS_GROUP, and only radio buttons count. With radios A and B, a check box, then radio C, a
    // checked C saves 2. Saving gives -1 when none is checked, and loading a value outside the
    // group unchecks all of them.
    for (size_t i = at; i < kids.size(); ++i) {
        HWND k = kids[i];
        if (i > at && (k->style & WS_GROUP)) break;
        if (!IsRadio(k->pWnd)) continue;
        if (pDX->m_bSaveAndValidate) {
            if (k->check == BST_CHECKED) value = index;
        } else {
            k->check = index == value ? BST_CHECKED : BST_UNCHECKED;
            AfxGetBackend()->WindowChanged(k, AFX_CHANGED_SELECTION);
        }
        ++index;
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    CWnd* w = pDX->PrepareCtrl(id);
    if (!w) return;
    if (pDX->m_bSaveAndValidate) value = w->m_hWnd->check;
    else {
        // Values outside 0 to 2 load as unchecked, so 5 clears the box.
        w->m_hWnd->check = (value < 0 || value > 2) ? BST_UNCHECKED : value;
        AfxGetBackend()->WindowChanged(w->m_hWnd, AFX_CHANGED_SELECTION);
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index)
{
    CWnd* w = pDX->PrepareCtrl(id);
    if (!w) return;
    if (pDX->m_bSaveAndValidate) index = w->m_hWnd->curSel;
    else AfxComboSelect(w->m_hWnd, index, FALSE);
}

// ---- message boxes ----------------------------------------------------------------------------

int AfxShowMessageBox(CWnd* owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    AfxMessageBoxRequest request;
    // The box is owned by the owner's top-level window, else the active modal dialog, else the
    // main window. A null caption becomes the application name.
    CWnd* top = owner ? owner->GetTopLevelParent() : nullptr;
    if (!top) top = CDialog::GetActiveModal();
    if (!top) top = AfxGetMainWnd();
    request.owner = top ? top->m_hWnd : nullptr;
    request.text = text ? text : "";
    request.caption = caption ? CString(caption) : CString(AfxGetAppName());
    request.type = type;
    return AfxGetBackend()->MessageBox(request);
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) { return AfxShowMessageBox(this, text, caption, type); }


// The third argument is ignored. The text comes from the string table, and the box has no owner of
// its own, so the active modal dialog or the main window owns it.
int AfxMessageBox(UINT promptId, UINT type, UINT)
{
    CString text;
    AfxLoadString(promptId, text);
    return AfxShowMessageBox(nullptr, text, nullptr, type);
}
