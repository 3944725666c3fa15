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

    // The dimensions left of the wall, outermost chain first; newChain: the first of a chain,
    // which draws its first extension line.
    struct Dimension {
        bool newChain;
        int offsetMm;
        CString text;
        CPoint p1, p2;
    };
    std::vector<Dimension> dimensions;
    auto whole = [](double value) {
        CString text;
        text.Format("%5.0lf", value);
        return text;
    };
    if (!(bands.size() == 2 && topMm == 0))
        dimensions.push_back({true, x + 16, whole((topDepth + depth) * 1000), ground, bands.back().boundary});
    bool bandsStartChain = true;
    if (topMm > 0) {
        dimensions.push_back({true, x + 10, whole(topDepth * 1000), ground, bands[0].boundary});
        bandsStartChain = false;
    } else if (topMm < 0) {
        dimensions.push_back({true, x + 16, whole(std::fabs(topDepth) * 1000), ground, bands[0].boundary});
        bandsStartChain = style.newChainAfterAboveGround;
    }
    for (size_t j = 1; j < bands.size(); ++j)
        dimensions.push_back({j == 1 && bandsStartChain, x + 10, whole(bands[j].length * 1000),
                              bands[j - 1].boundary, bands[j].boundary});
    for (size_t j = 1; j < bands.size(); ++j) {
        CString label;
        label.Format(style.thicknessFormat, PlateThickness(bands[j].linerPlate));
        dimensions.push_back({j == 1, x + 4, label, bands[j - 1].boundary, bands[j].boundary});
    }

    // Every extension and dimension line of the chains is known before the first label is
    // placed, so that no label stands where a later band's line runs.
    const int one = dc->MmToDevice(1);
    for (const Dimension& d : dimensions)
        dc->KeepClearOfChain(DimensionLeft, dc->MmToDevice(d.offsetMm), one, one, {d.p1, d.p2});
    for (const Dimension& d : dimensions) {
        if (d.newChain) dc->ResetDimensionLabels();
        dc->DrawDimensionMm(0, DimensionLeft, d.offsetMm, 1, 1, d.text, d.p1, d.p2, CPoint());
    }
}
