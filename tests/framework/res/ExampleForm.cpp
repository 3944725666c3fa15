/*
 * Connects the example dialog's notifications to handlers that record them, stores the form's
 * values on OK, and checks what each shared scenario leaves behind. DoDataExchange moves the
 * radio, check and combo indexes, and OnOK then reads the name and the selected list rows before
 * ending the dialog. The Expect functions compare the stored values, the order of the log and the
 * record of lists opened and closed.
 */
#include "tests/framework/res/ExampleForm.h"

#include "framework/ui/ListBox.h"

// The stress combo maps only its drop-down and close-up, so it shows up in `lists` but never in
// `log`.
BEGIN_MESSAGE_MAP(CExampleFormDlg, CDialog)
    ON_EN_SETFOCUS(IDC_EX_NAME, OnNameSetFocus)
    ON_EN_KILLFOCUS(IDC_EX_NAME, OnNameKillFocus)
    ON_EN_CHANGE(IDC_EX_NAME, OnNameChange)
    ON_CBN_SETFOCUS(IDC_EX_UNIT, OnUnitSetFocus)
    ON_CBN_KILLFOCUS(IDC_EX_UNIT, OnUnitKillFocus)
    ON_CBN_SELCHANGE(IDC_EX_UNIT, OnUnitChange)
    ON_CBN_DROPDOWN(IDC_EX_UNIT, OnUnitDropDown)
    ON_CBN_CLOSEUP(IDC_EX_UNIT, OnUnitCloseUp)
    ON_CBN_DROPDOWN(IDC_EX_STRESS, OnStressDropDown)
    ON_CBN_CLOSEUP(IDC_EX_STRESS, OnStressCloseUp)
    ON_BN_CLICKED(IDC_EX_SHAPE2, OnShape2)
    ON_BN_CLICKED(IDC_EX_SHAPE3, OnShape3)
    ON_BN_CLICKED(IDC_EX_CHECK, OnCheck)
    ON_LBN_SETFOCUS(IDC_EX_STEPS, OnStepsSetFocus)
    ON_LBN_SELCHANGE(IDC_EX_STEPS, OnStepsChange)
    ON_BN_CLICKED(IDC_EX_NESTED, OnNested)
END_MESSAGE_MAP()

namespace {

class CNestedFormDlg : public CDialog {
public:
    CNestedFormDlg() : CDialog(IDD_EXAMPLE_NESTED, nullptr) {}
    CString m_value;

protected:
    // The text is read before EndDialog, while the control still exists; after Cancel, m_value
    // stays empty and OnNested keeps nothing.
    void OnOK() override
    {
        GetDlgItemText(IDC_EX_VALUE, m_value);
        EndDialog(IDOK);
    }
};

}  // namespace

void CExampleFormDlg::OnNested()
{
    CNestedFormDlg dlg;
    if (dlg.DoModal() == IDOK) m_strNested = dlg.m_value;
}

void CExampleFormDlg::DoDataExchange(CDataExchange* pDX)
{
    // DDX_Radio counts from IDC_EX_SHAPE1 through its group, so clicking shape3 stores 2.
    DDX_Radio(pDX, IDC_EX_SHAPE1, m_nShape);
    DDX_Check(pDX, IDC_EX_CHECK, m_nCheck);
    DDX_CBIndex(pDX, IDC_EX_UNIT, m_nUnit);
}

void CExampleFormDlg::OnOK()
{
    // If the exchange fails, the dialog stays open and the name and steps keep their old values.
    if (!UpdateData(TRUE)) return;
    GetDlgItemText(IDC_EX_NAME, m_strName);
    auto* steps = static_cast<CListBox*>(GetDlgItem(IDC_EX_STEPS));
    m_steps.clear();
    // GetSel is positive for each selected row, so every selected index is gathered; picking row 2
    // gives {2}.
    for (int i = 0; i < steps->GetCount(); ++i)
        if (steps->GetSel(i) > 0) m_steps.push_back(i);
    EndDialog(IDOK);
}

namespace example_form {

void ExpectFilled(const CExampleFormDlg& dlg, INT_PTR result)
{
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(CString("立坑A-1"), dlg.m_strName);
    EXPECT_EQ(2, dlg.m_nShape);
    EXPECT_EQ(1, dlg.m_nCheck);
    EXPECT_EQ(1, dlg.m_nUnit);
    EXPECT_EQ(std::vector<int>{2}, dlg.m_steps);
    // The focus comes before the typing, every character changes the field, each control's
    // focus notification comes before its choice.
    std::vector<CString> expected = {"EN_SETFOCUS name"};
    // One EN_CHANGE for each of the five characters typed into the name.
    for (int i = 0; i < 5; ++i) expected.push_back("EN_CHANGE name");
    expected.insert(expected.end(), {"EN_KILLFOCUS name", "BN_CLICKED shape3", "BN_CLICKED check", "CBN_SETFOCUS unit",
                                     "CBN_SELCHANGE unit", "CBN_KILLFOCUS unit", "LBN_SETFOCUS steps",
                                     "LBN_SELCHANGE steps"});
    EXPECT_EQ(expected, dlg.log);
}

void ExpectTabbedAndCancelled(const CExampleFormDlg& dlg, INT_PTR result)
{
    EXPECT_EQ(IDCANCEL, result);
    // Escape ends the dialog without OnOK, so the name is never read.
    EXPECT_EQ(CString(""), dlg.m_strName);
    // The arrow key in the radio group checks the button it reaches, as a click would.
    std::vector<CString> expected = {"EN_SETFOCUS name", "EN_KILLFOCUS name", "CBN_SETFOCUS unit", "CBN_KILLFOCUS unit",
                                     "BN_CLICKED shape2"};
    EXPECT_EQ(expected, dlg.log);
}

void ExpectListsOpenedAndCancelled(const CExampleFormDlg& dlg, INT_PTR result)
{
    EXPECT_EQ(IDCANCEL, result);
    // Only Enter changed the choice, and every opening was told with its closing.
    std::vector<CString> expected = {"EN_SETFOCUS name", "EN_KILLFOCUS name", "CBN_SETFOCUS unit",
                                     "CBN_SELCHANGE unit", "CBN_KILLFOCUS unit"};
    EXPECT_EQ(expected, dlg.log);
    std::vector<CString> lists;
    // Each of the three openers opens the unit list twice, and Alt+Down once more before Enter,
    // giving seven pairs; the stress list opens once per opener, giving three.
    for (int i = 0; i < 7; ++i) lists.insert(lists.end(), {"open unit", "closed unit"});
    for (int i = 0; i < 3; ++i) lists.insert(lists.end(), {"open stress", "closed stress"});
    EXPECT_EQ(lists, dlg.lists);
}

}  // namespace example_form
