#include "figures/LinerPlateSide.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "figures/RoundTol.h"
#include "model/ProjectModel.h"

namespace {

double PlateThickness(int linerPlate)
{
    return linerPlate >= 0 && linerPlate < kMaxLinerPlates ? g_LinerPlates[linerPlate].thickness : 0.0;
}

// A section's length names its section: where one has to give way (a pane too short for the
// shaft, a window below the first's height), the order of its chain that leaves out the span
// down to the shaft's top instead is taken (FigureDimension::missedWhenLeftOut).
const int kLengthMissed = 2;
const int kTotalDepthMissed = 4;

CString ThicknessLabel(const LinerPlateDimensionStyle& style, const PlateBand& band)
{
    CString label;
    label.Format(style.thicknessFormat, PlateThickness(band.linerPlate));
    return label;
}

// Where the run of sections from band `first` on that are as long as one another ends (one past
// its last band), and whether it is crowded: its sections are on the whole shorter than their
// length label with the room texts keep end to end each side, and more than the two rows beside
// the dimension line hold along the run's stretch. Their labels would stand end to end and read
// as one, or be pushed past the ground.
size_t RunOfEqualSections(CFigureDC* dc, const std::vector<PlateBand>& bands, size_t first, bool* crowded)
{
    const int mm = RoundTol(bands[first].length * 1000);
    CString text = WholeMm(bands[first].length * 1000);
    text.TrimLeft(' ');
    const CSize size = dc->SmallTextExtent(text);
    const TextEndToEnd endToEnd = dc->EndToEndRoom(text, size);
    size_t end = first;
    while (end < bands.size() && RoundTol(bands[end].length * 1000) == mm) ++end;
    const int count = int(end - first), stretch = bands[end - 1].boundary.y - bands[first - 1].boundary.y;
    const int perRow = std::max(1, int((stretch + endToEnd.wanted) / (size.cx + endToEnd.wanted)));
    *crowded = stretch < count * (size.cx + 2 * endToEnd.wanted) && count > 2 * perRow;
    return end;
}

// The dimensions left of the wall, each label where the rule puts it, or, with callouts, in
// that column where it has no room beside its own span there.
// runLines: the extension lines between the sections of a run dimensioned as one span.
// runsForTheColumn: beside a column, equal sections with no room for their lengths beside them
// are one run whatever their number; else only where they are crowded, as without a column.
std::vector<FigureDimension> LinerPlateDimensions(CFigureDC* dc, const CRect& side, const std::vector<PlateBand>& bands,
                                                  double topDepth, double depth, const LinerPlateDimensionStyle& style,
                                                  CSideCalloutColumn* callouts, std::vector<std::pair<CPoint, CPoint>>& runLines,
                                                  bool runsForTheColumn = true)
{
    const int x = style.extraMm;
    const int topMm = RoundTol(topDepth * 1000);
    const CPoint ground(side.left, side.top);

    // The dimensions left of the wall, outermost chain first. Each gives way where it has no
    // place a reader sees clear (a pane too small for the shaft), what a reader misses then as
    // missed weighs it: first what the labels beside it locate, then a section's length, last
    // the total depth.
    std::vector<FigureDimension> dimensions;
    const int one = dc->MmToDevice(1);
    // Where the label of d, beside its line, will stand: either side of that line and along the
    // depth, with a unit or two of white about it.
    auto placeBeside = [&](const FigureDimension& d) {
        CString label(d.text);
        label.TrimLeft(' ');
        const CSize size = dc->SmallTextExtent(label);
        const int half = size.cx / 2 + 2, middle = (d.p1.y + d.p2.y) / 2;
        const int lineX = side.left - d.offset, across = size.cy + std::max(1, int(size.cy) / 4);
        return CRect(lineX - across, middle - half, lineX + across + 1, middle + half + 1);
    };
    // avoid: where a label beside its line will stand (placeBeside), that the leader of this
    // one, passing it, keeps off.
    // leaderRoom: what the label leaves its span beside it for the callouts' leaders passing it
    // (a section's thickness led to its line past its length), or it goes to the column too.
    auto add = [&](bool newChain, int offsetMm, const CString& text, CPoint p1, CPoint p2, int missed = 1,
                   const CRect& avoid = CRect(), int leaderRoom = 0, double metres = 0,
                   double upper = 0) {
        dimensions.push_back(FigureDimension{DimensionLeft, dc->MmToDevice(offsetMm), one, one, text, p1, p2, CPoint(),
                                             newChain});
        dimensions.back().mayGiveWay = true;
        dimensions.back().missedWhenLeftOut = missed;
        dimensions.back().acrossWhereLeftOut = missed == kTotalDepthMissed;
        dimensions.back().givesWayEvenWhereItFits = callouts && style.belowTheFirstWindow && missed == kTotalDepthMissed;
        // With a column of callouts a label stands beside its own span, where it has the room,
        // or in the column; it no longer gives way. The total depth keeps its chain: led into
        // one section it would read as that section's.
        if (!callouts || missed == kTotalDepthMissed) return;
        dimensions.back().mayGiveWay = false;
        CString trimmed(text);
        trimmed.TrimLeft(' ');
        if (!CSideCalloutColumn::FitsBeside(dc, text, p1.y, p2.y, side.top) ||
            !CSideCalloutColumn::ClearBeside(dc, text, p1.y, p2.y, side.left - dimensions.back().offset) ||
            std::abs(p2.y - p1.y) < dc->SmallTextExtent(trimmed).cx + 2 + leaderRoom) {
            dimensions.back().labelled = false;
            // metres: the span's length from p1 down (up where negative), where it names one;
            // upper: p1's depth below the ground.
            const bool known = style.scale > 0 && metres != 0;
            const double nan = std::numeric_limits<double>::quiet_NaN();
            const double middle = known ? side.top + (upper + metres / 2) * style.scale : nan;
            const std::pair<double, double> exact =
                known ? std::pair(side.top + std::min(upper, upper + metres) * style.scale,
                                  side.top + std::max(upper, upper + metres) * style.scale)
                      : std::pair(nan, nan);
            callouts->Add(dc, text, std::min(p1.y, p2.y), std::max(p1.y, p2.y), side.left - dimensions.back().offset,
                          false, avoid, middle, exact);
        }
    };
    if (!(bands.size() == 2 && topMm == 0)) {
        // The total depth gives way last of all, and only where no place stands clear: a squat
        // side view under a wide plan in a short pane, where it would stand past the ground or
        // across the bottom line.
        add(true, x + 16, WholeMm((topDepth + depth) * 1000), ground, bands.back().boundary, kTotalDepthMissed);
        // Its label, centred on its line, is placed after the column, whose leaders left of
        // the chains cross that line: they leave it the room there where their spans let them.
        if (callouts) {
            CString total(dimensions.back().text);
            total.TrimLeft(' ');
            const int lineX = side.left - dimensions.back().offset;
            const CSize size = dc->SmallTextExtent(total);
            callouts->KeepRoomAlong(ground.y, bands.back().boundary.y, size.cx + 4,
                                    dc->AcrossWay(DimensionLeft, size, CPoint(lineX, ground.y),
                                                  CPoint(lineX, bands.back().boundary.y)));
        }
    }
    bool bandsStartChain = true;
    if (topMm > 0) {
        // From the ground down to the shaft's top: the total depth beside it and the sections'
        // lengths locate that span as well, so a label that cannot stand clear by it gives way.
        add(true, x + 10, WholeMm(topDepth * 1000), ground, bands[0].boundary, 1, CRect(), 0, topDepth);
        if (callouts && dimensions.back().labelled) callouts->KeepOffTopSpanLabel(placeBeside(dimensions.back()));
        bandsStartChain = false;
    } else if (topMm < 0) {
        // From the ground up to a shaft's top above it: located as well, by the total depth below
        // the ground and the sections' lengths from the top; it gives way alike.
        add(true, x + 16, WholeMm(std::fabs(topDepth) * 1000), ground, bands[0].boundary, 1, CRect(), 0,
            topDepth);
        if (callouts && dimensions.back().labelled) callouts->KeepOffTopSpanLabel(placeBeside(dimensions.back()));
        bandsStartChain = style.newChainAfterAboveGround;
    }
    // Whether band j's thickness has no room beside its band: led to the column, its leader
    // passes the length's label beside its line.
    auto thicknessLed = [&](size_t j) {
        return !CSideCalloutColumn::FitsBeside(dc, ThicknessLabel(style, bands[j]), bands[j - 1].boundary.y,
                                               bands[j].boundary.y, side.top);
    };
    // The depth of band j's top below the ground.
    auto topOf = [&bands, topDepth](size_t j) {
        double depth = topDepth;
        for (size_t i = 1; i < j; ++i) depth += bands[i].length;
        return depth;
    };
    // The runs of equal sections dimensioned as one span: their bands and their dimension.
    struct RunOfBands {
        size_t first, end, dimension;
    };
    std::vector<RunOfBands> runs;
    for (size_t j = 1; j < bands.size();) {
        bool crowded = false;
        const size_t end = RunOfEqualSections(dc, bands, j, &crowded);
        // Beside a column of callouts, equal sections with no room for their lengths beside
        // them are one run whatever their number: the run's label names them all, in the
        // column where it has no room either.
        if (callouts && runsForTheColumn)
            crowded = end - j >= 2 &&
                      !CSideCalloutColumn::FitsBeside(dc, WholeMm(bands[j].length * 1000), bands[j - 1].boundary.y, bands[j].boundary.y,
                                                 side.top);
        if (!crowded) {
            // A length with no place a reader sees clear (a pane too short for its labels) gives
            // way; its section's extension lines stand drawn.
            for (; j < end; ++j) {
                add(j == 1 && bandsStartChain, x + 10, WholeMm(bands[j].length * 1000), bands[j - 1].boundary,
                    bands[j].boundary, kLengthMissed, CRect(), thicknessLed(j) ? 2 * one : 0, bands[j].length,
                    topOf(j));
            }
            continue;
        }
        // A crowded run of equal sections is dimensioned as one span, divided by the extension
        // lines of its sections, its label the length, the count and the run's length as the
        // plan gives equal spacings: every section's length stays named.
        const int count = int(end - j);
        const double mm = RoundTol(bands[j].length * 1000);
        // Always whole: "600 @ 7" alone reads as a pitch of 7.
        CString label;
        label.Format("%.0lf @ %d = %.0lf", mm, count, mm * count);
        // The leaders of its sections' thicknesses led to the column pass its label beside its
        // line, each ending in its own section: where one finds no room there clear of the label
        // (a section the label covers), the label needs its whole span and goes to the column.
        const int runTop = bands[j - 1].boundary.y, runBottom = bands[end - 1].boundary.y;
        const int half = dc->SmallTextExtent(label).cx / 2 + 2, middle = (runTop + runBottom) / 2;
        int leaderRoom = 0;
        for (size_t k = j; k < end; ++k) {
            const int top = bands[k - 1].boundary.y, bottom = bands[k].boundary.y;
            const int room = std::max(std::min(bottom, middle - half) - top, bottom - std::max(top, middle + half));
            if (thicknessLed(k) && room < one + 1) leaderRoom = runBottom - runTop;
        }
        // Its span's depths keep its label in order among thin spans sharing its row in a column.
        add(j == 1 && bandsStartChain, x + 10, label, bands[j - 1].boundary, bands[end - 1].boundary, kLengthMissed,
            CRect(), leaderRoom, topOf(end) - topOf(j), topOf(j));
        runs.push_back(RunOfBands{j, end, dimensions.size() - 1});
        for (size_t k = j; k + 1 < end; ++k) {
            const CPoint b = bands[k].boundary;
            runLines.emplace_back(CPoint(b.x - one, b.y), CPoint(b.x - dimensions.back().offset, b.y));
        }
        j = end;
    }
    for (size_t j = 1; j < bands.size(); ++j) {
        const CString label = ThicknessLabel(style, bands[j]);
        // The section's length beside its line, centred on the span, on either side of its line
        // (a quarter of its height off it), which a leader from a column left of the chains
        // passes: along its line, and on a slant into its end across that line.
        CRect avoid;
        // A run's label beside its line stands over its sections' spans as well.
        for (size_t i = 0; i < dimensions.size(); ++i) {
            const FigureDimension& d = dimensions[i];
            const auto run = std::find_if(runs.begin(), runs.end(), [i](const RunOfBands& r) { return r.dimension == i; });
            const bool over = run != runs.end() ? run->first <= j && j < run->end
                                                : d.p1 == bands[j - 1].boundary && d.p2 == bands[j].boundary;
            if (!d.labelled || !over) continue;
            avoid = placeBeside(d);
        }
        add(j == 1, x + 4, label, bands[j - 1].boundary, bands[j].boundary, 1, avoid, 0, bands[j].length, topOf(j));
    }
    return dimensions;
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
    if (bands.size() < 2) {
        if (style.beforeTheLabels) style.beforeTheLabels();
        return;
    }

    CSideCalloutColumn* callouts = style.callouts;
    std::vector<FigureDimension> dimensions;
    std::vector<std::pair<CPoint, CPoint>> runLines;
    const size_t before = callouts ? callouts->Count() : 0;
    if (callouts) {
        // Where the pane has no room right of the shaft for the supports' distances, they may
        // stand by their spans as they may and the column hold the liner plate's labels alone.
        auto fits = [&] {
            if (callouts->Fits(dc)) return true;
            CSideCalloutColumn alone = *callouts;
            if (!style.columnWithoutDistances || !alone.RemoveRightOnly() || !alone.Fits(dc)) return false;
            *callouts = alone;
            return true;
        };
        dimensions = LinerPlateDimensions(dc, side, bands, topDepth, depth, style, callouts, runLines);
        bool fitting = fits();
        // A run of a few equal sections put together only for the column's sake, whose label
        // ("503 @ 2 = 1006") is wider than any room the column has: from the first window's
        // pane up its sections' lengths go to the column each on its own, where those narrow
        // labels find room.
        if (!fitting && !runLines.empty() && style.columnWithoutDistances) {
            CSideCalloutColumn sections = *callouts;
            sections.RemoveFrom(before);
            std::vector<std::pair<CPoint, CPoint>> sectionLines;
            std::vector<FigureDimension> sectionDimensions =
                LinerPlateDimensions(dc, side, bands, topDepth, depth, style, &sections, sectionLines, false);
            if (sectionLines.size() < runLines.size()) {
                *callouts = sections;
                fitting = fits();
                dimensions = std::move(sectionDimensions);
                runLines = std::move(sectionLines);
            }
        }
        // A column the pane has no room for leaves every label to the chains, where one without
        // a place a reader sees clear gives way.
        if (!fitting) {
            callouts->RemoveFrom(before);
            callouts = nullptr;
        }
    }
    if (!callouts) {
        runLines.clear();
        dimensions = LinerPlateDimensions(dc, side, bands, topDepth, depth, style, nullptr, runLines);
    }
    for (const auto& line : runLines) dc->DrawLine(line.first, line.second);
    dc->AnnounceDimensions(dimensions);
    if (style.beforeTheLabels) style.beforeTheLabels();
    dc->DrawDimensions(dimensions);
}
