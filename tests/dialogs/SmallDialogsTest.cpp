// The small dialogs around the pages: the special-design confirmation with its range tables,
// and the applied-standard register and delete dialogs on their own.
#include <gtest/gtest.h>

#include "dialogs/AppliedStandardDeleteDlg.h"
#include "dialogs/AppliedStandardRegisterDlg.h"
#include "dialogs/SpecialDesignDlg.h"
#include "dialogs/StandardRangeTableDlg.h"
#include "tests/dialogs/PageFixture.h"

namespace {

using Special = CSpecialDesignDlg;
using Register = CAppliedStandardRegisterDlg;
using Delete = CAppliedStandardDeleteDlg;

// Fixture for the small dialogs. It adds helpers that seed the applied-standard list straight into
// app and read its names back, so no dialog is needed to set up or check the list.
class SmallDialogsTest : public PageTest {
protected:
    // Replaces the list with one entry per name, in the given order. Entry i gets sigmaLa 100 + i,
    // sigmaHa 200 + i and tauA 300 + i, so the second entry, "Ｂ", has tauA 301; the delete test
    // relies on that.
    void SetStandards(std::initializer_list<const char*> names)
    {
        delete[] app.m_pAppliedStandards;
        // The count and the array are set together, so Names() and the dialogs read a matching
        // length.
        app.m_nAppliedStandards = (int)names.size();
        app.m_pAppliedStandards = new CAppliedStandard[names.size()];
        int i = 0;
        for (const char* name : names) {
            app.m_pAppliedStandards[i].m_strName = name;
            app.m_pAppliedStandards[i].m_sigmaLa = 100 + i;
            app.m_pAppliedStandards[i].m_sigmaHa = 200 + i;
            app.m_pAppliedStandards[i].m_tauA = 300 + i;
            ++i;
        }
    }
    // Copies the names in array order, so comparisons check the order as well as which names are
    // present.
    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        for (int i = 0; i < app.m_nAppliedStandards; ++i) names.push_back(app.m_pAppliedStandards[i].m_strName);
        return names;
    }
};

}  // namespace

TEST_F(SmallDialogsTest, SpecialDesignConfirmationShowsTheSectionAndItsTable)
{
    // A short side of 4.0 is what the diameter line is expected to show as φ4000.
    g_DesignConditions.shortSide = 4.0;
    // Mode 1 is the ring form and mode 0 is the plate form. Each case gives the texts that mode
    // should show and the title of the range table it opens.
    struct Case {
        int mode;
        double from, to, value;
        const char *depths, *member, *tableTitle;
    } cases[] = {
        {1, 5.5, 11.0, 150, "深度　 5.500 ～ 11.000 間の補強リングは、", "補強リング　H-150", "補強リングの曲げ加工範囲と径"},
        {0, 0.0, 5.5, 5.3, "深度　 0.000 ～  5.500 間のﾗｲﾅｰﾌﾟﾚｰﾄ板厚は、", "ﾗｲﾅｰﾌﾟﾚｰﾄ板厚＝5.3 mm", "板厚と径"},
    };
    for (const Case& c : cases) {
        CSpecialDesignDlg dlg(c.mode);
        dlg.m_dDepthFrom = c.from;
        dlg.m_dDepthTo = c.to;
        dlg.m_dValue = c.value;
        // This handler serves the range table that opens when IDC_TABLE is clicked inside the
        // special-design dialog. Its title must be non-empty and must match the mode.
        UI().OnDialog(CStandardRangeTableDlg::IDD, [&](CDialogDriver& t) {
            EXPECT_EQ(t.Root()->GetWindowTextLength() > 0, true);
            CString title;
            t.Root()->GetWindowText(title);
            EXPECT_EQ(title, c.tableTitle);
            t.Click(IDOK);
        });
        UI().OnDialog(Special::IDD, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(Special::IDC_DEPTHS), c.depths);
            EXPECT_EQ(d.Text(Special::IDC_DIAMETER), "現在のﾗｲﾅｰﾌﾟﾚｰﾄ径＝φ4000");
            EXPECT_EQ(d.Text(Special::IDC_MEMBER), c.member);
            d.Click(Special::IDC_TABLE);
            // Showing the table does not end the confirmation dialog; control comes back to it
            // once the table is closed.
            EXPECT_FALSE(d.Ended());
            // Mode 1 accepts and mode 0 cancels, so both results are checked against what DoModal
            // returns.
            d.Click(c.mode == 1 ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), c.mode == 1 ? IDOK : IDCANCEL);
    }
}

TEST_F(SmallDialogsTest, RangeTablesCannotBeEditedAndMarkTheSpecialCellsRed)
{
    CStandardRangeTableDlg plates(0);
    UI().OnDialog(CStandardRangeTableDlg::IDD, [&](CDialogDriver& d) {
        CInputGrid& g = plates.m_grid;
        // The grid is 8 columns by 5 rows, read as (column, row). Cell (5,2), marked "特殊", has
        // mark 1; the "標準" cell (4,2) has mark 0.
        ASSERT_EQ(g.GetColCount(), 8);
        ASSERT_EQ(g.GetRowCount(), 5);
        EXPECT_EQ(CellText(g, 5, 0), "5.3");
        EXPECT_EQ(CellText(g, 0, 2), "～φ1600");
        EXPECT_EQ(CellText(g, 4, 2), "標準");
        EXPECT_EQ(CellText(g, 5, 2), "特殊");
        EXPECT_EQ(g.GetCellMark(5, 2), 1);
        EXPECT_EQ(g.GetCellMark(4, 2), 0);
        EXPECT_EQ(CellText(g, 7, 4), "標準");
        EXPECT_EQ(HintOf(d), "ﾗｲﾅｰﾌﾟﾚｰﾄ径との対応表");
        // Every cell has the Skip type, so no cell of the table can be edited.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 8; ++c) EXPECT_EQ(g.GetCellType(c, r), (int)GridCellType::Skip);
        EXPECT_FALSE(g.IsEditCell(3, 3));
        d.Click(IDOK);
    });
    // The handler reads plates.m_grid while the modal loop runs, so it must be registered before
    // DoModal.
    plates.DoModal();
    CStandardRangeTableDlg rings(1);
    UI().OnDialog(CStandardRangeTableDlg::IDD, [&](CDialogDriver& d) {
        EXPECT_EQ(CellText(rings.m_grid, 1, 2), "φ2500～φ5000");
        EXPECT_EQ(CellText(rings.m_grid, 0, 3), "Ｈ-150");
        d.Click(IDOK);
    });
    rings.DoModal();
}

TEST_F(SmallDialogsTest, RegisterAnExistingNameAsksAndKeepsItsPlace)
{
    SetStandards({"Ａ", "Ｂ"});
    CAppliedStandardRegisterDlg dlg;
    dlg.m_dSigmaLa = 120;
    dlg.m_dSigmaHa = 140;
    dlg.m_dTauA = 190;
    // The answers are queued in order. The first OK with the existing name "Ａ" gets No, and the
    // dialog stays open. The second OK gets Yes, and the entry is overwritten.
    UI().AnswerMessageBox(IDNO);
    UI().AnswerMessageBox(IDYES);
    UI().OnDialog(Register::IDD, [](CDialogDriver& d) {
        EXPECT_EQ(DrawnText(d, Register::IDC_SIGMA_LA), "ﾗｲﾅｰﾌﾟﾚｰﾄ　　σca ＝ 120  N/mm2");
        d.Type(Register::IDC_NAME, "Ａ");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Messages(), (std::vector<CString>{"\"Ａ\"はすでに存在します\n上書きしますか？", "\"Ａ\"はすでに存在します\n上書きしますか？"}));
    // Overwriting keeps "Ａ" at index 0, appends nothing and leaves the order as it was.
    EXPECT_EQ(Names(), (std::vector<CString>{"Ａ", "Ｂ"}));
    // tauA goes from the seeded 300 to the typed 190.
    EXPECT_DOUBLE_EQ(app.m_pAppliedStandards[0].m_tauA, 190);
    EXPECT_EQ(dlg.m_strName, "Ａ");
    // Names are compared exactly: "Ａ " is a new one; so is an empty name.
    for (const char* name : {"Ａ ", ""}) {
        // A fresh dialog each time. No answer is queued, because neither "Ａ " nor "" matches an
        // existing name.
        CAppliedStandardRegisterDlg again;
        UI().OnDialog(Register::IDD, [&](CDialogDriver& d) {
            d.Type(Register::IDC_NAME, name);
            d.Click(IDOK);
        });
        again.DoModal();
    }
    EXPECT_EQ(Names(), (std::vector<CString>{"Ａ", "Ｂ", "Ａ ", ""}));
}

TEST_F(SmallDialogsTest, DeleteWorksOnACopyUntilOk)
{
    SetStandards({"Ａ", "Ｂ", "Ｃ"});
    // The saved file is kept as bytes, so any write made on cancel would show.
    app.SaveAppliedStandards();
    const std::string before = FileBytes("Kijun.dat");
    {
        CAppliedStandardDeleteDlg dlg;
        UI().OnDialog(Delete::IDD, [](CDialogDriver& d) {
            // Delete followed by Cancel must leave both the list and the file unchanged.
            d.Click(Delete::IDC_DELETE);
            d.Click(IDCANCEL);
        });
        dlg.DoModal();
    }
    EXPECT_EQ(Names(), (std::vector<CString>{"Ａ", "Ｂ", "Ｃ"}));
    EXPECT_EQ(FileBytes("Kijun.dat"), before);
    {
        CAppliedStandardDeleteDlg dlg;
        UI().OnDialog(Delete::IDD, [](CDialogDriver& d) {
            // Index 2 is "Ｃ", the last item.
            d.Pick(Delete::IDC_NAME, 2);
            d.Click(Delete::IDC_DELETE);  // the last one: the new last item is chosen, and its stresses shown
            EXPECT_EQ(d.Text(Delete::IDC_NAME), "Ｂ");
            // 301 is the tauA that SetStandards gave "Ｂ" (300 + 1).
            EXPECT_EQ(DrawnText(d, Delete::IDC_TAU_A), "継手ﾎﾞﾙﾄ     τa  ＝ 301  N/mm2");
            // Two more deletes empty the list. With nothing left, the combo and the delete button
            // are disabled.
            d.Click(Delete::IDC_DELETE);
            d.Click(Delete::IDC_DELETE);
            EXPECT_FALSE(d.Item(Delete::IDC_NAME)->IsWindowEnabled());
            EXPECT_FALSE(d.Item(Delete::IDC_DELETE)->IsWindowEnabled());
            d.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    EXPECT_EQ(app.m_nAppliedStandards, 0);
    // With no standards, the saved file is exactly these four zero bytes.
    EXPECT_EQ(FileBytes("Kijun.dat"), std::string("\0\0\0\0", 4));
}

TEST_F(SmallDialogsTest, TheListBelongsToTheUnitSystemItWasReadFor)
{
    // The SI list is in memory; the project is in conventional units. Registering shows and
    // writes the conventional list, never the SI one into the other file.
    SetStandards({"ＳＩ基準"});
    // The SI list is written before the unit switch. The conventional list it is compared with
    // starts empty, which is why the combo shows no items.
    app.SaveAppliedStandards();
    g_UnitSystem = UnitSystem::Conventional;
    CAppliedStandardRegisterDlg dlg;
    dlg.m_dSigmaLa = 1200;
    UI().OnDialog(Register::IDD, [](CDialogDriver& d) {
        EXPECT_EQ(static_cast<CComboBox*>(d.Item(Register::IDC_NAME))->GetCount(), 0);
        EXPECT_EQ(DrawnText(d, Register::IDC_SIGMA_LA), "ﾗｲﾅｰﾌﾟﾚｰﾄ　　σca ＝ 1200  kgf/cm2");
        d.Type(Register::IDC_NAME, "従来基準");
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(Names(), std::vector<CString>{"従来基準"});
    g_UnitSystem = UnitSystem::SI;
    // Switching back and syncing reloads the SI list from its own file. This proves the
    // conventional registration did not overwrite it.
    app.SyncAppliedStandards();
    EXPECT_EQ(Names(), std::vector<CString>{"ＳＩ基準"});
}
