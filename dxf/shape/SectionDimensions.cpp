// The vertical dimension chains on the right of a section: the shaft depth, the pitch of the
// reinforcement rings with their members (only with rings), and the liner-plate thicknesses.
#include <algorithm>
#include <cmath>

#include "dxf/shape/ShapeFigure.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"

namespace {

double Whole(double x)
{
    return RoundPow10(x, 0, RoundHalfUp);
}

double Up500(double x)
{
    return RoundUpToStep(x, 5, 2);
}

}  // namespace

// which picks the section: 0 measures from the right end of section 1-1 (its shaft length), any
// other value from the right side of section 2-2 (its shaft width). Both take their top y from
// section 1-1. Depths below are in the units of h and run downward from top.
void CShapeFigure::DrawSectionDimensions(int which)
{
    // u turns paper distances into drawing units, so 10 * u keeps the same gap on the sheet at any
    // scale.
    const double u = m_dScale * m_dTextScale;
    const double top = m_ptSection11.y;
    const double h = m_dShaftDepth;
    const double ht = g_DesignConditions.topDepth;
    const double edge = which == 0 ? m_ptSection11.x + m_dShaftLength : m_ptSection22.x + m_dShaftWidth;
    const double x0 = edge + 10 * u;
    const double x1 = x0 + m_dDimSpace;
    const bool rings = g_HasReinforcementRings != 0;
    // Chains from the outside in: x1 holds the depth, x2 the ring pitches 20 u inside it, and x3
    // the plate thicknesses 15 u inside x2. Without rings x3 sits 15 u inside x1, so no gap is
    // left for a pitch chain. x0 is where every extension line starts.
    const double x2 = x1 - 20 * u;
    const double x3 = rings ? x2 - 15 * u : x1 - 15 * u;
    // Clamped so a bad count never indexes past the end of g_OuterFrames.
    const int frameCount = std::clamp(g_OuterFrameCount, 0, kMaxOuterFrames);
    const double ringHeight = m_nRingHeight;

    auto text = [&](double x, double depth, const CString& value) {
        Text(ShapeRole::Label, Point2D(x, top - depth), 1, value, m_dTextHeight, 90);
    };
    auto value = [&](double x, double depth, double number) {
        CString s;
        s.Format("%.0lf", number);
        text(x - m_dTextGap, depth, s);
    };
    auto boundary = [&](double x, double depth) {
        Line(ShapeRole::Dimension, Point2D(x0, top - depth), Point2D(x, top - depth));
        Arrow(Point2D(x, top - depth), 90);
        Arrow(Point2D(x, top - depth), 270);
    };
    auto chainLine = [&](double x) { Line(ShapeRole::Dimension, Point2D(x, top), Point2D(x, top - h)); };
    // Depth of frame i's bottom below the shaft top: its elevation less topDepth, scaled by 1000
    // to the units of h.
    auto bottomOf = [&](int i) { return (g_OuterFrames[i].zBottom - ht) * 1000.0; };

    // 1. Depth.
    chainLine(x1);
    CString s;
    if (rings) {
        // With rings the lining length follows in parentheses, to two decimals.
        s.Format("%.0lf(%.2lf)", h, GetLiningLength());
    } else {
        s.Format("%.0lf", h);
    }
    text(x1 - m_dTextGap, h / 2, s);
    Arrow(Point2D(x1, top), 270);
    Line(ShapeRole::Dimension, Point2D(x0, top), Point2D(x1, top));
    Arrow(Point2D(x1, top - h), 90);
    Line(ShapeRole::Dimension, Point2D(x0, top - h), Point2D(x1, top - h));

    if (rings && frameCount > 0) {
        // 3. Ring pitches, in runs of equal member and pitch.
        chainLine(x2);
        Arrow(Point2D(x2, top), 270);
        Arrow(Point2D(x2, top - h), 90);
        const double outer = x2 - m_dTextGap - m_dDimOffset;
        double run = 0.0;
        for (int i = 0; i < frameCount; ++i) {
            const OuterFrame& row = g_OuterFrames[i];
            run += row.length * 1000.0;
            const double pitch = row.ringPitch * 1000.0;
            if (i < frameCount - 1) {
                const OuterFrame& next = g_OuterFrames[i + 1];
                // A frame with the same ring member and pitch as the next one only adds to the
                // run; the run is written when the member or the pitch changes.
                if (next.ringSection == row.ringSection && IsEqualTol(row.ringPitch, next.ringPitch)) continue;
                const double b = bottomOf(i);
                // Counts the pitches in the run from rounded values, and gives 0 when the pitch
                // rounds to 0 so nothing divides by zero. For example, a run of 4500 with pitch
                // 1500 gives 3, the label 1500@3 and the value 4500.
                const int n = Whole(pitch) == 0 ? 0 : static_cast<int>(std::floor(Whole(run) / Whole(pitch)));
                // A run without a ring member (-1), or holding a single pitch, shows only its
                // length.
                if (row.ringSection == -1 || n == 1) {
                    value(x2, b - run / 2, run);
                } else {
                    s.Format("%.0lf@%d", pitch, n);
                    text(outer, b - run / 2, s);
                    value(x2, b - run / 2, run);
                }
                boundary(x2, b);
                run = 0.0;
                continue;
            }
            // The last run ends at the shaft bottom: a pitched part and perhaps a remainder.
            const double z = bottomOf(i);
            const int ringCount = static_cast<int>(m_Rings.size());
            double q = ringHeight;
            // q starts at one ring height and adds one for each memberless ring, walking back from
            // the second-last. If rings N-2 and N-3 have no member and ring N-4 has one, q is 3
            // ring heights.
            for (int k = ringCount - 2; k >= 0 && !m_Rings[k].HasMember(); --k) q += ringHeight;
            // p is the pitch, but never more than the run. Both p and r pass through Up500 before
            // the cases below compare them.
            double p = Up500(std::min(pitch, run));
            double r = Up500(run);
            int n = 0;
            double b = z;
            bool remainder = true;
            // A pitch at or below kNoPitchMagnitude is drawn as one span over the whole rounded
            // run, with no remainder.
            if (p <= kNoPitchMagnitude) {
                n = 1;
                p = r;
                remainder = false;
            } else if (g_LevellingConcreteMode == 1) {
                n = static_cast<int>(std::floor(Whole(r) / Whole(p))) - (IsEqualTol(q, p) ? 1 : 0);
                b = z - q + m_dDepthExcess;
            } else if (IsEqualTol(q, p) && IsEqualTol(m_dDrawDepth * 1000.0, h)) {
                n = static_cast<int>(Whole(r)) / static_cast<int>(Whole(p));
                remainder = false;
            } else if (static_cast<long>(Whole(r)) % static_cast<long>(Whole(p)) == 0) {
                n = static_cast<int>(Whole(r)) / static_cast<int>(Whole(p)) - 1;
                b = z - (p - m_dDepthExcess);
            } else {
                n = static_cast<int>(Whole(r)) / static_cast<int>(Whole(p));
                b = z - q + m_dDepthExcess;
            }
            // The pitched part spans n * p upward from b; the remainder, when drawn, spans from b
            // down to z.
            const double length = n * p;
            if (n >= 1) {
                if (n == 1) {
                    value(x2, b - length / 2, p);
                } else {
                    s.Format("%.0lf@%.0lf", p, static_cast<double>(n));
                    text(outer, b - length / 2, s);
                    value(x2, b - length / 2, length);
                }
                Line(ShapeRole::Dimension, Point2D(x0, top - b), Point2D(x2, top - b));
            }
            if (remainder) {
                Arrow(Point2D(x2, top - b), 90);
                Arrow(Point2D(x2, top - b), 270);
                value(x2, (z + b) / 2, z - b);
            }
        }

        // 4. Ring members beside the pitch chain, in runs of equal member.
        run = 0.0;
        for (int i = 0; i < frameCount; ++i) {
            const OuterFrame& row = g_OuterFrames[i];
            run += row.length * 1000.0;
            const bool last = i == frameCount - 1;
            // Members are grouped by ring member only, so a run here can cover several pitch runs
            // above.
            if (!last && g_OuterFrames[i + 1].ringSection == row.ringSection) continue;
            const double b = bottomOf(i);
            // A frame with no member gets no label but still closes its run.
            if (const SteelSection* member = SteelSectionAt(row.ringSection)) {
                s.Format("%.0lf×%.0lf", member->height, member->width);
                text(x2 + 2 * m_dDimOffset, b - run / 2, s);
                text(x2 + m_dDimOffset, b - run / 2, TrimmedName(*member));
            }
            // The last group ends at the shaft bottom, so only inner group ends get a tick: a line
            // out past the labels and a short upright stroke at its end.
            if (!last) {
                const double xe = x2 + 2 * m_dDimOffset + m_dTextGap;
                Line(ShapeRole::Dimension, Point2D(x2, top - b), Point2D(xe, top - b));
                Line(ShapeRole::Dimension, Point2D(xe, top - b - m_dTextGap), Point2D(xe, top - b + m_dTextGap));
                run = 0.0;
            }
        }
    }

    // 5. Plate thicknesses, in runs of equal thickness.
    chainLine(x3);
    Arrow(Point2D(x3, top), 270);
    const int count = static_cast<int>(m_Rings.size());
    // Ring 0 is left out, and ring k covers the depths from (k-1) to k ring heights. With only two
    // rings the loop never runs and the chain carries no values.
    if (count >= 2) {
        double t = m_Rings[1].plateThickness;
        double runTop = 0.0;
        for (int k = 2; k < count; ++k) {
            const double tk = m_Rings[k].plateThickness;
            const bool last = k == count - 1;
            const bool differs = !IsEqualTol(tk, t);
            // A ring continues the run while its thickness matches; the run is written at a change
            // or at the last ring.
            if (!differs && !last) continue;
            int j = k - 1;
            double cut = 0.0;
            // When the last ring has the same thickness, the run reaches that ring's bottom,
            // shortened by m_dDepthExcess.
            if (last && !differs) {
                j = k;
                cut = m_dDepthExcess;
            }
            // When the last ring has another thickness, it gets its own span of one ring height
            // less m_dDepthExcess, and the run before it ends at (k-1) ring heights. For example,
            // with rings 1 to 3 of 3.2, 3.2 and 4.5, the 4.5 span covers 2 to 3 ring heights and
            // the 3.2 run covers 0 to 2.
            if (last && differs) {
                const double middle = k * ringHeight - ringHeight / 2;
                value(x3, middle, ringHeight - m_dDepthExcess);
                s.Format("t=%.1lf", tk);
                text(x3 + m_dDimOffset, middle, s);
                boundary(x3, j * ringHeight);
            }
            const double end = j * ringHeight;
            value(x3, (end + runTop - cut) / 2, end - runTop - cut);
            s.Format("t=%.1lf", t);
            text(x3 + m_dDimOffset, (end + runTop - cut) / 2, s);
            t = tk;
            // No boundary is drawn after the last run, because the bottom arrow closes the chain.
            if (!last) boundary(x3, end);
            runTop = end;
        }
    }
    Arrow(Point2D(x3, top - h), 90);
}
