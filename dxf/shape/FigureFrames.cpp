// The frames of the three plan-like views: the title with its scale and underline, and the
// drawer of the shaft's shape in the view's mode about the view's centre. The plan view also
// starts the piece and segment lists afresh and, on A1, marks where sections 1-1 and 2-2 cut.
#include "dxf/shape/ShapeFigure.h"

#include "model/ProjectModel.h"

// Places a view's title and hands the view's centre to the drawer for the shaft's shape.
// DrawViewTitle takes the centre of the L by B box whose lower-left corner is the view's origin,
// and writes the title and its underline above that box. Each of the three view methods passes its
// origin and a mode to DrawShape, which picks the drawer from m_nShape; an unlisted shape draws
// nothing. Mode 0 is the plan, 1 the liner-plate layout and 2 the ring layout. DrawPlanView first
// empties the odd and even ring pieces and the ring segments, which the layout drawers then fill.
void CShapeFigure::DrawViewTitle(const Point2D& origin, LPCTSTR title, bool withTitleBand, Point2D& centre)
{
    const double s = m_dScale, ts = m_dTextScale;
    centre = Point2D(origin.x + m_dShaftLength / 2, origin.y + m_dShaftWidth / 2);
    // The title sits 50 text units above the top edge of the box. A view with a title band lifts
    // it further by m_dBandTitle times the scale; of the three views, only the ring layout passes
    // false.
    double yT = origin.y + m_dShaftWidth + 50 * s * ts;
    if (withTitleBand) yT += s * m_dBandTitle;
    Text(ShapeRole::Title, Point2D(centre.x, yT), 1, title, 5 * s * ts);
    // The underline keeps its paper length on both sheets.
    const int w = TextWidth(title);
    Line(ShapeRole::Title, Point2D(centre.x - 2.5 * w * s, yT - 2 * s * ts), Point2D(centre.x + 2.5 * w * s, yT - 2 * s * ts));
}

namespace {

void DrawShape(CShapeFigure& figure, int mode, const Point2D& centre)
{
    switch (figure.m_nShape) {
    case ShaftShape::Circular:
        figure.DrawCircularShaft(mode, centre.x, centre.y);
        break;
    case ShaftShape::Oval:
        figure.DrawOvalShaft(mode, centre.x, centre.y);
        break;
    case ShaftShape::Rectangular:
        figure.DrawRectangularShaft(mode, centre);
        break;
    default:
        break;
    }
}

}  // namespace

void CShapeFigure::DrawPlanView()
{
    CString title;
    // The sheet-2 plan title has no scale. Other sheets print the scale rounded to a whole number,
    // so a scale of 50 reads S=1/50.
    if (m_nSheet == 2) {
        title = "平面図";
    } else {
        title.Format("平面図 S=1/%.0lf", m_dScale);
    }
    Point2D centre;
    DrawViewTitle(m_ptPlan, title, true, centre);
    // The plan restarts the tallies; the plate layout drawn afterwards appends its pieces to these
    // lists without clearing them.
    m_OddRingPieces.clear();
    m_EvenRingPieces.clear();
    m_RingSegments.clear();
    DrawShape(*this, 0, centre);
    if (m_nSheet == 1) DrawSectionCutMarkers(centre);
}

void CShapeFigure::DrawLinerPlateLayout()
{
    CString title;
    title.Format("ライナープレート割付図 S=1/%.0lf", m_dScale);
    Point2D centre;
    DrawViewTitle(m_ptPlateLayout, title, true, centre);
    DrawShape(*this, 1, centre);
}

void CShapeFigure::DrawRingLayout()
{
    CString title;
    title.Format("補強リング割付図 S=1/%.0lf", m_dScale);
    Point2D centre;
    DrawViewTitle(m_ptRingLayout, title, false, centre);
    DrawShape(*this, 2, centre);
}

void CShapeFigure::DrawSectionCutMarkers(const Point2D& m)
{
    // The gaps between the markers and the outline grow with the text scale. Oval and rectangular
    // shafts get wider gaps, chosen here from the global g_ShaftShape rather than from m_nShape.
    const double st = m_dScale * m_dTextScale;
    const double k = 5 * st;
    const double l = m_dShaftLength, a = m_dShaftWidth;
    double left = 15 * st, right = 15 * st, top = 15 * st, bottom = 15 * st, r = 0.0;
    if (g_ShaftShape == ShaftShape::Oval) {
        left = 20 * st; right = 40 * st; top = 50 * st; bottom = 20 * st;
        // For an oval, the 2-2 markers move to the left semicircle's centre. With L 6000 and B
        // 3000, r is 1500, so they stand 1500 left of the view centre.
        r = l / 2 - a / 2;
    } else if (g_ShaftShape == ShaftShape::Rectangular) {
        left = 40 * st; right = 30 * st; top = 40 * st; bottom = 20 * st;
    }
    auto marker = [&](const Point2D p[6], const Point2D& textAt, LPCTSTR text) {
        // Six points make three strokes: one of length k along the cut, one of length k across it,
        // and a short slanted stroke. The section number follows.
        for (int i = 0; i < 3; ++i) Line(ShapeRole::Title, p[2 * i], p[2 * i + 1]);
        Text(ShapeRole::Title, textAt, 1, text, m_dTextHeight);
    };
    // The 1-1 pair lies on the centre's horizontal beyond each end of the shaft; the 2-2 pair lies
    // on one vertical above and below it.
    double x0 = m.x - l / 2 - left, y0 = m.y;
    const Point2D leftOne[6] = {{x0 - k, y0}, {x0, y0}, {x0 - k, y0 + k}, {x0 - k, y0}, {x0 - k, y0 + k}, {x0 - 1.5 * k, y0 + 0.5 * k}};
    marker(leftOne, Point2D(x0 - k / 2, y0 + k / 4), "1");
    x0 = m.x + l / 2 + right;
    const Point2D rightOne[6] = {{x0 + k, y0}, {x0, y0}, {x0 + k, y0 + k}, {x0 + k, y0}, {x0 + k, y0 + k}, {x0 + 1.5 * k, y0 + 0.5 * k}};
    marker(rightOne, Point2D(x0 + k / 2, y0 + k / 4), "1");
    x0 = m.x - r;
    y0 = m.y + a / 2 + top;
    const Point2D topTwo[6] = {{x0, y0 + k}, {x0, y0}, {x0 - k, y0 + k}, {x0, y0 + k}, {x0 - k, y0 + k}, {x0 - k / 2, y0 + 1.5 * k}};
    marker(topTwo, Point2D(x0 - k / 2, y0), "2");
    y0 = m.y - a / 2 - bottom;
    const Point2D bottomTwo[6] = {{x0, y0 - k}, {x0, y0}, {x0 - k, y0 - k}, {x0, y0 - k}, {x0 - k, y0 - k}, {x0 - k / 2, y0 - 1.5 * k}};
    marker(bottomTwo, Point2D(x0 - k / 2, y0 - k + k / 4), "2");
}
