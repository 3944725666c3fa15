// CCatalogueDlg: what the two member-catalogue dialogs share. A table of catalogue rows under
// its header rows, the row commands, the five help buttons (登録, ｷｬﾝｾﾙ and the three row
// commands), the resizing, and the record of where each catalogue row went, so that the store
// can move the project's member references along (model/CatalogueRemap.h). The dialogs end
// with 登録 (OK) or Cancel only; the store replaces the catalogue and writes its file.
#pragma once

#include "dialogs/CatalogueRowOrigins.h"
#include "dialogs/InputPage.h"
#include "model/CatalogueRemap.h"
#include "ui/HelpButtons.h"

class CCatalogueDlg : public CInputPage {
public:
    CCatalogueDlg(UINT templateId, CWnd* parent, int headerRows);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // After the grid is filled: the row commands over columns 1 to lastCol, the origins of the
    // first `count` of `rows` rows, and the layout (buttons under the table, the table stretching).
    void FinishTable(CInputGrid& grid, int lastCol, int count, int rows);
    void OnRowsMoved(UINT id, int row) override;
    // For every catalogue entry as the dialog opened: the row it went to among the first
    // usedRows, or -1.
    std::vector<int> NewIndexOf(int usedRows) const { return m_origins.NewIndexOf(usedRows); }
    // The catalogue entry (as the dialog opened) whose numbers data row `row` shows, or -1: the
    // numbers a cell left alone keeps to their last digit (CInputGrid::GetCellValue).
    int ValuesFrom(int row) const { return m_origins.ValuesFrom(row); }
    // After the project's references were moved along and the catalogue replaced: the open
    // project's results judged against it (StoredResultsVerdict.h), the project marked modified
    // when a reference moved or a result was marked not valid, and the user told which pages
    // lost their member.
    void TellRemap(const CatalogueRemap& remap);

private:
    int m_nHeaderRows;
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
    CInsertRowHelpButton m_btnInsert;
    CDeleteRowHelpButton m_btnDelete;
    CCopyRowHelpButton m_btnCopy;
    CCatalogueRowOrigins m_origins;
};
