// Drives windows as a user would, for tests: focus, type, click, pick, keys, paste, close.
// Every action ends by delivering the posted messages and running the idle update, as the
// message loop would before the user's next action.
#pragma once

#include <initializer_list>

#include "framework/ui/Dialog.h"
#include "framework/ui/TreeCtrl.h"

class CWindowDriver {
public:
    explicit CWindowDriver(CWnd* root) : m_root(root) {}

    CWnd* Root() const { return m_root; }
    // A control by id: a child of the root, else any descendant (the edit of a combo box).
    CWnd* Item(int id) const;
    CString Text(int id) const;

    // Moves the focus as Tab does (an edit gets its whole text selected). FALSE when the
    // control is missing, hidden or disabled.
    BOOL Focus(int id);
    // Focus, then the characters one by one into the focused window (a double-byte character
    // is one WM_CHAR with the lead byte in the high byte).
    BOOL Type(int id, LPCTSTR text);
    // Characters into whatever has the focus.
    void TypeChars(LPCTSTR text);
    // A click on a button, check box or radio button: focus, then the click (BN_CLICKED).
    BOOL Click(int id);
    // A user's choice in a combo box, list box or tab control (with the notifications).
    BOOL Pick(int id, int index);
    BOOL PickText(int id, LPCTSTR text);
    // Extended selection: exactly these items of a list box become selected.
    BOOL PickMany(int id, std::initializer_list<int> indexes);
    // A key pressed where the focus is, with modifiers held.
    void Key(UINT virtualKey, BOOL shift = FALSE, BOOL control = FALSE, BOOL alt = FALSE);
    // The clipboard's text pasted into a control (WM_PASTE).
    BOOL Paste(int id, LPCTSTR text);
    // A right click on a control (id 0: the focused window), choosing command in the menu it opens
    // (0: leaving the menu). FALSE when no menu opened or the entry is greyed or missing; the menu
    // shown is in the backend's PopupMenus().
    BOOL ContextMenu(int id, UINT command);
    BOOL DoubleClickTreeItem(int id, HTREEITEM item);
    // A mouse message (WM_LBUTTONDOWN, WM_MOUSEMOVE...) at a point of a control's client area;
    // id 0 is the root window. A button press on a control that takes the focus focuses it.
    BOOL Mouse(int id, UINT message, CPoint point, UINT keys = 0);
    // The root window resized by its border, within the limits it gives (WM_GETMINMAXINFO).
    void Resize(int cx, int cy);
    // Delivers posted messages and runs the idle update; returns the messages delivered.
    int Pump();
    // Paints every invalidated window (recorded by the backend).
    void Paint();

protected:
    CWnd* m_root;
};

class CDialogDriver : public CWindowDriver {
public:
    explicit CDialogDriver(CDialog* dialog) : CWindowDriver(dialog), m_dialog(dialog) {}
    CDialog* Dialog() const { return m_dialog; }
    // The close box (WM_CLOSE, which cancels).
    void Close();
    BOOL Ended() const { return m_dialog->IsModalEnded(); }
    int Result() const { return m_dialog->GetModalResult(); }

private:
    CDialog* m_dialog;
};
