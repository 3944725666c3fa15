/*
 * Keeps each resource table as a constant in an unnamed namespace and hands the framework a
 * pointer to it. These pointers stay valid for the whole run. The menu, accelerators, toolbar,
 * document string and both main images share the id IDR_MAINFRAME.
 */
#include "app/ShellResources.h"

#include "app/CommandIds.h"
#include "framework/ui/Resource.h"

namespace {

// F6, which the framework's key names do not list.
constexpr WORD kKeyF6 = 0x75;

// Each entry is its text, its command and its sub-entries. {nullptr, 0} is a separator, and an
// entry with command 0 opens a submenu. The text after a tab is only the shortcut shown; the
// binding itself lives in kMainKeys. The condition pages follow the menu's own order, not the
// walk's, which puts the joint pages right after the outer frame.
const AfxMenuTemplate kMainMenu = {
    IDR_MAINFRAME,
    {
        {"ﾌｧｲﾙ(&F)",
         0,
         {
             {"新規作成(&N)\tCtrl+N", ID_FILE_NEW},
             {"開く(&O)...\tCtrl+O", ID_FILE_OPEN},
             {"上書き保存(&S)\tCtrl+S", ID_FILE_SAVE},
             {"名前を付けて保存(&A)...", ID_FILE_SAVE_AS},
             {nullptr, 0},
             {"計算書出力(K)...", ID_REPORT_OUTPUT},
             {nullptr, 0},
             {"最新のﾌｧｲﾙ", ID_FILE_MRU_FILE1},
             {nullptr, 0},
             {"終了(&X)", ID_APP_EXIT},
         }},
        {"条件(&C)",
         0,
         {
             {"立坑形式(&B)...", ID_SHAFT_TYPE},
             {"設計条件(&C)...", ID_DESIGN_CONDITIONS},
             {nullptr, 0},
             {"地下水位(&W)...", ID_GROUND_WATER},
             {"土質条件(&D)...", ID_SOIL_CONDITIONS},
             {"土層(&G)...", ID_SOIL_LAYERS},
             {"土圧強度の修正(&M)...", ID_EARTH_PRESSURE_CORRECTION},
             {nullptr, 0},
             {"外枠(&F)...", ID_OUTER_FRAME},
             {"切梁深度(&L)...", ID_STRUT_DEPTHS},
             {"施工ｽﾃｯﾌﾟ(&S)...", ID_CONSTRUCTION_STEPS},
             {"縦梁(&T)...", ID_VERTICAL_BEAM},
             {"腹起し(&H)...", ID_WALES},
             {"切梁(&K)...", ID_STRUTS},
             {"均しｺﾝｸﾘｰﾄ(&N)...", ID_LEVELLING_CONCRETE},
             {"継手位置(&P)...", ID_JOINT_POSITIONS},
             {"補強材継手部(&I)...", ID_REINFORCEMENT_JOINTS},
         }},
        {"検討(&E)",
         0,
         {
             {"再計算の実行(&C)", ID_RECALCULATE},
             {"計算結果の表示(&D)...", ID_SHOW_RESULTS},
         }},
        {"登録(&A)",
         0,
         {
             {"ﾗｲﾅｰﾌﾟﾚｰﾄ(&L)...", ID_LINER_PLATE_CATALOGUE},
             {"鋼材(&H)...", ID_STEEL_SECTION_CATALOGUE},
         }},
        {"設定(&S)",
         0,
         {
             {"立坑径の対応表(&T)",
              0,
              {
                  {"板厚(&T)...", ID_PLATE_THICKNESS_TABLE},
                  {"補強リング(&H)...", ID_RING_MEMBER_TABLE},
              }},
         }},
        {"表示(&V)",
         0,
         {
             {"ﾂｰﾙ ﾊﾞｰ(&T)", ID_VIEW_TOOLBAR},
             {"ｽﾃｰﾀｽ ﾊﾞｰ(&S)", ID_VIEW_STATUS_BAR},
         }},
        {"ﾍﾙﾌﾟ(&H)",
         0,
         {
             {"ﾊﾞｰｼﾞｮﾝ情報(&A)...", ID_APP_ABOUT},
         }},
    }};

// Each entry is its flags, key and command. FVIRTKEY makes the key a virtual-key code, so 'N' is
// the N key and FCONTROL adds Ctrl. Undo, cut, copy and paste each have two bindings: the Ctrl
// letter and Alt+Backspace, Shift+Delete, Ctrl+Insert or Shift+Insert.
const AfxAcceleratorTemplate kMainKeys = {
    IDR_MAINFRAME,
    {
        {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
        {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
        {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
        {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
        {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
        {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
        {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
        {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
        {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
        {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
        {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
        {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
        {FVIRTKEY, kKeyF6, ID_NEXT_PANE},
        {FVIRTKEY | FSHIFT, kKeyF6, ID_PREV_PANE},
        {FVIRTKEY | FSHIFT, VK_F1, ID_CONTEXT_HELP},
        {FVIRTKEY, VK_F1, ID_HELP},
    }};

// The button images are one strip of 16 × 16 squares, one per command, in this order.
const AfxToolBarTemplate kMainToolBar = {
    IDR_MAINFRAME, 16, 16,
    {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_REPORT_OUTPUT, ID_APP_ABOUT},
    "res/toolbar.png"};

// The document string's fields are separated by newlines: window title, default document name,
// new-file name, filter text, extension, registry type id and registry type name. In a command's
// string, the text before the newline is the status-bar prompt and the text after it is the
// tooltip; ID_RECALCULATE has only the prompt. Each indicator string sets its pane's width, and
// the spaces widen it. The idle message is a single space, which leaves the bar blank.
const std::vector<AfxStringTemplate> kStrings = {
    {IDR_MAINFRAME, "Zelkora\n新規\nZelko\nZelko Files (*.zkr)\n.zkr\nZelkoSI.Document\nZelkoSI Document"},
    {AFX_IDS_IDLEMESSAGE, " "},
    {ID_INDICATOR_UNIT, " 従来単位 "},
    {ID_INDICATOR_DESIGN, "標準設計  "},
    {ID_INDICATOR_SHAPE, " 円形立坑 \n"},
    {IDS_MANUAL_FILE, "zelko_man.pdf"},
    {ID_FILE_NEW, "新規にﾌｧｲﾙを作成します\n新規作成"},
    {ID_FILE_OPEN, "既存のﾌｧｲﾙを開きます\n開く"},
    {ID_FILE_SAVE, "作業中のﾌｧｲﾙを上書きして保存します\n上書き保存"},
    {ID_FILE_SAVE_AS, "作業中のﾌｧｲﾙを新しい名前で保存します\n名前を付けて保存"},
    {ID_FILE_MRU_FILE1, "最新のﾌｧｲﾙ"},
    {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝを表示します\nﾊﾞｰｼﾞｮﾝ情報"},
    {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了します\n終了"},
    {ID_RECALCULATE, "入力ﾃﾞｰﾀのﾁｪｯｸ、及び再計算の実行"},
    {ID_REPORT_OUTPUT, "計算書出力としてQorin用ファイルを作成し、Qorinを起動します。\n計算書出力"},
};

// The main frame's icon and bitmap both come from one image file.
const std::vector<AfxImageTemplate> kImages = {
    {IDR_MAINFRAME, AFX_IMAGE_ICON, "zelkora.png"},
    {IDR_MAINFRAME, AFX_IMAGE_BITMAP, "zelkora.png"},
    {IDI_TREE_RESULTS, AFX_IMAGE_ICON, "tree_results.png"},
    {IDI_TREE_RECALC, AFX_IMAGE_ICON, "tree_recalc.png"},
    {IDI_TREE_CALC_OUTPUT, AFX_IMAGE_ICON, "tree_calc_output.png"},
    {IDI_TREE_INPUT, AFX_IMAGE_ICON, "tree_input.png"},
    {IDI_TREE_PAGE, AFX_IMAGE_ICON, "tree_page.png"},
    {IDI_TREE_REPORT, AFX_IMAGE_ICON, "tree_report.png"},
    {IDI_TREE_BLANK, AFX_IMAGE_ICON, "tree_blank.png"},
};

// The About box: the program's icon is painted by the dialog in the empty frame 1000.
const AfxDialogTemplate kAboutBox = {
    IDD_ABOUTBOX,
    "ﾊﾞｰｼﾞｮﾝ情報",
    {0, 0, 236, 86},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "ＭＳ ゴシック",
    10,
    {
        {AFX_WC_STATIC, IDC_ABOUT_ICON, "", {10, 10, 30, 30}, SS_LEFT},
        {AFX_WC_STATIC, IDC_ABOUT_APPNAME, "", {40, 10, 180, 20}, SS_LEFT},
        {AFX_WC_STATIC, IDC_ABOUT_VERSION, "Version %d.%02d", {40, 24, 180, 34}, SS_LEFT},
        {AFX_WC_STATIC, IDC_ABOUT_PUBLISHER1, "立坑設計計算プログラム", {40, 42, 226, 52}, SS_LEFT},
        {AFX_WC_STATIC, IDC_ABOUT_PUBLISHER2, "Zelkora 開発チーム", {40, 56, 226, 66}, SS_LEFT},
        {AFX_WC_BUTTON, IDOK, "OK", {186, 8, 226, 22}, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    }};

}  // namespace

void RegisterShellResources()
{
    AfxRegisterMenuTemplate(&kMainMenu);
    AfxRegisterAcceleratorTemplate(&kMainKeys);
    AfxRegisterToolBarTemplate(&kMainToolBar);
    AfxRegisterStrings(&kStrings);
    AfxRegisterImages(&kImages);
    // The About box is registered here with the shell's resources, not among the dialog templates.
    AfxRegisterDialogTemplate(&kAboutBox);
}
