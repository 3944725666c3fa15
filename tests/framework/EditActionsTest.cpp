// An edit field copies, cuts, pastes and undoes as a desktop field does, by both key forms and
// from its right-click menu, and a key that changes nothing is no change: no modified mark, no
// notification, nothing to undo.
#include <gtest/gtest-spi.h>

#include <functional>
#include <string>
#include <tuple>

#include "framework/headless/HeadlessTest.h"
#include "framework/ui/Edit.h"
#include "framework/ui/EditActions.h"
#include "framework/ui/WindowClasses.h"

namespace {

// Id by which the host's message map and the driver find the edit.
const UINT IDC_EDIT = 2003;

// Counts the edit's changes as its parent hears them.
class CHost : public CWnd {
public:
    // Raised once per EN_CHANGE from IDC_EDIT through the map below; Start resets it.
    int changes = 0;

protected:
    void OnEditChange() { ++changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHost, CWnd)
    ON_EN_CHANGE(IDC_EDIT, OnEditChange)
END_MESSAGE_MAP()

class EditActionsTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        // The host is created first, since it is the edit's parent.
        ASSERT_TRUE(host.CreateEx(0, AFX_WC_FRAME, "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 200, 30), &host, IDC_EDIT));
    }
    // The edit focused, holding text with [start, end) selected, the clipboard holding clip,
    // nothing to undo and no change counted.
    void Start(LPCTSTR text, int start, int end, LPCTSTR clip = "old")
    {
        edit.SetFocus();
        edit.SetWindowText(text);
        edit.SetSel(start, end);
        AfxSetClipboardText(clip);
        // Reset last, so any EN_CHANGE caused by setting the text above is not counted.
        host.changes = 0;
    }
    // Read through the driver by control id, as a user-level check, not through the CEdit.
    CString Text() const { return driver.Text(IDC_EDIT); }
    CString Clipboard() const
    {
        CString clip;
        AfxGetClipboardText(clip);
        return clip;
    }

    CHost host;
    CEdit edit;
    CWindowDriver driver{&host};
};

TEST_F(EditActionsTest, EachKeyFormActsAndAKeyThatChangesNothingIsNoChange)
{
    // "立坑" is 4 bytes: [0, 4) selects it.
    auto key = [this](UINT vk, BOOL shift, BOOL control, BOOL alt = FALSE) {
        // Each key is wrapped as a callable, so a case can run it later, alone or chained with
        // then.
        return [=, this] { driver.Key(vk, shift, control, alt); };
    };
    // Runs a, then b. Nesting builds longer runs, such as then(typeXY, then(ctrlZ, ctrlZ)).
    auto then = [](std::function<void()> a, std::function<void()> b) {
        return [=] {
            a();
            b();
        };
    };
    const auto ctrlZ = key('Z', FALSE, TRUE);
    // Types "xy" over the selection, one EN_CHANGE per character.
    const auto typeXY = [this] { driver.TypeChars("xy"); };
    struct Case {
        const char* what;
        // Offsets are bytes: "立坑" spans [0, 4) and "AB" spans [4, 6), so 6 is the end.
        int start, end;  // selection of "立坑AB"
        std::function<void()> act;
        const char* text;
        const char* clip;
        BOOL modified;
        // Worked example, "typing, Ctrl+Z twice". "xy" over "立坑" gives "xAB", then "xyAB" (2
        // changes). The first undo restores "立坑AB" (3). The second undo brings back "xyAB" (4),
        // which is modified again.
        int changes;  // EN_CHANGE heard
    } cases[] = {
        {"Ctrl+C", 0, 4, key('C', FALSE, TRUE), "立坑AB", "立坑", FALSE, 0},
        {"Ctrl+Insert", 0, 4, key(VK_INSERT, FALSE, TRUE), "立坑AB", "立坑", FALSE, 0},
        {"Ctrl+C with nothing selected", 2, 2, key('C', FALSE, TRUE), "立坑AB", "old", FALSE, 0},
        {"Ctrl+X", 0, 4, key('X', FALSE, TRUE), "AB", "立坑", TRUE, 1},
        {"Shift+Delete", 4, 6, key(VK_DELETE, TRUE, FALSE), "立坑", "AB", TRUE, 1},
        {"Shift+Delete with nothing selected", 4, 4, key(VK_DELETE, TRUE, FALSE), "立坑AB", "old", FALSE, 0},
        {"Ctrl+X with nothing selected", 0, 0, key('X', FALSE, TRUE), "立坑AB", "old", FALSE, 0},
        {"Ctrl+V", 0, 4, key('V', FALSE, TRUE), "oldAB", "old", TRUE, 1},
        {"Shift+Insert", 6, 6, key(VK_INSERT, TRUE, FALSE), "立坑ABold", "old", TRUE, 1},
        {"Delete", 4, 4, key(VK_DELETE, FALSE, FALSE), "立坑B", "old", TRUE, 1},
        {"Delete at the end", 6, 6, key(VK_DELETE, FALSE, FALSE), "立坑AB", "old", FALSE, 0},
        {"Backspace at the start", 0, 0, [this] { driver.TypeChars("\b"); }, "立坑AB", "old", FALSE, 0},
        {"Ctrl+Z with nothing to undo", 0, 4, ctrlZ, "立坑AB", "old", FALSE, 0},
        {"typing, Ctrl+Z", 0, 4, then(typeXY, ctrlZ), "立坑AB", "old", FALSE, 3},
        {"typing, Alt+Backspace", 0, 4, then(typeXY, key(VK_BACK, FALSE, FALSE, TRUE)), "立坑AB", "old", FALSE, 3},
        {"typing, Ctrl+Z twice", 0, 4, then(typeXY, then(ctrlZ, ctrlZ)), "xyAB", "old", TRUE, 4},
        {"Ctrl+X, Ctrl+Z", 0, 4, then(key('X', FALSE, TRUE), ctrlZ), "立坑AB", "立坑", FALSE, 2},
        {"Ctrl+V, Ctrl+Z", 0, 4, then(key('V', FALSE, TRUE), ctrlZ), "立坑AB", "old", FALSE, 2},
        {"Backspace at the start, Ctrl+Z: nothing to undo", 0, 0, then([this] { driver.TypeChars("\b"); }, ctrlZ),
         "立坑AB", "old", FALSE, 0},
    };
    // Every case starts from the same text, selection and clipboard "old".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start("立坑AB", c.start, c.end);
        c.act();
        EXPECT_EQ(CString(c.text), Text());
        EXPECT_EQ(CString(c.clip), Clipboard());
        EXPECT_EQ(c.modified, edit.GetModify());
        EXPECT_EQ(c.changes, host.changes);
    }
}

TEST_F(EditActionsTest, UndoTakesBackWhatWasTypedInOnePlaceAndTheSelectionBeforeIt)
{
    Start("0.981", 0, 5);
    driver.TypeChars("2.5");
    // The two backspaces take ".5" away from "2.5", and "7" follows, leaving "27".
    driver.TypeChars("\b\b");
    driver.TypeChars("7");
    EXPECT_EQ(CString("27"), Text());
    // A single undo takes back the whole run of keys and restores the selection [0, 5).
    driver.Key('Z', FALSE, TRUE);
    EXPECT_EQ(CString("0.981"), Text()) << "one run of keys is one change";
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(0, start);
    EXPECT_EQ(5, end);
    // Undoing back to the text as set clears the modified mark.
    EXPECT_FALSE(edit.GetModify());

    // A move of the caret ends the run: the key after it is a change of its own.
    Start("12", 2, 2);
    driver.TypeChars("3");
    // Moving the caret ends the run, so "4" becomes a change of its own.
    driver.Key(VK_HOME);
    driver.TypeChars("4");
    EXPECT_EQ(CString("4123"), Text());
    driver.Key('Z', FALSE, TRUE);
    // The undo removes only the "4".
    EXPECT_EQ(CString("123"), Text());
    EXPECT_TRUE(edit.GetModify()) << "what was typed before the move stays typed";

    // Setting the text leaves nothing to undo.
    driver.TypeChars("5");
    // Setting the text empties the undo, so the earlier "5" cannot come back.
    edit.SetWindowText("page");
    driver.Key('Z', FALSE, TRUE);
    EXPECT_EQ(CString("page"), Text());
}

TEST_F(EditActionsTest, AReadOnlyFieldCopiesAndDoesNothingElse)
{
    // Made read-only before Start, and Start does not change that.
    edit.SetReadOnly(TRUE);
    Start("立坑AB", 0, 4);
    // Cut, paste, delete and undo keys all leave both the text and the clipboard untouched.
    driver.Key('X', FALSE, TRUE);
    driver.Key(VK_INSERT, TRUE, FALSE);
    driver.Key(VK_DELETE, FALSE, FALSE);
    driver.Key('Z', FALSE, TRUE);
    EXPECT_EQ(CString("立坑AB"), Text());
    EXPECT_EQ(CString("old"), Clipboard());
    // Ctrl+Insert copies the selected "立坑" even in a read-only field.
    driver.Key(VK_INSERT, FALSE, TRUE);
    EXPECT_EQ(CString("立坑"), Clipboard());
    EXPECT_FALSE(edit.GetModify());
    EXPECT_EQ(0, host.changes);
    // Choosing Copy returns TRUE because that entry is enabled and is carried out.
    ASSERT_TRUE(driver.ContextMenu(IDC_EDIT, WM_COPY));
    const RecordedPopupMenu& menu = UI().PopupMenus().back();
    // Every entry except Copy is greyed.
    for (UINT id : {(UINT)WM_UNDO, (UINT)WM_CUT, (UINT)WM_PASTE, (UINT)WM_CLEAR}) EXPECT_TRUE(menu.Find(id)->grayed) << id;
    EXPECT_FALSE(menu.Find(WM_COPY)->grayed);
}

TEST_F(EditActionsTest, TheRightClickMenuOffersWhatTheKeysDoGreyedWhereItWouldDoNothing)
{
    // The entries, in order, greyed or not, for the edit's state.
    struct Case {
        const char* what;
        const char* text;
        int start, end;
        const char* clip;
        BOOL typed;          // a key typed first, so that there is something to undo
        const char* greyed;  // one letter per entry: U(ndo) T(cut) C(opy) P(aste) D(elete) A(ll); '-' enabled
    } cases[] = {
        {"empty, nothing on the clipboard", "", 0, 0, "", FALSE, "UTCPDA"},
        {"a text, the caret in it", "立坑AB", 2, 2, "old", FALSE, "UTC-D-"},
        {"a part selected", "立坑AB", 0, 4, "old", FALSE, "U-----"},
        {"all selected", "立坑AB", 0, 6, "old", FALSE, "U----A"},
        {"after a key", "立坑AB", 6, 6, "", TRUE, "-TCPD-"},
    };
    // Entry ids in menu order; EM_SETSEL is the select-all entry.
    const UINT ids[] = {WM_UNDO, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, EM_SETSEL};
    const char letters[] = "UTCPDA";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.text, c.start, c.end, c.clip);
        if (c.typed) driver.TypeChars("x");
        // An id of 0 picks nothing, so the call returns FALSE, but the menu is still recorded.
        EXPECT_FALSE(driver.ContextMenu(IDC_EDIT, 0));
        const RecordedPopupMenu& menu = UI().PopupMenus().back();
        ASSERT_EQ(6u, menu.entries.size());
        std::string greyed;
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(ids[i], menu.entries[i].id);
            // Builds one letter per greyed entry and '-' per enabled one. For example, the caret
            // case gives "UTC-D-": only Paste and select-all are enabled.
            greyed += menu.entries[i].grayed ? letters[i] : '-';
        }
        EXPECT_EQ(std::string(c.greyed), greyed);
    }
    // The entry texts are checked on the last recorded menu only.
    EXPECT_EQ(CString("元に戻す(&U)"), UI().PopupMenus().back().entries[0].text);
    EXPECT_EQ(CString("切り取り(&T)"), UI().PopupMenus().back().entries[1].text);
    EXPECT_EQ(CString("コピー(&C)"), UI().PopupMenus().back().entries[2].text);
    EXPECT_EQ(CString("貼り付け(&P)"), UI().PopupMenus().back().entries[3].text);
    EXPECT_EQ(CString("削除(&D)"), UI().PopupMenus().back().entries[4].text);
    EXPECT_EQ(CString("すべて選択(&A)"), UI().PopupMenus().back().entries[5].text);
    // A greyed entry cannot be chosen.
    Start("立坑AB", 2, 2);
    // Cut is greyed with no selection, so choosing it returns FALSE and the text stays the same.
    EXPECT_FALSE(driver.ContextMenu(IDC_EDIT, WM_CUT));
    EXPECT_EQ(CString("立坑AB"), Text());
}

TEST_F(EditActionsTest, EachEntryOfTheRightClickMenuDoesWhatItsKeyDoes)
{
    struct Case {
        const char* what;
        std::function<void()> before;
        UINT entry;
        const char* text;
        const char* clip;
        BOOL modified;
    } cases[] = {
        {"コピー", [] {}, WM_COPY, "立坑AB", "立坑", FALSE},
        {"切り取り", [] {}, WM_CUT, "AB", "立坑", TRUE},
        {"貼り付け", [] {}, WM_PASTE, "oldAB", "old", TRUE},
        {"削除", [] {}, WM_CLEAR, "AB", "old", TRUE},
        {"元に戻す after a key", [this] { driver.TypeChars("x"); }, WM_UNDO, "立坑AB", "old", FALSE},
        {"すべて選択, then a key", [] {}, EM_SETSEL, "立坑AB", "old", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start("立坑AB", 0, 4);
        c.before();
        EXPECT_TRUE(driver.ContextMenu(IDC_EDIT, c.entry));
        EXPECT_EQ(CString(c.text), Text());
        EXPECT_EQ(CString(c.clip), Clipboard());
        EXPECT_EQ(c.modified, edit.GetModify());
    }
    driver.TypeChars("z");
    // Typing over a full selection replaces all of it.
    EXPECT_EQ(CString("z"), Text()) << "everything was selected";
}

TEST_F(EditActionsTest, TheRightClickFocusesTheField)
{
    CEdit other;
    // A second edit, with the next id, holds the focus before the right-click.
    ASSERT_TRUE(other.Create(WS_VISIBLE | WS_TABSTOP, CRect(10, 40, 200, 60), &host, IDC_EDIT + 1));
    other.SetFocus();
    EXPECT_FALSE(driver.ContextMenu(IDC_EDIT, 0));
    // The right-click has moved the focus to the clicked field.
    EXPECT_EQ(&edit, CWnd::GetFocus());
}

// One rule: an entry of the menu is greyed exactly where its action, sent as its key sends it,
// would change nothing the user sees (text, selection, clipboard, modified mark).
TEST_F(EditActionsTest, TheMenuGreysExactlyTheActionsThatWouldDoNothing)
{
    struct State {
        const char* what;
        const char* text;
        int start, end;
        const char* clip;
        BOOL typed;  // "x" typed at the selection first
        BOOL readOnly;
    } states[] = {
        {"empty, nothing on the clipboard", "", 0, 0, "", FALSE, FALSE},
        {"empty, a clipboard", "", 0, 0, "old", FALSE, FALSE},
        {"the caret in a text", "立坑AB", 2, 2, "old", FALSE, FALSE},
        {"a part selected backwards, nothing on the clipboard", "立坑AB", 4, 0, "", FALSE, FALSE},
        {"all selected", "立坑AB", 0, 6, "old", FALSE, FALSE},
        {"all selected backwards", "立坑AB", 6, 0, "old", FALSE, FALSE},
        {"after a key", "立坑AB", 6, 6, "old", TRUE, FALSE},
        {"read-only, a part selected", "立坑AB", 0, 4, "old", FALSE, TRUE},
        {"read-only after a key", "立坑AB", 2, 2, "old", TRUE, TRUE},
    };
    using Seen = std::tuple<CString, int, int, CString, BOOL>;
    // Snapshot of everything the user can see: text, selection, clipboard and modified mark.
    auto seen = [this] {
        int a = 0, b = 0;
        edit.GetSel(a, b);
        return Seen(Text(), a, b, Clipboard(), edit.GetModify());
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.what);
        for (UINT id : {(UINT)WM_UNDO, (UINT)WM_CUT, (UINT)WM_COPY, (UINT)WM_PASTE, (UINT)WM_CLEAR, (UINT)EM_SETSEL}) {
            SCOPED_TRACE(id);
            // Writable while the state is set up, so that the text and the typed "x" take effect;
            // the case's read-only setting is applied only afterwards.
            edit.SetReadOnly(FALSE);
            Start(s.text, s.start, s.end, s.clip);
            if (s.typed) driver.TypeChars("x");
            edit.SetReadOnly(s.readOnly);
            // The menu is computed for the state as it is, before the action is sent.
            EXPECT_FALSE(driver.ContextMenu(IDC_EDIT, 0));
            const BOOL greyed = UI().PopupMenus().back().Find(id)->grayed;
            const Seen before = seen();
            // EM_SETSEL with 0 and -1 selects everything; the other messages take 0.
            edit.SendMessage(id, 0, id == EM_SETSEL ? -1 : 0);  // as the menu sends it
            // Greyed exactly when the action changed nothing, in both directions.
            EXPECT_EQ(greyed, before == seen());
        }
    }
}

// A popup answer queued and never asked for fails the test at its end, as other answers do.
class PopupAnswerProbe : public CHeadlessTest {
public:
    // Empty body: the probe is never registered, only driven by Run.
    void TestBody() override {}
    void Run()
    {
        // SetUp and TearDown are called directly, so the check for unused answers fires inside
        // EXPECT_NONFATAL_FAILURE.
        SetUp();
        UI().AnswerPopupMenu(WM_COPY);
        TearDown();
    }
};

TEST(HeadlessTeardown, APopupMenuAnswerNobodyAskedForFailsTheTest)
{
    // Passes only if exactly one nonfatal failure is reported and its message contains this text.
    EXPECT_NONFATAL_FAILURE(PopupAnswerProbe().Run(), "a popup menu answer was never asked for");
}

}  // namespace
