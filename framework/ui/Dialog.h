// CDialog: a dialog built from its template. DoModal builds it, runs OnInitDialog (which may
// already end it), hands it to the backend's modal loop and returns the code EndDialog gave.
// A dialog constructed without a parent is owned by the active modal dialog, else by the main
// window, and GetParent() returns that owner: a nested dialog can read its opener this way.
#pragma once

#include <memory>

#include "framework/ui/Wnd.h"

class CFont;
class CDataExchange;
struct AfxDialogTemplate;

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    void EndDialog(int result);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Controls to members (save FALSE) or members from controls (TRUE); FALSE when a check failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // Moves the focus to a control as Tab would: an edit gets its whole text selected.
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(UINT id) { m_nDefID = id; }
    DWORD GetDefID() const { return m_nDefID; }
    BOOL IsDialogMessage(MSG* msg);

    UINT GetTemplateId() const { return m_nIDTemplate; }
    BOOL IsModalEnded() const { return m_bEnded; }
    int GetModalResult() const { return m_nModalResult; }
    // The innermost dialog that is running modally, or null.
    static CDialog* GetActiveModal();

    UINT m_nIDHelp = 0;

protected:
    // Builds the window and its controls from the template under the given owner.
    BOOL CreateFromTemplate(const AfxDialogTemplate* t, CWnd* owner);
    LRESULT HandleInitDialog(WPARAM, LPARAM);
    // Alt with a label's marked letter: the focus goes to the control the label names.
    BOOL GotoLabelledControl(UINT vk);
    // Ctrl+Tab (back with Shift): the dialog's tab control chooses its next tab, round the end.
    BOOL TurnTab(BOOL back);

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;
    int m_nModalResult = -1;
    BOOL m_bEnded = FALSE;
    UINT m_nDefID = IDOK;
    std::unique_ptr<CFont> m_templateFont;

    DECLARE_MESSAGE_MAP()
};

// Data exchange between a dialog's controls and its members.
class CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}
    CWnd* PrepareCtrl(int id);
    // Ends the exchange as failed, with the focus on the last control prepared.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
};

void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// id names the first radio button of a group (the one with WS_GROUP); value is the index of
// the checked button in the group, -1 for none.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);

// Every message box ends here: the backend answers it (headless: from the test's queue).
// A null caption means the application's name. AfxMessageBox with a text (framework/core)
// comes here once a backend is installed.
int AfxShowMessageBox(CWnd* owner, LPCTSTR text, LPCTSTR caption, UINT type);
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = (UINT)-1);

// A key as a user presses it where the focus is: pre-translation by the focus window and its
// parents, then the dialog keys (Tab, Enter, Escape, arrows in a radio group), else WM_KEYDOWN.
// TRUE when the key reached the focused window as WM_KEYDOWN (a backend then sends its
// character), FALSE when something on the way took it.
BOOL AfxPressKey(UINT virtualKey);
