#include "dialogs/WaleResultDlg.h"

#include <algorithm>

#include "dialogs/ResultCells.h"
#include "dialogs/ResultTables.h"
#include "dialogs/WaleDlg.h"
#include "model/ProjectModel.h"
#include "stages/MemberStages.h"

CWaleResultDlg::CWaleResultDlg(CWnd* pParent) : CLevelResultDlgBase(IDD, pParent) {}

// The rows as they stand on the wale page that opened the dialog; the stored ones when it was
// opened from elsewhere.
void CWaleResultDlg::ReadOpener()
{
    if (auto* opener = dynamic_cast<CWaleDlg*>(GetParent())) {
        m_bNoWales = opener->m_bNoWales;
        m_nLevels = std::clamp(opener->m_nLevelCount, 0, (int)kMaxWaleStrutLevels);
        std::copy(opener->m_levels, opener->m_levels + kMaxWaleStrutLevels, m_Levels);
    } else {
        m_bNoWales = g_NoWales;
        m_nLevels = std::clamp(g_StrutLevelCount, 0, (int)kMaxWaleStrutLevels);
        std::copy(g_StrutLevels, g_StrutLevels + kMaxWaleStrutLevels, m_Levels);
    }
}

void CWaleResultDlg::Calculate()
{
    // Nothing is computed with a member the catalogue does not hold (the page checks its rows
    // before it opens the dialog); the spacings the library completes are its own copy.
    if (!WaleMembersLoaded(m_bNoWales, m_nLevels, m_Levels)) return;
    double spacings[kMaxStrutSpacings];
    std::copy(g_StrutSpacings, g_StrutSpacings + kMaxStrutSpacings, spacings);
    ComputeWales(m_bNoWales, m_nLevels, m_Levels, spacings, &m_Results[0][0], m_Envelope, m_Counts, &m_Depths[0][0]);
}

void CWaleResultDlg::FillOverviewGrid()
{
    const auto columns = WaleColumns({10, 12, 12, 13});
    CreateLevelGrid(columns.data(), (int)columns.size());
}

void CWaleResultDlg::ShowLevelRow(int row, int level, double depth, const WaleResult& result)
{
    SetResultValue(m_Grid, 0, row, level + 1, "+2d", FALSE);
    SetResultValue(m_Grid, 1, row, depth, "+6.3f", FALSE);
    const WaleStrutLevel* chosen = ChosenLevel(level);
    if (chosen) ShowSectionCells(row, chosen->waleSection);
    if (chosen) SetResultValue(m_Grid, 4, row, chosen->waleCount, "+1d", FALSE);
    SetResultValue(m_Grid, 5, row, result.maxReaction, "+8.3f", FALSE);
    SetResultValue(m_Grid, 6, row, result.maxMoment, "+8.3f", FALSE);
    SetStressValue(m_Grid, 7, row, result.stress, "+10.1f", result.ok == 0);
    SetAllowableStressValue(m_Grid, 8, row, g_DesignConditions.sigmaHa, 10);
}

void CWaleResultDlg::ShowEnvelopeRow(int row, int level)
{
    ShowLevelRow(row, level, m_Levels[level].depth, m_Envelope[level]);
}

int CWaleResultDlg::InstalledLevels(int step) const { return m_Counts[step]; }

void CWaleResultDlg::ShowStepRow(int row, int step, int j)
{
    const WaleResult& result = m_Results[step][j];
    ShowLevelRow(row, result.level, m_Depths[step][j], result);
    SetResultValue(m_Grid, 0, row, j + 1, "+2d", FALSE);
}
