// The program's main window on real widgets, offscreen: started as the program starts with a
// project file on its command line, it shows the project in its title, the status panes, the
// tree of the oval shaft's pages with their icons, and the figure.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/ProgramResources.h"
#include "app/ZelkoAppShell.h"
#include "app/ZelkoView.h"
#include "calc/Enums.h"
#include "figures/ScaleFigurePane.h"
#include "document/ZelkoApp.h"
#include "document/ZelkoDoc.h"
#include "framework/ui/DocTemplate.h"
#include "framework/core/Paths.h"
#include "framework/ui/DC.h"
#include "framework/qt/QtText.h"
#include "model/ProjectModel.h"
#include "tests/figures/FigurePane.h"
#include "tests/figures/PaneOfWindow.h"
#include "tests/qt/QtFixture.h"

namespace {

class ShellQtTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        RegisterProgramResources();
        ClearCommandTable();
        m_shell.m_bRegisterWithDesktop = FALSE;
        m_zelkora.SetShell(&m_shell);
    }
    void TearDown() override
    {
        if (m_zelkora.m_pMainWnd) m_zelkora.m_pMainWnd->DestroyWindow();
        m_zelkora.ExitInstance();
        ClearCommandTable();
        QtTest::TearDown();
    }

    // Starts the program, with the project on its command line where one is named; its main
    // window.
    CMainFrame* Start(std::string project = "")
    {
        char program[] = "Zelkora";
        char* argv[] = {program, &project[0], nullptr};
        m_zelkora.SetCommandLine(project.empty() ? 1 : 2, argv);
        if (!m_zelkora.InitInstance()) return nullptr;
        return dynamic_cast<CMainFrame*>(m_zelkora.m_pMainWnd);
    }

    testing_support::ProfileSandbox m_profile{"Zelkora"};
    CZelkoAppShell m_shell;
    CZelkoApp m_zelkora;
};

TEST_F(ShellQtTest, AProjectOnTheCommandLineShowsInTitlePanesAndTree)
{
    CString path = m_folder.File("小判形立坑.zkq");
    {
        CZelkoDoc writer;
        writer.OnNewDocument();
        g_ProjectName = "小判形の例";
        g_ShaftShape = ShaftShape::Oval;
        g_UnitSystem = UnitSystem::Conventional;
        g_VerticalBeamsPerSide = 2;
        writer.m_bSpecialDesign = 1;
        ASSERT_TRUE(writer.OnSaveDocument(path));
    }
    CMainFrame* frame = Start(path.ToUtf8());
    ASSERT_NE(nullptr, frame);
    AfxIdle();

    QWidget* window = AfxQtWidget(frame);
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Q(u8"小判形立坑.zkq - Zelkora"), window->windowTitle());
    EXPECT_EQ(CString(" 従来単位 "), frame->GetStatusBar().GetPaneText(1));
    EXPECT_EQ(CString(" 特殊設計 "), frame->GetStatusBar().GetPaneText(2));
    EXPECT_EQ(CString("小判形立坑"), frame->GetStatusBar().GetPaneText(3));

    QMenuBar* menu = window->findChild<QMenuBar*>();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(7, menu->actions().size());
    auto* tools = static_cast<QToolBar*>(AfxQtWidget(&frame->GetToolBar()));
    EXPECT_EQ(6, tools->actions().size());

    auto* tree = static_cast<QTreeWidget*>(AfxQtWidget(frame->GetSplitter().GetPane(0, 0)));
    ASSERT_NE(nullptr, tree);
    ASSERT_EQ(2, tree->topLevelItemCount());
    QTreeWidgetItem* input = tree->topLevelItem(0);
    EXPECT_EQ(Q(u8"入力"), input->text(0));
    EXPECT_TRUE(input->isExpanded());
    ASSERT_EQ(13, input->childCount());
    EXPECT_EQ(Q(u8"均しコンクリート"), input->child(12)->text(0));
    EXPECT_FALSE(input->icon(0).isNull());
    // The pages share their image: one picture, read once.
    EXPECT_FALSE(input->child(1)->icon(0).isNull());
    EXPECT_EQ(input->child(1)->icon(0).cacheKey(), input->child(12)->icon(0).cacheKey());
    EXPECT_EQ(3, tree->topLevelItem(1)->childCount());

    // Editing marks the title.
    frame->GetActiveDocument()->SetModifiedFlag(TRUE);
    AfxIdle();
    EXPECT_EQ(Q(u8"小判形立坑.zkq - Zelkora*"), window->windowTitle());
    frame->GetActiveDocument()->SetModifiedFlag(FALSE);
    AfxIdle();

    QImage picture = Grab(frame, "zelkora-main-window");
    EXPECT_EQ(640, picture.width());
}

TEST_F(ShellQtTest, TheAboutBoxShowsTheIconNameAndVersion)
{
    char program[] = "Zelkora";
    char* argv[] = {program, nullptr};
    m_zelkora.SetCommandLine(1, argv);
    ASSERT_TRUE(m_zelkora.InitInstance());
    BOOL shown = FALSE;
    OnDialog(IDD_ABOUTBOX, [&](CDialog* dlg) {
        shown = TRUE;
        CString version, name;
        dlg->GetDlgItemText(IDC_ABOUT_VERSION, version);
        dlg->GetDlgItemText(IDC_ABOUT_APPNAME, name);
        EXPECT_EQ(CString("Version 4.00"), version);
        EXPECT_EQ(CString("Zelkora"), name);
        QImage picture = Grab(dlg, "zelkora-about");
        // The program's icon: its green surface in the top row of the icon's place.
        CRect place;
        dlg->GetDlgItem(IDC_ABOUT_ICON)->GetWindowRect(&place);
        dlg->ScreenToClient(&place);
        QWidget* client = AfxQtWidget(dlg);
        QPoint grass = client->mapTo(client->window(), QPoint(place.left + 2, place.top + 1));
        EXPECT_EQ(qRgb(40, 140, 64), picture.pixel(grass));
        dlg->EndDialog(IDOK);
    });
    m_zelkora.m_pMainWnd->SendMessage(WM_COMMAND, ID_APP_ABOUT, 0);
    EXPECT_TRUE(shown);
}

TEST_F(ShellQtTest, TheFirstKeyAfterStartReachesItsCommandThroughTheTree)
{
    char program[] = "Zelkora";
    char* argv[] = {program, nullptr};
    m_zelkora.SetCommandLine(1, argv);
    ASSERT_TRUE(m_zelkora.InitInstance());
    auto* frame = dynamic_cast<CMainFrame*>(m_zelkora.m_pMainWnd);
    ASSERT_NE(nullptr, frame);
    QWidget* window = AfxQtWidget(frame);
    window->activateWindow();
    QApplication::processEvents();
    QWidget* tree = AfxQtWidget(frame->GetSplitter().GetPane(0, 0));
    EXPECT_EQ(tree, QApplication::focusWidget());
    EXPECT_EQ(frame->GetSplitter().GetPane(0, 0), CWnd::GetFocus());
    // Nothing clicked first: Ctrl+N where the keyboard is starts a new project.
    g_ProjectName = "変更";
    QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    PressKey(keys, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(CString("新規"), g_ProjectName);
}

TEST_F(ShellQtTest, TheTreeFollowsTheKeysAndEnterOpensThePage)
{
    char program[] = "Zelkora";
    char* argv[] = {program, nullptr};
    m_zelkora.SetCommandLine(1, argv);
    ASSERT_TRUE(m_zelkora.InitInstance());
    auto* frame = dynamic_cast<CMainFrame*>(m_zelkora.m_pMainWnd);
    ASSERT_NE(nullptr, frame);
    AfxQtWidget(frame)->activateWindow();
    QApplication::processEvents();
    auto* view = dynamic_cast<CZelkoView*>(frame->GetSplitter().GetPane(0, 0));
    ASSERT_NE(nullptr, view);
    auto* tree = static_cast<QTreeWidget*>(AfxQtWidget(view));
    ASSERT_EQ(tree, QApplication::focusWidget());
    CTreeCtrl& items = view->GetTreeCtrl();
    // The circular shaft's rows all fit in the pane: a page goes to the first or the last.
    const struct {
        Qt::Key key;
        const char* selected;
        bool inputOpen;
    } steps[] = {
        {Qt::Key_Down, "入力", true},          {Qt::Key_Down, "立坑形式", true},
        {Qt::Key_End, "計算書の出力", true},   {Qt::Key_Up, "計算結果の表示", true},
        {Qt::Key_Home, "入力", true},          {Qt::Key_PageDown, "計算書の出力", true},
        {Qt::Key_PageUp, "入力", true},        {Qt::Key_Left, "入力", false},
        {Qt::Key_Down, "計算・出力", false},   {Qt::Key_Left, "計算・出力", false},
        {Qt::Key_Up, "入力", false},           {Qt::Key_Right, "入力", true},
        {Qt::Key_Right, "立坑形式", true},     {Qt::Key_Down, "設計条件", true},
        {Qt::Key_Left, "入力", true},          {Qt::Key_Right, "立坑形式", true},
    };
    int n = 0;
    for (const auto& s : steps) {
        ++n;
        PressKey(tree, s.key);
        EXPECT_EQ(CString(s.selected), items.GetItemText(items.GetSelectedItem())) << "key " << n;
        ASSERT_NE(nullptr, tree->currentItem()) << "key " << n;
        EXPECT_EQ(AfxQtString(CString(s.selected)), tree->currentItem()->text(0)) << "key " << n;
        EXPECT_EQ(s.inputOpen, tree->topLevelItem(0)->isExpanded()) << "key " << n;
    }
    // Enter opens the chosen page as a double click does.
    int opened = 0;
    SetPageRunner(ID_SHAFT_TYPE, [&] {
        ++opened;
        return IDCANCEL;
    });
    PressKey(tree, Qt::Key_Return);
    AfxPumpMessages();
    EXPECT_EQ(1, opened);
}

TEST_F(ShellQtTest, AProjectDroppedOnTheWindowOpens)
{
    CString path = m_folder.File("落とす.zkr");
    {
        CZelkoDoc writer;
        writer.OnNewDocument();
        g_ProjectName = "ドロップ";
        g_ShaftShape = ShaftShape::Rectangular;
        ASSERT_TRUE(writer.OnSaveDocument(path));
    }
    char program[] = "Zelkora";
    char* argv[] = {program, nullptr};
    m_zelkora.SetCommandLine(1, argv);
    ASSERT_TRUE(m_zelkora.InitInstance());
    QWidget* window = AfxQtWidget(m_zelkora.m_pMainWnd);
    ASSERT_NE(nullptr, window);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path.ToUtf8()))});
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    EXPECT_EQ(path, m_zelkora.GetFirstDocTemplate()->GetOnlyDocument()->GetPathName());
    EXPECT_EQ(CString("ドロップ"), g_ProjectName);
    EXPECT_EQ(Q(u8"落とす.zkr - Zelkora"), window->windowTitle());
}

TEST_F(ShellQtTest, TheSplitterKeepsBothPanesReadableWhenDraggedAndWhenTheWindowShrinks)
{
    char program[] = "Zelkora";
    char* argv[] = {program, nullptr};
    m_zelkora.SetCommandLine(1, argv);
    ASSERT_TRUE(m_zelkora.InitInstance());
    auto* frame = dynamic_cast<CMainFrame*>(m_zelkora.m_pMainWnd);
    ASSERT_NE(nullptr, frame);
    QWidget* window = AfxQtWidget(frame);
    window->resize(780, 560);
    QCoreApplication::processEvents();

    CSplitterWnd& splitter = frame->GetSplitter();
    CWnd* tree = splitter.GetPane(0, 0);
    CWnd* figure = splitter.GetPane(0, 1);
    // The figure's top line, "平面図" and "単位(mm)", needs more than a hundred pixels. The
    // device context is let go at once: a painter kept open over the resizes below is invalid.
    const int figureMin = [figure] {
        CClientDC dc(figure);
        return ScaleFigurePaneMinWidth(&dc);
    }();
    ASSERT_GT(figureMin, 100);
    auto width = [](CWnd* pane) {
        CRect r;
        pane->GetClientRect(&r);
        return (int)r.Width();
    };

    // The bar dragged with the mouse to the window's right edge, then to its left edge.
    QWidget* bar = AfxQtWidget(&splitter);
    const int y = 100;
    for (int to : {bar->width() - 2, 2}) {
        const int from = (int)tree->m_hWnd->rect.right + 1;
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(from, y));
        QTest::mouseMove(bar, QPoint((from + to) / 2, y));
        QTest::mouseMove(bar, QPoint(to, y));
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(to, y));
        EXPECT_GE(width(figure), figureMin) << to;
        EXPECT_GT(width(tree), 100) << to;  // the tree's top items stay whole
    }
    // Far right again, then the window shrinks: the tree gives up its width.
    const int from = (int)tree->m_hWnd->rect.right + 1;
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(from, y));
    QTest::mouseMove(bar, QPoint(bar->width() - 2, y));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 2, y));
    const int draggedTree = width(tree);
    window->resize(420, 400);
    QCoreApplication::processEvents();
    EXPECT_GE(width(figure), figureMin);
    EXPECT_LT(width(tree), draggedTree);
    Grab(frame, "zelkora-narrow-after-drag");
    // Grown again, the tree takes the width it was dragged to.
    window->resize(780, 560);
    QCoreApplication::processEvents();
    EXPECT_EQ(draggedTree, width(tree));
}

TEST_F(ShellQtTest, TheFigurePanesNarrowestWidthFollowsTheProject)
{
    // Rings widen the figure's right margin for their labels: once the project has them, the
    // pane keeps room to draw the shaft between its margins, and the bar stops earlier.
    const ProjectModel saved = g_ProjectModel;
    CMainFrame* frame = Start();
    ASSERT_NE(nullptr, frame);
    AfxQtWidget(frame)->resize(780, 560);
    QCoreApplication::processEvents();
    CSplitterWnd& splitter = frame->GetSplitter();
    CWnd* figure = splitter.GetPane(0, 1);
    auto narrowest = [figure] {
        CClientDC dc(figure);
        return ScaleFigurePaneMinWidth(&dc);
    };
    auto kept = [&splitter] {
        int current = 0, minimum = 0;
        splitter.GetColumnInfo(1, current, minimum);
        return minimum;
    };
    const int before = kept();
    EXPECT_EQ(narrowest(), before);

    g_ShaftShape = ShaftShape::Circular;
    g_DesignConditions.shortSide = 3;
    g_DesignConditions.shaftDepth = 10;
    g_OuterFrameCount = 1;
    g_OuterFrames[0] = OuterFrame{0, 0, 1.0, 0, 10, 10};
    frame->GetActiveDocument()->UpdateAllViews(nullptr);
    const int after = kept();
    EXPECT_EQ(narrowest(), after);
    EXPECT_GT(after, before);

    // The bar dragged to the window's right edge stops where the figure keeps that width.
    QWidget* bar = AfxQtWidget(&splitter);
    CWnd* tree = splitter.GetPane(0, 0);
    const int from = (int)tree->m_hWnd->rect.right + 1, to = bar->width() - 2, y = 100;
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(from, y));
    QTest::mouseMove(bar, QPoint(to, y));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(to, y));
    CRect r;
    figure->GetClientRect(&r);
    EXPECT_EQ(after, r.Width());
    Grab(frame, "zelkora-figure-at-its-narrowest");
    g_ProjectModel = saved;
}

// The figure draws in its view's client rectangle: on screen that is exactly the band between
// the toolbar and the status bar, whatever size the user gives the window, so a label the
// figure keeps inside its pane is one the user sees whole. Opened on a project whose last
// section's labels stand just above the pane's foot.
TEST_F(ShellQtTest, TheFigurePaneIsTheWholeBandBetweenTheToolbarAndTheStatusBar)
{
    CMainFrame* frame = Start(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-side-view-short-sections.zkr");
    ASSERT_NE(nullptr, frame);
    AfxIdle();
    QWidget* window = AfxQtWidget(frame);
    CWnd* figure = frame->GetSplitter().GetPane(0, 1);
    QWidget* pane = AfxQtWidget(figure);
    QWidget* tools = AfxQtWidget(&frame->GetToolBar());
    QWidget* status = AfxQtWidget(&frame->GetStatusBar());
    const COLORREF faceColour = GetSysColor(COLOR_BTNFACE);
    const QRgb white = qRgb(255, 255, 255), face = qRgb(GetRValue(faceColour), GetGValue(faceColour), GetBValue(faceColour));

    // The first window, grown by the user, then shrunk below its first height.
    const QSize sizes[] = {window->size(), QSize(800, 577), QSize(600, 420)};
    for (const QSize& size : sizes) {
        const std::string what = std::to_string(size.width()) + "x" + std::to_string(size.height());
        window->resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(size, window->size()) << what;

        CRect client;
        figure->GetClientRect(&client);
        const QRect drawn(pane->mapTo(window, QPoint(client.left, client.top)), QSize(client.Width(), client.Height()));
        const int toolsFoot = tools->mapTo(window, QPoint(0, tools->height())).y();
        const int statusTop = status->mapTo(window, QPoint(0, 0)).y();
        EXPECT_EQ(toolsFoot, drawn.top()) << what;
        EXPECT_EQ(statusTop, drawn.bottom() + 1) << what;
        EXPECT_EQ(window->height(), statusTop + status->height()) << what;
        // The widget shows no more and no less than the rectangle the figure is given.
        EXPECT_EQ(drawn.size(), pane->size()) << what;

        // In the picture the figure's white begins under the toolbar's face and ends on the
        // status bar's, at the pane's right edge, which the figure leaves clear top and foot.
        const QImage picture = Grab(frame, ("zelkora-figure-pane-" + what).c_str());
        const int x = drawn.right() - 2;
        auto at = [&picture, x](int y) { return picture.valid(x, y) ? picture.pixel(x, y) : 0u; };
        EXPECT_EQ(face, at(drawn.top() - 1)) << what;
        EXPECT_EQ(white, at(drawn.top())) << what;
        EXPECT_EQ(white, at(drawn.bottom())) << what;
        EXPECT_EQ(face, at(drawn.bottom() + 1)) << what;
    }
}

TEST_F(ShellQtTest, TheStatusPanesKeepTheirLowerEdgeAboveTheBarsFoot)
{
    char program[] = "Zelkora";
    char* argv[] = {program, nullptr};
    m_zelkora.SetCommandLine(1, argv);
    ASSERT_TRUE(m_zelkora.InitInstance());
    auto* frame = dynamic_cast<CMainFrame*>(m_zelkora.m_pMainWnd);
    ASSERT_NE(nullptr, frame);
    AfxIdle();
    for (bool maximised : {false, true}) {
        if (maximised) AfxQtWidget(frame)->showMaximized();
        QCoreApplication::processEvents();
        QImage picture = AfxQtWidget(&frame->GetStatusBar())->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        // Across the unit pane (right of the first pane's middle): its lower edge in the
        // highlight colour, two rows of the face under it, as the platform's bar draws it.
        const COLORREF face = GetSysColor(COLOR_BTNFACE), edge = GetSysColor(COLOR_BTNHIGHLIGHT);
        const QRgb faceRgb = qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
        const QRgb edgeRgb = qRgb(GetRValue(edge), GetGValue(edge), GetBValue(edge));
        const int x = picture.width() - 100, foot = picture.height() - 1;
        EXPECT_EQ(faceRgb, picture.pixel(x, foot)) << maximised;
        EXPECT_EQ(faceRgb, picture.pixel(x, foot - 1)) << maximised;
        EXPECT_EQ(edgeRgb, picture.pixel(x, foot - 2)) << maximised;
    }
    Grab(frame, "zelkora-maximised");
}

}  // namespace

// The figure sweep and the benches judge a pane of PaneOfWindow's size as a window of just that
// size paints it. The program's own pane must be that pane, drawn the same, after whatever the
// user did to the window before: opened, maximised on a 1920 x 1200 screen, shrunk to the
// least, grown and shrunk again, so that nothing of an earlier size stays in the side view.
TEST_F(ShellQtTest, AfterEveryResizeTheFigurePaneIsThePaneTheSweepJudgesDrawnTheSame)
{
    CMainFrame* frame =
        Start(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-side-figure-thickness-beside-another-band.zkr");
    ASSERT_NE(nullptr, frame);
    AfxIdle();
    QWidget* window = AfxQtWidget(frame);
    CWnd* figure = frame->GetSplitter().GetPane(0, 1);
    QWidget* shown = AfxQtWidget(figure);
    const QSize sizes[] = {window->size(),    QSize(1920, 1181), QSize(640, 480),  QSize(1366, 768),
                           QSize(800, 600),   QSize(1280, 720),  QSize(1024, 768), QSize(640, 498)};
    for (const QSize& size : sizes) {
        const std::string what = std::to_string(size.width()) + "x" + std::to_string(size.height());
        window->resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(size, window->size()) << what;
        const CRect judged = figure_testing::PaneOfWindow(size.width(), size.height());
        CRect client;
        figure->GetClientRect(&client);
        ASSERT_EQ(judged.Width(), client.Width()) << what;
        ASSERT_EQ(judged.Height(), client.Height()) << what;

        figure_testing::CFigurePane fresh;
        ASSERT_TRUE(fresh.CreateEx(0, "ZkFigurePane", "figure", WS_POPUP | WS_VISIBLE, 0, 0, judged.Width(),
                                   judged.Height(), nullptr, nullptr));
        const QImage sweep = Grab(&fresh, ("zelkora-figure-as-swept-" + what).c_str());
        fresh.DestroyWindow();
        // What the window's backing store holds, as the screen shows it: a widget's grab would
        // paint it afresh and hide a resize that repaints only part of the pane.
        const QPoint at = shown->mapTo(window, QPoint(client.left, client.top));
        const QImage program = window->screen()
                                   ->grabWindow(window->winId(), at.x(), at.y(), client.Width(), client.Height())
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(sweep.size(), program.size()) << what;
        int differing = 0;
        for (int y = 0; y < sweep.height(); ++y)
            for (int x = 0; x < sweep.width(); ++x) differing += sweep.pixel(x, y) != program.pixel(x, y);
        EXPECT_EQ(0, differing) << what;
    }
}
