// Custom-painted windows: WM_PAINT draws through QPainter, mouse and keys arrive as messages,
// and a view prints to a PDF file through Qt print support.
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include "framework/core/File.h"
#include "framework/qt/QtImages.h"
#include "framework/qt/QtText.h"
#include "framework/ui/DC.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/View.h"
#include "framework/ui/WindowClasses.h"
#include "tests/qt/QtFixture.h"

namespace {

// Paints a fixed picture and logs the mouse and key messages it gets, so the tests can check the
// drawing pixel by pixel and the message order string by string.
class CPaintedWnd : public CWnd {
public:
    // Entries are "down x,y" in client coordinates, "key" with the virtual-key code in hex, and
    // "char" with the character code in hex, in the order the handlers ran.
    std::vector<CString> log;

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        // The whole client is filled first, so any pixel that no later call draws reads as white;
        // the test checks this at (60,60).
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        // The arguments are a position and a size, so the red block covers x 10 to 49 and y 10 to
        // 39; the test samples it at (20,20).
        dc.FillSolidRect(10, 10, 40, 30, RGB(255, 0, 0));
        CFont font;
        LOGFONT lf;
        // A negative height, as in GDI, asks for a character height of 20 pixels rather than a
        // cell height.
        lf.lfHeight = -20;
        // Tenths of a degree: 900 is 90 degrees, so the string runs up the window from its
        // reference point instead of across it.
        lf.lfEscapement = 900;  // upwards
        std::strcpy(lf.lfFaceName, "ＭＳ ゴシック");
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        // Only the glyphs are drawn, with no background box, so the dark-pixel scan in the test
        // finds the letters alone.
        dc.SetBkMode(TRANSPARENT);
        // With the 90-degree escapement the glyphs lie above y 170 and to the right of x 100; the
        // test checks both bounds.
        dc.TextOut(100, 170, "縦書き文字");
        // The old font goes back before the local CFont leaves scope, so the DC is not left
        // holding it.
        dc.SelectObject(old);
        CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
        CPen* oldPen = dc.SelectObject(&pen);
        // A one-pixel blue line at y 20 from x 150 to 190; the test samples it at (170,20), clear
        // of the red block and the text.
        dc.MoveTo(150, 20);
        dc.LineTo(190, 20);
        dc.SelectObject(oldPen);
    }
    void OnLButtonDown(UINT, CPoint p)
    {
        CString s;
        s.Format("down %d,%d", p.x, p.y);
        log.push_back(s);
        // The window takes the focus on a click, so the keys pressed after the click in the test
        // are meant for this window.
        SetFocus();
    }
    void OnKeyDown(UINT key, UINT, UINT)
    {
        CString s;
        // A key-down logs the virtual-key code: A gives "key 41" and Delete gives "key 2E".
        s.Format("key %X", key);
        log.push_back(s);
    }
    void OnChar(UINT ch, UINT, UINT)
    {
        // Only keys that produce a character get here: unshifted A gives "char 61", and Delete
        // adds nothing.
        CString s;
        s.Format("char %X", ch);
        log.push_back(s);
    }
    DECLARE_MESSAGE_MAP()
};

// Only the four messages listed reach the handlers above; any other message goes to CWnd.
BEGIN_MESSAGE_MAP(CPaintedWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

using DrawingQtTest = QtTest;

TEST_F(DrawingQtTest, PaintGoesThroughQPainterAndEscapement900WritesUpwards)
{
    CPaintedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "ZkPainted", "painted", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    // Converted to RGB32 so that pixel() returns opaque values that compare equal to qRgb.
    QImage picture = Grab(&wnd, "painted-window").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(QSize(200, 200), picture.size());
    EXPECT_EQ(qRgb(255, 0, 0), picture.pixel(20, 20));
    EXPECT_EQ(qRgb(255, 255, 255), picture.pixel(60, 60));
    EXPECT_EQ(qRgb(0, 0, 255), picture.pixel(170, 20));
    // The dark pixels of the text: a column much taller than wide, ending at the reference point.
    int left = 200, right = -1, top = 200, bottom = -1;
    // Columns 60 to 139 leave out the red block, which ends at 49, and the blue line, which starts
    // at 150, so only the text's pixels are counted.
    for (int y = 0; y < 200; ++y)
        for (int x = 60; x < 140; ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // If no dark pixel is found, right stays at -1 and left at 200, and the bounds below would
    // mean nothing.
    ASSERT_GE(right, left);
    // Five glyphs written sideways would be wider than tall; more than three times taller than
    // wide shows the text went upwards.
    EXPECT_GT(bottom - top, 3 * (right - left));
    EXPECT_LE(bottom, 170);
    EXPECT_GE(left, 100);
    wnd.DestroyWindow();
}

TEST_F(DrawingQtTest, ClientDcDrawingStaysUntilTheWindowIsInvalidated)
{
    CPaintedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "ZkPainted", "painted", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    Grab(&wnd, "client-dc-before");
    {
        CClientDC dc(&wnd);
        // Green square at x 60 to 79 and y 60 to 79; the DC is gone before the events run, so the
        // drawing is finished.
        dc.FillSolidRect(60, 60, 20, 20, RGB(0, 160, 0));  // a cursor drawn outside WM_PAINT
    }
    QCoreApplication::processEvents();
    QImage shown = Grab(&wnd, "client-dc-drawn").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(qRgb(0, 160, 0), shown.pixel(70, 70));
    // The client DC draws on top of the painted picture, so the red block from OnPaint is still
    // there.
    EXPECT_EQ(qRgb(255, 0, 0), shown.pixel(20, 20)) << "the painted picture stays under it";
    wnd.Invalidate();
    QCoreApplication::processEvents();
    QImage repainted = Grab(&wnd, "client-dc-repainted").convertToFormat(QImage::Format_RGB32);
    // Invalidate makes OnPaint fill the client white again, which wipes the green square drawn
    // outside WM_PAINT.
    EXPECT_EQ(qRgb(255, 255, 255), repainted.pixel(70, 70));
    EXPECT_EQ(qRgb(255, 0, 0), repainted.pixel(20, 20));
    wnd.DestroyWindow();
}

// Paints its whole client area in one colour, whatever part is invalid.
class CFilledWnd : public CWnd {
public:
    // Colour used by the next paint; the tests change it before invalidating, so a newly painted
    // part stands out from the rest.
    COLORREF m_color = RGB(255, 0, 0);

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        // The whole client is filled every time, so any clipping the tests see comes from the
        // framework, not from this handler.
        dc.FillSolidRect(&client, m_color);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFilledWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// What the screen shows of a window (its flushed pixels), not a fresh rendering of it.
QImage OnScreen(CWnd* wnd)
{
    QWidget* widget = AfxQtWidget(wnd);
    // Pending paints are run first, so the screen shows them before it is read.
    QCoreApplication::processEvents();
    return widget->screen()->grabWindow(widget->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(DrawingQtTest, AnInvalidPartIsPaintedClippedToItAndShown)
{
    CFilledWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "ZkFilled", "filled", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    ASSERT_EQ(qRgb(255, 0, 0), OnScreen(&wnd).pixel(100, 100));
    // Painted by the framework's own pass and by Qt's, as happens in the program.
    struct Round {
        BOOL framework;
        COLORREF color;
        CRect part;
    } rounds[] = {{TRUE, RGB(0, 0, 255), CRect(10, 10, 50, 50)}, {FALSE, RGB(0, 160, 0), CRect(100, 100, 120, 120)}};
    for (const Round& r : rounds) {
        wnd.m_color = r.color;
        wnd.InvalidateRect(&r.part);
        if (r.framework) AfxPaintInvalidWindows();
        QImage screen = OnScreen(&wnd);
        QRgb color = qRgb(GetRValue(r.color), GetGValue(r.color), GetBValue(r.color));
        // In the first round the blue part is 10 to 49 on each axis, so (10,10) and (49,49) must
        // be blue and (50,50), just outside, still red.
        EXPECT_EQ(color, screen.pixel(r.part.left, r.part.top)) << r.framework;
        EXPECT_EQ(color, screen.pixel(r.part.right - 1, r.part.bottom - 1)) << r.framework;
        // The paint draws on the invalid part only, as a window system clips it.
        EXPECT_EQ(qRgb(255, 0, 0), screen.pixel(r.part.right, r.part.bottom)) << r.framework;
        // A fresh rendering must keep the old colour 10 pixels past the part, although m_color has
        // changed by now.
        QImage picture = Grab(&wnd, "invalid-part").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(qRgb(255, 0, 0), picture.pixel(r.part.right + 10, r.part.bottom + 10)) << r.framework;
    }
    // The second round's paint was clipped to 100 to 119, so the first round's blue part was not
    // painted over.
    EXPECT_EQ(qRgb(0, 0, 255), OnScreen(&wnd).pixel(20, 20)) << "the first part stays";
    // A client DC drawing while the window waits for its paint is not clipped to the invalid part.
    wnd.InvalidateRect(CRect(0, 0, 5, 5));
    {
        CClientDC dc(&wnd);
        dc.FillSolidRect(150, 150, 20, 20, RGB(255, 255, 0));
    }
    // The yellow square at 150 to 169 lies outside the invalid corner and still reaches the
    // screen.
    EXPECT_EQ(qRgb(255, 255, 0), OnScreen(&wnd).pixel(160, 160));
    wnd.DestroyWindow();
}

TEST_F(DrawingQtTest, RepaintingAWindowLeavesItsScrollBarsShownAndABarShowsItsChange)
{
    CFilledWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "ZkFilled", "bars", WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 0, 0, 200, 200,
                             nullptr, nullptr));
    for (int bar : {SB_HORZ, SB_VERT}) {
        wnd.SetScrollRange(bar, 0, 20);
        wnd.ShowScrollBar(bar, TRUE);
    }
    // The same thickness is used for both bars: the vertical bar runs down the right edge, the
    // horizontal bar along the bottom, and both stop short of the s-by-s corner.
    const int s = ::GetSystemMetrics(SM_CXVSCROLL);
    const QRect vertical(200 - s, 0, s, 200 - s), horizontal(0, 200 - s, 200 - s, s);
    const QImage before = OnScreen(&wnd);
    // The window paints all of its client area, under the bars too.
    wnd.m_color = RGB(0, 0, 255);
    wnd.Invalidate();
    AfxPaintInvalidWindows();
    const QImage after = OnScreen(&wnd);
    EXPECT_EQ(qRgb(0, 0, 255), after.pixel(100, 100));
    // With s = 16 this samples (192,192), the corner that neither bar covers, which the window
    // paints itself.
    EXPECT_EQ(qRgb(0, 0, 255), after.pixel(200 - s / 2, 200 - s / 2)) << "the corner between the bars";
    EXPECT_EQ(before.copy(vertical), after.copy(vertical));
    EXPECT_EQ(before.copy(horizontal), after.copy(horizontal));
    // A point inside the vertical bar is not the fill colour, so the bar is drawn over the client.
    EXPECT_NE(qRgb(0, 0, 255), after.pixel(200 - s / 2, 100));
    // Position 15 of the range 0 to 20 moves the vertical thumb; the horizontal bar must not
    // change.
    wnd.SetScrollPos(SB_VERT, 15);
    const QImage scrolled = OnScreen(&wnd);
    EXPECT_NE(after.copy(vertical), scrolled.copy(vertical)) << "the thumb moved";
    EXPECT_EQ(after.copy(horizontal), scrolled.copy(horizontal));
    EXPECT_EQ(qRgb(0, 0, 255), scrolled.pixel(100, 100));
    wnd.DestroyWindow();
}

TEST_F(DrawingQtTest, KeptFontsMeasureEachFontAsItsOwn)
{
    CFilledWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "ZkFilled", "fonts", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    struct Case {
        LONG height;
        LONG weight;
        const char* face;
    } cases[] = {{-12, FW_NORMAL, "ＭＳ ゴシック"}, {-24, FW_NORMAL, "ＭＳ ゴシック"}, {24, FW_NORMAL, "ＭＳ ゴシック"},
                 {-24, FW_BOLD, "ＭＳ Ｐゴシック"}, {-16, FW_NORMAL, "ＭＳ 明朝"}};
    const char* text = "Ab12 断面積";
    std::vector<CSize> first;
    // Each font twice, the others in between: a font kept must be the one asked for.
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < std::size(cases); ++i) {
            LOGFONT lf;
            lf.lfHeight = cases[i].height;
            lf.lfWeight = cases[i].weight;
            std::strcpy(lf.lfFaceName, cases[i].face);
            CFont font;
            font.CreateFontIndirect(&lf);
            CClientDC dc(&wnd);
            CFont* old = dc.SelectObject(&font);
            CSize size = dc.GetTextExtent(text);
            dc.SelectObject(old);
            // Reference metrics come straight from the mapped QFont, with no cache in between.
            QFontMetrics fresh(AfxQtFont(lf));
            EXPECT_EQ(fresh.horizontalAdvance(AfxQtString(CString(text))), size.cx) << i;
            EXPECT_EQ(fresh.height(), size.cy) << i;
            if (round == 0) first.push_back(size);
            else EXPECT_EQ(first[i], size) << i;
        }
    // The 12-pixel font must measure smaller than the 24-pixel one in both width and height.
    EXPECT_LT(first[0].cx, first[1].cx);
    EXPECT_LT(first[0].cy, first[1].cy);
    wnd.DestroyWindow();
}

TEST_F(DrawingQtTest, APictureFileIsReadOnceAndKept)
{
    CString path = m_folder.File("kept.png");
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    ASSERT_TRUE(image.save(AfxQtString(path), "PNG"));
    // A reference is held so that its cache key can be compared once the file is gone.
    const QPixmap& pixmap = AfxQtPixmap(path);
    ASSERT_EQ(QSize(8, 4), pixmap.size());
    QIcon icon = AfxQtIcon(path);
    ASSERT_FALSE(icon.isNull());
    // Gone from the disk, the picture is still there: it is not read again.
    ASSERT_TRUE(QFile::remove(AfxQtString(path)));
    // Equal cache keys after the file is removed show that the kept pixmap was returned and the
    // file was not read again.
    EXPECT_EQ(pixmap.cacheKey(), AfxQtPixmap(path).cacheKey());
    EXPECT_EQ(icon.cacheKey(), AfxQtIcon(path).cacheKey());
    EXPECT_EQ(qRgb(10, 20, 30), AfxQtIcon(path).pixmap(8, 4).toImage().pixel(1, 1));
    // A file that does not exist gives a null pixmap.
    EXPECT_TRUE(AfxQtPixmap(m_folder.File("missing.png")).isNull());
}

TEST_F(DrawingQtTest, MouseAndKeysReachACustomWindowAsMessages)
{
    CPaintedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "ZkPainted", "painted", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
    QWidget* widget = AfxQtWidget(&wnd);
    ASSERT_NE(nullptr, widget);
    // The top-level widget holds the client area, which gets the mouse.
    QWidget* client = widget->childAt(30, 40);
    ASSERT_NE(nullptr, client);
    Click(client, QPoint(30, 40));
    PressKey(client, Qt::Key_A);
    PressKey(client, Qt::Key_Delete);
    // A gives a key-down and then a character; Delete gives a key-down only.
    std::vector<CString> expected = {"down 30,40", "key 41", "char 61", "key 2E"};
    EXPECT_EQ(expected, wnd.log);
    wnd.DestroyWindow();
}

class CScrollingWnd : public CWnd {
public:
    std::vector<UINT> codes;

protected:
    void OnVScroll(UINT code, UINT, CScrollBar*)
    {
        codes.push_back(code);
        // The handler moves the position itself, so the test's final position of 4 counts the
        // line-downs: 1 from the bar and 3 from the wheel.
        if (code == SB_LINEDOWN) SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + 1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScrollingWnd, CWnd)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

TEST_F(DrawingQtTest, WindowScrollBarsAndTheWheelSendScrollMessages)
{
    CScrollingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "ZkScrolling", "scrolling", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 200, 200, nullptr,
                             nullptr));
    wnd.SetScrollRange(SB_VERT, 0, 20);
    wnd.ShowScrollBar(SB_VERT, TRUE);
    QWidget* client = AfxQtWidget(&wnd)->childAt(10, 10);
    ASSERT_NE(nullptr, client);
    // The scroll bar is a child of the client widget.
    QScrollBar* bar = client->findChild<QScrollBar*>();
    ASSERT_NE(nullptr, bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(20, bar->maximum());
    // One single step sends SB_LINEDOWN and then SB_ENDSCROLL; the handler moves the position to
    // 1.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(1, bar->value());
    // A delta of -120 is one notch downwards.
    QWheelEvent wheel(QPointF(50, 50), client->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(client, &wheel);
    EXPECT_EQ(4, wnd.GetScrollPos(SB_VERT));
    EXPECT_EQ(4, bar->value());
    // Here one wheel notch gives three SB_LINEDOWN messages and one SB_ENDSCROLL.
    std::vector<UINT> expected = {SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL};
    EXPECT_EQ(expected, wnd.codes);
    wnd.DestroyWindow();
}

// Prints two pages to the file named in m_pdf without a print dialog, and counts how many times
// OnDraw ran.
class CPrintedView : public CView {
public:
    CString m_pdf;
    int m_pagesDrawn = 0;
    void OnDraw(CDC* dc) override
    {
        dc->Rectangle(100, 100, 2000, 1000);
        dc->TextOut(200, 200, "印刷の試験");
        ++m_pagesDrawn;
    }
    // Makes the protected OnFilePrint callable from the tests.
    void Print() { OnFilePrint(); }

protected:
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        info->SetMaxPage(2);
        info->m_nFromPage = 1;
        info->m_nToPage = 2;
        // The file path is given as the printer name; the tests then look for the PDF at that
        // path.
        info->m_strPrinter = m_pdf;
        // DoPreparePrinting is not called, so no print dialog is shown before printing starts.
        return TRUE;
    }
};

TEST_F(DrawingQtTest, ViewPrintsItsPagesToAPdfFile)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(0, WS_OVERLAPPEDWINDOW));
    auto* view = new CPrintedView;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, AFX_IDW_PANE_FIRST));
    view->m_pdf = m_folder.File("印刷.pdf");
    view->Print();
    // OnDraw runs once per page: pages 1 and 2 give 2.
    EXPECT_EQ(2, view->m_pagesDrawn);
    QFile pdf(QString::fromStdString(view->m_pdf.ToUtf8()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counting only "/Type /Page" followed by a newline, CR or space leaves out "/Type /Pages", so
    // each page object is counted once.
    EXPECT_EQ(2, bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "))
        << "two pages";
    frame->DestroyWindow();
}

TEST_F(DrawingQtTest, PrinterThatCannotBeOpenedIsReportedAndNothingIsDrawn)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(0, WS_OVERLAPPEDWINDOW));
    auto* view = new CPrintedView;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, AFX_IDW_PANE_FIRST));
    // The folder ない does not exist, so the file cannot be opened.
    view->m_pdf = m_folder.File("ない/印刷.pdf");
    QString message;
    WhenShown("QMessageBox", [&](QWidget* w) {
        message = static_cast<QMessageBox*>(w)->text();
        // Accepting the message box lets Print return.
        static_cast<QMessageBox*>(w)->accept();
    });
    view->Print();
    EXPECT_EQ(0, view->m_pagesDrawn);
    EXPECT_TRUE(message.contains(Q(u8"印刷できません"))) << message.toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(view->m_pdf.ToUtf8())));
    frame->DestroyWindow();
}

// A label of a dialog template taken over by a class that draws it, as the program's markup
// labels are.
class CDrawnLabel : public CWnd {
public:
    std::vector<CString> log;

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        // Paints only a green 30-by-10 block at the label's top left, so the rest of the label
        // shows whatever the host draws there.
        dc.FillSolidRect(0, 0, 30, 10, RGB(0, 128, 0));
    }
    void OnLButtonDown(UINT, CPoint p)
    {
        CString s;
        s.Format("down %d,%d", p.x, p.y);
        log.push_back(s);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDrawnLabel, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

TEST_F(DrawingQtTest, LabelTakenOverByAPaintingClassIsDrawnAndClickedThroughIt)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "ZkHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    CWnd* plain = new CWnd;
    // A plain static child with id 4001 at (20,20) to (120,40), which the drawing class then takes
    // over by that id.
    ASSERT_TRUE(plain->Create(AFX_WC_STATIC, "ラベル", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(20, 20, 120, 40), &host, 4001));
    CDrawnLabel label;
    ASSERT_TRUE(label.SubclassDlgItem(4001, &host));
    delete plain;  // the label's object now is the drawing class
    // Asks for a repaint, so the next picture is drawn through CDrawnLabel's OnPaint.
    AfxQtWidget(&label)->update();
    QImage picture = Grab(&host, "drawn-label").convertToFormat(QImage::Format_RGB32);
    // Host point (25,25) is label point (5,5), inside the green block; (60,35) is label point
    // (40,15), outside it.
    EXPECT_EQ(qRgb(0, 128, 0), picture.pixel(25, 25));
    EXPECT_NE(qRgb(0, 128, 0), picture.pixel(60, 35));
    Click(AfxQtWidget(&label), QPoint(5, 6));
    // The click is reported in the label's own coordinates.
    EXPECT_EQ(std::vector<CString>{"down 5,6"}, label.log);
    label.DestroyWindow();
    host.DestroyWindow();
}

// A view that leaves the choice of printer and pages to the print dialog.
class CDialogPrintedView : public CView {
public:
    // The m_nCurPage of each OnPrint call, in the order the pages were printed.
    std::vector<UINT> pages;
    void OnDraw(CDC* dc) override { dc->TextOut(300, 300, CString("頁")); }
    void Print() { OnFilePrint(); }

protected:
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        info->SetMaxPage(3);
        // With a maximum of 3 pages, DoPreparePrinting leaves the printer and the page range to
        // the dialog.
        return DoPreparePrinting(info);
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        pages.push_back(info->m_nCurPage);
        // The base OnPrint does the drawing; this override only records the page.
        CView::OnPrint(dc, info);
    }
};

TEST_F(DrawingQtTest, PrintDialogChoosesAFileAndThePages)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(0, WS_OVERLAPPEDWINDOW));
    auto* view = new CDialogPrintedView;
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, AFX_IDW_PANE_FIRST));
    QString pdf = QString::fromStdString(m_folder.File("dialog.pdf").ToUtf8());
    WhenShown("QPrintDialog", [&](QWidget* w) {
        auto* dialog = static_cast<QPrintDialog*>(w);
        dialog->printer()->setOutputFileName(pdf);
        dialog->printer()->setPrintRange(QPrinter::PageRange);
        // Pages 2 to 3 of 3, so page 1 must not be printed.
        dialog->printer()->setFromTo(2, 3);
        dialog->done(QDialog::Accepted);
    });
    view->Print();
    EXPECT_EQ((std::vector<UINT>{2, 3}), view->pages);
    EXPECT_TRUE(QFile::exists(pdf));
    frame->DestroyWindow();
}

}  // namespace

TEST(QtText, AsciiAndCp932TextReachQtAsTheirCharacters)
{
    std::string ascii;
    // Every byte from 1 to 127; a 0 byte would end the C string.
    for (int b = 1; b < 0x80; ++b) ascii += static_cast<char>(b);
    // Covers ASCII, kanji, half-width katakana, a trailing backslash and an empty string, each
    // checked against its UTF-8 form.
    for (const CString& text : {CString(ascii.c_str()), CString("H-125 断面積ｱ\\"), CString()})
        EXPECT_EQ(QString::fromStdString(text.ToUtf8()), AfxQtString(text)) << text.ToUtf8();
    // The single byte 5C must come out as U+005C, the backslash, and as no other character.
    EXPECT_EQ(QString(QChar(0x5C)), AfxQtString(CString("\\")));
}
