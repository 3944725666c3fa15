// CSteelSectionCatalogueDlg: 部材ﾃﾞｰﾀの登録（鋼材）. The steel catalogue as a table of up to 100
// sections with the joint plate and bolts of rectangular shafts; 登録 checks it, replaces the
// catalogue and writes its file at once. The project's inputs keep naming the sections they
// named, wherever the rows moved.
#pragma once

#include "calc/CatalogueRecords.h"
#include "dialogs/CatalogueDlg.h"
#include "framework/ui/Resource.h"
#include "model/ProjectModel.h"
#include "ui/SteelSectionGrid.h"

extern const AfxDialogTemplate g_SteelSectionCatalogueDlgTemplate;

class CSteelSectionCatalogueDlg : public CCatalogueDlg {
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
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    BOOL IsLastRowUsed() override;
};
