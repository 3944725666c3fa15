// The rectangular shaft in the plan (mode 0), the liner-plate layout (mode 1) and the
// reinforcement-ring layout (mode 2): wall and corners, the ring member with its joints and the
// ring-joint marks the sections show, overall dimensions, and with vertical beams the beams,
// struts, their labels and the ring segments between the corners.
#include <algorithm>
#include <vector>

#include "dxf/shape/ShapeFigure.h"
#include "model/ProjectModel.h"

// Draws in mode 0 (plan), mode 1 (plate layout) or mode 2 (ring layout). Mode 0 resets the seam
// list and the ring-joint marks that later layouts and sections read. The ring member's height is
// stored for the beam struts and for DrawRectRingSegments. Modes 1 and 2 return before the overall
// dimensions.
void CShapeFigure::DrawRectangularShaft(int mode, Point2D centre)
{
    const double l = m_dShaftLength, b = m_dShaftWidth;
    const double cx = centre.x, cy = centre.y;
    const double xL = cx - l / 2, xR = cx + l / 2, yT = cy + b / 2, yB = cy - b / 2;
    const double u = m_dScale * m_dTextScale, p = m_dPaperUnit, g = m_dTextGap;
    const double wi = m_dWallInnerOffset, wo = m_dWallOuterOffset;
    // Leaders with their member lists are drawn only in the plan on sheet 1.
    const bool a1Plan = m_nSheet == 1 && mode == 0;

    CentreLine(Point2D(xL - p, yT), Point2D(xR + p, yT));
    CentreLine(Point2D(xL - p, yB), Point2D(xR + p, yB));
    CentreLine(Point2D(xL, yT + p), Point2D(xL, yB - p));
    CentreLine(Point2D(xR, yT + p), Point2D(xR, yB - p));
    // Seams are cleared only here. A plan drawn before mode 1 therefore starts the list that
    // DrawRectSidePlates appends to.
    if (mode == 0) {
        CentreLine(Point2D(xR + 5 * u, cy), Point2D(xL - 5 * u, cy));
        CentreLine(Point2D(cx, yT + 5 * u), Point2D(cx, yB - 5 * u));
        ClearSeams();
    }

    // How far the outer and inner wall lines stop short of a corner, and the corner angle's
    // thickness. Type II (and any type without a corner angle) closes in square corners.
    double eo = -wo, ei = wi, v = 0.0;
    // By default eo = −wo stretches the outer lines wo past the corner lines and ei = wi stops the
    // inner ones at the inner face, so they meet square. For types I, III and IV both lines stop
    // 33 or 40 short of the corner lines, which leaves room for the angle.
    switch (g_CornerType) {
    case CornerType::TypeI: eo = ei = 33; v = 8; break;
    case CornerType::TypeIII: eo = ei = 40; v = 6; break;
    case CornerType::TypeIV: eo = ei = 33; v = 6; break;
    default: break;
    }
    if (mode != 2) {
        Line(ShapeRole::Outline, Point2D(xL + eo, yT + wo), Point2D(xR - eo, yT + wo));
        Line(ShapeRole::Outline, Point2D(xL + ei, yT - wi), Point2D(xR - ei, yT - wi));
        Line(ShapeRole::Outline, Point2D(xL + eo, yB - wo), Point2D(xR - eo, yB - wo));
        Line(ShapeRole::Outline, Point2D(xL + ei, yB + wi), Point2D(xR - ei, yB + wi));
        Line(ShapeRole::Outline, Point2D(xL - wo, yT - eo), Point2D(xL - wo, yB + eo));
        Line(ShapeRole::Outline, Point2D(xL + wi, yT - ei), Point2D(xL + wi, yB + ei));
        Line(ShapeRole::Outline, Point2D(xR + wo, yT - eo), Point2D(xR + wo, yB + eo));
        Line(ShapeRole::Outline, Point2D(xR - wi, yT - ei), Point2D(xR - wi, yB + ei));
        // v is positive only for types I, III and IV, and ei is passed as the angle's heel inset.
        if (v > 0) {
            const Point2D corners[4] = {{xL, yT}, {xR, yT}, {xL, yB}, {xR, yB}};
            for (int k = 0; k < 4; ++k) DrawCornerDetail(ei, v, corners[k], k);
        }
    }

    // The leader ends on the left side a quarter of the width below the top. The thickness list
    // below the label uses a 5u spacing.
    if (a1Plan) {
        const Point2D q(xL - 100 * u, yT - b / 4);
        Line(ShapeRole::Dimension, Point2D(xL, q.y), q);
        Arrow(Point2D(xL, q.y), 180);
        Text(ShapeRole::Label, q, 0, "ライナープレート", m_dTextHeight);
        DrawPlateThicknessList(q, 5 * u);
    }
    // The marks stay cleared unless a ring member, no beams, and 4, 6 or 8 joints set them below.
    if (mode == 0) {
        m_bRingJointMarks = 0;
        m_dRingJointX11[0] = m_dRingJointX11[1] = 0.0;
    }

    // Clamping keeps the beam loops within beamX's two entries.
    const int beams = std::clamp(g_VerticalBeamsPerSide, 0, 2);
    if (mode != 1 && g_HasReinforcementRings == 1) {
        // Only the first ring that has a member is drawn. Offsets ±h/2 give the member faces and
        // ±(h/2 − t2) the flange inner faces, so h = 300 and t2 = 20 give 150, 130, −150 and −130.
        // Each line ends on the 45° mitre lines drawn below.
        const auto ring = std::find_if(m_Rings.begin(), m_Rings.end(), [](const LiningRing& x) { return x.HasMember(); });
        if (ring != m_Rings.end()) {
            const double h = ring->H, t2 = ring->t2;
            m_dRingMemberHeight = h;
            const double offsets[4] = {h / 2, h / 2 - t2, -h / 2, -h / 2 + t2};
            for (double e : offsets) Line(ShapeRole::Outline, Point2D(xL - e, yT + e), Point2D(xR + e, yT + e));
            for (double e : offsets) Line(ShapeRole::Outline, Point2D(xL - e, yB - e), Point2D(xR + e, yB - e));
            for (double e : offsets) Line(ShapeRole::Outline, Point2D(xL + e, yT - e), Point2D(xL + e, yB + e));
            for (double e : offsets) Line(ShapeRole::Outline, Point2D(xR - e, yT - e), Point2D(xR - e, yB + e));
            Line(ShapeRole::Outline, Point2D(xL - h / 2, yT + h / 2), Point2D(xL + h / 2, yT - h / 2));
            Line(ShapeRole::Outline, Point2D(xR + h / 2, yT + h / 2), Point2D(xR - h / 2, yT - h / 2));
            Line(ShapeRole::Outline, Point2D(xL - h / 2, yB - h / 2), Point2D(xL + h / 2, yB + h / 2));
            Line(ShapeRole::Outline, Point2D(xR + h / 2, yB - h / 2), Point2D(xR - h / 2, yB + h / 2));
            if (a1Plan) {
                // The leader starts at the member's outer top-right corner, rises 10u at 45° and
                // then runs 160u to the right.
                const Point2D pt(xR + h / 2, yT + h / 2);
                Line(ShapeRole::Dimension, pt, Point2D(pt.x + 10 * u, pt.y + 10 * u));
                Line(ShapeRole::Dimension, Point2D(pt.x + 10 * u, pt.y + 10 * u), Point2D(pt.x + 170 * u, pt.y + 10 * u));
                Arrow(pt, 45);
                Text(ShapeRole::Label, Point2D(pt.x + 70 * u, pt.y + 10 * u), 0, "補強リング", m_dTextHeight);
                // FrameRingSections fills `rings` and returns how many entries DrawMemberList
                // should read.
                int rings[kMaxOuterFrames];
                DrawMemberList(rings, FrameRingSections(rings), Point2D(pt.x + 70 * u, pt.y + 10 * u), 5 * u);
            }
            // Ring joints and their dimension chains are drawn only when there are no vertical
            // beams.
            if (beams == 0) {
                const double f = g_UnitSystem == UnitSystem::Conventional ? 10.0 : 1.0;
                const double jl[4] = {g_JointPositionsLong[0] * f, g_JointPositionsLong[1] * f,
                                      g_JointPositionsLong[2] * f, g_JointPositionsLong[3] * f};
                const double js[4] = {g_JointPositionsShort[0] * f, g_JointPositionsShort[1] * f,
                                      g_JointPositionsShort[2] * f, g_JointPositionsShort[3] * f};
                const double pl = ring->jointPlateLength, pt = ring->jointPlateThickness;
                auto joint = [&](double x, double y, int orientation) {
                    DrawRingJoint(pl, pt, h / 2, Point2D(x, y), orientation);
                };
                // Joints between two joints of one side, one after each plate run but the last.
                auto between = [&](double x, double y, double dx, double dy, double length) {
                    // Joints follow every run except the last, because the last run ends at the
                    // far joint already drawn. For example, pieces {10, 10, 6} place joints 1570
                    // and 3140 from the start.
                    if (m_bSpecial) return;
                    std::vector<int> pieces(PitchPieceCapacity(length));
                    const int n = SplitPitchLength(pieces.data(), length);
                    for (int k = 0; k + 1 < n; ++k) {
                        x += dx * 157 * pieces[k];
                        y += dy * 157 * pieces[k];
                        joint(x, y, dx != 0 ? 0 : 1);
                    }
                };
                const int joints = g_JointCount;
                // Joint counts of 6 and 8 both place two joints on each long side. Any other count
                // gives the long sides no joint.
                if (joints == 4) {
                    joint(xL + jl[0], yT, 0);
                    joint(xR - jl[1], yB, 0);
                } else if (joints == 6 || joints == 8) {
                    joint(xL + jl[0], yT, 0);
                    joint(xR - jl[1], yT, 0);
                    joint(xL + jl[2], yB, 0);
                    joint(xR - jl[3], yB, 0);
                    between(xR - jl[1], yT, -1, 0, l - jl[0] - jl[1]);
                    between(xL + jl[2], yB, 1, 0, l - jl[2] - jl[3]);
                }
                if (mode == 0 && (joints == 4 || joints == 6 || joints == 8)) {
                    // Section 1-1 marks the bottom-right long-side joint, and section 2-2 marks
                    // the right short-side joint measured from m_ptSection22.x. Each mark spans
                    // one plate length centred on its joint.
                    const double xj = joints == 4 ? xR - jl[1] : xR - jl[3];
                    const double zj = m_ptSection22.x + b - js[1];
                    m_dRingJointX11[0] = xj - pl / 2;
                    m_dRingJointX11[1] = xj + pl / 2;
                    m_dRingJointX22[0] = zj - pl / 2;
                    m_dRingJointX22[1] = zj + pl / 2;
                    m_bRingJointMarks = 1;
                }
                // Counts of 4 and 6 place one joint on each short side, and 8 places two with
                // walked joints between them.
                if (joints == 4 || joints == 6) {
                    joint(xL, yT - js[0], 1);
                    joint(xR, yB + js[1], 1);
                } else if (joints == 8) {
                    joint(xL, yT - js[0], 1);
                    joint(xR, yT - js[1], 1);
                    joint(xL, yB + js[2], 1);
                    joint(xR, yB + js[3], 1);
                    between(xL, yT - js[0], 0, -1, b - js[0] - js[2]);
                    between(xR, yB + js[3], 0, 1, b - js[1] - js[3]);
                }
                // The report's drawing (keijyo.dxf) draws the chains in the plan only; every
                // drawing counts the ring's segments once, from the plan.
                const bool report = m_strPath.Find("keijyo.dxf") >= 0;
                if (mode == 0) {
                    DrawRectDimensions(xL, yT, xR, yB, true);
                } else if (!report) {
                    DrawRectDimensions(xL, yT, xR, yB, false);
                }
            }
        }
    }

    // The plate layout replaces the overall dimensions and beams in mode 1.
    if (mode == 1) {
        DrawRectPlateLayout(xL, yT, xR, yB);
        return;
    }
    if (mode == 2) {
        if (beams != 0) DrawRectRingSegments(xL, yT, xR, yB);
        return;
    }

    // Overall dimensions, 250 drawing units outside the shaft.
    const double y1 = yT + 250, x1 = xR + 250;
    CString text;
    Line(ShapeRole::Dimension, Point2D(xL, y1 + 20 * u), Point2D(xR, y1 + 20 * u));
    Arrow(Point2D(xL, y1 + 20 * u), 0);
    Arrow(Point2D(xR, y1 + 20 * u), 180);
    Line(ShapeRole::Dimension, Point2D(xL, y1), Point2D(xL, y1 + 20 * u));
    Line(ShapeRole::Dimension, Point2D(xR, y1), Point2D(xR, y1 + 20 * u));
    text.Format("%.0lf", l);
    Text(ShapeRole::Label, Point2D(cx, y1 + 20 * u + g), 1, text, m_dTextHeight);
    Line(ShapeRole::Dimension, Point2D(x1 + 20 * u, yT), Point2D(x1 + 20 * u, yB));
    Arrow(Point2D(x1 + 20 * u, yT), 270);
    Arrow(Point2D(x1 + 20 * u, yB), 90);
    Line(ShapeRole::Dimension, Point2D(x1, yT), Point2D(x1 + 20 * u, yT));
    Line(ShapeRole::Dimension, Point2D(x1, yB), Point2D(x1 + 20 * u, yB));
    text.Format("%.0lf", b);
    Text(ShapeRole::Label, Point2D(x1 + 20 * u - g, cy), 1, text, m_dTextHeight, 90);
    // Everything below is drawn only when there are vertical beams.
    if (beams == 0) return;

    // Vertical beams at both walls of the long sides.
    const SteelSection* beam = SteelSectionAt(g_VerticalBeamSection);
    // A missing beam section leaves hb at 0. The centre lines are still drawn, but the H sections
    // are skipped.
    const double hb = beam ? beam->height : 0.0;
    // For example, a spacing of 1.5 places each beam 1500 in from its end.
    const double d = g_VerticalBeamSpacing * 1000.0;
    // Beams stand against the wall's inner face, or against the ring member's inner face when
    // rings exist.
    double yI = yT - wi, yJ = yB + wi;
    if (g_HasReinforcementRings == 1) {
        yI = yT - m_dRingMemberHeight / 2;
        yJ = yB + m_dRingMemberHeight / 2;
    }
    double beamX[2];
    for (int i = 0; i < beams; ++i) {
        // The same x serves the section's centre line and the plan's H sections and dimensions.
        const double xi = i == 0 ? m_ptSection11.x + d : m_ptSection11.x + l - d;
        beamX[i] = xi;
        CentreLine(Point2D(xi, m_ptSection11.y + 2 * p), Point2D(xi, m_ptSection11.y - m_dShaftDepth - 2 * p));
        if (!beam) continue;
        DrawHSection(xi, yI - hb / 2, beam->width, hb, beam->webThickness, beam->flangeThickness, 0);
        DrawHSection(xi, yJ + hb / 2, beam->width, hb, beam->webThickness, beam->flangeThickness, 0);
        if (i == 0 && m_nSheet == 1) {
            Line(ShapeRole::Dimension, Point2D(xi, yJ), Point2D(xi, yJ - 10 * u));
            Line(ShapeRole::Dimension, Point2D(xi, yJ - 10 * u), Point2D(xL - 100 * u, yJ - 10 * u));
            Arrow(Point2D(xi, yJ), 270);
            Text(ShapeRole::Label, Point2D(xL - 100 * u, yJ - 10 * u), 0, "縦　梁", m_dTextHeight);
            Text(ShapeRole::Label, Point2D(xL - 100 * u, yJ - 15 * u), 0, MemberSizeAndName(*beam), m_dTextHeight);
        }
    }
    // yI and yJ move to the beams' inner flanges, where the struts end.
    yI -= hb;
    yJ += hb;
    // Without rings the stored height is zeroed, so hm does not extend the strut centre lines.
    if (g_HasReinforcementRings != 1) m_dRingMemberHeight = 0.0;

    // Struts across the shaft, one per beam.
    double pos[14];
    // GetVerticalBeamPositions fills pos, and only pos[0] is read, as each strut's offset from its
    // beam.
    GetVerticalBeamPositions(pos);
    const SteelSection* strut = SteelSectionAt(g_StrutLevels[0].strutSection);
    const double sb = strut ? strut->width : 0.0;
    const double hm = m_dRingMemberHeight;
    for (int i = 0; i < beams; ++i) {
        const double xs = beamX[i] + pos[0];
        CentreLine(Point2D(xs, yI + hm + p), Point2D(xs, yJ - hm - p));
        if (strut) DrawPlanStrut(xs, sb, yI, yJ, cy - b / 4, xR + 170 * u, xR + 70 * u);
    }

    // Where the beams stand.
    const double y3 = y1 + 10 * u;
    // This chain sits 10u above the origin lines, inside the overall length chain at 20u.
    Line(ShapeRole::Dimension, Point2D(xL, y3), Point2D(xR, y3));
    Arrow(Point2D(xL, y3), 0);
    Arrow(Point2D(xR, y3), 180);
    for (int i = 0; i < beams; ++i) {
        Line(ShapeRole::Dimension, Point2D(beamX[i], y1), Point2D(beamX[i], y3));
        Arrow(Point2D(beamX[i], y3), 0);
        Arrow(Point2D(beamX[i], y3), 180);
    }
    auto span = [&](double x, double value) {
        text.Format("%.1lf", value);
        Text(ShapeRole::Label, Point2D(x, y3 + g), 1, text, m_dTextHeight);
    };
    // For example, l = 6000 and d = 1500 give 1500 and 4500 with one beam, or 1500, 3000 and 1500
    // with two.
    if (beams == 1) {
        span(xL + d / 2, d);
        span(xR - (l - d) / 2, l - d);
    } else {
        span(cx, l - 2 * d);
        span(xL + d / 2, d);
        span(xR - d / 2, d);
    }
}

// Used for mode 2 with beams. It splits each side into 157-unit runs, adds the corner allowance c
// to the first and last run, and draws chains with member joint lines between runs. Only the
// bottom and left loops append, two segments per run each, which covers all four sides. With a
// single piece p, the run is 157·p + 2c.
void CShapeFigure::DrawRectRingSegments(double xL, double yT, double xR, double yB)
{
    const double u = m_dScale * m_dTextScale, g = m_dTextGap, o = m_dDimOffset;
    const int c = g_CornerType == CornerType::TypeIII ? 40 : 33;
    const double hr = m_dRingMemberHeight, off = 15 * u;
    CString text;
    // One side cut into plate runs, the corner allowance added to its first and last run.
    auto lengths = [&](double side) {
        std::vector<int> pieces(PitchPieceCapacity(side));
        const int n = SplitPitchLength(pieces.data(), side);
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(157 * pieces[i] + (i == 0 ? c : 0) + (i == n - 1 ? c : 0));
        return out;
    };
    auto label = [&](double x, double y, int value, double rotation) {
        text.Format("%d", value);
        Text(ShapeRole::Label, Point2D(x, y), 1, text, m_dTextHeight, rotation);
    };
    auto twice = [&](int value) {
        m_RingSegments.push_back(RingSegment{static_cast<double>(value)});
        m_RingSegments.push_back(RingSegment{static_cast<double>(value)});
    };

    const std::vector<int> longRuns = lengths(m_dShaftLength);
    const int nl = static_cast<int>(longRuns.size());
    double y = yB - off;
    Line(ShapeRole::Dimension, Point2D(xL, y), Point2D(xR, y));
    double x = xL;
    for (int i = 0; i < nl; ++i) {
        label(x + longRuns[i] / 2.0, y + g, longRuns[i], 0);
        x += longRuns[i];
        if (i == 0) Line(ShapeRole::Dimension, Point2D(xL, y + 5 * u), Point2D(xL, y));
        Line(ShapeRole::Dimension, Point2D(x, y + 5 * u), Point2D(x, y));
        // No joint line follows the last run, because that run ends at the corner.
        if (i < nl - 1) Line(ShapeRole::Outline, Point2D(x, yB - hr / 2), Point2D(x, yB + hr / 2));
        twice(longRuns[i]);
    }
    y = yT + off;
    Line(ShapeRole::Dimension, Point2D(xL, y), Point2D(xR, y));
    // The top chain lays the same runs from the right corner leftward.
    x = xR;
    for (int i = 0; i < nl; ++i) {
        label(x - longRuns[i] / 2.0, y - o, longRuns[i], 0);
        x -= longRuns[i];
        if (i == 0) Line(ShapeRole::Dimension, Point2D(xR, y - 5 * u), Point2D(xR, y));
        Line(ShapeRole::Dimension, Point2D(x, y - 5 * u), Point2D(x, y));
        if (i < nl - 1) Line(ShapeRole::Outline, Point2D(x, yT - hr / 2), Point2D(x, yT + hr / 2));
    }

    const std::vector<int> shortRuns = lengths(m_dShaftWidth);
    const int ns = static_cast<int>(shortRuns.size());
    // The left chain walks downward from the top, and the right chain walks upward from the
    // bottom.
    x = xL - off;
    Line(ShapeRole::Dimension, Point2D(x, yT), Point2D(x, yB));
    y = yT;
    for (int i = 0; i < ns; ++i) {
        label(x + o, y - shortRuns[i] / 2.0, shortRuns[i], 90);
        y -= shortRuns[i];
        if (i == 0) Line(ShapeRole::Dimension, Point2D(x + 5 * u, yT), Point2D(x, yT));
        Line(ShapeRole::Dimension, Point2D(x + 5 * u, y), Point2D(x, y));
        if (i < ns - 1) Line(ShapeRole::Outline, Point2D(xL - hr / 2, y), Point2D(xL + hr / 2, y));
        twice(shortRuns[i]);
    }
    x = xR + off;
    Line(ShapeRole::Dimension, Point2D(x, yT), Point2D(x, yB));
    y = yB;
    for (int i = 0; i < ns; ++i) {
        label(x - g, y + shortRuns[i] / 2.0, shortRuns[i], 90);
        y += shortRuns[i];
        if (i == 0) Line(ShapeRole::Dimension, Point2D(x - 5 * u, yB), Point2D(x, yB));
        Line(ShapeRole::Dimension, Point2D(x - 5 * u, y), Point2D(x, y));
        if (i < ns - 1) Line(ShapeRole::Outline, Point2D(xR + hr / 2, y), Point2D(xR - hr / 2, y));
    }
}
