#include "ui/AtRestSoilLayerGrid.h"

#include "model/InputRanges.h"
#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CAtRestSoilLayerGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CAtRestSoilLayerGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return kSoilDepthField.hint;
    case 2: return kAtRestCoefficientField.hint;
    case 3: return kWetUnitWeightField.hint;
    case 4: return kSubmergedUnitWeightField.hint;
    default: return nullptr;
    }
}

void CAtRestSoilLayerGrid::OnCurrentCellChanged()
{
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, ColumnHint(m_nCurCol));
}

void CAtRestSoilLayerGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nCurCol));
}
