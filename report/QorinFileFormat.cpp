// The value formatters and unit texts of CQorinFile. Every result is a text of its own, so a
// chapter may use as many of them in one writer call as it likes.
#include "report/QorinFile.h"

#include <cmath>

#include "model/Tolerance.h"

namespace {

CString Printf(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format ? format : "", args);
    va_end(args);
    return text;
}

}  // namespace

double CQorinFile::Nudge(double x) { return x >= 0.0 ? x + kPrintNudge : x - kPrintNudge; }

CString CQorinFile::FormatValue(LPCTSTR format, double v) { return Printf(format, Nudge(v)); }

CString CQorinFile::FormatValues2(LPCTSTR format, double a, double b) { return Printf(format, Nudge(a), Nudge(b)); }

CString CQorinFile::FormatValues3(LPCTSTR format, double a, double b, double c)
{
    return Printf(format, Nudge(a), Nudge(b), Nudge(c));
}

CString CQorinFile::FormatValues4(LPCTSTR format, double a, double b, double c, double d)
{
    return Printf(format, Nudge(a), Nudge(b), Nudge(c), Nudge(d));
}

CString CQorinFile::FormatValues5(LPCTSTR format, double a, double b, double c, double d, double e)
{
    return Printf(format, Nudge(a), Nudge(b), Nudge(c), Nudge(d), Nudge(e));
}

CString CQorinFile::FormatInt(LPCTSTR format, int n) { return Printf(format, n); }

CString CQorinFile::FormatInteger(LPCTSTR format, int n) { return Printf(format, n); }

CString CQorinFile::FormatInts2(LPCTSTR format, int a, int b) { return Printf(format, a, b); }

CString CQorinFile::FormatInts3(LPCTSTR format, int a, int b, int c) { return Printf(format, a, b, c); }

CString CQorinFile::FormatFixed0(double v) { return Printf("%.0lf", Nudge(v)); }
CString CQorinFile::FormatFixed1(double v) { return Printf("%.1lf", Nudge(v)); }
CString CQorinFile::FormatFixed2(double v) { return Printf("%.2lf", Nudge(v)); }
CString CQorinFile::FormatFixed3(double v) { return Printf("%.3lf", Nudge(v)); }
CString CQorinFile::FormatFixed4(double v) { return Printf("%.4lf", Nudge(v)); }

CString CQorinFile::FormatCount(int n) { return Printf("%d", n); }

CString CQorinFile::FormatRange(double a, double b) { return Printf("%6.3lf～%6.3lf", std::fabs(a), std::fabs(b)); }

CString CQorinFile::UnitTextForcePerLength(int conventional, int kiloNewton)
{
    if (conventional) return "（kgf/cm）";
    return kiloNewton ? "（kN/mm）" : "（N/mm）";
}

CString CQorinFile::UnitTextStress(int conventional, int kiloNewton)
{
    if (conventional) return "（kgf/cm@^{2}）@^{  }";
    return kiloNewton ? "（kN/mm@^{2}）@^{  }" : "（N/mm@^{2}）@^{  }";
}

CString CQorinFile::UnitTextForce(int conventional) { return conventional ? "（tf）" : "（kN）"; }

CString CQorinFile::UnitTextMoment(int conventional) { return conventional ? "（tf･m）" : "（kN･m）"; }

CString CQorinFile::UnitTextMomentPerLength(int conventional) { return conventional ? "（tf･m/m）" : "（kN･m/m）"; }

CString CQorinFile::UnitTextLineLoad(int conventional) { return conventional ? "（tf/m）" : "（kN/m）"; }

CString CQorinFile::UnitTextPressure(int conventional, int equation)
{
    if (conventional) return equation ? "（tf/m^{2}）^{  }" : "（tf/m@^{2}）@^{  }";
    return equation ? "（kN/m^{2}）^{  }" : "（kN/m@^{2}）@^{  }";
}

CString CQorinFile::UnitTextWeight(int conventional, int equation)
{
    if (conventional) return equation ? "（tf/m^{3}）^{  }" : "（tf/m@^{3}）@^{  }";
    return equation ? "（kN/m^{3}）^{  }" : "（kN/m@^{3}）@^{  }";
}
