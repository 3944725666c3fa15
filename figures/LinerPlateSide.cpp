#include "figures/LinerPlateSide.h"

#include <cmath>

#include "figures/RoundTol.h"
#include "model/ProjectModel.h"

namespace {

double PlateThickness(int linerPlate)
{
    return linerPlate >= 0 && linerPlate < kMaxLinerPlates ? g_LinerPlates[linerPlate].thickness : 0.0;
}

}  // namespace

void DrawLinerPlateSide(CFigureDC* dc, const CRect& side, int ht, int halfMm, const std::vector<PlateBand>& bands,
                        double topDepth, double depth, const LinerPlateDimensionStyle& style)
{
    const int shaftTop = side.top + ht;
    dc->DrawRectOutline(CRect(side.left, shaftTop, side.right, side.bottom));
    dc->DrawLine(side.left + halfMm, shaftTop, side.left + halfMm, side.bottom);
    dc->DrawLine(side.right - halfMm, shaftTop, side.right - halfMm, side.bottom);
    if (bands.size() < 2) return;

    const int x = style.extraMm;
    const int topMm = RoundTol(topDepth * 1000);
    const CPoint ground(side.left, side.top);
    auto dimension = [&](int offsetMm, double value, POINT p1, POINT p2) {
        dc->DrawDimensionMmValue(0, DimensionLeft, offsetMm, 1, 1, value, "%5.0lf", p1, p2, CPoint());
    };

    // Every extension and dimension line of the three chains is known before the first label
    // is placed, so that no label stands where a later band's line runs.
    auto announce = [&](int offsetMm, POINT p1, POINT p2) {
        const int one = dc->MmToDevice(1);
        dc->KeepClearOfChain(DimensionLeft, dc->MmToDevice(offsetMm), one, one, {CPoint(p1), CPoint(p2)});
    };
    if (!(bands.size() == 2 && topMm == 0)) announce(x + 16, ground, bands.back().boundary);
    if (topMm != 0) announce(x + (topMm > 0 ? 10 : 16), ground, bands[0].boundary);
    for (size_t j = 1; j < bands.size(); ++j) {
        announce(x + 10, bands[j - 1].boundary, bands[j].boundary);
        announce(x + 4, bands[j - 1].boundary, bands[j].boundary);
    }

    dc->ResetDimensionLabels();
    if (!(bands.size() == 2 && topMm == 0))
        dimension(x + 16, (topDepth + depth) * 1000, ground, bands.back().boundary);

    dc->ResetDimensionLabels();
    if (topMm > 0) {
        dimension(x + 10, topDepth * 1000, ground, bands[0].boundary);
    } else if (topMm < 0) {
        dimension(x + 16, std::fabs(topDepth) * 1000, ground, bands[0].boundary);
        if (style.newChainAfterAboveGround) dc->ResetDimensionLabels();
    }
    for (size_t j = 1; j < bands.size(); ++j)
        dimension(x + 10, bands[j].length * 1000, bands[j - 1].boundary, bands[j].boundary);

    dc->ResetDimensionLabels();
    for (size_t j = 1; j < bands.size(); ++j) {
        CString label;
        label.Format(style.thicknessFormat, PlateThickness(bands[j].linerPlate));
        dc->DrawDimensionMm(0, DimensionLeft, x + 4, 1, 1, label, bands[j - 1].boundary, bands[j].boundary, CPoint());
    }
}
