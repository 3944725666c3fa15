// The other control peers: what a user does to a list, check list, tab strip, tree, scroll bar
// or menu comes back as the framework's notifications, and the widgets follow the framework.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "framework/qt/QtText.h"
#include "framework/ui/FrameWnd.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/Menu.h"
#include "framework/ui/ScrollBar.h"
#include "framework/ui/TabCtrl.h"
#include "framework/ui/TreeCtrl.h"
#include "tests/qt/QtFixture.h"

namespace {

// These ids come back as idFrom or the low word of wParam in the log, so the expected strings are
// built from them.
enum : UINT { IDC_LIST = 2001, IDC_CHECKS = 2002, IDC_TABS = 2003, IDC_TREE = 2004, IDC_SCROLL = 2005 };

// A window that logs the notifications of its controls and answers scroll bars as programs do.
class CHostWnd : public CWnd {
public:
    // Each notification is stored as text in the order it arrived; a test keeps only the entries
    // it looks for.
    std::vector<CString> log;
    // Must be set before any vertical scroll arrives, since OnVScroll dereferences it on a
    // line-down.
    CScrollBar* m_scroll = nullptr;

protected:
    // Logs the control id from the low word and the notification code from the high word, then
    // returns TRUE so the message counts as handled.
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        CString s;
        s.Format("command %u/%u", LOWORD(wParam), HIWORD(wParam));
        log.push_back(s);
        return TRUE;
    }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override
    {
        auto* nm = reinterpret_cast<NMHDR*>(lParam);
        CString s;
        // The code is printed signed because codes such as TCN_SELCHANGE and NM_DBLCLK are
        // negative values.
        s.Format("notify %u/%d", (UINT)nm->idFrom, (int)nm->code);
        log.push_back(s);
        *result = 0;
        return TRUE;
    }
    // The host moves the thumb itself, and only on SB_LINEDOWN. The test reads the position
    // afterwards to see whether the widget follows the framework's SetScrollPos.
    void OnVScroll(UINT code, UINT, CScrollBar*)
    {
        CString s;
        s.Format("vscroll %u", code);
        log.push_back(s);
        if (code == SB_LINEDOWN) m_scroll->SetScrollPos(m_scroll->GetScrollPos() + 1);
    }
    DECLARE_MESSAGE_MAP()
};

// Only WM_VSCROLL needs a map entry; OnCommand and OnNotify are virtual overrides.
BEGIN_MESSAGE_MAP(CHostWnd, CWnd)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

using ControlsQtTest = QtTest;

TEST_F(ControlsQtTest, ListsTabsTreesAndScrollBarsReportTheUsersChoices)
{
    CHostWnd host;
    ASSERT_TRUE(host.CreateEx(0, "ZkHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    CListBox list;
    // LBS_NOTIFY makes the list send LBN_SELCHANGE to the host; LBS_EXTENDEDSEL lets it hold
    // several choices.
    list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_EXTENDEDSEL, CRect(0, 0, 100, 80), &host, IDC_LIST);
    for (const char* s : {"一", "二", "三"}) list.AddString(s);
    CCheckListBox checks;
    checks.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(110, 0, 210, 80), &host, IDC_CHECKS);
    checks.AddString("鋼材");
    checks.AddString("ライナー");
    CTabCtrl tabs;
    tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 90, 200, 150), &host, IDC_TABS);
    tabs.InsertItem(0, "形状");
    tabs.InsertItem(1, "土質");
    CTreeCtrl tree;
    tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 160, 200, 290), &host, IDC_TREE);
    HTREEITEM root = tree.InsertItem("計算");
    HTREEITEM leaf = tree.InsertItem("土圧", root);
    tree.Expand(root, TVE_EXPAND);
    CScrollBar scroll;
    scroll.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(380, 0, 396, 200), &host, IDC_SCROLL);
    // With the range 0 to 10, one line step moves the position from 0 to 1.
    scroll.SetScrollRange(0, 10);
    host.m_scroll = &scroll;

    auto* qlist = static_cast<QListWidget*>(AfxQtWidget(&list));
    // A plain click on the second item chooses it alone and gives the list the focus.
    Click(qlist->viewport(), qlist->visualItemRect(qlist->item(1)).center());
    EXPECT_EQ(1, list.GetSel(1));
    EXPECT_EQ(1, list.GetSelCount());
    EXPECT_EQ(&list, CWnd::GetFocus());

    // The check list: the item's check changes in the framework and the parent hears of it.
    auto* qchecks = static_cast<QListWidget*>(AfxQtWidget(&checks));
    ASSERT_EQ(2, qchecks->count());
    EXPECT_EQ(Q(u8"ライナー"), qchecks->item(1)->text());
    // The check is set on the widget directly; the framework's GetCheck must see it, and the host
    // must get CLBN_CHKCHANGE.
    qchecks->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(1, checks.GetCheck(1));

    QTabBar* bar = AfxQtWidget(&tabs)->findChild<QTabBar*>();
    ASSERT_NE(nullptr, bar);
    ASSERT_EQ(2, bar->count());
    EXPECT_GT(bar->height(), 0) << "the tabs show";
    // Clicking the second tab must produce TCN_SELCHANGING and then TCN_SELCHANGE.
    Click(bar, bar->tabRect(1).center());
    EXPECT_EQ(1, tabs.GetCurSel());

    auto* qtree = static_cast<QTreeWidget*>(AfxQtWidget(&tree));
    ASSERT_EQ(1, qtree->topLevelItemCount());
    QTreeWidgetItem* qleaf = qtree->topLevelItem(0)->child(0);
    ASSERT_NE(nullptr, qleaf);
    EXPECT_EQ(Q(u8"土圧"), qleaf->text(0));
    // A double click is a click and then the second press.
    Click(qtree->viewport(), qtree->visualItemRect(qleaf).center());
    QTest::mouseDClick(qtree->viewport(), Qt::LeftButton, Qt::NoModifier, qtree->visualItemRect(qleaf).center());
    // The double click selects the leaf and sends NM_DBLCLK to the host.
    EXPECT_EQ(leaf, tree.GetSelectedItem());

    auto* qscroll = static_cast<QScrollBar*>(AfxQtWidget(&scroll));
    // Reaches the host as SB_LINEDOWN and then SB_ENDSCROLL (the "vscroll 1" and "vscroll 8"
    // entries). The host's SetScrollPos must then show in the widget as well.
    qscroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(1, scroll.GetScrollPos());
    EXPECT_EQ(1, qscroll->value());

    CString listChange, checkChange, tabChanging, tabChange, treeClick;
    listChange.Format("command %u/%u", IDC_LIST, LBN_SELCHANGE);
    checkChange.Format("command %u/%u", IDC_CHECKS, CLBN_CHKCHANGE);
    tabChanging.Format("notify %u/%d", IDC_TABS, (int)TCN_SELCHANGING);
    tabChange.Format("notify %u/%d", IDC_TABS, (int)TCN_SELCHANGE);
    treeClick.Format("notify %u/%d", IDC_TREE, (int)NM_DBLCLK);
    // The filter keeps the log's order, so this also checks the order: the tab's changing before
    // its change, and the scroll codes last. Any entry not listed is ignored.
    std::vector<CString> expected = {listChange, checkChange, tabChanging, tabChange, treeClick, "vscroll 1", "vscroll 8"};
    std::vector<CString> seen;
    for (const CString& s : host.log)
        if (std::find(expected.begin(), expected.end(), s) != expected.end()) seen.push_back(s);
    EXPECT_EQ(expected, seen) << ::testing::PrintToString(host.log);
    // The picture shows the lists' items (laid out before it is taken): dark text in the check list.
    QImage picture = Grab(&host, "controls").convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 110; x < 210; ++x) dark += qGray(picture.pixel(x, y)) < 100;
    EXPECT_GT(dark, 20);
    host.DestroyWindow();
}

// Extended selection: Shift with a key or a click extends from one anchor, which a plain click or
// a plain key move sets.
TEST_F(ControlsQtTest, ExtendedListKeysAndClicksExtendFromOneAnchor)
{
    CHostWnd host;
    ASSERT_TRUE(host.CreateEx(0, "ZkHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CListBox list;
    list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LBS_NOTIFY | LBS_EXTENDEDSEL, CRect(0, 0, 160, 180),
                &host, IDC_LIST);
    for (const char* s : {"2.7", "3.2", "4.0", "4.5", "5.3"}) list.AddString(s);
    auto* qlist = static_cast<QListWidget*>(AfxQtWidget(&list));
    ASSERT_EQ(5, qlist->count());
    // What the framework holds, checked against what the widget shows.
    auto chosen = [&] {
        std::vector<int> items;
        for (int i = 0; i < list.GetCount(); ++i) {
            if (list.GetSel(i) > 0) items.push_back(i);
            EXPECT_EQ(list.GetSel(i) > 0, qlist->item(i)->isSelected()) << "item " << i;
        }
        EXPECT_EQ(list.GetCaretIndex(), qlist->currentRow());
        return items;
    };
    auto clickRow = [&](int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(qlist->viewport(), Qt::LeftButton, mods, qlist->visualItemRect(qlist->item(row)).center());
    };

    // Tabbed into, the list shows its focus on the first item: Space chooses it and Shift+End
    // takes the range from there.
    list.SetFocus();
    // The caret starts on item 0 once focused, so Space chooses it and Shift+End extends from it
    // to the last item.
    PressKey(qlist, Qt::Key_Space);
    EXPECT_EQ(std::vector<int>{0}, chosen());
    PressKey(qlist, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), chosen());

    // A click anchors where it lands, for the keys as for Shift+click.
    clickRow(2);
    EXPECT_EQ(std::vector<int>{2}, chosen());
    PressKey(qlist, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), chosen());

    // The keys' anchor holds for Shift+click too, though the last click was elsewhere.
    clickRow(3);
    // Up moves the caret from 3 to 2 and chooses item 2 alone, which moves the anchor there. The
    // following Shift+clicks therefore extend from 2, not from the clicked 3.
    PressKey(qlist, Qt::Key_Up);
    EXPECT_EQ(std::vector<int>{2}, chosen());
    clickRow(3, Qt::ShiftModifier);
    EXPECT_EQ((std::vector<int>{2, 3}), chosen());
    clickRow(4, Qt::ShiftModifier);
    EXPECT_EQ((std::vector<int>{2, 3, 4}), chosen());

    // Ctrl+Space leaves the others chosen; plain Space keeps the focused item alone.
    PressKey(qlist, Qt::Key_Up, Qt::ControlModifier);
    PressKey(qlist, Qt::Key_Up, Qt::ControlModifier);
    PressKey(qlist, Qt::Key_Up, Qt::ControlModifier);
    PressKey(qlist, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), chosen());
    PressKey(qlist, Qt::Key_Space);
    EXPECT_EQ(std::vector<int>{1}, chosen());
    host.DestroyWindow();
}

// A frame that records each command id, counts popup inits, and greys item 101 whenever a popup
// opens.
class CMenuFrame : public CFrameWnd {
public:
    std::vector<UINT> commands;
    int popups = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(LOWORD(wParam));
        // Passes the command on so the frame's own handling still runs after it is recorded.
        return CFrameWnd::OnCommand(wParam, lParam);
    }
    void OnInitMenuPopup(CMenu* popup, UINT, BOOL)
    {
        ++popups;
        popup->EnableMenuItem(101, MF_BYCOMMAND | MF_GRAYED);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuFrame, CFrameWnd)
    ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

TEST_F(ControlsQtTest, MenuOpensWithInitMenuPopupAndItsItemsSendCommands)
{
    auto* frame = new CMenuFrame;
    ASSERT_TRUE(frame->LoadFrame(0, WS_OVERLAPPEDWINDOW));
    CMenu menu, popup;
    menu.CreateMenu();
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, 100, "開く(&O)...\tCtrl+O");
    popup.AppendMenu(MF_STRING, 101, "閉じる(&C)");
    // A popup is appended by passing its CMenu pointer as the item id, with MF_POPUP.
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&popup), "ファイル(&F)");
    frame->SetMenu(&menu);
    frame->ShowWindow(SW_SHOW);

    QMenuBar* bar = AfxQtWidget(frame)->findChild<QMenuBar*>();
    ASSERT_NE(nullptr, bar);
    ASSERT_EQ(1, bar->actions().size());
    EXPECT_EQ(Q(u8"ファイル(&F)"), bar->actions()[0]->text());
    QMenu* file = bar->actions()[0]->menu();
    ASSERT_NE(nullptr, file);
    // Emitting aboutToShow stands for the user opening the menu; the frame's OnInitMenuPopup must
    // run once before the items are read, so item 101 is already grey.
    emit file->aboutToShow();
    EXPECT_EQ(1, frame->popups);
    ASSERT_EQ(2, file->actions().size());
    EXPECT_TRUE(file->actions()[0]->isEnabled());
    EXPECT_FALSE(file->actions()[1]->isEnabled());
    // Triggering the first action must reach OnCommand with id 100 and nothing else.
    file->actions()[0]->trigger();
    EXPECT_EQ(std::vector<UINT>{100}, frame->commands);
    Grab(frame, "menu-frame");
    // The menu is detached before the frame goes and before the local CMenu objects leave scope.
    frame->SetMenu(nullptr);
    frame->DestroyWindow();
}

TEST_F(ControlsQtTest, ReparentedWindowTakesItsChildrenAlong)
{
    CHostWnd first, second;
    ASSERT_TRUE(first.CreateEx(0, "ZkHost", "first", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    ASSERT_TRUE(second.CreateEx(0, "ZkHost", "second", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CWnd panel;
    ASSERT_TRUE(panel.Create(nullptr, "panel", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 150), &first, 3001));
    CListBox list;
    list.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 100, 80), &panel, IDC_LIST);
    list.AddString("残る");
    // Moving the panel must carry its Qt widget, and the list inside it, under the second host.
    panel.SetParent(&second);
    // Runs the posted deletions first, so the checks see the widgets as they stand afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* moved = AfxQtWidget(&panel);
    ASSERT_NE(nullptr, moved);
    EXPECT_TRUE(AfxQtWidget(&second)->isAncestorOf(moved));
    auto* qlist = static_cast<QListWidget*>(AfxQtWidget(&list));
    ASSERT_NE(nullptr, qlist);
    EXPECT_TRUE(moved->isAncestorOf(qlist));
    // The list keeps its item and stays shown after the move.
    EXPECT_EQ(1, qlist->count());
    EXPECT_TRUE(qlist->isVisible());
    first.DestroyWindow();
    second.DestroyWindow();
}

}  // namespace
