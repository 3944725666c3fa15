// CResultOverviewDlg: 計算結果一覧. Every stored result of the project in one resizable window,
// one tab per table. Which tables exist follows the shaft's shape and its outer-frame and member
// options; every table is filled once when the dialog opens, from the results as the project
// holds them. It computes nothing and stores nothing.
//
// Each kind of table has a read-only grid of its own, made over a placeholder of its own; the
// grids of kinds the project has no tab for stay empty and hidden. Switching tabs hides the
// grid of the tab being left and shows the grid of the new one.
#pragma once

#include <array>

#include "dialogs/InputPage.h"
#include "dialogs/OwnedTabCtrl.h"
#include "framework/ui/Resource.h"
#include "ui/GridLayout.h"
#include "ui/HelpButtons.h"
#include "ui/ResultGrid.h"

extern const AfxDialogTemplate g_ResultOverviewDlgTemplate;

// The tables the overview can show.
namespace OverviewTabKind {
enum Value : int {
    SidePressureAtRestTable = 0,
    SidePressureCoulombTable = 1,
    BucklingTable = 2,
    FrameStressTable = 3,
    RectJudgementTable = 4,
    AxialStressTable = 5,
    VerticalBeamTable = 6,
    WaleTable = 7,
    StrutTable = 8,
    LevellingConcreteTable = 9,
    JointPlateTable = 10,
    JointBoltTable = 11,
    DeflectionTable = 12,
    OvalJudgementTable = 13,
    Count = 14
};
}

class CResultOverviewTab : public COwnedTabCtrl {};

class CResultOverviewDlg : public CInputPage, public CTabOwner {
public:
    enum { IDD = 171 };
    enum : int { IDC_TAB = 1028 };
    static constexpr int kMaxTabs = 13;

    explicit CResultOverviewDlg(CWnd* pParent = nullptr);

    // Of a kind: its tab caption, placeholder control and status hint (null outside the kinds).
    static LPCTSTR CaptionOf(int kind);
    static int PlaceholderOf(int kind);
    static LPCTSTR HintOf(int kind);

    // The kind of the tab at a position, -1 beyond the tabs inserted.
    int KindAt(int tab) const { return tab >= 0 && tab < m_nTabCount ? m_tabKinds[tab] : -1; }
    int GetTabCount() const { return m_nTabCount; }
    CResultGrid& GridOf(int kind) { return m_grids[kind]; }

    // What the tab control does for the tab item that has its focus.
    void ShowFocusedGrid(BOOL show);
    void ShowFocusedHint();
    void LeaveCurrentTab() override { ShowFocusedGrid(FALSE); }
    void ShowCurrentTab() override
    {
        ShowFocusedGrid(TRUE);
        ShowFocusedHint();
    }
    void ShowCurrentTabHint() override { ShowFocusedHint(); }

    // The tables (each lays out and fills the grid it is given).
    void FillSidePressureGrid(CResultGrid& grid, int coulomb);
    void FillSectionColumns(CResultGrid& grid, int cols, int rows, int selectCol, int firstRow);
    void FillBucklingGrid(CResultGrid& grid);
    void FillFrameStressGrid(CResultGrid& grid, int bending);
    void FillRectJudgementGrid(CResultGrid& grid);
    void FillOvalJudgementGrid(CResultGrid& grid);
    void FillVerticalBeamGrid(CResultGrid& grid);
    void FillWaleGrid(CResultGrid& grid);
    void FillStrutGrid(CResultGrid& grid);
    void FillLevellingConcreteGrid(CResultGrid& grid);
    void FillJointColumns(CResultGrid& grid, int cols, int rows, int selectCol, int firstRow);
    void FillJointPlateGrid(CResultGrid& grid);
    void FillJointBoltGrid(CResultGrid& grid);
    void FillDeflectionGrid(CResultGrid& grid);

    CResultGrid m_grids[OverviewTabKind::Count];
    CResultOverviewTab m_Tab;
    CCloseResultsHelpButton m_OkButton;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void AddTab(int kind);
    void FillKind(int kind);
    // Selects a header cell, so that no data cell shows selected.
    static void SelectHeader(CResultGrid& grid, int col);
    // The wale and strut tables: their counts and the layout of the level columns and of the
    // member's columns after them; then the level columns of a row: No, depth, member name,
    // designation and count.
    template <std::size_t N>
    void BeginLevelTable(CResultGrid& grid, const std::array<GridColumn, N>& memberColumns);
    static void FillLevelColumns(CResultGrid& grid, int level, int section, int count);

    int m_tabKinds[kMaxTabs] = {};
    int m_nTabCount = 0;
    LOGFONT m_lf = {};
};
