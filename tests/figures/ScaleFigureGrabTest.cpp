// The figure pane's drawing on real windows: one offscreen grab per shaft shape, kept in
// <build>/test-grabs/ for a look, and the figure kept inside the pane it is given.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "calc/Enums.h"
#include "document/ZelkoDoc.h"
#include "figures/ScaleFigurePane.h"
#include "framework/core/Paths.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/Wnd.h"
#include "tests/figures/FigurePane.h"
#include "tests/figures/FigureTesting.h"

using namespace figure_testing;

namespace {

// What the window shows, also kept as <build>/test-grabs/<name>.png; a null image when it
// could not be grabbed.
QImage GrabKept(CWnd* window, const char* name)
{
    const QString folder = QString::fromStdString((AfxGetProgramFolder() + "../test-grabs").ToUtf8());
    QDir().mkpath(folder);
    CString path;
    CString::FromUtf8((folder + "/" + name + ".png").toStdString(), path);
    if (!AfxQtGrabWindow(window, path)) return QImage();
    return QImage(QString::fromStdString(path.ToUtf8())).convertToFormat(QImage::Format_RGB32);
}

// A window wider and taller than the rectangle the figure is given, grey around it: whatever the
// figure draws past the rectangle's right or lower edge shows on the grey.
class CFigureInAWiderWindow : public CWnd {
public:
    explicit CFigureInAWiderWindow(const CRect& pane) : m_pane(pane) {}

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(128, 128, 128));
        DrawScaleFigurePane(&dc, m_pane);
    }
    DECLARE_MESSAGE_MAP()

private:
    CRect m_pane;
};

BEGIN_MESSAGE_MAP(CFigureInAWiderWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class ScaleFigureGrabTest : public FigureQtTest {
protected:
    // Shows the pane with the current model and grabs it.
    QImage Grab(const char* name)
    {
        CFigurePane pane;
        EXPECT_TRUE(pane.CreateEx(0, "ZkFigurePane", "figure", WS_POPUP | WS_VISIBLE, 0, 0, 480, 640, nullptr, nullptr));
        QImage image = GrabKept(&pane, name);
        EXPECT_FALSE(image.isNull()) << name;
        pane.DestroyWindow();
        return image;
    }
};

int DarkPixels(const QImage& image, QRect area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++n;
    return n;
}

TEST_F(ScaleFigureGrabTest, EveryShapeShowsOnAWhitePane)
{
    struct Case {
        const char* name;
        int shape;
        double B, L;
        int beams;
    } cases[] = {
        {"figure-circular", ShaftShape::Circular, 3.0, 0, 0},
        {"figure-oval", ShaftShape::Oval, 3.0, 6.0, 3},
        {"figure-rectangular", ShaftShape::Rectangular, 3.0, 5.0, 2},
    };
    for (const Case& c : cases) {
        ResetModel();
        SetShaft(c.shape, c.B, c.L, 12.0, 1.0);
        AddFrame(0, 0, 1.0, 7.0);
        AddFrame(0, 1, 1.5, 13.0);
        g_VerticalBeamsPerSide = c.beams;
        g_VerticalBeamSpacing = 1.0;
        if (c.beams) {
            g_NoWales = c.shape == ShaftShape::Oval ? 0 : 1;
            g_StrutDepthCount = 3;
            g_StrutDepths[0] = StrutDepth{3.0, SupportKind::Strut};
            g_StrutDepths[1] = StrutDepth{8.0, SupportKind::Strut};
            g_StrutDepths[2] = StrutDepth{13.0, SupportKind::LevellingConcrete};
            g_LevellingConcrete[0] = 300;
            g_StrutLevelCount = 2;
            g_StrutLevels[0] = WaleStrutLevel{3.0, 0, 0, 1, 1};
            g_StrutLevels[1] = WaleStrutLevel{8.0, 1, 1, 2, 1};
            g_ConstructionStepCount = 1;
            for (int k = 0; k < 3; ++k) g_ConstructionSteps[0].installed[k] = 1;
            g_VerticalBeamResults[0].hasTopOverhang = 1;
        }
        QImage image = Grab(c.name);
        ASSERT_EQ(QSize(480, 640), image.size()) << c.name;
        EXPECT_EQ(qRgb(255, 255, 255), image.pixel(470, 630)) << c.name;
        // Titles at the top left, the plan below them, the side view in the lower half.
        EXPECT_GT(DarkPixels(image, QRect(0, 0, 60, 20)), 20) << c.name;
        EXPECT_GT(DarkPixels(image, QRect(100, 20, 300, 200)), 100) << c.name;
        EXPECT_GT(DarkPixels(image, QRect(100, 300, 300, 320)), 200) << c.name;
    }
}

TEST_F(ScaleFigureGrabTest, StoredValuesFarBeyondThePagesStillGiveAPicture)
{
    // Members, rings and joints far outside the pane (coordinates up to a few hundred million
    // units) and a pitch finer than any page admits: the pane is painted, its titles show.
    struct Case {
        const char* name;
        int shape, beams;
        double value;
    } cases[] = {
        {"figure-stored-oval-far", ShaftShape::Oval, 3, 1e308},
        {"figure-stored-rectangular-far", ShaftShape::Rectangular, 0, -1e308},
        {"figure-stored-circular-fine", ShaftShape::Circular, 0, 0.0005},
    };
    for (const Case& c : cases) {
        SetShaftWithEveryPart(c.shape, c.beams);
        g_StrutDepths[1].depth = g_StrutEccentricity = g_VerticalBeamSpacing = c.value;
        g_StrutSpacings[0] = g_LevellingConcrete[0] = c.value;
        for (double& p : g_JointPositionsLong) p = c.value;
        g_OuterFrames[1].ringPitch = c.value;
        QImage image = Grab(c.name);
        ASSERT_EQ(QSize(480, 640), image.size()) << c.name;
        EXPECT_GT(DarkPixels(image, QRect(0, 0, 60, 20)), 20) << c.name;
    }
}

// What the figure drew outside the pane it was given, in a window a margin larger: the first
// pixel off the grey, or an empty string.
std::string DrawnOutside(const CRect& pane)
{
    const int margin = 40;
    CFigureInAWiderWindow window(pane);
    if (!window.CreateEx(0, "ZkFigureInAWiderWindow", "figure", WS_POPUP | WS_VISIBLE, 0, 0, pane.right + margin,
                         pane.bottom + margin, nullptr, nullptr))
        return "no window";
    const QImage image = GrabKept(&window, "figure-in-a-wider-window");
    window.DestroyWindow();
    if (image.isNull()) return "no picture";
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x >= pane.right || y >= pane.bottom) && image.pixel(x, y) != qRgb(128, 128, 128))
                return "a pixel at " + std::to_string(x) + "," + std::to_string(y);
    return std::string();
}

// The figure keeps inside the pane it is given: on screen the pane ends where the status bar
// begins, and what is drawn past it is lost under the bar. The project whose last section's
// labels stand below the shaft's bottom face, just above the pane's foot, in the panes of the
// program's window at its first size, grown, shrunk and maximised.
TEST_F(ScaleFigureGrabTest, NothingIsDrawnPastThePanesRightOrLowerEdge)
{
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    ASSERT_TRUE(doc.OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-side-view-short-sections.zkr"));
    for (const CRect& pane : {CRect(0, 0, 476, 433), CRect(0, 0, 476, 410), CRect(0, 0, 436, 355),
                              CRect(0, 0, 636, 512), CRect(0, 0, 636, 535), CRect(0, 0, 632, 731),
                              CRect(0, 0, 860, 684)}) {
        const std::string outside = DrawnOutside(pane);
        EXPECT_TRUE(outside.empty()) << pane.Width() << "x" << pane.Height() << ": " << outside;
    }
}

}  // namespace
