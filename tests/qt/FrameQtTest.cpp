// An empty main frame as a real window: shown, grabbed, closed by its close box.
#include <QCoreApplication>
#include <QWidget>

#include "framework/ui/FrameWnd.h"
#include "tests/qt/QtFixture.h"

namespace {

using FrameQtTest = QtTest;

TEST_F(FrameQtTest, EmptyMainFrameShowsAndItsCloseBoxEndsTheMainLoop)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(0, WS_OVERLAPPEDWINDOW));
    m_app.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    QWidget* window = AfxQtWidget(frame);
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QString("Zelkora"), window->windowTitle());
    QImage picture = Grab(frame, "empty-main-frame");
    CRect rect;
    frame->GetClientRect(&rect);
    EXPECT_EQ(QSize(rect.Width(), rect.Height()), picture.size());

    // The user resizes the window: the framework hears of it.
    window->resize(500, 300);
    frame->GetClientRect(&rect);
    EXPECT_EQ(CRect(0, 0, 500, 300), rect);

    QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
    EXPECT_EQ(0, AfxGetBackend()->RunMainLoop());
    EXPECT_EQ(nullptr, m_app.m_pMainWnd);
}

}  // namespace
