// The main frame: its place on the screen, the splitter's panes, the status panes and the
// title mark, the 条件 menu's tail per shape, the toolbar, and dropped files.
#include <cstring>
#include <string>

#include "app/ScaleView.h"
#include "calc/Enums.h"
#include "framework/core/Paths.h"
#include "framework/ui/GdiObject.h"
#include "framework/ui/Menu.h"
#include "model/ProjectModel.h"
#include "tests/app/ShellFixture.h"

namespace {

// Each test starts the program on a 1024 by 768 screen, so everything the frame derives from the
// screen is fixed; Pane reads one status-bar pane's text by index.
class MainFrameTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        UI().SetScreenSize(1024, 768);
        ASSERT_TRUE(Start());
    }
    CString Pane(int index) { return Frame()->GetStatusBar().GetPaneText(index); }
};

TEST_F(MainFrameTest, TheFrameIsCentredWithTheTreeAQuarterWideBesideTheFigure)
{
    CRect r;
    Frame()->GetWindowRect(&r);
    // A 640 by 480 frame centred on 1024 by 768 starts at ((1024-640)/2, (768-480)/2) = (192, 144)
    // and ends at (192+640, 144+480) = (832, 624).
    EXPECT_EQ(CRect(192, 144, 832, 624), r);
    CSplitterWnd& splitter = Frame()->GetSplitter();
    // AFX_IDW_PANE_FIRST is the ID the frame lays out to fill its client area, so the splitter
    // takes the place a single view would have.
    EXPECT_EQ((UINT)AFX_IDW_PANE_FIRST, (UINT)splitter.GetDlgCtrlID());
    ASSERT_NE(nullptr, View());
    EXPECT_NE(nullptr, dynamic_cast<CScaleView*>(splitter.GetPane(0, 1)));
    int width = 0, minimum = 0;
    splitter.GetColumnInfo(0, width, minimum);
    CRect client;
    Frame()->GetClientRect(&client);
    // The tree column is a quarter of the client width, integer-divided: a 630-pixel client would
    // give 157.
    EXPECT_EQ(client.Width() / 4, width);
    EXPECT_EQ(View(), Frame()->GetActiveView());
    EXPECT_EQ(CString("標準"), [&] {
        CString text;
        Frame()->GetToolBar().GetWindowText(text);
        return text;
    }());
}

TEST_F(MainFrameTest, StatusPanesShowUnitsDesignKindAndShape)
{
    struct Case {
        int unit, special, sections, shape;
        const char *unitText, *designText, *shapeText;
    } cases[] = {
        {UnitSystem::SI, 0, 0, ShaftShape::Circular, " ＳＩ単位 ", " 標準設計 ", " 円形立坑 "},
        {UnitSystem::Conventional, 1, 0, ShaftShape::Oval, " 従来単位 ", " 特殊設計 ", "小判形立坑"},
        {UnitSystem::SI, 0, 1, ShaftShape::Rectangular, " ＳＩ単位 ", " 特殊設計 ", " 矩形立坑 "},
    };
    // Each case sets the globals and document flags and then runs one idle pass, so the panes
    // checked are the ones that pass rewrote.
    for (const Case& c : cases) {
        g_UnitSystem = c.unit;
        g_ShaftShape = c.shape;
        Doc()->m_bSpecialDesign = c.special;
        // The third case has special design off but special sections on and still expects the
        // special-design text, so either flag selects it.
        Doc()->m_bSpecialSections = c.sections;
        Idle();
        // Pane 0 holds a single space while no message is set.
        EXPECT_EQ(CString(" "), Pane(0));
        EXPECT_EQ(CString(c.unitText), Pane(1));
        EXPECT_EQ(CString(c.designText), Pane(2));
        EXPECT_EQ(CString(c.shapeText), Pane(3));
    }
    Frame()->SetStatusText(0, "再計算を行っています", TRUE);
    EXPECT_EQ(CString("再計算を行っています"), Pane(0));
}

TEST_F(MainFrameTest, TheFrameFontIsTheStatusBarsFont)
{
    CFont barFont;
    LOGFONT wanted{};
    wanted.lfHeight = -15;
    std::strcpy(wanted.lfFaceName, "ＭＳ ゴシック");
    barFont.CreateFontIndirect(&wanted);
    Frame()->GetStatusBar().SetFont(&barFont);
    CFont made;
    // CreateFrameFont is checked against a font put on the status bar just before, so its height
    // and face must come from the bar.
    Frame()->CreateFrameFont(&made);
    LOGFONT got{};
    made.GetLogFont(&got);
    EXPECT_EQ(-15, got.lfHeight);
    EXPECT_STREQ("ＭＳ ゴシック", got.lfFaceName);
    // The bar is detached from barFont, a local that is destroyed when the test returns.
    Frame()->GetStatusBar().SetFont(nullptr, FALSE);
}

TEST_F(MainFrameTest, TheTitleCarriesOneStarWhileTheProjectIsModified)
{
    Doc()->SetModifiedFlag(TRUE);
    Idle();
    Idle();
    EXPECT_EQ(CString("新規 - Zelkora*"), Title());
    Doc()->SetModifiedFlag(FALSE);
    Idle();
    EXPECT_EQ(CString("新規 - Zelkora"), Title());
}

TEST_F(MainFrameTest, TheConditionsMenuEndsWithThePagesOfTheShape)
{
    struct Case {
        int shape;
        std::vector<CString> tail;
    } cases[] = {
        {ShaftShape::Rectangular, {"継手位置(&P)...", "補強材継手部(&I)...", "切梁深度(&L)...", "施工ｽﾃｯﾌﾟ(&S)...", "縦梁(&T)...", "切梁(&K)...", "均しｺﾝｸﾘｰﾄ(&N)..."}},
        {ShaftShape::Oval, {"切梁深度(&L)...", "施工ｽﾃｯﾌﾟ(&S)...", "縦梁(&T)...", "腹起し(&H)...", "切梁(&K)...", "均しｺﾝｸﾘｰﾄ(&N)..."}},
        {ShaftShape::Circular, {}},
    };
    // Nine items come before any shape's own pages, the two empty strings being separators; a
    // circular shaft adds nothing after them.
    const std::vector<CString> fixed = {"立坑形式(&B)...", "設計条件(&C)...", "", "地下水位(&W)...", "土質条件(&D)...",
                                        "土層(&G)...", "土圧強度の修正(&M)...", "", "外枠(&F)..."};
    for (const Case& c : cases) {
        g_ShaftShape = c.shape;
        // The expected list is always the fixed items plus this case's tail, so a rebuild must
        // drop the previous shape's tail.
        Frame()->RebuildConditionsMenu();
        CMenu* conditions = Frame()->GetMenu()->GetSubMenu(1);
        std::vector<CString> texts;
        for (UINT i = 0; i < conditions->GetMenuItemCount(); ++i) {
            CString text;
            conditions->GetMenuString(i, text, MF_BYPOSITION);
            texts.push_back(text);
        }
        std::vector<CString> expected = fixed;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(expected, texts) << c.shape;
    }
}

TEST_F(MainFrameTest, TheToolbarHoldsTheFileCommandsTheReportAndTheVersion)
{
    CFlatToolBar& bar = Frame()->GetToolBar();
    // ID_SEPARATOR takes a slot, so the report button sits at index 4 and the about button at 5.
    const UINT expected[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_REPORT_OUTPUT, ID_APP_ABOUT};
    ASSERT_EQ(6, bar.GetCount());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(expected[i], bar.GetItemID(i));
    EXPECT_EQ(CString("res/toolbar.png"), bar.GetImageName());
    EXPECT_TRUE(AfxFileExists(AfxGetProgramFolder() + bar.GetImageName()));
    EXPECT_TRUE(bar.GetStyle() & TBSTYLE_FLAT);
    EXPECT_EQ(CString("計算書出力"), bar.GetButtonToolTip(4));
    Idle();
    EXPECT_TRUE(bar.IsButtonEnabled(0));
    EXPECT_FALSE(bar.IsButtonEnabled(4));  // the report output has not landed

    EXPECT_TRUE(bar.IsWindowVisible());
    // Each toggle flips the bar's visibility; opening the menu afterwards brings the item's check
    // mark in line with it.
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(bar.IsWindowVisible());
    MenuItemEnabled(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(Frame()->GetMenu()->GetMenuState(ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_CHECKED);
    Command(ID_VIEW_TOOLBAR);
    MenuItemEnabled(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(Frame()->GetMenu()->GetMenuState(ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(MainFrameTest, KeysReachTheirCommandsAndHelpKeysDoNothing)
{
    // Ctrl+N must reset the project name and Ctrl+P must open the print dialog, which is answered
    // with cancel.
    CWindowDriver keys(View());
    View()->SetFocus();
    g_ProjectName = "変更";
    keys.Key('N', FALSE, TRUE);
    EXPECT_EQ(CString("新規"), g_ProjectName);

    UI().AnswerPrintDialog(FALSE);
    keys.Key('P', FALSE, TRUE);
    EXPECT_EQ(1, UI().PrintDialogsShown());

    // F1 and Shift+F1 must neither show a box nor move the active view.
    keys.Key(VK_F1);
    keys.Key(VK_F1, TRUE);
    EXPECT_TRUE(UI().MessageBoxes().empty());
    EXPECT_EQ(View(), Frame()->GetActiveView());
}

TEST_F(MainFrameTest, EditKeysWithoutAFieldFocusedDoNothingSilently)
{
    CWindowDriver keys(View());
    for (CWnd* focused : {(CWnd*)View(), Frame()->GetSplitter().GetPane(0, 1)}) {
        focused->SetFocus();
        AfxSetClipboardText("clip");
        const struct {
            UINT vk;
            BOOL shift, control, alt;
        } presses[] = {{'C', 0, 1, 0},        {VK_INSERT, 0, 1, 0}, {'X', 0, 1, 0}, {VK_DELETE, 1, 0, 0},
                       {'V', 0, 1, 0},        {VK_INSERT, 1, 0, 0}, {'Z', 0, 1, 0}, {VK_BACK, 0, 0, 1}};
        // Ctrl+C and Ctrl+Insert copy, Ctrl+X and Shift+Delete cut, Ctrl+V and Shift+Insert paste,
        // Ctrl+Z and Alt+Backspace undo; with no field focused none may change the clipboard, the
        // document or the focus.
        for (const auto& p : presses) keys.Key(p.vk, p.shift, p.control, p.alt);
        CString clip;
        AfxGetClipboardText(clip);
        EXPECT_EQ(CString("clip"), clip);
        EXPECT_TRUE(UI().MessageBoxes().empty());
        EXPECT_FALSE(Doc()->IsModified());
        EXPECT_EQ(focused, CWnd::GetFocus());
    }
}

TEST_F(MainFrameTest, TheTreeHasTheKeyboardFromTheStartSoTheFirstKeyReachesItsCommand)
{
    // No SetFocus is called here: the tree must hold the focus straight after Start.
    EXPECT_EQ(View(), CWnd::GetFocus());
    CWindowDriver keys(Frame());
    g_ProjectName = "変更";
    keys.Key('N', FALSE, TRUE);
    EXPECT_EQ(CString("新規"), g_ProjectName);
    EXPECT_EQ(View(), CWnd::GetFocus()) << "a new project keeps the keyboard in the tree";
}

TEST_F(MainFrameTest, AClickIntoTheFigureLeavesTheTreeTheActiveView)
{
    // Activating the figure pane is refused and the tree stays the active view.
    Frame()->SetActiveView(dynamic_cast<CView*>(Frame()->GetSplitter().GetPane(0, 1)));
    EXPECT_EQ(View(), Frame()->GetActiveView());
}

TEST_F(MainFrameTest, ADroppedFileOpensWhateverTheLengthOfItsPath)
{
    // Two folder names of 200 characters: longer than any fixed path buffer of old.
    CString folder = m_folder.Path() + CString(std::string(200, 'a').c_str()) + "/";
    ASSERT_TRUE(AfxCreateFolder(folder));
    folder += CString(std::string(200, 'b').c_str()) + "/";
    ASSERT_TRUE(AfxCreateFolder(folder));
    CString path = folder + "深い立坑.zkr";
    g_ShaftShape = ShaftShape::Oval;
    g_ProjectName = "深い";
    ASSERT_TRUE(Doc()->OnSaveDocument(path));
    // A new project resets the shape to circular, so an oval shape after the drop can only come
    // from opening the file.
    Command(ID_FILE_NEW);
    ASSERT_EQ(ShaftShape::Circular, g_ShaftShape);

    // The drop lists two files, the second never written; the document must end with the first
    // one's path.
    Frame()->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(AfxMakeDrop({path, m_folder.File("x.zkr")})));
    EXPECT_EQ(path, Doc()->GetPathName());
    EXPECT_EQ(CString("深い"), g_ProjectName);
    // Nine fixed items plus the oval shape's six pages give 15, so the conditions menu was rebuilt
    // for the opened project.
    EXPECT_EQ(9u + 6u, Frame()->GetMenu()->GetSubMenu(1)->GetMenuItemCount());
}

}  // namespace
