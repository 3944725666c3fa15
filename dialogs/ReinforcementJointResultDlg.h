// CReinforcementJointResultDlg: 補強材継手部(計算結果). The joint checks of every outer-frame
// section with a reinforcement ring, for the joint plates and bolts as they stand on the
// reinforcement-joint page that opened it: the plate (axial force, moment and check ratio on
// the long and the short side), the bolts (acting force and shear stress on both sides against
// the allowable) and the ring's deflection against its allowable value, one tab each. It
// computes the checks itself when it opens and writes nothing into the project.
//
// Made without a parent while the joint page is the active dialog, it reads that page's plates
// and bolts through GetParent(); opened from elsewhere it reads the stored ones.
#pragma once

#include "calc/Records.h"
#include "calc/ResultRecords.h"
#include "dialogs/InputPage.h"
#include "dialogs/JointResultTables.h"
#include "dialogs/OwnedTabCtrl.h"
#include "framework/ui/Resource.h"
#include "ui/HelpButtons.h"
#include "ui/ResultGrid.h"

extern const AfxDialogTemplate g_ReinforcementJointResultDlgTemplate;

class CReinforcementJointResultTab : public COwnedTabCtrl {};

class CReinforcementJointResultDlg : public CInputPage, public CTabOwner {
public:
    enum { IDD = 155 };
    enum : int { IDC_TAB = 1028 };
    enum : int { kPlateTab = 0, kBoltTab = 1, kDeflectionTab = 2 };

    explicit CReinforcementJointResultDlg(CWnd* pParent = nullptr);

    // The tab notifications.
    void LeaveCurrentTab() override;
    void ShowCurrentTab() override;
    void ShowCurrentTabHint() override;

    JointPlateCheck m_plateChecks[kMaxOuterFrames] = {};
    JointBoltCheck m_boltChecks[kMaxOuterFrames] = {};
    CResultGrid m_Grid;
    CReinforcementJointResultTab m_Tab;
    CCloseResultsHelpButton m_OkButton;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    void ReadOpener();
    void FillSectionColumns();
    void FillPlateGrid();
    void FillBoltGrid();
    void FillDeflectionGrid();
    // Splits the merged headers of the tab being left.
    void ResetHeaderMerge();
    // Sets the fixed column count and the column count of a tab's table; its columns from 2 on
    // read-only, all texts and marks cleared (the tab's column table lays them out).
    void BeginTable(int fixedCols, int cols);
    // The sections, the opener's plates and bolts and the checks computed for them.
    JointResultRows Rows() const;
    int FrameCount() const;

    JointPlate m_plates[kMaxOuterFrames] = {};
    JointBolts m_bolts[kMaxOuterFrames] = {};
    int m_nTab = kPlateTab;
    LOGFONT m_lf = {};
};
