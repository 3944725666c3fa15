// Sections 1-1 (along the long direction, both sheets) and 2-2 (across, A1 only): the lining
// from the shaft top to its bottom, cut in full or in half, with the ground mark, the joints
// and ring members every 500 mm, the levelling concrete, the dimension chains on the right and,
// for shafts with vertical beams, the members and their labels.
#include <algorithm>

#include "dxf/shape/ShapeFigure.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"

// Passing 0 makes DrawSection use m_ptSection11 as its origin and the shaft length as its span;
// WriteDxf calls it on both sheets.
void CShapeFigure::DrawSection11()
{
    DrawSection(0);
}

// Passing 1 makes DrawSection use m_ptSection22 and the shaft width; WriteDxf calls it only on A1.
void CShapeFigure::DrawSection22()
{
    DrawSection(1);
}

void CShapeFigure::DrawSection(int which)
{
    const Point2D o = which == 0 ? m_ptSection11 : m_ptSection22;
    const double x0 = o.x, y0 = o.y;
    const double w = which == 0 ? m_dShaftLength : m_dShaftWidth;
    const double h = m_dShaftDepth;
    // Only a positive top depth raises the title, so it stays above the ground line that
    // DrawGroundLevel draws.
    const double htPlus = std::max(m_dTopDepth, 0.0);
    // hr is the drawn depth in millimetres, rounded up in LoadProject; excess is how far it passes
    // the real depth.
    const double hr = m_dDrawDepth * 1000.0;
    const double excess = m_dDepthExcess;
    // u is one paper millimetre in drawing units: 50 on A1 at scale 50, and 25 on A4.
    const double s = m_dScale, u = m_dScale * m_dTextScale;
    const double ci = m_dWallInnerOffset, co = m_dWallOuterOffset;

    // A full cut draws both walls and the whole width. Otherwise only the left wall and the left
    // half are cut, and the right half is drawn as seen from inside.
    const bool full = (g_ShaftShape == ShaftShape::Oval && g_VerticalBeamsPerSide != 0) || m_bSpecial == 1 ||
                      !IsZeroTol(excess) ||
                      (g_ShaftShape == ShaftShape::Rectangular && g_VerticalBeamsPerSide != 0);

    // Title and its underline (which keeps its paper length on both sheets).
    CString title;
    // On A4 section 1-1 is titled without its scale; section 2-2 gets a title only on A1.
    if (which == 0) {
        if (m_nSheet == 2) {
            title = "断面図";
        } else {
            title.Format("1-1 断面図 S=1/%.0lf", m_dScale);
        }
    } else if (m_nSheet == 1) {
        title.Format("2-2 断面図 S=1/%.0lf", m_dScale);
    }
    Text(ShapeRole::Title, Point2D(x0 + w / 2, y0 + 20 * u + htPlus), 1, title, 5 * u);
    const int tw = TextWidth(title);
    Line(ShapeRole::Title, Point2D(x0 + w / 2 - 2.5 * s * tw, y0 + 18 * u + htPlus),
         Point2D(x0 + w / 2 + 2.5 * s * tw, y0 + 18 * u + htPlus));

    DrawGroundLevel(which);
    CentreLine(Point2D(x0 + w / 2, y0 + 2 * u), Point2D(x0 + w / 2, y0 - h - 2 * u));

    // The cut walls: nominal line, first face, second face.
    struct Wall {
        double xw, first, second;
    };
    // Each wall keeps its nominal line and two faces. The left wall's faces are at x0 - co and x0
    // + ci, and the right wall's mirror them.
    Wall walls[2] = {{x0, x0 - co, x0 + ci}, {x0 + w, x0 + w - ci, x0 + w + co}};
    const int wallCount = full ? 2 : 1;
    for (int k = 0; k < wallCount; ++k) {
        const Wall& wall = walls[k];
        CentreLine(Point2D(wall.xw, y0 + u), Point2D(wall.xw, y0 - h - u));
        Line(ShapeRole::Outline, Point2D(wall.first, y0), Point2D(wall.first, y0 - h));
        Line(ShapeRole::Outline, Point2D(wall.second, y0), Point2D(wall.second, y0 - h));
    }

    // Joints every ring height.
    const double xm = x0 + w / 2, xr = x0 + w;
    const int rings = static_cast<int>(m_Rings.size());
    int k = 0;
    // Joints run from 0 to hr inclusive, within a 0.001 tolerance. k also stops at the ring count,
    // so m_Rings[k] stays in range. An hr of 3000 with 500 mm rings gives 7 joints.
    for (double d = 0.0; d < hr + 0.001 && k < rings; d += m_nRingHeight, ++k) {
        const double y = y0 - d;
        const LiningRing& ring = m_Rings[k];
        for (int n = 0; n < wallCount; ++n) {
            const Wall& wall = walls[n];
            double yj = y;
            // When the drawn depth passes the real one, the last joint line moves up to the real
            // bottom. With h 2800 and hr 3000, yj = y0 - 3000 + 200 = y0 - 2800.
            if (IsEqualTol(d, hr) && !IsZeroTol(excess)) yj = y + excess;
            Line(ShapeRole::Outline, Point2D(wall.first, yj), Point2D(wall.second, yj));
            // The member is still drawn at the unshifted joint, with its flanges upright.
            if (ring.HasMember()) DrawHSection(wall.xw, y, ring.B, ring.H, ring.t1, ring.t2, 1);
        }
        // A full cut stops here; what follows draws only the half-cut's right half.
        if (full) continue;
        // The right half seen from inside.
        if (ring.HasMember()) {
            const double hm = ring.H, bm = ring.B;
            // The member is seen as a band of flange width B centred on the joint, running from
            // the centre line to half its height past the right wall.
            Line(ShapeRole::Outline, Point2D(xm, y + bm / 2), Point2D(xr + hm / 2, y + bm / 2));
            Line(ShapeRole::Outline, Point2D(xm, y - bm / 2), Point2D(xr + hm / 2, y - bm / 2));
            Line(ShapeRole::Outline, Point2D(xr + hm / 2, y + bm / 2), Point2D(xr + hm / 2, y - bm / 2));
            CentreLine(Point2D(xm, y), Point2D(xr + hm / 2 + u, y));
            // For section 2-2, marks are drawn only when the centre lies left of the first mark;
            // each mark is a box between a and b with an X across it.
            if (m_bRingJointMarks == 1 && (which == 0 || xm < m_dRingJointX22[0])) {
                const double* marks = which == 0 ? m_dRingJointX11 : m_dRingJointX22;
                const double a = marks[0], b = marks[1];
                Line(ShapeRole::Outline, Point2D(a, y + bm / 2), Point2D(a, y - bm / 2));
                Line(ShapeRole::Outline, Point2D(b, y + bm / 2), Point2D(b, y - bm / 2));
                Line(ShapeRole::Outline, Point2D(a, y + bm / 2), Point2D(b, y - bm / 2));
                Line(ShapeRole::Outline, Point2D(b, y + bm / 2), Point2D(a, y - bm / 2));
            }
        } else {
            // Without a member, the joint is a single line from the centre to the right wall's
            // outer face.
            Line(ShapeRole::Outline, Point2D(xm, y), Point2D(xr + co, y));
        }
        // Seams need a previous joint, so the first joint has none.
        if (k >= 1) DrawSectionSeams(k, d, which);
    }

    // Top and bottom.
    const double xa = x0 + ci;
    // A half cut closes its top and bottom only up to the centre line.
    const double xb = full ? x0 + w - ci : xm;
    Line(ShapeRole::Outline, Point2D(xa, y0), Point2D(xb, y0));
    Line(ShapeRole::Outline, Point2D(xa, y0 - h), Point2D(xb, y0 - h));

    DrawSectionDimensions(which);

    // Levelling concrete.
    if (g_LevellingConcreteMode == 1) {
        const double t = g_LevellingConcreteThickness;
        const double hp = g_DesignConditions.shaftDepth, htp = g_DesignConditions.topDepth;
        // By default the concrete's underside is at the shaft bottom and its top is t above.
        double dc = h - t;
        // On an oval shaft whose deepest strut level is levelling concrete, that depth below the
        // shaft top is used instead, kept from passing the bottom. With depth 8.0, top 1.0 and t
        // 100, dc = 7000; with a shaft depth of 7.05, dc becomes 6950.
        if (g_ShaftShape == ShaftShape::Oval && g_StrutDepthCount >= 1 && g_StrutDepthCount <= kMaxStrutDepths &&
            g_StrutDepths[g_StrutDepthCount - 1].kind == SupportKind::LevellingConcrete) {
            dc = (g_StrutDepths[g_StrutDepthCount - 1].depth - htp) * 1000.0;
            if (IsGreaterTol(dc + t, hp * 1000.0)) dc = hp * 1000.0 - t;
        }
        const double yb = y0 - dc - t, yt = y0 - dc;
        Line(ShapeRole::Outline, Point2D(xa, yb), Point2D(xb, yb));
        Line(ShapeRole::Outline, Point2D(xa, yt), Point2D(xb, yt));
        // Hatch marks go at the three quarter points, each made of three slanted strokes.
        const double q = (xb - xa) / 4;
        for (int j = 1; j <= 3; ++j) {
            const double xj = xa + j * q;
            Line(ShapeRole::Outline, Point2D(xj, yb), Point2D(xj - 4 * u, yt));
            Line(ShapeRole::Outline, Point2D(xj + 4 * u, yb), Point2D(xj, yt));
            Line(ShapeRole::Outline, Point2D(xj + 2 * u, yb), Point2D(xj - 2 * u, yt));
        }
        // The leader starts 10u inside the right wall's inner face at the bottom, drops 10u, then
        // runs 70u to the right under the label.
        const double xl = x0 + w - ci - 10 * u;
        Arrow(Point2D(xl, y0 - h), 270);
        Line(ShapeRole::Dimension, Point2D(xl, y0 - h), Point2D(xl, y0 - h - 10 * u));
        Line(ShapeRole::Dimension, Point2D(xl, y0 - h - 10 * u), Point2D(xl + 70 * u, y0 - h - 10 * u));
        CString text;
        text.Format(" %s", "均しコンクリート");
        Text(ShapeRole::Label, Point2D(xl, y0 - h - 10 * u), 0, text, m_dTextHeight);
    }

    // Vertical members and their labels are drawn only in full cuts of shafts that have vertical
    // beams.
    if (full && g_VerticalBeamsPerSide != 0) {
        if (which == 0) {
            DrawSection11Members();
        } else {
            DrawSection22Members();
        }
        DrawSectionLabels(which);
    }
}
