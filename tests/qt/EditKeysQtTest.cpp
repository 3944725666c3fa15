// Selecting in edit fields with the keys a desktop user's hands expect, on real widgets: Shift
// with Home, End and the arrows, Ctrl+A, and typing over the selection, in a formatted edit and
// in the grid's in-cell editor; Shift+Ctrl with an arrow stays the grid's.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "tests/qt/QtFixture.h"
#include "tests/ui/res/GridPage.h"
#include "ui/OuterFrameGrid.h"

namespace {

class EditKeysQtTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        RegisterGridPage();
    }
    static void Type(const char* utf8)
    {
        TypeKeys(QApplication::focusWidget(), Q(utf8));
        AfxPumpMessages();
    }
    // What the focused widget shows selected.
    static QString Shown()
    {
        QWidget* w = QApplication::focusWidget();
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->selectedText();
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->textCursor().selectedText();
        return QStringLiteral("<no edit has the focus>");
    }
};

TEST_F(EditKeysQtTest, FormattedEditSelectsWithShiftAndCtrlAAndTypingReplacesWhatTheFilterTakes)
{
    COuterFrameGrid grid;
    CGridPageDlg dlg(grid);
    OnDialog(IDD_GRID_PAGE, [&](CDialog* d) {
        CWnd* value = d->GetDlgItem(IDC_GP_VALUE);
        Click(Peer(d, IDC_GP_VALUE));
        AfxPumpMessages();
        ASSERT_EQ(value, CWnd::GetFocus());
        EXPECT_EQ(CString("12.500"), TextOf(value));
        FocusedKey(Qt::Key_End);
        FocusedKey(Qt::Key_Home, Qt::ShiftModifier);
        EXPECT_EQ(Q("12.500"), Shown());
        Type("4");
        EXPECT_EQ(CString("4"), TextOf(value)) << "not 412.500";
        Type("7.25");
        EXPECT_EQ(CString("47.25"), TextOf(value));
        FocusedKey(Qt::Key_Home);
        FocusedKey(Qt::Key_Right, Qt::ShiftModifier);
        FocusedKey(Qt::Key_Right, Qt::ShiftModifier);
        FocusedKey(Qt::Key_Right, Qt::ShiftModifier);
        FocusedKey(Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(Q("47"), Shown());
        Type("a");  // refused: the selection and the text stay
        EXPECT_EQ(CString("47.25"), TextOf(value));
        EXPECT_EQ(Q("47"), Shown());
        Type("3");
        EXPECT_EQ(CString("3.25"), TextOf(value));
        FocusedKey(Qt::Key_End);
        FocusedKey(Qt::Key_Left, Qt::ShiftModifier);
        FocusedKey(Qt::Key_Left, Qt::ShiftModifier);
        Type(".");  // "3.." has two points
        EXPECT_EQ(CString("3.25"), TextOf(value));
        FocusedKey(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(Q("3.25"), Shown());
        Type("8");
        EXPECT_EQ(CString("8"), TextOf(value));
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(EditKeysQtTest, GridEditorSelectsTheSameWayAndShiftCtrlArrowsStayTheGrids)
{
    COuterFrameGrid grid;
    CGridPageDlg dlg(grid);
    OnDialog(IDD_GRID_PAGE, [&](CDialog* d) {
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(1, 3, &cell));
        Click(Peer(d, IDC_GP_GRID), QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
        AfxPumpMessages();
        QApplication::processEvents();
        CWnd* editor = grid.GetActiveEdit();
        ASSERT_EQ(editor, CWnd::GetFocus());
        Type("2.75");
        FocusedKey(Qt::Key_Home, Qt::ShiftModifier);
        EXPECT_EQ(Q("2.75"), Shown());
        Type("1");
        EXPECT_EQ(CString("1"), TextOf(editor));
        Type("0.5");
        // Shift+Left selects in the editor, even at the start of the text; the cell stays.
        FocusedKey(Qt::Key_Left, Qt::ShiftModifier);
        FocusedKey(Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(Q(".5"), Shown());
        FocusedKey(Qt::Key_Home);
        FocusedKey(Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(1, grid.m_nCurCol);
        EXPECT_EQ(3, grid.m_nCurRow);
        FocusedKey(Qt::Key_End, Qt::ShiftModifier);
        EXPECT_EQ(Q("10.5"), Shown());
        Type("6");
        EXPECT_EQ(CString("6"), TextOf(editor));
        FocusedKey(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(Q("6"), Shown());
        // Shift+Ctrl+Right widens the grid's selection by a column; the editor's text stays.
        FocusedKey(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(1, grid.m_nCurCol);
        EXPECT_EQ(1, grid.m_nSelLeft);
        EXPECT_EQ(2, grid.m_nSelRight);
        EXPECT_EQ(CString("6"), TextOf(editor));
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

}  // namespace
