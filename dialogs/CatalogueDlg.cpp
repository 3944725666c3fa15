#include "dialogs/CatalogueDlg.h"

#include "document/ZelkoDoc.h"
#include "stages/StoredResultsVerdict.h"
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

void CCatalogueDlg::TellRemap(const CatalogueRemap& remap)
{
    CZelkoDoc* doc = GetDocument();
    // The open project's results are judged against the catalogue as it now stands: those read
    // from a member typed over or moved wait for the recalculation, those no changed value
    // reaches stay. The project holds that in its result flags.
    const bool cleared = ClearResultsNotHolding(doc ? doc->m_bSpecialSections : 0) < kResultStages;
    if ((remap.changed || cleared) && doc) doc->SetModifiedFlag(TRUE);
    if (!remap.reset) return;
    CString text = "部材ﾃﾞｰﾀが削除された為、次の入力ﾃﾞｰﾀの部材を初期化しました。\n";
    if (remap.reset & (ResetMembers::OuterFrame | ResetMembers::LimitDepth)) text += "\n［外枠］";
    if (remap.reset & ResetMembers::VerticalBeam) text += "\n［縦梁］";
    if (remap.reset & ResetMembers::Wales) text += "\n［腹起し］";
    if (remap.reset & ResetMembers::Struts) text += "\n［切梁］";
    text += "\n\n各画面で部材を選択し直してください。";
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
