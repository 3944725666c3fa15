#include "ui/CoulombSoilLayerGrid.h"

#include "model/InputRanges.h"
#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CCoulombSoilLayerGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CCoulombSoilLayerGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return kSoilDepthField.hint;
    case 2: return kWetUnitWeightField.hint;
    case 3: return kSubmergedUnitWeightField.hint;
    case 4: return kFrictionAngleField.hint;
    case 5: return kWallFrictionAngleField.hint;
    case 6: return kCohesionField.hint;
    default: return nullptr;
    }
}

void CCoulombSoilLayerGrid::OnCurrentCellChanged()
{
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, ColumnHint(m_nCurCol));
}

void CCoulombSoilLayerGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nCurCol));
}
