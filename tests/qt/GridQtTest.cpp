// A page with the input grid on real widgets, offscreen: cells chosen with the mouse, typed into
// and moved through with Qt key events, a drop-down list opened and chosen from, and the page
// grabbed as the user sees it.
#include <QApplication>
#include <QImage>
#include <QTest>

#include "tests/qt/QtFixture.h"
#include "tests/ui/res/GridPage.h"
#include "ui/GridDropList.h"
#include "ui/OuterFrameGrid.h"

namespace {

class GridQtTest : public QtTest {
protected:
    void SetUp() override
    {
        QtTest::SetUp();
        RegisterGridPage();
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    // A key on the focused widget, then what the message loop does before the next event:
    // the posted messages (the editor hands its navigation keys to the grid that way).
    // A click as the user makes it: the messages the press posted are handled before the release.
    static void Mouse(QWidget* widget, QPoint at)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
        AfxPumpMessages();
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
        AfxPumpMessages();
        QApplication::processEvents();
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Posted before the key is let go, as the message loop does between the two events.
        QWidget* target = Focused();
        QTest::keyPress(target, key, mods);
        AfxPumpMessages();
        QTest::keyRelease(target, key, mods);
        QApplication::processEvents();
    }
    static CString Stored(CInputGrid& g, int col, int row) { return g.m_pTexts[(size_t)(col * g.GetRowCount() + row)]; }
};

TEST_F(GridQtTest, TypeMoveChooseFromTheListAndGrab)
{
    COuterFrameGrid grid;
    CGridPageDlg dlg(grid);
    QImage shown;
    OnDialog(IDD_GRID_PAGE, [&](CDialog* d) {
        QWidget* gridWidget = Peer(d, IDC_GP_GRID);
        ASSERT_NE(nullptr, gridWidget);
        // A click on the depth of row 2 makes it current and puts the editor there.
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(1, 3, &cell));
        Click(gridWidget, QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
        AfxPumpMessages();
        QApplication::processEvents();
        EXPECT_EQ(3, grid.m_nCurRow);
        ASSERT_EQ(grid.GetActiveEdit(), CWnd::GetFocus());
        ASSERT_NE(nullptr, Focused());
        TypeKeys(Focused(), Q("2.75a-"));  // the letter and the minus are refused
        AfxPumpMessages();
        CString typed;
        grid.GetCellText(1, 3, typed);
        EXPECT_EQ(CString("2.75"), typed);
        Key(Qt::Key_Down);
        EXPECT_EQ(CString("2.750"), Stored(grid, 1, 3));
        EXPECT_EQ(4, grid.m_nCurRow);
        // To the pitch column, open its list with Alt+Down, take the next entry, Enter.
        Key(Qt::Key_Up);
        Key(Qt::Key_Up);
        for (int i = 0; i < 3; ++i) {
            Key(Qt::Key_End);
            Key(Qt::Key_Right);
        }
        EXPECT_EQ(4, grid.m_nCurCol);
        EXPECT_EQ(2, grid.m_nCurRow);
        Key(Qt::Key_Down, Qt::AltModifier);
        ASSERT_NE(nullptr, grid.GetDropList());
        EXPECT_EQ(2, grid.GetDropList()->GetHighlight());
        Key(Qt::Key_Down);
        EXPECT_EQ(3, grid.GetDropList()->GetHighlight());
        shown = Grab(d, "grid-list-open");
        Key(Qt::Key_Return);
        EXPECT_EQ(nullptr, grid.GetDropList());
        EXPECT_EQ(CString("1.5"), Stored(grid, 4, 2));
        // A selection of two rows, and the page as it looks then.
        Key(Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(2, grid.m_nCurRow);
        EXPECT_EQ(2, grid.m_nSelTop);
        EXPECT_EQ(3, grid.m_nSelBottom);
        QApplication::processEvents();
        Grab(d, "grid-page");
        Key(Qt::Key_Escape);
        EXPECT_EQ(1, static_cast<CGridPageDlg*>(d)->m_okCommands);
        // A list cell chosen with the mouse: a click opens its list, a click on an entry takes it.
        ASSERT_TRUE(grid.GetCellRect(2, 5, &cell));
        Mouse(gridWidget, QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
        EXPECT_EQ(2, grid.m_nCurCol);
        EXPECT_EQ(5, grid.m_nCurRow);
        CGridDropList* list = grid.GetDropList();
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(GridDropState::Open, grid.GetDropState());
        QWidget* listWidget = AfxQtWidget(list);
        ASSERT_NE(nullptr, listWidget);
        Mouse(listWidget, QPoint(10, 1 + 2 * list->GetItemHeight() + 3));  // the entry 4.0
        EXPECT_EQ(nullptr, grid.GetDropList());
        EXPECT_EQ(CString("4.0"), Stored(grid, 2, 5));
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_FALSE(shown.isNull());
}

// A cell the page filled keeps the page's number through the editor's coming and going on real
// widgets; the user's keys make it an edit, also when they type the very text it shows.
TEST_F(GridQtTest, RealKeysMakeAnEditThePagesFillingDoesNot)
{
    COuterFrameGrid grid;
    CGridPageDlg dlg(grid);
    OnDialog(IDD_GRID_PAGE, [&](CDialog* d) {
        QWidget* gridWidget = Peer(d, IDC_GP_GRID);
        ASSERT_NE(nullptr, gridWidget);
        const double stored = 2.3449;  // shown "2.345"
        ASSERT_TRUE(grid.SetCellValue(1, 3, stored));
        ASSERT_TRUE(grid.SetCellValue(1, 4, stored));
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(1, 3, &cell));
        Click(gridWidget, QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
        AfxPumpMessages();
        QApplication::processEvents();
        ASSERT_EQ(grid.GetActiveEdit(), CWnd::GetFocus());
        // The editor opened over the cell with its text: no edit.
        EXPECT_FALSE(grid.IsCellEdited(1, 3));
        EXPECT_EQ(stored, grid.GetCellValue(1, 3, stored));
        TypeKeys(Focused(), Q("2.345"));
        AfxPumpMessages();
        EXPECT_TRUE(grid.IsCellEdited(1, 3));
        Key(Qt::Key_Down);
        EXPECT_EQ(4, grid.m_nCurRow);
        EXPECT_TRUE(grid.IsCellEdited(1, 3));
        EXPECT_EQ(2.345, grid.GetCellValue(1, 3, stored));
        // The cell below, reached by the key and left alone, is still the page's number.
        EXPECT_FALSE(grid.IsCellEdited(1, 4));
        EXPECT_EQ(stored, grid.GetCellValue(1, 4, stored));
        d->EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

}  // namespace
