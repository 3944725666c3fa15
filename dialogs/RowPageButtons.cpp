/*
 * Binds the seven help buttons to their control IDs during the owning page's data exchange, so
 * each one subclasses that page's existing button.
 */
#include "dialogs/RowPageButtons.h"

#include "dialogs/InputPage.h"

void CRowPageButtons::Bind(CDataExchange* pDX)
{
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_PAGE_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_ROW_INSERT, m_btnInsert);
    DDX_Control(pDX, IDC_ROW_DELETE, m_btnDelete);
    DDX_Control(pDX, IDC_ROW_COPY, m_btnCopy);
}
