// A page that hosts one grid over its placeholder as the input pages do, filled with the
// outer-frame table (depth, liner plate, ring member, ring pitch, two header rows with merged
// blocks), beside a formatted edit and the page buttons. Shared by the headless and the
// offscreen tests.
#pragma once

#include <functional>

#include "ui/FormatEdit.h"
#include "ui/InputDlgBase.h"
#include "ui/InputGrid.h"

enum : UINT {
    IDD_GRID_PAGE = 9611,
    IDC_GP_GRID = 1038,
    IDC_GP_VALUE = 1001,
    IDC_GP_NEXT = 1005,
};

void RegisterGridPage();

// The outer-frame table: 5 x 12, 1 fixed column, 2 fixed rows.
void FillOuterFrameTable(CInputGrid& grid);

class CGridPageDlg : public CInputDlgBase {
public:
    using Fill = std::function<void(CInputGrid&)>;
    // The page creates grid (any per-page class) on its placeholder with the given size and fills it.
    CGridPageDlg(CInputGrid& grid, int cols = 5, int rows = 12, int fixedCols = 1, int fixedRows = 2,
                 Fill fill = FillOuterFrameTable);

    CInputGrid& m_grid;
    CFormatEdit m_value;
    int m_okCommands = 0;  // Enter and Escape in the grid arrive here as IDOK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override { ++m_okCommands; }

private:
    int m_cols, m_rows, m_fixedCols, m_fixedRows;
    Fill m_fill;
};
