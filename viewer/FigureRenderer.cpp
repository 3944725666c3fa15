#include "viewer/FigureRenderer.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "viewer/DxfTextBox.h"
#include "viewer/InlineLayout.h"

namespace {

const double kLineWidth = 0.35;       // points, every figure line
// Points of paper per drawing unit of a line type's pattern (its dashes are written in
// millimetres of a plotted sheet; a report figure is much smaller than that sheet).
const double kDashScale = 0.7;
// Dashes of a damaged line type stay lengths a painter can divide by a pen width: a dash longer
// than this (points, about 3.5 m) draws as a solid line anyway.
const double kLongestDash = 1e4;

// How far beyond its extents, in extents, a point of a drawing is still drawn where it lies: a
// point farther out (a damaged coordinate such as -1e308) is drawn at that distance, in its
// direction, so that nothing reaches the canvas as infinity. Either way it lies off the figure.
const double kFarOut = 1000;

struct Transform {
    double scale = 1;
    QPointF offset;   // page point of the drawing's origin
    QRectF far;       // drawing units: the extents and kFarOut extents around them
    double farSize = 0;
    QPointF Clamp(QPointF p) const
    {
        return QPointF(std::clamp(p.x(), far.left(), far.right()), std::clamp(p.y(), far.top(), far.bottom()));
    }
    double Clamp(double length) const { return std::min(length, farSize); }
    QPointF Map(QPointF p) const
    {
        p = Clamp(p);
        return QPointF(offset.x() + p.x() * scale, offset.y() - p.y() * scale);
    }
};

// Points along an arc from a to b whose bulge is tan(quarter of the included angle).
void BulgePoints(QPointF a, QPointF b, double bulge, std::vector<QPointF>& out)
{
    const double theta = 4 * std::atan(bulge);
    const double chord = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (chord <= 0 || std::abs(theta) < 1e-9) {
        out.push_back(b);
        return;
    }
    const double radius = chord / (2 * std::sin(std::abs(theta) / 2));
    const QPointF mid = (a + b) / 2;
    // The centre lies on the chord's perpendicular, to the left of a→b for a positive bulge.
    const double h = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4)) * (std::abs(theta) > M_PI ? -1 : 1);
    const QPointF dir((b.x() - a.x()) / chord, (b.y() - a.y()) / chord);
    const QPointF left(-dir.y(), dir.x());
    const QPointF centre = mid + left * (bulge > 0 ? h : -h);
    const double start = std::atan2(a.y() - centre.y(), a.x() - centre.x());
    const int steps = std::max(4, static_cast<int>(std::abs(theta) / (M_PI / 24)));
    for (int k = 1; k <= steps; ++k) {
        double t = start + theta * k / steps;
        out.emplace_back(centre.x() + radius * std::cos(t), centre.y() + radius * std::sin(t));
    }
    out.back() = b;
}

}  // namespace

QColor CFigureRenderer::Colour(int number, bool colours)
{
    if (!colours) return Qt::black;
    switch (number) {
    case 1: return QColor(220, 0, 0);
    case 2: return QColor(170, 130, 0);   // yellow, darkened to stay readable on paper
    case 3: return QColor(0, 150, 0);
    case 4: return QColor(0, 140, 160);
    case 5: return QColor(0, 0, 220);
    case 6: return QColor(190, 0, 190);
    case 8: return QColor(110, 110, 110);
    case 9: return QColor(160, 160, 160);
    default: return Qt::black;
    }
}

void CFigureRenderer::Draw(const CDxfDrawing& drawing, const QRectF& target, bool gothic, bool colours,
                           CPageCanvas& canvas, const QRectF& shown)
{
    const QRectF ext = shown.width() > 0 && shown.height() > 0 ? shown : drawing.Extents();
    if (ext.width() <= 0 || ext.height() <= 0 || target.width() <= 0 || target.height() <= 0) return;
    Transform t;
    t.scale = std::min(target.width() / ext.width(), target.height() / ext.height());
    const double w = ext.width() * t.scale, h = ext.height() * t.scale;
    const double left = target.left() + (target.width() - w) / 2;
    const double bottom = target.top() + (target.height() + h) / 2;
    t.offset = QPointF(left - ext.left() * t.scale, bottom + ext.top() * t.scale);
    t.farSize = kFarOut * std::max(ext.width(), ext.height());
    t.far = ext.adjusted(-t.farSize, -t.farSize, t.farSize, t.farSize);

    for (const DxfShape& s : drawing.Shapes()) {
        Stroke stroke;
        stroke.width = kLineWidth;
        stroke.colour = Colour(s.colour, colours);
        for (qreal d : s.dashes) stroke.dashes << std::clamp(std::abs(d) * kDashScale, 0.3, kLongestDash);
        switch (s.kind) {
        case DxfShape::Line:
            canvas.DrawLine(t.Map(s.points[0]), t.Map(s.points[1]), stroke);
            break;
        case DxfShape::Circle:
        case DxfShape::Arc: {
            const QPointF c = t.Map(s.points[0]);
            const double r = t.Clamp(s.radius) * t.scale;
            const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
            double start = s.kind == DxfShape::Circle ? 0 : s.start;
            double sweep = s.kind == DxfShape::Circle ? 360 : std::fmod(s.end - s.start + 720.0, 360.0);
            if (s.kind == DxfShape::Arc && sweep <= 1e-9) sweep = 360;
            QPainterPath path;
            path.arcMoveTo(box, start);
            path.arcTo(box, start, sweep);
            canvas.DrawPath(path, stroke, QColor());
            break;
        }
        case DxfShape::Solid: {
            QPainterPath path;
            path.moveTo(t.Map(s.points[0]));
            for (size_t k = 1; k < s.points.size(); ++k) path.lineTo(t.Map(s.points[k]));
            path.closeSubpath();
            canvas.DrawPath(path, stroke, stroke.colour);
            break;
        }
        case DxfShape::Polyline: {
            std::vector<QPointF> pts{s.points[0]};
            const size_t n = s.points.size();
            for (size_t k = 0; k + 1 < n || (s.closed && k < n); ++k)
                BulgePoints(s.points[k], s.points[(k + 1) % n], s.bulges[k], pts);
            QPainterPath path;
            path.moveTo(t.Map(pts[0]));
            for (size_t k = 1; k < pts.size(); ++k) path.lineTo(t.Map(pts[k]));
            if (s.closed) path.closeSubpath();
            canvas.DrawPath(path, stroke, QColor());
            break;
        }
        case DxfShape::Text: {
            TextFace face;
            face.gothic = gothic;
            const double height = t.Clamp(s.height);
            const CDxfTextBox::Placement at =
                CDxfTextBox::Place(s, height, t.Clamp(s.points[0]), t.Clamp(s.alignPoint), t.farSize);
            face.size = height * t.scale;
            face.scale = s.widthFactor * at.stretch;
            canvas.DrawText(face, t.Map(at.origin), s.text, at.width * t.scale, s.rotation, stroke.colour);
            break;
        }
        }
    }
}

void CFigureRenderer::DrawMissing(const QRectF& target, const QString& name, CFigureCache::State state,
                                  CPageCanvas& canvas)
{
    Stroke frame;
    frame.width = 0.8;
    frame.colour = QColor(200, 0, 0);
    QPainterPath box;
    box.addRect(target);
    canvas.DrawPath(box, frame, QColor());
    Stroke cross = frame;
    cross.width = 0.4;
    cross.dashes = {3, 3};
    canvas.DrawLine(target.topLeft(), target.bottomRight(), cross);
    canvas.DrawLine(target.topRight(), target.bottomLeft(), cross);
    QString text = (state == CFigureCache::Missing ? QString::fromUtf8(u8"図のファイルがありません：")
                                                   : QString::fromUtf8(u8"図のファイルを読めません：")) + name;
    TextFace face;
    face.size = 9;
    double advance = CInlineLayout::Advance(text, face);
    if (advance > target.width() - 4 && advance > 0) {
        face.scale = std::max(0.3, (target.width() - 4) / advance);
        advance = CInlineLayout::Advance(text, face);
    }
    const QPointF origin(target.center().x() - advance / 2, target.center().y() + face.size * 0.35);
    // A white ground under the text so that the cross does not run through it.
    QPainterPath ground;
    ground.addRect(QRectF(origin.x() - 2, origin.y() - face.size, advance + 4, face.size * 1.3));
    Stroke none;
    none.width = 0;
    none.colour = Qt::white;
    canvas.DrawPath(ground, none, Qt::white);
    canvas.DrawText(face, origin, text, advance, 0, frame.colour);
}
