#include "report/chapters/SectionVerdict.h"

SectionVerdict SectionVerdict::Split(int sectionOk, double plateStress, double plateAllowable, BOOL hasRing,
                                     double ringStress, double ringAllowable)
{
    SectionVerdict v;
    if (sectionOk) {
        v.platePasses = v.ringPasses = TRUE;
        return v;
    }
    const BOOL plateOwn = plateStress <= plateAllowable;
    const BOOL ringOwn = !hasRing || ringStress <= ringAllowable;
    if (plateOwn && ringOwn) return v;  // the flag decides: both lines fail
    v.platePasses = plateOwn;
    v.ringPasses = hasRing ? ringOwn : FALSE;
    return v;
}
