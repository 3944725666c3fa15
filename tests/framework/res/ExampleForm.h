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
    std::vector<CString> lists;  // the drop-down lists opened and closed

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
    void OnUnitDropDown() { lists.push_back("open unit"); }
    void OnUnitCloseUp() { lists.push_back("closed unit"); }
    void OnStressDropDown() { lists.push_back("open stress"); }
    void OnStressCloseUp() { lists.push_back("closed stress"); }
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

// Whether the list of the combo box is open.
inline BOOL Dropped(CWnd* combo) { return combo && combo->m_hWnd->dropped; }

// F4, Alt+Down and Alt+Up open the closed lists of both combo boxes; in the open list Down
// moves, Escape closes it with the choice as it was and leaves the dialog open, the opening key
// again closes it the same way, and Enter makes the entry reached the choice without pressing
// the default button. Then Escape on the closed list cancels the dialog.
template <class Driver>
void OpenTheListsFromTheKeyboard(Driver& d)
{
    struct Opener {
        UINT vk;
        BOOL alt;
        const char* name;
    };
    const Opener openers[] = {{VK_F4, FALSE, "F4"}, {VK_DOWN, TRUE, "Alt+Down"}, {VK_UP, TRUE, "Alt+Up"}};
    d.Key(VK_TAB);
    CWnd* unit = d.Item(IDC_EX_UNIT);
    CWnd* stress = d.Item(IDC_EX_STRESS);
    ASSERT_EQ(unit, CWnd::GetFocus());
    const CString unitBefore = d.Text(IDC_EX_UNIT);
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.name);
        d.Key(o.vk, FALSE, FALSE, o.alt);
        EXPECT_TRUE(Dropped(unit));
        d.Key(VK_DOWN);
        EXPECT_TRUE(Dropped(unit));
        d.Key(VK_ESCAPE);
        EXPECT_FALSE(Dropped(unit));
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(unitBefore, d.Text(IDC_EX_UNIT));
        EXPECT_EQ(unit, CWnd::GetFocus());
        // The key that opened the list closes it, unchanged too.
        d.Key(o.vk, FALSE, FALSE, o.alt);
        d.Key(VK_DOWN);
        d.Key(o.vk, FALSE, FALSE, o.alt);
        EXPECT_FALSE(Dropped(unit));
        EXPECT_EQ(unitBefore, d.Text(IDC_EX_UNIT));
    }
    // Enter in the open list chooses; the dialog stays.
    d.Key(VK_DOWN, FALSE, FALSE, TRUE);
    d.Key(VK_DOWN);
    d.Key(VK_RETURN);
    EXPECT_FALSE(Dropped(unit));
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(CString("ＳＩ単位"), d.Text(IDC_EX_UNIT));
    // The combo with an edit field opens from its field.
    d.Key(VK_TAB);
    ASSERT_EQ(stress->GetDlgItem(AFX_COMBO_EDIT_ID), CWnd::GetFocus());
    const CString stressBefore = d.Text(IDC_EX_STRESS);
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.name);
        d.Key(o.vk, FALSE, FALSE, o.alt);
        EXPECT_TRUE(Dropped(stress));
        d.Key(VK_DOWN);
        d.Key(VK_ESCAPE);
        EXPECT_FALSE(Dropped(stress));
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(stressBefore, d.Text(IDC_EX_STRESS));
    }
    d.Key(VK_ESCAPE);
    EXPECT_TRUE(d.Ended());
}
void ExpectListsOpenedAndCancelled(const CExampleFormDlg& dlg, INT_PTR result);

}  // namespace example_form
