// An empty main frame as a real window: shown, grabbed, closed by its close box; maximised,
// minimised and restored through the window system's states, with dialogs over it.
#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

#include "framework/ui/FrameWnd.h"
#include "tests/framework/res/ExampleForm.h"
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

TEST_F(FrameQtTest, MaximiseMinimiseAndRestoreGoThroughTheWindowStatesAndDialogsOpenOverTheFrame)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(0, WS_OVERLAPPEDWINDOW));
    m_app.m_pMainWnd = frame;
    frame->SetWindowPos(nullptr, 60, 40, 400, 300, SWP_NOZORDER);
    frame->ShowWindow(SW_SHOW);
    QWidget* window = AfxQtWidget(frame);
    ASSERT_NE(nullptr, window);
    QCoreApplication::processEvents();
    const CRect before(60, 40, 460, 340);
    CRect r;
    frame->GetWindowRect(&r);
    EXPECT_EQ(before, r);
    const QRect work = window->screen()->availableGeometry();
    // A dialog centred over its owner and inside the screen's work area.
    auto openDialog = [&](const char* what) {
        CRect owner, shown;
        frame->GetWindowRect(&owner);
        OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
            d->GetWindowRect(&shown);
            EXPECT_EQ(QPoint(shown.left, shown.top), AfxQtWidget(d)->pos()) << what;
            d->EndDialog(IDCANCEL);
        });
        CExampleFormDlg dlg;
        dlg.DoModal();
        return std::make_pair(owner, shown);
    };
    auto [owner, dialog] = openDialog("normal");
    EXPECT_NEAR(owner.CenterPoint().x, dialog.CenterPoint().x, 1);
    EXPECT_NEAR(owner.CenterPoint().y, dialog.CenterPoint().y, 1);

    // The window manager's maximise button sets the window state: the window keeps it, and the
    // framework's window takes the place it was given.
    window->setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMaximized()) << "not moved back to the place before";
    EXPECT_TRUE(frame->IsZoomed());
    frame->GetWindowRect(&r);
    EXPECT_EQ(work.topLeft(), QPoint(r.left, r.top));
    EXPECT_EQ(window->pos(), QPoint(r.left, r.top));
    EXPECT_GT(r.Width(), 400);
    std::tie(owner, dialog) = openDialog("maximised");
    EXPECT_EQ(r, owner);
    EXPECT_NEAR(owner.CenterPoint().x, dialog.CenterPoint().x, 1);
    EXPECT_NEAR(owner.CenterPoint().y, dialog.CenterPoint().y, 1);

    // Restore: the size and the place before.
    window->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->IsZoomed());
    frame->GetWindowRect(&r);
    EXPECT_EQ(before, r);
    EXPECT_EQ(QPoint(60, 40), window->pos());

    // The program's own show commands go through the same states.
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMaximized());
    frame->GetWindowRect(&r);
    EXPECT_EQ(work.topLeft(), QPoint(r.left, r.top));
    frame->ShowWindow(SW_MINIMIZE);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMinimized());
    EXPECT_TRUE(frame->IsIconic());
    frame->ShowWindow(SW_RESTORE);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMinimized() || window->isMaximized());
    frame->GetWindowRect(&r);
    EXPECT_EQ(before, r);

    // Moved by the user, partly off the screen: the dialog follows, but stays on the screen.
    window->move(work.right() - 100, work.bottom() - 80);
    QCoreApplication::processEvents();
    frame->GetWindowRect(&r);
    EXPECT_EQ(window->pos(), QPoint(r.left, r.top));
    std::tie(owner, dialog) = openDialog("off the screen");
    EXPECT_EQ(r, owner);
    EXPECT_LE(dialog.right, work.left() + work.width());
    EXPECT_LE(dialog.bottom + ::GetSystemMetrics(SM_CYCAPTION), work.top() + work.height());
    EXPECT_GE(dialog.left, work.left());
    EXPECT_GE(dialog.top, work.top());
    frame->DestroyWindow();
    m_app.m_pMainWnd = nullptr;
}

}  // namespace
