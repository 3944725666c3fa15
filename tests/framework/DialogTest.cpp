// Dialogs driven headless: data exchange, focus and its notifications, keys, nested ownerless
// dialogs, message boxes that keep a dialog open, and a combo box whose edit field is
// subclassed under an id of its own.
#include <gtest/gtest-spi.h>

#include <vector>

#include "framework/headless/HeadlessTest.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/WinApp.h"
#include "framework/ui/WindowClasses.h"
#include "tests/framework/res/ExampleDialog.h"

namespace {

// The id that the combo's edit field takes after subclassing, so it no longer answers to
// AFX_COMBO_EDIT_ID.
const UINT IDC_EX_STRESS_EDIT = 101;

// An edit that takes digits only, as the toolkit's formatted edits filter their keys.
class CDigitsEdit : public CEdit {
protected:
    // Only digits and backspace reach Default; every other character is dropped, so typing "1a2.5"
    // leaves "125".
    void OnChar(UINT ch, UINT, UINT)
    {
        if ((ch >= '0' && ch <= '9') || ch == VK_BACK) Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDigitsEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

class CExampleDlg : public CDialog {
public:
    CExampleDlg() : CDialog(IDD_EXAMPLE, nullptr) {}

    // Index within the radio group starting at IDC_EX_SHAPE1; 2 checks the third button, and a
    // value outside the group checks none and reads back as -1.
    int m_nShape = 0;
    int m_nCheck = 0;
    int m_nUnit = 0;
    BOOL m_bAskOnOK = FALSE;
    // When set, the dialog ends with 10 from inside OnInitDialog, before any script runs.
    BOOL m_bEndInInit = FALSE;
    CString m_strNested;
    // Notification names in the order they arrived; the tests clear it once the dialog is up, so
    // focus changes made while opening are left out.
    std::vector<CString> log;
    CComboBox m_unit;
    CDigitsEdit m_stressEdit;
    CListBox m_steps;

protected:
    // The DDX_Control bindings come before the value exchanges, so m_unit and m_steps are attached
    // whichever direction UpdateData runs.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_EX_UNIT, m_unit);
        DDX_Control(pDX, IDC_EX_STEPS, m_steps);
        DDX_Radio(pDX, IDC_EX_SHAPE1, m_nShape);
        DDX_Check(pDX, IDC_EX_CHECK, m_nCheck);
        DDX_CBIndex(pDX, IDC_EX_UNIT, m_nUnit);
    }
    BOOL OnInitDialog() override
    {
        // The base call runs first, so the controls already exist and hold the member values when
        // the combo's edit field is looked up.
        CDialog::OnInitDialog();
        // The drop-down combo's edit field is a child of the combo under AFX_COMBO_EDIT_ID;
        // subclassing sends its characters through CDigitsEdit::OnChar.
        CWnd* edit = GetDlgItem(IDC_EX_STRESS)->GetDlgItem(AFX_COMBO_EDIT_ID);
        m_stressEdit.SubclassWindow(edit->m_hWnd);
        m_stressEdit.SetDlgCtrlID(IDC_EX_STRESS_EDIT);
        if (m_bEndInInit) EndDialog(10);
        return TRUE;
    }
    void OnOK() override
    {
        // A failed exchange keeps the dialog open; members are stored only on this path, so
        // Escape, Cancel and the close box leave them untouched.
        if (!UpdateData(TRUE)) return;
        // Answering No returns without EndDialog, leaving the dialog open for another try.
        if (m_bAskOnOK && AfxMessageBox("入力を保存しますか？", MB_YESNO | MB_ICONQUESTION) == IDNO) return;
        EndDialog(IDOK);
    }
    void OnNested();
    void Log(LPCTSTR what) { log.push_back(what); }
    void OnNameSetFocus() { Log("EN_SETFOCUS name"); }
    void OnNameKillFocus() { Log("EN_KILLFOCUS name"); }
    void OnUnitSetFocus() { Log("CBN_SETFOCUS unit"); }
    void OnUnitKillFocus() { Log("CBN_KILLFOCUS unit"); }
    void OnStressSetFocus() { Log("CBN_SETFOCUS stress"); }
    void OnStressKillFocus() { Log("CBN_KILLFOCUS stress"); }
    void OnStressEditUpdate() { Log("CBN_EDITUPDATE stress"); }
    void OnStepsSetFocus() { Log("LBN_SETFOCUS steps"); }
    void OnStepsChange() { Log("LBN_SELCHANGE steps"); }
    DECLARE_MESSAGE_MAP()
};

class CNestedDlg : public CDialog {
public:
    // No parent is given; the nested test expects the framework to make the opening dialog its
    // owner.
    CNestedDlg() : CDialog(IDD_EXAMPLE_NESTED, nullptr) {}
    CString m_value;
    CString m_openerName;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The opener's unsaved text, read through the owner.
        if (CExampleDlg* opener = dynamic_cast<CExampleDlg*>(GetParent())) opener->GetDlgItemText(IDC_EX_NAME, m_openerName);
        return TRUE;
    }
    void OnOK() override
    {
        // Read before EndDialog, while the control still exists.
        GetDlgItemText(IDC_EX_VALUE, m_value);
        EndDialog(IDOK);
    }
};

void CExampleDlg::OnNested()
{
    CNestedDlg dlg;
    // Runs modally inside the outer dialog's own modal loop; on OK the result joins the nested
    // value and the opener's name, e.g. "12/立坑A".
    if (dlg.DoModal() == IDOK) m_strNested = dlg.m_value + "/" + dlg.m_openerName;
}

// The stress entries take the combo's id, and the test expects them to fire even while the focus
// is in its subclassed edit field.
BEGIN_MESSAGE_MAP(CExampleDlg, CDialog)
    ON_EN_SETFOCUS(IDC_EX_NAME, OnNameSetFocus)
    ON_EN_KILLFOCUS(IDC_EX_NAME, OnNameKillFocus)
    ON_CBN_SETFOCUS(IDC_EX_UNIT, OnUnitSetFocus)
    ON_CBN_KILLFOCUS(IDC_EX_UNIT, OnUnitKillFocus)
    ON_CBN_SETFOCUS(IDC_EX_STRESS, OnStressSetFocus)
    ON_CBN_KILLFOCUS(IDC_EX_STRESS, OnStressKillFocus)
    ON_CBN_EDITUPDATE(IDC_EX_STRESS, OnStressEditUpdate)
    ON_LBN_SETFOCUS(IDC_EX_STEPS, OnStepsSetFocus)
    ON_LBN_SELCHANGE(IDC_EX_STEPS, OnStepsChange)
    ON_BN_CLICKED(IDC_EX_NESTED, OnNested)
END_MESSAGE_MAP()

class DialogTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        // Every test opens the example templates, so they are registered before each one.
        RegisterExampleDialogs();
    }
};

TEST_F(DialogTest, UpdateDataFillsControlsAndReadsThemBack)
{
    CExampleDlg dlg;
    dlg.m_nShape = 2;
    dlg.m_nCheck = 1;
    dlg.m_nUnit = 1;
    // The script is queued for the template id and runs once DoModal has opened the dialog;
    // DoModal's result is checked after it.
    UI().OnDialog(IDD_EXAMPLE, [](CDialogDriver& d) {
        CDialog* w = d.Dialog();
        EXPECT_EQ(0u, w->IsDlgButtonChecked(IDC_EX_SHAPE1));
        EXPECT_EQ(1u, w->IsDlgButtonChecked(IDC_EX_SHAPE3));
        EXPECT_EQ(1u, w->IsDlgButtonChecked(IDC_EX_CHECK));
        EXPECT_EQ(CString("ＳＩ単位"), d.Text(IDC_EX_UNIT));
        d.Click(IDC_EX_SHAPE2);
        // Checking one radio button of the group clears the one that was checked.
        EXPECT_EQ(0u, w->IsDlgButtonChecked(IDC_EX_SHAPE3));
        d.Click(IDC_EX_CHECK);
        d.Pick(IDC_EX_UNIT, 0);
        // Enter goes to OnOK, whose UpdateData(TRUE) stores shape 1, check 0 and unit 0.
        d.Key(VK_RETURN);  // the focused check box is no push button: Enter is OK
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, dlg.m_nShape);
    EXPECT_EQ(0, dlg.m_nCheck);
    EXPECT_EQ(0, dlg.m_nUnit);
}

TEST_F(DialogTest, NoCheckedRadioButtonReadsAsMinusOne)
{
    CExampleDlg dlg;
    dlg.m_nShape = 7;  // outside the group: nothing checked
    UI().OnDialog(IDD_EXAMPLE, [](CDialogDriver& d) {
        // GetCheckedRadioButton gives 0 when no button of the range is checked.
        EXPECT_EQ(0, d.Dialog()->GetCheckedRadioButton(IDC_EX_SHAPE1, IDC_EX_SHAPE3));
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(-1, dlg.m_nShape);
}

TEST_F(DialogTest, EscapeCloseBoxAndCancelStoreNothing)
{
    const std::vector<std::function<void(CDialogDriver&)>> cancels = {
        [](CDialogDriver& d) { d.Key(VK_ESCAPE); },
        [](CDialogDriver& d) { d.Close(); },
        [](CDialogDriver& d) { d.Click(IDCANCEL); },
    };
    for (const auto& cancel : cancels) {
        CExampleDlg dlg;
        dlg.m_nShape = 2;
        UI().OnDialog(IDD_EXAMPLE, [&](CDialogDriver& d) {
            d.Click(IDC_EX_SHAPE1);
            // Each way of cancelling ends the dialog at once, so m_nShape keeps 2 although SHAPE1
            // was clicked.
            cancel(d);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_EQ(2, dlg.m_nShape);
    }
}

// A dialog that hides the focused control (a table swapped for another on a tab change) keeps
// the keyboard: the focus goes back to the dialog, where Enter, Escape and Tab still act.
TEST_F(DialogTest, HidingTheFocusedControlLeavesTheKeysToTheDialog)
{
    // Enter maps to IDOK and Escape to IDCANCEL even with the focus on the dialog itself.
    const std::pair<UINT, int> ends[] = {{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}};
    for (const auto& [key, code] : ends) {
        SCOPED_TRACE(key);
        CExampleDlg dlg;
        UI().OnDialog(IDD_EXAMPLE, [&](CDialogDriver& d) {
            d.Focus(IDC_EX_STEPS);
            d.Item(IDC_EX_STEPS)->ShowWindow(SW_HIDE);
            EXPECT_EQ(static_cast<CWnd*>(&dlg), CWnd::GetFocus());
            d.Key(key);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(code, dlg.DoModal());
    }
    CExampleDlg dlg;
    UI().OnDialog(IDD_EXAMPLE, [&](CDialogDriver& d) {
        d.Focus(IDC_EX_STEPS);
        d.Item(IDC_EX_STEPS)->ShowWindow(SW_HIDE);
        // Tab from the dialog itself moves to the first tab stop, the name edit.
        d.Key(VK_TAB);
        EXPECT_EQ(d.Item(IDC_EX_NAME), CWnd::GetFocus());
        d.Close();
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

TEST_F(DialogTest, EndDialogInsideOnInitDialogSkipsTheScript)
{
    CExampleDlg dlg;
    dlg.m_bEndInInit = TRUE;
    EXPECT_EQ(10, dlg.DoModal());
    // Ending during initialization still destroys the window before DoModal returns.
    EXPECT_FALSE(dlg.IsWindow());
}

TEST_F(DialogTest, DialogWithoutScriptEndsWithCancelAndTellsTheTest)
{
    CExampleDlg dlg;
    INT_PTR result = 0;
    // A dialog with no queued script raises a non-fatal failure naming the cause, ends with
    // IDCANCEL and is recorded by template id.
    EXPECT_NONFATAL_FAILURE(result = dlg.DoModal(), "without a script");
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(std::vector<UINT>{IDD_EXAMPLE}, UI().UnscriptedDialogs());
}

TEST_F(DialogTest, GotoDlgCtrlMovesFocusWithNotificationsInOrderAndSelectsTheEdit)
{
    CExampleDlg dlg;
    UI().OnDialog(IDD_EXAMPLE, [&](CDialogDriver& d) {
        // The first tab stop has the focus when the dialog opens.
        EXPECT_EQ(d.Item(IDC_EX_NAME), CWnd::GetFocus());
        d.TypeChars("立坑A");
        // Cleared after typing so that only the focus moves below are logged.
        dlg.log.clear();
        dlg.GotoDlgCtrl(d.Item(IDC_EX_UNIT));
        dlg.GotoDlgCtrl(d.Item(IDC_EX_NAME));
        dlg.GotoDlgCtrl(d.Item(IDC_EX_STRESS));
        // Each move logs the kill notification of the control losing the focus before the set
        // notification of the one gaining it.
        EXPECT_EQ((std::vector<CString>{"EN_KILLFOCUS name", "CBN_SETFOCUS unit", "CBN_KILLFOCUS unit",
                                        "EN_SETFOCUS name", "EN_KILLFOCUS name", "CBN_SETFOCUS stress"}),
                  dlg.log);
        // The focus of a drop-down combo is its edit field.
        EXPECT_EQ(&dlg.m_stressEdit, CWnd::GetFocus());
        dlg.GotoDlgCtrl(d.Item(IDC_EX_NAME));
        int start = -1, end = -1;
        // Moving to an edit selects its whole text, measured in bytes.
        static_cast<CEdit*>(d.Item(IDC_EX_NAME))->GetSel(start, end);
        EXPECT_EQ(0, start);
        EXPECT_EQ(5, end);  // "立坑A": two double-byte characters and one byte
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(DialogTest, TabFollowsTheTemplateOrderAndEntersARadioGroupAtItsCheckedButton)
{
    CExampleDlg dlg;
    // Index 1 checks SHAPE2, the button Tab lands on when it enters the group.
    dlg.m_nShape = 1;
    UI().OnDialog(IDD_EXAMPLE, [](CDialogDriver& d) {
        d.Key(VK_TAB);
        EXPECT_EQ(d.Item(IDC_EX_UNIT), CWnd::GetFocus());
        d.Key(VK_TAB);
        EXPECT_EQ(IDC_EX_STRESS_EDIT, CWnd::GetFocus()->GetDlgCtrlID());
        d.Key(VK_TAB);
        EXPECT_EQ(d.Item(IDC_EX_SHAPE2), CWnd::GetFocus());
        // Arrows move within the group and check the button they reach.
        d.Key(VK_DOWN);
        EXPECT_EQ(d.Item(IDC_EX_SHAPE3), CWnd::GetFocus());
        EXPECT_EQ(1u, d.Dialog()->IsDlgButtonChecked(IDC_EX_SHAPE3));
        // Shift+Tab from the group goes back past the combo itself to its edit field.
        d.Key(VK_TAB, TRUE);
        EXPECT_EQ(IDC_EX_STRESS_EDIT, CWnd::GetFocus()->GetDlgCtrlID());
        d.Key(VK_ESCAPE);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

TEST_F(DialogTest, AltWithALabelsLetterFocusesTheControlItNames)
{
    struct Case {
        const char* what;
        UINT key;
        // Hiding the label makes its letter do nothing.
        UINT hiddenLabel;  // 0: every label shown
        UINT focusAfter;   // the focus stays on OK when 0
    };
    const Case cases[] = {
        {"label of an edit", 'N', 0, IDC_EX_NAME},
        {"label of a radio group: its checked button", 'K', 0, IDC_EX_SHAPE2},
        {"a letter no label marks", 'Z', 0, 0},
        {"a hidden label", 'N', IDC_EX_LABEL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CExampleDlg dlg;
        dlg.m_nShape = 1;
        UI().OnDialog(IDD_EXAMPLE, [&](CDialogDriver& d) {
            d.Type(IDC_EX_NAME, "A1");
            if (c.hiddenLabel) d.Item(c.hiddenLabel)->ShowWindow(SW_HIDE);
            d.Focus(IDOK);
            // The letter is pressed with the last flag set, the Alt case this test covers; it must
            // move the focus without pressing the focused OK button.
            d.Key(c.key, FALSE, FALSE, TRUE);
            EXPECT_EQ(d.Item(c.focusAfter ? c.focusAfter : (UINT)IDOK), CWnd::GetFocus());
            EXPECT_FALSE(d.Ended());
            // Reaching a radio group by its label checks no other button.
            EXPECT_EQ(1u, d.Dialog()->IsDlgButtonChecked(IDC_EX_SHAPE2));
            EXPECT_EQ(0u, d.Dialog()->IsDlgButtonChecked(IDC_EX_SHAPE1));
            d.Close();
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
    }
    // The edit reached by its label has its whole text selected, as Tab leaves it.
    CExampleDlg dlg;
    UI().OnDialog(IDD_EXAMPLE, [](CDialogDriver& d) {
        d.Type(IDC_EX_NAME, "A1");
        d.Focus(IDC_EX_STEPS);
        d.Key('N', FALSE, FALSE, TRUE);
        int start = -1, end = -1;
        static_cast<CEdit*>(d.Item(IDC_EX_NAME))->GetSel(start, end);
        EXPECT_EQ(0, start);
        EXPECT_EQ(2, end);
        d.Close();
    });
    dlg.DoModal();
}

TEST_F(DialogTest, NestedDialogWithoutParentIsOwnedByItsOpener)
{
    CExampleDlg dlg;
    CDialog* nestedParent = nullptr;
    // Scripts are queued by template id: this one opens the nested dialog with the button, and
    // when that returns it cancels the outer one.
    UI().OnDialog(IDD_EXAMPLE, [](CDialogDriver& d) {
        d.Type(IDC_EX_NAME, "立坑A");
        d.Click(IDC_EX_NESTED);
        d.Click(IDCANCEL);
    });
    UI().OnDialog(IDD_EXAMPLE_NESTED, [&](CDialogDriver& d) {
        nestedParent = dynamic_cast<CDialog*>(d.Dialog()->GetParent());
        // While the nested dialog is open it is the active modal dialog; after both close there is
        // none.
        EXPECT_EQ(d.Dialog(), CDialog::GetActiveModal());
        d.Type(IDC_EX_VALUE, "12");
        d.Key(VK_RETURN);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(&dlg, nestedParent);
    EXPECT_EQ(CString("12/立坑A"), dlg.m_strNested);
    EXPECT_EQ(nullptr, CDialog::GetActiveModal());
}

TEST_F(DialogTest, QuestionAnsweredNoKeepsTheDialogOpen)
{
    CWinApp app("ゼルコラ");
    CExampleDlg dlg;
    dlg.m_bAskOnOK = TRUE;
    // Answers are used in queue order: No for the first question and Yes for the second.
    UI().AnswerMessageBox(IDNO);
    UI().AnswerMessageBox(IDYES);
    UI().OnDialog(IDD_EXAMPLE, [](CDialogDriver& d) {
        // Enter runs OnOK, whose question is answered No, so the dialog stays open.
        d.Key(VK_RETURN);
        EXPECT_FALSE(d.Ended());
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    ASSERT_EQ(2u, UI().MessageBoxes().size());
    const RecordedMessageBox& box = UI().MessageBoxes()[0];
    EXPECT_EQ(CString("入力を保存しますか？"), box.text);
    // With no caption given, the box takes the name passed to the application object.
    EXPECT_EQ(CString("ゼルコラ"), box.caption);
    EXPECT_EQ((UINT)MB_YESNO, box.Buttons());
    EXPECT_EQ((UINT)MB_ICONQUESTION, box.Icon());
    EXPECT_EQ(IDNO, box.answer);
}

TEST_F(DialogTest, ComboEditFieldSubclassedUnderANewIdFiltersAndStillNotifiesAsTheCombo)
{
    CExampleDlg dlg;
    UI().OnDialog(IDD_EXAMPLE, [&](CDialogDriver& d) {
        CWnd* combo = d.Item(IDC_EX_STRESS);
        // After renaming, the old edit-field id no longer finds a child of the combo.
        EXPECT_EQ(nullptr, combo->GetDlgItem(AFX_COMBO_EDIT_ID));
        EXPECT_EQ(&dlg.m_stressEdit, combo->GetDlgItem(IDC_EX_STRESS_EDIT));
        dlg.log.clear();
        d.Type(IDC_EX_STRESS_EDIT, "1a2.5");
        EXPECT_EQ(CString("125"), d.Text(IDC_EX_STRESS));
        ASSERT_LE(2u, dlg.log.size());
        EXPECT_EQ(CString("EN_KILLFOCUS name"), dlg.log[0]);
        EXPECT_EQ(CString("CBN_SETFOCUS stress"), dlg.log[1]);
        // One edit-update notification per accepted character: "1a2.5" has three digits, so three.
        EXPECT_EQ(3, (int)std::count(dlg.log.begin(), dlg.log.end(), CString("CBN_EDITUPDATE stress")));
        d.Pick(IDC_EX_STRESS, 1);
        // Picking list item 1 puts its text into the combo's edit field.
        EXPECT_EQ(CString("180"), d.Text(IDC_EX_STRESS_EDIT));
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(DialogTest, ExtendedSelectionListReportsItsSelectedItems)
{
    CExampleDlg dlg;
    UI().OnDialog(IDD_EXAMPLE, [&](CDialogDriver& d) {
        dlg.log.clear();
        // Two items picked in one call give a single selection-change notification.
        d.PickMany(IDC_EX_STEPS, {0, 2});
        EXPECT_EQ((std::vector<CString>{"EN_KILLFOCUS name", "LBN_SETFOCUS steps", "LBN_SELCHANGE steps"}), dlg.log);
        EXPECT_EQ(2, dlg.m_steps.GetSelCount());
        int items[3] = {-1, -1, -1};
        // The buffer has room for three, but only the two selected indexes are written and
        // counted.
        EXPECT_EQ(2, dlg.m_steps.GetSelItems(3, items));
        EXPECT_EQ(0, items[0]);
        EXPECT_EQ(2, items[1]);
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}

}  // namespace

namespace {

TEST_F(DialogTest, UnansweredQuestionFailsTheTestAndTakesTheDefaultButton)
{
    struct Case {
        UINT type;
        int answer;
    } cases[] = {{MB_YESNO | MB_ICONQUESTION, IDYES}, {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
                 {MB_OKCANCEL | MB_ICONSTOP | MB_DEFBUTTON2, IDCANCEL}};
    for (const Case& c : cases) {
        int answer = 0;
        EXPECT_NONFATAL_FAILURE(answer = AfxMessageBox("続けますか？", c.type), "without a queued answer");
        EXPECT_EQ(c.answer, answer);
    }
    // A plain message needs no answer.
    EXPECT_EQ(IDOK, AfxMessageBox("計算結果がありません。再計算を実行してください。"));
    // Unanswered boxes are recorded too; index 2 is the third case, the one with MB_ICONSTOP.
    EXPECT_EQ((UINT)MB_ICONSTOP, UI().MessageBoxes()[2].Icon());
}

TEST_F(DialogTest, DialogUnitsFollowTheTemplateFontAndControlsKeepTheirPlacement)
{
    CExampleDlg dlg;
    UI().OnDialog(IDD_EXAMPLE, [](CDialogDriver& d) {
        CRect r(0, 0, 1000, 1000);
        d.Dialog()->MapDialogRect(&r);
        // 9 points: 12-pixel characters, 6 pixels wide on average.
        EXPECT_EQ(CRect(0, 0, 1500, 1500), r);
        WINDOWPLACEMENT wp;
        d.Item(IDC_EX_NAME)->GetWindowPlacement(&wp);
        // Under the same 1.5 scale this is 50, 6, 150, 18 in dialog units; the client 330 × 240 is
        // 220 × 160.
        EXPECT_EQ(CRect(75, 9, 225, 27), CRect(wp.rcNormalPosition));
        CRect client;
        d.Dialog()->GetClientRect(&client);
        EXPECT_EQ(CRect(0, 0, 330, 240), client);
        d.Key(VK_ESCAPE);
    });
    dlg.DoModal();
}

}  // namespace

namespace {

class CResizeDlg : public CDialog {
public:
    CResizeDlg() : CDialog(IDD_EXAMPLE_NESTED) {}
    CSize lastSize;
    int helpFor = 0;

protected:
    // The minimum track size clamps every resize the driver makes.
    void OnGetMinMaxInfo(MINMAXINFO* info) { info->ptMinTrackSize = CPoint(200, 100); }
    void OnSize(UINT, int cx, int cy) { lastSize = CSize(cx, cy); }
    BOOL OnHelpInfo(HELPINFO* info)
    {
        helpFor = info->iCtrlId;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CResizeDlg, CDialog)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

TEST_F(DialogTest, ResizingKeepsTheMinimumTheDialogGivesAndF1AsksItForHelp)
{
    CResizeDlg dlg;
    UI().OnDialog(IDD_EXAMPLE_NESTED, [&](CDialogDriver& d) {
        // A width of 50 is below the minimum and is raised to 200; the height of 300 passes
        // unchanged.
        d.Resize(50, 300);
        EXPECT_EQ(CSize(200, 300), dlg.lastSize);
        d.Resize(400, 20);
        EXPECT_EQ(CSize(400, 100), dlg.lastSize);
        d.Key(VK_F1);
        // F1 reports the id of the control that has the focus, here IDC_EX_VALUE.
        EXPECT_EQ((int)IDC_EX_VALUE, dlg.helpFor);
        d.Key(VK_ESCAPE);
    });
    dlg.DoModal();
}

}  // namespace

namespace {

// A backend that checks what a peer-making backend relies on: a parent is announced before
// its children.
class COrderCheckingBackend : public CHeadlessBackend {
public:
    std::vector<HWND> created;
    int orphans = 0;
    // A window counts as an orphan when its parent has not been announced yet; top-level windows,
    // with no parent, never count.
    void WindowCreated(HWND h) override
    {
        if (h->parent && std::find(created.begin(), created.end(), h->parent) == created.end()) ++orphans;
        created.push_back(h);
    }
};

TEST_F(DialogTest, BackendHearsOfEveryWindowParentFirst)
{
    COrderCheckingBackend backend;
    AfxSetBackend(&backend);
    CExampleDlg dlg;
    // The script goes on this backend because it is the one that runs the dialog.
    backend.OnDialog(IDD_EXAMPLE, [](CDialogDriver& d) { d.Key(VK_ESCAPE); });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    AfxSetBackend(&UI());
    // The dialog, its thirteen controls and the edit field of the drop-down combo.
    EXPECT_EQ(15u, backend.created.size());
    EXPECT_EQ(0, backend.orphans);
}

TEST_F(DialogTest, MissingTemplateFailsTheDialog)
{
    // No template is registered under 4711, so DoModal fails with -1.
    CDialog dlg(4711);
    EXPECT_EQ(-1, dlg.DoModal());
}

}  // namespace
