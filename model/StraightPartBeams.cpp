/*
 * Checks that vertical beams laid in an oval shaft's straight part keep at least kShortestSpan
 * between them after the flange offsets StraightPartBeamGap applies; every other case passes.
 */
#include "model/StraightPartBeams.h"

#include "calc/Enums.h"
#include "calc/MemberLayout.h"
#include "model/CatalogueIndex.h"
#include "model/InputRules.h"

bool DoStraightPartBeamsStandApart(const ProjectModel& m, int layout)
{
    const int n = m.verticalBeamsPerSide;
    if (m.shaftShape != ShaftShape::Oval || n < 2 || n > kMaxVerticalBeamsPerSide ||
        layout != VerticalBeamLayout::InStraightPart || !IsLoadedSteelSection(m.verticalBeamSection))
        return true;
    const DesignConditions& dc = m.designConditions;
    // The section width is taken in mm and converted to m, so 200 becomes 0.2.
    const double flange = g_SteelSections[m.verticalBeamSection].width * 0.001;
    // The beams stand (L − B)/(n − 1) apart.
    return StraightPartBeamGap(n, (dc.longSide - dc.shortSide) / (n - 1), flange) >= kShortestSpan;
}
