#include "tests/figures/RandomShaft.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "calc/Enums.h"
#include "model/PageChecks.h"
#include "tests/figures/FigureTesting.h"

namespace figure_testing {

namespace {

// The engine's numbers are the same everywhere; the standard distributions are not, so the
// draws below are made from them by hand.
class Draw {
public:
    explicit Draw(unsigned seed) : m_engine(seed) {}
    double Between(double least, double most) { return least + (most - least) * (m_engine() / 4294967296.0); }
    // Spread evenly over the ratios, as sizes are met: as many shafts of 1-2 m as of 10-20 m.
    double Spread(double least, double most) { return least * std::pow(most / least, Between(0, 1)); }
    int Below(int count) { return (int)(m_engine() % (unsigned)count); }
    bool Chance(double p) { return Between(0, 1) < p; }

private:
    std::mt19937 m_engine;
};

// To the millimetre, as the pages hold lengths and depths.
double Mm(double metres) { return std::round(metres * 1000) / 1000; }

// The liner plates the figure tests' catalogue gets: every thickness a section may show.
const double kPlateThicknesses[] = {1.6, 2.0, 2.7, 3.2, 4.0, 4.5, 5.3, 6.0, 7.0};
const int kPlates = (int)(sizeof kPlateThicknesses / sizeof kPlateThicknesses[0]);

std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Describe(unsigned seed)
{
    const DesignConditions& dc = g_DesignConditions;
    static const char* const shapes[] = {"circular", "oval", "rectangular"};
    std::string d = "seed " + std::to_string(seed) + ": " + shapes[std::clamp(g_ShaftShape, 0, 2)] +
                    Format(" B %.3f", dc.shortSide) + Format(" L %.3f", dc.longSide) + Format(" Ht %.3f", dc.topDepth) +
                    Format(" H %.3f", dc.shaftDepth) + " sections";
    for (int i = 0; i < g_OuterFrameCount; ++i) {
        const OuterFrame& f = g_OuterFrames[i];
        d += Format(" [%.3f", f.zBottom) + Format(" t%.1f", g_LinerPlates[f.linerPlate].thickness);
        if (f.ringSection != -1) d += " ring" + std::to_string(f.ringSection) + Format("@%.1f", f.ringPitch);
        d += "]";
    }
    if (g_ShaftShape != ShaftShape::Circular) {
        d += " beams " + std::to_string(g_VerticalBeamsPerSide);
        if (g_ShaftShape == ShaftShape::Rectangular && g_VerticalBeamsPerSide > 0)
            d += Format(" d %.3f", g_VerticalBeamSpacing);
    }
    if (g_VerticalBeamsPerSide > 0) {
        d += " wales " + std::to_string(g_NoWales ? 0 : 1) + " struts " + std::to_string(g_StrutsInPlan) +
             Format(" e %.3f", g_StrutEccentricity);
        for (int i = 0; i + 2 < g_StrutsInPlan; ++i) d += Format(" s%.3f", g_StrutSpacings[i]);
        d += " rows";
        for (int i = 0; i < g_StrutDepthCount; ++i)
            d += Format(g_StrutDepths[i].kind == SupportKind::LevellingConcrete ? " c%.3f" : " %.3f", g_StrutDepths[i].depth);
    }
    if (g_ShaftShape == ShaftShape::Rectangular && g_VerticalBeamsPerSide == 0 && g_HasReinforcementRings) {
        d += " joints " + std::to_string(g_JointCount) + " long";
        for (int i = 0; i < (g_JointCount == 4 ? 2 : 4); ++i) d += Format(" %.1f", g_JointPositionsLong[i]);
        d += " short";
        for (int i = 0; i < (g_JointCount == 8 ? 4 : 2); ++i) d += Format(" %.1f", g_JointPositionsShort[i]);
    }
    return d;
}

// The plan: B, L (an oval's straight part or none, a rectangle's long side), the shaft's top.
void DrawPlanAndTop(Draw& draw)
{
    const int shape = draw.Below(3);
    const double B = Mm(draw.Chance(0.9) ? draw.Spread(1.0, 30.0) : draw.Between(30.0, 99.999));
    double L = B;
    if (shape == ShaftShape::Oval && !draw.Chance(0.1)) L = Mm(B + draw.Spread(0.01, 80.0));
    if (shape == ShaftShape::Rectangular) L = Mm(B * draw.Spread(1.0, 8.0));
    const double pick = draw.Between(0, 1);
    const double top = pick < 0.3 ? 0.0 : pick < 0.6 ? draw.Between(0.001, 5.0) : pick < 0.7 ? draw.Between(5.0, 30.0)
                                                                                           : -draw.Between(0.001, 9.999);
    SetShaft(shape, B, std::min(L, 99.999), 0.0, Mm(top));
}

// One to ten sections, their lengths long and short (0.3-1 m), plates, and rings or none; the
// last ends at the shaft's bottom, which sets H.
void DrawSections(Draw& draw, double shortestSection)
{
    const int count = 1 + draw.Below(kMaxOuterFrames);
    const int rings = draw.Below(3);  // none, every section, some
    const bool samePlate = draw.Chance(0.3);
    const int plate = draw.Below(kPlates);
    const double shortShare = draw.Between(0, 0.8);
    double bottom = g_DesignConditions.topDepth;
    g_OuterFrameCount = 0;
    for (int i = 0; i < count; ++i) {
        const bool ring = rings == 1 || (rings == 2 && draw.Chance(0.5));
        const bool isShort = draw.Chance(shortShare);
        double pitch = 0, length;
        if (ring) {
            // A ringed section above the last spans whole pitches; the pitch is a list step.
            pitch = isShort ? 0.5 : 0.5 * (1 + draw.Below(draw.Chance(0.7) ? 2 : 8));
            length = isShort ? 0.5 * (1 + draw.Below(2)) : pitch * (1 + draw.Below(std::max(1, (int)(12 / pitch))));
            if (i == count - 1) length = isShort ? draw.Between(0.3, 1.0) : draw.Between(1.0, 15.0);
        } else {
            length = isShort ? draw.Between(0.3, 1.0) : draw.Between(1.0, 15.0);
        }
        if (length < shortestSection) length = draw.Between(shortestSection, std::max(15.0, shortestSection));
        bottom = Mm(bottom + length);
        AddFrame(samePlate ? plate : draw.Below(kPlates), ring ? draw.Below(2) : -1, pitch, bottom);
    }
    g_DesignConditions.shaftDepth = Mm(bottom - g_DesignConditions.topDepth);
    DeriveOuterFrameTops(g_ProjectModel);
    SettleRingsAndWales(g_ProjectModel);
    g_HasReinforcementRings = std::any_of(g_OuterFrames, g_OuterFrames + count,
                                          [](const OuterFrame& f) { return f.ringSection != -1; });
}

// Vertical beams, the strut levels and the struts in plan of a shaft on beams.
void DrawBeamsAndStruts(Draw& draw)
{
    const DesignConditions& dc = g_DesignConditions;
    const int shape = g_ShaftShape;
    g_VerticalBeamsPerSide = shape == ShaftShape::Oval ? (draw.Chance(0.4) ? 0 : 2 + draw.Below(13))
                             : shape == ShaftShape::Rectangular ? draw.Below(3)
                                                                : 0;
    g_VerticalBeamSpacing = 0;
    if (shape == ShaftShape::Rectangular && g_VerticalBeamsPerSide > 0)
        g_VerticalBeamSpacing = Mm(draw.Between(0.001, dc.longSide / 2));
    // The strut depths: supports between the shaft's top and bottom, in order, the levelling
    // concrete at the bottom or none; one excavation step installs every row.
    const double top = dc.topDepth, bottom = top + dc.shaftDepth;
    const int rows = 1 + draw.Below(draw.Chance(0.7) ? 4 : 12);
    const bool concrete = draw.Chance(0.5);
    std::vector<double> depths;
    for (int i = 0; i < rows; ++i) depths.push_back(Mm(draw.Between(top, bottom)));
    std::sort(depths.begin(), depths.end());
    if (concrete) depths.back() = Mm(bottom);
    g_StrutDepthCount = rows;
    for (int i = 0; i < rows; ++i)
        g_StrutDepths[i] = StrutDepth{depths[i], concrete && i == rows - 1 ? SupportKind::LevellingConcrete : SupportKind::Strut};
    g_LevellingConcrete[0] = concrete ? 100 * (1 + draw.Below(5)) : 0;
    RebuildStrutLevels(g_ProjectModel);
    for (int i = 0; i < g_StrutLevelCount; ++i) {
        WaleStrutLevel& level = g_StrutLevels[i];
        level.waleSection = draw.Below(2);
        level.strutSection = draw.Below(2);
        level.waleCount = 1 + draw.Below(kMaxMemberStack);
        level.strutCount = 1 + draw.Below(level.waleCount);
    }
    g_ConstructionStepCount = 1;
    g_ConstructionSteps[0].excavationDepth = bottom;
    g_ConstructionSteps[0].name = "1";
    for (int k = 0; k < rows; ++k) g_ConstructionSteps[0].installed[k] = 1;
    g_VerticalBeamResults[0].hasTopOverhang = draw.Chance(0.5) ? 1 : 0;
    // Wales (always with more than two beams a side), the struts in plan and their spacings,
    // which add up to the wale's length.
    g_NoWales = g_VerticalBeamsPerSide > 2 ? 0 : draw.Below(2);
    g_StrutsInPlan = 2 + draw.Below(4);
    g_StrutEccentricity = draw.Chance(0.5) ? 0.0 : Mm(draw.Between(-0.5, 1.0));
    const double total = StrutSpacingTotal(g_ProjectModel, g_ProjectModel.verticalBeamLayout, g_StrutEccentricity);
    double left = total;
    for (int i = 0; i + 1 < g_StrutsInPlan - 1; ++i) {
        const double share = Mm(left * draw.Between(0.1, 0.9) / (g_StrutsInPlan - 2 - i));
        g_StrutSpacings[i] = share;
        left -= share;
    }
    g_StrutSpacings[g_StrutsInPlan - 2] = Mm(left);
}

// A rectangle's joints with rings and no beams: 4, 6 or 8, each inside its side.
void DrawJoints(Draw& draw)
{
    const DesignConditions& dc = g_DesignConditions;
    g_JointCount = 4 + 2 * draw.Below(3);
    for (int i = 0; i < kJointPositionSlots; ++i) {
        g_JointPositionsLong[i] = std::round(draw.Between(1.0, dc.longSide * 1000 / 2) * 10) / 10;
        g_JointPositionsShort[i] = std::round(draw.Between(1.0, dc.shortSide * 1000 / 2) * 10) / 10;
    }
}

bool WithinLimits(const RandomShaftLimits& limits)
{
    const DesignConditions& dc = g_DesignConditions;
    if (dc.shortSide < limits.leastWidth) return false;
    if (limits.depthOfWidth > 0 && dc.shaftDepth * limits.depthOfWidth < std::max(dc.shortSide, dc.longSide))
        return false;
    if (dc.topDepth != 0 && std::fabs(dc.topDepth) < limits.topOffGround) return false;
    if (limits.sectionsOfDepth <= 0) return true;
    for (int i = 0; i < g_OuterFrameCount; ++i)
        if (g_OuterFrames[i].length * limits.sectionsOfDepth < g_DesignConditions.shaftDepth) return false;
    return true;
}

}  // namespace

bool RandomShaftPassesThePages()
{
    const ProjectModel& m = g_ProjectModel;
    if (!DesignConditionsPass(m) || !OuterFramePasses(m) || !StrutDepthsPass(m)) return false;
    if (m.shaftShape == ShaftShape::Rectangular && m.verticalBeamsPerSide == 0 && m.hasReinforcementRings &&
        !JointPositionsPass(m))
        return false;
    return m.verticalBeamsPerSide == 0 || WalesPass(m);
}

RandomShaft SetRandomShaft(unsigned seed, const RandomShaftLimits& limits)
{
    Draw draw(seed);
    for (int tries = 0;; ++tries) {
        if (tries == 10000) {
            std::fprintf(stderr, "seed %u: no shaft the pages accept in %d draws\n", seed, tries);
            std::abort();
        }
        ResetModel();
        g_LinerPlateCount = kPlates;
        for (int i = 0; i < kPlates; ++i) g_LinerPlates[i] = LinerPlate{kPlateThicknesses[i], 17.0, 10.0, 20.0, 1.0};
        testing_support::SetDesignValues(10.0, 140.0, 140.0, 80.0, 2.0);
        DrawPlanAndTop(draw);
        DrawSections(draw, limits.shortestSection);
        DrawBeamsAndStruts(draw);
        if (g_ShaftShape == ShaftShape::Rectangular && g_VerticalBeamsPerSide == 0 && g_HasReinforcementRings)
            DrawJoints(draw);
        if (RandomShaftPassesThePages() && WithinLimits(limits)) break;
    }
    return RandomShaft{seed, Describe(seed)};
}

}  // namespace figure_testing
