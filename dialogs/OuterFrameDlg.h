// COuterFrameDlg: the input page 外枠. Up to ten depth sections of the shaft's lining, each
// with its liner plate and optionally a reinforcement ring at a pitch; for oval and
// rectangular shafts the vertical beams per side (and, rectangular, their distance from the
// left end); the bending and compression checks. Storing it runs the outer-frame calculation,
// with the limit-depth table computed for the settings stored, and clears every later result.
// Its command buttons lay the sections out automatically, show the results of the rows as they
// stand, the scale figure of them, and the limit-depth table; none of them stores the page (the
// limit-depth table's OK stores the table, computed for the settings stored so far).
//
// The special-design questions of non-standard plates and rings are asked before anything is
// stored, so that answering いいえ and then cancelling leaves the project as it was.
#pragma once

#include "calc/Records.h"
#include "dialogs/FrameMemberLists.h"
#include "dialogs/InputPage.h"
#include "dialogs/RowPageButtons.h"
#include "framework/ui/Resource.h"
#include "framework/ui/ComboBox.h"
#include "ui/FocusNotifyButton.h"
#include "ui/FormatEdit.h"
#include "ui/HelpButtons.h"
#include "ui/OuterFrameGrid.h"

extern const AfxDialogTemplate g_OuterFrameDlgTemplate;

class COuterFrameDlg : public CInputPage {
public:
    enum { IDD = 141 };
    enum : int {
        IDC_BEAM_COUNT_LABEL = 1042,
        IDC_BEAM_COUNT_UNIT = 1043,
        IDC_BEAM_COUNT = 1044,
        IDC_BENDING_CHECK = 1045,
        IDC_SCALING = 1065,
        IDC_RESULTS = 1080,
        IDC_COMPRESSION = 1113,
        IDC_LIMIT_DEPTH = 1114,
        IDC_COMPRESSION_LABEL = 1115,
        IDC_DISTANCE_LABEL = 1124,
        IDC_DISTANCE = 1125,
        IDC_DISTANCE_UNIT = 1126,
    };
    static constexpr int kRows = kMaxOuterFrames;
    static constexpr int kFirstRow = 2;  // grid row of section 1

    explicit COuterFrameDlg(CWnd* pParent = nullptr);

    // The working copy the page's commands and the dialogs it opens read: the sections as the
    // grid was last read (the count as Validate last counted them) and the unstored settings.
    int m_nFrameCount;
    OuterFrame m_Frames[kRows];
    OuterFrame m_FramesAtOpen[kRows];
    int m_nBeamsPerSide;
    int m_bBendingCheck;
    int m_nCompressionCheck;
    int m_nPlateList = 0, m_nRingList = 0, m_nPitchList = 0;

    // The distance of the vertical beams typed in edit 1125 (m).
    double GetBeamDistance();
    // The distance the frame calculation is to use: the typed one for a rectangular shaft with
    // vertical beams, else 0.
    double BeamDistanceForCalculation();

    COuterFrameGrid m_Grid;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    BOOL IsLastRowUsed() override;
    void OnRowsMoved(UINT id, int row) override;
    void RunResults() override;
    void RunAutoDesign() override;

    void OnBeamCountChange();
    void OnBeamCountFocus();
    void OnBeamDistanceFocus();
    void OnScaling();
    void OnLimitDepth();
    void OnAutoDesignButton() { OnAutoDesign(); }
    void OnResultsButton() { OnResults(); }
    DECLARE_MESSAGE_MAP()

public:
    // The special-design questions over the rows about to be stored; FALSE keeps the page
    // open (the cell of the section concerned current). Sets what the store writes into the
    // document's special-sections flag.
    BOOL CheckSpecialDesign();

private:
    void FillGrid(const LOGFONT& lf);
    void ShowRow(int i);
    void UpdateBeamDistance(BOOL bSetText);
    void UpdateNextButton();
    // The checks of the vertical beams as chosen: the typed distance of a rectangular shaft's
    // beams and the middle span two of them leave, the straight part an oval's beams stand on.
    // FALSE after a plain message that names what to change.
    BOOL CheckBeamDistance();
    BOOL HasBeams() const;
    // CSpecialDesignDlg (mode 0 plate, 1 ring) for a section; いいえ makes the member's cell
    // (col) current and gives FALSE.
    BOOL AskSpecialDesign(int mode, int section, double value, int col);
    BOOL IsRectangular() const;

    int m_bSpecialSections = 0;  // what CheckSpecialDesign found, written by the store

    CFormatEdit m_editDistance;
    CComboBox m_comboBeams;
    CFocusNotifyButton m_checkBending;
    CRowPageButtons m_rowButtons;
    CAutoDesignHelpButton m_btnAuto;
    CResultsHelpButton m_btnResults;
    CScalingHelpButton m_btnScaling;
    CLimitDepthHelpButton m_btnLimitDepth;
};
