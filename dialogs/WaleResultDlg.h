// CWaleResultDlg: 腹起しの設計(計算結果). The wale calculation for the rows the wale page shows
// now, before anything is stored: it runs the calculation on the page's rows into arrays of its
// own when it opens and shows, in one read-only table, the envelope over all construction steps
// (tab 一覧) or the levels installed in one step (tabs ｽﾃｯﾌﾟn). Failing stresses are red.
// Nothing in the project changes (the strut spacings the calculation completes are a copy).
//
// It is made without a parent while the wale page is the active dialog and reads the page's
// rows through GetParent().
#pragma once

#include "calc/Records.h"
#include "dialogs/LevelResultDlgBase.h"

extern const AfxDialogTemplate g_WaleResultDlgTemplate;

class CWaleResultTab : public CStepResultTab {};

class CWaleResultDlg : public CLevelResultDlgBase {
public:
    enum { IDD = 168 };

    explicit CWaleResultDlg(CWnd* pParent = nullptr);

    int m_Counts[kMaxConstructionSteps] = {};
    double m_Depths[kMaxConstructionSteps][kMaxWaleStrutLevels] = {};
    WaleResult m_Results[kMaxConstructionSteps][kMaxWaleStrutLevels] = {};
    WaleResult m_Envelope[kMaxWaleStrutLevels] = {};
    CWaleResultTab m_Tab;

protected:
    CStepResultTab& StepTabs() override { return m_Tab; }
    void ReadOpener() override;
    void Calculate() override;
    void FillOverviewGrid() override;
    void ShowEnvelopeRow(int row, int level) override;
    int InstalledLevels(int step) const override;
    void ShowStepRow(int row, int step, int j) override;

private:
    void ShowLevelRow(int row, int level, double depth, const WaleResult& result);

    int m_bNoWales = 0;
};
