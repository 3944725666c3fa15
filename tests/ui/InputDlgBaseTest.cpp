// The dialog base class: its hint bar, the hints of help buttons and dialogs on focus, the
// focus-notifying button, anchoring after a resize, and the font copies of the hint bar.
#include <vector>

#include "framework/headless/HeadlessTest.h"
#include "framework/ui/Resource.h"
#include "framework/ui/WinApp.h"
#include "framework/ui/WindowClasses.h"
#include "tests/ui/res/ToolkitPage.h"

namespace {

// Checks the dialog base class through a toolkit page dialog and through a dialog built at run
// time with twenty help buttons. Each dialog test registers a script under the dialog's id, calls
// DoModal, and inspects the hint bar (pane 0 of the AFX_IDW_STATUS_BAR child), the focus and the
// control rectangles while the dialog runs. Scripts end with Close, except where a clicked button
// ends the dialog itself. The free helpers for anchoring, column widths, dialog units and font
// copies are tested directly on plain host windows that each test creates and destroys.
class InputDlgBaseTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        RegisterToolkitPage();
    }
    static CStatusBar* HintBar(CDialogDriver& d) { return dynamic_cast<CStatusBar*>(d.Item(AFX_IDW_STATUS_BAR)); }
    static CString Hint(CDialogDriver& d) { return HintBar(d)->GetPaneText(0); }
};

// The bar must be a single stretching pane with id 0 and width 300. It must span the full client
// width and sit within the bottom 30 pixels.
TEST_F(InputDlgBaseTest, HintBarIsOneStretchingPaneAlongTheBottomWithoutTopBorder)
{
    CWinApp app("Zelkora");
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [](CDialogDriver& d) {
        CStatusBar* bar = HintBar(d);
        ASSERT_NE(nullptr, bar);
        EXPECT_TRUE(bar->IsWindowVisible());
        ASSERT_EQ(1, bar->GetCount());
        UINT id, style;
        int width;
        bar->GetPaneInfo(0, id, style, width);
        EXPECT_EQ(0u, id);
        EXPECT_EQ((UINT)SBPS_STRETCH, style);
        EXPECT_EQ(300, width);
        EXPECT_EQ(0u, bar->GetBarStyle() & CBRS_BORDER_TOP);
        EXPECT_NE(0u, bar->GetBarStyle() & CBRS_ALIGN_BOTTOM);
        CRect client, r = GetCtrlRect(bar);
        d.Dialog()->GetClientRect(&client);
        EXPECT_EQ(client.bottom, r.bottom);
        EXPECT_EQ(0, r.left);
        EXPECT_EQ(client.right, r.right);
        EXPECT_LT(client.bottom - 30, r.top);
        // The first control has the focus and explains itself.
        EXPECT_EQ(CString(" 入力範囲 ： 1.0 ～ 9.9 →初期設定可能"), Hint(d));
        d.Close();
    });
    dlg.DoModal();
}

// Every sentence of the help buttons, byte for byte, shown when the button gets the focus.
class CAllHelpButtonsDlg : public CInputDlgBase {
public:
    // Button i takes id 2001+i, so b20 has 2020.
    enum : UINT { IDD = 9602, IDC_FIRST_BUTTON = 2001 };  // the buttons take the ids from the first on
    // No parent window is passed; the dialog is run modally by the test.
    CAllHelpButtonsDlg() : CInputDlgBase(IDD, nullptr) {}
    COkHelpButton b1;
    CCancelHelpButton b2;
    CNextHelpButton b3;
    CPrevHelpButton b4;
    CInsertRowHelpButton b5;
    CDeleteRowHelpButton b6;
    CCopyRowHelpButton b7;
    CResultsHelpButton b8;
    CAutoDesignHelpButton b9;
    CScalingHelpButton b10;
    CLimitDepthHelpButton b11;
    CCloseResultsHelpButton b12;
    CStrutDetailHelpButton b13;
    CSaveDefaultsHelpButton b14;
    CUseCalculatedPaHelpButton b15;
    CUseCorrectedPaHelpButton b16;
    CMaxPressureHelpButton b17;
    CStrutSpacingHelpButton b18;
    CVirtualSupportHelpButton b19;
    CCantileverHelpButton b20;

protected:
    // Binds each template button to its help-button class in order, so the button at id 2001+i
    // shows hints[i]. The array order must match the members.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CWnd* buttons[] = {&b1, &b2, &b3, &b4, &b5, &b6, &b7, &b8, &b9, &b10,
                           &b11, &b12, &b13, &b14, &b15, &b16, &b17, &b18, &b19, &b20};
        // The count of 20 must match both the array and the template's item loop.
        for (int i = 0; i < 20; ++i) DDX_Control(pDX, IDC_FIRST_BUTTON + i, *buttons[i]);
    }
};

const AfxDialogTemplate& AllHelpButtonsTemplate()
{
    // Built once and kept static, because registration takes its address, which must stay valid.
    static AfxDialogTemplate t = [] {
        using Dlg = CAllHelpButtonsDlg;
        AfxDialogTemplate t{Dlg::IDD, "ﾍﾙﾌﾟ", {0, 0, 200, 250}, WS_POPUP | WS_CAPTION | DS_MODALFRAME, "ＭＳ ゴシック", 9, {}};
        // Each button sits 11 units below the one before it: button i spans 4+11i to 14+11i, so
        // button 19 spans 213 to 223, inside the 250-unit height.
        for (int i = 0; i < 20; ++i)
            t.items.push_back({AFX_WC_BUTTON, (UINT)(Dlg::IDC_FIRST_BUTTON + i), "b",
                               {8, (short)(4 + 11 * i), 60, (short)(14 + 11 * i)}, WS_TABSTOP | BS_PUSHBUTTON});
        return t;
    }();
    return t;
}

TEST_F(InputDlgBaseTest, EachHelpButtonShowsItsSentenceOnFocus)
{
    AfxRegisterDialogTemplate(&AllHelpButtonsTemplate());
    const char* const hints[] = {
        " ﾃﾞｰﾀを保存し、ｳｨﾝﾄﾞｳを閉じる",
        " ﾃﾞｰﾀをｷｬﾝｾﾙし、ｳｨﾝﾄﾞｳを閉じる",
        " ﾃﾞｰﾀを保存し、次画面へ移動",
        " ﾃﾞｰﾀを保存し、前画面へ移動",
        " 空行を1行挿入",
        " 1行削除",
        " 1行複写",
        " 計算結果ｳｨﾝﾄﾞｳを開く",
        " 自動設計ｳｨﾝﾄﾞｳを開く",
        " ｽｹｰﾘﾝｸﾞｳｨﾝﾄﾞｳを開く",
        " 指定した鋼材パターンの使用限界深度を算出します。",
        " 計算結果ｳｨﾝﾄﾞｳを閉じる",
        " 切梁位置の詳細ｳｨﾝﾄﾞｳを開く",
        " 初期値として保存する",
        " 土圧強度 ｐa に計算値を用いる",
        " 土圧強度 ｐa に修正値を用いる",
        " 同一深度での異なる土圧強度がある場合、最大値を側圧とする。",
        " 腹起し長から切梁間隔を自動算出する。",
        " 仮想支点を設定し単純梁で計算する場合に選択。",
        " 片持ち梁で計算する場合に選択。",
    };
    CAllHelpButtonsDlg dlg;
    UI().OnDialog(CAllHelpButtonsDlg::IDD, [&](CDialogDriver& d) {
        // Backwards, so every focus is a change.
        for (int i = 19; i >= 0; --i) {
            // ASSERT ends the script if a button cannot take the focus, so no later hint is
            // compared against the wrong button.
            ASSERT_TRUE(d.Focus(CAllHelpButtonsDlg::IDC_FIRST_BUTTON + i));
            EXPECT_EQ(CString(hints[i]), Hint(d)) << "button " << i;
        }
        d.Close();
    });
    dlg.DoModal();
}

// The water check box empties the pane and records its id in m_focusNotes each time it gains the
// focus. That happens twice here: once by Focus and once by the two Shift+Tab presses back from
// Cancel.
TEST_F(InputDlgBaseTest, TabbingShowsHintsAndAFocusNotifyingCheckBoxEmptiesThePaneAndTellsItsDialog)
{
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        d.Focus(IDC_TP_E);
        EXPECT_EQ(CString(" 入力範囲 ： 1.0 ～ 9.9 →初期設定可能"), Hint(d));
        d.Focus(IDC_TP_WATER);
        d.Key(VK_TAB);
        ASSERT_EQ(d.Item(IDOK), CWnd::GetFocus());
        EXPECT_EQ(CString(" ﾃﾞｰﾀを保存し、ｳｨﾝﾄﾞｳを閉じる"), Hint(d));
        d.Key(VK_TAB);
        EXPECT_EQ(CString(" ﾃﾞｰﾀをｷｬﾝｾﾙし、ｳｨﾝﾄﾞｳを閉じる"), Hint(d));
        d.Key(VK_TAB, TRUE);
        d.Key(VK_TAB, TRUE);
        ASSERT_EQ(d.Item(IDC_TP_WATER), CWnd::GetFocus());
        EXPECT_EQ(CString(""), Hint(d));
        d.Close();
    });
    dlg.DoModal();
    EXPECT_EQ((std::vector<int>{IDC_TP_WATER, IDC_TP_WATER}), dlg.m_focusNotes);
}

// The corner control is enabled only while the rectangular button has the focus. The first note
// comes from focusing the circular button, and one more comes from each of the five arrow steps,
// giving six.
TEST_F(InputDlgBaseTest, ArrowKeysInARadioGroupTellTheDialogEachButtonThatGetsTheFocus)
{
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        CWnd* corner = d.Item(IDC_TP_CORNER);
        const struct {
            UINT key;
            int focused;
            BOOL cornerEnabled;
        } steps[] = {{VK_RIGHT, IDC_TP_OVAL, FALSE},
                     {VK_RIGHT, IDC_TP_RECTANGULAR, TRUE},
                     {VK_LEFT, IDC_TP_OVAL, FALSE},
                     {VK_DOWN, IDC_TP_RECTANGULAR, TRUE},
                     {VK_UP, IDC_TP_OVAL, FALSE}};
        d.Focus(IDC_TP_CIRCULAR);
        EXPECT_FALSE(corner->IsWindowEnabled());
        for (const auto& s : steps) {
            d.Key(s.key);
            ASSERT_EQ(d.Item(s.focused), CWnd::GetFocus());
            EXPECT_EQ(s.cornerEnabled, corner->IsWindowEnabled()) << s.focused;
            EXPECT_EQ(CString(""), Hint(d));
        }
        d.Close();
    });
    dlg.DoModal();
    EXPECT_EQ((std::vector<int>{IDC_TP_CIRCULAR, IDC_TP_OVAL, IDC_TP_RECTANGULAR, IDC_TP_OVAL, IDC_TP_RECTANGULAR,
                                IDC_TP_OVAL}),
              dlg.m_focusNotes);
}

// No Close is needed: clicking Next ends the dialog with 10. m_hintAtNext captures the pane during
// the command, so it proves the hint was set first.
TEST_F(InputDlgBaseTest, AClickShowsTheButtonsHintBeforeItsCommandRuns)
{
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        d.Focus(IDC_TP_E);
        d.Click(IDC_TP_NEXT);
    });
    EXPECT_EQ(10, dlg.DoModal());
    EXPECT_EQ(CString(" ﾃﾞｰﾀを保存し、次画面へ移動"), dlg.m_hintAtNext);
}

// The button's parent is a plain frame rather than a dialog of the base class, so SetParentHint
// returns false, as it does for null.
TEST_F(InputDlgBaseTest, SetParentHintNeedsADialogOfTheBaseClass)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AFX_WC_FRAME, "", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
    CButton button;
    ASSERT_TRUE(button.Create("OK", BS_PUSHBUTTON, CRect(0, 0, 50, 20), &host, IDOK));
    EXPECT_FALSE(SetParentHint(&button, " x"));
    EXPECT_FALSE(SetParentHint(nullptr, " x"));
    host.DestroyWindow();
}

// Without a main window, the hint bar's font matches the system font. With one, the bar copies the
// font of the main window's status bar; a 10-point font is expected to come out at height -13.
TEST_F(InputDlgBaseTest, HintBarTakesTheFontOfTheMainWindowsStatusBarOrTheSystemFont)
{
    CWinApp app("Zelkora");
    LOGFONT systemFont;
    static_cast<CFont*>(AfxStockObject(SYSTEM_FONT))->GetLogFont(&systemFont);
    {
        CToolkitPageDlg dlg;
        UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
            LOGFONT lf;
            ASSERT_NE(nullptr, HintBar(d)->GetFont());
            HintBar(d)->GetFont()->GetLogFont(&lf);
            EXPECT_EQ(systemFont.lfHeight, lf.lfHeight);
            EXPECT_STREQ(systemFont.lfFaceName, lf.lfFaceName);
            d.Close();
        });
        dlg.DoModal();
    }
    // The main window is set only for the second dialog, and it is cleared before the frame is
    // destroyed.
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, AFX_WC_FRAME, "", WS_OVERLAPPED, CRect(0, 0, 640, 480), nullptr, 0));
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    CFont statusFont;
    statusFont.CreatePointFont(100, "ＭＳ Ｐゴシック");
    status.SetFont(&statusFont);
    app.m_pMainWnd = &frame;
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        LOGFONT lf;
        CFont* font = HintBar(d)->GetFont();
        ASSERT_NE(nullptr, font);
        EXPECT_NE(&statusFont, font);  // a copy, owned by the dialog
        font->GetLogFont(&lf);
        EXPECT_EQ(-13, lf.lfHeight);
        EXPECT_STREQ("ＭＳ Ｐゴシック", lf.lfFaceName);
        d.Close();
    });
    dlg.DoModal();
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}

// Growing the window by 40 by 30 moves OK both ways, moves the picture right, stretches the list
// both ways and leaves the edit in place, while the hint bar stays at the bottom right.
TEST_F(InputDlgBaseTest, ResizeMovesAnchoredControlsAndKeepsTheHintBarAtTheBottom)
{
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        CRect client, ok = GetCtrlRect(d.Item(IDOK)), picture = GetCtrlRect(d.Item(IDC_TP_PICTURE)),
                      list = GetCtrlRect(d.Item(IDC_TP_CANDIDATES)), edit = GetCtrlRect(d.Item(IDC_TP_E));
        CRect window, initClient;
        d.Dialog()->GetWindowRect(&window);
        d.Dialog()->GetClientRect(&initClient);
        d.Resize(window.Width() + 40, window.Height() + 30);
        d.Dialog()->GetClientRect(&client);
        ASSERT_EQ(initClient.Width() + 40, client.Width());
        CRect expected = ok;
        expected.OffsetRect(40, 30);
        EXPECT_EQ(expected, GetCtrlRect(d.Item(IDOK)));
        expected = picture;
        expected.OffsetRect(40, 0);
        EXPECT_EQ(expected, GetCtrlRect(d.Item(IDC_TP_PICTURE)));
        EXPECT_EQ(CRect(list.left, list.top, list.right + 40, list.bottom + 30), GetCtrlRect(d.Item(IDC_TP_CANDIDATES)));
        EXPECT_EQ(edit, GetCtrlRect(d.Item(IDC_TP_E)));
        EXPECT_EQ(client.bottom, GetCtrlRect(HintBar(d)).bottom);
        EXPECT_EQ(client.right, GetCtrlRect(HintBar(d)).right);
        // Not below the size the layout was recorded at.
        d.Resize(window.Width() - 50, window.Height() - 50);
        CRect now;
        d.Dialog()->GetWindowRect(&now);
        EXPECT_EQ(window.Size(), now.Size());
        EXPECT_EQ(ok, GetCtrlRect(d.Item(IDOK)));
        d.Close();
    });
    dlg.DoModal();
}

// A layout that has not been recorded moves nothing on Resize and leaves the minimum track size as
// given. DlgUnits8ToPixels of null is expected to give 0 by 0.
TEST_F(InputDlgBaseTest, ALayoutNotYetRecordedNeitherAnchorsNorLimits)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AFX_WC_FRAME, "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    CButton control;
    ASSERT_TRUE(control.Create("OK", BS_PUSHBUTTON, CRect(10, 10, 60, 30), &host, IDOK));
    CAnchorLayout layout;
    layout.Add(IDOK, AnchorMode::MoveRightDown);
    layout.Resize(500, 400);
    EXPECT_EQ(CRect(10, 10, 60, 30), GetCtrlRect(&control));
    MINMAXINFO info{};
    info.ptMinTrackSize = CPoint(7, 8);
    layout.LimitTracking(&info);
    EXPECT_EQ(CPoint(7, 8), CPoint(info.ptMinTrackSize));
    EXPECT_FALSE(layout.IsRecorded());
    EXPECT_EQ(CSize(0, 0), DlgUnits8ToPixels(nullptr));
    host.DestroyWindow();
}

// The client area grows from 300 by 200 to (300+dx) by (200+dy). Centred modes move by half the
// growth: dx 5 gives 2 and dx -5 gives -2. Modes 0 and 10 restore the initial rectangle.
TEST_F(InputDlgBaseTest, AnchorModesMoveTheEdgesByTheGrowthOfTheClientArea)
{
    const CRect init(100, 50, 160, 70);
    const CRect initClient(0, 0, 300, 200);
    const struct {
        int mode;
        int dx, dy;
        CRect expected;
    } cases[] = {
        {AnchorMode::MoveRight, 10, 6, CRect(110, 50, 170, 70)},
        {AnchorMode::MoveDown, 10, 6, CRect(100, 56, 160, 76)},
        {AnchorMode::MoveRightDown, 10, 6, CRect(110, 56, 170, 76)},
        {AnchorMode::CenterHMoveDown, 5, 6, CRect(102, 56, 162, 76)},
        {AnchorMode::CenterHMoveDown, -5, -6, CRect(98, 44, 158, 64)},
        {AnchorMode::StretchBoth, 10, 6, CRect(100, 50, 170, 76)},
        {AnchorMode::StretchH, 10, 6, CRect(100, 50, 170, 70)},
        {AnchorMode::StretchHMoveDown, 10, 6, CRect(100, 56, 170, 76)},
        {AnchorMode::StretchV, 10, 6, CRect(100, 50, 160, 76)},
        {AnchorMode::MoveRightStretchV, 10, 6, CRect(110, 50, 170, 76)},
        {0, 10, 6, init},
        {10, 10, 6, init},
    };
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AFX_WC_FRAME, "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    CButton control;
    ASSERT_TRUE(control.Create("OK", BS_PUSHBUTTON, CRect(0, 0, 10, 10), &host, IDOK));
    for (const auto& c : cases) {
        // Moving the control away first proves that AnchorCtrl itself set each expected rectangle.
        control.MoveWindow(CRect(1, 1, 2, 2));
        AnchorCtrl(&control, init, initClient, 300 + c.dx, 200 + c.dy, c.mode);
        EXPECT_EQ(c.expected, GetCtrlRect(&control)) << "mode " << c.mode << " dx " << c.dx;
    }
    host.DestroyWindow();
}

// The cases fit 9 plus half the font height per character, with the sign ignored: height -12 with
// 10 characters gives 9+60 = 69, and height 13 with 4 characters gives 9+26 = 35.
TEST_F(InputDlgBaseTest, ColumnWidthsForCharacters)
{
    const struct {
        LONG height;
        int chars;
        int width;
    } cases[] = {{-12, 10, 69}, {-12, 3, 27}, {13, 4, 35}, {-12, 0, 9}};
    for (const auto& c : cases) {
        LOGFONT lf;
        lf.lfHeight = c.height;
        EXPECT_EQ(c.width, ColWidthForChars(lf, c.chars)) << c.height << " " << c.chars;
    }
}

// MapDialogRect on an 8 by 8 rectangle gives the reference size.
TEST_F(InputDlgBaseTest, EightDialogUnitsInPixels)
{
    CToolkitPageDlg dlg;
    UI().OnDialog(IDD_TOOLKIT_PAGE, [&](CDialogDriver& d) {
        CRect eight(0, 0, 8, 8);
        d.Dialog()->MapDialogRect(&eight);
        EXPECT_EQ(eight.Size(), DlgUnits8ToPixels(d.Dialog()));
        EXPECT_EQ(CSize(12, 12), DlgUnits8ToPixels(d.Dialog()));  // 6 × 12 base units of the 9-point font
        d.Close();
    });
    dlg.DoModal();
}

// The scaled heights show truncation toward zero: -12 by 0.9 is -10.8, giving -10, and by 0.8 is
// -9.6, giving -9. The face name is kept.
TEST_F(InputDlgBaseTest, FontCopiesOfAWindowOrOfTheSystemFont)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AFX_WC_FRAME, "", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
    CFont own;
    own.CreatePointFont(90, "ＭＳ ゴシック");  // height -12
    host.SetFont(&own);
    const struct {
        double scale;
        LONG height;
    } cases[] = {{1.0, -12}, {0.9, -10}, {0.8, -9}, {2.0, -24}};
    for (const auto& c : cases) {
        CFont scaled;
        CreateScaledFont(&host, &scaled, c.scale);
        LOGFONT lf;
        scaled.GetLogFont(&lf);
        EXPECT_EQ(c.height, lf.lfHeight) << c.scale;
        EXPECT_STREQ("ＭＳ ゴシック", lf.lfFaceName);
    }
    CFont copy;
    LOGFONT lf, systemFont;
    static_cast<CFont*>(AfxStockObject(SYSTEM_FONT))->GetLogFont(&systemFont);
    // A null window, and later a window without a font, both fall back to the system font.
    CopyWindowFont(nullptr, &copy, &lf);
    EXPECT_STREQ(systemFont.lfFaceName, lf.lfFaceName);
    host.SetFont(nullptr);
    CopyWindowFont(&host, &copy, &lf);
    EXPECT_EQ(systemFont.lfHeight, lf.lfHeight);
    copy.GetLogFont(&lf);
    EXPECT_STREQ(systemFont.lfFaceName, lf.lfFaceName);
    host.DestroyWindow();
}

}  // namespace
