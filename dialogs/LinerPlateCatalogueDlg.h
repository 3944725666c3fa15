// CLinerPlateCatalogueDlg: 部材ﾃﾞｰﾀの登録（ﾗｲﾅｰﾌﾟﾚｰﾄ）. The liner-plate catalogue as a table of
// up to 50 plates; 登録 checks it, replaces the catalogue and writes its file at once. The
// project's inputs keep naming the plates they named, wherever the rows moved.
#pragma once

#include "calc/CatalogueRecords.h"
#include "dialogs/CatalogueDlg.h"
#include "framework/ui/Resource.h"
#include "model/ProjectModel.h"
#include "ui/LinerPlateGrid.h"

extern const AfxDialogTemplate g_LinerPlateCatalogueDlgTemplate;

class CLinerPlateCatalogueDlg : public CCatalogueDlg {
public:
    enum { IDD = 163 };
    static constexpr int kRows = kMaxLinerPlates;

    explicit CLinerPlateCatalogueDlg(CWnd* parent = nullptr);

    int m_nCount;
    LinerPlate m_rows[kMaxLinerPlates];
    CLinerPlateGrid m_grid;

protected:
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    BOOL IsLastRowUsed() override;
};
