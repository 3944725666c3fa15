// CStrutDepthDlg: the input page 切梁深度 of an oval or rectangular shaft with vertical beams.
// The depths at which the shaft is propped, shallow to deep, each a strut level or, in the last
// row only, the levelling concrete. The strut levels of the wale and strut pages and the
// installed marks of the construction steps belong to these rows.
//
// The page remembers which stored row each grid row came from, through the row commands, so
// that a store keeps every level's members and every step's installed marks with the depth
// they were chosen for: inserting or deleting a depth never hands them to another depth, and a
// new depth starts with none.
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "dialogs/RowPageButtons.h"
#include "framework/ui/Resource.h"
#include "ui/StrutDepthGrid.h"

extern const AfxDialogTemplate g_StrutDepthDlgTemplate;

class CStrutDepthDlg : public CInputPage {
public:
    enum { IDD = 151 };
    static constexpr int kRows = kMaxStrutDepths;
    static constexpr int kDepthCol = 1, kTypeCol = 2;

    explicit CStrutDepthDlg(CWnd* pParent = nullptr);

    // The working table (as last read from the grid) and its count (as Validate last counted).
    int m_nCount;
    StrutDepth m_Depths[kRows];
    // Per grid data row, the stored row it holds (-1: a row added on the page).
    int m_Origin[kRows];

    CStrutDepthGrid m_Grid;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ReadGrid() override;
    BOOL Validate() override;
    BOOL StoreData() override;
    BOOL IsLastRowUsed() override;
    void OnRowsMoved(UINT id, int row) override;
    DECLARE_MESSAGE_MAP()

private:
    BOOL TableChanged() const;
    // The strut levels and the steps' installed marks follow the rows to their new places.
    void CarryMembersAndMarks();
    // Whether the stored steps no longer fit the table just stored.
    static BOOL StepsNoLongerFit();

    int m_nTypeList = 0;
    CRowPageButtons m_rowButtons;
};
