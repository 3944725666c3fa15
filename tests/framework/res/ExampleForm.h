// The example dialog as a small form, and what a user does with it, written once for every
// backend: the headless tests drive it with CDialogDriver, the offscreen tests with real key
// and mouse events (CQtDialogDriver), and both expect the same stored values and the same
// notifications in the same order.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/Dialog.h"
#include "framework/ui/WindowClasses.h"
#include "tests/framework/res/ExampleDialog.h"

class CExampleFormDlg : public CDialog {
public:
    CExampleFormDlg() : CDialog(IDD_EXAMPLE, nullptr) {}

    CString m_strName;
    int m_nShape = 0;
    int m_nCheck = 0;
    int m_nUnit = 0;
    std::vector<int> m_steps;
    CString m_strNested;  // what the nested dialog stored, after OK there
    std::vector<CString> log;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void Log(LPCTSTR what) { log.push_back(what); }
    void OnNameSetFocus() { Log("EN_SETFOCUS name"); }
    void OnNameKillFocus() { Log("EN_KILLFOCUS name"); }
    void OnNameChange() { Log("EN_CHANGE name"); }
    void OnUnitSetFocus() { Log("CBN_SETFOCUS unit"); }
    void OnUnitKillFocus() { Log("CBN_KILLFOCUS unit"); }
    void OnUnitChange() { Log("CBN_SELCHANGE unit"); }
    void OnShape2() { Log("BN_CLICKED shape2"); }
    void OnShape3() { Log("BN_CLICKED shape3"); }
    void OnCheck() { Log("BN_CLICKED check"); }
    void OnStepsSetFocus() { Log("LBN_SETFOCUS steps"); }
    void OnStepsChange() { Log("LBN_SELCHANGE steps"); }
    void OnNested();
    DECLARE_MESSAGE_MAP()
};

namespace example_form {

// A name typed, the third shape, the check box, the second unit and the third step chosen,
// then Enter for the default button.
template <class Driver>
void FillAndPressEnter(Driver& d)
{
    EXPECT_EQ(d.Item(IDC_EX_NAME), CWnd::GetFocus()) << "the first tab stop starts with the focus";
    d.Type(IDC_EX_NAME, "立坑A-1");
    d.Click(IDC_EX_SHAPE3);
    d.Click(IDC_EX_CHECK);
    d.Pick(IDC_EX_UNIT, 1);
    d.Pick(IDC_EX_STEPS, 2);
    d.Key(VK_RETURN);
}
void ExpectFilled(const CExampleFormDlg& dlg, INT_PTR result);

// Tab in template order, into the radio group at its checked button, arrows within the group,
// Shift+Tab back, then Escape.
template <class Driver>
void TabAroundAndEscape(Driver& d)
{
    d.Key(VK_TAB);
    EXPECT_EQ(d.Item(IDC_EX_UNIT), CWnd::GetFocus());
    d.Key(VK_TAB);
    EXPECT_EQ(d.Item(IDC_EX_STRESS)->GetDlgItem(AFX_COMBO_EDIT_ID), CWnd::GetFocus());
    d.Key(VK_TAB);
    EXPECT_EQ(d.Item(IDC_EX_SHAPE1), CWnd::GetFocus());
    d.Key(VK_DOWN);
    EXPECT_EQ(d.Item(IDC_EX_SHAPE2), CWnd::GetFocus());
    d.Key(VK_TAB, TRUE);
    EXPECT_EQ(d.Item(IDC_EX_STRESS)->GetDlgItem(AFX_COMBO_EDIT_ID), CWnd::GetFocus());
    d.Key(VK_ESCAPE);
}
void ExpectTabbedAndCancelled(const CExampleFormDlg& dlg, INT_PTR result);

}  // namespace example_form
