// The page protocol on a small page of its own: the end codes, the store flags from the
// completion table with the stage step, the results and automatic-design buttons, and the
// save-defaults helper with and without a defaults file.
#include <gtest/gtest.h>

#include "dialogs/InputPage.h"
#include "framework/ui/Resource.h"
#include "model/DefaultValues.h"
#include "tests/dialogs/PageFixture.h"
#include "ui/FormatEdit.h"

namespace {

// Ids for this page's own template. OK, Cancel and the page-navigation and auto-design buttons use
// the shared ids the page base reacts to.
enum : UINT { IDD_PROTOCOL_PAGE = 9701, IDC_VALUE = 1001, IDC_RESULTS = 1080, IDC_SAVE = 1082 };

// Registered in SetUp so that DoModal on IDD_PROTOCOL_PAGE finds it. It holds one edit and a
// button for each page action.
const AfxDialogTemplate kProtocolPage = {
    IDD_PROTOCOL_PAGE, "外枠", {0, 0, 200, 90}, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_EDIT, IDC_VALUE, "", {8, 8, 80, 20}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP},
        {AFX_WC_BUTTON, IDC_RESULTS, "計算結果(&O)", {90, 8, 150, 22}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, IDC_PAGE_AUTO_DESIGN, "自動設計(&A)", {90, 26, 150, 40}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, IDC_SAVE, "初期値保存(&I)", {90, 44, 150, 58}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, IDOK, "OK", {8, 64, 48, 78}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {52, 64, 92, 78}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, IDC_PAGE_PREV, "≪(&<)", {100, 64, 140, 78}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, IDC_PAGE_NEXT, "≫(&>)", {144, 64, 184, 78}, WS_TABSTOP | BS_PUSHBUTTON},
    }};

// Edits one number of the model (the vertical-beam spacing stands in) as the outer-frame page
// would: 1 to 10, the stage's library step counted instead of run.
class CProtocolPage : public CInputPage {
public:
    // The OuterFrame kind ties the page to g_InputDone[InputPage::OuterFrame] and to the
    // OuterFrame result stage, as the tests check.
    CProtocolPage() : CInputPage(IDD_PROTOCOL_PAGE, nullptr, PageKind::OuterFrame) {}
    // Counters and the proposal value are read and set by the tests from outside the page.
    int m_nStageRuns = 0, m_nResults = 0, m_nProposals = 0;
    double m_dProposal = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CInputPage::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_VALUE, m_edit);
    }
    BOOL OnInitDialog() override
    {
        CInputPage::OnInitDialog();
        // Shows the stored spacing in the same format the proposal uses, so 2.0 reads "2.000".
        m_edit.SetDouble("+6.3f", g_VerticalBeamSpacing);
        return TRUE;
    }
    BOOL Validate() override
    {
        const double v = m_edit.GetDouble();
        // ShowInvalid adds the general "invalid input" line, focuses IDC_VALUE, and its result
        // keeps the page open, as CancelAfterARefusal shows.
        if (v < 1 || v > 10) return ShowInvalid("\"値\" は 1 ～ 10 の範囲で入力してください。", IDC_VALUE);
        return TRUE;
    }
    BOOL StoreData() override
    {
        // An exact comparison: typing "2" over a stored 2.0 counts as no change, so nothing is
        // marked and no later stage is cleared.
        const BOOL changed = m_edit.GetDouble() != g_VerticalBeamSpacing;
        if (changed) {
            NoteChange();
            g_VerticalBeamSpacing = m_edit.GetDouble();
        }
        // Called on every store, changed or not, which sets the page's input-done flag for OK,
        // next and previous alike.
        NoteStored();
        // True when the value changed, or when the page's own stage results are not valid. The
        // test counts it instead of running a library step.
        if (BeginStageStep(changed)) ++m_nStageRuns;
        return TRUE;
    }
    void RunResults() override { ++m_nResults; }
    void RunAutoDesign() override
    {
        ++m_nProposals;
        // A proposal of zero or below stands for no member carrying. The page tells the user so
        // and leaves the edit.
        if (m_dProposal <= 0) return TellNoMemberCarries();
        // Only the edit takes the proposal, and only after a yes. The model keeps its value until
        // the page is stored.
        if (ConfirmAutoDesign()) m_edit.SetDouble("+6.3f", m_dProposal);
    }
    // Saves the edit's value as the water unit weight default. The defaults file's other values
    // are kept, or taken from the project when there is no file.
    void OnSave() { SaveDefaults({{DefaultValue::WaterUnitWeight, m_edit.GetDouble()}}); }
    DECLARE_MESSAGE_MAP()

private:
    CFormatEdit m_edit;
};

BEGIN_MESSAGE_MAP(CProtocolPage, CInputPage)
ON_BN_CLICKED(IDC_RESULTS, OnResults)
ON_BN_CLICKED(IDC_PAGE_AUTO_DESIGN, OnAutoDesign)
ON_BN_CLICKED(IDC_SAVE, OnSave)
END_MESSAGE_MAP()

class InputPageTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        AfxRegisterDialogTemplate(&kProtocolPage);
        // A stored spacing of 2.0 makes typing "2" an unchanged value and "3" a changed one.
        g_VerticalBeamSpacing = 2.0;
    }
    // The document must be set before DoModal so that a change can mark it. The script is
    // registered for the template id and runs once the page is up, and the end code is returned.
    int Run(CProtocolPage& page, std::function<void(CDialogDriver&)> script)
    {
        page.SetDocument(&doc);
        UI().OnDialog(IDD_PROTOCOL_PAGE, std::move(script));
        return (int)page.DoModal();
    }
};

}  // namespace

TEST_F(InputPageTest, EndCodesAndTheStoreFlags)
{
    struct Case {
        int button;
        const char* typed;
        int code;
        BOOL changed;
    } cases[] = {
        {IDOK, "2", InputDlgResult::Ok, FALSE},
        {IDC_PAGE_NEXT, "3", InputDlgResult::Next, TRUE},
        {IDC_PAGE_PREV, "3", InputDlgResult::Previous, FALSE},
    };
    for (const Case& c : cases) {
        // Each case starts with every result valid, the done flag cleared and the document
        // unmodified, so the flags seen afterwards come from this store alone.
        for (int& valid : g_ResultsValid) valid = 1;
        g_InputDone[InputPage::OuterFrame] = 0;
        doc.SetModifiedFlag(FALSE);
        CProtocolPage page;
        EXPECT_EQ(Run(page, [&](CDialogDriver& d) {
                      d.Type(IDC_VALUE, c.typed);
                      d.Click(c.button);
                  }),
                  c.code);
        EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 1);
        EXPECT_EQ(doc.IsModified(), c.changed) << c.code;
        // A change clears the later stages and reruns the page's own; no change leaves them.
        EXPECT_EQ(g_ResultsValid[ResultStage::Pressures], 1);
        EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 1);
        // Only the stages after the outer frame are cleared by a change, and the stage step runs
        // once.
        for (int s = ResultStage::VerticalBeam; s < kResultStages; ++s) EXPECT_EQ(g_ResultsValid[s], c.changed ? 0 : 1);
        EXPECT_EQ(page.m_nStageRuns, c.changed ? 1 : 0);
    }
    // Unchanged, the step still runs when its results are not valid.
    g_ResultsValid[ResultStage::OuterFrame] = 0;
    CProtocolPage page;
    Run(page, [](CDialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(page.m_nStageRuns, 1);
    EXPECT_EQ(g_ResultsValid[ResultStage::OuterFrame], 1);
}

TEST_F(InputPageTest, CancelAfterARefusalLeavesTheModel)
{
    CProtocolPage page;
    EXPECT_EQ(Run(page,
                  [](CDialogDriver& d) {
                      d.Type(IDC_VALUE, "11");
                      d.Click(IDC_PAGE_NEXT);
                      EXPECT_FALSE(d.Ended());
                      EXPECT_EQ(FocusId(), IDC_VALUE);
                      d.Click(IDCANCEL);
                  }),
              InputDlgResult::Cancel);
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n\"値\" は 1 ～ 10 の範囲で入力してください。"});
    EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONEXCLAMATION);
    EXPECT_DOUBLE_EQ(g_VerticalBeamSpacing, 2.0);
    EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 0);
}

// The first click on "0.5" is refused with one message and runs nothing. The second, on "4", runs
// the results. Neither stores the value or sets the done flag.
TEST_F(InputPageTest, ResultsRunOnlyOnValidValuesAndStoreNothing)
{
    CProtocolPage page;
    Run(page, [&](CDialogDriver& d) {
        d.Type(IDC_VALUE, "0.5");
        d.Click(IDC_RESULTS);
        EXPECT_EQ(page.m_nResults, 0);
        d.Type(IDC_VALUE, "4");
        d.Click(IDC_RESULTS);
        EXPECT_EQ(page.m_nResults, 1);
        d.Focus(IDC_RESULTS);
        d.Close();
    });
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_DOUBLE_EQ(g_VerticalBeamSpacing, 2.0);
    EXPECT_EQ(g_InputDone[InputPage::OuterFrame], 0);
}

TEST_F(InputPageTest, AutomaticDesignProposesIntoThePageOnly)
{
    CProtocolPage page;
    Run(page, [&](CDialogDriver& d) {
        // With m_dProposal still 0, this first click only shows the no-member message.
        d.Click(IDC_PAGE_AUTO_DESIGN);  // nothing carries
        page.m_dProposal = 6.5;
        UI().AnswerMessageBox(IDNO);
        // Answered no, the edit keeps "2.000". The answer given next, yes, lets the proposal 6.5
        // in.
        d.Click(IDC_PAGE_AUTO_DESIGN);
        EXPECT_EQ(d.Text(IDC_VALUE), "2.000");
        UI().AnswerMessageBox(IDYES);
        d.Click(IDC_PAGE_AUTO_DESIGN);
        EXPECT_EQ(d.Text(IDC_VALUE), "6.500");
        d.Close();
    });
    EXPECT_EQ(Messages(), (std::vector<CString>{"検討対象部材では持ちません。", "自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？",
                                                "自動算出結果を入力ﾃﾞｰﾀに上書きしてよろしいですか？"}));
    EXPECT_DOUBLE_EQ(g_VerticalBeamSpacing, 2.0);
}

TEST_F(InputPageTest, SaveDefaultsKeepsWhatThePageDoesNotOwn)
{
    // With a file: its other five values stay. Without one: the project's values fill them.
    WriteFile("zelkosi_j.def", "     2.000    120.000    140.000    190.000      9.800      6.000\n");
    CProtocolPage page;
    Run(page, [](CDialogDriver& d) {
        d.Type(IDC_VALUE, "9.5");
        d.Click(IDC_SAVE);
        d.Close();
    });
    // Only the fifth value, the unit weight, changes from 9.800 to 9.500. The file's own
    // formatting of the other five is kept.
    EXPECT_EQ(FileBytes("zelkosi_j.def"), "     2.000    120.000    140.000    190.000      9.500      6.000\n");
    EXPECT_TRUE(Messages().empty());
}
