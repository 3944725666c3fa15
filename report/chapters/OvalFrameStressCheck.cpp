// "応力度照査" of the oval frame on vertical beams: per outer-frame section its force tables,
// its maximum forces and the check of liner plate and ring.
#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/BendingStressCheck.h"
#include "report/chapters/ChapterText.h"
#include "report/chapters/OvalFrameBlocks.h"
#include "report/chapters/OvalFrameShared.h"
#include "report/chapters/OvalFrameTables.h"

namespace {

CString V(LPCTSTR format, double v) { return CQorinFile::FormatValue(format, v); }

void WriteMaximumForces(CQorinFile& f, const ChapterColumns& columns, int i)
{
    const OuterFrameResult& r = g_OuterFrameResults[i];
    const double ph = g_FrameDesignPressures[i];
    f.WriteText(kEquationMargin, "従って最大断面力は、下記のようになる。");
    f.WriteColumns(kEquationMargin, "曲げモーメント", columns.col1,
                   "Ｍ@_{max} ＝" + V("%8.5lf", r.designMoment) + " (" + g_UnitMomentPerLength + ")");
    f.WriteColumns(kEquationMargin, "支点反力", columns.col1,
                   "Ｒ@_{max} ＝" + V("%8.3lf", r.beamReaction) + " (" + g_UnitLineLoad + ")");
    f.WriteColumns(kEquationMargin, "軸力", columns.col1,
                   "Ｎ@_{   } ＝ " + V("%.4lf×ｐ@_{h}", g_FrameRadius) +
                       CQorinFile::FormatValues2(" ＝ %.4lf×%.3lf", g_FrameRadius, ph) + V(" ＝%8.3lf", r.axialForce) +
                       " (" + g_UnitLineLoad + ")");
}

}  // namespace

void WriteOvalFrameStressCheck(CQorinFile& f, const ChapterColumns& columns)
{
    // The section's axial force is N; the moment shares keep five decimals.
    BendingStressWording wording = {"Ｎ", " ＝ ", FALSE};
    wording.sharedAxialSymbol = "Ｎ";
    wording.shareMomentFormat = "%.5lf";

    f.WriteHeading(3, 6, "応力度照査");
    for (int i = 0; i < OuterFrameSectionCount(); ++i) {
        if (i > 0) f.PageFeed(1);
        // Column 12 lies inside the depth text, so the pressure follows it directly.
        f.WriteColumns(columns.indent, SectionDepthText(i), 12,
                       "（ｐ@_{h}＝" + V("%.3lf　", g_FrameDesignPressures[i]) + g_UnitPressureText + " ）");
        WriteNodalMomentTable(f, columns, i);
        f.BlankLines(1);
        WriteReactionTable(f, columns, i);
        f.BlankLines(1);
        WriteSpanMomentTable(f, columns, i);
        WriteMaximumForces(f, columns, i);
        f.PageFeed(1);
        WriteOvalSectionCheck(f, columns, i, wording);
    }
}
