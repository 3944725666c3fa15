// The report-output dialog driven headless: what it shows on opening, the checks (nothing is
// stored when one fails), the steps and items reaching the model and the driver, and the A1
// shape drawing written from its button.
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/DialogTemplates.h"
#include "dialogs/ReportOutputDlg.h"
#include "document/ZelkoDoc.h"
#include "framework/core/Paths.h"
#include "framework/headless/HeadlessTest.h"
#include "framework/ui/WinApp.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "reportdriver/CalculationReport.h"
#include "tests/support/TestSupport.h"

using testing_support::ReadFileBytes;
using testing_support::TempFolder;

namespace {

using Dlg = CReportOutputDlg;

class ReportOutputDlgTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        RegisterDialogTemplates();
        m_mark = 0;
        g_ProjectModel = ProjectModel();
        g_LimitDepthRows[0].linerPlate = -1;
        g_ReportCoverPage = 1;
        g_ReportStructuralCalc = 1;
        g_ConstructionStepCount = 2;
        g_ConstructionSteps[0].name = "１次掘削";
        g_ConstructionSteps[1].name = "２次掘削";
        g_ReportSteps[0] = g_ReportSteps[1] = 1;
        for (int& c : g_CornerHoleCounts) c = 1;
    }
    void TearDown() override
    {
        g_ProjectModel = ProjectModel();
        CHeadlessTest::TearDown();
    }

    // The messages shown since the last Mark, in order.
    std::vector<CString> Messages()
    {
        std::vector<CString> texts;
        for (size_t i = m_mark; i < UI().MessageBoxes().size(); ++i) texts.push_back(UI().MessageBoxes()[i].text);
        return texts;
    }
    void Mark() { m_mark = UI().MessageBoxes().size(); }
    size_t m_mark = 0;

    CWinApp app{"Zelkora"};
    CZelkoDoc doc;
};

// A circular shaft 3 m across and 10 m deep in one outer-frame section without a ring.
void SetCircularShaft()
{
    g_ShaftShape = 0;
    g_DesignConditions.shortSide = 3;
    g_DesignConditions.shaftDepth = 10;
    g_OuterFrameCount = 1;
    g_OuterFrames[0] = OuterFrame{0, -1, 0, 0, 10, 10};
}

CCheckListBox& Steps(CDialogDriver& d) { return *dynamic_cast<CCheckListBox*>(d.Item(Dlg::IDC_STEPS)); }

}  // namespace

TEST_F(ReportOutputDlgTest, SpecialDesignOpensWithoutQuantitiesOrShapeDrawing)
{
    doc.m_bSpecialDesign = 1;
    g_ReportQuantities = 1;
    CReportOutputDlg dlg(nullptr, &doc);
    UI().OnDialog(Dlg::IDD, [](CDialogDriver& d) {
        EXPECT_EQ(static_cast<CButton*>(d.Item(Dlg::IDC_QUANTITIES))->GetCheck(), 0);
        EXPECT_FALSE(d.Item(Dlg::IDC_QUANTITIES)->IsWindowEnabled());
        EXPECT_FALSE(d.Item(Dlg::IDC_SHAPE_DXF)->IsWindowEnabled());
        d.Close();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(g_ReportQuantities, 0);  // set on opening, kept by Cancel
}

TEST_F(ReportOutputDlgTest, OvalConcreteThicknessComesFromTheLevellingInputInMillimetres)
{
    struct Case {
        int unitSystem;
        double input;
        const char* shown;
    } cases[] = {{0, 5, "50.0"}, {1, 120, "120.0"}};
    for (const Case& c : cases) {
        g_ShaftShape = 1;
        g_UnitSystem = c.unitSystem;
        g_LevellingConcreteMode = 1;
        g_LevellingConcreteThickness = 0;
        g_LevellingConcrete[0] = c.input;
        CReportOutputDlg dlg(nullptr, &doc);
        UI().OnDialog(Dlg::IDD, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(Dlg::IDC_THICKNESS), c.shown);
            d.Close();
        });
        dlg.DoModal();
    }
}

TEST_F(ReportOutputDlgTest, AFailedCheckStoresNothing)
{
    // All five items unchecked: the message, the dialog stays, and neither the items nor the
    // scale typed with them are stored; the project is not modified.
    CReportOutputDlg dlg(nullptr, &doc);
    UI().OnDialog(Dlg::IDD, [](CDialogDriver& d) {
        d.Type(Dlg::IDC_SCALE, "50");
        d.Click(Dlg::IDC_COVER);
        d.Click(Dlg::IDC_CALCULATION);
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Close();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Messages(), std::vector<CString>{"計算書項目を１つ以上選択してください。"});
    EXPECT_EQ(g_ReportCoverPage, 1);
    EXPECT_EQ(g_ReportStructuralCalc, 1);
    EXPECT_EQ(g_ShapeDxfScale, 0.0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ReportOutputDlgTest, TypeThreeCornerHoles)
{
    struct Case {
        const char* counts[4];  // IDC_CORNER_LONG_LEFT and the three controls after it
        const char* message;
        int stored[4];
        int focus;  // the control that takes the focus after the message
    } cases[] = {
        {{"5", "5", "3", "3"}, nullptr, {3, 3, 5, 5}, 0},
        {{"4", "5", "3", "3"}, "長辺のコーナー孔数に２個の差をつけて入力してください。", {1, 1, 1, 1},
         Dlg::IDC_CORNER_LONG_LEFT},
        {{"5", "0", "3", "3"}, "短辺のコーナー孔数を 1 ～10 の範囲で設定してください。", {1, 1, 1, 1},
         Dlg::IDC_CORNER_SHORT_LEFT},
        {{"11", "5", "3", "3"}, "長辺のコーナー孔数を 1 ～10 の範囲で設定してください。", {1, 1, 1, 1},
         Dlg::IDC_CORNER_LONG_LEFT},
        {{"5", "5", "3", "4"}, "短辺のコーナー孔数に２個の差をつけて入力してください。", {1, 1, 1, 1},
         Dlg::IDC_CORNER_SHORT_LEFT},
        {{"5", "5", "11", "3"}, "長辺のコーナー孔数を 1 ～10 の範囲で設定してください。", {1, 1, 1, 1},
         Dlg::IDC_CORNER_LONG_RIGHT},
        {{"5", "5", "3", "0"}, "短辺のコーナー孔数を 1 ～10 の範囲で設定してください。", {1, 1, 1, 1},
         Dlg::IDC_CORNER_SHORT_RIGHT},
    };
    for (const Case& c : cases) {
        SetUp();
        g_ShaftShape = 2;
        g_CornerType = 3;
        CReportOutputDlg dlg(nullptr, &doc);
        UI().OnDialog(Dlg::IDD, [&](CDialogDriver& d) {
            EXPECT_FALSE(d.Item(Dlg::IDC_CORNER_CHOICE)->IsWindowEnabled());
            for (int i = 0; i < 4; ++i) {
                EXPECT_TRUE(d.Item(Dlg::IDC_CORNER_LONG_LEFT + i)->IsWindowEnabled());
                d.Type(Dlg::IDC_CORNER_LONG_LEFT + i, c.counts[i]);
            }
            d.Click(IDOK);
            EXPECT_EQ(d.Ended(), c.message == nullptr) << c.counts[0];
            if (d.Ended()) return;
            // The refused count has the focus with its text selected: the next digit replaces it.
            EXPECT_EQ(d.Item(c.focus), CWnd::GetFocus()) << c.message;
            d.TypeChars("7");
            EXPECT_EQ(d.Text(c.focus), "7") << c.message;
            d.Close();
        });
        dlg.DoModal();
        EXPECT_EQ(Messages(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{});
        for (int i = 0; i < 4; ++i) EXPECT_EQ(g_CornerHoleCounts[i], c.stored[i]) << c.counts[0] << " slot " << i;
        Mark();
    }
}

TEST_F(ReportOutputDlgTest, ARefusedValueTakesTheFocus)
{
    // Each refusal of OK puts the focus on what it refused, wherever the focus was before.
    struct Case {
        const char* what;
        std::function<void()> model;
        std::function<void(CDialogDriver&)> enter;
        int focus;
    } cases[] = {
        {"concrete thickness", [] { g_LevellingConcreteMode = 1; }, [](CDialogDriver& d) { d.Type(Dlg::IDC_THICKNESS, "0"); },
         Dlg::IDC_THICKNESS},
        {"no step", [] { g_ShaftShape = 1; g_VerticalBeamsPerSide = 2; },
         [](CDialogDriver& d) { Steps(d).SetCheck(0, 0); Steps(d).SetCheck(1, 0); }, Dlg::IDC_STEPS},
        {"no item", [] {},
         [](CDialogDriver& d) { d.Click(Dlg::IDC_COVER); d.Click(Dlg::IDC_CALCULATION); }, Dlg::IDC_COVER},
    };
    for (const Case& c : cases) {
        SetUp();
        c.model();
        CReportOutputDlg dlg(nullptr, &doc);
        UI().OnDialog(Dlg::IDD, [&](CDialogDriver& d) {
            c.enter(d);
            d.Focus(Dlg::IDC_SCALE);
            d.Click(IDOK);
            ASSERT_FALSE(d.Ended()) << c.what;
            EXPECT_EQ(d.Item(c.focus), CWnd::GetFocus()) << c.what;
            d.Close();
        });
        dlg.DoModal();
        EXPECT_EQ(Messages().size(), 1u) << c.what;
        Mark();
    }
}

TEST_F(ReportOutputDlgTest, StepsAreCheckedOnlyWhereTheShaftHasVerticalBeams)
{
    // Oval with beams: no step checked is refused; one checked is stored (without marking the
    // project modified). A circular shaft never reads the list.
    g_ShaftShape = 1;
    g_VerticalBeamsPerSide = 2;
    {
        CReportOutputDlg dlg(nullptr, &doc);
        UI().OnDialog(Dlg::IDD, [](CDialogDriver& d) {
            ASSERT_EQ(Steps(d).GetCount(), 2);
            CString name;
            Steps(d).GetText(1, name);
            EXPECT_EQ(name, "２次掘削");
            Steps(d).SetCheck(0, 0);
            Steps(d).SetCheck(1, 0);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            Steps(d).SetCheck(1, 1);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(Messages(), std::vector<CString>{"施工ステップのチェックを１個以上設定して下さい。"});
        EXPECT_EQ(g_ReportSteps[0], 0);
        EXPECT_EQ(g_ReportSteps[1], 1);
        EXPECT_FALSE(doc.IsModified());
    }
    g_ShaftShape = 0;
    g_ReportSteps[1] = 0;
    CReportOutputDlg dlg(nullptr, &doc);
    UI().OnDialog(Dlg::IDD, [](CDialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(g_ReportSteps[1], 0);
}

TEST_F(ReportOutputDlgTest, TheChosenItemsReachTheReport)
{
    // Only the cover: the driver writes the cover and contents and no chapter.
    CReportOutputDlg dlg(nullptr, &doc);
    UI().OnDialog(Dlg::IDD, [](CDialogDriver& d) {
        d.Click(Dlg::IDC_CALCULATION);
        d.Click(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(g_ReportStructuralCalc, 0);
    TempFolder folder;
    CQorinFile f;
    f.SetOutputFolder(folder.Path());
    CString path = f.OpenReport("ZELKOSI.OUT");
    WriteReportContents(f, "shaft.zkr", TRUE);
    f.CloseReport();
    std::string report = ReadFileBytes(path);
    EXPECT_NE(report.find("Text=ライナープレート設計計算書"), std::string::npos);
    EXPECT_EQ(report.find("@Title;"), std::string::npos);
    EXPECT_EQ(report.substr(report.size() - 18), "@Contents_End;\r\n\r\n");
}

TEST_F(ReportOutputDlgTest, ShapeDrawingFromButtonThree)
{
    // A circular shaft 3 m across and 10 m deep, saved as shaft.zkr: the automatic-scale notice,
    // then the drawing beside the project and the success message; the dialog stays open.
    TempFolder folder;
    SetCircularShaft();
    g_LinerPlates[0].thickness = 2.7;
    doc.SetPathName(folder.File("shaft.zkr"), FALSE);
    const CString drawing = folder.File("shaft_形状図.dxf");
    CReportOutputDlg dlg(nullptr, &doc);
    UI().OnDialog(Dlg::IDD, [](CDialogDriver& d) {
        d.Click(Dlg::IDC_COVER);  // the cover unchecked: stored by the drawing, kept by Cancel
        d.Click(Dlg::IDC_SHAPE_DXF);
        EXPECT_FALSE(d.Ended());
        d.Close();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(g_ReportCoverPage, 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Messages(), (std::vector<CString>{"Dxfファイルの出図倍率を自動設定します。",
                                                "形状図のDXFファイル作成が正常に終了しました。\n\n[保存先ファイル名]：" + drawing}));
    EXPECT_TRUE(AfxFileExists(drawing));
}

TEST_F(ReportOutputDlgTest, AShapeDrawingThatCannotBeWrittenIsNotReportedAsWritten)
{
    TempFolder folder;
    SetCircularShaft();
    g_ShapeDxfScale = 50;
    doc.SetPathName(folder.File("gone/shaft.zkr"), FALSE);
    CReportOutputDlg dlg(nullptr, &doc);
    UI().OnDialog(Dlg::IDD, [](CDialogDriver& d) {
        d.Click(Dlg::IDC_SHAPE_DXF);
        d.Close();
    });
    dlg.DoModal();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Find("正常に終了しました"), -1);
}

TEST(ReportOutputDlgPath, PathWithoutExtensionKeepsTheFolder)
{
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/work/shaft.zkr", "/work/shaft"},   {"/work/v1.2/shaft", "/work/v1.2/shaft"},
        {"/work/v1.2/shaft.zkq", "/work/v1.2/shaft"}, {"shaft.a.zkr", "shaft.a"},
        {"shaft", "shaft"},                   {"", ""},
        {"/作業/表.zkr", "/作業/表"},
    };
    for (const Case& c : cases) EXPECT_EQ(CReportOutputDlg::PathWithoutExtension(c.path), c.expected) << c.path;
}
