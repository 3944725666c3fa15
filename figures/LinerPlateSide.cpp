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
    // No label stands across the walls or the shaft's top, nor across the bottom line and the
    // extension lines beside the shaft at its level. Below the bottom line lies nothing of the
    // figure: a label too long for its span stands there on its line's leader as its own.
    dc->KeepOffFace(CPoint(side.left, shaftTop), CPoint(side.right, shaftTop));
    dc->KeepOffFace(CPoint(side.left, shaftTop), CPoint(side.left, side.bottom));
    dc->KeepOffFace(CPoint(side.right, shaftTop), CPoint(side.right, side.bottom));
    dc->KeepOffFace(CPoint(side.left, side.bottom), CPoint(side.right, side.bottom), true, true);
    if (bands.size() < 2) return;

    const int x = style.extraMm;
    const int topMm = RoundTol(topDepth * 1000);
    const CPoint ground(side.left, side.top);

    // The dimensions left of the wall, outermost chain first.
    std::vector<FigureDimension> dimensions;
    const int one = dc->MmToDevice(1);
    auto add = [&](bool newChain, int offsetMm, const CString& text, CPoint p1, CPoint p2) {
        dimensions.push_back(FigureDimension{DimensionLeft, dc->MmToDevice(offsetMm), one, one, text, p1, p2, CPoint(),
                                             newChain});
    };
    if (!(bands.size() == 2 && topMm == 0)) add(true, x + 16, WholeMm((topDepth + depth) * 1000), ground, bands.back().boundary);
    bool bandsStartChain = true;
    if (topMm > 0) {
        // From the ground down to the shaft's top: the total depth beside it and the sections'
        // lengths locate that span as well, so a label that cannot stand clear by it gives way.
        add(true, x + 10, WholeMm(topDepth * 1000), ground, bands[0].boundary);
        dimensions.back().mayGiveWay = true;
        bandsStartChain = false;
    } else if (topMm < 0) {
        // From the ground up to a shaft's top above it: located as well, by the total depth below
        // the ground and the sections' lengths from the top; it gives way alike.
        add(true, x + 16, WholeMm(std::fabs(topDepth) * 1000), ground, bands[0].boundary);
        dimensions.back().mayGiveWay = true;
        bandsStartChain = style.newChainAfterAboveGround;
    }
    for (size_t j = 1; j < bands.size(); ++j)
        add(j == 1 && bandsStartChain, x + 10, WholeMm(bands[j].length * 1000), bands[j - 1].boundary, bands[j].boundary);
    for (size_t j = 1; j < bands.size(); ++j) {
        CString label;
        label.Format(style.thicknessFormat, PlateThickness(bands[j].linerPlate));
        add(j == 1, x + 4, label, bands[j - 1].boundary, bands[j].boundary);
        dimensions.back().mayGiveWay = true;
    }
    dc->AnnounceDimensions(dimensions);
    dc->DrawDimensions(dimensions);
}
