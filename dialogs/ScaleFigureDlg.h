// CScaleFigureDlg: ｽｹｰﾘﾝｸﾞ図. The side view of the shaft for the sections being edited on the
// outer-frame page, before they are stored: the liner-plate bands with their depths and
// thicknesses, the reinforcement rings with their pitch chains and ring members. It is
// resizable and refits the figure to its drawing area on every paint.
//
// It is made without a parent while the outer-frame page is the active dialog and reads that
// page's validated rows through GetParent(). It changes nothing: the member catalogues in
// memory are the ones the page lists, and the project's ring flag follows the stored sections,
// not rows the user may still cancel.
#pragma once

#include "calc/Records.h"
#include "figures/SideViewTables.h"
#include "framework/ui/Button.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Resource.h"
#include "framework/ui/Static.h"
#include "ui/AnchorLayout.h"

extern const AfxDialogTemplate g_ScaleFigureDlgTemplate;

class CFigureDC;

class CScaleFigureDlg : public CDialog {
public:
    enum { IDD = 172 };
    enum : int { IDC_FIGURE = 1066 };

    explicit CScaleFigureDlg(CWnd* pParent = nullptr);

    // The figure in the drawing area on dc: what a paint draws, on any context.
    void DrawFigure(CDC* dc);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void ReadRows();
    void DrawSideView(const CRect& rect);
    void DrawRingDimensions(const CRect& side, double topDepth, double depth);
    void DrawRingSymbols();
    // The ring member's label, empty when its section is not in the catalogue.
    static CString RingLabel(int ringSection);
    // How far right of a ring mark its bracket and the widest ring label reach.
    int RingLabelReach();

    CButton m_btnOk;
    CStatic m_frame;
    CAnchorLayout m_layout;
    CFigureDC* m_dc = nullptr;  // while painting
    BOOL m_bShowLabels = FALSE;
    double m_dScale = 0;
    int m_nHalfMm = 0, m_nSymbol = 0, m_nHalfSymbol = 0, m_nSmallSymbol = 0;
    int m_nRingDimensionX = 0;  // the ring dimensions' line, right of the ring labels

    int m_nFrameCount = 0;
    OuterFrame m_Frames[kMaxOuterFrames] = {};
    RingMarks m_rings;
    BOOL m_bHasRings = FALSE;
};
