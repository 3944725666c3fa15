/*
 * Registers a test dialog template with a value edit box, a black-framed placeholder where a grid
 * is created, and OK, cancel and next buttons. FillOuterFrameTable lays out a five-column table on
 * a given grid: merged two-row headers, drop lists for plates, rings and pitches, number formats,
 * and one seeded data row. CGridPageDlg keeps a reference to the grid, its dimensions and an
 * optional fill callback. OnInitDialog seeds the edit box, creates the grid over the placeholder,
 * then runs the callback and shows the grid.
 */
#include "tests/ui/res/GridPage.h"

#include <cstdlib>

#include "framework/ui/Resource.h"

namespace {

// The IDC_GP_GRID static only marks where OnInitDialog creates the grid over it.
const AfxDialogTemplate kGridPage = {
    IDD_GRID_PAGE, "外枠", {0, 0, 300, 190},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, "ＭＳ ゴシック", 9,
    {
        {AFX_WC_STATIC, IDC_STATIC, "深度(&D)", {8, 10, 50, 20}, SS_LEFT},
        {AFX_WC_EDIT, IDC_GP_VALUE, "", {52, 8, 110, 20}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP},
        {AFX_WC_STATIC, IDC_GP_GRID, "", {8, 26, 292, 150}, SS_BLACKFRAME},
        {AFX_WC_BUTTON, IDOK, "OK", {130, 158, 180, 172}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
        {AFX_WC_BUTTON, IDCANCEL, "ｷｬﾝｾﾙ", {184, 158, 234, 172}, WS_TABSTOP | BS_PUSHBUTTON},
        {AFX_WC_BUTTON, IDC_GP_NEXT, "≫(&>)", {238, 158, 288, 172}, WS_TABSTOP | BS_PUSHBUTTON},
    }};

}  // namespace

void RegisterGridPage() { AfxRegisterDialogTemplate(&kGridPage); }

void FillOuterFrameTable(CInputGrid& grid)
{
    // Every size scales with the grid's font height. For h = 12 the header rows are 20 and 32
    // high, and the columns are 36, 60, 84, 96 and 60 wide.
    int h = grid.m_nFontHeight;
    grid.SetRowHeight(0, h + 8);
    grid.SetRowHeight(1, 2 * h + 8);
    grid.SetColWidth(0, 3 * h);
    grid.SetColWidth(1, 5 * h);
    grid.SetColWidth(2, 7 * h);
    grid.SetColWidth(3, 8 * h);
    grid.SetColWidth(4, 5 * h);
    // Columns 0 to 2 each span both header rows, while columns 3 and 4 share row 0 and have their
    // own headers in row 1.
    grid.MergeCells(0, 0, 0, 1);
    grid.MergeCells(1, 0, 1, 1);
    grid.MergeCells(2, 0, 2, 1);
    grid.MergeCells(3, 0, 4, 0);
    // The column and row are kept as strings and read back with atoi.
    const char* headers[][3] = {{"0", "0", "No"}, {"1", "0", "深度\n(m)"}, {"2", "0", "板厚\n(mm)"},
                                {"3", "0", "補強リング"}, {"3", "1", "部材"}, {"4", "1", "ピッチ\n(m)"}};
    for (auto& hd : headers) {
        grid.SetCellText(atoi(hd[0]), atoi(hd[1]), hd[2]);
        grid.SetCellAlign(atoi(hd[0]), atoi(hd[1]), GridAlign::Center);
    }
    int plates = grid.AddList("2.7\n3.2\n4.0\n4.5", 100);
    // The ring and pitch lists start with a newline ahead of their first value, unlike the plate
    // list.
    int rings = grid.AddList("\nH-100\nH-125\nH-150", 100);
    int pitches = grid.AddList("\n0.5\n1.0\n1.5\n2.0\n2.5\n3.0\n3.5\n4.0", 100);
    // Data rows start below the two header rows, so row 2 is numbered 1.
    for (int r = 2; r < grid.GetRowCount(); ++r) {
        CString no;
        no.Format("%d", r - 1);
        grid.SetCellText(0, r, no);
        grid.SetCellAlign(0, r, GridAlign::Center);
        grid.SetCellFormat(1, r, "+6.3f");
        grid.SetCellAlign(1, r, GridAlign::Right);
        grid.SetCellType(2, r, GridCellType::List, plates);
        grid.SetCellAlign(2, r, GridAlign::Right);
        grid.SetCellType(3, r, GridCellType::ListEdit, rings);
        grid.SetCellFormat(3, r, "20s");
        grid.SetCellType(4, r, GridCellType::ListEdit, pitches);
        grid.SetCellFormat(4, r, "+3.1f");
        grid.SetCellAlign(4, r, GridAlign::Right);
    }
    // Only the first data row is seeded; the other rows keep just their types, formats and
    // alignment.
    grid.SetCellValue(1, 2, 1.5);
    grid.SetCellText(2, 2, "3.2");
    grid.SetCellText(3, 2, "H-100");
    grid.SetCellText(4, 2, "1.0");
}

CGridPageDlg::CGridPageDlg(CInputGrid& grid, int cols, int rows, int fixedCols, int fixedRows, Fill fill)
    : CInputDlgBase(IDD_GRID_PAGE, nullptr), m_grid(grid), m_cols(cols), m_rows(rows), m_fixedCols(fixedCols),
      m_fixedRows(fixedRows), m_fill(std::move(fill))
{
}

void CGridPageDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputDlgBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GP_VALUE, m_value);
}

BOOL CGridPageDlg::OnInitDialog()
{
    CInputDlgBase::OnInitDialog();
    m_value.SetDouble("+6.3f", 12.5);
    // The fill callback runs and the grid is shown only if the grid was created. TRUE is returned
    // whether or not it was.
    if (m_grid.CreateFromControl(this, IDC_GP_GRID, m_cols, m_rows, m_fixedCols, m_fixedRows)) {
        // The callback may be empty, so it is called only when one was given.
        if (m_fill) m_fill(m_grid);
        m_grid.ShowWindow(SW_SHOW);
    }
    return TRUE;
}
