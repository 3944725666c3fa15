// A main window built as the program builds its own: document template, frame with toolbar,
// status bar and a static splitter holding a tree view and a drawn view, shown as real windows.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "framework/ui/ControlBar.h"
#include "framework/ui/DC.h"
#include "framework/ui/DocTemplate.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/SplitterWnd.h"
#include "framework/ui/View.h"
#include "tests/qt/QtFixture.h"

namespace {

const UINT IDR_MAIN = 9228, ID_RECALC = 42783, ID_SHAPE_PANE = 59143;

const AfxMenuTemplate kMenu = {IDR_MAIN,
                               {
                                   {"ﾌｧｲﾙ(&F)", 0, {{"開く(&O)...", ID_FILE_OPEN}, {nullptr, 0}, {"最新のﾌｧｲﾙ", ID_FILE_MRU_FILE1}, {"終了(&X)", ID_APP_EXIT}}},
                                   {"条件(&C)", 0, {{"再計算の実行(&C)\tCtrl+R", ID_RECALC}}},
                               }};
const AfxAcceleratorTemplate kKeys = {IDR_MAIN, {{FVIRTKEY | FCONTROL, 'R', ID_RECALC}}};
const AfxToolBarTemplate kToolBar = {IDR_MAIN, 16, 16, {ID_FILE_OPEN, ID_SEPARATOR, ID_RECALC}, "toolbar.png"};
const std::vector<AfxStringTemplate> kStrings = {
    {IDR_MAIN, "Zelkora\nProject\nProject\nProject Files (*.zkf)\n.zkf\nZelkora.Project\nProject"},
    {ID_SHAPE_PANE, " 円形立坑 \n"},
    {ID_FILE_OPEN, "ファイルを開きます\n開く"},
    {ID_RECALC, "入力ﾃﾞｰﾀのﾁｪｯｸ、及び再計算の実行\n再計算"},
    {AFX_IDS_IDLEMESSAGE, " "},
    {ID_FILE_MRU_FILE1, "最新のﾌｧｲﾙ"},
};

class CQtDoc : public CDocument {
    DECLARE_DYNCREATE(CQtDoc)
public:
    int recalcs = 0;
    void Serialize(CArchive&) override {}

protected:
    void OnRecalc()
    {
        ++recalcs;
        if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) frame->SetMessageText("再計算しました");
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CQtDoc, CDocument)
BEGIN_MESSAGE_MAP(CQtDoc, CDocument)
    ON_COMMAND(ID_RECALC, OnRecalc)
END_MESSAGE_MAP()

class CQtTreeView : public CTreeView {
    DECLARE_DYNCREATE(CQtTreeView)
public:
    void OnInitialUpdate() override
    {
        CTreeView::OnInitialUpdate();
        HTREEITEM root = GetTreeCtrl().InsertItem("円形立坑");
        GetTreeCtrl().InsertItem("設計条件", root);
        GetTreeCtrl().Expand(root, TVE_EXPAND);
    }
};
IMPLEMENT_DYNCREATE(CQtTreeView, CTreeView)

class CQtDrawView : public CView {
    DECLARE_DYNCREATE(CQtDrawView)
public:
    int paints = 0;
    void OnDraw(CDC* dc) override
    {
        ++paints;
        CPen pen(PS_SOLID, 3, RGB(0, 0, 160));
        CPen* old = dc->SelectObject(&pen);
        dc->Ellipse(40, 40, 240, 240);
        dc->Arc(60, 60, 220, 220, 220, 140, 60, 140);  // the upper half, counter-clockwise
        dc->SelectObject(old);
        dc->SetBkMode(TRANSPARENT);
        dc->TextOut(90, 250, CString("平面図"));
    }
};
IMPLEMENT_DYNCREATE(CQtDrawView, CView)

class CQtMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CQtMainFrame)
public:
    CSplitterWnd m_wndSplitter;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

protected:
    int OnCreate(LPCREATESTRUCT cs)
    {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, CRect(), 59392) ||
            !m_wndToolBar.LoadToolBar(IDR_MAIN))
            return -1;
        static const UINT panes[] = {ID_SEPARATOR, ID_SHAPE_PANE};
        if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 59393) || !m_wndStatusBar.SetIndicators(panes, 2))
            return -1;
        RecalcLayout();
        return 0;
    }
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* context) override
    {
        return m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST) &&
               m_wndSplitter.CreateView(0, 0, context->m_pNewViewClass, CSize(160, 300), context) &&
               m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CQtDrawView), CSize(160, 300), context);
    }
    void OnUpdateShapePane(CCmdUI* ui)
    {
        ui->SetText(" 円形立坑 ");
        ui->Enable(TRUE);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CQtMainFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CQtMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(ID_SHAPE_PANE, OnUpdateShapePane)
END_MESSAGE_MAP()

class MainFrameQtTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        AfxRegisterMenuTemplate(&kMenu);
        AfxRegisterAcceleratorTemplate(&kKeys);
        AfxRegisterToolBarTemplate(&kToolBar);
        AfxRegisterStrings(&kStrings);
    }
    testing_support::ProfileSandbox m_profile{"Zelkora"};
};

TEST_F(MainFrameQtTest, FrameWithBarsAndSplitterShowsAndRoutesAcceleratorsAndToolbarButtons)
{
    m_app.AddDocTemplate(new CSingleDocTemplate(IDR_MAIN, RUNTIME_CLASS(CQtDoc), RUNTIME_CLASS(CQtMainFrame),
                                                RUNTIME_CLASS(CQtTreeView)));
    m_app.OnFileNew();
    auto* frame = static_cast<CQtMainFrame*>(m_app.m_pMainWnd);
    ASSERT_NE(nullptr, frame);
    auto* doc = static_cast<CQtDoc*>(frame->GetActiveDocument());
    ASSERT_NE(nullptr, doc);
    AfxIdle();  // the status pane and toolbar buttons follow their update handlers

    QWidget* window = AfxQtWidget(frame);
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(window->isVisible());
    QMenuBar* menu = window->findChild<QMenuBar*>();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(2, menu->actions().size());
    auto* tools = static_cast<QToolBar*>(AfxQtWidget(&frame->m_wndToolBar));
    ASSERT_EQ(3, tools->actions().size());
    EXPECT_TRUE(tools->actions()[1]->isSeparator());
    EXPECT_EQ(QString::fromUtf8(u8"再計算"), tools->actions()[2]->toolTip());
    EXPECT_EQ(CString(" 円形立坑 "), frame->m_wndStatusBar.GetPaneText(1));
    auto* tree = static_cast<QTreeWidget*>(AfxQtWidget(frame->m_wndSplitter.GetPane(0, 0)));
    ASSERT_EQ(1, tree->topLevelItemCount());
    EXPECT_EQ(QString::fromUtf8(u8"円形立坑"), tree->topLevelItem(0)->text(0));

    // Ctrl+R in the tree goes through the frame's accelerators to the document.
    frame->m_wndSplitter.GetPane(0, 0)->SetFocus();
    PressKey(tree, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(1, doc->recalcs);
    // The toolbar button sends the same command.
    tools->actions()[2]->trigger();
    EXPECT_EQ(2, doc->recalcs);

    QImage picture = Grab(frame, "main-frame");
    auto* view = static_cast<CQtDrawView*>(frame->m_wndSplitter.GetPane(0, 1));
    EXPECT_GT(view->paints, 0);
    // The drawn circle's outline shows in the right pane, in the pen's colour.
    QWidget* pane = AfxQtWidget(view);
    QPoint onCircle = pane->mapTo(window, QPoint(140, 41));
    EXPECT_EQ(qRgb(0, 0, 160), picture.pixel(onCircle));

    // The bar between the panes can be dragged; the left pane takes the new width.
    CWnd* left = frame->m_wndSplitter.GetPane(0, 0);
    QWidget* splitter = AfxQtWidget(&frame->m_wndSplitter);
    CRect before = left->m_hWnd->rect;
    QPoint gap(before.right + 1, 100);
    QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, gap);
    QTest::mouseMove(splitter, gap + QPoint(40, 0));
    QTest::mouseRelease(splitter, Qt::LeftButton, Qt::NoModifier, gap + QPoint(40, 0));
    EXPECT_EQ(before.Width() + 40, left->m_hWnd->rect.Width());
    EXPECT_EQ(before.Width() + 40, AfxQtWidget(left)->width());
    frame->DestroyWindow();
}

// The message line follows the mouse over the toolbar and the highlight in the menus, by the
// mouse and by keys (a greyed item included), and shows the idle prompt once they are left.
TEST_F(MainFrameQtTest, ToolbarButtonsAndMenuItemsShowTheirPromptsOnTheMessageLine)
{
    m_app.AddDocTemplate(new CSingleDocTemplate(IDR_MAIN, RUNTIME_CLASS(CQtDoc), RUNTIME_CLASS(CQtMainFrame),
                                                RUNTIME_CLASS(CQtTreeView)));
    m_app.OnFileNew();
    auto* frame = static_cast<CQtMainFrame*>(m_app.m_pMainWnd);
    ASSERT_NE(nullptr, frame);
    AfxIdle();
    frame->m_wndToolBar.SetBarStyle(frame->m_wndToolBar.GetBarStyle() | CBRS_FLYBY);
    auto line = [&] { return frame->m_wndStatusBar.GetPaneText(0); };
    const CString recalcPrompt = "入力ﾃﾞｰﾀのﾁｪｯｸ、及び再計算の実行", idle = " ";
    QWidget* window = AfxQtWidget(frame);
    auto* tools = static_cast<QToolBar*>(AfxQtWidget(&frame->m_wndToolBar));
    QWidget* recalc = tools->widgetForAction(tools->actions()[2]);
    ASSERT_NE(nullptr, recalc);
    // Offscreen, Qt tells no widget of the pointer crossing it: the button gets its enter and
    // leave events here as the window system's pointer would give them.
    QPointF centre = recalc->rect().center();
    QEnterEvent enter(centre, recalc->mapTo(window, centre), recalc->mapToGlobal(centre));
    QApplication::sendEvent(recalc, &enter);
    EXPECT_EQ(recalcPrompt, line());
    AfxIdle();
    EXPECT_EQ(recalcPrompt, line());
    Grab(frame, "toolbar-prompt");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(recalc, &leave);
    EXPECT_EQ(idle, line());

    // The 条件 menu opened and its first item highlighted by a key.
    QMenuBar* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(nullptr, bar);
    QMenu* conditions = bar->actions()[1]->menu();
    frame->SetMessageText("前の表示");
    bar->setActiveAction(bar->actions()[1]);
    ASSERT_TRUE(conditions->isVisible());
    EXPECT_EQ(idle, line());  // the popup's title
    if (conditions->activeAction() == nullptr) PressKey(conditions, Qt::Key_Down);
    EXPECT_EQ(conditions->actions()[0], conditions->activeAction());
    EXPECT_EQ(recalcPrompt, line());
    PressKey(conditions, Qt::Key_Escape);
    EXPECT_FALSE(conditions->isVisible());
    EXPECT_EQ(idle, line());
    // A chosen item: the menu closes before its command runs, so the command's own text stays.
    bar->setActiveAction(bar->actions()[1]);
    ASSERT_TRUE(conditions->isVisible());
    if (conditions->activeAction() == nullptr) PressKey(conditions, Qt::Key_Down);
    PressKey(conditions, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(1, static_cast<CQtDoc*>(frame->GetActiveDocument())->recalcs);
    EXPECT_EQ(CString("再計算しました"), line());

    // The ﾌｧｲﾙ menu by the mouse: an item, the separator, then the greyed recent-file item by key.
    QMenu* file = bar->actions()[0]->menu();
    bar->setActiveAction(bar->actions()[0]);
    ASSERT_TRUE(file->isVisible());
    QList<QAction*> items = file->actions();
    ASSERT_EQ(4, items.size());
    QTest::mouseMove(file, file->actionGeometry(items[0]).center());
    EXPECT_EQ(CString("ファイルを開きます"), line());
    QTest::mouseMove(file, file->actionGeometry(items[1]).center());
    EXPECT_EQ(idle, line());
    QTest::mouseMove(file, file->actionGeometry(items[0]).center());
    PressKey(file, Qt::Key_Down);
    EXPECT_FALSE(items[2]->isEnabled());
    EXPECT_EQ(items[2], file->activeAction());
    EXPECT_EQ(CString("最新のﾌｧｲﾙ"), line());
    Grab(frame, "menu-prompt");
    file->hide();
    EXPECT_EQ(idle, line());
    frame->DestroyWindow();
}

}  // namespace
