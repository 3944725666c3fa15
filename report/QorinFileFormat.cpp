// The value formatters and unit texts of CQorinFile. Every result is a text of its own, so a
// chapter may use as many of them in one writer call as it likes.
#include "report/QorinFile.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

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

// The mark a value that is not a finite number prints as: the report's mark of a value it has
// none of (an empty member cell, a row not computed).
const char kNoValueMark[] = "－";

bool IsConversionEnd(char c) { return std::strchr("diouxXfFeEgGaAcspn", c) != nullptr; }

// format with the doubles of values, each conversion in turn, the numbers nudged or not. A value
// that is not finite prints kNoValueMark in its conversion's width (and side, for "-"), never
// "nan" or "inf"; a finite one prints as the whole format would print it.
CString FormatReals(LPCTSTR format, std::initializer_list<double> values, bool nudge)
{
    const std::string spec = format ? format : "";
    const double* next = values.begin();
    CString text;
    size_t i = 0;
    while (i < spec.size()) {
        const size_t percent = spec.find('%', i);
        text += CString(spec.substr(i, percent == std::string::npos ? std::string::npos : percent - i).c_str());
        if (percent == std::string::npos) break;
        if (percent + 1 < spec.size() && spec[percent + 1] == '%') {
            text += "%";
            i = percent + 2;
            continue;
        }
        size_t end = percent + 1;
        while (end < spec.size() && !IsConversionEnd(spec[end])) ++end;
        if (end == spec.size() || next == values.end()) {
            // No conversion or no value left for it: printed as it stands.
            text += CString(spec.substr(percent).c_str());
            break;
        }
        const std::string conversion = spec.substr(percent, end + 1 - percent);
        const double v = *next++;
        if (std::isfinite(v)) {
            text += Printf(conversion.c_str(), nudge ? CQorinFile::Nudge(v) : v);
        } else {
            // The width and its side, without the precision: "%-+8.3lf" becomes "%-8s".
            const size_t flagsEnd = conversion.find_first_not_of("-+ #0", 1);
            const size_t widthEnd = conversion.find_first_not_of("0123456789", flagsEnd);
            const bool left = conversion.find('-') < flagsEnd;
            const std::string mark = std::string(left ? "%-" : "%") + conversion.substr(flagsEnd, widthEnd - flagsEnd) + "s";
            text += Printf(mark.c_str(), kNoValueMark);
        }
        i = end + 1;
    }
    return text;
}

}  // namespace

double CQorinFile::Nudge(double x) { return x >= 0.0 ? x + kPrintNudge : x - kPrintNudge; }

CString CQorinFile::FormatValue(LPCTSTR format, double v) { return FormatReals(format, {v}, true); }

CString CQorinFile::FormatValues2(LPCTSTR format, double a, double b) { return FormatReals(format, {a, b}, true); }

CString CQorinFile::FormatValues3(LPCTSTR format, double a, double b, double c)
{
    return FormatReals(format, {a, b, c}, true);
}

CString CQorinFile::FormatValues4(LPCTSTR format, double a, double b, double c, double d)
{
    return FormatReals(format, {a, b, c, d}, true);
}

CString CQorinFile::FormatValues5(LPCTSTR format, double a, double b, double c, double d, double e)
{
    return FormatReals(format, {a, b, c, d, e}, true);
}

CString CQorinFile::FormatInt(LPCTSTR format, int n) { return Printf(format, n); }

CString CQorinFile::FormatInteger(LPCTSTR format, int n) { return Printf(format, n); }

CString CQorinFile::FormatInts2(LPCTSTR format, int a, int b) { return Printf(format, a, b); }

CString CQorinFile::FormatInts3(LPCTSTR format, int a, int b, int c) { return Printf(format, a, b, c); }

CString CQorinFile::FormatFixed0(double v) { return FormatValue("%.0lf", v); }
CString CQorinFile::FormatFixed1(double v) { return FormatValue("%.1lf", v); }
CString CQorinFile::FormatFixed2(double v) { return FormatValue("%.2lf", v); }
CString CQorinFile::FormatFixed3(double v) { return FormatValue("%.3lf", v); }
CString CQorinFile::FormatFixed4(double v) { return FormatValue("%.4lf", v); }

CString CQorinFile::FormatCount(int n) { return Printf("%d", n); }

CString CQorinFile::FormatRange(double a, double b)
{
    return FormatReals("%6.3lf～%6.3lf", {std::fabs(a), std::fabs(b)}, false);
}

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
