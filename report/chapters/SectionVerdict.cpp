/*
 * Splits a section's single pass flag into separate verdicts for the liner plate line and the ring
 * line. OfBending first checks whether a circular shaft's stresses are uncomputable. If neither
 * is, it defers to Split, which trusts a passing flag and otherwise lets each member keep its own
 * stress relation.
 */
#include "report/chapters/SectionVerdict.h"

#include "calc/Enums.h"
#include "calc/CircularBendingStress.h"
#include "model/ProjectModel.h"

SectionVerdict SectionVerdict::Split(int sectionOk, double plateStress, double plateAllowable, BOOL hasRing,
                                     double ringStress, double ringAllowable)
{
    SectionVerdict v;
    if (sectionOk) {
        v.platePasses = v.ringPasses = TRUE;
        return v;
    }
    // Example of a failing section: a plate at 150 against 160 and a ring at 200 against 180 split
    // into a passing plate and a failing ring.
    const BOOL plateOwn = plateStress <= plateAllowable;
    const BOOL ringOwn = !hasRing || ringStress <= ringAllowable;
    // The flag failed although both comparisons pass, so both lines are left failing, as the
    // value-initialized verdict holds them.
    if (plateOwn && ringOwn) return v;  // the flag decides: both lines fail
    v.platePasses = plateOwn;
    // A section without a ring never reports a passing ring line once the flag has failed.
    v.ringPasses = hasRing ? ringOwn : FALSE;
    return v;
}

SectionVerdict SectionVerdict::OfBending(int section)
{
    const OuterFrameResult& r = g_OuterFrameResults[section];
    const DesignConditions& dc = g_DesignConditions;
    const BOOL hasRing = g_OuterFrames[section].ringSection != -1;
    const bool circular = g_ShaftShape == ShaftShape::Circular;
    SectionVerdict v;
    const double ph = g_FrameDesignPressures[section], qk = r.amplificationPressure;
    // Uncomputable stresses are only looked for in circular shafts, and the ring only when it
    // exists.
    v.plateUncomputable = circular && IsUncomputableCircularBendingStress(r.plateStress, ph, qk);
    v.ringUncomputable = circular && hasRing && IsUncomputableCircularBendingStress(r.ringStress, ph, qk);
    if (!v.plateUncomputable && !v.ringUncomputable)
        return Split(r.bendingOk, r.plateStress, dc.sigmaLa, hasRing, r.ringStress, dc.sigmaHa);
    // The section fails; a member whose stress is a number keeps its own relation.
    v.platePasses = !v.plateUncomputable && r.plateStress <= dc.sigmaLa;
    v.ringPasses = hasRing && !v.ringUncomputable && r.ringStress <= dc.sigmaHa;
    return v;
}
