// A figure drawn through the canvas onto the real drawing component, read back by ezdxf.
#include <gtest/gtest.h>

#include "framework/core/Paths.h"
#include "report/FigureCanvas.h"
#include "tests/dxf/DxfSummary.h"
#include "tests/support/TestSupport.h"

using testing_support::TempFolder;

TEST(FigureDrawingAudit, CanvasFigurePassesTheAuditWithItsEntitiesAndTexts)
{
    TempFolder folder;
    CString path = folder.File("Tatebarizu1.dxf");
    CFigureCanvas canvas;
    canvas.Create();
    // Each expected coordinate below is a number passed to the canvas, so drawing units reach the
    // file unscaled and with y not flipped. For example, the box corners come out at (280,970) and
    // (300,500).
    canvas.SetDrawingArea(0, 0, 1450, 1170);
    canvas.DrawBox(280, 970, 300, 500);
    canvas.DrawLine(100, 970, 280, 970);
    // The 40-wide mark gives a base line from x 100 to 140 and four strokes. Each stroke starts 10
    // further right than the last and falls 10 to the left.
    canvas.DrawGroundMark(100, 970, 40, 20);
    canvas.DrawSmallText(100, 970, "Ｇ.Ｌ", 0x18, FALSE);
    // SetColorIndex returns the colour it replaces, and it is put back right after the circle so
    // that the later entities keep it.
    BYTE old = canvas.SetColorIndex(7);
    canvas.DrawCircle(360, 700, 5);
    canvas.SetColorIndex(old);
    canvas.DrawArc(600, 600, 100, 90, 180);
    // Texts do not land on the point passed. This one is summarized at (285,412) with height 30,
    // and the small text above at (115,974) with height 15.
    canvas.DrawText(280, 450, "注）仮想支点", 0x22, FALSE);
    // TRUE shows up as rotation 90 in the summary, and the leading blank is kept in the written
    // text.
    canvas.DrawSmallText(350, 700, " 1", 0x01, TRUE);
    canvas.DrawHSection(FigurePoint{200, 800}, 4, 20, 20, 5);
    ASSERT_TRUE(canvas.SaveAs(path));

    DxfSummary summary = SummarizeDxf(path);
    // A non-zero status stops the test before the comparison and prints what the reader wrote.
    ASSERT_EQ(summary.status, 0) << summary.output;
    EXPECT_EQ(summary.output,
              u8"VERSION AC1015 cp932\n"
              u8"3DFACE 0 (280,970) (280,500) (300,500) (300,970)\n"
              u8"LINE 0 (100,970) (280,970)\n"
              u8"LINE 0 (100,970) (140,970)\n"
              u8"LINE 0 (110,970) (100,960)\n"
              u8"LINE 0 (120,970) (110,960)\n"
              u8"LINE 0 (130,970) (120,960)\n"
              u8"LINE 0 (140,970) (130,960)\n"
              u8"TEXT 0 (115,974) 15 0 Ｇ.Ｌ\n"
              u8"CIRCLE 0 (360,700) 5\n"
              u8"ARC 0 (600,600) 100 90 180\n"
              u8"TEXT 0 (285,412) 30 0 注）仮想支点\n"
              u8"TEXT 0 (357,665) 15 90  1\n"
              // Type 4 lies along the x axis: flanges at x 200 and 180, web from y 798 to 802.
              u8"LWPOLYLINE 0 closed (200,790) (200,810) (195,810) (195,802) (185,802) (185,810) (180,810) "
              u8"(180,790) (185,790) (185,798) (195,798) (195,790) (200,790)\n");
}
