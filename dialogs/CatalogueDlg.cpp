#include "dialogs/CatalogueDlg.h"

#include "ui/InputGrid.h"

CCatalogueDlg::CCatalogueDlg(UINT templateId, CWnd* parent, int headerRows)
    : CInputPage(templateId, parent, PageKind::None), m_nHeaderRows(headerRows)
{
}

void CCatalogueDlg::DoDataExchange(CDataExchange* pDX)
{
    CInputPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_ROW_INSERT, m_btnInsert);
    DDX_Control(pDX, IDC_ROW_DELETE, m_btnDelete);
    DDX_Control(pDX, IDC_ROW_COPY, m_btnCopy);
}

void CCatalogueDlg::FinishTable(CInputGrid& grid, int lastCol, int count, int rows)
{
    SetRowGrid(&grid, 1, lastCol);
    m_origins.Reset(count, rows);
    RecordLayout(&grid);
    AnchorControls({IDOK, IDCANCEL}, AnchorMode::MoveRightDown);
    AnchorControls({IDC_ROW_INSERT, IDC_ROW_DELETE, IDC_ROW_COPY}, AnchorMode::MoveDown);
    AnchorControls({IDC_PAGE_GRID}, AnchorMode::StretchBoth);
}

void CCatalogueDlg::OnRowsMoved(UINT id, int row) { m_origins.Apply(id, row - m_nHeaderRows); }
