// DXF figures as the program writes them (the drawing component and the shape-drawing writer),
// read back for display, and drawn into a box of the page.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "tests/support/TestSupport.h"
#include "tests/viewer/SampleReport.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/DxfDrawing.h"
#include "viewer/FigureRenderer.h"

using viewer_test::Path;
using viewer_test::U;

namespace {

class Recorder : public CPageCanvas {
public:
    std::vector<QString> texts;
    std::vector<QPointF> textOrigins;
    std::vector<double> textSizes;   // face size, face scale and advance of every text
    std::vector<QPointF> lineEnds;
    int lines = 0, paths = 0, filled = 0;
    std::vector<qreal> dashes;   // of every line drawn
    void DrawText(const TextFace& face, QPointF origin, const QString& text, double advance, double,
                  const QColor&) override
    {
        texts.push_back(text);
        textOrigins.push_back(origin);
        textSizes.insert(textSizes.end(), {face.size, face.scale, advance});
    }
    void DrawLine(QPointF a, QPointF b, const Stroke& stroke) override
    {
        ++lines;
        lineEnds.insert(lineEnds.end(), {a, b});
        dashes.insert(dashes.end(), stroke.dashes.begin(), stroke.dashes.end());
    }
    void DrawPath(const QPainterPath&, const Stroke&, const QColor& fill) override
    {
        ++paths;
        if (fill.isValid()) ++filled;
    }
};

int Count(const CDxfDrawing& d, DxfShape::Kind kind)
{
    int n = 0;
    for (const DxfShape& s : d.Shapes()) n += s.kind == kind;
    return n;
}

}  // namespace

TEST(DxfDrawing, FiguresOfTheReportAreReadWithTheirColoursLineTypesAndTexts)
{
    testing_support::TempFolder folder;
    sample_report::Options options;
    options.chapters = 1;
    options.textLines = 0;
    ASSERT_FALSE(sample_report::Write(folder.Path(), options).IsEmpty());

    // The drawing component's figure: its area is the extents.
    CDxfDrawing component;
    QString error;
    ASSERT_TRUE(component.Load(Path(folder.File("Zu1.dxf")), &error)) << error.toStdString();
    EXPECT_EQ(component.Extents(), QRectF(0, 0, 400, 260));
    EXPECT_GE(Count(component, DxfShape::Line), 4);
    EXPECT_EQ(Count(component, DxfShape::Circle), 1);
    EXPECT_EQ(Count(component, DxfShape::Arc), 1);
    EXPECT_EQ(Count(component, DxfShape::Solid), 1);
    EXPECT_EQ(Count(component, DxfShape::Polyline), 1);
    for (const DxfShape& s : component.Shapes()) {
        if (s.kind == DxfShape::Circle) {
            EXPECT_EQ(s.colour, 1);
        } else if (s.kind == DxfShape::Polyline) {
            EXPECT_TRUE(s.closed);
            EXPECT_EQ(s.bulges, (std::vector<double>{0, 0.5, 0, 0}));
        } else if (s.kind == DxfShape::Text && s.rotation == 90) {
            EXPECT_EQ(s.text, U(u8"縦書き 90°"));
        }
    }

    // The shape writer's figure: colours and line types from the layer tables, aligned texts.
    CDxfDrawing shape;
    ASSERT_TRUE(shape.Load(Path(folder.File("keijyo.dxf")), &error)) << error.toStdString();
    EXPECT_EQ(shape.Extents(), QRectF(0, 0, 297, 210));
    bool centreLine = false, hidden = false, centredText = false, rightText = false;
    for (const DxfShape& s : shape.Shapes()) {
        if (s.kind == DxfShape::Line && s.colour == 6 && s.dashes == QVector<qreal>{31.75, -6.35, 6.35, -6.35}) centreLine = true;
        if (s.kind == DxfShape::Line && s.colour == 4 && s.dashes == QVector<qreal>{6.35, -3.17}) hidden = true;
        if (s.kind == DxfShape::Text && s.text == U(u8"中央揃え")) centredText = s.hAlign == 1 && s.alignPoint == QPointF(148.5, 120);
        if (s.kind == DxfShape::Text && s.text == U(u8"右揃え R=1500")) rightText = s.hAlign == 2;
    }
    EXPECT_TRUE(centreLine);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(centredText);
    EXPECT_TRUE(rightText);

    // Drawn into a box twice as wide as high: the drawing keeps its proportions, centred.
    Recorder canvas;
    CFigureRenderer::Draw(shape, QRectF(0, 0, 594, 210), false, true, canvas);
    EXPECT_EQ(canvas.texts.size(), 3u);
    for (size_t i = 0; i < canvas.texts.size(); ++i) {
        if (canvas.texts[i] != U(u8"中央揃え")) continue;
        // Half of "中央揃え" (8 cells of 8 units: 32) left of the alignment point at x 148.5,
        // the drawing centred in the box: 594 / 2 - 297 / 2 = 148.5 to the right.
        EXPECT_NEAR(canvas.textOrigins[i].x(), 148.5 + 148.5 - 16, 1e-9);
        EXPECT_NEAR(canvas.textOrigins[i].y(), 210 - 120, 1e-9);
    }
}

TEST(DxfDrawing, DamagedFilesAreRefused)
{
    const struct {
        const char* bytes;
        const char* why;
    } cases[] = {
        {"  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n0.0\n", "cut short"},
        {"this is not a drawing\n", "no group codes"},
        {"", "empty"},
    };
    for (const auto& c : cases) {
        CDxfDrawing d;
        QString error;
        EXPECT_FALSE(d.LoadBytes(QByteArray(c.bytes), &error)) << c.why;
        EXPECT_TRUE(d.Shapes().empty()) << c.why;
    }
    // The integer groups hold 16 bits: anything else is damage, never cast.
    const char* integers[] = {
        " 72\n1e300\n", " 73\n-1e10\n", " 72\nnan\n", " 62\n2147483648\n", " 62\n-32769\n", " 72\nleft\n",
    };
    for (const char* group : integers) {
        const QByteArray bytes = QByteArray("  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n") + group +
                                 " 40\n1\n  1\nA\n  0\nLWPOLYLINE\n 70\n1\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n"
                                 "  0\nENDSEC\n  0\nEOF\n";
        CDxfDrawing d;
        QString error;
        EXPECT_FALSE(d.LoadBytes(bytes, &error)) << group;
        EXPECT_TRUE(error.contains("16-bit")) << error.toStdString();
    }
    for (const char* flags : {" 70\n-32768\n", " 70\n32767\n"}) {
        CDxfDrawing d;
        EXPECT_TRUE(d.LoadBytes(QByteArray("  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n") + flags +
                                " 10\n0\n 20\n0\n 10\n1\n 20\n1\n  0\nENDSEC\n  0\nEOF\n"))
            << flags;
        ASSERT_EQ(d.Shapes().size(), 1u);
        EXPECT_EQ(d.Shapes()[0].closed, std::string(flags).find("32767") != std::string::npos);
    }
    // A POLYLINE left without SEQEND keeps no vertex-less shape for the renderer to index.
    for (const char* after : {"  0\nLINE\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nENDSEC\n", "  0\nENDSEC\n", ""}) {
        CDxfDrawing open;
        ASSERT_TRUE(open.LoadBytes(QByteArray("  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n 70\n1\n") + after +
                                   "  0\nEOF\n"))
            << after;
        EXPECT_EQ(Count(open, DxfShape::Polyline), 0) << after;
        Recorder drawn;
        CFigureRenderer::Draw(open, QRectF(0, 0, 100, 100), false, true, drawn);
        EXPECT_EQ(drawn.paths, 0) << after;
    }
    // A line type of absurd dashes draws with dashes a painter can divide by its pen width.
    CDxfDrawing dashed;
    ASSERT_TRUE(dashed.LoadBytes("  0\nSECTION\n  2\nTABLES\n  0\nLTYPE\n  2\nHUGE\n 49\n1.7e308\n 49\n-1.7e308\n"
                                 "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  6\nHUGE\n 10\n0\n 20\n0\n"
                                 " 11\n10\n 21\n10\n  0\nENDSEC\n  0\nEOF\n"));
    Recorder canvas;
    CFigureRenderer::Draw(dashed, QRectF(0, 0, 100, 100), false, true, canvas);
    ASSERT_EQ(canvas.dashes.size(), 2u);
    for (qreal d : canvas.dashes) EXPECT_TRUE(d >= 0.3 && d <= 1e4) << d;
    // Extents whose size overflows a double are no extents.
    CDxfDrawing huge;
    ASSERT_TRUE(huge.LoadBytes("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n-1.7e308\n 20\n0\n 11\n1.7e308\n 21\n1\n"
                               "  0\nENDSEC\n  0\nEOF\n"));
    EXPECT_TRUE(huge.Extents().isEmpty());
    // A drawing without header extents takes the bounds of what it holds.
    CDxfDrawing d;
    ASSERT_TRUE(d.LoadBytes("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n5.0\n 20\n1.0\n 11\n25.0\n 21\n11.0\n"
                            "  0\nENDSEC\n  0\nEOF\n"));
    EXPECT_NEAR(d.Extents().left(), 5.0, 1e-6);
    EXPECT_NEAR(d.Extents().width(), 20.0, 1e-6);
    EXPECT_NEAR(d.Extents().height(), 10.0, 1e-6);
}

TEST(DxfDrawing, CoordinatesFarOutsideTheExtentsReachTheCanvasFinite)
{
    // Header extents (0,0)-(2,100); a line, and texts aligned to a point, at x = -1e308.
    const QByteArray header = "  0\nSECTION\n  2\nHEADER\n  9\n$EXTMIN\n 10\n0.0\n 20\n0.0\n  9\n$EXTMAX\n 10\n2\n"
                              " 20\n100.0\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    CDxfDrawing d;
    ASSERT_TRUE(d.LoadBytes(header + "  0\nLINE\n 10\n0\n 20\n0\n 11\n-1e308\n 21\n100\n"
                                     "  0\nTEXT\n 10\n1\n 20\n1\n 40\n1\n  1\nA\n 72\n3\n 11\n-1e308\n 21\n1\n"
                                     "  0\nTEXT\n 10\n1\n 20\n1\n 40\n1\n  1\nB\n 72\n1\n 11\n-1e308\n 21\n1\n"
                                     "  0\nENDSEC\n  0\nEOF\n"));
    // Ten points to the drawing unit: -1e308 would map to -inf.
    Recorder canvas;
    CFigureRenderer::Draw(d, QRectF(0, 0, 1000, 1000), false, true, canvas);
    ASSERT_EQ(canvas.lineEnds.size(), 2u);
    ASSERT_EQ(canvas.texts.size(), 2u);
    for (QPointF p : canvas.lineEnds) EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << p.x();
    for (QPointF p : canvas.textOrigins) EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << p.x();
    for (double v : canvas.textSizes) EXPECT_TRUE(std::isfinite(v)) << v;
    // The far end still lies where the line goes: off the figure, to its left.
    EXPECT_LT(canvas.lineEnds[1].x(), -1e4);
    EXPECT_NEAR(canvas.lineEnds[0].x(), 490, 1e-9);
}
