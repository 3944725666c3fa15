// Works a dialog shown by the Qt backend as a user would, through real Qt key and mouse events
// on its widgets; the same calls as the headless CDialogDriver, so one scenario can run on both.
#pragma once

#include "framework/ui/Dialog.h"

class QWidget;

class CQtDialogDriver {
public:
    explicit CQtDialogDriver(CDialog* dialog) : m_dialog(dialog) {}

    CWnd* Item(int id) const;
    CString Text(int id) const;
    // A click on the control, then its characters as key presses (text in CP932).
    BOOL Type(int id, LPCTSTR text);
    void TypeChars(LPCTSTR text);
    BOOL Click(int id);
    // A combo box: dropped down by a click, the item chosen with the keys; a list: a click on
    // the item.
    BOOL Pick(int id, int index);
    void Key(UINT virtualKey, BOOL shift = FALSE, BOOL control = FALSE, BOOL alt = FALSE);
    void Close();
    BOOL Ended() const { return m_dialog->IsModalEnded(); }
    int Result() const { return m_dialog->GetModalResult(); }

private:
    QWidget* Widget(int id) const;
    CDialog* m_dialog;
};
