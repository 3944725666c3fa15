/*
 * Fills a SectionScale for the current unit system. An SI report (g_ReportUnitSystem 0) gets
 * divisors of 10³, 10⁴ and 10⁶ with matching power texts. Any other keeps divisors of 1 and empty
 * texts, apart from its force and moment powers.
 */
#include "report/chapters/SectionScale.h"

#include "report/UnitLabels.h"

SectionScale SectionScale::ForReport()
{
    SectionScale s;
    s.forceEq = "×10^{3 }";
    if (g_ReportUnitSystem == 0) {
        s.areaDivisor = 1000;
        s.modulusDivisor = 10000;
        s.inertiaDivisor = 1000000;
        s.areaEq = "×10^{3 }";
        s.modulusEq = "×10^{4 }";
        s.inertiaEq = "×10^{6 }";
        s.areaText = "×10@^{3 }";
        s.modulusText = "×10@^{4 }";
        s.momentEq = "×10^{6 }";
    } else {
        // Only the moment power differs between systems; the force power set above is the same in
        // both.
        s.momentEq = "×10^{5 }";
    }
    return s;
}
