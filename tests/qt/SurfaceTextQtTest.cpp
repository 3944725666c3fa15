// Text drawn through a DC's surface on the Qt backend lands on the pixels QPainter::drawText puts
// it on, whatever the surface keeps between calls (texts measured and shaped once, the painter's
// pen, background and clip).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstring>

#include "framework/qt/QtSurface.h"
#include "framework/qt/QtText.h"
#include "tests/qt/QtFixture.h"

namespace {

using SurfaceTextQtTest = QtTest;

struct TextCase {
    const char* face;
    LONG height;
    LONG weight;
    BYTE italic;
    const char* text;
    int bkMode;
    UINT align;
    UINT options;  // ETO_
};

LOGFONT FontOf(const TextCase& c)
{
    LOGFONT lf;
    lf.lfHeight = c.height;
    lf.lfWeight = c.weight;
    lf.lfItalic = c.italic;
    std::strcpy(lf.lfFaceName, c.face);
    return lf;
}

const QSize kImage(240, 60);
const CPoint kAt(120, 30);
const CRect kCellClip(30, 10, 200, 50);  // the text's own clip (ETO_CLIPPED)
const COLORREF kInk = RGB(20, 30, 200), kBack = RGB(250, 240, 180);

AfxDrawCall CallOf(const TextCase& c)
{
    AfxDrawCall call;
    call.op = AfxDrawCall::Text;
    call.points = {kAt};
    call.text = c.text;
    call.font = FontOf(c);
    call.textColor = kInk;
    call.bkColor = kBack;
    call.bkMode = c.bkMode;
    call.textAlign = c.align;
    call.flags = c.options;
    call.rect = kCellClip;
    return call;
}

QColor Q(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The text as Qt itself draws it: the box behind it filled when opaque, then drawText.
QImage Expected(const TextCase& c)
{
    QImage image(kImage, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QFont font = AfxQtFont(FontOf(c));
    const QFontMetrics fm(font, &image);
    const QString text = AfxQtString(CString(c.text));
    const QRect cell(kCellClip.left, kCellClip.top, kCellClip.Width(), kCellClip.Height());
    if (c.options & ETO_OPAQUE) p.fillRect(cell, Q(kBack));
    if (c.options & ETO_CLIPPED) p.setClipRect(cell);
    const int width = fm.horizontalAdvance(text);
    int x = kAt.x, y = kAt.y;
    if ((c.align & TA_CENTER) == TA_CENTER) x -= width / 2;
    else if (c.align & TA_RIGHT) x -= width;
    if ((c.align & TA_BASELINE) == TA_BASELINE) y -= fm.ascent();
    else if (c.align & TA_BOTTOM) y -= fm.height();
    p.setBackgroundMode(c.bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    p.setBackground(Q(kBack));
    if (c.bkMode == OPAQUE) p.fillRect(QRect(x, y, width, fm.height()), Q(kBack));
    p.setPen(Q(kInk));
    p.setFont(font);
    p.drawText(QPoint(x, y + fm.ascent()), text);
    return image;
}

int Differing(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST_F(SurfaceTextQtTest, TextLandsOnThePixelsDrawTextPutsItOn)
{
    const char* gothic = "ＭＳ ゴシック";
    const char* mincho = "ＭＳ Ｐ明朝";
    const TextCase cases[] = {
        // Numbers and names of a grid's cells: opaque, clipped to the cell, right-aligned.
        {gothic, -12, FW_NORMAL, 0, "+12.345", OPAQUE, TA_RIGHT | TA_TOP, ETO_CLIPPED},
        {gothic, -12, FW_NORMAL, 0, "H-125", OPAQUE, TA_LEFT | TA_TOP, ETO_CLIPPED},
        // A text the cell cuts on both sides, and one with spaces at its end.
        {gothic, -21, FW_BOLD, 0, "123456789012345678901234567890", OPAQUE, TA_CENTER | TA_TOP, ETO_CLIPPED},
        {gothic, -12, FW_NORMAL, 0, "abc   ", OPAQUE, TA_RIGHT | TA_BASELINE, 0},
        // Headers: several scripts in one text, on an opaque background and on none.
        {gothic, -12, FW_NORMAL, 0, "継手用ﾎﾞﾙﾄ", OPAQUE, TA_CENTER | TA_TOP, ETO_CLIPPED | ETO_OPAQUE},
        {gothic, -12, FW_NORMAL, 0, "断面積Ａ(cm", TRANSPARENT, TA_LEFT | TA_BOTTOM, 0},
        // Slanted glyphs: drawText's background behind a later run covers part of the one
        // before, which a text drawn from glyphs must do too.
        {mincho, -21, FW_NORMAL, 1, "継手用ﾎﾞﾙﾄ", OPAQUE, TA_LEFT | TA_TOP, 0},
        {gothic, -12, FW_NORMAL, 1, "継手用ﾎﾞﾙﾄ", OPAQUE, TA_LEFT | TA_TOP, ETO_CLIPPED},
        {mincho, -16, FW_NORMAL, 1, "ff//Vj", OPAQUE, TA_LEFT | TA_TOP, 0},
        {mincho, -16, FW_NORMAL, 1, "σca ＝ 1200  kgf/cm", TRANSPARENT, TA_LEFT | TA_TOP, 0},
    };
    // Twice over on one surface: the second time every text, font and pen is one kept.
    QImage drawn(kImage, QImage::Format_RGB32), blank(kImage, QImage::Format_RGB32);
    blank.fill(Qt::white);
    CQtSurface surface(&drawn);
    for (int round = 0; round < 2; ++round)
        for (const TextCase& c : cases) {
            drawn.fill(Qt::white);
            surface.Draw(CallOf(c));
            QImage expected = Expected(c);
            EXPECT_EQ(0, Differing(expected, drawn)) << c.text << " round " << round;
            EXPECT_NE(blank, drawn) << c.text << ": something is drawn";
            const QFontMetrics fm(AfxQtFont(FontOf(c)), &drawn);
            EXPECT_EQ(fm.horizontalAdvance(AfxQtString(CString(c.text))),
                      surface.TextExtent(FontOf(c), c.text, (int)std::strlen(c.text)).cx)
                << c.text;
        }
}

TEST_F(SurfaceTextQtTest, EachCallHasItsOwnColoursAndClipWhateverCameBefore)
{
    // A fill, a text and a line one after another on one surface: what one call set on the
    // painter (text colour, the text's clip, a background) must not leak into the next.
    QImage drawn(100, 40, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    CQtSurface surface(&drawn);
    AfxDrawCall text = CallOf({"ＭＳ ゴシック", -12, FW_NORMAL, 0, "WWWW", OPAQUE, TA_LEFT | TA_TOP, ETO_CLIPPED});
    text.points = {CPoint(0, 0)};
    text.rect = CRect(0, 0, 10, 10);  // clips the text to its first glyph or so
    surface.Draw(text);
    AfxDrawCall fill;
    fill.op = AfxDrawCall::FillRect;
    fill.rect = CRect(50, 0, 100, 40);
    fill.brush = AfxBrush{BS_SOLID_BRUSH, RGB(0, 200, 0), 0};
    surface.Draw(fill);
    AfxDrawCall line;
    line.op = AfxDrawCall::Line;
    line.points = {CPoint(0, 30), CPoint(100, 30)};
    line.pen = AfxPen{PS_SOLID, 1, RGB(200, 0, 0)};
    surface.Draw(line);
    EXPECT_EQ(qRgb(0, 200, 0), drawn.pixel(99, 0)) << "the fill is not clipped to the text's cell";
    EXPECT_EQ(qRgb(200, 0, 0), drawn.pixel(20, 30)) << "the line has its pen, not the text's colour";
    EXPECT_EQ(qRgb(200, 0, 0), drawn.pixel(99, 30));
    EXPECT_EQ(qRgb(255, 255, 255), drawn.pixel(30, 5)) << "the text stays within its cell";
    // The same text again, now in another colour and unclipped.
    text.textColor = RGB(0, 0, 0);
    text.flags = 0;
    text.bkMode = TRANSPARENT;
    surface.Draw(text);
    int dark = 0;
    for (int x = 10; x < 50; ++x)
        for (int y = 0; y < 20; ++y) dark += qGray(drawn.pixel(x, y)) < 100;
    EXPECT_GT(dark, 0) << "the text reaches past its old cell";
}

}  // namespace
