// The recording device context: what a paint handler draws arrives with the pen, font and
// colours it was drawn in; text is measured deterministically.
#include "framework/headless/HeadlessTest.h"
#include "framework/core/Paths.h"
#include "framework/ui/DC.h"
#include "framework/ui/Resource.h"
#include "framework/ui/WindowClasses.h"
#include "tests/support/TestSupport.h"

namespace {

class CFigureWnd : public CWnd {
public:
    int paints = 0;

protected:
    void OnPaint()
    {
        ++paints;
        // The paint DC validates the invalid area, so the second UpdateWindow in the test finds
        // nothing to paint and paints stays at 1.
        CPaintDC dc(this);
        CPen red(PS_SOLID, 2, RGB(255, 0, 0));
        CPen* old = dc.SelectObject(&red);
        dc.MoveTo(10, 20);
        dc.LineTo(30, 40);
        dc.SelectObject(old);
        // LineTo starts from the current position that the previous LineTo left at (30, 40), so
        // the recorded points are (30, 40) and (50, 60).
        dc.LineTo(50, 60);
        CFont font;
        LOGFONT lf;
        lf.lfHeight = -16;
        // Escapement is in tenths of a degree, so 900 is a quarter turn; the recorded text call
        // must carry it unchanged.
        lf.lfEscapement = lf.lfOrientation = 900;
        lf.lfCharSet = SHIFTJIS_CHARSET;
        strcpy(lf.lfFaceName, "ＭＳ 明朝");
        font.CreateFontIndirect(&lf);
        int saved = dc.SaveDC();
        dc.SelectObject(&font);
        dc.SetTextColor(RGB(0, 0, 255));
        dc.SetBkMode(TRANSPARENT);
        CRect clip(0, 0, 40, 20);
        // The clip flag and rectangle travel into the record as flags and rect, not as a change to
        // where the text is placed.
        dc.ExtTextOut(5, 6, ETO_CLIPPED, &clip, CString("深度"));
        dc.RestoreDC(saved);
        dc.TextOut(1, 2, CString("H"));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFigureWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

using DCTest = CHeadlessTest;

TEST_F(DCTest, PaintRecordsEveryCallWithTheStateItWasDrawnIn)
{
    CFigureWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AFX_WC_FRAME, "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    // Drawing done while the window was created is discarded, so only the paint below is counted.
    UI().ClearDrawing();
    wnd.Invalidate();
    wnd.UpdateWindow();
    wnd.UpdateWindow();  // nothing is invalid any more
    EXPECT_EQ(1, wnd.paints);
    std::vector<RecordedDrawCall> calls = UI().DrawingOf(&wnd);
    // Four calls: two lines and two texts. MoveTo, SaveDC, RestoreDC and the selections add no
    // entries of their own.
    ASSERT_EQ(4u, calls.size());

    EXPECT_EQ(AfxDrawCall::Line, calls[0].op);
    EXPECT_EQ((std::vector<CPoint>{CPoint(10, 20), CPoint(30, 40)}), calls[0].points);
    EXPECT_EQ(RGB(255, 0, 0), calls[0].pen.color);
    EXPECT_EQ(2, calls[0].pen.width);
    // The line goes on from where the last one ended, in the pen selected back.
    EXPECT_EQ((std::vector<CPoint>{CPoint(30, 40), CPoint(50, 60)}), calls[1].points);
    EXPECT_EQ(RGB(0, 0, 0), calls[1].pen.color);
    EXPECT_EQ(1, calls[1].pen.width);

    EXPECT_EQ(AfxDrawCall::Text, calls[2].op);
    EXPECT_EQ(CString("深度"), calls[2].text);
    EXPECT_EQ(900, calls[2].font.lfEscapement);
    EXPECT_STREQ("ＭＳ 明朝", calls[2].font.lfFaceName);
    EXPECT_EQ(RGB(0, 0, 255), calls[2].textColor);
    EXPECT_EQ(TRANSPARENT, calls[2].bkMode);
    EXPECT_EQ((UINT)ETO_CLIPPED, calls[2].flags);
    EXPECT_EQ(CRect(0, 0, 40, 20), calls[2].rect);
    // RestoreDC brought back the font and colours of before SaveDC.
    EXPECT_STRNE("ＭＳ 明朝", calls[3].font.lfFaceName);
    EXPECT_EQ(RGB(0, 0, 0), calls[3].textColor);
    EXPECT_EQ(OPAQUE, calls[3].bkMode);
}

TEST_F(DCTest, TextIsMeasuredAsHalfTheFontHeightPerByte)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    struct Case {
        int height;
        const char* text;
        int width;
    } cases[] = {{-12, "入力", 24}, {-12, "AB", 12}, {-16, "入力A", 40}, {20, "", 0}};
    for (const Case& c : cases) {
        CFont f;
        f.CreateFont(c.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
        dc.SelectObject(&f);
        CSize size = dc.GetTextExtent(c.text, (int)strlen(c.text));
        EXPECT_EQ(c.width, size.cx) << c.text;
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        // A negative height asks for a character height and a positive one for a cell height, yet
        // both give tmHeight as the absolute value.
        EXPECT_EQ(c.height < 0 ? -c.height : c.height, tm.tmHeight);
        // The whole height is split between ascent and descent, with nothing left for leading.
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    }
}

TEST_F(DCTest, ArcsAreRecordedCounterClockwiseAndFillSolidRectSetsTheBackground)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    UI().ClearDrawing();
    CRect box(0, 0, 100, 100);
    // Arcs run counter-clockwise by default, so going from (100, 50) to (0, 50) covers the upper
    // half.
    dc.Arc(&box, CPoint(100, 50), CPoint(0, 50));  // upper half
    dc.SetArcDirection(AD_CLOCKWISE);
    // With the direction switched and the ends swapped, the recorded points must match the first
    // arc and still begin at (100, 50).
    dc.Arc(&box, CPoint(0, 50), CPoint(100, 50));  // the same half, drawn the other way
    // FillSolidRect leaves its colour as the DC's background colour and records it as the brush
    // colour of its call.
    dc.FillSolidRect(CRect(1, 2, 3, 4), RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), dc.GetBkColor());
    const auto& calls = UI().Drawing();
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ(calls[0].points, calls[1].points);
    EXPECT_EQ(CPoint(100, 50), calls[1].points[0]);
    EXPECT_EQ(RGB(1, 2, 3), calls[2].brush.color);
}

TEST_F(DCTest, BitmapFromTheResourceFolderIsBlittedByName)
{
    testing_support::TempFolder folder;
    // A PNG header of 190 x 230 pixels is all the size needs.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\xbe\0\0\0\xe6\x08\x02\0\0\0", 29);
    ASSERT_TRUE(AfxCreateFolder(folder.File("res")));
    testing_support::WriteFileBytes(folder.File("res/circle.png"), png);
    // Resource id 9159 maps to a file name; only the name is registered, and the file is found
    // under res in the program folder.
    static const std::vector<AfxImageTemplate> images = {{9159, AFX_IMAGE_BITMAP, "circle.png"}};
    AfxRegisterImages(&images);
    // Set after the file exists and before LoadBitmap, which reads the size from the header under
    // this folder.
    AfxSetProgramFolder(folder.Path());
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(9159));
    EXPECT_EQ(CSize(190, 230), bitmap.GetSize());
    CBitmap missing;
    // An id that was never registered fails to load.
    EXPECT_FALSE(missing.LoadBitmap(9160));

    CDC screen, memory;
    screen.CreateCompatibleDC(nullptr);
    memory.CreateCompatibleDC(&screen);
    memory.SelectObject(&bitmap);
    UI().ClearDrawing();
    // The blit is recorded under the name of the bitmap selected into the source DC; destination
    // (5, 6) with 190 × 230 gives the rect (5, 6, 195, 236).
    screen.BitBlt(5, 6, 190, 230, &memory, 0, 0, SRCCOPY);
    ASSERT_EQ(1u, UI().Drawing().size());
    EXPECT_EQ(CString("circle.png"), UI().Drawing()[0].bitmap);
    EXPECT_EQ(CRect(5, 6, 195, 236), UI().Drawing()[0].rect);
    // Clears the program folder again so that later tests do not resolve resources in the deleted
    // temporary folder.
    AfxSetProgramFolder("");
}

}  // namespace

namespace {

TEST_F(DCTest, FontOfAStockHandleGivesItsLogicalFont)
{
    LOGFONT lf;
    // GetObject returns the number of bytes it wrote, which must be a whole LOGFONT for a font
    // handle.
    ASSERT_EQ((int)sizeof(LOGFONT), CFont::FromHandle(GetStockObject(SYSTEM_FONT))->GetObject(sizeof lf, &lf));
    EXPECT_EQ(-12, lf.lfHeight);
    CFont copy;
    copy.CreateFontIndirect(&lf);
    LOGFONT again;
    // A font made from the stock font's LOGFONT reports the same face name back.
    copy.GetLogFont(&again);
    EXPECT_STREQ(lf.lfFaceName, again.lfFaceName);
}

}  // namespace
