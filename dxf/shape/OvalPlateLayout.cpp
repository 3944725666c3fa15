// The liner-plate layout of an oval shaft: one lining ring divided into plates for the odd and
// the even rings (the two semicircles as a circle of the short side by the plate-division row,
// the straight sides by whole plates of the selected size with joint plates bridging to the
// curve), the pieces of each parity for the tally, the seams the sections cut, and the odd
// ring's joints drawn into the plan as well.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dxf/shape/ShapeFigure.h"
#include "model/Tolerance.h"

namespace {

const double kDegree = 0.017453292519943295;

struct SizePair {
    int first, second;
};

const SizePair kTable10[] = {{10, 10}, {9, 10}, {8, 10}, {7, 10}, {6, 10}, {7, 8}, {7, 7}, {6, 7},
                             {6, 6}, {5, 6}, {10, 5}, {9, 5}, {8, 5}, {7, 5}, {6, 5}, {5, 5}};
const SizePair kTable8[] = {{8, 8}, {7, 8}, {6, 8}, {5, 8}, {4, 8}, {5, 6}, {5, 5},
                            {4, 5}, {8, 4}, {7, 4}, {6, 4}, {5, 4}, {4, 4}};
const SizePair kTable6[] = {{6, 6}, {5, 6}, {4, 6}, {3, 6}, {4, 4}, {3, 4}, {6, 3}, {5, 3}, {4, 3}, {3, 3}};

// The straight sides: OB odd bottom, OT odd top, EB even bottom, ET even top.
enum Side { OB, OT, EB, ET };

}  // namespace

void CShapeFigure::SplitPlateRemainder(int n, int type, int* first, int* second, int* fullCount)
{
    const SizePair* table = kTable6;
    int rows = std::size(kTable6);
    if (type == 5 || type == 10) {
        table = kTable10;
        rows = std::size(kTable10);
    } else if (type == 4 || type == 8) {
        table = kTable8;
        rows = std::size(kTable8);
    }
    *first = n;
    *second = 0;
    int index = -1;
    if (type == 3 || type == 4 || type == 5) {
        if (n <= 2 * type) return;
        index = 5 * type - n;
        if (index == 4 && (type == 4 || type == 5)) {
            *first = *second = type == 4 ? 6 : 8;
            return;
        }
    } else {
        if (n <= type) return;
        int m = n;
        if (n > 2 * type) {
            ++*fullCount;
            m = n - type;
        }
        index = 2 * type - m;
    }
    // Only remainders up to 2.5 plates reach here; anything else stays one piece.
    if (index < 0 || index >= rows) return;
    *first = table[index].first;
    *second = table[index].second;
}

void CShapeFigure::DrawOvalPlateLayout(double xL, double yT, double xR, double yB, double /*cx*/, double cy)
{
    if (m_nDivisionRow < 0) return;
    const int row = m_nDivisionRow;
    const int counts[3] = {m_nPieceCounts[row][0], m_nPieceCounts[row][1], m_nPieceCounts[row][2]};
    static const int kSizes[3] = {10, 8, 6};
    const int total = m_nPiecesPerRing;
    const double a = DivideOrZero(360, m_nRingPitches[row]);
    const double r = m_dShaftWidth / 2;
    const double u = m_dScale * m_dTextScale;

    // The selected size: the largest of an odd count, else the largest there is. A row without
    // pieces has none, and then there is no layout to draw.
    int selected = -1;
    for (int k = 0; k < 3 && selected < 0; ++k) {
        if (counts[k] % 2 == 1) selected = k;
    }
    for (int k = 0; k < 3 && selected < 0; ++k) {
        if (counts[k] != 0) selected = k;
    }
    if (selected < 0) return;
    const int s = kSizes[selected], t = s / 2;

    int n = static_cast<int>(RoundPow10(m_dShaftLength - m_dShaftWidth, 0, RoundHalfUp)) / 157;
    int k = 0;
    while (n > 2.5 * s) {
        ++k;
        n -= s;
    }
    const int rem = n;
    const bool nOdd = total % 2 == 1, rOdd = rem % 2 == 1;
    int kase;
    if (s == 8) {
        kase = nOdd ? (rOdd ? 1 : 0) : (rOdd ? 3 : 2);
    } else {
        kase = nOdd ? (rOdd ? 0 : 1) : (rOdd ? 2 : 3);
    }

    struct SidePlan {
        int jpStart, jpEnd, n, type;
    };
    SidePlan plan[4];
    for (int side = OB; side <= ET; ++side) {
        SidePlan& p = plan[side];
        p = SidePlan{0, t, rem, t};
        if (kase == 1) {
            p = (side == OB || side == ET) ? SidePlan{t, t, rem - s, t} : SidePlan{0, 0, rem, s};
        } else if (kase == 2) {
            p = (side == OB || side == EB) ? SidePlan{0, t, rem, t} : SidePlan{t, 0, rem, t};
        } else if (kase == 3) {
            p = (side == OB || side == OT) ? SidePlan{0, 0, rem, s} : SidePlan{t, t, rem - s, t};
        }
    }
    int pairs[4][2];
    int fullCounts[4];
    for (int side = OB; side <= ET; ++side) {
        fullCounts[side] = k;
        SplitPlateRemainder(plan[side].n, plan[side].type, &pairs[side][0], &pairs[side][1], &fullCounts[side]);
    }

    // The pieces of the two bottom sides, each twice (a ring has two straight sides).
    auto appendTwice = [](std::vector<PlatePiece>& list, int kind, int size) {
        list.push_back(PlatePiece{kind, size});
        list.push_back(PlatePiece{kind, size});
    };
    for (int side : {OB, EB}) {
        std::vector<PlatePiece>& list = side == OB ? m_OddRingPieces : m_EvenRingPieces;
        const SidePlan& p = plan[side];
        if (p.jpStart > 0) appendTwice(list, 2, 2 * p.jpStart);
        if (p.jpEnd > 0) appendTwice(list, 2, 2 * p.jpEnd);
        // A negative remainder (a straight side shorter than one plate) is no plate at all.
        if (pairs[side][0] > 0) appendTwice(list, 3, pairs[side][0]);
        if (pairs[side][1] > 0) appendTwice(list, 3, pairs[side][1]);
        for (int i = 0; i < fullCounts[side]; ++i) appendTwice(list, 3, s);
    }
    for (int side = OB; side <= ET; ++side) {
        DrawOvalSidePlates(xL, yT, xR, yB, plan[side].jpStart, pairs[side], s, fullCounts[side], plan[side].jpEnd,
                           side == OB || side == EB, side == OB || side == OT);
    }

    // The semicircles.
    for (double d : {15 * u, 30 * u}) {
        Arc(ShapeRole::Dimension, Point2D(xL, cy), Point2D(xL, yT + d), Point2D(xL, yB - d));
        Arc(ShapeRole::Dimension, Point2D(xR, cy), Point2D(xR, yB - d), Point2D(xR, yT + d));
    }
    std::vector<double> reduced, full;
    for (int i = 0; i < 3; ++i) {
        if (counts[i] <= 0) continue;
        const int nr = i == selected ? (counts[i] - 1) / 2 : counts[i] / 2;
        reduced.insert(reduced.end(), nr, kSizes[i]);
        full.insert(full.end(), counts[i] / 2, kSizes[i]);
    }
    for (double e : reduced) appendTwice(m_OddRingPieces, 1, static_cast<int>(std::lround(e)));
    for (double e : (kase <= 1 ? reduced : full)) appendTwice(m_EvenRingPieces, 1, static_cast<int>(std::lround(e)));

    const double h = t * a;
    struct Semicircle {
        double start;
        const std::vector<double>* sizes;
    };
    Semicircle arcs[4];  // odd left, odd right, even left, even right
    switch (kase) {
    case 0: arcs[0] = {90, &reduced}; arcs[1] = {270, &reduced}; arcs[2] = {90 + h, &reduced}; arcs[3] = {270 + h, &reduced}; break;
    case 1: arcs[0] = {90, &reduced}; arcs[1] = {270 + h, &reduced}; arcs[2] = {90 + h, &reduced}; arcs[3] = {270, &reduced}; break;
    case 2: arcs[0] = {90 + h, &reduced}; arcs[1] = {270, &full}; arcs[2] = {90, &full}; arcs[3] = {270 + h, &reduced}; break;
    default: arcs[0] = {90, &full}; arcs[1] = {270, &full}; arcs[2] = {90 + h, &reduced}; arcs[3] = {270 + h, &reduced}; break;
    }
    const double* ld = m_dLeaderDiameter;
    for (int i = 0; i < 4; ++i) {
        const bool odd = i < 2, right = i % 2 == 1;
        const Point2D m(right ? xR : xL, cy);
        const double theta = arcs[i].start;
        const std::vector<double>& sizes = *arcs[i].sizes;
        const int count = static_cast<int>(sizes.size());
        const double d = odd ? 15 * u : 30 * u;
        const double c = std::cos(theta * kDegree), sn = std::sin(theta * kDegree);
        Line(ShapeRole::Dimension, Point2D(m.x + (r + d) * c, m.y + (r + d) * sn),
             Point2D(m.x + (r + d - 5 * u) * c, m.y + (r + d - 5 * u) * sn));
        if (odd) {
            const Point2D p1(m.x + (r + m_dWallOuterOffset) * c, m.y + (r + m_dWallOuterOffset) * sn);
            const Point2D p2(m.x + (r - m_dWallInnerOffset) * c, m.y + (r - m_dWallInnerOffset) * sn);
            Line(ShapeRole::Outline, p1, p2);
            Line(ShapeRole::Outline, Point2D(p1.x - m_dLayoutOffsetX, p1.y), Point2D(p2.x - m_dLayoutOffsetX, p2.y));
            DrawPlatePieceLabels(m, a, theta, sizes.data(), count, ld[0], ld[4], ld[2], TRUE);
        } else {
            double opposite = theta + 180;
            if (opposite >= 360) opposite -= 360;
            DrawPlatePieceLabels(m, a, opposite, sizes.data(), count, -ld[1], -ld[5], -ld[3], FALSE);
        }
        if (!right) continue;
        // The seams of the right semicircle: the start and end of every piece.
        double angle = theta;
        for (int j = 0; j <= count; ++j) {
            double norm = std::fmod(angle, 360.0);
            if (norm < 0) norm += 360.0;
            if (norm != 0.0) {
                const double px = (norm == 90.0 || norm == 270.0) ? xR : xR + r * std::cos(angle * kDegree);
                const double py = cy + r * std::sin(angle * kDegree);
                if (xR <= px && px < xR + r) {
                    if (py < cy) AddSeam(odd ? 0 : 1, m_ptSection11.x + (px - (xL - r)));
                    if (py > cy) AddSeam(odd ? 2 : 3, m_ptSection22.x + (py - (cy - r)));
                }
            }
            if (j < count) angle += sizes[j] * a;
        }
    }
}

void CShapeFigure::DrawOvalSidePlates(double xL, double yT, double xR, double yB, int jpStart, const int* pair,
                                      int size, int count, int jpEnd, BOOL bottomSide, BOOL oddPattern)
{
    const double u = m_dScale * m_dTextScale, g = m_dTextGap, o = m_dDimOffset;
    const double cx = (xL + xR) / 2;
    // Bottom sides walk leftwards on the odd ring and rightwards on the even one; top sides the
    // other way, so that the even ring mirrors the odd one.
    const bool leftwards = bottomSide == oddPattern;
    const double x0 = leftwards ? xR : xL, x1 = leftwards ? xL : xR, step = leftwards ? -157.0 : 157.0;
    const double off = oddPattern ? 15 * u : 30 * u;
    const double y = bottomSide ? yB - off : yT + off;
    const double yTick = bottomSide ? y + 5 * u : y - 5 * u;
    const double y1 = bottomSide ? y + g : y - o;
    const double y2 = bottomSide ? y1 + o : y1 - o;
    const double wallOuter = bottomSide ? yB - m_dWallOuterOffset : yT + m_dWallOuterOffset;
    const double wallInner = bottomSide ? yB + m_dWallInnerOffset : yT - m_dWallInnerOffset;

    Line(ShapeRole::Dimension, Point2D(xL, y), Point2D(xR, y));
    auto joint = [&](double x) {
        Line(ShapeRole::Dimension, Point2D(x, y), Point2D(x, yTick));
        if (oddPattern) {
            Line(ShapeRole::Outline, Point2D(x, wallOuter), Point2D(x, wallInner));
            Line(ShapeRole::Outline, Point2D(x - m_dLayoutOffsetX, wallOuter), Point2D(x - m_dLayoutOffsetX, wallInner));
        }
        if (bottomSide && cx < x && x < xR) AddSeam(oddPattern ? 0 : 1, m_ptSection11.x + (x - (xL - m_dShaftWidth / 2)));
    };
    CString text;
    auto plate = [&](int pitches, int& walked) {
        walked += pitches;
        const double x = x0 + walked * step;
        joint(x);
        text.Format("SP-%d", pitches);
        Text(ShapeRole::Label, Point2D(x - pitches * step / 2, y1), 1, text, m_dTextHeight);
    };

    int walked = 0;
    if (jpStart > 0) {
        walked = jpStart;
        joint(x0 + walked * step);
        text.Format("JP-%d", 2 * jpStart);
        Text(ShapeRole::Label, Point2D(x0, y1), 1, text, m_dTextHeight);
        text.Format("(%d:%d)", jpStart, jpStart);
        Text(ShapeRole::Label, Point2D(x0, y2), 1, text, m_dTextHeight);
    }
    for (int i = 0; i < 2; ++i) {
        // A negative remainder of a short side is neither a plate nor a label.
        if (pair[i] > 0) plate(pair[i], walked);
    }
    for (int i = 0; i < count; ++i) plate(size, walked);
    if (jpEnd > 0) {
        text.Format("JP-%d", 2 * jpEnd);
        Text(ShapeRole::Label, Point2D(x1, y1), 1, text, m_dTextHeight);
        text.Format("(%d:%d)", jpEnd, jpEnd);
        Text(ShapeRole::Label, Point2D(x1, y2), 1, text, m_dTextHeight);
    }
}
