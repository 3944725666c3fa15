/*
 * Helpers for the slope-deflection chapters: a flat index into a section's stored record, the sign
 * chosen for a term printed as a magnitude, and the legend of nodal-moment symbols.
 */
#include "report/chapters/SlopeDeflectionText.h"

#include <cmath>

#include "calc/ResultRecords.h"
#include "report/QorinFile.h"
#include "report/UnitLabels.h"
#include "report/chapters/ChapterText.h"

double SlopeResultValue(const SlopeDeflectionResult& record, int k)
{
    struct Group {
        const double* values;
        int count;
    };
    // The group lengths sum to 64, and k is walked through them by subtracting each count, so k =
    // 30 passes 3, 7 and 15 and lands on endShears[5].
    const Group groups[] = {
        {record.loadTerms, 3},  {record.rotations, 7},   {record.nodeMoments, 15},     {record.endShears, 15},
        {record.reactions, 7}, {record.spanMoments, 8}, {record.extremePositions, 7}, {record.axialTerms, 2},
    };
    if (k < 0) return 0.0;
    for (const Group& g : groups) {
        if (k < g.count) return g.values[k];
        k -= g.count;
    }
    return 0.0;
}

CString TermOperator(double term, BOOL expectNegative, BOOL atHead)
{
    BOOL negative = expectNegative;
    // A zero term matches neither test, so the expected sign stays.
    if (term < 0.0) negative = TRUE;
    else if (term > 0.0) negative = FALSE;
    if (negative) return "－";
    return atHead ? "" : "＋";
}

CString MagnitudeText(LPCTSTR format, double x) { return CQorinFile::FormatValue(format, std::fabs(x)); }

void WriteNodalMomentLegend(CQorinFile& f)
{
    WriteLegend(f, "Ｍ@_{i,j}", "：節点曲げモーメント", nullptr, InParentheses(g_UnitMomentPerLength));
    WriteLegend(f, "Ｃ@_{i,j}", "：荷重項", nullptr, InParentheses(g_UnitMomentPerLength));
    WriteLegend(f, "φ@_{i  }", "：ＥＩθ@_{i}", nullptr, nullptr);
    WriteLegend(f, "θ@_{i  }", "：ｉ点たわみ角", nullptr, nullptr);
    WriteLegend(f, "ｐ@_{h  }", "：側圧", nullptr, InParentheses(g_UnitPressureText));
}
