#include "report/chapters/MemberChapterText.h"

#include <algorithm>

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/CatalogueCells.h"
#include "report/chapters/ChapterColumns.h"

int ConstructionStepCount() { return std::clamp(g_ConstructionStepCount, 0, kMaxConstructionSteps); }

BOOL IsReportedStep(int step) { return g_ReportSteps[step] == 1; }

int InstalledLevelCount(int step) { return std::clamp(g_WaleCounts[step], 0, kMaxWaleStrutLevels); }

const WaleStrutLevel* StrutLevelOf(int level)
{
    return level >= 0 && level < std::clamp(g_StrutLevelCount, 0, kMaxWaleStrutLevels) ? &g_StrutLevels[level] : nullptr;
}

void WriteStepLine(CQorinFile& f, const ChapterColumns& columns, int step)
{
    f.WriteColumns(columns.indent, CQorinFile::FormatInt("施工ステップ %d", step + 1), columns.col1,
                   "施工名称：" + CQorinFile::UserText(g_ConstructionSteps[step].name));
}

CString LevelDepthText(int step, int level)
{
    return CQorinFile::FormatInt("%d段目", level + 1) + CQorinFile::FormatValue("　深度　%6.3lf m", g_WaleDepths[step][level]);
}

CString MemberSentence(int section, int count)
{
    const SteelSection* member = LoadedSteelSection(section);
    CString text = "ここで　";
    if (member) {
        text += CQorinFile::UserText(member->name) + CQorinFile::FormatValue(" H-%3.0lf×", member->height) +
                CQorinFile::FormatValue("%3.0lf×", member->width) + CQorinFile::FormatValue("%4.1lf×", member->webThickness) +
                CQorinFile::FormatValue("%4.1lf", member->flangeThickness);
    } else {
        text += kUnchosenMember;
    }
    return text + (count < 2 ? CString("を用いる。") : CQorinFile::FormatInt("を%1d本用いる", count));
}

BendingScale BendingScale::ForReport()
{
    if (g_ReportUnitSystem == 0) return {"×10^{6 }", "×10^{4 }", 10.0};
    return {"×10^{5 }", "", 1.0};
}
