// The example dialog as a real window: typed text, clicks and keys reach the framework as a
// user's messages would, in the order the window system sends them.
#include <QApplication>
#include <QClipboard>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest/QTest>

#include "framework/qt/QtText.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/GdiObject.h"
#include "tests/framework/res/ExampleForm.h"
#include "tests/qt/QtDialogDriver.h"
#include "tests/qt/QtFixture.h"

namespace {

using DialogQtTest = QtTest;

TEST_F(DialogQtTest, TypedNameClicksAndOkAreStoredAndTheDialogIsGrabbed)
{
    CExampleFormDlg dlg;
    QImage picture;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        QWidget* name = Peer(d, IDC_EX_NAME);
        EXPECT_EQ(name, QApplication::focusWidget()) << "the first tab stop has the focus";
        TypeKeys(name, Q(u8"立坑A-1"));
        EXPECT_EQ(Q(u8"立坑A-1"), static_cast<QLineEdit*>(name)->text());
        Click(Peer(d, IDC_EX_SHAPE2));
        Click(Peer(d, IDC_EX_CHECK));
        picture = Grab(d, "example-dialog");
        Click(Peer(d, IDOK));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(CString("立坑A-1"), dlg.m_strName);
    EXPECT_EQ(1, dlg.m_nShape);
    EXPECT_EQ(1, dlg.m_nCheck);
    // The focus came first, each typed character changed the field, the clicks followed.
    std::vector<CString> expected = {"EN_SETFOCUS name"};
    for (int i = 0; i < 5; ++i) expected.push_back("EN_CHANGE name");
    expected.insert(expected.end(), {"EN_KILLFOCUS name", "BN_CLICKED shape2", "BN_CLICKED check"});
    EXPECT_EQ(expected, dlg.log);
    // 220 x 160 dialog units of a 9-point template font.
    CSize base = AfxGetBackend()->DialogBaseUnits([] {
        LOGFONT lf;
        CFont f;
        f.CreatePointFont(90, "ＭＳ ゴシック");
        f.GetLogFont(&lf);
        return lf;
    }());
    EXPECT_EQ(QSize(220 * base.cx / 4, 160 * base.cy / 8), picture.size());
}

TEST_F(DialogQtTest, EnterPressesTheDefaultButtonEscapeAndTheCloseBoxCancel)
{
    CExampleFormDlg ok;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        TypeKeys(Peer(d, IDC_EX_NAME), Q("abc"));
        PressKey(Peer(d, IDC_EX_NAME), Qt::Key_Return);
    });
    EXPECT_EQ(IDOK, ok.DoModal());
    EXPECT_EQ(CString("abc"), ok.m_strName);

    CExampleFormDlg cancel;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        TypeKeys(Peer(d, IDC_EX_NAME), Q("xyz"));
        PressKey(Peer(d, IDC_EX_NAME), Qt::Key_Escape);
    });
    EXPECT_EQ(IDCANCEL, cancel.DoModal());
    EXPECT_EQ(CString(""), cancel.m_strName);

    // The close box of the window cancels too.
    CExampleFormDlg closed;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        TypeKeys(Peer(d, IDC_EX_NAME), Q("abc"));
        AfxQtWidget(d)->close();
    });
    EXPECT_EQ(IDCANCEL, closed.DoModal());
    EXPECT_EQ(CString(""), closed.m_strName);
}

TEST_F(DialogQtTest, TabFollowsTheTemplateOrderAndTheWidgetFocusFollowsTheFramework)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        PressKey(Peer(d, IDC_EX_NAME), Qt::Key_Tab);
        EXPECT_EQ(d->GetDlgItem(IDC_EX_UNIT), CWnd::GetFocus());
        EXPECT_EQ(Peer(d, IDC_EX_UNIT), QApplication::focusWidget());
        // Down in a drop-down list picks the next item, with its notification.
        PressKey(Peer(d, IDC_EX_UNIT), Qt::Key_Down);
        EXPECT_EQ(1, static_cast<QComboBox*>(Peer(d, IDC_EX_UNIT))->currentIndex());
        PressKey(Peer(d, IDC_EX_UNIT), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(d->GetDlgItem(IDC_EX_NAME), CWnd::GetFocus());
        EXPECT_EQ(Peer(d, IDC_EX_NAME), QApplication::focusWidget());
        Click(Peer(d, IDOK));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, dlg.m_nUnit);
    std::vector<CString> expected = {"EN_SETFOCUS name",   "EN_KILLFOCUS name",  "CBN_SETFOCUS unit",
                                     "CBN_SELCHANGE unit", "CBN_KILLFOCUS unit", "EN_SETFOCUS name",
                                     "EN_KILLFOCUS name"};
    EXPECT_EQ(expected, dlg.log);
}

TEST_F(DialogQtTest, ClosedDropDownListAnswersHomeEndAndAFirstCharacterOnceEach)
{
    // The keys reach the framework's list, never Qt's own search among the entries: each change
    // is one notification, a key that changes nothing is none, and the widget shows the choice.
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        auto* unit = static_cast<CComboBox*>(d->GetDlgItem(IDC_EX_UNIT));
        for (const char* item : {"アンカー", "5.0", "ｱﾝｶｰ"}) unit->AddString(item);
        auto* combo = static_cast<QComboBox*>(Peer(d, IDC_EX_UNIT));
        PressKey(Peer(d, IDC_EX_NAME), Qt::Key_Tab);
        ASSERT_EQ(combo, QApplication::focusWidget());
        dlg.log.clear();
        struct Step {
            Qt::Key key;        // a key, or for Qt::Key_unknown
            const char* typed;  // text typed (UTF-8), or committed by an input method when
            bool composed;      // composed
            int expected;
        } steps[] = {
            {Qt::Key_End, nullptr, false, 4},    {Qt::Key_End, nullptr, false, 4},
            {Qt::Key_Home, nullptr, false, 0},   {Qt::Key_Home, nullptr, false, 0},
            {Qt::Key_unknown, "5", false, 3},    {Qt::Key_unknown, u8"ア", false, 2},
            {Qt::Key_unknown, u8"ｱ", false, 4},  {Qt::Key_unknown, u8"Ｓ", false, 1},
            {Qt::Key_unknown, "x", false, 1},    {Qt::Key_unknown, u8"従", true, 0},
            {Qt::Key_unknown, u8"ア", true, 2},
        };
        int n = 0;
        for (const Step& s : steps) {
            ++n;
            if (s.key != Qt::Key_unknown) {
                PressKey(combo, s.key);
            } else if (s.composed) {
                QInputMethodEvent commit;
                commit.setCommitString(Q(s.typed));
                QApplication::sendEvent(combo, &commit);
            } else {
                TypeKeys(combo, Q(s.typed));
            }
            EXPECT_EQ(s.expected, unit->GetCurSel()) << "step " << n;
            EXPECT_EQ(s.expected, combo->currentIndex()) << "step " << n;
        }
        EXPECT_EQ(std::vector<CString>(8, "CBN_SELCHANGE unit"), dlg.log);
        // The combo with an edit field moves the caret of its field instead.
        auto* stress = static_cast<CComboBox*>(d->GetDlgItem(IDC_EX_STRESS));
        stress->SetCurSel(1);
        PressKey(combo, Qt::Key_Tab);
        auto* editable = static_cast<QComboBox*>(Peer(d, IDC_EX_STRESS));
        ASSERT_EQ(editable, QApplication::focusWidget());
        QLineEdit* field = editable->lineEdit();
        PressKey(editable, Qt::Key_End);
        EXPECT_EQ(3, field->cursorPosition());
        PressKey(editable, Qt::Key_Home);
        EXPECT_EQ(0, field->cursorPosition());
        EXPECT_EQ(1, stress->GetCurSel());
        EXPECT_EQ(Q("180"), field->text());
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

TEST_F(DialogQtTest, EveryControlReachedByTabShowsTheFocus)
{
    // From the name through both drop-down lists, the radio group, the check box, the list and
    // the three push buttons, round to the name again.
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        ExpectEveryTabStopShows(d, 9, "example-focus");
        EXPECT_EQ(d->GetDlgItem(IDC_EX_NAME), CWnd::GetFocus());
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

TEST_F(DialogQtTest, ADialogOpenedByAKeyShowsTheFocusFromTheStart)
{
    // "詳細..." pressed with the mouse, then with Enter: only the second dialog is marked as
    // one the keyboard works in, before any key is pressed in it.
    CExampleFormDlg dlg;
    std::vector<bool> marked;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        Click(Peer(d, IDC_EX_NESTED));
        d->GotoDlgCtrl(d->GetDlgItem(IDC_EX_NESTED));
        PressKey(Peer(d, IDC_EX_NESTED), Qt::Key_Return);
        Click(Peer(d, IDCANCEL));
    });
    for (int i = 0; i < 2; ++i)
        OnDialog(IDD_EXAMPLE_NESTED, [&](CDialog* d) {
            marked.push_back(AfxQtWidget(d)->testAttribute(Qt::WA_KeyboardFocusChange));
            Click(Peer(d, IDCANCEL));
        });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ((std::vector<bool>{false, true}), marked);
}

TEST_F(DialogQtTest, ChoosingFromTheDropDownListNotifiesLikeAClickInTheList)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        auto* combo = static_cast<QComboBox*>(Peer(d, IDC_EX_UNIT));
        Click(combo);
        EXPECT_EQ(d->GetDlgItem(IDC_EX_UNIT), CWnd::GetFocus());
        ASSERT_TRUE(combo->view()->isVisible()) << "the list dropped down";
        // Qt's list ignores a click that comes at once after it opened; the user's keys pick.
        QAbstractItemView* list = combo->view();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(combo->view()->isVisible());
        Click(Peer(d, IDOK));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, dlg.m_nUnit);
    std::vector<CString> expected = {"EN_SETFOCUS name", "EN_KILLFOCUS name", "CBN_SETFOCUS unit", "CBN_SELCHANGE unit",
                                     "CBN_KILLFOCUS unit"};
    EXPECT_EQ(expected, dlg.log);
}

TEST_F(DialogQtTest, DownInAnOpenListGoesFromTheChoiceOrElseToTheFirstEntry)
{
    // As on the desktop and in the headless backend: a list opened with nothing chosen (a
    // value typed in the field that no entry holds) reaches its first entry with Down; a list
    // with a choice, the entry after it. Enter takes the entry shown highlighted.
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        CQtDialogDriver driver(d);
        const struct {
            int id, start, expected;
            const char* text;  // typed into the field first, or nullptr
        } cases[] = {
            {IDC_EX_UNIT, -1, 0, nullptr}, {IDC_EX_UNIT, 0, 1, nullptr},
            {IDC_EX_STRESS, -1, 0, "250"}, {IDC_EX_STRESS, 0, 1, nullptr},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " from " + std::to_string(c.start));
            auto* combo = static_cast<CComboBox*>(d->GetDlgItem(c.id));
            combo->SetCurSel(c.start);
            if (c.text) combo->SetWindowText(c.text);
            d->GotoDlgCtrl(combo);
            driver.Key(VK_F4);
            ASSERT_TRUE(combo->GetDroppedState());
            driver.Key(VK_DOWN);
            driver.Key(VK_RETURN);
            EXPECT_FALSE(combo->GetDroppedState());
            EXPECT_EQ(c.expected, combo->GetCurSel());
        }
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

TEST_F(DialogQtTest, CharactersWithoutACp932FormAreRefusedAndDoubleByteOnesArriveWhole)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        // U+1F600 and U+2603 have no CP932 form; 表 is 95 5C.
        TypeKeys(Peer(d, IDC_EX_NAME), Q(u8"A\U0001F600表\u2603ｶ"));
        Click(Peer(d, IDOK));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ("41 95 5C B6", testing_support::Hex(dlg.m_strName));
}

TEST_F(DialogQtTest, CtrlVPastesTheClipboardOnlyWhenItsTextHasACp932Form)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        QWidget* name = Peer(d, IDC_EX_NAME);
        QGuiApplication::clipboard()->setText(Q(u8"表A"));
        PressKey(name, Qt::Key_V, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(Q(u8"雪\u2603"));
        PressKey(name, Qt::Key_V, Qt::ControlModifier);
        Click(Peer(d, IDOK));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(CString("表A"), dlg.m_strName);
}

TEST_F(DialogQtTest, TextComposedByAnInputMethodArrivesAsCharacters)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        QWidget* name = Peer(d, IDC_EX_NAME);
        Click(name);
        QInputMethodEvent composing(Q(u8"たてこう"), {});
        QApplication::sendEvent(name, &composing);
        CString during;
        d->GetDlgItemText(IDC_EX_NAME, during);
        EXPECT_EQ(CString(""), during) << "text being composed is not the field's yet";
        QInputMethodEvent done;
        done.setCommitString(Q(u8"立坑"));
        QApplication::sendEvent(name, &done);
        Click(Peer(d, IDOK));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(CString("立坑"), dlg.m_strName);
    EXPECT_EQ(2, std::count(dlg.log.begin(), dlg.log.end(), CString("EN_CHANGE name"))) << "one per character";
}

TEST_F(DialogQtTest, PostedMessagesAreDeliveredInsideTheModalLoop)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) { d->PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
    EXPECT_EQ(IDOK, dlg.DoModal());
}

TEST_F(DialogQtTest, NestedDialogRunsItsOwnLoopAndReturnsToTheOpener)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        Click(Peer(d, IDC_EX_NESTED));
        EXPECT_FALSE(d->IsModalEnded());
        Click(Peer(d, IDOK));
    });
    OnDialog(IDD_EXAMPLE_NESTED, [&](CDialog* d) {
        EXPECT_EQ(Peer(d, IDC_EX_VALUE), QApplication::focusWidget());
        TypeKeys(Peer(d, IDC_EX_VALUE), Q("12.5"));
        PressKey(Peer(d, IDC_EX_VALUE), Qt::Key_Return);
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(CString("12.5"), dlg.m_strNested);
}

TEST_F(DialogQtTest, DialogFontsMapToTheIpaFontsAndDialogUnitsFollowThem)
{
    struct Case {
        const char* face;
        const char* family;
    };
    for (const Case& c : {Case{"ＭＳ ゴシック", "IPAGothic"}, Case{"ＭＳ 明朝", "IPAMincho"},
                          Case{"ＭＳ Ｐゴシック", "IPAPGothic"}}) {
        LOGFONT lf;
        CFont font;
        font.CreatePointFont(90, c.face);
        font.GetLogFont(&lf);
        EXPECT_EQ(Q(c.family), QFontInfo(AfxQtFont(lf)).family()) << c.family;
    }
    // The fixed-pitch Gothic: half-width letters are half the 12-pixel height.
    LOGFONT lf;
    CFont font;
    font.CreatePointFont(90, "ＭＳ ゴシック");
    font.GetLogFont(&lf);
    CSize base = AfxGetBackend()->DialogBaseUnits(lf);
    EXPECT_EQ(6, base.cx);
    EXPECT_GE(base.cy, 12);
    EXPECT_LE(base.cy, 13);
}

TEST_F(DialogQtTest, GrabFolderKeepsAPictureOfEveryDialogShown)
{
    CQtBackend::Get().SetGrabFolder(m_folder.Path() + "grabs");
    for (int i = 0; i < 2; ++i) {
        CExampleFormDlg dlg;
        OnDialog(IDD_EXAMPLE, [](CDialog* d) { d->EndDialog(IDCANCEL); });
        dlg.DoModal();
    }
    CQtBackend::Get().SetGrabFolder("");
    for (const char* name : {"grabs/dialog-9001.png", "grabs/dialog-9001-2.png"}) {
        QImage picture(QString::fromStdString(m_folder.File(name).ToUtf8()));
        EXPECT_FALSE(picture.isNull()) << name;
    }
}

TEST_F(DialogQtTest, HiddenRadioButtonShowsTheCheckItLostWhenItComesBack)
{
    CExampleFormDlg dlg;
    dlg.m_nShape = 2;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        auto* third = static_cast<QAbstractButton*>(Peer(d, IDC_EX_SHAPE3));
        EXPECT_TRUE(third->isChecked());
        d->GetDlgItem(IDC_EX_SHAPE3)->ShowWindow(SW_HIDE);
        Click(Peer(d, IDC_EX_SHAPE1));
        d->GetDlgItem(IDC_EX_SHAPE3)->ShowWindow(SW_SHOW);
        EXPECT_FALSE(third->isChecked());
        EXPECT_EQ(0u, d->IsDlgButtonChecked(IDC_EX_SHAPE3));
        Click(Peer(d, IDOK));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(0, dlg.m_nShape);
}

}  // namespace
