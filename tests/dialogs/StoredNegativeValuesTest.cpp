// A project that stores a negative number where a page's cell admits none ("+" formats): the
// page shows the number as stored, OK and Escape (which asks a grid page to store) leave the
// page open with the page's own message on that cell, and nothing is stored, not even a 0 in
// place of the number, and the project is not marked modified.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/Enums.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"
#include "dialogs/StrutDepthDlg.h"
#include "tests/dialogs/PageFixture.h"

namespace {

const std::string kFolder = std::string(ZELKORA_SOURCE_DIR) + "/tests/batch/fixtures/stored-out-of-range/";

using GridScript = std::function<void(CDialogDriver&, CInputGrid&)>;

// Escape where the focus is, as the window system delivers it: the key, then its character.
void PressEscape(CDialogDriver& d)
{
    AfxPressKey(VK_ESCAPE);
    if (CWnd* focus = CWnd::GetFocus()) focus->SendMessage(WM_CHAR, VK_ESCAPE, 1);
    d.Pump();
}

using StoredNegativeValuesTest = PageTest;

}  // namespace

TEST_F(StoredNegativeValuesTest, APageShowsTheStoredNumberAndRefusesItWithoutStoringAnything)
{
    using AtRest = CSoilLayerAtRestDlg;
    using Coulomb = CSoilLayerCoulombDlg;
    using Depths = CStrutDepthDlg;
    const auto atRest = [this](const GridScript& s) {
        return RunPage<AtRest>([&](CDialogDriver& d, AtRest& page) { s(d, page.m_grid); });
    };
    const auto coulomb = [this](const GridScript& s) {
        return RunPage<Coulomb>([&](CDialogDriver& d, Coulomb& page) { s(d, page.m_grid); });
    };
    const auto depths = [this](const GridScript& s) {
        return RunPage<Depths>([&](CDialogDriver& d, Depths& page) { s(d, page.m_Grid); });
    };
    // Layer 2 of layer-ks-negative.zkr, its Ks put back in range, for the Coulomb form.
    const auto layer2 = [](double SoilLayer::*field, double value) {
        return [field, value] {
            g_SoilLayers[1].atRestCoefficient = 0.5;
            g_SoilLayers[1].*field = value;
        };
    };
    struct Case {
        const char* file;
        std::function<void()> change;  // a stored value set after the open, as a file would hold it
        std::function<int(const GridScript&)> run;
        int col, row;
        const char* shown;
        const char* refusal;
    } cases[] = {
        // Ks, 0.0 to 1.0: the empty cell read back as 0 passed and was stored.
        {"layer-ks-negative.zkr", nullptr, atRest, 2, 3, "-0.200",
         "\"静止土圧係数 Ｋs\" は 0.0 ～ 1.0 の範囲で入力してください。"},
        // A strut depth, 0.0 to 99.999.
        {"strut-depth-negative.zkr", nullptr, depths, Depths::kDepthCol, 2, "-1.500",
         "\"深度\" は 0.0 ～ 99.999 の範囲で入力してください。"},
        // The Coulomb form's angles and cohesion, each admitting 0.
        {"layer-ks-negative.zkr", layer2(&SoilLayer::frictionAngle, -5.0), coulomb, 4, 3, "-5.00",
         "\"内部摩擦角 φ\" は 0.0 ～ 45.0 の範囲で入力してください。"},
        {"layer-ks-negative.zkr", layer2(&SoilLayer::wallFrictionAngle, -0.25), coulomb, 5, 3, "-0.25",
         "\"壁面摩擦角 δ\" は 0.0 ～ 45.0 の範囲で入力してください。"},
        {"layer-ks-negative.zkr", layer2(&SoilLayer::cohesion, -12.5), coulomb, 6, 3, "-12.500",
         "\"粘着力 Ｃ\" は 0.0 ～ 9999.0 の範囲で入力してください。"},
        // A range that does not admit 0 (γt from 0.1) refused the 0 before; now the number shows.
        {"layer-ks-negative.zkr", layer2(&SoilLayer::wetUnitWeight, -18.0), coulomb, 2, 3, "-18.000",
         "\"湿潤単位体積重量 γt\" は 0.1 ～ 30.0 の範囲で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.shown);
        g_ProjectModel = ProjectModel();
        doc.ResetProject();
        ASSERT_TRUE(doc.OnOpenDocument((kFolder + c.file).c_str()));
        if (c.change) c.change();
        ASSERT_TRUE(doc.OnSaveDocument(File("before.zkr")));
        Messages();
        const CString expected = CString("不正な入力があります。\n") + c.refusal;

        // The page run twice, untouched: ended once with OK, once with Escape in the grid (which is
        // a grid page's OK); each time it stays open on the cell until Cancel.
        for (bool escape : {false, true}) {
            SCOPED_TRACE(escape ? "Escape" : "OK");
            const int result = c.run([&](CDialogDriver& d, CInputGrid& g) {
                EXPECT_EQ(CellText(g, c.col, c.row), CString(c.shown));
                if (escape) {
                    d.Focus(IDC_PAGE_GRID);
                    PressEscape(d);
                } else {
                    d.Click(IDOK);
                }
                EXPECT_FALSE(d.Ended());
                ExpectCurrentCell(g, c.col, c.row);
                EXPECT_EQ(CellText(g, c.col, c.row), CString(c.shown));
                d.Click(IDCANCEL);
            });
            EXPECT_EQ(result, InputDlgResult::Cancel);
            EXPECT_EQ(Messages(), std::vector<CString>{expected});
            EXPECT_FALSE(doc.IsModified());
        }
        ASSERT_TRUE(doc.OnSaveDocument(File("after.zkr")));
        EXPECT_TRUE(FileBytes("after.zkr") == FileBytes("before.zkr"));
    }
}
