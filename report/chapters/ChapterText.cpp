#include "report/chapters/ChapterText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/ProjectModel.h"
#include "model/VerdictDecimals.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"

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

namespace {

// `v` with `decimals` decimals, as every report figure prints it.
CString ReportFigure(double v, int decimals)
{
    CString format;
    format.Format("%%.%dlf", decimals);
    return CQorinFile::FormatValue(format, v);
}

}  // namespace

CString AllowableStressFigure(double allowable, int width, int fewestDecimals)
{
    const int decimals = ExactDecimals(allowable, fewestDecimals, ReportFigure);
    CString format;
    if (width > 0) format.Format("%%%d.%dlf", width, decimals);
    else format.Format("%%.%dlf", decimals);
    return CQorinFile::FormatValue(format, allowable);
}

namespace {

// `v` with `decimals` decimals: nudged as every report figure up to the ninth decimal, where the
// nudge of the report's rounding still lies below the last digit; unnudged beyond, down to the
// digits that tell two neighbouring doubles apart.
CString VerdictFigure(double v, int decimals)
{
    CString format;
    format.Format("%%.%dlf", decimals);
    if (decimals <= 9) return CQorinFile::FormatValue(format, v);
    CString text;
    text.Format(format, v);
    return text;
}

constexpr int kMostVerdictDecimals = 17;

bool Bears(double lower, double upper, bool strict) { return strict ? lower < upper : lower <= upper; }

// The fewest decimals from `decimals` on at which `shows` (the figures printed with that many,
// read back) bears the relation out; `decimals` where none does.
template <class Shows>
int FewestDecimals(int decimals, Shows shows)
{
    for (int d = decimals; d <= kMostVerdictDecimals; ++d)
        if (shows(d)) return d;
    return decimals;
}

// The figures of a line stating lower < upper (strict) or lower <= upper, in the order value,
// limit; the value is the lower one where valueIsLower.
VerdictFigures OrderedFigures(double value, double limit, bool valueIsLower, bool strict, int decimals)
{
    const double lower = valueIsLower ? value : limit;
    const double upper = valueIsLower ? limit : value;
    const int d = VerdictDecimals(lower, upper, strict, decimals, VerdictFigure);
    return {VerdictFigure(value, d), VerdictFigure(limit, d)};
}

}  // namespace

VerdictFigures AtMostFigures(double value, double limit, BOOL passes, int decimals)
{
    return passes ? OrderedFigures(value, limit, true, false, decimals) : OrderedFigures(value, limit, false, true, decimals);
}

VerdictFigures AtLeastFigures(double value, double limit, BOOL passes, int decimals)
{
    return passes ? OrderedFigures(value, limit, false, false, decimals) : OrderedFigures(value, limit, true, true, decimals);
}

CString AtMostValueFigure(double value, double limit, BOOL passes, int decimals)
{
    // Passing states value <= limit; failing states limit < value.
    auto bears = [&](double shown) { return passes ? Bears(shown, limit, false) : Bears(limit, shown, true); };
    int d = decimals;
    if (std::isfinite(value) && std::isfinite(limit) && bears(value))
        d = FewestDecimals(decimals, [&](int n) { return bears(std::atof(VerdictFigure(value, n))); });
    return VerdictFigure(value, d);
}

CString StressVerdictLine(double stress, BOOL passes, LPCTSTR allowableSymbol, double allowable)
{
    return "　_{   } ＝ " + AtMostValueFigure(stress, allowable, passes, 1) + AtMostSign(passes) + allowableSymbol +
           " ＝ " + AllowableStressFigure(allowable) + " (" + g_UnitStressEq + ")";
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
