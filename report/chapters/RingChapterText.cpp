/*
 * Shared helpers for the ring chapters. WriteRingSections walks the outer-frame sections in order,
 * skips those without a ring and numbers the rest from 1. For each, it writes the depth and
 * pressure line and hands the section index to the chapter's own writer. MetresText formats
 * lengths for those writers.
 */
#include "report/chapters/RingChapterText.h"

#include "model/ProjectModel.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterColumns.h"
#include "report/chapters/ChapterText.h"

BOOL SectionHasRing(int section) { return g_OuterFrames[section].ringSection >= 0; }

void WriteRingSectionLine(CQorinFile& f, int indent, int number, int section)
{
    const OuterFrame& frame = g_OuterFrames[section];
    const CString depth = CQorinFile::FormatInt("%2d.  深度", number) + CQorinFile::FormatValue("  %.3lf m ～", frame.zTop) +
                          CQorinFile::FormatValue(" %.3lf m ", frame.zBottom);
    const CString pressure = "（ｐ@_{h}＝" + CQorinFile::FormatValue("%.3lf　", g_FrameDesignPressures[section]) +
                             g_UnitPressureText + " ）";
    f.WriteColumns(indent, depth, 12, pressure);
}

void WriteRingSections(CQorinFile& f, const ChapterColumns& columns, const std::function<void(int section)>& write)
{
    int number = 0;
    for (int j = 0; j < OuterFrameSectionCount(); ++j) {
        if (!SectionHasRing(j)) continue;
        ++number;
        f.BlankLines(1);
        // The blank line comes before the page feed, so every printed section after the first
        // starts on a fresh page.
        if (number > 1) f.PageFeed(1);
        WriteRingSectionLine(f, columns.indent, number, j);
        write(j);
    }
}

CString MetresText(double metres, int minDecimals, int width)
{
    CString text = CQorinFile::FormatValue("%.3lf", metres);
    const int point = text.Find('.');
    int keep = text.GetLength();
    while (keep > point + 1 + minDecimals && text[keep - 1] == '0') --keep;
    // Only reachable with minDecimals 0: "2.000" trims to "2." and then loses the point, giving
    // "2".
    if (keep == point + 1) keep = point;  // no decimals left: no point either
    text = text.Left(keep);
    CString padded;
    padded.Format("%*s", width, static_cast<LPCTSTR>(text));
    return padded;
}
