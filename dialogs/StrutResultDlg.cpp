#include "dialogs/StrutResultDlg.h"

#include <algorithm>

#include "dialogs/ResultTables.h"
#include "dialogs/StrutDlg.h"
#include "model/ProjectModel.h"
#include "stages/MemberStages.h"

namespace {

constexpr int kMark = 1;

}  // namespace

CStrutResultDlg::CStrutResultDlg(CWnd* pParent) : CLevelResultDlgBase(IDD, pParent) {}

// The levels as they stand on the strut page that opened the dialog; the stored ones when it
// was opened from elsewhere.
void CStrutResultDlg::ReadOpener()
{
    if (auto* opener = dynamic_cast<CStrutDlg*>(GetParent())) {
        m_nLevels = std::clamp(opener->m_nCount, 0, (int)kMaxWaleStrutLevels);
        std::copy(opener->m_Levels, opener->m_Levels + kMaxWaleStrutLevels, m_Levels);
    } else {
        m_nLevels = std::clamp(g_StrutLevelCount, 0, (int)kMaxWaleStrutLevels);
        std::copy(g_StrutLevels, g_StrutLevels + kMaxWaleStrutLevels, m_Levels);
    }
}

void CStrutResultDlg::Calculate()
{
    // The members are read by their catalogue indices: nothing is computed with one that is
    // not loaded (the strut page checks its rows before it opens the dialog).
    if (StrutMembersLoaded(m_nLevels, m_Levels)) ComputeStruts(m_nLevels, m_Levels, &m_Results[0][0], m_Envelope);
}

void CStrutResultDlg::FillOverviewGrid()
{
    const auto columns = StrutColumns({9, 14, 14});
    CreateLevelGrid(columns.data(), (int)columns.size());
}

void CStrutResultDlg::ShowLevelRow(int row, int level, double depth, const StrutResult& result)
{
    m_Grid.SetCellValue(0, row, level + 1);
    m_Grid.SetCellValue(1, row, depth);
    const WaleStrutLevel* chosen = ChosenLevel(level);
    if (chosen) ShowSectionCells(row, chosen->strutSection);
    if (chosen) m_Grid.SetCellValue(4, row, chosen->strutCount);
    m_Grid.SetCellValue(5, row, result.axialForce);
    m_Grid.SetCellValue(6, row, result.stress);
    m_Grid.SetCellMark(6, row, result.ok == 0 ? kMark : 0);
    m_Grid.SetCellValue(7, row, result.allowableStress);
}

void CStrutResultDlg::ShowEnvelopeRow(int row, int level)
{
    ShowLevelRow(row, level, m_Levels[level].depth, m_Envelope[level]);
}

// The struts of a step stand at the wale levels it installs.
int CStrutResultDlg::InstalledLevels(int step) const { return g_WaleCounts[step]; }

void CStrutResultDlg::ShowStepRow(int row, int step, int j)
{
    const StrutResult& result = m_Results[step][j];
    ShowLevelRow(row, result.level, g_WaleDepths[step][j], result);
    m_Grid.SetCellValue(0, row, j + 1);
}
