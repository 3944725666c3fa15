// The smallest text of a figure, found by the layout's quick pass: the same text the full
// reader would draw, whatever else the file holds.
#include <gtest/gtest.h>

#include <QDir>

#include "tests/support/TestSupport.h"
#include "tests/viewer/SampleReport.h"
#include "tests/viewer/ViewerTestSupport.h"
#include "viewer/DxfDrawing.h"
#include "viewer/DxfTextHeights.h"

using viewer_test::Path;

namespace {

// Builds one TEXT entity from DXF group-code pairs: layer (8), insertion point 0,0 (10 and 20),
// height (40) and the string (1). Height and text go in unchanged, so a case can give a zero,
// negative or empty value.
QByteArray Text(const char* layer, const char* height, const char* text)
{
    return QByteArray("  0\nTEXT\n  8\n") + layer + "\n 10\n0\n 20\n0\n 40\n" + height + "\n  1\n" + text + "\n";
}

// Two layers: "hidden" has a negative colour (62), which DXF uses for a layer that is off, and
// "DIM" has a positive one. The cases write "HIDDEN", so that expectation relies on layer names
// matching without regard to case.
const QByteArray kTables = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n"
                           "  0\nLAYER\n  2\nhidden\n 62\n-7\n  0\nLAYER\n  2\nDIM\n 62\n3\n  0\nENDTAB\n  0\nENDSEC\n";

// Puts the layer table, an ENTITIES section and the EOF marker around the entities, giving a whole
// file that both readers take.
QByteArray Entities(const QByteArray& entities)
{
    return kTables + "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

// The smallest text the full reader gives to draw, 0 when none.
double SmallestDrawn(const CDxfDrawing& drawing)
{
    // 0 also means "none found yet", so the first text shape with a height replaces it.
    double drawn = 0;
    for (const DxfShape& s : drawing.Shapes())
        if (s.kind == DxfShape::Text && (drawn == 0 || s.height < drawn)) drawn = s.height;
    return drawn;
}

}  // namespace

TEST(DxfTextHeights, TheSmallestTextDrawn)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        double smallest;
    };
    // In the third case, the empty string of height 0.1 and the heights 0 and -1 would all be
    // below 2.5, so all three must be skipped. In the block case, the 0.2 text lives only in
    // BLOCKS and no entity inserts it.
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
        EXPECT_DOUBLE_EQ(CDxfTextHeights::Smallest(c.bytes), c.smallest);
        // Written with CR LF, as the program writes them, the same.
        QByteArray crlf = c.bytes;
        // QByteArray::replace changes the copy in place, so c.bytes stays LF-only for the full
        // reader below.
        EXPECT_DOUBLE_EQ(CDxfTextHeights::Smallest(crlf.replace("\n", "\r\n")), c.smallest);
        // The full reader draws exactly that smallest text.
        CDxfDrawing drawing;
        // A case whose bytes the full reader refuses checks only the quick pass, which must give 0
        // for it.
        if (!drawing.LoadBytes(c.bytes)) continue;
        EXPECT_DOUBLE_EQ(SmallestDrawn(drawing), c.smallest);
    }
}

TEST(DxfTextHeights, AgreesWithTheFullReaderOnTheProgramsFigures)
{
    testing_support::TempFolder folder;
    sample_report::Options options;
    options.chapters = 1;
    options.textLines = 0;
    // A one-chapter sample with no text lines, written to a temporary folder, gives DXF figures
    // produced as the program writes them.
    ASSERT_FALSE(sample_report::Write(folder.Path(), options).IsEmpty());
    const QDir dir(Path(folder.Path()));
    const QStringList figures = dir.entryList({"*.dxf"}, QDir::Files);
    ASSERT_GE(figures.size(), 2);
    int withText = 0;
    for (const QString& name : figures) {
        SCOPED_TRACE(name.toStdString());
        CDxfDrawing drawing;
        if (!drawing.Load(dir.filePath(name))) continue;  // the sample's damaged figure
        const double drawn = SmallestDrawn(drawing);
        // The bool adds 1 for each figure that has drawn text.
        withText += drawn > 0;
        EXPECT_DOUBLE_EQ(CDxfTextHeights::SmallestInFile(dir.filePath(name)), drawn);
    }
    // Requiring at least two figures with text keeps the agreement from resting on zeros alone.
    EXPECT_GE(withText, 2);
}
