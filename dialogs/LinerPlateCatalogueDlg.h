// CLinerPlateCatalogueDlg: 部材ﾃﾞｰﾀの登録（ﾗｲﾅｰﾌﾟﾚｰﾄ）. The liner-plate catalogue as a table of
// up to 50 plates; 登録 checks it, replaces the catalogue and writes its file at once. The
// project's inputs keep naming the plates they named, wherever the rows moved.
#pragma once

#include "calc/CatalogueRecords.h"
#include "dialogs/CatalogueRowOrigins.h"
#include "dialogs/InputPage.h"
#include "framework/ui/Resource.h"
#include "model/ProjectModel.h"
#include "ui/HelpButtons.h"
#include "ui/LinerPlateGrid.h"

extern const AfxDialogTemplate g_LinerPlateCatalogueDlgTemplate;

class CLinerPlateCatalogueDlg : public CInputPage {
public:
    enum { IDD = 163 };
    static constexpr int kRows = kMaxLinerPlates;

    explicit CLinerPlateCatalogueDlg(CWnd* parent = nullptr);

    int m_nCount;
    LinerPlate m_rows[kMaxLinerPlates];
    CLinerPlateGrid m_grid;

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
