/*
 * Places a DXF text and finds the box it covers. Place turns the insertion and alignment points,
 * height, width factor and rotation into the left end of the baseline, its length and a stretch.
 * Bounds turns that placement into an upright rectangle, y upwards.
 */
#include "viewer/DxfTextBox.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "viewer/InlineLayout.h"
#include "viewer/TextCells.h"

CDxfTextBox::Placement CDxfTextBox::Place(const DxfShape& s, double height, QPointF insertion, QPointF p,
                                          double longest)
{
    Placement at;
    at.origin = insertion;
    // For example, 4 cells at height 10 and width factor 1 give 4 × 10 × 1 / 2 = 20, unless
    // longest is smaller.
    at.width = std::min(longest, CTextCells::Of(s.text) * height * s.widthFactor / 2);
    const double a = qDegreesToRadians(s.rotation);
    const QPointF u(std::cos(a), std::sin(a)), v(-std::sin(a), std::cos(a));
    if (s.hAlign == 3 || s.hAlign == 5) {
        // Aligned or fitted between the two points.
        const double span = std::hypot(p.x() - insertion.x(), p.y() - insertion.y());
        if (span > 0) {
            // A natural width of 20 between points 30 apart gives stretch 1.5 and width 30; points
            // that coincide keep the natural width and the insertion point.
            at.stretch = span / std::max(1e-9, at.width);
            at.width = span;
        }
    } else if (s.hAlign == 1 || s.hAlign == 2 || s.hAlign == 4 || s.vAlign != 0) {
        // The origin is measured back from the alignment point along the rotated baseline u and
        // its upward v; left and baseline texts keep the insertion point.
        const double along = s.hAlign == 1 || s.hAlign == 4 ? at.width / 2 : s.hAlign == 2 ? at.width : 0;
        double up = 0;
        if (s.hAlign == 4 || s.vAlign == 2) up = -height / 2;
        else if (s.vAlign == 1) up = CInlineLayout::kDescent * height;
        else if (s.vAlign == 3) up = -height;
        at.origin = p - u * along + v * up;
    }
    return at;
}

QRectF CDxfTextBox::Bounds(const DxfShape& s)
{
    const Placement at = Place(s);
    const double a = qDegreesToRadians(s.rotation);
    const QPointF u(std::cos(a), std::sin(a)), v(-std::sin(a), std::cos(a));
    // The four corners of the rotated box, whose extremes give the upright rectangle.
    const QPointF corners[4] = {at.origin - v * (CInlineLayout::kDescent * s.height),
                                at.origin + v * (CInlineLayout::kAscent * s.height),
                                at.origin + u * at.width - v * (CInlineLayout::kDescent * s.height),
                                at.origin + u * at.width + v * (CInlineLayout::kAscent * s.height)};
    double left = corners[0].x(), right = left, bottom = corners[0].y(), top = bottom;
    for (const QPointF& c : corners) {
        left = std::min(left, c.x());
        right = std::max(right, c.x());
        bottom = std::min(bottom, c.y());
        top = std::max(top, c.y());
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}
