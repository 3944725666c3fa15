// The shaft-type page driven as a user: the name, the shape with its question, the corner
// type, the unit system with its conversion, and the defaults a shape change loads.
#include <gtest/gtest.h>

#include "dialogs/ShaftTypeDlg.h"
#include "tests/dialogs/PageFixture.h"

namespace {

using ShaftTypeDlgTest = PageTest;
using Page = CShaftTypeDlg;

// Builds the page on the document and registers the script before DoModal, because DoModal only
// returns once the page ends. The script runs while the page with Page::IDD is open, and the
// result is DoModal's, which the tests compare with InputDlgResult values or IDOK.
int RunShaftType(CZelkoDoc& doc, CHeadlessBackend& ui, std::function<void(CDialogDriver&)> script)
{
    CShaftTypeDlg dlg;
    dlg.SetDocument(&doc);
    ui.OnDialog(Page::IDD, std::move(script));
    return (int)dlg.DoModal();
}

}  // namespace

// The corner list's index is the corner type less one, so a stored 4 shows typeⅣ. The list is
// disabled for the oval yet keeps that text, and clicking the rectangle radio enables it without
// ending the page.
TEST_F(ShaftTypeDlgTest, OpensWithTheStoredValuesAndHints)
{
    g_ProjectName = "立坑Ａ";
    g_ShaftShape = ShaftShape::Oval;
    g_UnitSystem = UnitSystem::Conventional;
    g_CornerType = 4;
    RunShaftType(doc, UI(), [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(Page::IDC_NAME), "立坑Ａ");
        EXPECT_EQ(d.Text(Page::IDC_UNIT), "従来単位");
        EXPECT_EQ(d.Text(Page::IDC_CORNER), "typeⅣ");
        EXPECT_FALSE(d.Item(Page::IDC_CORNER)->IsWindowEnabled());
        EXPECT_EQ(static_cast<CButton*>(d.Item(Page::IDC_OVAL))->GetCheck(), 1);
        d.Focus(Page::IDC_NAME);
        EXPECT_EQ(HintOf(d), "入力範囲 ： 半角30文字以内");
        d.Focus(Page::IDC_UNIT);
        EXPECT_EQ(HintOf(d), "単位系を選択します。");
        // Choosing the rectangle enables the corner type at once; the help buttons explain themselves.
        d.Click(Page::IDC_RECTANGULAR);
        EXPECT_TRUE(d.Item(Page::IDC_CORNER)->IsWindowEnabled());
        EXPECT_FALSE(d.Ended());
        d.Focus(Page::IDC_CORNER);
        EXPECT_EQ(HintOf(d), "矩形のＬ形タイプを選択します。[F1]キーでヘルプ");
        d.Focus(IDC_PAGE_NEXT);
        EXPECT_EQ(HintOf(d), " ﾃﾞｰﾀを保存し、次画面へ移動");
        d.Click(Page::IDC_OVAL);
        EXPECT_FALSE(d.Item(Page::IDC_CORNER)->IsWindowEnabled());
        EXPECT_EQ(d.Text(Page::IDC_CORNER), "typeⅣ");
        d.Close();
    });
}

// A name-only change is stored as a plain modification: the document becomes modified but
// m_bDataChanged stays 0, and the done flags, valid flags and design conditions set before the run
// stay as they were.
TEST_F(ShaftTypeDlgTest, OnlyTheNameChanged)
{
    g_InputDone[1] = g_InputDone[2] = 1;
    g_ResultsValid[1] = 1;
    g_DesignConditions.shortSide = 3.0;
    EXPECT_EQ(RunShaftType(doc, UI(), [](CDialogDriver& d) {
                  d.Type(Page::IDC_NAME, "新しい物件");
                  d.Click(IDC_PAGE_NEXT);
              }),
              InputDlgResult::Next);
    EXPECT_EQ(g_ProjectName, "新しい物件");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_bDataChanged, 0);
    EXPECT_EQ(g_InputDone[1], 1);
    EXPECT_EQ(g_ResultsValid[1], 1);
    EXPECT_EQ(g_DesignConditions.shortSide, 3.0);
    EXPECT_TRUE(Messages().empty());
}

// Typing a backspace empties the field. OK on an empty name shows the exclamation box, keeps the
// page open and puts focus back on the name. Of 34 typed characters the field keeps the first 31,
// and that text is what OK stores.
TEST_F(ShaftTypeDlgTest, EmptyNameIsRefusedAndThirtyOneBytesAreTaken)
{
    RunShaftType(doc, UI(), [](CDialogDriver& d) {
        d.Type(Page::IDC_NAME, "\b");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(FocusId(), Page::IDC_NAME);
        d.Type(Page::IDC_NAME, "1234567890123456789012345678901234");
        EXPECT_EQ(d.Text(Page::IDC_NAME), "1234567890123456789012345678901");
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"物件名が未入力です。\n半角30文字以内で入力してください。"});
    EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONEXCLAMATION);
    EXPECT_EQ(g_ProjectName, "1234567890123456789012345678901");
}

TEST_F(ShaftTypeDlgTest, TheShapeQuestionDependsOnWhatTheStoredShapeWouldLose)
{
    // Each case pairs a stored shape and one done entry with the radio clicked. Whether the
    // question comes depends on the entry: an oval with entry 4 done asks before becoming a
    // circle, but with entry 9 done it does not.
    struct Case {
        int storedShape;
        int doneEntry;  // the one g_InputDone entry set, -1 none
        int newShapeRadio;
        BOOL asked;
    } cases[] = {
        {ShaftShape::Circular, -1, Page::IDC_OVAL, FALSE}, {ShaftShape::Circular, 1, Page::IDC_OVAL, TRUE},
        {ShaftShape::Circular, 4, Page::IDC_RECTANGULAR, FALSE},  {ShaftShape::Oval, 4, Page::IDC_CIRCULAR, TRUE},
        {ShaftShape::Oval, 9, Page::IDC_CIRCULAR, FALSE},      {ShaftShape::Rectangular, 4, Page::IDC_CIRCULAR, FALSE},
        {ShaftShape::Rectangular, 10, Page::IDC_OVAL, TRUE},
    };
    for (const Case& c : cases) {
        // SetUp runs again for each case, so each case starts from fresh fixture state rather than
        // the previous case's shape and flags.
        SetUp();
        g_ShaftShape = c.storedShape;
        if (c.doneEntry >= 0) g_InputDone[c.doneEntry] = 1;
        // The Yes is queued only for cases that expect the question, so the box is answered as
        // soon as it appears.
        if (c.asked) UI().AnswerMessageBox(IDYES);
        RunShaftType(doc, UI(), [&](CDialogDriver& d) {
            d.Click(c.newShapeRadio);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        std::vector<CString> shown = Messages();
        EXPECT_EQ(shown.size(), c.asked ? 1u : 0u) << c.storedShape << " " << c.doneEntry;
        if (c.asked) {
            EXPECT_EQ(shown[0], "立坑形式が変更されました。\n\n［地下水位］\n［土質条件］\n［土層］\n［土圧強度の修正］\n\n"
                                "以外の入力ﾃﾞｰﾀは初期化されます。\nよろしいですか？");
            // The question offers Yes and No, with the second button, No, as the default.
            EXPECT_EQ(LastBox().Buttons(), (UINT)MB_YESNO);
            EXPECT_EQ(LastBox().Icon(), (UINT)MB_ICONQUESTION);
            EXPECT_EQ(LastBox().DefaultButton(), (UINT)MB_DEFBUTTON2);
        }
        // The shape reset cleared every entry but the soil layers'.
        for (int i = 1; i < kInputPages; ++i) EXPECT_EQ(g_InputDone[i], 0);
    }
}

// Answering No keeps the page open and undoes the radio click: the oval is checked again with
// focus on it, and the corner list is disabled but still shows typeⅡ (index 1) as picked. Neither
// the stored values nor the modified mark change.
TEST_F(ShaftTypeDlgTest, NoToTheShapeQuestionPutsTheStoredShapeBack)
{
    g_ShaftShape = ShaftShape::Oval;
    g_InputDone[2] = 1;
    g_DesignConditions.shortSide = 4.2;
    UI().AnswerMessageBox(IDNO);
    RunShaftType(doc, UI(), [](CDialogDriver& d) {
        d.Click(Page::IDC_RECTANGULAR);
        d.Pick(Page::IDC_CORNER, 1);
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(static_cast<CButton*>(d.Item(Page::IDC_OVAL))->GetCheck(), 1);
        EXPECT_EQ(static_cast<CButton*>(d.Item(Page::IDC_RECTANGULAR))->GetCheck(), 0);
        EXPECT_EQ(FocusId(), Page::IDC_OVAL);
        EXPECT_FALSE(d.Item(Page::IDC_CORNER)->IsWindowEnabled());
        EXPECT_EQ(d.Text(Page::IDC_CORNER), "typeⅡ");
        d.Close();
    });
    EXPECT_EQ(g_ShaftShape, ShaftShape::Oval);
    EXPECT_EQ(g_InputDone[2], 1);
    EXPECT_EQ(g_DesignConditions.shortSide, 4.2);
    EXPECT_FALSE(doc.IsModified());
}

// Picking index 1, corner type 2, shows the special-design notice on each store, even in the
// second round when the stored type is already 2. Switching to the circle afterwards clears
// m_bSpecialDesign without any notice.
TEST_F(ShaftTypeDlgTest, TypeTwoIsASpecialDesignOnEveryStore)
{
    g_ShaftShape = ShaftShape::Rectangular;
    g_CornerType = 3;
    g_OuterFrameCount = 2;
    for (int round = 0; round < 2; ++round) {
        RunShaftType(doc, UI(), [](CDialogDriver& d) {
            d.Pick(Page::IDC_CORNER, 1);
            d.Click(IDOK);
        });
        EXPECT_EQ(Messages(), std::vector<CString>{"矩形タイプⅡは特殊設計となります。"});
        EXPECT_EQ(g_CornerType, 2);
        EXPECT_EQ(doc.m_bSpecialDesign, 1);
        EXPECT_EQ(g_OuterFrameCount, 0);  // the corner change reset the shape's inputs
    }
    // Leaving typeⅡ clears the mark.
    RunShaftType(doc, UI(), [](CDialogDriver& d) {
        d.Click(Page::IDC_CIRCULAR);
        d.Click(IDOK);
    });
    EXPECT_EQ(doc.m_bSpecialDesign, 0);
    EXPECT_EQ(g_ShaftShape, ShaftShape::Circular);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ShaftTypeDlgTest, TheDisabledCornerTypeOfAnotherShapeIsNeitherComparedNorStored)
{
    // The user looked at the rectangle's corner types, then went back to the circle: the
    // circular shaft keeps its inputs and the stored corner type.
    g_ShaftShape = ShaftShape::Circular;
    g_CornerType = 3;
    g_InputDone[1] = 1;
    g_DesignConditions.shortSide = 3.0;
    g_OuterFrameCount = 2;
    // Picking index 0 while the rectangle is shown would mean corner type 1. Since the circle is
    // checked at OK, that pick neither raises the shape question nor replaces the stored 3.
    RunShaftType(doc, UI(), [](CDialogDriver& d) {
        d.Click(Page::IDC_RECTANGULAR);
        d.Pick(Page::IDC_CORNER, 0);
        d.Click(Page::IDC_CIRCULAR);
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_CornerType, 3);
    EXPECT_EQ(g_InputDone[1], 1);
    EXPECT_EQ(g_OuterFrameCount, 2);
    EXPECT_EQ(g_DesignConditions.shortSide, 3.0);
    EXPECT_FALSE(doc.IsModified());
}

// Index 0 of the unit list is the conventional system. The conversion multiplies σla by ten (180
// to 1800) and divides the water unit weight by ten (10.0 to 1.0). Every result is invalidated
// while the done flags stay, and unlike a name change m_bDataChanged becomes 1.
TEST_F(ShaftTypeDlgTest, AUnitChangeConvertsAndKeepsThePagesDone)
{
    g_UnitSystem = UnitSystem::SI;
    g_InputDone[1] = g_InputDone[2] = 1;
    for (int& valid : g_ResultsValid) valid = 1;
    g_DesignConditions.sigmaLa = 180;
    g_WaterUnitWeight = 10.0;
    RunShaftType(doc, UI(), [](CDialogDriver& d) {
        d.Pick(Page::IDC_UNIT, 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(Messages(), std::vector<CString>{"単位系が変更されました。\n\nデータの変換を行い、計算結果を初期化します。"});
    EXPECT_EQ(g_UnitSystem, UnitSystem::Conventional);
    EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaLa, 1800);
    EXPECT_DOUBLE_EQ(g_WaterUnitWeight, 1.0);
    EXPECT_DOUBLE_EQ(g_DesignConditions.elasticModulus, 2.1);
    for (int valid : g_ResultsValid) EXPECT_EQ(valid, 0);
    EXPECT_EQ(g_InputDone[1], 1);
    EXPECT_EQ(g_InputDone[2], 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_bDataChanged, 1);
}

TEST_F(ShaftTypeDlgTest, AShapeChangeLoadsTheDefaultsOfTheUnitSystemInForceOnce)
{
    // Each unit system's defaults file holds values in its own units.
    WriteFile("zelkosi_j.def", "     2.000    120.000    140.000    190.000      9.800      6.000\n");
    // The six columns are read in order as E, σla, σha, τa, γw and σsc, as the cases show:
    // zelkosi_j.def gives E 2.0 and σla 120. The file read is that of the unit system picked on
    // the page, so an SI project switched to conventional gets E 2.1 from zelkomc_j.def.
    WriteFile("zelkomc_j.def", "     2.100   1200.000   1400.000   1900.000      0.980     60.000\n");
    struct Case {
        int unitBefore, unitPicked;
        double E, sigmaLa, sigmaHa, tauA, gammaW, sigmaSc;
    } cases[] = {
        {UnitSystem::SI, UnitSystem::SI, 2.0, 120, 140, 190, 9.8, 6.0},
        {UnitSystem::SI, UnitSystem::Conventional, 2.1, 1200, 1400, 1900, 0.98, 60},
        {UnitSystem::Conventional, UnitSystem::SI, 2.0, 120, 140, 190, 9.8, 6.0},
    };
    for (const Case& c : cases) {
        SetUp();
        g_UnitSystem = c.unitBefore;
        RunShaftType(doc, UI(), [&](CDialogDriver& d) {
            d.Click(Page::IDC_OVAL);
            d.Pick(Page::IDC_UNIT, c.unitPicked);
            d.Click(IDOK);
        });
        // Drains this case's notices, such as the unit-change message, so they are not counted in
        // the next case.
        Messages();
        EXPECT_EQ(g_ShaftShape, ShaftShape::Oval);
        EXPECT_DOUBLE_EQ(g_DesignConditions.elasticModulus, c.E) << c.unitBefore << c.unitPicked;
        EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaLa, c.sigmaLa) << c.unitBefore << c.unitPicked;
        EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaHa, c.sigmaHa);
        EXPECT_DOUBLE_EQ(g_DesignConditions.tauA, c.tauA);
        EXPECT_DOUBLE_EQ(g_WaterUnitWeight, c.gammaW);
        EXPECT_DOUBLE_EQ(g_LevellingConcrete[2], c.sigmaSc);
    }
}

// No defaults file is written here, so the rectangle's defaults are the built-in conventional
// values: σla 1200 is replaced by 1800, with σha 2100 and τa 2250.
TEST_F(ShaftTypeDlgTest, WithoutADefaultsFileTheShapeDefaultsAreInTheProjectsUnits)
{
    g_UnitSystem = UnitSystem::Conventional;
    g_DesignConditions.sigmaLa = 1200;
    RunShaftType(doc, UI(), [](CDialogDriver& d) {
        d.Click(Page::IDC_RECTANGULAR);
        d.Click(IDOK);
    });
    EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaLa, 1800);
    EXPECT_DOUBLE_EQ(g_DesignConditions.sigmaHa, 2100);
    EXPECT_DOUBLE_EQ(g_DesignConditions.tauA, 2250);
    EXPECT_DOUBLE_EQ(g_DesignConditions.elasticModulus, 2.1);
    EXPECT_DOUBLE_EQ(g_DesignConditions.surcharge, 1.0);
    EXPECT_DOUBLE_EQ(g_LevellingConcrete[2], 55.0);
}

TEST_F(ShaftTypeDlgTest, CancelLeavesEverything)
{
    g_InputDone[1] = 1;
    // The Yes answers the shape question that the first run raises when the rectangle is chosen
    // with entry 1 done; that run then stores its edits and returns IDOK.
    UI().AnswerMessageBox(IDYES);
    EXPECT_EQ(RunShaftType(doc, UI(), [](CDialogDriver& d) {
                  d.Type(Page::IDC_NAME, "別名");
                  d.Pick(Page::IDC_UNIT, 0);
                  d.Click(Page::IDC_RECTANGULAR);
                  d.Click(IDOK);  // the question, answered Yes, then...
              }),
              IDOK);
    // ...a fresh page cancelled after edits changes nothing.
    const CString name = g_ProjectName;
    RunShaftType(doc, UI(), [](CDialogDriver& d) {
        d.Type(Page::IDC_NAME, "また別名");
        d.Click(Page::IDC_CIRCULAR);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(g_ProjectName, name);
    // The shape is still the rectangle stored by the first run, not the circle clicked before
    // Cancel.
    EXPECT_EQ(g_ShaftShape, ShaftShape::Rectangular);
}

TEST_F(ShaftTypeDlgTest, ARectangleWithNoCornerTypeChosenGetsTheDefaultType)
{
    g_CornerType = 0;  // outside the list: nothing is selected
    RunShaftType(doc, UI(), [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(Page::IDC_CORNER), "");
        d.Click(Page::IDC_RECTANGULAR);
        d.Click(IDOK);
    });
    // OK on the rectangle with nothing selected in the corner list stores 3 as the corner type.
    EXPECT_EQ(g_CornerType, 3);
    EXPECT_EQ(g_ShaftShape, ShaftShape::Rectangular);
}
