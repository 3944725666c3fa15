// The design-conditions page driven as a user: the checks with their messages and focus, the
// standard-design questions, the store with its flags, the applied standards and the defaults.
#include <gtest/gtest.h>

#include "dialogs/AppliedStandardDeleteDlg.h"
#include "dialogs/AppliedStandardRegisterDlg.h"
#include "dialogs/DesignConditionsDlg.h"
#include "tests/dialogs/PageFixture.h"

namespace {

using Page = CDesignConditionsDlg;
using Register = CAppliedStandardRegisterDlg;
using Delete = CAppliedStandardDeleteDlg;

// Each test starts from an SI project with a circular 2.3 m × 10 m shaft; loops call SetUp again
// so every case starts from that same state.
class DesignConditionsDlgTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        g_UnitSystem = UnitSystem::SI;
        SetShaft(ShaftShape::Circular, 2.3, 0.0, 10.0);
    }
    // SetShaft also resets the top depth, the modulus and the three allowables to their SI values
    // 180/210/225, so a test that needs conventional stresses must set them after calling it.
    static void SetShaft(int shape, double B, double L, double H)
    {
        g_ShaftShape = shape;
        g_DesignConditions.shortSide = B;
        g_DesignConditions.longSide = L;
        g_DesignConditions.shaftDepth = H;
        g_DesignConditions.topDepth = 0.0;
        g_DesignConditions.elasticModulus = 2.0;
        g_DesignConditions.sigmaLa = 180;
        g_DesignConditions.sigmaHa = 210;
        g_DesignConditions.tauA = 225;
    }
    // The script is registered for the page's IDD before DoModal, because it runs while the modal
    // loop is active; each script ends the page by Close or a button. The returned int is compared
    // against InputDlgResult values.
    int Run(std::function<void(CDialogDriver&)> script)
    {
        CDesignConditionsDlg dlg;
        dlg.SetDocument(&doc);
        UI().OnDialog(Page::IDD, std::move(script));
        return (int)dlg.DoModal();
    }
    // Replaces the application's in-memory standard list with exactly the given entries, freeing
    // the previous array first.
    void AddStandards(std::initializer_list<CAppliedStandard> list)
    {
        delete[] app.m_pAppliedStandards;
        app.m_nAppliedStandards = (int)list.size();
        app.m_pAppliedStandards = new CAppliedStandard[list.size()];
        int i = 0;
        for (const CAppliedStandard& s : list) app.m_pAppliedStandards[i++] = s;
    }
};

CAppliedStandard Standard(const char* name, double sigmaLa, double sigmaHa, double tauA)
{
    CAppliedStandard s;
    s.m_strName = name;
    s.m_sigmaLa = sigmaLa;
    s.m_sigmaHa = sigmaHa;
    s.m_tauA = tauA;
    return s;
}

// Reads the combo's items in display order, so tests can compare the whole list, including its
// "(指定なし)" entry.
std::vector<CString> ComboItems(CDialogDriver& d, int id)
{
    auto* combo = static_cast<CComboBox*>(d.Item(id));
    std::vector<CString> items;
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        items.push_back(text);
    }
    return items;
}

}  // namespace

TEST_F(DesignConditionsDlgTest, OpensByShapeAndUnitSystem)
{
    // Conventional units with an oval shaft: lengths show three decimals, the modulus two, and the
    // stresses as whole numbers.
    g_UnitSystem = UnitSystem::Conventional;
    SetShaft(ShaftShape::Oval, 3.0, 4.57, 12.5);
    g_DesignConditions.sigmaLa = 1800;
    g_DesignConditions.sigmaHa = 2100;
    g_DesignConditions.tauA = 2250;
    g_DesignConditions.elasticModulus = 2.1;
    g_DesignConditions.topDepth = -1.5;
    Run([](CDialogDriver& d) {
        EXPECT_EQ(d.Text(Page::IDC_SIZE_LABEL), "立坑短径 B (&B)");
        EXPECT_EQ(d.Text(Page::IDC_SHORT), "3.000");
        EXPECT_EQ(d.Text(Page::IDC_LONG), "4.570");
        EXPECT_EQ(d.Text(Page::IDC_TOP_DEPTH), "-1.500");
        EXPECT_EQ(d.Text(Page::IDC_MODULUS), "2.10");
        EXPECT_EQ(d.Text(Page::IDC_SIGMA_LA_EDIT), "1800");
        EXPECT_EQ(d.Text(Page::IDC_SIGMA_HA_EDIT), "2100");
        EXPECT_EQ(d.Text(Page::IDC_TAU_A_EDIT), "2250");
        // For this shaft the τa list is disabled, although its items are still filled, as the next
        // checks show.
        EXPECT_FALSE(d.Item(Page::IDC_TAU_A)->IsWindowEnabled());
        EXPECT_EQ(ComboItems(d, Page::IDC_SIGMA_LA), (std::vector<CString>{"1200", "1800"}));
        EXPECT_EQ(ComboItems(d, Page::IDC_TAU_A), (std::vector<CString>{"1500", "1900", "2250", "2850", "3000"}));
        // With no standards loaded, only the "(指定なし)" entry remains and Delete is disabled.
        EXPECT_EQ(ComboItems(d, Page::IDC_STANDARD), std::vector<CString>{"(指定なし)"});
        EXPECT_FALSE(d.Item(Page::IDC_DELETE)->IsWindowEnabled());
        d.Focus(Page::IDC_SHORT);
        // The oval standard range for B starts at 1.5, while the circular one checked below starts
        // at 1.2.
        EXPECT_EQ(HintOf(d), " 標準設計: 1.5 ～ 6.5 (入力ﾋﾟｯﾁ 0.1m)  特殊設計: 1.0 ～ 99.999");
        d.Focus(Page::IDC_LONG);
        EXPECT_EQ(HintOf(d), " 標準設計: 長径－短径＝ (ﾎﾞﾙﾄ孔数 ＠ 0.157)  特殊設計: 1.0 ～ 99.999");
        d.Focus(Page::IDC_DEPTH);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 0.5 ～ 99.999");
        d.Focus(Page::IDC_SIGMA_LA_EDIT);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 10 ～ 9000  選択肢 1200 or 1800 →初期設定可能");
        d.Focus(Page::IDC_SIGMA_HA_EDIT);
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 10 ～ 9000  選択肢 1400 or 2100 →初期設定可能");
        d.Focus(Page::IDC_STANDARD);
        EXPECT_EQ(HintOf(d), " 適用基準を選択してください。対応する許容応力度が表示されます。");
        d.Close();
    });
    // SetUp runs again inside the test, so the second page opens on the SI circular shaft.
    SetUp();
    Run([](CDialogDriver& d) {
        EXPECT_EQ(d.Text(Page::IDC_SIZE_LABEL), "立坑直径 D (&D)");
        // A circular shaft has no long side: the field is disabled and left empty even though
        // longSide holds 0.0.
        EXPECT_FALSE(d.Item(Page::IDC_LONG)->IsWindowEnabled());
        EXPECT_EQ(d.Text(Page::IDC_LONG), "");
        EXPECT_EQ(d.Text(Page::IDC_SIGMA_LA_EDIT), "180");
        EXPECT_EQ(ComboItems(d, Page::IDC_SIGMA_HA), (std::vector<CString>{"140", "210"}));
        d.Focus(Page::IDC_SHORT);
        EXPECT_EQ(HintOf(d), " 標準設計: 1.2 ～ 6.5 (入力ﾋﾟｯﾁ 0.1m)  特殊設計: 1.0 ～ 99.999");
        d.Focus(Page::IDC_SIGMA_HA_EDIT);
        // The SI range for σsa is 10 to 900, a tenth of the conventional 9000 shown above.
        EXPECT_EQ(HintOf(d), " 入力範囲 ： 10 ～ 900 選択肢 140 or 210 →初期設定可能");
        d.Close();
    });
}

TEST_F(DesignConditionsDlgTest, RefusedInputs)
{
    // Each case types one value and clicks OK. The page must stay open with exactly the listed
    // message and put the focus on the named control, which is not always the field typed into.
    struct Case {
        int shape, unit, id;
        const char* typed;
        const char* message;
        int focus;
    } cases[] = {
        {0, 1, Page::IDC_SHORT, "0.9", "不正な入力があります。\n\"立坑直径 Ｄ\" は 1.0 ～ 99.999 の範囲で入力してください。", Page::IDC_SHORT},
        {1, 1, Page::IDC_SHORT, "0.5", "不正な入力があります。\n\"立坑短径 Ｂ\" は 1.0 ～ 99.999 の範囲で入力してください。", Page::IDC_SHORT},
        {2, 1, Page::IDC_LONG, "0.8", "不正な入力があります。\n\"立坑長径 Ｌ\" は 1.0 ～ 99.999 の範囲で入力してください。", Page::IDC_LONG},
        {1, 1, Page::IDC_LONG, "2.9", "不正な入力があります。\n\"立坑短径 Ｂ\" ＜ \"立坑長径 Ｌ\" の範囲で入力してください。", Page::IDC_SHORT},
        {0, 1, Page::IDC_TOP_DEPTH, "-10", "不正な入力があります。\n\"立坑上面の深度 Ｈt\" は -9.999 ～ 99.999 の範囲で入力してください。", Page::IDC_TOP_DEPTH},
        {0, 1, Page::IDC_DEPTH, "100", "不正な入力があります。\n\"立坑深度 Ｈ\" は 0.5 ～ 99.999 の範囲で入力してください。", Page::IDC_DEPTH},
        {0, 1, Page::IDC_MODULUS, "9.95", "不正な入力があります。\n\"ﾔﾝｸﾞ係数 Ｅ\" は 1.0 ～ 9.9 の範囲で入力してください。", Page::IDC_MODULUS},
        {0, 1, Page::IDC_SIGMA_LA_EDIT, "5", "不正な入力があります。\n\"σca\" は 10 ～ 900 の範囲で入力してください。", Page::IDC_SIGMA_LA_EDIT},
        {0, 0, Page::IDC_SIGMA_HA_EDIT, "9500", "不正な入力があります。\n\"σsa\" は 10 ～ 9000 の範囲で入力してください。", Page::IDC_SIGMA_HA_EDIT},
        {2, 1, Page::IDC_TAU_A_EDIT, "901", "不正な入力があります。\n\"τa\" は 10 ～ 900 の範囲で入力してください。", Page::IDC_TAU_A_EDIT},
        {1, 1, Page::IDC_SIGMA_LA_EDIT, "172", "鋼材(210)とライナープレート(172)の許容応力度の比が異なります。(係数比 = 1.500)", Page::IDC_SIGMA_HA_EDIT},
    };
    // SetUp comes first so that each case starts clean. The unit is set after it, because SetUp
    // restores SI.
    for (const Case& c : cases) {
        SetUp();
        g_UnitSystem = c.unit;
        // Standard sizes, so that no special-design question comes first.
        if (c.shape == 0) SetShaft(0, 2.3, 0, 10.0);
        // Shape 1 uses the oval sizes of the other tests: L − B = 6 holes × 0.157, so no
        // special-design question comes before the check.
        if (c.shape == 1) SetShaft(1, 3.0, 3.0 + 0.157 * 6, 10.0);
        // Shape 2 uses rectangular sizes on the corner-type-1 grid, 0.066 + n × 0.157, for n = 20
        // and 30.
        if (c.shape == 2) SetShaft(2, 0.066 + 0.157 * 20, 0.066 + 0.157 * 30, 10.0), g_CornerType = 1;
        // Conventional allowables are set so that only the typed σsa is out of range, not the
        // stored σca or τa.
        if (c.unit == 0) g_DesignConditions.sigmaLa = 1800, g_DesignConditions.sigmaHa = 2100;
        Run([&](CDialogDriver& d) {
            d.Type(c.id, c.typed);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended()) << c.message;
            EXPECT_EQ(FocusId(), c.focus) << c.message;
            d.Close();
        });
        // A refusal stores nothing: the page is not marked done and the document stays unmodified.
        EXPECT_EQ(Messages(), std::vector<CString>{c.message});
        EXPECT_EQ(g_InputDone[1], 0);
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(DesignConditionsDlgTest, RatioOfTheStressesOnOvalShafts)
{
    SetShaft(ShaftShape::Oval, 3.0, 3.0 + 0.157 * 6, 10.0);
    // 200 / 140 × 120 = 171.43, truncated to 171.
    Run([](CDialogDriver& d) {
        // σsa is typed first, so the ratio uses the new 200. The ratio is 200/140 = 1.429, and 120
        // × 1.429 = 171.43 is truncated to 171.
        d.Type(Page::IDC_SIGMA_HA_EDIT, "200");
        d.Type(Page::IDC_SIGMA_LA_EDIT, "172");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Type(Page::IDC_SIGMA_LA_EDIT, "171");
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"鋼材(200)とライナープレート(172)の許容応力度の比が異なります。(係数比 = 1.429)"});
    // The ratio message is shown with no icon, unlike the range messages.
    EXPECT_EQ(UI().MessageBoxes().back().Icon(), 0u);
    EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaLa, 171);
    EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaHa, 200);
}

// A conventional 1405 / 1204 kgf/cm² converted to SI is 140.5 / 120.4 N/mm², which the SI fields
// show without their fraction. Passing through the fields and leaving by any of the three buttons
// is no edit: the allowables keep their fraction, the project stays unmodified, its results valid.
TEST_F(DesignConditionsDlgTest, AnAllowableWithAFractionTheFieldDoesNotShowIsKept)
{
    g_DesignConditions.sigmaLa = 120.4;
    g_DesignConditions.sigmaHa = 140.5;
    g_DesignConditions.tauA = 150.5;
    // The same walk is made for OK, ≫ and ≪. None of them may return Cancel.
    for (int button : {(int)IDOK, (int)IDC_PAGE_NEXT, (int)IDC_PAGE_PREV}) {
        SCOPED_TRACE(button);
        // Everything is marked valid and unmodified before each run, so that any treatment of the
        // walk as an edit would show up.
        for (int& valid : g_ResultsValid) valid = 1;
        doc.SetModifiedFlag(FALSE);
        EXPECT_NE(Run([button](CDialogDriver& d) {
                      // 140.5 is shown without its fraction, so the field's text differs from the
                      // stored value.
                      EXPECT_EQ(d.Text(Page::IDC_SIGMA_HA_EDIT).Find('.'), -1);
                      // Moving the focus from field to field makes each one lose focus and
                      // reformat. That reformatting must not count as an edit.
                      for (int id : {Page::IDC_SIGMA_LA_EDIT, Page::IDC_SIGMA_HA_EDIT, Page::IDC_TAU_A_EDIT,
                                     Page::IDC_MODULUS})
                          d.Focus(id);
                      d.Click(button);
                  }),
                  InputDlgResult::Cancel);
        EXPECT_EQ(Messages(), std::vector<CString>{});
        EXPECT_EQ(g_DesignConditions.sigmaLa, 120.4);
        EXPECT_EQ(g_DesignConditions.sigmaHa, 140.5);
        EXPECT_EQ(g_DesignConditions.tauA, 150.5);
        EXPECT_FALSE(doc.IsModified());
        for (int i = 0; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 1) << i;
    }
}

TEST_F(DesignConditionsDlgTest, SpecialDesignQuestionOfACircularShaft)
{
    const CString question = "\"立坑直径 Ｄ\"・\"立坑深度 Ｈ\"に標準設計範囲外の入力が行われています。\n\n"
                             "以降の\"入力・計算\"は特殊設計となりますがよろしいですか？\n\n"
                             "『 標準設計範囲：  1.2～6.5(m)  入力間隔 0.1(m) 』";
    // No keeps the page open with the focus on D.
    UI().AnswerMessageBox(IDNO);
    // Answers are used in order: No for the first question, Yes for the second.
    UI().AnswerMessageBox(IDYES);
    Run([](CDialogDriver& d) {
        // 2.35 lies off the 0.1 m pitch of the standard diameters.
        d.Type(Page::IDC_SHORT, "2.35");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(FocusId(), Page::IDC_SHORT);
        // The same off-grid value is asked about again. With Yes the page closes and the project
        // is marked as a special design.
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(Messages(), (std::vector<CString>{question, question}));
    EXPECT_EQ(doc.m_bSpecialDesign, 1);
    // Unchanged D and H ask nothing; a new H asks again.
    Run([](CDialogDriver& d) { d.Click(IDOK); });
    EXPECT_TRUE(Messages().empty());
    // 10.2 m lies off the standard 0.5 m depth steps, so the question comes back even though D is
    // unchanged.
    UI().AnswerMessageBox(IDYES);
    Run([](CDialogDriver& d) {
        d.Type(Page::IDC_DEPTH, "10.2");
        d.Click(IDOK);
    });
    EXPECT_EQ(Messages(), std::vector<CString>{question});
    // Standard sizes clear the mark without a question.
    Run([](CDialogDriver& d) {
        d.Type(Page::IDC_SHORT, "2.3");
        d.Type(Page::IDC_DEPTH, "10");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Messages().empty());
    // The mark is cleared without any question once D = 2.3 and H = 10 are back on the grid.
    EXPECT_EQ(doc.m_bSpecialDesign, 0);
}

TEST_F(DesignConditionsDlgTest, OvalQuestionNamesTheRangeItsTestApplies)
{
    // B = 1.3 is below the oval standard start of 1.5. The message names B, L and H, and gives the
    // 1.5–6.5 range.
    SetShaft(ShaftShape::Oval, 1.3, 1.3 + 0.157 * 4, 10.0);
    // No keeps the page open, so the script closes it.
    UI().AnswerMessageBox(IDNO);
    Run([](CDialogDriver& d) {
        d.Click(IDOK);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{
                              "\"立坑短径 Ｂ\"・\"立坑長径 Ｌ\"・\"立坑深度 Ｈ\"に標準設計範囲外の入力が行われています。\n\n"
                              "以降の入力・計算は特殊設計となりますがよろしいですか？\n\n"
                              "『 標準設計範囲：  1.5～6.5(m)  入力間隔 0.1(m) 』"});
}

TEST_F(DesignConditionsDlgTest, StoreMarksAndFlags)
{
    // Unchanged: the page counts as done, nothing is marked; the pressures are out of date
    // when the shaft reaches below the soil layers.
    g_InputDone[0] = 1;
    // One layer ends at 9 m, above the 10 m shaft bottom. This is why stage 0 is cleared even
    // without a change.
    g_SoilLayerCount = 1;
    g_SoilLayers[0].bottomDepth = 9.0;
    for (int& valid : g_ResultsValid) valid = 1;
    // ≪ returns Previous and still stores the page, marking it done.
    EXPECT_EQ(Run([](CDialogDriver& d) { d.Click(IDC_PAGE_PREV); }), InputDlgResult::Previous);
    EXPECT_EQ(g_InputDone[1], 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(g_ResultsValid[0], 0);
    for (int i = 1; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 1);

    // A change: modified, results 1 to 6 cleared; L and τa of a circular shaft stay.
    g_DesignConditions.longSide = 7.0;
    g_ResultsValid[0] = 1;
    // The layer now reaches below the shaft, so stage 0 stays valid and only stages 1 to 6 are
    // cleared.
    g_SoilLayers[0].bottomDepth = 30.0;
    EXPECT_EQ(Run([](CDialogDriver& d) {
                  d.Type(Page::IDC_TOP_DEPTH, "-2");
                  // τa is typed but not stored for a circular shaft; 225 remains.
                  d.Type(Page::IDC_TAU_A_EDIT, "300");
                  d.Click(IDC_PAGE_NEXT);
              }),
              InputDlgResult::Next);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_bDataChanged, 1);
    EXPECT_EQ(g_ResultsValid[0], 1);
    for (int i = 1; i < kResultStages; ++i) EXPECT_EQ(g_ResultsValid[i], 0);
    EXPECT_DOUBLE_EQ(g_DesignConditions.topDepth, -2.0);
    EXPECT_DOUBLE_EQ(g_DesignConditions.longSide, 7.0);
    EXPECT_DOUBLE_EQ(g_DesignConditions.tauA, 225);
}

TEST_F(DesignConditionsDlgTest, OkCommitsTheTextBeingTyped)
{
    // One Yes answers the special-design question raised by the off-step depth.
    UI().AnswerMessageBox(IDYES);  // 12.345 m is off the standard 0.5 m steps
    Run([](CDialogDriver& d) {
        d.Type(Page::IDC_DEPTH, "12.34567");
        EXPECT_EQ(d.Text(Page::IDC_DEPTH), "12.345");  // the format takes three decimals
        d.Type(Page::IDC_MODULUS, "2.5");
        d.Click(IDOK);  // the focus leaves E, which reformats before it is read
        EXPECT_EQ(d.Text(Page::IDC_MODULUS), "2.50");
    });
    // The stored depth is the reformatted 12.345, not the typed 12.34567.
    EXPECT_DOUBLE_EQ(g_DesignConditions.shaftDepth, 12.345);
    EXPECT_DOUBLE_EQ(g_DesignConditions.elasticModulus, 2.5);
}

TEST_F(DesignConditionsDlgTest, AppliedStandardFillsTheStressesUntilOneIsTyped)
{
    // "鉄道" carries the SetShaft stresses 180/210/225, so the page opens showing it. A rectangular
    // shaft keeps τa in play.
    AddStandards({Standard("道路", 120, 140, 150), Standard("鉄道", 180, 210, 225)});
    doc.m_strAppliedStandard = "鉄道";
    SetShaft(ShaftShape::Rectangular, 0.066 + 0.157 * 20, 0.066 + 0.157 * 30, 10.0);
    g_CornerType = 1;
    Run([](CDialogDriver& d) {
        // Standards appear in stored order, with "(指定なし)" always last.
        EXPECT_EQ(ComboItems(d, Page::IDC_STANDARD), (std::vector<CString>{"道路", "鉄道", "(指定なし)"}));
        EXPECT_EQ(d.Text(Page::IDC_STANDARD), "鉄道");
        EXPECT_TRUE(d.Item(Page::IDC_DELETE)->IsWindowEnabled());
        // Picking a standard fills all three stress fields from its record.
        d.Pick(Page::IDC_STANDARD, 0);
        EXPECT_EQ(d.Text(Page::IDC_SIGMA_LA_EDIT), "120");
        EXPECT_EQ(d.Text(Page::IDC_SIGMA_HA_EDIT), "140");
        EXPECT_EQ(d.Text(Page::IDC_TAU_A_EDIT), "150");
        EXPECT_EQ(d.Text(Page::IDC_STANDARD), "道路");
        // Leaving a field reformats it; the standard stays.
        d.Focus(Page::IDC_SIGMA_LA_EDIT);
        d.Focus(Page::IDC_SHORT);
        EXPECT_EQ(d.Text(Page::IDC_STANDARD), "道路");
        d.Click(IDOK);
    });
    // The selected name is stored with the document, and its τa is stored for this shape.
    EXPECT_EQ(doc.m_strAppliedStandard, "道路");
    EXPECT_DOUBLE_EQ(g_DesignConditions.tauA, 150);

    // Typing σsa by hand no longer stands for the standard.
    Run([](CDialogDriver& d) {
        EXPECT_EQ(d.Text(Page::IDC_STANDARD), "道路");
        d.Type(Page::IDC_SIGMA_HA_EDIT, "150");
        EXPECT_EQ(d.Text(Page::IDC_STANDARD), "(指定なし)");
        // Typing 140 back to match "道路" does not restore the selection. The stored name ends up
        // empty.
        d.Type(Page::IDC_SIGMA_HA_EDIT, "140");
        d.Click(IDOK);
    });
    EXPECT_EQ(doc.m_strAppliedStandard, "");

    // A stress picked from its list does the same.
    doc.m_strAppliedStandard = "道路";
    Run([](CDialogDriver& d) {
        EXPECT_EQ(d.Text(Page::IDC_STANDARD), "道路");
        // Choosing a σca item from the fixed list is also a manual edit.
        d.Pick(Page::IDC_SIGMA_LA, 0);
        EXPECT_EQ(d.Text(Page::IDC_STANDARD), "(指定なし)");
        d.Close();
    });
}

TEST_F(DesignConditionsDlgTest, RegisterAndDeleteThroughThePage)
{
    // The stress fields are set to Ａ's 120/140 before registering, so the new standard takes these
    // values.
    AddStandards({Standard("Ａ", 120, 140, 150), Standard("Ｂ", 180, 210, 225), Standard("Ｃ", 100, 110, 120)});
    Run([this](CDialogDriver& d) {
        d.Type(Page::IDC_SIGMA_LA_EDIT, "120");
        d.Type(Page::IDC_SIGMA_HA_EDIT, "140");
        // The register dialog's script is set before clicking Register, because the click opens it
        // modally.
        UI().OnDialog(Register::IDD, [](CDialogDriver& r) {
            EXPECT_EQ(r.Text(Register::IDC_NAME), "");
            r.Type(Register::IDC_NAME, "新基準");
            r.Click(IDOK);
        });
        d.Click(Page::IDC_REGISTER);
        // The newly registered name becomes the page's selection at once.
        EXPECT_EQ(d.Text(Page::IDC_STANDARD), "新基準");
        UI().OnDialog(Delete::IDD, [](CDialogDriver& r) {
            r.Click(Delete::IDC_DELETE);  // deletes Ａ: Ｂ now stands first and its stresses are shown
            EXPECT_EQ(r.Text(Delete::IDC_NAME), "Ｂ");
            EXPECT_EQ(DrawnText(r, Delete::IDC_SIGMA_HA), "鋼材         σsa ＝ 210  N/mm2");
            r.Click(IDOK);
        });
        d.Click(Page::IDC_DELETE);
        // Ａ is gone and the new standard is appended after Ｃ. The page's own selection survives
        // the deletion.
        EXPECT_EQ(ComboItems(d, Page::IDC_STANDARD), (std::vector<CString>{"Ｂ", "Ｃ", "新基準", "(指定なし)"}));
        EXPECT_EQ(d.Text(Page::IDC_STANDARD), "新基準");
        d.Close();
    });
    // The register dialog's name stays with the document, the list and its SI file changed at once.
    EXPECT_EQ(doc.m_strAppliedStandard, "新基準");
    // The in-memory list holds three entries after one add and one delete.
    ASSERT_EQ(app.m_nAppliedStandards, 3);
    EXPECT_EQ(app.m_pAppliedStandards[2].m_strName, "新基準");
    EXPECT_DOUBLE_EQ(app.m_pAppliedStandards[2].m_sigmaLa, 120);
    // For an SI project only the SI file is written; the conventional file stays empty.
    EXPECT_FALSE(FileBytes("Kijun.dat").empty());
    EXPECT_TRUE(FileBytes("Kijun_mc.dat").empty());
}

TEST_F(DesignConditionsDlgTest, SaveDefaultsChecksThePagesValuesFirst)
{
    // These values are not on this page. They show up in the defaults file, taken from the
    // project.
    g_WaterUnitWeight = 9.5;
    g_LevellingConcrete[2] = 6.5;
    Run([](CDialogDriver& d) {
        // E = 12 is outside 1.0–9.9, so saving defaults is refused with the same message as OK,
        // and the focus stays on E.
        d.Type(Page::IDC_MODULUS, "12");
        d.Click(Page::IDC_SAVE_DEFAULTS);
        EXPECT_EQ(FocusId(), Page::IDC_MODULUS);
        d.Type(Page::IDC_MODULUS, "2.05");
        d.Type(Page::IDC_SIGMA_LA_EDIT, "170");
        d.Click(Page::IDC_SAVE_DEFAULTS);
        d.Close();
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"不正な入力があります。\n\"ﾔﾝｸﾞ係数 Ｅ\" は 1.0 ～ 9.9 の範囲で入力してください。"});
    // No file before: the other values come from the project; the project itself is unchanged.
    EXPECT_EQ(FileBytes("zelkosi_j.def"), "     2.050    170.000    210.000    225.000      9.500      6.500\n");
    // The page is closed without OK, so the project keeps E = 2.0 even though 2.05 went into the
    // defaults file.
    EXPECT_DOUBLE_EQ(g_DesignConditions.elasticModulus, 2.0);
    EXPECT_TRUE(FileBytes("zelkomc_j.def").empty());
}

TEST_F(DesignConditionsDlgTest, ANewDiameterOutsideTheSectionsStandardMarksSpecialSections)
{
    // A 4.5 mm plate is standard from 1.4 m up to 2.4 m; at 1.3 m it is not.
    g_LinerPlateCount = 1;
    g_LinerPlates[0].thickness = 4.5;
    g_OuterFrameCount = 1;
    g_OuterFrames[0] = OuterFrame{0, -1, 0, 0, 10, 10};
    g_InputDone[InputPage::OuterFrame] = 1;
    // The unchanged 2.3 m diameter lies within the plate's 1.4–2.4 m range, so nothing is marked.
    Run([](CDialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(doc.m_bSpecialSections, 0);
    Run([](CDialogDriver& d) {
        d.Type(Page::IDC_SHORT, "1.3");
        d.Click(IDOK);
    });
    EXPECT_EQ(doc.m_bSpecialSections, 1);
    // It is never cleared here.
    Run([](CDialogDriver& d) {
        // Returning to a standard diameter leaves the mark set.
        d.Type(Page::IDC_SHORT, "2.3");
        d.Click(IDOK);
    });
    EXPECT_EQ(doc.m_bSpecialSections, 1);
}

TEST_F(DesignConditionsDlgTest, CircularShaftsNeitherCheckNorStoreTheBoltStress)
{
    g_DesignConditions.tauA = 225;
    Run([](CDialogDriver& d) {
        // 901 would be refused on other shapes, and with σsa 210 the 120 fails the oval ratio
        // (210/140 × 120 = 180). Here the page accepts both.
        d.Type(Page::IDC_TAU_A_EDIT, "901");
        d.Type(Page::IDC_SIGMA_LA_EDIT, "120");  // no ratio check either
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_DOUBLE_EQ(g_DesignConditions.tauA, 225);
    EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaLa, 120);
}

TEST_F(DesignConditionsDlgTest, RectangularHintsAndTypeTwoAsksNothing)
{
    // Each corner type is checked for the hint on B and L, and for whether OK asks the
    // special-design question.
    struct Case {
        int corner;
        const char* hint;
    } cases[] = {
        {1, " 標準設計: (ﾎﾞﾙﾄ孔数 ＠ 0.157)＋0.066(ｱﾝｸﾞﾙ長)  特殊設計: 1.0 ～ 99.999"},
        {2, " 特殊設計: 1.0 ～ 99.999"},
        {3, " 標準設計: (ﾎﾞﾙﾄ孔数 ＠ 0.157)＋0.080(ｱﾝｸﾞﾙ長)  特殊設計: 1.0 ～ 99.999"},
        {4, " 標準設計: (ﾎﾞﾙﾄ孔数 ＠ 0.157)＋0.066(ｱﾝｸﾞﾙ長)  特殊設計: 1.0 ～ 99.999"},
    };
    for (const Case& c : cases) {
        SetUp();
        // 2.0, 3.0 and 10.3 lie off every grid, so corner types 1, 3 and 4 each ask once and are
        // answered Yes.
        SetShaft(ShaftShape::Rectangular, 2.0, 3.0, 10.3);  // off every standard grid
        g_CornerType = c.corner;
        // Corner type 2 gives no standard range, so the project starts marked special and OK asks
        // nothing.
        doc.m_bSpecialDesign = c.corner == 2;
        if (c.corner != 2) UI().AnswerMessageBox(IDYES);
        Run([&](CDialogDriver& d) {
            d.Focus(Page::IDC_SHORT);
            EXPECT_EQ(HintOf(d), c.hint);
            d.Focus(Page::IDC_LONG);
            EXPECT_EQ(HintOf(d), c.hint);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(Messages().size(), c.corner == 2 ? 0u : 1u) << c.corner;
        // Every corner type ends marked as a special design.
        EXPECT_EQ(doc.m_bSpecialDesign, 1);
    }
}

TEST_F(DesignConditionsDlgTest, TheStandardListIsTheOneOfTheProjectsUnitSystem)
{
    // The SI list is in memory; a project in conventional units is shown its own list.
    AddStandards({Standard("ＳＩ基準", 180, 210, 225)});
    // The SI list is written to its own file before the project switches to conventional units.
    app.SaveAppliedStandards();
    g_UnitSystem = UnitSystem::Conventional;
    g_DesignConditions.sigmaLa = 1800;
    g_DesignConditions.sigmaHa = 2100;
    Run([](CDialogDriver& d) {
        EXPECT_EQ(ComboItems(d, Page::IDC_STANDARD), std::vector<CString>{"(指定なし)"});
        d.Close();
    });
    // Opening the page replaces the in-memory list with the conventional one, which is empty
    // because no such file exists. The list is read, not written.
    EXPECT_EQ(app.m_nAppliedStandards, 0);
    EXPECT_TRUE(FileBytes("Kijun_mc.dat").empty());
}
