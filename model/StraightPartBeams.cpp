#include "model/StraightPartBeams.h"

#include "calc/Enums.h"
#include "model/CatalogueIndex.h"
#include "model/InputRules.h"

double StraightPartBeamGap(int beamsPerSide, double longSide, double shortSide, double flangeWidth)
{
    const double spacing = (longSide - shortSide) / (beamsPerSide - 1);
    return beamsPerSide == 2 ? spacing - flangeWidth : spacing - flangeWidth / 2;
}

bool DoStraightPartBeamsStandApart(const ProjectModel& m, int layout)
{
    const int n = m.verticalBeamsPerSide;
    if (m.shaftShape != ShaftShape::Oval || n < 2 || n > kMaxVerticalBeamsPerSide ||
        layout != VerticalBeamLayout::InStraightPart || !IsLoadedSteelSection(m.verticalBeamSection))
        return true;
    const DesignConditions& dc = m.designConditions;
    const double flange = g_SteelSections[m.verticalBeamSection].width * 0.001;
    return StraightPartBeamGap(n, dc.longSide, dc.shortSide, flange) >= kShortestSpan;
}
