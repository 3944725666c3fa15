// CStrutPositionDlg: 切梁位置の詳細, the struts of an oval shaft in plan: how many stand across
// the shaft (2 to 5), where the vertical beams sit along the wale, the offset le between the
// centre lines of vertical beam and strut, and the spacings between neighbouring struts, whose
// sum must equal the total strut spacing. The wale page opens it; the wale calculation uses
// what it stores, and a stored change tells the page that opened it (CStrutPositionOwner).
//
// The wale length needs the flange width of the vertical beam only where the beams stand in the
// straight part; without a vertical-beam section that length cannot be worked out, and the
// dialog says so instead of reading the catalogue at an index it does not hold.
#pragma once

#include "dialogs/InputPage.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Resource.h"
#include "model/InputRanges.h"
#include "model/ProjectModel.h"
#include "ui/FormatEdit.h"
#include "ui/HelpButtons.h"
#include "ui/StrutPositionGrid.h"

extern const AfxDialogTemplate g_StrutPositionDlgTemplate;

// The page that opens the dialog derives from this to learn of a stored change.
class CStrutPositionOwner {
public:
    virtual ~CStrutPositionOwner() = default;
    int m_bStrutPositionChanged = 0;
};

// The total strut spacing (m) the wale spans, as the dialog and the wale page check it with any
// number of struts in plan: FALSE after the message of a negative total (exclamation icon) or of
// a total of zero (plain), the focus left where it is.
BOOL CheckStrutSpacingTotal(double total);

class CStrutPositionDlg : public CInputPage {
public:
    enum { IDD = 160 };
    enum : int {
        IDC_WALE_LENGTH = 1063,
        IDC_ECCENTRICITY = 1074,
        IDC_STRUT_COUNT = 1082,
        IDC_BEAM_LAYOUT = 1083,
        IDC_AUTO_SPACING = 1114,
    };

    explicit CStrutPositionDlg(CWnd* pParent = nullptr);

    // Beams laid in the straight part that would stand on one another.
    static constexpr const char* kBeamsOnOneAnotherMessage =
        "縦梁を直線部に配置すると、隣り合う縦梁が重なります。\n"
        "\"節点に配置\" を選ぶか、立坑長径 Ｌ を長くするか、幅の小さい縦梁を使用してください。";

    int m_nStruts;
    int m_nLayout;
    double m_Spacings[kMaxStrutSpacings];

    // L − B − d (d the flange width when the beams stand in the straight part), with 2·le added
    // when bWithLe is set and le > 0, or always when it is not. The wale length is (TRUE), the
    // total strut spacing (FALSE).
    double CalcWaleLength(BOOL bWithLe);
    // le as the page keeps and judges it (CFormatEdit::GetDouble(stored)).
    double Eccentricity();

    CStrutPositionGrid m_Grid;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;

    void OnStrutCountChange();
    void OnLayoutChange() { UpdateWaleLengthLabel(); }
    void OnEccentricityKillFocus() { UpdateWaleLengthLabel(); }
    void OnEccentricityFocus() { SetHint(kStrutEccentricityField.hint); }
    void OnStrutCountFocus() { SetHint(kStrutsInPlanField.hint); }
    void OnLayoutFocus() { SetHint(" リストから選択してください。"); }
    void OnAutoSpacing();
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void BuildSpacingRows();
    void UpdateWaleLengthLabel();
    BOOL FlangeNeededButMissing();

    CSize m_sizeDlgUnits;
    CFormatEdit m_editEccentricity;
    CComboBox m_comboStruts;
    CComboBox m_comboLayout;
    CStrutSpacingHelpButton m_btnAutoSpacing;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
};
