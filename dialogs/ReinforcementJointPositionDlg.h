// CReinforcementJointPositionDlg: 補強材継手位置, the input page of the joints of the
// reinforcement rings of a rectangular shaft without vertical beams: how many joints a ring has
// (4, 6 or 8) and their distances from the corners along the long side x and the short side y
// (mm in SI units, cm in conventional units). The positions can be proposed from the stored
// outer-frame results (自動算出); nothing is stored until the page ends with OK, ≪ or ≫.
//
// 4 joints use two x and two y entries, 6 four x and two y (the y cells of rows 3 and 4 are
// blank), 8 four of each.
#pragma once

#include "calc/ResultRecords.h"
#include "dialogs/InputPage.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Resource.h"
#include "ui/HelpButtons.h"
#include "ui/ReinforcementJointPositionGrid.h"

extern const AfxDialogTemplate g_ReinforcementJointPositionDlgTemplate;

// The FormatSpec of the position cells, set when the page opens: "+6.1f" in SI units, "+6.2f"
// in conventional units.
extern CString g_JointPositionFormat;

class CReinforcementJointPositionDlg : public CInputPage {
public:
    enum { IDD = 146 };
    enum : int { IDC_JOINT_COUNT = 1083, IDC_AUTO_POSITION = 1114 };
    static constexpr int kSlots = 4;

    explicit CReinforcementJointPositionDlg(CWnd* pParent = nullptr);

    // Entries of each side a joint count uses.
    static int LongEntries(int jointCount) { return jointCount == 4 ? 2 : 4; }
    static int ShortEntries(int jointCount) { return jointCount == 8 ? 4 : 2; }
    // The positions proposed for a section's joint result: every entry of a side gets that
    // side's position, two entries for a side with one joint at its middle, else four; six
    // joints are always four on the long and two on the short side. Returns the joint count.
    static int LayOutAutoPositions(const JointPosition& p, double longs[kSlots], double shorts[kSlots]);
    // The range message of the unit system in force.
    static CString RangeMessage(int unitSystem);
    // The message of joints that do not stand inside their sides, naming the sides (m) in the
    // positions' unit.
    static CString SideMessage(int unitSystem, double longSide, double shortSide);

    int m_nJointCount;
    double m_longPositions[kSlots] = {};
    double m_shortPositions[kSlots] = {};
    CReinforcementJointPositionGrid m_Grid;
    CComboBox m_JointCountCombo;
    COkHelpButton m_OkButton;
    CCancelHelpButton m_CancelButton;
    CNextHelpButton m_NextButton;
    CPrevHelpButton m_PrevButton;
    CRect m_rectFigure;  // where the joint figure was last drawn

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;

    void OnJointCountFocus();
    void OnJointCountChange();
    void OnAutoPosition();
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // The cells into the members under the count the grid is laid out for.
    void ReadCells();
    // Lays the rows out for m_nJointCount and fills them from the members.
    void FillRows();
    CSize m_sizeDlgUnits;
};
