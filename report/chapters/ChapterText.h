// Small pieces of text and layout that the report chapters share: the fixed margins and legend
// columns, the depth line of an outer-frame section, legend lines, relation signs and the
// danger sentence of a failing check.
#pragma once

#include "framework/core/String.h"

class CQorinFile;

// Margin of equations and of the explanations between them.
constexpr int kEquationMargin = 8;
// Legend columns: symbol, meaning, value, unit.
constexpr int kLegendSymbol = 12;
constexpr int kLegendMeaning = 16;
constexpr int kLegendValue = 70;
constexpr int kLegendUnit = 85;

// "（" + text + "）" with full-width parentheses.
CString InParentheses(const CString& text);

// The outer-frame sections to write: g_OuterFrameCount kept within the model's table.
int OuterFrameSectionCount();

// " 1.  深度  0.000 m ～ 5.000 m ": the number (from 1) and depth range of outer-frame section
// `section` (from 0).
CString SectionDepthText(int section);

// A depth range of a table row: the top printed as it stands, then `separator`, then the
// bottom moved 1e-10 away from zero as every other value ("%6.3lf" each).
CString DepthRangeText(double top, LPCTSTR separator, double bottom);

// A centred table cell; a span reaches to lastColumn and lastRow (-1: no span).
void SetCentredCell(CQorinFile& f, int column, int row, LPCTSTR text, int lastColumn = -1, int lastRow = -1);

// One legend line at the legend columns. A null value or unit leaves its column out.
void WriteLegend(CQorinFile& f, LPCTSTR symbol, LPCTSTR meaning, LPCTSTR value, LPCTSTR unit);

// An allowable stress as the report prints it, right-aligned in `width` characters (0: as long
// as it needs), with at least `fewestDecimals` decimals: a value that has more prints with the
// fewest decimals (up to six) that show it. A value with a fraction (a conventional 1405 kgf/cm²
// converted to 140.5 N/mm², a file edited by hand) must not print rounded beside a stress whose
// verdict it decides: "140.6 ＞ 141" would contradict itself.
CString AllowableStressFigure(double allowable, int width = 0, int fewestDecimals = 0);

// The two figures of a verdict line, a value against its limit, as the line prints them.
struct VerdictFigures {
    CString value, limit;
};

// The figures of "value ≦ limit" (passes) or "value ＞ limit" (fails), and of "value ≧ limit"
// (passes) or "value ＜ limit" (fails), each with `decimals` decimals. Where those would read
// equal or the wrong way round beside the verdict (a deflection a hair over its allowable one
// reads "25.00 ＞ 25.00"), both print with the fewest more decimals that show the relation the
// verdict states; figures that already show it print as they always did. A verdict the values
// themselves do not bear out (a flag read from a file) leaves the figures as they always were.
VerdictFigures AtMostFigures(double value, double limit, BOOL passes, int decimals);
VerdictFigures AtLeastFigures(double value, double limit, BOOL passes, int decimals);
// The figure of a value judged "≦" (passes) or "＞" (fails) against a limit printed as it is (an
// allowable stress as AllowableStressFigure prints it, the 1.0 of a ratio): with `decimals`
// decimals, or where those would read equal to the limit or on its wrong side ("140.0 ＞ 140"),
// with the fewest more that show the verdict. As above, a verdict the values do not bear out
// leaves the figure as it always was.
CString AtMostValueFigure(double value, double limit, BOOL passes, int decimals);

// "　_{   } ＝ 140.2 ≦ σ_{Ha} ＝ 141 (N/mm^{2})": a stress against its allowable stress as the
// frame chapters judge it.
CString StressVerdictLine(double stress, BOOL passes, LPCTSTR allowableSymbol, double allowable);

// The relation of a stress (or judgement value) to its limit: " ≦ " when the check passes,
// " ＞ " when it fails.
LPCTSTR AtMostSign(BOOL passes);
// The relation of a capacity to its demand: " ≧ " when the check passes, " ＜ " when it fails.
LPCTSTR AtLeastSign(BOOL passes);

// "よって危険である。" at the equation margin when `ok` is 0; nothing for a passing check.
void WriteDangerIfFailed(CQorinFile& f, int ok);

// A check whose divisor is 0.0 (an allowable stress rounded to 0.0 at a great slenderness, an
// area of nothing) has no value to judge by and fails. `symbol` is the divisor in text markup
// ("σ@_{LNa}"). The sentence written where the judgement would stand:
// "σ@_{LNa}＝0.0 であるから、軸力を負担できない。"; the summary cell: "*σ@_{LNa}＝0.0".
CString ZeroDivisorSentence(LPCTSTR symbol);
CString ZeroDivisorCell(LPCTSTR symbol);
