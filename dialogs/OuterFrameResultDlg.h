// COuterFrameResultDlg: 外枠の設計(計算結果). The outer-frame checks of the sections as they
// stand on the outer-frame page that opened it, before they are stored: the buckling check, the
// check against bending with compression and the compression check, one tab each, in a
// read-only table whose failing values are red. It computes the results itself when it opens
// and writes nothing into the project.
//
// It is made without a parent while the outer-frame page is the active dialog, and reads that
// page's rows and settings through GetParent().
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "dialogs/OwnedTabCtrl.h"
#include "framework/ui/Resource.h"
#include "ui/HelpButtons.h"
#include "ui/ResultGrid.h"

extern const AfxDialogTemplate g_OuterFrameResultDlgTemplate;

class COuterFrameResultTab : public COwnedTabCtrl {};

class COuterFrameResultDlg : public CInputPage, public CTabOwner {
public:
    enum { IDD = 143 };
    enum : int { IDC_TAB = 1028 };
    // What the table of a tab shows.
    enum TableKind : int { Buckling = 0, BendingStress = 1, RectJudgement = 2, CompressionStress = 3, Judgement = 4 };

    explicit COuterFrameResultDlg(CWnd* pParent = nullptr);

    void SetBeamDistance(double d) { m_dBeamDistance = d; }

    // The table kind of tab position tab for the shape and the opener's settings.
    int KindOfTab(int tab) const;
    // Fills the table of the tab now selected and shows its hint.
    void ShowCurrentTab() override;
    void ShowCurrentTabHint() override;
    // Splits the merged header cells of the table columns, before another table is laid out.
    void LeaveCurrentTab() override;

    CResultGrid m_Grid;
    COuterFrameResultTab m_Tab;
    CCloseResultsHelpButton m_OkButton;
    double m_DesignPressures[kMaxOuterFrames] = {};
    OuterFrameResult m_Results[kMaxOuterFrames] = {};
    SlopeDeflectionResult m_SlopeDeflection[kMaxOuterFrames] = {};
    double m_SlopeTerms[kSlopeDeflectionTermCount] = {};
    ClosedFormFrameForces m_ClosedForms[kMaxOuterFrames] = {};
    double m_ClosedTerms[kClosedFormTermCount] = {};
    double m_dRadius = 0, m_dBeamDistance = 0, m_dRatioK = 0, m_dHalfStraight = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    void ReadOpener();
    void ShowTable(int kind);

    LOGFONT m_lf = {};
    int m_nFrameCount = 0;
    OuterFrame m_Frames[kMaxOuterFrames] = {};
    int m_bBendingCheck = 0;
    int m_nCompressionCheck = 0;
    int m_nBeamsPerSide = 0;
};
