// CStrutResultDlg: 切梁の設計(計算結果). The strut check of the members chosen on the strut page
// that opened it, before they are stored: it runs the strut calculation on the page's working
// levels into arrays of its own when it opens and shows, in one read-only table, the envelope
// over all construction steps (tab 一覧) or the levels installed in one step (tabs ｽﾃｯﾌﾟn).
// Failing stresses are red. Nothing in the project changes.
//
// It is made without a parent while the strut page is the active dialog, and reads that page's
// levels through GetParent().
#pragma once

#include "calc/Records.h"
#include "dialogs/LevelResultDlgBase.h"

extern const AfxDialogTemplate g_StrutResultDlgTemplate;

class CStrutResultTab : public CStepResultTab {};

class CStrutResultDlg : public CLevelResultDlgBase {
public:
    enum { IDD = 169 };

    explicit CStrutResultDlg(CWnd* pParent = nullptr);

    CStrutResultTab m_Tab;
    StrutResult m_Results[kMaxConstructionSteps][kMaxWaleStrutLevels] = {};
    StrutResult m_Envelope[kMaxWaleStrutLevels] = {};

protected:
    CStepResultTab& StepTabs() override { return m_Tab; }
    void ReadOpener() override;
    void Calculate() override;
    void FillOverviewGrid() override;
    void ShowEnvelopeRow(int row, int level) override;
    int InstalledLevels(int step) const override;
    void ShowStepRow(int row, int step, int j) override;

private:
    void ShowLevelRow(int row, int level, double depth, const StrutResult& result);
};
