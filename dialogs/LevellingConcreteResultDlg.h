// CLevellingConcreteResultDlg: 均しｺﾝｸﾘｰﾄ(計算結果). The slab check for the values the
// levelling-concrete page shows now, before anything is stored: it runs the check into arrays
// of its own when it opens and lists, for every construction step with the slab in place, the
// axial force, the area, the compressive stress (red when it fails) and the allowable stress.
// Nothing in the project changes.
//
// It is made without a parent while the page is the active dialog and reads the page's values
// through GetParent().
#pragma once

#include "calc/Records.h"
#include "dialogs/InputPage.h"
#include "framework/ui/Resource.h"
#include "ui/HelpButtons.h"
#include "ui/ResultGrid.h"

extern const AfxDialogTemplate g_LevellingConcreteResultDlgTemplate;

class CLevellingConcreteResultDlg : public CInputPage {
public:
    enum { IDD = 170 };

    explicit CLevellingConcreteResultDlg(CWnd* pParent = nullptr);

    double m_Values[3] = {};  // t, λ, σsc as the page showed them
    int m_StepFlags[kMaxConstructionSteps] = {};
    ConcreteResult m_Results[kMaxConstructionSteps] = {};
    CResultGrid m_Grid;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void FillGrid(int rows);

    CCloseResultsHelpButton m_OkButton;
};
