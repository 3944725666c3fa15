// What the layout's quick pass finds of a figure: the smallest text, the same the full reader
// would draw whatever else the file holds, and the extent of what it draws.
#include <gtest/gtest.h>

#include <QDir>
#include <cmath>

#include "tests/support/TestSupport.h"
#include "tests/viewer/SampleReport.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/DxfDrawing.h"
#include "viewer/DxfSurvey.h"
#include "viewer/DxfTextBox.h"

using viewer_test::Path;

namespace {

QByteArray Text(const char* layer, const char* height, const char* text)
{
    // Builds one TEXT entity at (0, 0) on the given layer, with the height in group 40 and the
    // string in group 1.
    return QByteArray("  0\nTEXT\n  8\n") + layer + "\n 10\n0\n 20\n0\n 40\n" + height + "\n  1\n" + text + "\n";
}

// Two layers: "hidden" has a negative colour and counts as off, DIM is drawn; the cases use
// "HIDDEN" and still expect it to be left out, so layer names are matched regardless of case.
const QByteArray kTables = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n"
                           "  0\nLAYER\n  2\nhidden\n 62\n-7\n  0\nLAYER\n  2\nDIM\n 62\n3\n  0\nENDTAB\n  0\nENDSEC\n";

QByteArray Entities(const QByteArray& entities)
{
    // Every case gets the same layer table ahead of a single ENTITIES section, closed with ENDSEC
    // and EOF.
    return kTables + "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

// The smallest text the full reader gives to draw, 0 when none.
double SmallestDrawn(const CDxfDrawing& drawing)
{
    double drawn = 0;
    for (const DxfShape& s : drawing.Shapes())
        if (s.kind == DxfShape::Text && (drawn == 0 || s.height < drawn)) drawn = s.height;
    return drawn;
}

}  // namespace

TEST(DxfSurvey, TheSmallestTextDrawn)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        double smallest;
    };
    // In the third case the 0.1 text is left out because its string is empty, and the 0 and -1
    // texts because their height is not positive.
    const Case cases[] = {
        {"the smaller of two", Entities(Text("0", "2.5", "a") + Text("DIM", "1.8", "b")), 1.8},
        {"a text on a layer that is off is not drawn",
         Entities(Text("0", "2.5", "a") + Text("HIDDEN", "0.5", "b")), 2.5},
        {"nor one without text or height",
         Entities(Text("0", "2.5", "a") + Text("0", "0.1", "") + Text("0", "0", "c") + Text("0", "-1", "d")), 2.5},
        {"a block's text is not drawn where it is defined",
         kTables + "  0\nSECTION\n  2\nBLOCKS\n" + Text("0", "0.2", "x") + "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" +
             Text("0", "3", "a") + "  0\nENDSEC\n  0\nEOF\n",
         3.0},
        {"no text", Entities("  0\nLINE\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"), 0.0},
        {"not a drawing", "this is not DXF\n", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(CDxfSurvey::Of(c.bytes).smallestText, c.smallest);
        // Written with CR LF, as the program writes them, the same.
        QByteArray crlf = c.bytes;
        // replace changes crlf in place and returns it, so the survey reads the CR LF copy and the
        // original bytes stay unchanged for the reader below.
        EXPECT_DOUBLE_EQ(CDxfSurvey::Of(crlf.replace("\n", "\r\n")).smallestText, c.smallest);
        // The full reader draws exactly that smallest text.
        CDxfDrawing drawing;
        // Bytes the full reader refuses, such as the "not a drawing" case, are checked only
        // against the survey.
        if (!drawing.LoadBytes(c.bytes)) continue;
        EXPECT_DOUBLE_EQ(SmallestDrawn(drawing), c.smallest);
    }
}

TEST(DxfSurvey, AgreesWithTheFullReaderOnTheProgramsFigures)
{
    testing_support::TempFolder folder;
    sample_report::Options options;
    options.chapters = 1;
    options.textLines = 0;
    // One chapter with no text lines is enough to write the sample's DXF figures.
    ASSERT_FALSE(sample_report::Write(folder.Path(), options).IsEmpty());
    const QDir dir(Path(folder.Path()));
    const QStringList figures = dir.entryList({"*.dxf"}, QDir::Files);
    ASSERT_GE(figures.size(), 2);
    int withText = 0;
    for (const QString& name : figures) {
        SCOPED_TRACE(name.toStdString());
        CDxfDrawing drawing;
        if (!drawing.Load(dir.filePath(name))) continue;  // the sample's damaged figure
        const CDxfSurvey survey = CDxfSurvey::OfFile(dir.filePath(name));
        const double smallest = SmallestDrawn(drawing);
        withText += smallest > 0;
        EXPECT_DOUBLE_EQ(survey.smallestText, smallest);
        // The header extents the survey finds must equal the Extents the full reader reports for
        // the same file.
        EXPECT_EQ(survey.declared, drawing.Extents());
        // What is drawn holds every entity: a line's, a polyline's, a solid's points, a
        // circle's box, an arc's ends, a text's box.
        const QRectF drawn = survey.drawn.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
        ASSERT_FALSE(drawn.isEmpty());
        for (const DxfShape& s : drawing.Shapes()) {
            // Lines, polylines and solids are checked by their own points; the other kinds swap in
            // the points that bound them.
            std::vector<QPointF> points = s.points;
            if (s.kind == DxfShape::Circle) {
                const QPointF r(s.radius, s.radius);
                // A circle's bounds are the two opposite corners of the square around its centre.
                points = {s.points[0] - r, s.points[0] + r};
            } else if (s.kind == DxfShape::Arc) {
                const auto at = [&](double degrees) {
                    const double a = degrees * M_PI / 180;
                    return s.points[0] + QPointF(std::cos(a), std::sin(a)) * s.radius;
                };
                // Only an arc's two ends are checked, since the points where it crosses an axis
                // are not listed per shape.
                points = {at(s.start), at(s.end)};
            } else if (s.kind == DxfShape::Text) {
                // A text is checked by the box CDxfTextBox computes, so survey and box must agree
                // on alignment and rotation.
                const QRectF box = CDxfTextBox::Bounds(s);
                points = {box.topLeft(), box.bottomRight()};
            }
            for (const QPointF& p : points)
                EXPECT_TRUE(drawn.contains(p)) << "kind " << s.kind << " at " << p.x() << ", " << p.y();
        }
    }
    // At least two figures must have had text, or the smallest-text comparison would prove
    // nothing.
    EXPECT_GE(withText, 2);
}

namespace {

// Codes are written without the padding the literals use, so the readers must take group codes
// with or without leading blanks.
QByteArray Group(int code, const QByteArray& value) { return QByteArray::number(code) + "\n" + value + "\n"; }

QByteArray Line(double x1, double y1, double x2, double y2, const char* layer = "0")
{
    return "  0\nLINE\n" + Group(8, layer) + Group(10, QByteArray::number(x1)) + Group(20, QByteArray::number(y1)) +
           Group(11, QByteArray::number(x2)) + Group(21, QByteArray::number(y2));
}

QByteArray Arc(double x, double y, double r, double start, double end)
{
    // Start and end angles go in groups 50 and 51, in degrees, counterclockwise.
    return "  0\nARC\n" + Group(10, QByteArray::number(x)) + Group(20, QByteArray::number(y)) +
           Group(40, QByteArray::number(r)) + Group(50, QByteArray::number(start)) + Group(51, QByteArray::number(end));
}

// A text "AB" (two cells) of height 2 at (x, y); `more`: further groups (alignment, rotation).
QByteArray Ab(double x, double y, const QByteArray& more = QByteArray())
{
    return "  0\nTEXT\n" + Group(10, QByteArray::number(x)) + Group(20, QByteArray::number(y)) + Group(40, "2") +
           Group(1, "AB") + more;
}

}  // namespace

TEST(DxfSurvey, TheExtentOfWhatIsDrawn)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        // Expected rectangles hold y upwards, so top() here is the lowest y: Line(5, 10, 50, 20)
        // with Line(-3, 12, 8, 40) gives x from -3 to 50 and y from 10 to 40, hence (-3, 10, 53,
        // 30).
        QRectF drawn;  // left, bottom, width, height; y upwards
    };
    // A text's box reaches 0.12 of its height below its baseline and 0.88 above; "AB" at
    // height 2 is 2 units long.
    const Case cases[] = {
        {"lines", Entities(Line(5, 10, 50, 20) + Line(-3, 12, 8, 40)), QRectF(-3, 10, 53, 30)},
        {"a layer that is off draws nothing", Entities(Line(5, 10, 50, 20) + Line(-300, 0, 900, 900, "hidden")),
         QRectF(5, 10, 45, 10)},
        {"an arc between its ends and through the axis it crosses", Entities(Arc(0, 0, 10, 45, 135)),
         QRectF(-std::sqrt(50.0), std::sqrt(50.0), 2 * std::sqrt(50.0), 10 - std::sqrt(50.0))},
        {"an arc over zero degrees", Entities(Arc(0, 0, 10, 300, 60)), QRectF(5, -std::sqrt(75.0), 5, 2 * std::sqrt(75.0))},
        {"a circle", Entities("  0\nCIRCLE\n 10\n4\n 20\n6\n 40\n3\n"), QRectF(1, 3, 6, 6)},
        {"a text by its box", Entities(Ab(10, 20)), QRectF(10, 20 - 0.24, 2, 2)},
        {"a centred text around its alignment point", Entities(Ab(0, 0, Group(72, "1") + Group(11, "30") + Group(21, "5"))),
         QRectF(29, 5 - 0.24, 2, 2)},
        {"a text turned upright", Entities(Ab(10, 20, Group(50, "90"))), QRectF(10 - 1.76, 20, 2, 2)},
        {"a text of blocks, where they are defined, draws nothing",
         kTables + "  0\nSECTION\n  2\nBLOCKS\n" + Ab(-500, -500) + "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" +
             Line(0, 0, 1, 1) + "  0\nENDSEC\n  0\nEOF\n",
         QRectF(0, 0, 1, 1)},
        {"a polyline bulging below its chord",
         Entities("  0\nLWPOLYLINE\n 90\n2\n 10\n0\n 20\n0\n 42\n1\n 10\n10\n 20\n0\n"), QRectF(0, -5, 10, 5)},
        {"an old-style polyline by its vertices",
         Entities("  0\nPOLYLINE\n 66\n1\n  0\nVERTEX\n 10\n2\n 20\n3\n  0\nVERTEX\n 10\n7\n 20\n-1\n  0\nSEQEND\n"),
         QRectF(2, -1, 5, 4)},
        {"a solid by its corners", Entities("  0\nSOLID\n 10\n0\n 20\n0\n 11\n4\n 21\n0\n 12\n0\n 22\n3\n"),
         QRectF(0, 0, 4, 3)},
        {"nothing drawn", Entities(Text("0", "0", "a")), QRectF()},
        {"not a drawing", "this is not DXF\n", QRectF()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF drawn = CDxfSurvey::Of(c.bytes).drawn;
        // Only the "nothing drawn" and "not a drawing" cases expect a null rectangle; for them the
        // coordinate checks below compare zeros.
        EXPECT_EQ(drawn.isNull(), c.drawn.isNull());
        EXPECT_NEAR(drawn.left(), c.drawn.left(), 1e-9);
        EXPECT_NEAR(drawn.top(), c.drawn.top(), 1e-9);
        EXPECT_NEAR(drawn.width(), c.drawn.width(), 1e-9);
        EXPECT_NEAR(drawn.height(), c.drawn.height(), 1e-9);
        QByteArray crlf = c.bytes;
        // The CR LF copy must give exactly the same rectangle, not just one within the tolerance
        // above.
        EXPECT_EQ(CDxfSurvey::Of(crlf.replace("\n", "\r\n")).drawn, drawn);
    }
}

TEST(DxfSurvey, TheExtentsTheHeaderDeclares)
{
    auto header = [](const QByteArray& variables) {
        // Every case has the same single line from (0, 0) to (1, 1), so the drawn extent checked
        // below stays the same whatever the header says.
        return "  0\nSECTION\n  2\nHEADER\n" + variables + "  0\nENDSEC\n" + Entities(Line(0, 0, 1, 1));
    };
    // The z value in $EXTMIN is skipped, and $EXTMAX has none, so only x and y are read.
    const QByteArray min = "  9\n$EXTMIN\n 10\n-5\n 20\n2\n 30\n0\n", max = "  9\n$EXTMAX\n 10\n400\n 20\n300\n";
    const struct {
        const char* name;
        QByteArray bytes;
        QRectF declared;
    } cases[] = {
        {"both", header(min + max), QRectF(QPointF(-5, 2), QPointF(400, 300))},
        {"after a variable of a name group", header("  9\n$DIMSTYLE\n  2\nSTANDARD\n" + min + max),
         QRectF(QPointF(-5, 2), QPointF(400, 300))},
        {"only one", header(max), QRectF()},
        {"a value that does not read", header(min + "  9\n$EXTMAX\n 10\nwide\n 20\n300\n"), QRectF()},
        {"no area", header(min + "  9\n$EXTMAX\n 10\n-5\n 20\n300\n"), QRectF()},
        {"a size beyond a double", header("  9\n$EXTMIN\n 10\n-1e308\n 20\n0\n  9\n$EXTMAX\n 10\n1e308\n 20\n1\n"), QRectF()},
        {"no header", Entities(Line(0, 0, 1, 1)), QRectF()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Extents are declared only when both corners read, span a positive width and height, and
        // that size is a finite double; otherwise the result is a null QRectF.
        EXPECT_EQ(CDxfSurvey::Of(c.bytes).declared, c.declared);
        // Whatever the header declares, the drawn extent comes only from the entities.
        EXPECT_EQ(CDxfSurvey::Of(c.bytes).drawn, QRectF(0, 0, 1, 1));
    }
}
