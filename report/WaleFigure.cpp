// The plan of one wale of an oval shaft in one construction step: the wale between the ends
// of the straight sides, the loads the vertical beams put on it, the struts that carry it, and
// the dimension chains of beams and struts, drawn to scale.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/MemberLayout.h"
#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "report/ReportFigure.h"
#include "report/ReportFigures.h"

namespace {

using namespace figure_anchor;

constexpr int kCentreX = 600;
constexpr int kWaleY = 300;

CString Metres(double v) { return CFigureCanvas::FormatNumber("%.3lf", v); }

// The arrowheads and lines of a dimension chain through xs at height y: pointing left at every
// point but the last, right at every point but the first.
void DimensionChain(CFigureCanvas& canvas, const std::vector<int>& xs, int y)
{
    for (size_t i = 0; i < xs.size(); ++i) {
        if (i + 1 < xs.size()) canvas.DrawArrowHead(xs[i], y, 2);
        if (i > 0) canvas.DrawArrowHead(xs[i], y, 3);
        if (i + 1 < xs.size()) canvas.DrawLine(xs[i], y, xs[i + 1], y);
    }
}

}  // namespace

CString DrawWaleFigure(LPCTSTR folder, LPCTSTR fileName, int step, int level)
{
    CReportFigure figure(folder, fileName, 1200, 800);
    CFigureCanvas& canvas = figure.Canvas();
    const int n = std::clamp(g_VerticalBeamsPerSide, 0, kMaxVerticalBeamsPerSide);
    const double straight = (g_DesignConditions.longSide - g_DesignConditions.shortSide) * 1000;  // mm
    const double e = g_StrutEccentricity;
    const int section = g_VerticalBeamSection;
    const int layout = g_VerticalBeamLayout == VerticalBeamLayout::InStraightPart ? VerticalBeamLayout::InStraightPart
                                                                                  : VerticalBeamLayout::AtNodes;
    const bool inStraightPart = layout == VerticalBeamLayout::InStraightPart;
    const double F = inStraightPart && IsLoadedSteelSection(section) ? g_SteelSections[section].width : 0.0;
    // The wale as drawn and labelled: from the outermost struts where they stand beyond the
    // beams (le > 0), else between the beams.
    const double drawnEccentricity = e > 0 ? e : 0.0;
    const double Lw = WaleLength(straight, layout, F, drawnEccentricity * 1000);
    // What the drawing spans: the straight part and the struts beyond it.
    const double Ls = straight + 2 * drawnEccentricity * 1000;

    const WaleResult* wale = step >= 0 && step < kMaxConstructionSteps && level >= 0 && level < kMaxWaleStrutLevels
                                 ? &g_WaleResults[step][level]
                                 : nullptr;
    double pMax = 0;
    for (int i = 0; wale && i < n; ++i) pMax = std::max(pMax, wale->loads[i]);
    const double sx = CReportFigure::Scale(1000, Ls);
    const double sy = CReportFigure::Scale(250, pMax);  // 0: no load to scale, no load lines
    const int W = CanvasUnits(sx * Lw);
    const int Wb = CanvasUnits(sx * straight);
    const int E = CanvasUnits(sx * std::fabs(e) * 1000);
    const double sb = n > 1 ? straight / (n - 1) : 0.0;  // one beam per side: no spacing

    canvas.DrawLine(kCentreX - W / 2, kWaleY, kCentreX + W / 2, kWaleY);

    std::vector<int> beams(n);
    const int x0 = kCentreX - Wb / 2;
    for (int i = 0; i < n; ++i) beams[i] = x0 + CanvasUnits(sx * sb * i);
    if (n > 0 && e < 0) {
        beams.front() += CanvasUnits(sx * F * 0.5);
        beams.back() -= CanvasUnits(sx * F * 0.5);
    }
    if (n > 0 && inStraightPart) {
        canvas.DrawLine(beams.front(), kWaleY, beams.front() + CanvasUnits(sx * F) / 2, kWaleY);
        canvas.DrawLine(beams.back(), kWaleY, beams.back() - CanvasUnits(sx * F) / 2, kWaleY);
    }

    for (int i = 0; i < n; ++i) {
        const double load = wale ? wale->loads[i] : 0.0;
        const int y = kWaleY + CanvasUnits(sy * load);
        if (sy > 0) {
            canvas.DrawLine(beams[i], kWaleY, beams[i], y);
            canvas.DrawArrowHead(beams[i], kWaleY, 0);
        }
        canvas.DrawSmallText(beams[i], y, Metres(load), kAbove, FALSE);
        canvas.DrawLine(beams[i], y + 50, beams[i], 725);
    }
    DimensionChain(canvas, beams, 715);
    // Each span as the wale calculation takes it: between the loads of its two beams.
    for (int i = 1; i < n; ++i) {
        const double span = WaleLoadPosition(i, n, sb, F, layout) - WaleLoadPosition(i - 1, n, sb, F, layout);
        canvas.DrawSmallText(beams[i] - CanvasUnits(sx * sb) / 2, 715, Metres(span / 1000), kAbove, FALSE);
    }

    const int ns = std::clamp(g_StrutsInPlan, 0, kMaxStrutsInPlan);
    std::vector<int> struts(ns);
    for (int i = 0; i < ns; ++i) {
        struts[i] = i == 0 ? kCentreX - W / 2 - (e < 0 ? CanvasUnits(sx * e * 1000) : 0)
                           : struts[i - 1] + CanvasUnits(sx * g_StrutSpacings[i - 1] * 1000);
        canvas.DrawLine(struts[i], 100, struts[i], 275);
        canvas.DrawTriangle(struts[i], kWaleY, struts[i] - 10, 280, struts[i] + 10, 280);
    }
    if (ns > 0 && !(ns == 2 && e >= 0)) {
        canvas.DrawLine(struts.front(), 100, struts.front(), 115);
        canvas.DrawLine(struts.back(), 100, struts.back(), 115);
        DimensionChain(canvas, struts, 115);
        for (int i = 1; i < ns; ++i) {
            const double spacing = g_StrutSpacings[i - 1];
            // The spacing is kept in m and the scale is per mm: the label stands in the middle
            // of its span, as the beam spacings do.
            canvas.DrawSmallText(struts[i] - CanvasUnits(sx * spacing * 1000) / 2, 115, Metres(spacing), kAbove,
                                 FALSE);
        }
    }

    canvas.DrawLine(kCentreX - W / 2, 55, kCentreX + W / 2, 55);
    canvas.DrawArrowHead(kCentreX - W / 2, 55, 2);
    canvas.DrawArrowHead(kCentreX + W / 2, 55, 3);
    canvas.DrawSmallText(kCentreX, 55, Metres(WaleLength(straight / 1000, layout, F / 1000, drawnEccentricity)),
                         kAbove, FALSE);
    if (e >= 0) {
        if (ns > 0) {
            canvas.DrawLine(struts.front(), 100, struts.front(), 45);
            canvas.DrawLine(struts.back(), 100, struts.back(), 45);
        }
    } else {
        // The struts stand inside the wale's ends: the wale spans the beams.
        canvas.DrawLine(kCentreX - W / 2, 45, kCentreX - W / 2, 290);
        canvas.DrawLine(kCentreX + W / 2, 45, kCentreX + W / 2, 290);
        if (ns > 0) {
            const int s0 = struts.front();
            const int sl = struts.back();
            canvas.DrawLine(s0, 115, kCentreX - W / 2, 115);
            canvas.DrawArrowHead(s0, 115, 3);
            canvas.DrawArrowHead(kCentreX - W / 2, 115, 2);
            canvas.DrawLine(sl, 115, kCentreX + W / 2, 115);
            canvas.DrawArrowHead(sl, 115, 2);
            canvas.DrawArrowHead(kCentreX + W / 2, 115, 3);
            // Below the middle of its short chain; where that is too narrow, beyond the wale's
            // end on the chain drawn on as a leader.
            const CString offset = Metres(std::fabs(e));
            canvas.DrawClearSmallText(offset, {{s0 - E / 2, 105, kBelow}}, {kCentreX - W / 2, 115, kCentre}, -1, FALSE);
            canvas.DrawClearSmallText(offset, {{sl + E / 2, 105, kBelow}}, {kCentreX + W / 2, 115, kCentre}, +1, FALSE);
        }
    }
    return figure.Save();
}
