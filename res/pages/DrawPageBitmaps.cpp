// Draws the pictures of the input pages into PNG files: the shaft shapes (circular, oval,
// rectangular), the strut layouts for 2 to 5 struts and the joint layouts for 4, 6 and 8
// joints, each in its large and small size. Run once by hand (see PROVENANCE.md beside it):
//     DrawPageBitmaps <output folder>
// Each picture is drawn on a design grid of its large size; the small one is the same drawing
// scaled down uniformly and centred.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Colours shared by the drawers: kDimension colours every dimension and extension line, and also
// the labels drawn after them through the pen DimensionLine leaves set; kYellow is the background
// of the strut layouts only.
const QColor kInk(0, 0, 0);
const QColor kDimension(0, 0, 160);
const QColor kWall(96, 96, 96);
const QColor kWaleBlue(70, 110, 220);
const QColor kBeamGreen(0, 140, 60);
const QColor kStrutBrown(150, 90, 40);
const QColor kYellow(255, 255, 190);
const QColor kRing(120, 70, 30);
const QColor kJointRed(210, 0, 0);

// The size is set in pixels, rounded to a whole one, so the labels scale with the painter's
// transform in Save like the lines do. Dimension labels take the italic default; titles and the
// ground and axis labels pass false.
QFont LabelFont(double pixels, bool italic = true)
{
    QFont f("IPAGothic");
    f.setPixelSize((int)std::lround(pixels));
    f.setItalic(italic);
    return f;
}

// Fills a triangle with its apex on tip, pointing away from from: the base lies 5 units back along
// the line and spreads 2.2 to each side. For example tip (137,118) from (53,118) gives the unit
// vector (1,0) and base corners (132,120.2) and (132,115.8). A zero-length line has no direction,
// so nothing is drawn. The fill takes the pen's colour, and the brush is reset so later rectangles
// and paths stay unfilled.
void Arrowhead(QPainter& p, QPointF tip, QPointF from)
{
    const double dx = tip.x() - from.x(), dy = tip.y() - from.y();
    const double len = std::hypot(dx, dy);
    if (len == 0) return;
    const double ux = dx / len, uy = dy / len, size = 5, half = 2.2;
    QPolygonF head;
    head << tip << QPointF(tip.x() - ux * size - uy * half, tip.y() - uy * size + ux * half)
         << QPointF(tip.x() - ux * size + uy * half, tip.y() - uy * size - ux * half);
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

// Each arrowhead takes its direction from the opposite end, so both point outward. The pen is left
// in the dimension colour, which the labels of Dimension and JointDimension rely on.
void DimensionLine(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(kDimension, 1));
    p.drawLine(a, b);
    Arrowhead(p, a, b);
    Arrowhead(p, b, a);
}

// A dimension line with arrows at both ends and its label beside the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF labelOffset)
{
    // The label sits in a 40 by 18 box centred on the midpoint plus labelOffset. For D in the
    // circular plan, (95,118) plus (10,-10) gives a centre of (105,108).
    DimensionLine(p, a, b);
    p.setFont(LabelFont(13));
    const QPointF mid = (a + b) / 2 + labelOffset;
    const QRectF box(mid.x() - 20, mid.y() - 9, 40, 18);
    p.drawText(box, Qt::AlignCenter, label);
}

void ExtensionLine(QPainter& p, QPointF a, QPointF b)
{
    // Extension lines are dotted to set them apart from the solid dimension lines drawn between
    // them.
    p.setPen(QPen(kDimension, 1, Qt::DotLine));
    p.drawLine(a, b);
}

void Title(QPainter& p, QPointF at, const QString& text)
{
    // The text is drawn with its baseline at at, upright at 12 pixels in ink.
    p.setPen(kInk);
    p.setFont(LabelFont(12, false));
    p.drawText(at, text);
}

// ---- shaft shapes: plan above, section below (190 × 230) ------------------------------------

enum class Shape { Circular, Oval, Rectangular };

// Works on the 190 by 230 design grid: the plan spans y 22 to 106, its width dimension runs at y
// 118 and the section's ground line at y 152. The circle is 84 across and centred at x 95, the
// same height and centre as the 100 by 84 rectangle that the oval and rectangular plans use.
void DrawShape(QPainter& p, Shape shape)
{
    p.fillRect(QRectF(0, 0, 190, 230), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Plan.
    Title(p, QPointF(6, 14), QString::fromUtf8(u8"平面図"));
    const QRectF plan(45, 22, 100, 84);
    p.setPen(QPen(kWall, 3));
    if (shape == Shape::Circular) {
        const QRectF circle(53, 22, 84, 84);
        p.drawEllipse(circle);
        p.setPen(QPen(kInk, 1, Qt::DashDotLine));
        p.drawLine(QPointF(48, 64), QPointF(142, 64));
        p.drawLine(QPointF(95, 18), QPointF(95, 110));
        ExtensionLine(p, QPointF(53, 64), QPointF(53, 122));
        ExtensionLine(p, QPointF(137, 64), QPointF(137, 122));
        Dimension(p, QPointF(53, 118), QPointF(137, 118), "D", QPointF(10, -10));
    } else {
        QPainterPath outline;
        if (shape == Shape::Oval) {
            // r is half the plan's height (42), so both ends are semicircles and the straight top
            // and bottom are 100 − 84 = 16 long. The right arc runs clockwise from the top (90°)
            // through 0° to the bottom, and the left arc from the bottom through 180° back to the
            // top.
            const double r = plan.height() / 2;
            outline.moveTo(plan.left() + r, plan.top());
            outline.lineTo(plan.right() - r, plan.top());
            outline.arcTo(QRectF(plan.right() - 2 * r, plan.top(), 2 * r, 2 * r), 90, -180);
            outline.lineTo(plan.left() + r, plan.bottom());
            outline.arcTo(QRectF(plan.left(), plan.top(), 2 * r, 2 * r), 270, -180);
            outline.closeSubpath();
        } else {
            outline.addRect(plan);
        }
        p.setPen(QPen(kWall, 3));
        p.drawPath(outline);
        p.setPen(QPen(kInk, 1, Qt::DashDotLine));
        // The centre lines run 5 past the sides and 4 past the top and bottom of the outline.
        p.drawLine(QPointF(plan.left() - 5, plan.center().y()), QPointF(plan.right() + 5, plan.center().y()));
        p.drawLine(QPointF(plan.center().x(), plan.top() - 4), QPointF(plan.center().x(), plan.bottom() + 4));
        ExtensionLine(p, plan.bottomLeft(), QPointF(plan.left(), 122));
        ExtensionLine(p, plan.bottomRight(), QPointF(plan.right(), 122));
        Dimension(p, QPointF(plan.left(), 118), QPointF(plan.right(), 118), "L", QPointF(10, -10));
        // B is dimensioned at x 168 on the right, between extension lines that run out to x 172.
        ExtensionLine(p, plan.topRight(), QPointF(172, plan.top()));
        ExtensionLine(p, plan.bottomRight(), QPointF(172, plan.bottom()));
        Dimension(p, QPointF(168, plan.top()), QPointF(168, plan.bottom()), "B", QPointF(12, 0));
    }

    // Section: ground, the shaft from its top depth Ht down through its depth H.
    Title(p, QPointF(6, 142), QString::fromUtf8(u8"断面図"));
    // The shaft walls stand at x 62 and 128 from top 164 down to bottom 222. The gap between the
    // ground at 152 and the top at 164 is the depth Ht.
    const double ground = 152, top = 164, bottom = 222, left = 62, right = 128;
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(8, ground), QPointF(182, ground));
    // Hatch ticks fall every 7 units along the ground line, skipping x from 58 to 132 so the
    // opening over the shaft stays bare; x = 59, for instance, is skipped.
    for (double x = 10; x < 180; x += 7) {
        if (x > left - 4 && x < right + 4) continue;
        p.drawLine(QPointF(x, ground), QPointF(x - 4, ground + 4));
    }
    p.setFont(LabelFont(11, false));
    p.drawText(QPointF(150, ground - 3), "GL");
    // The interior is filled first so the walls drawn after it lie on top; the bottom is dashed.
    p.fillRect(QRectF(left, top, right - left, bottom - top), QColor(235, 235, 235));
    p.setPen(QPen(kWall, 3));
    p.drawLine(QPointF(left, top), QPointF(left, bottom));
    p.drawLine(QPointF(right, top), QPointF(right, bottom));
    p.setPen(QPen(kWall, 1, Qt::DashLine));
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    ExtensionLine(p, QPointF(right, top), QPointF(160, top));
    ExtensionLine(p, QPointF(right, bottom), QPointF(160, bottom));
    // Ht is measured at x 34 down from the ground. The extension line after it carries the shaft
    // top out to the left wall.
    Dimension(p, QPointF(34, ground), QPointF(34, top), "Ht", QPointF(-17, 0));
    ExtensionLine(p, QPointF(30, top), QPointF(left, top));
    Dimension(p, QPointF(156, top), QPointF(156, bottom), "H", QPointF(12, 0));
}

// ---- strut layouts: the shaft end in plan, wale, beams, struts (290 × 130) ------------------

void HSection(QPainter& p, QPointF centre, double size)
{
    // An H in plan: two flanges of thickness t down the left and right of the square and a web
    // across its middle, with no outline. t is a sixth of the size but at least 1.5, so a size of
    // 10 gives about 1.67.
    const double h = size / 2, t = std::max(1.5, size / 6);
    p.setPen(Qt::NoPen);
    p.setBrush(kBeamGreen);
    p.drawRect(QRectF(centre.x() - h, centre.y() - h, t, size));
    p.drawRect(QRectF(centre.x() + h - t, centre.y() - h, t, size));
    p.drawRect(QRectF(centre.x() - h, centre.y() - t / 2, size, t));
    p.setBrush(Qt::NoBrush);
}

void DrawStruts(QPainter& p, int struts)
{
    p.fillRect(QRectF(0, 0, 290, 130), kYellow);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The shaft wall: the arc of the end, the wale along it.
    p.setPen(QPen(kWall, 3));
    // The angles are in sixteenths of a degree. The arc is the upper part, from 30° to 150°, of a
    // 370 by 120 ellipse centred at (145,66).
    p.drawArc(QRectF(-40, 6, 370, 120), 30 * 16, 120 * 16);
    const QRectF wale(24, 36, 242, 9);
    p.fillRect(wale, kWaleBlue);
    p.setPen(QPen(kInk, 1));
    p.drawRect(wale);

    // Three vertical beams on the wale: the centre one and the two outer ones.
    const double beams[] = {44, 145, 246};
    // The beams are 10 square and centred at y 29, so their bottom at 34 sits just above the
    // wale's top edge at 36.
    for (double x : beams) HSection(p, QPointF(x, 29), 10);

    // Struts below the wale, hatched; the outer ones le inside the outer beams.
    const double le = 16;
    // The struts are spread evenly from first (60) to last (230): x = 60 + 170·i/(struts − 1). For
    // example 2 struts give 60 and 230, and 5 give 60, 102.5, 145, 187.5 and 230. struts must be
    // at least 2, because the divisor is struts − 1.
    const double first = beams[0] + le, last = beams[2] - le;
    QVector<double> xs;
    for (int i = 0; i < struts; ++i) xs << first + (last - first) * i / (struts - 1);
    for (double x : xs) {
        // Each strut hangs from the wale's bottom edge (36 + 9 = 45) down to 97. It is filled
        // white first because the hatch pattern paints only its lines, which would leave the
        // yellow showing between them.
        const QRectF strut(x - 5, 45, 10, 52);
        p.fillRect(strut, Qt::white);
        p.setBrush(QBrush(kStrutBrown, Qt::BDiagPattern));
        p.setPen(QPen(kStrutBrown, 1));
        p.drawRect(strut);
        p.setBrush(Qt::NoBrush);
    }

    // Centre lines and dimensions: le at the top left, the spacings below.
    p.setPen(QPen(kInk, 1, Qt::DashDotLine));
    // The centre lines of the first beam and the first strut bound the le dimension drawn at y 14.
    p.drawLine(QPointF(beams[0], 10), QPointF(beams[0], 34));
    p.drawLine(QPointF(xs[0], 10), QPointF(xs[0], 100));
    Dimension(p, QPointF(beams[0], 14), QPointF(xs[0], 14), "le", QPointF(0, -8));
    // Spacings are dimensioned only for more than two struts. L1 to L(n−1) run at y 114, between
    // extension lines from the strut bottoms at 97 down to 118.
    if (struts > 2) {
        for (int i = 0; i + 1 < struts; ++i) {
            ExtensionLine(p, QPointF(xs[i], 97), QPointF(xs[i], 118));
            ExtensionLine(p, QPointF(xs[i + 1], 97), QPointF(xs[i + 1], 118));
            Dimension(p, QPointF(xs[i], 114), QPointF(xs[i + 1], 114), QString("L%1").arg(i + 1), QPointF(0, -8));
        }
    }
}

// ---- joint layouts: the reinforcement ring of a rectangular shaft in plan (250 × 155) ------

void Joint(QPainter& p, QPointF at, bool onLongSide)
{
    // A red tick 12 long across the ring's side: vertical across the top and bottom sides,
    // horizontal across the left and right sides.
    p.setPen(QPen(kJointRed, 3));
    if (onLongSide) p.drawLine(QPointF(at.x(), at.y() - 6), QPointF(at.x(), at.y() + 6));
    else p.drawLine(QPointF(at.x() - 6, at.y()), QPointF(at.x() + 6, at.y()));
}

// A dimension from a corner of the ring to a joint, its label just past the joint's end.
void JointDimension(QPainter& p, QPointF corner, QPointF end, const QString& label, bool horizontal)
{
    // A horizontal dimension has its label left-aligned from 3 units past the end, centred on the
    // line. A vertical one has its label in a box 24 wide, centred just below the end.
    DimensionLine(p, corner, end);
    p.setFont(LabelFont(12));
    if (horizontal) p.drawText(QRectF(end.x() + 3, end.y() - 8, 24, 16), Qt::AlignLeft | Qt::AlignVCenter, label);
    else p.drawText(QRectF(end.x() - 12, end.y() + 2, 24, 14), Qt::AlignCenter, label);
}

void DrawJoints(QPainter& p, int joints)
{
    p.fillRect(QRectF(0, 0, 250, 155), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The ring spans (62,42) to (208,120), so its long sides are 146 and its short sides 78.
    const QRectF ring(62, 42, 146, 78);
    p.setPen(QPen(kRing, 4));
    p.drawRect(ring);
    p.setPen(QPen(kInk, 1));
    p.setFont(LabelFont(11, false));
    p.drawText(QRectF(ring.left(), 1, ring.width(), 14), Qt::AlignCenter, QString::fromUtf8(u8"長径方向 x"));
    // The y label is turned −90° so it reads upwards, centred at x 9 level with the ring's middle.
    // save and restore undo the translate and rotate before the joints are drawn.
    p.save();
    p.translate(9, ring.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-45, -7, 90, 14), Qt::AlignCenter, QString::fromUtf8(u8"短径方向 y"));
    p.restore();

    // x is measured from the left corners along the long sides, y from the top corners along
    // the short sides; x1, x2... and y1, y2... are the rows of the page's table.
    struct Position {
        bool firstSide;  // top (x) or left (y)
        double distance;
    };
    // 4 joints give 2 on the long sides and 2 on the short sides, 6 give 4 and 2, and 8 give 4 and
    // 4. Any count but 4 takes the four long positions, and any but 8 the two short ones.
    const QVector<Position> longs = joints == 4 ? QVector<Position>{{true, 52}, {false, 94}}
                                                : QVector<Position>{{true, 38}, {true, 104}, {false, 38}, {false, 104}};
    const QVector<Position> shorts = joints == 8 ? QVector<Position>{{true, 22}, {true, 56}, {false, 22}, {false, 56}}
                                                 : QVector<Position>{{true, 28}, {false, 50}};
    // Per-side counters stack the dimensions on one side outward: the k-th lies 10 + 11k beyond
    // the ring, so the top lanes are at y 32 and 21 and the bottom ones at 130 and 141. Labels are
    // numbered in list order, so with 6 joints x1 and x2 are on the top side and x3 and x4 on the
    // bottom.
    int lane[2] = {0, 0};
    for (int i = 0; i < longs.size(); ++i) {
        const Position& j = longs[i];
        const double x = ring.left() + j.distance;
        const double y = j.firstSide ? ring.top() : ring.bottom();
        const int k = lane[j.firstSide ? 0 : 1]++;
        const double dimY = j.firstSide ? ring.top() - 10 - 11 * k : ring.bottom() + 10 + 11 * k;
        ExtensionLine(p, QPointF(x, y), QPointF(x, dimY));
        ExtensionLine(p, QPointF(ring.left(), y), QPointF(ring.left(), dimY));
        JointDimension(p, QPointF(ring.left(), dimY), QPointF(x, dimY), QString("x%1").arg(i + 1), true);
        Joint(p, QPointF(x, y), true);
    }
    // The counters restart for the short sides, whose lanes lie 12 + 14k outside the ring: x 50
    // and 36 on the left, 220 and 234 on the right. Distances are measured down from the top
    // corners.
    lane[0] = lane[1] = 0;
    for (int i = 0; i < shorts.size(); ++i) {
        const Position& j = shorts[i];
        const double y = ring.top() + j.distance;
        const double x = j.firstSide ? ring.left() : ring.right();
        const int k = lane[j.firstSide ? 0 : 1]++;
        const double dimX = j.firstSide ? ring.left() - 12 - 14 * k : ring.right() + 12 + 14 * k;
        ExtensionLine(p, QPointF(x, y), QPointF(dimX, y));
        ExtensionLine(p, QPointF(x, ring.top()), QPointF(dimX, ring.top()));
        JointDimension(p, QPointF(dimX, ring.top()), QPointF(dimX, y), QString("y%1").arg(i + 1), false);
        Joint(p, QPointF(x, y), false);
    }
}

// ---- files ----------------------------------------------------------------------------------

bool Save(const QString& folder, const QString& name, QSize design, QSize size, const std::function<void(QPainter&)>& draw)
{
    // The scale is the smaller of the two ratios, so the drawing keeps its proportions and is
    // centred in the other direction. For the small shape, 148/190 ≈ 0.779 and 176/230 ≈ 0.765
    // give a scale of 0.765 and a horizontal margin of (148 − 145.4)/2 ≈ 1.3. The margins stay
    // white because each drawer fills only its design rectangle.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const double scale = std::min((double)size.width() / design.width(), (double)size.height() / design.height());
    p.fillRect(image.rect(), Qt::white);
    p.translate((size.width() - design.width() * scale) / 2, (size.height() - design.height() * scale) / 2);
    p.scale(scale, scale);
    draw(p);
    // Painting is ended before the image is written out.
    p.end();
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform must be set before QGuiApplication exists, so the tool runs without a
    // display; the application object itself is needed for fonts and text drawing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: DrawPageBitmaps <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    // Each picture is saved at its design size and again at its small size. ok &= lets every file
    // be attempted even after a failure, and the exit code is 1 if any file failed.
    const struct {
        const char* name;
        Shape shape;
    } shapes[] = {{"circular", Shape::Circular}, {"oval", Shape::Oval}, {"rectangular", Shape::Rectangular}};
    for (const auto& s : shapes) {
        auto draw = [&](QPainter& p) { DrawShape(p, s.shape); };
        ok &= Save(out, QString("shape_%1.png").arg(s.name), QSize(190, 230), QSize(190, 230), draw);
        ok &= Save(out, QString("shape_%1_small.png").arg(s.name), QSize(190, 230), QSize(148, 176), draw);
    }
    for (int n = 2; n <= 5; ++n) {
        auto draw = [&](QPainter& p) { DrawStruts(p, n); };
        ok &= Save(out, QString("struts_%1.png").arg(n), QSize(290, 130), QSize(290, 130), draw);
        ok &= Save(out, QString("struts_%1_small.png").arg(n), QSize(290, 130), QSize(223, 100), draw);
    }
    for (int n : {4, 6, 8}) {
        auto draw = [&](QPainter& p) { DrawJoints(p, n); };
        ok &= Save(out, QString("joints_%1.png").arg(n), QSize(250, 155), QSize(250, 155), draw);
        ok &= Save(out, QString("joints_%1_small.png").arg(n), QSize(250, 155), QSize(192, 119), draw);
    }
    return ok ? 0 : 1;
}
