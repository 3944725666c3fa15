// CReinforcementJointDlg: 補強材継手部, the last input page of a rectangular shaft on
// reinforcement rings without vertical beams. For every outer-frame section with a ring it takes
// the joint plate (width Ｂf, thickness ｔf, bolt-hole diameter ｂo) on one tab and the joint
// bolts (bolts carrying the joint, effective area Ａb of one bolt) on the other, and for the
// whole page whether the neutral axis is considered. Storing runs the joint checks and the
// joint positions and warns of each ring that bends more than it may. 計算結果 stores the page's
// checked values first (without the warning), then shows their checks.
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "dialogs/OwnedTabCtrl.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Resource.h"
#include "ui/GridLayout.h"
#include "ui/HelpButtons.h"
#include "ui/ReinforcementJointGrid.h"

extern const AfxDialogTemplate g_ReinforcementJointDlgTemplate;

class CReinforcementJointTab : public COwnedTabCtrl {};

class CReinforcementJointDlg : public CInputPage, public CTabOwner {
public:
    enum { IDD = 147 };
    enum : int {
        IDC_TAB = 1028,
        IDC_NEUTRAL_AXIS = 1004,
        IDC_RESULTS = 1080,
        IDC_DEFAULTS = 1082,
        IDC_AXIS_LABEL = 1115,
    };
    enum : int { kPlateTab = 0, kBoltTab = 1 };
    static constexpr int kFirstRow = 2;  // data row of section 0
    static constexpr int kFirstDataCol = 6;

    explicit CReinforcementJointDlg(CWnd* pParent = nullptr);

    // The tab notifications: the tab being left is read back and its headers split; the new
    // tab is laid out with the current row kept.
    void LeaveCurrentTab() override;
    void ShowCurrentTab() override;
    void ShowCurrentTabHint() override;

    JointPlate m_plates[kMaxOuterFrames] = {};
    JointBolts m_bolts[kMaxOuterFrames] = {};
    double m_unitFactor;
    CReinforcementJointGrid m_Grid;
    CReinforcementJointTab m_Tab;
    CComboBox m_NeutralAxisCombo;
    COkHelpButton m_OkButton;
    CCancelHelpButton m_CancelButton;
    CResultsHelpButton m_ResultsButton;
    CPrevHelpButton m_PrevButton;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    void AfterStore() override;
    void RunResults() override;
    void OnDefaults();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CheckRingUsed();
    void ReadTab(int tab);
    void FillSectionGrid();
    void FillPlateGrid();
    void FillBoltGrid();
    void FillTab(int tab);
    // Makes the columns of a tab after the section columns from its column table: read-only
    // headers, data cells right-aligned (each row's type and format follow its ring).
    void BeginTab(const GridColumn* columns, int count);
    // Splits the merged headers of the tab being left.
    void ResetHeaderMerge();
    // Shows tab and its table with (kFirstDataCol + col offset, row) current, as a refusal does.
    void SwitchToTab(int tab);
    int FrameCount() const;
    LOGFONT m_lf = {};
};
