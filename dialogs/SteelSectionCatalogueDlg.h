// CSteelSectionCatalogueDlg: 部材ﾃﾞｰﾀの登録（鋼材）. The steel catalogue as a table of up to 100
// sections with the joint plate and bolts of rectangular shafts; 登録 checks it, replaces the
// catalogue and writes its file at once. The project's inputs keep naming the sections they
// named, wherever the rows moved.
#pragma once

#include "calc/CatalogueRecords.h"
#include "dialogs/CatalogueRowOrigins.h"
#include "dialogs/InputPage.h"
#include "framework/ui/Resource.h"
#include "model/ProjectModel.h"
#include "ui/HelpButtons.h"
#include "ui/SteelSectionGrid.h"

extern const AfxDialogTemplate g_SteelSectionCatalogueDlgTemplate;

class CSteelSectionCatalogueDlg : public CInputPage {
public:
    enum { IDD = 164 };
    static constexpr int kRows = kMaxSteelSections;
    static constexpr int kCols = 19;
    static constexpr int kHeaderRows = 3;

    explicit CSteelSectionCatalogueDlg(CWnd* parent = nullptr);

    int m_nCount;
    SteelSection m_rows[kMaxSteelSections];
    CSteelSectionGrid m_grid;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    BOOL IsLastRowUsed() override;
    void OnRowsMoved(UINT id, int row) override;

private:
    COkHelpButton m_btnOk;
    CCancelHelpButton m_btnCancel;
    CInsertRowHelpButton m_btnInsert;
    CDeleteRowHelpButton m_btnDelete;
    CCopyRowHelpButton m_btnCopy;
    CCatalogueRowOrigins m_origins;
};
