// Controls on their own: lists keep their selection through edits, edits count their limit in
// CP932 bytes, a tab change can be refused, trees notify their own class of a double click,
// scroll positions stay in range, and a status bar lays itself along the bottom of a dialog.
#include "framework/headless/HeadlessTest.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GdiObject.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/Resource.h"
#include "framework/ui/TabCtrl.h"
#include "framework/ui/TreeCtrl.h"
#include "framework/ui/WinApp.h"
#include "framework/ui/WindowClasses.h"
#include "tests/framework/res/ExampleDialog.h"

namespace {

const UINT IDC_TAB = 2001, IDC_TREE = 2002, IDC_EDIT = 2003, IDC_COMBO = 2004, IDC_LIST = 2005;

class CHost : public CWnd {
public:
    BOOL refuseTabChange = FALSE;
    std::vector<CString> log;
    int comboChanges = 0;

protected:
    void OnTabChanging(NMHDR*, LRESULT* result)
    {
        log.push_back("changing");
        *result = refuseTabChange;
    }
    void OnTabChange(NMHDR*, LRESULT*)
    {
        CString s;
        s.Format("changed %d", static_cast<CTabCtrl*>(GetDlgItem(IDC_TAB))->GetCurSel());
        log.push_back(s);
    }
    void OnTreeDblClk(NMHDR*, LRESULT*) { log.push_back("parent dblclk"); }
    void OnTreeSelChanged(NMHDR*, LRESULT*)
    {
        auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_TREE));
        log.push_back("selected " + tree->GetItemText(tree->GetSelectedItem()));
    }
    void OnTreeReturn(NMHDR*, LRESULT*) { log.push_back("return"); }
    void OnComboChange() { ++comboChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHost, CWnd)
    ON_NOTIFY(TCN_SELCHANGING, IDC_TAB, OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, IDC_TAB, OnTabChange)
    ON_NOTIFY(NM_DBLCLK, IDC_TREE, OnTreeDblClk)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnTreeSelChanged)
    ON_NOTIFY(NM_RETURN, IDC_TREE, OnTreeReturn)
    ON_CBN_SELCHANGE(IDC_COMBO, OnComboChange)
END_MESSAGE_MAP()

// A tree that handles its own double click, before its parent would.
class CSelfTree : public CTreeCtrl {
public:
    HTREEITEM clicked = nullptr;

protected:
    void OnDblClk(NMHDR*, LRESULT* result)
    {
        clicked = GetSelectedItem();
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfTree, CTreeCtrl)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClk)
END_MESSAGE_MAP()

const std::vector<AfxStringTemplate> kPanes = {{9106, " 従来単位 "}, {9105, "標準設計  "}};

class ControlsTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        RegisterExampleDialogs();
        AfxRegisterStrings(&kPanes);
        ASSERT_TRUE(host.CreateEx(0, AFX_WC_FRAME, "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    CHost host;
    CWindowDriver driver{&host};
};

TEST_F(ControlsTest, ComboSelectionFollowsInsertionsAndDeletions)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 80), &host, IDC_COMBO));
    combo.AddString("b");
    combo.AddString("d");
    combo.SetCurSel(1);                 // "d"
    EXPECT_EQ(0, combo.AddString("a"));  // sorted in before the selection
    EXPECT_EQ(2, combo.GetCurSel());
    EXPECT_EQ(1, combo.SelectString(-1, "B"));  // prefix, either case
    EXPECT_EQ(1, combo.GetCurSel());
    EXPECT_EQ(CB_ERR, combo.SelectString(-1, "z"));
    EXPECT_EQ(1, combo.GetCurSel());
    combo.DeleteString(1);
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    CString text;
    combo.GetLBText(1, text);
    EXPECT_EQ(CString("d"), text);
    EXPECT_EQ(CB_ERR, combo.SetCurSel(5));
    combo.ResetContent();
    EXPECT_EQ(0, combo.GetCount());
}

TEST_F(ControlsTest, DropDownListAnswersHomeEndAndAFirstCharacterClosedAndOpen)
{
    // "ア" is 83 41 and "表" 95 5C: their second bytes, "A" and a backslash, begin no entry.
    const std::vector<const char*> items = {"0", "10", "12", "5", "abc", "ABD", "アンカー", "ｱﾝｶｰ", "表示"};
    const int last = (int)items.size() - 1;
    struct Press {
        UINT vk;            // a key, or 0 for
        const char* chars;  // characters typed
    };
    const Press kHome{VK_HOME, nullptr}, kEnd{VK_END, nullptr}, kUp{VK_UP, nullptr}, kDown{VK_DOWN, nullptr};
    auto typed = [](const char* chars) { return Press{0, chars}; };
    struct Case {
        int start;  // the selection before the keys (-1 none)
        std::vector<Press> keys;
        int expected;
        int notifications;
    } cases[] = {
        {3, {kHome}, 0, 1},
        {0, {kHome}, 0, 0},  // already there: nothing changes, nobody is told
        {last, {kHome}, 0, 1},
        {3, {kEnd}, last, 1},
        {last, {kEnd}, last, 0},
        {-1, {kHome}, 0, 1},
        {-1, {kEnd}, last, 1},
        {0, {kEnd, kHome, kEnd}, last, 3},
        // Up and Down as before, beside them.
        {0, {kUp}, 0, 0},
        {last, {kDown}, last, 0},
        {-1, {kDown}, 0, 1},
        // A character: the next entry after the current one that begins with it.
        {0, {typed("5")}, 3, 1},
        {-1, {typed("0")}, 0, 1},
        {last, {typed("0")}, 0, 1},
        {0, {typed("1")}, 1, 1},
        {0, {typed("1"), typed("1")}, 2, 2},
        {0, {typed("1"), typed("1"), typed("1")}, 1, 3},  // round again
        {2, {typed("1")}, 1, 1},                           // from the last of them to the first
        {3, {typed("5")}, 3, 0},                           // the only one, already chosen
        {3, {typed("A")}, 4, 1},                           // either case
        {4, {typed("a")}, 5, 1},
        {5, {typed("A")}, 4, 1},  // past "アンカー", whose second byte is "A"
        {0, {typed("7")}, 0, 0},  // no entry begins with it
        {4, {typed("\\")}, 4, 0},
        {4, {typed(" ")}, 4, 0},
        {0, {typed("ア")}, 6, 1},  // a full-width character matches as a whole
        {0, {typed("ｱ")}, 7, 1},   // a half-width one is another character
        {0, {typed("表")}, last, 1},
        {0, {typed("ア"), typed("表"), kHome, typed("5"), kEnd}, last, 5},
    };
    // A drop-down list of the items with entry `start` chosen (-1 none) and the focus, nobody
    // told of anything yet.
    auto makeList = [&](CComboBox& combo, int start) {
        if (!combo.Create(WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, CRect(0, 0, 100, 80), &host, IDC_COMBO))
            return false;
        for (const char* item : items) combo.AddString(item);
        combo.SetCurSel(start);
        combo.SetFocus();
        host.comboChanges = 0;
        return true;
    };
    auto press = [&](const std::vector<Press>& keys) {
        for (const Press& p : keys) {
            if (p.vk) driver.Key(p.vk);
            else driver.TypeChars(p.chars);
        }
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        CComboBox combo;
        ASSERT_TRUE(makeList(combo, c.start));
        press(c.keys);
        EXPECT_EQ(c.expected, combo.GetCurSel()) << "case " << n;
        EXPECT_EQ(c.notifications, host.comboChanges) << "case " << n;
        combo.DestroyWindow();
    }

    // In an open list the same keys only move through it: Enter makes the entry reached the
    // choice (told once, and only for a change), Escape or the opening key leaves the choice
    // as it was.
    const Press kEnter{VK_RETURN, nullptr}, kEscape{VK_ESCAPE, nullptr}, kF4{VK_F4, nullptr};
    const struct OpenCase {
        int start;
        std::vector<Press> keys;  // after F4
        int expected;
        int notifications;
    } open[] = {
        {3, {kDown, kEnter}, 4, 1},
        {3, {kDown, kEscape}, 3, 0},
        {3, {kDown, kDown, kF4}, 3, 0},
        {3, {kEnd, kEnter}, last, 1},
        {3, {kHome, kUp, kEnter}, 0, 1},
        {last, {kDown, kEnter}, last, 0},  // no further entry: nothing changes
        {0, {typed("1"), typed("1"), kEnter}, 2, 1},
        {0, {typed("ア"), kEscape}, 0, 0},
        {-1, {kDown, kEnter}, 0, 1},
        {3, {kEnter}, 3, 0},
    };
    for (const OpenCase& c : open) {
        ++n;
        CComboBox combo;
        ASSERT_TRUE(makeList(combo, c.start));
        driver.Key(VK_F4);
        EXPECT_TRUE(combo.GetDroppedState()) << "case " << n;
        press(c.keys);
        EXPECT_FALSE(combo.GetDroppedState()) << "case " << n;
        EXPECT_EQ(c.expected, combo.GetCurSel()) << "case " << n;
        EXPECT_EQ(c.notifications, host.comboChanges) << "case " << n;
        combo.DestroyWindow();
    }

    // A combo with an edit field keeps Home and End for the caret of its field, and what is
    // typed there is text, not a choice.
    CComboBox edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, CRect(0, 0, 100, 80), &host, IDC_COMBO));
    for (const char* item : items) edit.AddString(item);
    edit.SetCurSel(4);
    edit.SetFocus();
    host.comboChanges = 0;
    CWnd* field = edit.GetDlgItem(AFX_COMBO_EDIT_ID);
    ASSERT_EQ(field, CWnd::GetFocus());
    driver.Key(VK_END);
    EXPECT_EQ(3, field->m_hWnd->selEnd);
    driver.Key(VK_HOME);
    EXPECT_EQ(0, field->m_hWnd->selEnd);
    EXPECT_EQ(4, edit.GetCurSel());
    driver.TypeChars("5");
    EXPECT_EQ(CString("5abc"), driver.Text(IDC_COMBO));
    EXPECT_EQ(0, host.comboChanges);
}

TEST_F(ControlsTest, ListBoxKeysMoveTheCaretAndChooseAsTheListsSelectionStyleSays)
{
    struct Press {
        UINT vk;  // 0: a click on item `click`
        BOOL shift, control;
        int click;
    };
    const Press kUp{VK_UP, FALSE, FALSE, 0}, kDown{VK_DOWN, FALSE, FALSE, 0}, kHome{VK_HOME, FALSE, FALSE, 0},
        kEnd{VK_END, FALSE, FALSE, 0}, kShiftUp{VK_UP, TRUE, FALSE, 0}, kShiftDown{VK_DOWN, TRUE, FALSE, 0},
        kShiftHome{VK_HOME, TRUE, FALSE, 0}, kShiftEnd{VK_END, TRUE, FALSE, 0}, kCtrlUp{VK_UP, FALSE, TRUE, 0},
        kCtrlDown{VK_DOWN, FALSE, TRUE, 0}, kSpace{VK_SPACE, FALSE, FALSE, 0}, kShiftSpace{VK_SPACE, TRUE, FALSE, 0},
        kCtrlSpace{VK_SPACE, FALSE, TRUE, 0}, kClick2{0, FALSE, FALSE, 2};
    struct Case {
        DWORD style;
        std::vector<Press> keys;
        const char* expected;  // the selected items, then the caret
    } cases[] = {
        {0, {kDown}, "0|0"},  // nothing chosen yet: the first item
        {0, {kDown, kDown, kDown, kUp}, "1|1"},
        {0, {kEnd, kDown}, "4|4"},
        {0, {kEnd, kHome, kUp}, "0|0"},
        {0, {kDown, kSpace}, "0|0"},
        {LBS_EXTENDEDSEL, {kDown, kDown}, "1|1"},
        {LBS_EXTENDEDSEL, {kDown, kShiftDown, kShiftDown}, "0,1,2|2"},
        {LBS_EXTENDEDSEL, {kDown, kDown, kShiftDown, kShiftDown, kShiftUp}, "1,2|2"},
        {LBS_EXTENDEDSEL, {kDown, kDown, kShiftUp, kShiftUp, kShiftUp}, "0,1|0"},  // back past the anchor
        {LBS_EXTENDEDSEL, {kDown, kShiftEnd}, "0,1,2,3,4|4"},
        {LBS_EXTENDEDSEL, {kDown, kCtrlDown, kCtrlDown, kCtrlSpace}, "0,2|2"},
        {LBS_EXTENDEDSEL, {kDown, kCtrlSpace}, "|0"},  // turned off again
        {LBS_EXTENDEDSEL, {kDown, kCtrlDown, kCtrlSpace, kShiftDown}, "1,2|2"},  // Space set the anchor
        {LBS_EXTENDEDSEL, {kDown, kSpace}, "0|0"},
        // Space chooses the focused item alone and anchors there, as a click does; a list just
        // focused shows its focus on the first item.
        {LBS_EXTENDEDSEL, {kSpace, kShiftEnd}, "0,1,2,3,4|4"},
        {LBS_EXTENDEDSEL, {kEnd, kCtrlUp, kCtrlUp, kSpace, kShiftHome}, "0,1,2|0"},
        {LBS_EXTENDEDSEL, {kDown, kShiftDown, kShiftDown, kCtrlUp, kSpace}, "1|1"},
        {LBS_EXTENDEDSEL, {kDown, kCtrlDown, kCtrlDown, kShiftSpace}, "0,1,2|2"},
        {LBS_EXTENDEDSEL, {kShiftEnd}, "0,1,2,3,4|4"},
        {LBS_EXTENDEDSEL, {kDown, kClick2, kShiftEnd}, "2,3,4|4"},  // the click moved the anchor
        {LBS_MULTIPLESEL, {kSpace}, "0|0"},
        {LBS_MULTIPLESEL, {kDown, kDown, kSpace, kDown, kDown, kSpace}, "1,3|3"},
        {LBS_MULTIPLESEL, {kDown, kSpace, kSpace}, "|0"},
        {LBS_MULTIPLESEL, {kEnd}, "|4"},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        CListBox list;
        ASSERT_TRUE(list.Create(WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY | c.style, CRect(0, 0, 100, 80), &host, IDC_LIST));
        for (const char* item : {"2.7", "3.2", "4.0", "4.5", "5.3"}) list.AddString(item);
        list.SetFocus();
        for (const Press& p : c.keys) {
            if (p.vk) driver.Key(p.vk, p.shift, p.control);
            else driver.Pick(IDC_LIST, p.click);
        }
        CString shown;
        for (int i = 0; i < list.GetCount(); ++i) {
            BOOL selected = c.style ? list.GetSel(i) > 0 : list.GetCurSel() == i;
            if (!selected) continue;
            if (!shown.IsEmpty()) shown += ",";
            CString index;
            index.Format("%d", i);
            shown += index;
        }
        CString caret;
        caret.Format("|%d", c.style ? list.GetCaretIndex() : list.GetCurSel());
        EXPECT_EQ(CString(c.expected), shown + caret) << "case " << n;
        list.DestroyWindow();
    }
}

TEST_F(ControlsTest, EditLimitCountsBytesAndNeverSplitsACharacter)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 100, 20), &host, IDC_EDIT));
    edit.LimitText(5);
    driver.Type(IDC_EDIT, "立坑AB");  // B does not fit any more
    EXPECT_EQ(CString("立坑A"), driver.Text(IDC_EDIT));
    EXPECT_TRUE(edit.GetModify());

    struct Case {
        const char* before;
        int selStart, selEnd;
        const char* insert;
        const char* after;
    } cases[] = {
        {"AB", 0, -1, "高さ高さ", "高さ"},   // 4 of 8 bytes fit; the 5th would split a character
        {"AB", 1, 1, "高さ", "A高B"},        // room for 3 bytes: one double-byte character
        {"ABCDE", 0, 5, "", ""},
    };
    for (const Case& c : cases) {
        edit.SetWindowText(c.before);
        edit.SetSel(c.selStart, c.selEnd);
        edit.ReplaceSel(c.insert);
        EXPECT_EQ(CString(c.after), driver.Text(IDC_EDIT)) << c.before << " + " << c.insert;
    }
    // Backspace takes a whole double-byte character.
    edit.SetWindowText("A高");
    edit.SetSel(3, 3);
    edit.SendMessage(WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(CString("A"), driver.Text(IDC_EDIT));
}

TEST_F(ControlsTest, ShiftWithHomeEndAndArrowsSelectsAndTypingReplacesTheSelection)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 100, 20), &host, IDC_EDIT));
    struct Press {
        UINT vk;
        BOOL shift, control;
    };
    const Press kHome{VK_HOME, FALSE, FALSE}, kEnd{VK_END, FALSE, FALSE}, kLeft{VK_LEFT, FALSE, FALSE},
        kRight{VK_RIGHT, FALSE, FALSE}, kShiftHome{VK_HOME, TRUE, FALSE}, kShiftEnd{VK_END, TRUE, FALSE},
        kShiftLeft{VK_LEFT, TRUE, FALSE}, kShiftRight{VK_RIGHT, TRUE, FALSE}, kCtrlA{'A', FALSE, TRUE},
        kA{'A', FALSE, FALSE};
    struct Case {
        std::vector<Press> keys;
        int selStart, selEnd;  // as GetSel reports it
        const char* afterX;    // the text once "x" is typed
    } cases[] = {
        {{kEnd, kShiftHome}, 0, 6, "x"},
        {{kHome, kShiftRight, kShiftRight}, 0, 4, "xAB"},  // a double-byte character at a time
        {{kEnd, kShiftLeft}, 5, 6, "立坑Ax"},
        {{kHome, kShiftEnd, kShiftLeft}, 0, 5, "xB"},
        {{kEnd, kShiftLeft, kShiftLeft, kShiftLeft, kShiftRight}, 4, 6, "立坑x"},  // the caret comes back
        {{kHome, kShiftRight, kShiftLeft}, 0, 0, "x立坑AB"},
        {{kEnd, kShiftHome, kRight}, 2, 2, "立x坑AB"},  // a move without Shift drops the selection
        {{kEnd, kShiftHome, kLeft}, 0, 0, "x立坑AB"},
        {{kEnd, kShiftHome, kShiftEnd}, 6, 6, "立坑ABx"},
        {{kHome, kCtrlA}, 0, 6, "x"},
        {{kHome, kA}, 0, 0, "x立坑AB"},  // A without Ctrl selects nothing
        {{kRight, kShiftHome}, 0, 2, "x坑AB"},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        edit.SetWindowText("立坑AB");
        edit.SetFocus();
        edit.SetSel(0, 0);
        for (const Press& p : c.keys) driver.Key(p.vk, p.shift, p.control);
        int a = -1, b = -1;
        edit.GetSel(a, b);
        EXPECT_EQ(c.selStart, a) << "case " << n;
        EXPECT_EQ(c.selEnd, b) << "case " << n;
        driver.TypeChars("x");
        EXPECT_EQ(CString(c.afterX), driver.Text(IDC_EDIT)) << "case " << n;
    }
}

TEST_F(ControlsTest, PastedTextGoesThroughTheSameLimit)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 100, 20), &host, IDC_EDIT));
    edit.LimitText(4);
    driver.Paste(IDC_EDIT, "12345");
    EXPECT_EQ(CString("1234"), driver.Text(IDC_EDIT));
}

TEST_F(ControlsTest, TabChangeAsksTheParentWhichMayRefuse)
{
    CTabCtrl tab;
    ASSERT_TRUE(tab.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 100), &host, IDC_TAB));
    tab.InsertItem(0, "ステップ1");
    tab.InsertItem(1, "ステップ2");
    EXPECT_EQ(0, tab.GetCurSel());
    host.refuseTabChange = TRUE;
    EXPECT_FALSE(driver.Pick(IDC_TAB, 1));
    EXPECT_EQ(0, tab.GetCurSel());
    host.refuseTabChange = FALSE;
    EXPECT_TRUE(driver.Pick(IDC_TAB, 1));
    EXPECT_EQ(1, tab.GetCurSel());
    EXPECT_EQ(1, tab.GetCurFocus());
    EXPECT_EQ((std::vector<CString>{"changing", "changing", "changed 1"}), host.log);
    tab.SetCurSel(0);  // the program's own change tells nobody
    EXPECT_EQ(3u, host.log.size());
}

TEST_F(ControlsTest, ArrowKeysOnAFocusedTabControlChooseTheNeighbouringTab)
{
    CTabCtrl tab;
    ASSERT_TRUE(tab.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 100), &host, IDC_TAB));
    tab.InsertItem(0, "座屈");
    tab.InsertItem(1, "曲げ圧縮力");
    tab.InsertItem(2, "圧縮力");
    tab.SetFocus();
    struct Case {
        UINT vk;
        int selected;
    } cases[] = {{VK_LEFT, 0}, {VK_RIGHT, 1}, {VK_RIGHT, 2}, {VK_RIGHT, 2}, {VK_LEFT, 1}, {VK_UP, 1}};
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        driver.Key(c.vk);
        EXPECT_EQ(c.selected, tab.GetCurSel()) << "key " << n;
    }
    // Only real changes are announced, each as a click would be.
    EXPECT_EQ((std::vector<CString>{"changing", "changed 1", "changing", "changed 2", "changing", "changed 1"}),
              host.log);
    host.refuseTabChange = TRUE;
    driver.Key(VK_RIGHT);
    EXPECT_EQ(1, tab.GetCurSel());
}

TEST_F(ControlsTest, TreeKeepsImagesAndHandlesItsOwnDoubleClick)
{
    static const std::vector<AfxImageTemplate> icons = {{9205, AFX_IMAGE_ICON, "input.png"}, {9206, AFX_IMAGE_ICON, "page.png"}};
    AfxRegisterImages(&icons);
    CWinApp app("t");
    CImageList images;
    images.Create(16, 16, ILC_COLOR | ILC_MASK, 0, 1);
    EXPECT_EQ(0, images.Add(app.LoadIcon(9205)));
    EXPECT_EQ(1, images.Add(app.LoadIcon(9206)));
    EXPECT_EQ(-1, images.Add(app.LoadIcon(9999)));

    CSelfTree tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 200, 200), &host, IDC_TREE));
    tree.SetImageList(&images, TVSIL_NORMAL);
    HTREEITEM root = tree.InsertItem("入力", 0, 0);
    HTREEITEM page = tree.InsertItem("立坑形式", 1, 1, root);
    HTREEITEM second = tree.InsertItem("設計条件", 1, 1, root);
    tree.Expand(root, TVE_EXPAND);
    EXPECT_TRUE(tree.IsExpanded(root));
    EXPECT_EQ(page, tree.GetChildItem(root));
    EXPECT_EQ(second, tree.GetNextSiblingItem(page));
    tree.SetItemImage(second, 6, 6);
    int image = 0, selected = 0;
    tree.GetItemImage(second, image, selected);
    EXPECT_EQ(6, image);

    driver.DoubleClickTreeItem(IDC_TREE, page);
    EXPECT_EQ(page, tree.clicked);
    EXPECT_TRUE(host.log.empty());  // handled by the tree, the parent's handler did not run
    tree.DeleteItem(root);
    EXPECT_EQ(nullptr, tree.GetSelectedItem());
    EXPECT_EQ(0u, tree.GetCount());
}

TEST_F(ControlsTest, TreeKeysMoveTheSelectionThroughTheShownRowsAndTellTheOwner)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS, CRect(0, 0, 200, 100), &host, IDC_TREE));
    // A window of four rows: a page moves three.
    tree.SetWindowPos(nullptr, 0, 0, 200, 4 * tree.GetItemHeight(), SWP_NOMOVE | SWP_NOZORDER);
    HTREEITEM input = tree.InsertItem("入力");
    for (const char* page : {"立坑形式", "設計条件", "地下水"}) tree.InsertItem(page, input);
    HTREEITEM output = tree.InsertItem("計算・出力");
    for (const char* action : {"再計算の実行", "計算結果の表示"}) tree.InsertItem(action, output);
    tree.Expand(input, TVE_EXPAND);
    tree.Expand(output, TVE_EXPAND);
    tree.SetFocus();
    struct Case {
        UINT vk;
        const char* selected;
        BOOL inputOpen, outputOpen;
    } cases[] = {
        {VK_UP, "入力", TRUE, TRUE},  // nothing chosen yet: the first row
        {VK_DOWN, "立坑形式", TRUE, TRUE},
        {VK_END, "計算結果の表示", TRUE, TRUE},
        {VK_DOWN, "計算結果の表示", TRUE, TRUE},
        {VK_UP, "再計算の実行", TRUE, TRUE},
        {VK_HOME, "入力", TRUE, TRUE},
        {VK_NEXT, "地下水", TRUE, TRUE},
        {VK_NEXT, "計算結果の表示", TRUE, TRUE},
        {VK_PRIOR, "地下水", TRUE, TRUE},
        {VK_UP, "設計条件", TRUE, TRUE},
        {VK_LEFT, "入力", TRUE, TRUE},  // a leaf goes to its parent
        {VK_LEFT, "入力", FALSE, TRUE},  // an open item closes
        {VK_LEFT, "入力", FALSE, TRUE},  // a closed item at the top stays
        {VK_DOWN, "計算・出力", FALSE, TRUE},  // past the closed item's children
        {VK_UP, "入力", FALSE, TRUE},
        {VK_RIGHT, "入力", TRUE, TRUE},  // a closed item opens
        {VK_RIGHT, "立坑形式", TRUE, TRUE},  // an open one leads to its first child
        {VK_RIGHT, "立坑形式", TRUE, TRUE},  // a leaf stays
        {VK_PRIOR, "入力", TRUE, TRUE},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        driver.Key(c.vk);
        EXPECT_EQ(CString(c.selected), tree.GetItemText(tree.GetSelectedItem())) << "key " << n;
        EXPECT_EQ(c.inputOpen, tree.IsExpanded(input)) << "key " << n;
        EXPECT_EQ(c.outputOpen, tree.IsExpanded(output)) << "key " << n;
    }
    // The owner hears of each move as of a click, and of nothing else.
    EXPECT_EQ((std::vector<CString>{"selected 入力", "selected 立坑形式", "selected 計算結果の表示",
                                    "selected 再計算の実行", "selected 入力", "selected 地下水",
                                    "selected 計算結果の表示", "selected 地下水", "selected 設計条件",
                                    "selected 入力", "selected 計算・出力", "selected 入力", "selected 立坑形式",
                                    "selected 入力"}),
              host.log);
    // An item hidden in a closed parent moves on from its parent's row; Enter tells the owner.
    host.log.clear();
    tree.SelectItem(tree.GetNextSiblingItem(tree.GetChildItem(input)));
    tree.Expand(input, TVE_COLLAPSE);
    driver.Key(VK_DOWN);
    driver.Key(VK_RETURN);
    EXPECT_EQ((std::vector<CString>{"selected 計算・出力", "return"}), host.log);
}

TEST_F(ControlsTest, ScrollPositionStaysWithinRangeAndPage)
{
    host.ShowScrollBar(SB_VERT);
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 200, 0};
    host.SetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(90, host.GetScrollLimit(SB_VERT));
    EXPECT_EQ(90, host.GetScrollPos(SB_VERT));
    host.SetScrollPos(SB_VERT, -5);
    EXPECT_EQ(0, host.GetScrollPos(SB_VERT));
    host.SetScrollRange(SB_VERT, 0, 20);
    int lo = -1, hi = -1;
    host.GetScrollRange(SB_VERT, &lo, &hi);
    EXPECT_EQ(20, hi);
    EXPECT_TRUE(host.GetStyle() & WS_VSCROLL);
}


class CBarDlg : public CDialog {
public:
    CBarDlg() : CDialog(IDD_EXAMPLE_NESTED) {}
    CStatusBar bar;
    CFont font;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        font.CreatePointFont(90, "ＭＳ ゴシック");
        bar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR);
        bar.SetFont(&font);
        static const UINT panes[] = {ID_SEPARATOR, 9106, 9105};
        bar.SetIndicators(panes, 3);
        bar.SetPaneInfo(0, 0, SBPS_NOBORDERS | SBPS_STRETCH, 300);
        bar.SetBarStyle(bar.GetBarStyle() & ~CBRS_BORDER_TOP);
        RepositionBars(0, 0xFFFF, 0);
        return TRUE;
    }
    void OnValueFocus() { bar.SetPaneText(0, " 入力範囲 ： 0.0 ～ 99.9"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBarDlg, CDialog)
    ON_EN_SETFOCUS(IDC_EX_VALUE, OnValueFocus)
END_MESSAGE_MAP()

TEST_F(ControlsTest, StatusBarInADialogSitsAtTheBottomAndShowsTheFocusedControlsHint)
{
    CBarDlg dlg;
    UI().OnDialog(IDD_EXAMPLE_NESTED, [&](CDialogDriver& d) {
        CRect client, bar;
        d.Dialog()->GetClientRect(&client);
        dlg.bar.GetWindowRect(&bar);
        d.Dialog()->ScreenToClient(&bar);
        // 12-pixel text, 4 pixels of pane border, no top border.
        EXPECT_EQ(CRect(0, client.bottom - 16, client.right, client.bottom), bar);
        EXPECT_EQ(1, dlg.bar.CommandToIndex(9106));
        UINT id, style;
        int width;
        dlg.bar.GetPaneInfo(1, id, style, width);
        EXPECT_EQ(60, width);  // " 従来単位 ": 10 bytes of 6 pixels
        EXPECT_EQ(CString(" 従来単位 "), dlg.bar.GetPaneText(1));
        // The edit has the focus from the start, and its hint is shown.
        EXPECT_EQ(CString(" 入力範囲 ： 0.0 ～ 99.9"), dlg.bar.GetPaneText(0));
        d.Key(VK_ESCAPE);
    });
    dlg.DoModal();
}

}  // namespace
