// Copy, cut, paste and undo on real widgets and the system clipboard: both key forms of each,
// Japanese text arriving in other programs as the characters shown, and the right-click menu
// greying and acting as the keys do, in a text field, a number field and a grid cell; a paste into
// a page's field leaves the caret after it on the widget too.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "dialogs/DesignConditionsDlg.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/ShaftTypeDlg.h"
#include "model/ProjectModel.h"
#include "tests/framework/res/ExampleForm.h"
#include "tests/qt/QtFixture.h"
#include "tests/ui/res/GridPage.h"
#include "ui/OuterFrameGrid.h"
#include "ui/PageBitmaps.h"

namespace {

class EditClipboardQtTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        RegisterGridPage();
    }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    static QString Shown() { return qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(); }
    // A right click on the widget; in the menu it opens, the entries (enabled or not, as
    // "+text" or "-text") are recorded and the entry whose text begins with choose is chosen
    // (none: the menu is left with Escape).
    QStringList RightClick(QWidget* widget, const char* choose)
    {
        QStringList entries;
        const QString wanted = Q(choose);
        WhenShown("QMenu", [&entries, wanted](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) entries << (a->isEnabled() ? "+" : "-") + a->text();
            for (QAction* a : menu->actions())
                if (!wanted.isEmpty() && a->text().startsWith(wanted)) menu->setActiveAction(a);
            QTest::keyClick(menu, wanted.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        });
        QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, widget->rect().center());
        QApplication::processEvents();
        AfxPumpMessages();
        return entries;
    }
};

TEST_F(EditClipboardQtTest, BothKeyFormsCopyCutPasteAndUndoThroughTheSystemClipboard)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        CWnd* name = d->GetDlgItem(IDC_EX_NAME);
        Click(Peer(d, IDC_EX_NAME));
        TypeKeys(Peer(d, IDC_EX_NAME), Q(u8"円形立坑"));
        FocusedKey(Qt::Key_A, Qt::ControlModifier);
        FocusedKey(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Q(u8"円形立坑"), Clipboard()) << "the CP932 name arrives as the characters shown";
        QGuiApplication::clipboard()->setText(Q("other"));
        FocusedKey(Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(Q(u8"円形立坑"), Clipboard());

        FocusedKey(Qt::Key_Delete, Qt::ShiftModifier);
        EXPECT_EQ(CString(""), TextOf(name));
        EXPECT_EQ(Q(u8"円形立坑"), Clipboard()) << "Shift+Delete cuts";
        QGuiApplication::clipboard()->setText(Q(u8"小判形"));
        FocusedKey(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(CString("小判形"), TextOf(name));
        EXPECT_EQ(Q(u8"小判形"), Shown());
        FocusedKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(CString(""), TextOf(name));
        FocusedKey(Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_EQ(CString("小判形"), TextOf(name)) << "a second undo takes the paste again";
        EXPECT_EQ(Q(u8"小判形"), Shown());

        FocusedKey(Qt::Key_A, Qt::ControlModifier);
        FocusedKey(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(Q(u8"小判形"), Clipboard());
        FocusedKey(Qt::Key_V, Qt::ControlModifier);
        FocusedKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(CString("小判形小判形"), TextOf(name));
        Click(Peer(d, IDOK));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(CString("小判形小判形"), dlg.m_strName);
}

TEST_F(EditClipboardQtTest, TheRightClickMenuGreysAndActsAsTheKeys)
{
    CExampleFormDlg dlg;
    OnDialog(IDD_EXAMPLE, [&](CDialog* d) {
        CWnd* name = d->GetDlgItem(IDC_EX_NAME);
        QWidget* peer = Peer(d, IDC_EX_NAME);
        Click(peer);
        TypeKeys(peer, Q(u8"立坑"));
        QGuiApplication::clipboard()->clear();
        // The caret after the text, nothing selected, nothing to paste.
        EXPECT_EQ((QStringList{Q(u8"+元に戻す(&U)"), Q(u8"-切り取り(&T)"), Q(u8"-コピー(&C)"), Q(u8"-貼り付け(&P)"),
                               Q(u8"-削除(&D)"), Q(u8"+すべて選択(&A)")}),
                  RightClick(peer, u8"すべて選択"));
        EXPECT_EQ(Q(u8"立坑"), qobject_cast<QLineEdit*>(peer)->selectedText());
        const QStringList all = RightClick(peer, u8"コピー");
        EXPECT_TRUE(all.contains(Q(u8"-すべて選択(&A)"))) << all.join(" ").toStdString();
        EXPECT_EQ(Q(u8"立坑"), Clipboard());
        RightClick(peer, u8"切り取り");
        EXPECT_EQ(CString(""), TextOf(name));
        RightClick(peer, u8"貼り付け");
        EXPECT_EQ(CString("立坑"), TextOf(name));
        RightClick(peer, u8"元に戻す");
        EXPECT_EQ(CString(""), TextOf(name));
        EXPECT_EQ(Q(""), qobject_cast<QLineEdit*>(peer)->text());
        RightClick(peer, "");  // left without a choice: nothing happens
        EXPECT_EQ(CString(""), TextOf(name));
        Click(Peer(d, IDOK));
    });
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(CString(""), dlg.m_strName);
}

TEST_F(EditClipboardQtTest, ANumberFieldRefusesALetterPasteAndACellCopiesCutsAndUndoes)
{
    COuterFrameGrid grid;
    CGridPageDlg dlg(grid);
    OnDialog(IDD_GRID_PAGE, [&](CDialog* d) {
        CWnd* value = d->GetDlgItem(IDC_GP_VALUE);
        Click(Peer(d, IDC_GP_VALUE));
        AfxPumpMessages();
        ASSERT_EQ(value, CWnd::GetFocus());
        QGuiApplication::clipboard()->setText(Q("abc"));
        FocusedKey(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(CString("12.500"), TextOf(value));
        EXPECT_FALSE(dlg.m_value.IsEdited()) << "a refused paste is no edit";
        const QStringList entries = RightClick(Peer(d, IDC_GP_VALUE), "");
        EXPECT_TRUE(entries.contains(Q(u8"-元に戻す(&U)"))) << entries.join(" ").toStdString();

        // The in-cell editor: the same keys, the same clipboard.
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(1, 3, &cell));
        Click(Peer(d, IDC_GP_GRID), QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
        AfxPumpMessages();
        QApplication::processEvents();
        CWnd* editor = grid.GetActiveEdit();
        ASSERT_EQ(editor, CWnd::GetFocus());
        TypeKeys(QApplication::focusWidget(), Q("3.5"));
        FocusedKey(Qt::Key_Home, Qt::ShiftModifier);
        FocusedKey(Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(Q("3.5"), Clipboard());
        FocusedKey(Qt::Key_Delete, Qt::ShiftModifier);
        EXPECT_EQ(CString(""), TextOf(editor));
        FocusedKey(Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_EQ(CString("3.5"), TextOf(editor));
        RightClick(QApplication::focusWidget(), u8"元に戻す");
        EXPECT_EQ(CString(""), TextOf(editor));
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(EditClipboardQtTest, TheEditPartOfAComboBoxOpensTheFrameworksMenuNotQts)
{
    RegisterDialogTemplates();
    RegisterPageBitmaps();
    const ProjectModel saved = g_ProjectModel;
    g_DesignConditions.sigmaLa = 180;
    CDesignConditionsDlg dlg;
    OnDialog(CDesignConditionsDlg::IDD, [&](CDialog* d) {
        QWidget* combo = Peer(d, CDesignConditionsDlg::IDC_SIGMA_LA);
        QWidget* field = combo->findChild<QLineEdit*>();
        ASSERT_NE(nullptr, field);
        QGuiApplication::clipboard()->clear();
        // The field takes the focus, its text selected; Qt's own menu (with its redo) never shows.
        const QStringList entries = RightClick(field, u8"コピー");
        EXPECT_EQ((QStringList{Q(u8"-元に戻す(&U)"), Q(u8"+切り取り(&T)"), Q(u8"+コピー(&C)"), Q(u8"-貼り付け(&P)"),
                               Q(u8"+削除(&D)"), Q(u8"-すべて選択(&A)")}),
                  entries);
        EXPECT_EQ(Q("180"), Clipboard());
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    g_ProjectModel = saved;
}

// On the real widgets of the pages: a paste leaves the caret after the pasted text, nothing
// selected, in what the line edit shows as well as in the framework's state; the next key and
// the next paste add to it; a line break of the clipboard and what follows stay out.
TEST_F(EditClipboardQtTest, APasteIntoAPagesFieldLeavesTheCaretAfterIt)
{
    RegisterDialogTemplates();
    RegisterPageBitmaps();
    const ProjectModel saved = g_ProjectModel;
    g_UnitSystem = UnitSystem::SI;
    g_ShaftShape = ShaftShape::Circular;
    g_ProjectName = "円形立坑";
    g_DesignConditions.shortSide = 2.3;
    g_DesignConditions.sigmaLa = 180;
    struct Case {
        const char* field;
        UINT dialog;
        int id;
        BOOL combo;
        Qt::Key start;  // End, or A with Ctrl (select all)
        const char* pasted;
        const char* typed;
        const char* expected;  // after paste, key, paste
        const char* shown;     // the same as the widget shows it (UTF-8)
    } cases[] = {
        {"物件名", CShaftTypeDlg::IDD, CShaftTypeDlg::IDC_NAME, FALSE, Qt::Key_End, "PP", "r", "円形立坑PPrPP",
         u8"円形立坑PPrPP"},
        {"立坑直径 D", CDesignConditionsDlg::IDD, CDesignConditionsDlg::IDC_SHORT, FALSE, Qt::Key_A, "12", ".", "12.12",
         "12.12"},
        {"σLa", CDesignConditionsDlg::IDD, CDesignConditionsDlg::IDC_SIGMA_LA, TRUE, Qt::Key_A, "1", "5", "151", "151"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        for (Qt::KeyboardModifier paste : {Qt::ControlModifier, Qt::ShiftModifier}) {
            const Qt::Key key = paste == Qt::ControlModifier ? Qt::Key_V : Qt::Key_Insert;
            SCOPED_TRACE(key == Qt::Key_V ? "Ctrl+V" : "Shift+Insert");
            for (const char* ending : {"\n", "\r\n"}) {
                SCOPED_TRACE(ending[0] == '\n' ? "LF" : "CR LF");
                auto act = [&](CDialog* d) {
                    QWidget* peer = Peer(d, c.id);
                    auto* line = c.combo ? peer->findChild<QLineEdit*>() : qobject_cast<QLineEdit*>(peer);
                    ASSERT_NE(nullptr, line);
                    Click(line);
                    AfxPumpMessages();
                    FocusedKey(c.start, c.start == Qt::Key_A ? Qt::ControlModifier : Qt::NoModifier);
                    QGuiApplication::clipboard()->setText(Q(c.pasted) + Q(ending));
                    const int before = c.start == Qt::Key_End ? line->text().size() : 0;
                    FocusedKey(key, paste);
                    EXPECT_FALSE(line->hasSelectedText());
                    EXPECT_EQ(before + (int)strlen(c.pasted), line->cursorPosition());
                    TypeKeys(line, Q(c.typed));
                    AfxPumpMessages();
                    FocusedKey(key, paste);
                    EXPECT_EQ(Q(c.shown), line->text());
                    EXPECT_EQ(CString(c.expected), TextOf(d->GetDlgItem(c.id)));
                    EXPECT_FALSE(line->hasSelectedText());
                    EXPECT_EQ(line->text().size(), line->cursorPosition());
                    d->EndDialog(IDCANCEL);
                };
                OnDialog(c.dialog, act);
                if (c.dialog == CShaftTypeDlg::IDD) {
                    CShaftTypeDlg dlg;
                    dlg.DoModal();
                } else {
                    CDesignConditionsDlg dlg;
                    dlg.DoModal();
                }
            }
        }
    }
    g_ProjectModel = saved;
}

}  // namespace
