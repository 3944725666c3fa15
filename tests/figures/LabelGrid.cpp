#include "tests/figures/LabelGrid.h"

#include <algorithm>

#include "calc/Enums.h"
#include "tests/figures/FigureTesting.h"

namespace figure_testing {

namespace {

struct Shape {
    int shape;
    double B, L, H;
    int beams;
};

std::string Describe(const Shape& s, int rings, int joints, const CRect& pane)
{
    return "shape " + std::to_string(s.shape) + " B " + std::to_string(s.B) + " L " + std::to_string(s.L) + " H " +
           std::to_string(s.H) + " beams " + std::to_string(s.beams) + " rings " + std::to_string(rings) + " joints " +
           std::to_string(joints) + " pane " + std::to_string(pane.Width()) + "x" + std::to_string(pane.Height());
}

}  // namespace

void ForEachLabelGridCase(const std::function<void(const std::string&, const CRect&)>& check, int part, int parts)
{
    int index = 0;
    const Shape shapes[] = {
        {ShaftShape::Circular, 1.0, 1.0, 3.0, 0},    {ShaftShape::Circular, 8.0, 8.0, 40.0, 0},
        {ShaftShape::Oval, 2.0, 3.0, 6.0, 2},        {ShaftShape::Oval, 3.0, 6.0, 10.0, 5},
        {ShaftShape::Oval, 5.0, 20.0, 30.0, 14},     {ShaftShape::Oval, 3.0, 80.0, 12.0, 2},
        {ShaftShape::Rectangular, 1.0, 1.36, 4.0, 0},
        {ShaftShape::Rectangular, 3.0, 6.0, 10.0, 1}, {ShaftShape::Rectangular, 3.0, 6.0, 10.0, 2},
        {ShaftShape::Rectangular, 6.0, 12.0, 30.0, 0},
    };
    // A narrow pane, the program's own at its first window (640x480), at 800x600 and maximized
    // at 1280x1000, and a large square one.
    const CRect panes[] = {CRect(0, 0, 420, 640), CRect(0, 0, 476, 410), CRect(0, 0, 636, 512),
                           CRect(0, 0, 1116, 912), CRect(0, 0, 900, 900)};
    for (const Shape& s : shapes) {
        for (int rings : {0, 1}) {
            for (int joints : {4, 6, 8}) {
                // Joints only matter to a rectangle with rings and no beams.
                if (joints != 8 && !(s.shape == ShaftShape::Rectangular && rings && s.beams == 0)) continue;
                for (const CRect& pane : panes) {
                    // The shaft's top below the ground, at it, and standing above it.
                    for (double top : {1.0, 0.0, -1.0}) {
                        SetShaftWithEveryPart(s.shape, s.beams);
                        SetShaft(s.shape, s.B, s.L, s.H, top);
                        g_OuterFrameCount = 0;
                        AddFrame(0, rings ? 0 : -1, 1.0, top + s.H / 2);
                        AddFrame(0, rings ? 1 : -1, 0.5, top + s.H);
                        g_VerticalBeamSpacing = std::min(1.0, s.L / 4);
                        g_StrutSpacings[0] = g_StrutSpacings[1] = (s.L - s.B) / 3;
                        const double below = std::max(top, 0.0);
                        g_StrutDepths[0].depth = g_StrutLevels[0].depth = below + s.H / 10;
                        g_StrutDepths[1].depth = g_StrutLevels[1].depth = below + s.H / 2;
                        g_StrutDepths[2].depth = top + s.H;
                        g_JointCount = joints;
                        // Joints near the corners, a quarter of the short side from them, and far along
                        // both sides (a small shaft's 1000 of 1360 mm and 750 of 1000 mm).
                        for (double along : {0.125, joints == 4 ? 0.74 : 0.35}) {
                            for (int i = 0; i < 4; ++i) {
                                g_JointPositionsLong[i] = s.L * 1000 * along + 10 * i;
                                g_JointPositionsShort[i] = s.B * 1000 * (joints == 4 && along > 0.5 ? 0.75 : 0.25);
                            }
                            if (index++ % parts != part) continue;
                            check(Describe(s, rings, joints, pane) + " top " + std::to_string(top) + " along " +
                                      std::to_string(along), pane);
                        }
                    }
                }
            }
        }
    }
}

}  // namespace figure_testing
