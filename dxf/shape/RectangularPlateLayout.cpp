// The liner-plate division of a rectangular shaft: every side of a ring cut into straight
// plates of at most 10 pitches between the two corner legs, the corners closed by an L-shaped
// corner plate (types I and IV) or two straight plates and a corner angle (type III), for the
// odd and the even rings with their joints staggered. Fills the plate lists and the seam lists
// and draws the odd ring's joints into the plan too.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dxf/shape/ShapeFigure.h"
#include "framework/core/MessageBox.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"

namespace {

void ReverseIntArray(int* values, int count)
{
    std::reverse(values, values + count);
}

}  // namespace

int CShapeFigure::SplitIntoGroups(int count, int* groups)
{
    // A side shorter than its two corner legs leaves no straight part: no plate, no label.
    if (count <= 0) return 0;
    if (count <= 10) {
        groups[0] = count;
        return 1;
    }
    int n = 0;
    while (count > 14) {
        groups[n++] = 10;
        count -= 10;
    }
    if (count > 10) {
        groups[n++] = count - 5;
        groups[n++] = 5;
    } else {
        groups[n++] = count;
    }
    return n;
}

void CShapeFigure::DrawRectPlateLayout(double xL, double yT, double xR, double yB)
{
    int allowance = 0;
    switch (g_CornerType) {
    case CornerType::TypeI:
    case CornerType::TypeIV: allowance = 66; break;
    case CornerType::TypeIII: allowance = 80; break;
    default:
        AfxMessageBox("ありえません。", MB_OK);
        return;
    }
    const int nL = static_cast<int>(RoundPow10(m_dShaftLength - allowance, 0, RoundHalfUp)) / 157;
    const int nB = static_cast<int>(RoundPow10(m_dShaftWidth - allowance, 0, RoundHalfUp)) / 157;
    int l1, l2, s1, s2;
    const bool swapped = g_CornerHoleChoice != 0;
    if (g_CornerType == CornerType::TypeIII) {
        l1 = g_CornerHoleCounts[2];
        l2 = g_CornerHoleCounts[0];
        s1 = g_CornerHoleCounts[3];
        s2 = g_CornerHoleCounts[1];
    } else {
        const int big = g_CornerType == CornerType::TypeI ? 4 : 5, small = big - 2;
        l1 = big;
        l2 = small;
        s1 = swapped ? small : big;
        s2 = swapped ? big : small;
    }
    const int rL = nL - l1 - l2, rS = nB - s1 - s2;
    std::vector<int> gl(std::max(rL, 0) / 10 + 3), gs(std::max(rS, 0) / 10 + 3);
    const int nGL = SplitIntoGroups(rL, gl.data());
    const int nGS = SplitIntoGroups(rS, gs.data());

    auto append = [](std::vector<PlatePiece>& list, int kind, int size, int times) {
        for (int i = 0; i < times; ++i) list.push_back(PlatePiece{kind, size});
    };
    for (const auto& groups : {std::make_pair(&gl, nGL), std::make_pair(&gs, nGS)}) {
        for (int i = 0; i < groups.second; ++i) {
            append(m_OddRingPieces, 3, (*groups.first)[i], 2);
            append(m_EvenRingPieces, 3, (*groups.first)[i], 2);
        }
    }

    DrawRectLongSidePlates(xL, yT, xR, yB, l1, gl.data(), nGL, l2, 0, 1);
    DrawRectLongSidePlates(xL, yT, xR, yB, l1, gl.data(), nGL, l2, 1, 1);
    ReverseIntArray(gl.data(), nGL);
    DrawRectLongSidePlates(xL, yT, xR, yB, l1, gl.data(), nGL, l2, 0, 0);
    DrawRectLongSidePlates(xL, yT, xR, yB, l1, gl.data(), nGL, l2, 1, 0);
    DrawRectShortSidePlates(xL, yT, xR, yB, s1, gs.data(), nGS, s2, 0, 1);
    DrawRectShortSidePlates(xL, yT, xR, yB, s1, gs.data(), nGS, s2, 1, 1);
    ReverseIntArray(gs.data(), nGS);
    DrawRectShortSidePlates(xL, yT, xR, yB, s1, gs.data(), nGS, s2, 0, 0);
    DrawRectShortSidePlates(xL, yT, xR, yB, s1, gs.data(), nGS, s2, 1, 0);

    if (g_CornerType == CornerType::TypeIII) {
        for (int size : {l1, l2, s1, s2}) {
            append(m_OddRingPieces, 3, size, 2);
            append(m_EvenRingPieces, 3, size, 2);
        }
        append(m_OddRingPieces, 5, 0, 4);
        append(m_EvenRingPieces, 5, 0, 4);
        return;
    }

    // Corner plates, labelled along each corner's diagonal.
    const double u = m_dScale * m_dTextScale, g = m_dTextGap, o = m_dDimOffset;
    const double root2 = std::pow(2, 0.5);
    struct Corner {
        double x, y, sx, sy;   // the corner and the outward direction of its diagonal
        double rotation;
        bool oddFirst;         // the odd ring's plate is L1 + S1 here
        bool legsShortFirst;   // the legs read short side first
    };
    const Corner corners[4] = {
        {xL, yT, -1, 1, 45, true, true},
        {xR, yT, 1, 1, -45, false, false},
        {xL, yB, -1, -1, -45, false, true},
        {xR, yB, 1, -1, 45, true, false},
    };
    CString text;
    for (int k = 0; k < 4; ++k) {
        const Corner& c = corners[k];
        const bool topCorner = k < 2;
        for (int ring = 1; ring >= 0; --ring) {  // odd ring, then even ring
            const double r = ring == 1 ? 15 * u : 30 * u;
            // Arc ends: counter-clockwise from the side chain to the other one.
            Point2D from, to;
            switch (k) {
            case 0: from = Point2D(c.x, c.y + r); to = Point2D(c.x - r, c.y); break;
            case 1: from = Point2D(c.x + r, c.y); to = Point2D(c.x, c.y + r); break;
            case 2: from = Point2D(c.x - r, c.y); to = Point2D(c.x, c.y - r); break;
            default: from = Point2D(c.x, c.y - r); to = Point2D(c.x + r, c.y); break;
            }
            Arc(ShapeRole::Dimension, Point2D(c.x, c.y), from, to);
            const bool big = (ring == 1) == c.oddFirst;
            const int longLeg = big ? l1 : l2, shortLeg = big ? s1 : s2;
            double tPlate, tLegs;
            if (topCorner) {
                tPlate = ring == 1 ? 15 * u - 1.5 * o : 30 * u - o;
                tLegs = ring == 1 ? 15 * u - 2.5 * o : 30 * u - 2 * o;
            } else {
                tPlate = ring == 1 ? 15 * u - 3 * g : 30 * u - 2 * g;
                tLegs = ring == 1 ? 15 * u - 3 * g - o : 30 * u - 2 * g - o;
            }
            tPlate /= root2;
            tLegs /= root2;
            text.Format("LP-%d", longLeg + shortLeg);
            Text(ShapeRole::Label, Point2D(c.x + c.sx * tPlate, c.y + c.sy * tPlate), 1, text, m_dTextHeight, c.rotation);
            if (c.legsShortFirst) {
                text.Format("(%d:%d)", shortLeg, longLeg);
            } else {
                text.Format("(%d:%d)", longLeg, shortLeg);
            }
            Text(ShapeRole::Label, Point2D(c.x + c.sx * tLegs, c.y + c.sy * tLegs), 1, text, m_dTextHeight, c.rotation);
            // The bottom corners carry the same plates as the top ones: counted once.
            if (topCorner) append(ring == 1 ? m_OddRingPieces : m_EvenRingPieces, 4, longLeg + shortLeg, 2);
        }
    }
}

namespace {

// What a side chain needs to know of its side.
struct SideChain {
    bool horizontal;   // long sides run along x
    double start;      // the first plate's joint walk starts here (c inside the start corner)
    double step;       // ±157 along the side
    double startCorner, endCorner;
    double at;         // the chain's line across the side
    double tickEnd;
    double outerFace, innerFace;
    double textAt;     // the label line
};

}  // namespace

void CShapeFigure::DrawRectLongSidePlates(double xL, double yT, double xR, double yB, int firstCount,
                                          const int* groups, int groupCount, int lastCount, int side, int ring)
{
    DrawRectSidePlates(true, xL, yT, xR, yB, firstCount, groups, groupCount, lastCount, side, ring);
}

void CShapeFigure::DrawRectShortSidePlates(double xL, double yT, double xR, double yB, int firstCount,
                                           const int* groups, int groupCount, int lastCount, int side, int ring)
{
    DrawRectSidePlates(false, xL, yT, xR, yB, firstCount, groups, groupCount, lastCount, side, ring);
}

void CShapeFigure::DrawRectSidePlates(bool longSide, double xL, double yT, double xR, double yB, int firstCount,
                                      const int* groups, int groupCount, int lastCount, int side, int ring)
{
    const double u = m_dScale * m_dTextScale, g = m_dTextGap, o = m_dDimOffset;
    const bool typeIII = g_CornerType == CornerType::TypeIII;
    const double c = typeIII ? 40 : 33;
    const double off = ring == 1 ? 15 * u : 30 * u;
    const bool odd = ring == 1;

    SideChain s;
    s.horizontal = longSide;
    if (longSide) {
        // Odd top and even bottom start at the left corner; odd bottom and even top at the right.
        const bool fromLeft = (side == 0) == odd;
        s.startCorner = fromLeft ? xL : xR;
        s.endCorner = fromLeft ? xR : xL;
        s.start = fromLeft ? xL + c : xR - c;
        s.step = fromLeft ? 157 : -157;
        if (side == 0) {
            s.at = yT + off;
            s.tickEnd = s.at - 5 * u;
            s.innerFace = yT - m_dWallInnerOffset;
            s.outerFace = yT + m_dWallOuterOffset;
            s.textAt = s.at - o;
        } else {
            s.at = yB - off;
            s.tickEnd = s.at + 5 * u;
            s.innerFace = yB + m_dWallInnerOffset;
            s.outerFace = yB - m_dWallOuterOffset;
            s.textAt = s.at + g;
        }
    } else {
        // Odd left and even right start at the top corner; odd right and even left at the bottom.
        const bool fromTop = (side == 0) == odd;
        s.startCorner = fromTop ? yT : yB;
        s.endCorner = fromTop ? yB : yT;
        s.start = fromTop ? yT - c : yB + c;
        s.step = fromTop ? -157 : 157;
        if (side == 0) {
            s.at = xL - off;
            s.tickEnd = s.at + 5 * u;
            s.innerFace = xL + m_dWallInnerOffset;
            s.outerFace = xL - m_dWallOuterOffset;
            s.textAt = s.at + o;
        } else {
            s.at = xR + off;
            s.tickEnd = s.at - 5 * u;
            s.innerFace = xR - m_dWallInnerOffset;
            s.outerFace = xR + m_dWallOuterOffset;
            s.textAt = s.at - g;
        }
    }
    const double endInside = s.endCorner + (s.step > 0 ? -c : c);
    auto point = [&](double along, double across) {
        return s.horizontal ? Point2D(along, across) : Point2D(across, along);
    };
    const double rotation = s.horizontal ? 0 : 90;
    auto tick = [&](double along) { Line(ShapeRole::Dimension, point(along, s.at), point(along, s.tickEnd)); };
    CString text;
    auto label = [&](double along, int pitches) {
        text.Format("SP-%d", pitches);
        Text(ShapeRole::Label, point(along, s.textAt), 1, text, m_dTextHeight, rotation);
    };

    const double lo = s.horizontal ? xL : yB, hi = s.horizontal ? xR : yT;
    // The chain line runs left to right on a long side and top to bottom on a short one.
    const double from = s.horizontal ? lo : hi, to = s.horizontal ? hi : lo;
    const double beyond = s.horizontal ? 5 * u : -5 * u;
    if (typeIII) {
        Line(ShapeRole::Dimension, point(from - beyond, s.at), point(to + beyond, s.at));
        // "40" stands outside each end of the chain.
        if (s.horizontal) {
            Text(ShapeRole::Label, Point2D(xL, s.textAt), 2, "40", m_dTextHeight);
            Text(ShapeRole::Label, Point2D(xR, s.textAt), 0, "40", m_dTextHeight);
        } else {
            Text(ShapeRole::Label, Point2D(s.textAt, yT), 0, "40", m_dTextHeight, 90);
            Text(ShapeRole::Label, Point2D(s.textAt, yB), 2, "40", m_dTextHeight, 90);
        }
        tick(s.startCorner);
        tick(s.start);
        tick(s.endCorner);
        tick(endInside);
    } else {
        Line(ShapeRole::Dimension, point(from, s.at), point(to, s.at));
    }

    const double mid = (lo + hi) / 2;
    auto joint = [&](double along) {
        tick(along);
        if (odd) {
            Line(ShapeRole::Outline, point(along, s.outerFace), point(along, s.innerFace));
            const Point2D a = point(along, s.outerFace), b = point(along, s.innerFace);
            Line(ShapeRole::Outline, Point2D(a.x - m_dLayoutOffsetX, a.y), Point2D(b.x - m_dLayoutOffsetX, b.y));
        }
        if (side != 1 || !(mid < along && along < hi)) return;
        if (s.horizontal) {
            AddSeam(odd ? 0 : 1, along - m_dLayoutOffsetX);
        } else {
            AddSeam(odd ? 2 : 3, m_ptSection22.x + m_dShaftWidth - (yT - along));
        }
    };

    int k = firstCount;
    joint(s.start + k * s.step);
    if (typeIII) label(s.start + firstCount * s.step / 2, firstCount);
    for (int i = 0; i < groupCount; ++i) {
        k += groups[i];
        joint(s.start + k * s.step);
        label(s.start + k * s.step - groups[i] * s.step / 2, groups[i]);
    }
    if (typeIII) label(s.start + (k + lastCount) * s.step - lastCount * s.step / 2, lastCount);
}
