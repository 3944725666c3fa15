#include "ui/LinerPlateGrid.h"

#include "model/CatalogueRanges.h"
#include "ui/GridHint.h"

BEGIN_MESSAGE_MAP(CLinerPlateGrid, CInputGrid)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

LPCTSTR CLinerPlateGrid::ColumnHint(int col)
{
    switch (col) {
    case 1: return kPlateThicknessField.hint;
    case 2: return kPlateAreaField.hint;
    case 3: return kPlateSectionModulusField.hint;
    case 4: return kPlateSecondMomentField.hint;
    case 5: return kPlateGyrationRadiusField.hint;
    default: return nullptr;
    }
}

void CLinerPlateGrid::OnCurrentCellChanged()
{
    CInputGrid::OnCurrentCellChanged();
    ShowGridHint(this, ColumnHint(m_nCurCol));
}

void CLinerPlateGrid::OnSetFocus(CWnd* oldWnd)
{
    CInputGrid::OnSetFocus(oldWnd);
    ShowGridHint(this, ColumnHint(m_nCurCol));
}
