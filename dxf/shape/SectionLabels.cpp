// The strut-level chain on the left of a section of a shaft with vertical beams (the depth of
// every strut row, the levelling-concrete slab, on A1 the depths from the ground) and the
// labels of the members at each level: on A4 wale and strut beside the chain, on A1 the wale in
// section 1-1 and the strut in section 2-2 with a leader pointing at the member.
#include <algorithm>

#include "calc/MemberLayout.h"
#include "dxf/shape/ShapeFigure.h"
#include "model/ProjectModel.h"
#include "model/Tolerance.h"

// which chooses the origin: 0 takes section 1-1 and any other value section 2-2. Depths in the
// units of h run down from the origin's y, and the ground lies m_dTopDepth above it.
void CShapeFigure::DrawSectionLabels(int which)
{
    const double u = m_dScale * m_dTextScale;
    const Point2D o = which == 0 ? m_ptSection11 : m_ptSection22;
    const double top = o.y;
    const double h = m_dShaftDepth;
    const double ht = m_dTopDepth;
    const double hp = g_DesignConditions.shaftDepth, htp = g_DesignConditions.topDepth;
    const bool htZero = IsEqualTol(htp, 0.0);
    const bool a4 = m_nSheet == 2;
    const double t = g_LevellingConcreteThickness;
    const double xL = o.x - 10 * u;
    // xS is the main chain, set further left on A1 to leave room. xT is the ground chain left of
    // xS, and xR is the A1 span from the shaft top to the first row, right of xS. xC is the slab
    // chain, placed by m_dScale alone.
    const double xS = a4 ? xL - m_dLabelSpace : xL - m_dLabelSpace - 10 * u;
    const double xT = xS - 10 * u;
    const double xR = xS + 10 * u;
    const double xC = xL - 25 * m_dScale;
    // Clamped so a bad count never reads past the end of g_StrutDepths.
    const int rows = std::clamp(g_StrutDepthCount, 0, kMaxStrutDepths);

    auto valueText = [&](double x, double a, double b, double number) {
        CString s;
        s.Format("%.0lf", number);
        Text(ShapeRole::Label, Point2D(x - m_dTextGap, top - (a + b) / 2), 1, s, m_dTextHeight, 90);
    };
    auto label = [&](double x, double y, const CString& s) { Text(ShapeRole::Label, Point2D(x, y), 0, s, m_dTextHeight); };
    auto line = [&](double ax, double ay, double bx, double by) {
        Line(ShapeRole::Dimension, Point2D(ax, ay), Point2D(bx, by));
    };
    // Draws an extension line from xL to the chain with arrows both ways, marking the shared end
    // of two spans.
    auto boundary = [&](double e) {
        line(xL, top - e, xS, top - e);
        Arrow(Point2D(xS, top - e), 90);
        Arrow(Point2D(xS, top - e), 270);
    };
    auto slabChain = [&]() {
        line(xL, top - (h - t), xC, top - (h - t));
        line(xC, top - (h - t), xC, top - h);
        Arrow(Point2D(xC, top - h), 90);
        Arrow(Point2D(xC, top - (h - t)), 270);
        valueText(xC, h - t, h, t);
    };
    auto topMark = [&]() {
        Arrow(Point2D(xS, top), 270);
        line(xL, top, xS, top);
    };
    // Set when row 0 draws the ground chain, so step 4 does not draw it a second time.
    bool groundChainWritten = false;
    // Draws a chain from the ground, ht above the top, down to the shaft bottom, labelled with the
    // total ht + h.
    auto groundChain = [&](bool withFoot) {
        line(xT, top + ht, xT, top - h);
        if (withFoot) line(xS, top - h, xT, top - h);
        Arrow(Point2D(xT, top + ht), 270);
        Arrow(Point2D(xT, top - h), 90);
        CString s;
        s.Format("%.0lf", ht + h);
        Text(ShapeRole::Label, Point2D(xT - m_dTextGap, top + (ht - h) / 2), 1, s, m_dTextHeight, 90);
        groundChainWritten = true;
    };

    // 1. The chain's frame.
    line(xS, top, xS, top - h);
    // The top arrow comes here only on A4. On A1 it comes from the first valued row when the
    // ground depth is zero, or from step 4.
    if (a4) topMark();
    Arrow(Point2D(xS, top - h), 90);
    line(xL, top - h, xS, top - h);

    bool topMarked = false;
    double p = 0.0;
    for (int i = 0; i < rows; ++i) {
        const StrutDepth& row = g_StrutDepths[i];
        // Row depth below the shaft top, from its depth in metres below the ground.
        const double di = (row.depth - htp) * 1000.0;
        const bool last = i == rows - 1;
        // Rows sharing a level: the chain has no distance between them, and the labels of each
        // later row stand below those of the rows before it.
        int sharing = 0;
        while (sharing < i && IsSameLevel(g_StrutDepths[i - sharing - 1].depth, row.depth)) ++sharing;
        // For example, three rows at one level get sharing 0, 1 and 2. A row at the shaft top adds
        // no span and leaves p, the bottom of the last span, unchanged.
        if (!IsEqualTol(di, 0.0)) {
            if (sharing > 0) {
                // No distance from the row above: its boundary is this row's.
            } else if (a4) {
                valueText(xS, p, di, di - p);
            } else if (htZero) {
                if (!topMarked) {
                    topMark();
                    topMarked = true;
                }
                valueText(xS, p, di, di - p);
            } else if (i == 0) {
                groundChain(true);
                line(xS, top + ht, xS, top);
                Arrow(Point2D(xS, top + ht), 270);
                CString s;
                s.Format("%.0lf", di + ht);
                Text(ShapeRole::Label, Point2D(xS - m_dTextGap, top + (ht - di) / 2), 1, s, m_dTextHeight, 90);
                Arrow(Point2D(xR, top), 270);
                line(xR, top, xR, top - di);
                Arrow(Point2D(xR, top - di), 90);
                valueText(xR, 0, di, di);
            } else {
                valueText(xS, p, di, di - p);
            }

            if (!last) {
                // Only the first row of a level draws its boundary.
                if (sharing == 0) boundary(di);
            } else {
                // A levelling-concrete slab is shown below the last row only in mode 1, only for
                // oval or rectangular shafts, and only when that row is itself a
                // levelling-concrete support.
                const bool slab = g_LevellingConcreteMode == 1 &&
                                  (g_ShaftShape == ShaftShape::Oval || g_ShaftShape == ShaftShape::Rectangular) &&
                                  row.kind == SupportKind::LevellingConcrete;
                // The cases follow where the row sits against the bottom. At the bottom, only the
                // slab chain is drawn. Exactly t above, the last span is the slab. Within t, the
                // last span is h - di plus a slab chain. Further up, a span of t is drawn for the
                // slab, and the rest, h - di - t, lies below it.
                if (slab && IsEqualTol(h, di)) {
                    slabChain();
                } else if (slab && IsEqualTol(di + t, h)) {
                    boundary(di);
                    valueText(xS, di, h, t);
                } else if (slab && IsGreaterTol(di + t, h)) {
                    boundary(di);
                    valueText(xS, di, h, h - di);
                    slabChain();
                } else if (slab) {
                    boundary(di);
                    valueText(xS, di, di + t, t);
                    boundary(di + t);
                    CString s;
                    s.Format("%.0lf", h - di - t);
                    Text(ShapeRole::Label, Point2D(xS - m_dDimOffset, top - (di + t + h) / 2), 1, s, m_dTextHeight, 90);
                } else if (!IsEqualTol(h, di)) {
                    if (g_LevellingConcreteMode == 1) slabChain();
                    boundary(di);
                    valueText(xS, di, h, h - di);
                }
            }
            p = di;
        }

        // 4. The ground-level group, once, after row 0.
        if (i == 0 && !a4 && !htZero) {
            if (!groundChainWritten) groundChain(false);
            line(xL, top + ht, xT, top + ht);
            line(xL, top - h, xT, top - h);
            // Row 0 at the ground depth lies at the shaft top, so the top gets its arrow;
            // otherwise a plain line reaches the xR chain.
            if (IsEqualTol(htp, row.depth)) {
                topMark();
            } else {
                line(xL, top, xR, top);
            }
        }

        // 5. Member labels of a strut row.
        if (row.kind != SupportKind::Strut) continue;
        // g_StrutLevels is read at the strut-depth row's index, so both tables must hold their
        // rows in the same order.
        const WaleStrutLevel& level = g_StrutLevels[i];
        // A wale member the page keeps while wales are not used is not there: no label, and the
        // leaders point at the strut stack.
        const SteelSection* wale = WalesUsed() ? SteelSectionAt(level.waleSection) : nullptr;
        const SteelSection* strut = SteelSectionAt(level.strutSection);
        CString s;
        if (a4) {
            // Four lines of labels a row.
            const double y = top - di - sharing * 4 * m_dDimOffset;
            // The wale size sits on y with the wale name above it, and the strut name and size sit
            // below, so each sharing row moves down four label lines.
            if (wale) {
                s.Format(" %.0lf×%.0lf", wale->height, wale->width);
                label(xS, y, s);
                s.Format(" %s", static_cast<LPCTSTR>("腹起:" + TrimmedName(*wale)));
                label(xS, y + m_dDimOffset, s);
            }
            if (strut) {
                s.Format(" %.0lf×%.0lf", strut->height, strut->width);
                label(xS, y - 2 * m_dDimOffset, s);
                s.Format(" %s", static_cast<LPCTSTR>("切梁:" + TrimmedName(*strut)));
                label(xS, y - m_dDimOffset, s);
            }
            continue;
        }
        // On A1, section 1-1 labels the wale and section 2-2 the strut, the strut only with
        // vertical beams. A row with neither member gets no label.
        const bool waleLabel = which == 0 && wale;
        const bool strutLabel = which == 1 && g_VerticalBeamsPerSide != 0 && strut;
        if (!waleLabel && !strutLabel) continue;
        const SteelSection& member = waleLabel ? *wale : *strut;
        // Two lines of labels a row.
        const double y0 = top - di - 20 * u - sharing * 2 * m_dDimOffset;
        // Labels start 20 u below the row, two label lines lower for each earlier row at the same
        // level. The leader runs at the shaft-width centre, 10 u further right for a wale.
        const double xl = waleLabel ? o.x + m_dShaftWidth / 2 + 10 * u : o.x + m_dShaftWidth / 2;
        s.Format("H-%.0lf×%.0lf×%.1lf×%.1lf", member.height, member.width, member.webThickness,
                 member.flangeThickness);
        label(xS + 5 * u, y0, s);
        s.Format(" %s", static_cast<LPCTSTR>((waleLabel ? "腹起:" : "切梁:") + TrimmedName(member)));
        label(xS + 5 * u, y0 + m_dDimOffset, s);
        line(xS + 5 * u, y0 + m_dDimOffset, xl, y0 + m_dDimOffset);

        const double nw = level.waleCount, ns = level.strutCount;
        const double hw = wale ? wale->height : 0.0, hs = strut ? strut->height : 0.0;
        // half is half the wale stack when a wale is drawn, otherwise half the strut stack.
        const double half = wale ? nw * hw / 2 : ns * hs / 2;
        double tip = 0.0;
        bool hasTip = true;
        // A row at or above the top points the leader at the lower part of the stack hung below
        // it. A row at or below the bottom points it at the shaft bottom, or at the struts of a
        // stack standing on the bottom. A row in between points it at the stack's centre. The last
        // branch is taken only when the row lies exactly kDrawingDepthTolerance below the top and
        // not at the bottom, and then no leader is drawn.
        if (row.depth - htp < kDrawingDepthTolerance) {
            tip = waleLabel ? top - di - nw * hw : top - di - half - ns * hs / 2;
        } else if (hp + htp - row.depth < kDrawingDepthTolerance) {
            tip = waleLabel ? top - h : top - h + half - ns * hs / 2;
        } else if (row.depth - htp > kDrawingDepthTolerance) {
            tip = waleLabel ? top - di - nw * hw / 2 : top - di - ns * hs / 2;
        } else {
            hasTip = false;
        }
        if (hasTip) {
            line(xl, y0 + m_dDimOffset, xl, tip);
            Arrow(Point2D(xl, tip), 270);
        }
    }
}
