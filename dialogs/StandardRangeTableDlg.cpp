/*
 * Shows a read-only grid over frame 1038. Mode 1 gives a fixed table of ring sizes and their
 * diameter ranges. Any other mode gives a thickness-by-diameter-class table of 標準 and 特殊 cells.
 * Every cell is set to the skip type and centred, and the caller only needs DoModal.
 */
#include "dialogs/StandardRangeTableDlg.h"

BEGIN_MESSAGE_MAP(CStandardRangeTableDlg, CInputDlgBase)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

namespace {

// Header row: column 0 blank, columns 1 to 7 the seven thicknesses.
const char* const kPlateHeader[8] = {"", "2.7", "3.2", "4.0", "4.5", "5.3", "6.0", "7.0"};
const char* const kDiameterClasses[4] = {"～φ1400", "～φ1600", "～φ2400", "φ2500～"};
// Standard thicknesses per diameter class: the first n of the seven.
const int kStandardCount[4] = {3, 4, 5, 7};

// Row 0 is the header; each row is column 0 then column 1.
const char* const kRingTable[4][2] = {
    {"", "標準設計範囲"}, {"Ｈ-100", "φ2000～φ2400"}, {"Ｈ-125", "φ2500～φ5000"}, {"Ｈ-150", "φ5100～φ6500"}};

}  // namespace

CStandardRangeTableDlg::CStandardRangeTableDlg(int mode, CWnd* parent) : CInputDlgBase(IDD, parent), m_nMode(mode) {}

BOOL CStandardRangeTableDlg::OnInitDialog()
{
    CInputDlgBase::OnInitDialog();
    CFont font;
    LOGFONT lf;
    CopyWindowFont(this, &font, &lf);
    // lfHeight may be negative or positive; its magnitude plus 4 is each row's height.
    const int rowHeight = (lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight) + 4;
    const BOOL rings = m_nMode == 1;
    // Mode 1 gives 2 columns by 4 rows, any other mode 8 by 5.
    const int cols = rings ? 2 : 8, rows = rings ? 4 : 5;
    if (rings) SetWindowText("補強リングの曲げ加工範囲と径");
    m_grid.m_nDefaultColWidth = 10;
    if (m_grid.CreateFromControl(this, 1038, cols, rows, 1, 1)) {
        // By hand, not from a column table: its header cells are data and each row has a height of its own.
        for (int r = 0; r < rows; ++r) m_grid.SetRowHeight(r, rowHeight);
        m_grid.SetColWidth(0, ColWidthForChars(lf, 10));
        for (int c = 1; c < cols; ++c) m_grid.SetColWidth(c, ColWidthForChars(lf, rings ? 18 : 6));
        if (rings) {
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) m_grid.SetCellText(c, r, kRingTable[r][c]);
        } else {
            for (int c = 0; c < cols; ++c) m_grid.SetCellText(c, 0, kPlateHeader[c]);
            for (int r = 1; r < rows; ++r) {
                m_grid.SetCellText(0, r, kDiameterClasses[r - 1]);
                for (int c = 1; c < cols; ++c) {
                    // A thickness is standard while its column is within the class's count. For
                    // example, ～φ1600 (row 2, count 4) marks 2.7 to 4.5 標準 and 5.3 to 7.0 特殊.
                    const BOOL standard = c <= kStandardCount[r - 1];
                    m_grid.SetCellText(c, r, standard ? "標準" : "特殊");
                    // Mark 1 flags the special cells so they are set apart from the standard ones.
                    m_grid.SetCellMark(c, r, standard ? 0 : 1);
                }
            }
        }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                m_grid.SetCellType(c, r, GridCellType::Skip, 0);
                m_grid.SetCellAlign(c, r, GridAlign::Center);
            }
        // The first data cell: a selection stays out of the fixed header row.
        CRect first(1, 1, 1, 1);
        m_grid.SetSelection(&first);
        m_grid.SetCurrentCell(1, 1);
        m_grid.ShowWindow(SW_SHOW);
    }
    // The pane text is set even when the grid could not be created.
    SetPaneText(0, "ﾗｲﾅｰﾌﾟﾚｰﾄ径との対応表", TRUE);
    return TRUE;
}

BOOL CStandardRangeTableDlg::OnHelpInfo(HELPINFO*) { return TRUE; }
