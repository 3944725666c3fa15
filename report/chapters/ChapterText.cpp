#include "report/chapters/ChapterText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/ProjectModel.h"
#include "report/QorinFile.h"

CString InParentheses(const CString& text) { return "（" + text + "）"; }

int OuterFrameSectionCount() { return std::clamp(g_OuterFrameCount, 0, kMaxOuterFrames); }

CString SectionDepthText(int section)
{
    const OuterFrame& frame = g_OuterFrames[section];
    return CQorinFile::FormatInt("%2d.  深度", section + 1) + CQorinFile::FormatValue("  %.3lf m ～", frame.zTop) +
           CQorinFile::FormatValue(" %.3lf m ", frame.zBottom);
}

CString DepthRangeText(double top, LPCTSTR separator, double bottom)
{
    CString text;
    text.Format("%6.3lf", top);
    return text + separator + CQorinFile::FormatValue("%6.3lf", bottom);
}

void SetCentredCell(CQorinFile& f, int column, int row, LPCTSTR text, int lastColumn, int lastRow)
{
    f.SetCell(column, row, text, 1, lastColumn, lastRow);
}

void WriteLegend(CQorinFile& f, LPCTSTR symbol, LPCTSTR meaning, LPCTSTR value, LPCTSTR unit)
{
    // WriteColumns measures each gap from the column before, so the columns left out must not
    // leave holes in the list.
    int columns[2] = {0, 0};
    LPCTSTR texts[2] = {nullptr, nullptr};
    int used = 0;
    if (value) { columns[used] = kLegendValue; texts[used++] = value; }
    if (unit) { columns[used] = kLegendUnit; texts[used++] = unit; }
    f.WriteColumns(kLegendSymbol, symbol, kLegendMeaning, meaning, columns[0], texts[0], columns[1], texts[1]);
}

CString AllowableStressFigure(double allowable, int width, int fewestDecimals)
{
    constexpr int kMostDecimals = 6;
    CString format, text;
    for (int decimals = fewestDecimals; decimals <= kMostDecimals; ++decimals) {
        if (width > 0) format.Format("%%%d.%dlf", width, decimals);
        else format.Format("%%.%dlf", decimals);
        text = CQorinFile::FormatValue(format, allowable);
        if (std::fabs(std::atof(text) - allowable) <= 1e-9 * std::max(1.0, std::fabs(allowable))) break;
    }
    return text;
}

LPCTSTR AtMostSign(BOOL passes) { return passes ? " ≦ " : " ＞ "; }

LPCTSTR AtLeastSign(BOOL passes) { return passes ? " ≧ " : " ＜ "; }

void WriteDangerIfFailed(CQorinFile& f, int ok)
{
    if (!ok) f.WriteText(kEquationMargin, "よって危険である。");
}

namespace {

CString ZeroDivisorValue(LPCTSTR symbol) { return CString(symbol) + "＝0.0"; }

}  // namespace

CString ZeroDivisorSentence(LPCTSTR symbol) { return ZeroDivisorValue(symbol) + " であるから、軸力を負担できない。"; }

CString ZeroDivisorCell(LPCTSTR symbol) { return "*" + ZeroDivisorValue(symbol); }
