// The bracing of a shaft with vertical beams in its full sections: vertical beams along the
// walls, at each strut level a wale block (oval shafts with wales) and the struts. Section 1-1
// also gives the quantity tally the wale and strut length of every level.
//
// A member not chosen yet (catalogue index -1) is left out of the drawing; its sizes count as
// zero where they place other members.
#include <algorithm>
#include <cmath>

#include "dxf/shape/ShapeFigure.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "model/Tolerance.h"

namespace {

// Section sizes as the drawing uses them: H is the height, B the width, t1 the web thickness and
// t2 the flange thickness.
struct Size {
    double H = 0.0, B = 0.0, t1 = 0.0, t2 = 0.0;
};

Size SizeOf(const SteelSection* section)
{
    if (!section) return Size();
    return Size{section->height, section->width, section->webThickness, section->flangeThickness};
}

}  // namespace

namespace {

// The vertical-beam label: a leader from the shaft top up to 10 paper mm above the ground,
// the name on its horizontal and the size below it.
void DrawBeamLeaderLabel(CShapeFigure& f, const SteelSection& beam, double xv)
{
    const double u = f.m_dScale * f.m_dTextScale;
    const double y0 = f.m_ptSection11.y;
    // The ground is m_dTopDepth above the top of section 1-1, which this label uses even when
    // called for section 2-2.
    const double yl = y0 + f.m_dTopDepth + 10 * u;
    f.Arrow(Point2D(xv, y0), 90);
    f.Line(ShapeRole::Dimension, Point2D(xv, y0), Point2D(xv, yl));
    f.Line(ShapeRole::Dimension, Point2D(xv, yl), Point2D(xv + 70 * u, yl));
    CString s;
    s.Format("H-%.0lf×%.0lf×%.1lf×%.1lf", beam.height, beam.width, beam.webThickness, beam.flangeThickness);
    f.Text(ShapeRole::Label, Point2D(xv, yl - f.m_dDimOffset), 0, s, f.m_dTextHeight);
    s.Format(" %s", static_cast<LPCTSTR>("縦梁:" + TrimmedName(beam)));
    f.Text(ShapeRole::Label, Point2D(xv, yl), 0, s, f.m_dTextHeight);
}

// Half the height of a level's block and the y of its centre.
void LevelBlock(const CShapeFigure& f, int i, int levelCount, bool wales, double& hb, double& yc)
{
    const WaleStrutLevel& row = g_StrutLevels[i];
    const Size st = SizeOf(SteelSectionAt(row.strutSection));
    const Size wl = wales ? SizeOf(SteelSectionAt(row.waleSection)) : Size();
    const double y0 = f.m_ptSection11.y;
    const double hp = g_DesignConditions.shaftDepth, htp = g_DesignConditions.topDepth;
    // hb is half the block: the wale stack (wale count times wale width) when wales are used,
    // otherwise the strut stack (strut count times strut width).
    hb = wales ? row.waleCount * wl.B / 2 : row.strutCount * st.B / 2;
    // A first level at the shaft top hangs below the top, and a last level at the shaft bottom
    // stands on the bottom. For example, two wales 300 wide at the top give hb 300 and a centre
    // 300 below the top.
    if (i == 0 && IsEqualTol(row.depth - htp, 0.0)) {
        yc = y0 - hb;
    } else if (i == levelCount - 1 && IsEqualTol(row.depth - htp, hp)) {
        yc = y0 - hp * 1000.0 + hb;
    } else {
        yc = y0 - (row.depth - htp) * 1000.0;
    }
}

double RingAllowance(const CShapeFigure& f)
{
    // The allowance is twice the wall's inner offset. With reinforcement rings, the widest ring
    // member's B replaces it when that is wider.
    double c = 2 * f.m_dWallInnerOffset;
    if (g_HasReinforcementRings == 1) {
        for (const LiningRing& ring : f.m_Rings) {
            if (ring.HasMember()) c = std::max(c, ring.B);
        }
    }
    return c;
}

}  // namespace

void CShapeFigure::DrawSection11Members()
{
    // Clamped to 14, the size of pos.
    const int n = std::clamp(g_VerticalBeamsPerSide, 0, 14);
    if (n == 0) return;
    const double u = m_dScale * m_dTextScale;
    const double x0 = m_ptSection11.x, y0 = m_ptSection11.y;
    const double a = m_dShaftWidth, l = m_dShaftLength, h = m_dShaftDepth;
    const bool oval = g_ShaftShape == ShaftShape::Oval;
    const bool wales = WalesUsed();
    const double dv = g_VerticalBeamSpacing * 1000.0, e = g_StrutEccentricity * 1000.0;
    double pos[14];
    // pos holds the beam offsets. They are measured from the shaft centre for oval shafts; the
    // beam lines of a rectangular shaft use only pos[0].
    GetVerticalBeamPositions(pos);
    const SteelSection* beam = SteelSectionAt(g_VerticalBeamSection);
    const Size vb = SizeOf(beam);

    std::vector<double> beamX;
    // Oval shafts get n beams about the centre. Rectangular shafts get one beam dv in from the
    // left end and, when n is 2, one dv in from the right end, both shifted by pos[0].
    if (oval) {
        for (int j = 0; j < n; ++j) beamX.push_back(x0 + a / 2 + pos[j]);
    } else {
        beamX.push_back(x0 + dv + pos[0]);
        if (n == 2) beamX.push_back(x0 + l - dv + pos[0]);
    }

    if (oval) {  // the rectangular plan draws the beam centre lines of this section
        for (double xj : beamX) CentreLine(Point2D(xj, y0 + 2 * u), Point2D(xj, y0 - h - 2 * u));
    }

    // A4 writes the size and name above the centre-plus-pos[0] beam without a leader. A1 uses the
    // leader label at the centre (oval) or at the first beam line.
    if (beam) {
        if (m_nSheet == 2) {
            const double xa = x0 + a / 2 + pos[0];
            CString s;
            s.Format(" %.0lf×%.0lf", beam->height, beam->width);
            Text(ShapeRole::Label, Point2D(xa, y0 + m_dTextGap), 0, s, m_dTextHeight);
            s.Format(" %s", static_cast<LPCTSTR>("縦梁:" + TrimmedName(*beam)));
            Text(ShapeRole::Label, Point2D(xa, y0 + m_dTextGap + m_dDimOffset), 0, s, m_dTextHeight);
        } else {
            DrawBeamLeaderLabel(*this, *beam, oval ? x0 + a / 2 : x0 + dv);
        }
    }

    const double c = RingAllowance(*this);
    const int levels = std::clamp(g_StrutLevelCount, 0, kMaxWaleStrutLevels);
    // One more strut than there are spacings, since strut p adds spacing p - 1.
    const int strutsInPlan = std::clamp(g_StrutsInPlan, 0, kMaxStrutSpacings + 1);
    double prev = y0;
    for (int i = 0; i < levels; ++i) {
        const WaleStrutLevel& row = g_StrutLevels[i];
        const SteelSection* strut = SteelSectionAt(row.strutSection);
        const Size st = SizeOf(strut);
        const SteelSection* wale = wales ? SteelSectionAt(row.waleSection) : nullptr;
        const Size wl = SizeOf(wale);

        const double hw = std::max(st.B, vb.B) / 2;
        double xl, xr;
        // With eccentricity, the wale reaches past the outer beams by half a strut width plus e;
        // without it, by half the wider of strut and beam. For example, pos from -1000 to 1000,
        // strut 300, beam 200 and e 0 give hw 150 and a wale 2300 long.
        if (e > 0) {
            xl = x0 + a / 2 + pos[0] - st.B / 2 - e;
            xr = x0 + a / 2 + pos[n - 1] + st.B / 2 + e;
        } else {
            xl = x0 + a / 2 + pos[0] - hw;
            xr = x0 + a / 2 + pos[n - 1] + hw;
        }
        // The tally keeps these lengths per level even when no wale is drawn. The strut length is
        // the width less the allowance and two beam heights, and with wales also less two wale
        // heights.
        g_TallyWaleLengths[i] = std::fabs(xr - xl);
        g_TallyStrutLengths[i] = wales ? a - c - 2 * vb.H - 2 * wl.H : a - c - 2 * vb.H;

        double hb, yc;
        LevelBlock(*this, i, levels, wales, hb, yc);
        if (i == 0) prev = y0;

        // With wales, the beams are drawn in pieces between blocks. Each piece runs from prev, the
        // bottom of the last block or the shaft top, down to this block's top. It is drawn only
        // when the block starts below the top and not right at prev.
        if (wales) {
            if (!IsEqualTol(yc + hb, prev) && beam) {
                for (double xj : beamX) {
                    if (yc + hb < y0) {
                        Line(ShapeRole::Outline, Point2D(xj - vb.B / 2, prev), Point2D(xj - vb.B / 2, yc + hb));
                        Line(ShapeRole::Outline, Point2D(xj + vb.B / 2, prev), Point2D(xj + vb.B / 2, yc + hb));
                    }
                }
            }
            if (wale) {
                Line(ShapeRole::Outline, Point2D(xl, yc + hb), Point2D(xr, yc + hb));
                Line(ShapeRole::Outline, Point2D(xl, yc + hb), Point2D(xl, yc - hb));
                Line(ShapeRole::Outline, Point2D(xr, yc + hb), Point2D(xr, yc - hb));
                // Wales stack downward by their width from the block top. After the loop, prev is
                // the block's bottom, yc - hb, where the next beam piece starts.
                for (int m = 1; m <= row.waleCount; ++m) {
                    prev = yc + hb - m * wl.B;
                    Line(ShapeRole::Outline, Point2D(xl, prev), Point2D(xr, prev));
                }
            }
        }
        // The strut loop below reads this spacing for the second strut's offset.
        if (oval && g_NoWales != 0) {
            // The first two struts stand on the first two beam lines; for this drawing only.
            m_dStrutSpacings[0] = g_VerticalBeamSpacing - 2 * pos[0] / 1000.0;
        }

        if (!strut) continue;
        // Struts stack by their height, centred on the level's centre yc.
        const double hs = row.strutCount * st.H / 2;
        for (int k = 0; k < row.strutCount; ++k) {
            const double yk = yc + hs - (k + 0.5) * st.H;
            double offset = 0.0;
            const int count = oval ? strutsInPlan : n;
            // Offsets add up the spacings, given in metres and scaled by 1000: spacings of 2.0 and
            // 2.5 give 0, 2000 and 4500. Each strut is also moved left by the eccentricity e.
            for (int p = 0; p < count; ++p) {
                if (p >= 1) offset += m_dStrutSpacings[p - 1] * 1000.0;
                if (oval) {
                    DrawHSection(x0 + a / 2 + pos[0] - e + offset, yk, st.B, st.H, st.t1, st.t2, 0);
                } else {
                    DrawHSection(x0 + dv + pos[0] - e + offset, yk, st.B, st.H, st.t1, st.t2, 0);
                    if (n == 2) DrawHSection(x0 + l - dv + pos[0] - e + offset, yk, st.B, st.H, st.t1, st.t2, 0);
                }
            }
        }
    }

    if (!beam) return;
    // For oval shafts, the last beam piece runs from prev to the bottom; without wales prev is
    // still the top, so each beam is drawn whole. Rectangular beams always run the full depth.
    if (oval) {
        if (y0 - h < prev) {
            for (double xj : beamX) {
                Line(ShapeRole::Outline, Point2D(xj - vb.B / 2, prev), Point2D(xj - vb.B / 2, y0 - h));
                Line(ShapeRole::Outline, Point2D(xj + vb.B / 2, prev), Point2D(xj + vb.B / 2, y0 - h));
            }
        }
    } else {
        for (double x : beamX) {
            Line(ShapeRole::Outline, Point2D(x - vb.B / 2, y0), Point2D(x - vb.B / 2, y0 - h));
            Line(ShapeRole::Outline, Point2D(x + vb.B / 2, y0), Point2D(x + vb.B / 2, y0 - h));
        }
    }
}

void CShapeFigure::DrawSection22Members()
{
    if (g_VerticalBeamsPerSide == 0) return;
    const double u = m_dScale * m_dTextScale;
    const double x0 = m_ptSection22.x, y0 = m_ptSection22.y;
    const double a = m_dShaftWidth, h = m_dShaftDepth, ci = m_dWallInnerOffset;
    const bool wales = WalesUsed();
    const SteelSection* beam = SteelSectionAt(g_VerticalBeamSection);
    const Size vb = SizeOf(beam);

    // rb is the widest ring member over all outer frames. ra moves the beams in by half of it less
    // the inner offset, or not at all without ring members. For example, ci 100 and rb 300 give ra
    // 50, which puts the left beam's outer face 150 in from the wall.
    double rb = 0.0;
    for (int j = 0; j < std::clamp(g_OuterFrameCount, 0, kMaxOuterFrames); ++j) {
        if (const SteelSection* ring = SteelSectionAt(g_OuterFrames[j].ringSection)) rb = std::max(rb, ring->width);
    }
    const double ra = IsEqualTol(rb, 0.0) ? 0.0 : rb / 2 - ci;
    const double xL1 = x0 + ci + ra, xL2 = xL1 + vb.H, xLc = xL1 + vb.H / 2;
    const double xR1 = x0 + a - ci - ra, xR2 = xR1 - vb.H, xRc = xR1 - vb.H / 2;
    // Only the left beam gets the leader label.
    if (beam) {
        Line(ShapeRole::Outline, Point2D(xL1, y0), Point2D(xL1, y0 - h));
        Line(ShapeRole::Outline, Point2D(xL2, y0), Point2D(xL2, y0 - h));
        CentreLine(Point2D(xLc, y0 + 2 * u), Point2D(xLc, y0 - h - 2 * u));
        Line(ShapeRole::Outline, Point2D(xR1, y0), Point2D(xR1, y0 - h));
        Line(ShapeRole::Outline, Point2D(xR2, y0), Point2D(xR2, y0 - h));
        CentreLine(Point2D(xRc, y0 + 2 * u), Point2D(xRc, y0 - h - 2 * u));
        DrawBeamLeaderLabel(*this, *beam, xLc);
    }

    const double c = RingAllowance(*this);
    // xi and xo are the inner faces of the allowance; wales and struts are placed from these, not
    // from the beam lines above.
    const double xi = x0 + c / 2, xo = x0 + a - c / 2;
    const int levels = std::clamp(g_StrutLevelCount, 0, kMaxWaleStrutLevels);
    for (int i = 0; i < levels; ++i) {
        const WaleStrutLevel& row = g_StrutLevels[i];
        const SteelSection* strut = SteelSectionAt(row.strutSection);
        const Size st = SizeOf(strut);
        const SteelSection* wale = wales ? SteelSectionAt(row.waleSection) : nullptr;
        const Size wl = SizeOf(wale);
        double hb, yc;
        LevelBlock(*this, i, levels, wales, hb, yc);
        if (wale) {
            const double xwl = xi + vb.H + wl.H / 2, xwr = xo - vb.H - wl.H / 2;
            std::vector<double> heights;
            // Up to three wales stack by their width about yc; any other count leaves heights
            // empty and draws none.
            if (row.waleCount == 1) heights = {yc};
            if (row.waleCount == 2) heights = {yc + wl.B / 2, yc - wl.B / 2};
            if (row.waleCount == 3) heights = {yc + wl.B, yc - wl.B, yc};
            for (double y : heights) {
                DrawHSection(xwl, y, wl.B, wl.H, wl.t1, wl.t2, 90);
                DrawHSection(xwr, y, wl.B, wl.H, wl.t1, wl.t2, 90);
            }
        }
        if (!strut) continue;
        // Here the strut stack uses the strut width. Each strut is a rectangle reaching the wale
        // faces, or the beam faces when there are no wales.
        const double hs = row.strutCount * st.B / 2;
        const double xa = wales ? xi + vb.H + wl.H : xi + vb.H;
        const double xb = wales ? xo - vb.H - wl.H : xo - vb.H;
        for (int k = 0; k < row.strutCount; ++k) {
            const double yk = yc + hs - (k + 0.5) * st.B;
            Line(ShapeRole::Outline, Point2D(xa, yk + st.B / 2), Point2D(xb, yk + st.B / 2));
            Line(ShapeRole::Outline, Point2D(xa, yk + st.B / 2), Point2D(xa, yk - st.B / 2));
            Line(ShapeRole::Outline, Point2D(xb, yk + st.B / 2), Point2D(xb, yk - st.B / 2));
            Line(ShapeRole::Outline, Point2D(xa, yk - st.B / 2), Point2D(xb, yk - st.B / 2));
        }
    }
}
