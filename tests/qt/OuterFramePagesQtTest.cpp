// The outer-frame page and the dialogs it opens as real windows offscreen, grabbed to
// <build>/test-grabs/ for a look: the page with two sections, their results, the automatic-design
// options, the limit-depth table and the scale figure of the rows as they stand. The drop lists of
// both member tables driven by real key, mouse and wheel events.
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "dialogs/FrameMemberLists.h"
#include "dialogs/LimitDepthDlg.h"
#include "dialogs/OuterFrameAutoDesignDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/OuterFrameResultDlg.h"
#include "dialogs/ScaleFigureDlg.h"
#include "tests/figures/LabelClearance.h"
#include "tests/figures/RecordingDC.h"
#include "tests/qt/GroundProjectQtTest.h"
#include "tests/support/SampleProjects.h"
#include "ui/DialogLayout.h"
#include "ui/GridDropList.h"

namespace {

class OuterFramePagesQtTest : public GroundProjectQtTest {
protected:
    void SetUp() override
    {
        GroundProjectQtTest::SetUp();
        g_DesignConditions.elasticModulus = 2.0;
        g_DesignConditions.sigmaLa = 180;
        g_DesignConditions.sigmaHa = 210;
        g_BendingCompressionCheck = 1;
        g_CompressionCheckMode = 1;
        for (LimitDepthRow& row : g_LimitDepthRows) row = LimitDepthRow{-1, -1, 0, 0, 0, 0};
        g_LimitDepthRows[0] = LimitDepthRow{1, -1, 0, 0, 0, 0};
        g_LimitDepthRows[1] = LimitDepthRow{2, 1, 1.0, 0, 0, 0};
        g_LinerPlateCount = 3;
        g_LinerPlates[0] = LinerPlate{2.7, 28.9, 31.4, 77.9, 1.64};
        g_LinerPlates[1] = LinerPlate{3.2, 34.2, 37.1, 92.4, 1.64};
        g_LinerPlates[2] = LinerPlate{4.0, 42.7, 46.1, 115.6, 1.65};
        g_SteelSectionCount = 2;
        const char* names[2] = {"H-100x100x6x8", "H-125x125x6.5x9"};
        const double dims[2][9] = {{100, 100, 6, 8, 21.59, 75.6, 378, 4.18, 2.49},
                                   {125, 125, 6.5, 9, 30.00, 134, 839, 5.29, 3.13}};
        for (int i = 0; i < 2; ++i) SetSteelSection(i, names[i], dims[i]);
    }

    // A click as the window system delivers a quick one: the release queued right behind the
    // press, no pause for what the press posted.
    static void QuickClick(QWidget* widget, QPoint at)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
        AfxPumpMessages();
    }
    // A key on the focused widget, then the loop going idle.
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(nullptr, target);
        QTest::keyPress(target, key, mods);
        QTest::keyRelease(target, key, mods);
        AfxPumpMessages();
    }
    static void Wheel(QWidget* widget, int notches)
    {
        const QPoint at(widget->width() / 3, widget->height() / 2);
        QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &e);
        AfxPumpMessages();
    }
    static QPoint Centre(CInputGrid& grid, int col, int row)
    {
        CRect r;
        EXPECT_TRUE(grid.GetCellRect(col, row, &r));
        return QPoint(r.CenterPoint().x, r.CenterPoint().y);
    }
    static QPoint DropButton(CInputGrid& grid, int col, int row)
    {
        CRect r;
        EXPECT_TRUE(grid.GetCellRect(col, row, &r));
        return QPoint(r.right - 4, r.CenterPoint().y);
    }
    // The middle of entry i of the open list, as it is scrolled now.
    static QPoint Entry(CGridDropList* list, int i)
    {
        const int row = i - list->GetTopIndex();
        return QPoint(10, 1 + row * list->GetItemHeight() + list->GetItemHeight() / 2);
    }
    // Runs the steps on the dialog and cancels it after them, also when a step failed.
    static void ThenCancel(CDialog* d, const std::function<void()>& steps)
    {
        steps();
        if (d->IsWindow() && !d->IsModalEnded()) d->EndDialog(IDCANCEL);
    }
    static std::vector<CString> Cells(CInputGrid& grid)
    {
        std::vector<CString> texts;
        for (int c = 0; c < grid.GetColCount(); ++c)
            for (int r = 0; r < grid.GetRowCount(); ++r) {
                CString t;
                grid.GetCellText(c, r, t);
                texts.push_back(t);
            }
        return texts;
    }
    // The cells that differ between two snapshots, as "col,row".
    static std::vector<CString> Changed(CInputGrid& grid, const std::vector<CString>& before)
    {
        std::vector<CString> changed;
        const std::vector<CString> after = Cells(grid);
        for (size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i]) {
                CString at;
                at.Format("%d,%d", (int)(i / (size_t)grid.GetRowCount()), (int)(i % (size_t)grid.GetRowCount()));
                changed.push_back(at);
            }
        return changed;
    }
};

}  // namespace

TEST_F(OuterFramePagesQtTest, ThePageAndWhatItOpensOnScreen)
{
    COuterFrameDlg page;
    int grabbed = 0;
    OnDialog(COuterFrameResultDlg::IDD, [&](CDialog* d) {
        EXPECT_FALSE(Grab(d, "page-outer-frame-results").isNull());
        ++grabbed;
        Click(Peer(d, IDOK));
    });
    OnDialog(CScaleFigureDlg::IDD, [&](CDialog* d) {
        const QImage image = Grab(d, "page-scale-figure");
        EXPECT_GT(InkIn(image, GetCtrlRect(d->GetDlgItem(CScaleFigureDlg::IDC_FIGURE))), 500);
        ++grabbed;
        Click(Peer(d, IDOK));
    });
    OnDialog(COuterFrameAutoDesignDlg::IDD, [&](CDialog* d) {
        EXPECT_FALSE(Grab(d, "page-outer-frame-auto-design").isNull());
        ++grabbed;
        Click(Peer(d, IDCANCEL));
    });
    OnDialog(CLimitDepthDlg::IDD, [&](CDialog* d) {
        Click(Peer(d, CLimitDepthDlg::IDC_TRIAL));
        AfxPumpMessages();
        EXPECT_FALSE(Grab(d, "page-limit-depth").isNull());
        ++grabbed;
        Click(Peer(d, IDCANCEL));
    });
    OnDialog(COuterFrameDlg::IDD, [&](CDialog* d) {
        auto& dlg = *static_cast<COuterFrameDlg*>(d);
        const int r = COuterFrameDlg::kFirstRow;
        dlg.m_Grid.SetCellText(1, r, "4.000");
        dlg.m_Grid.SetCellText(2, r, PlateCellText(1));
        dlg.m_Grid.SetCellText(1, r + 1, "10.000");
        dlg.m_Grid.SetCellText(2, r + 1, PlateCellText(2));
        dlg.m_Grid.SetCellText(3, r + 1, RingCellText(1));
        dlg.m_Grid.SetCellText(4, r + 1, "0.5");
        AfxPumpMessages();
        Grab(d, "page-outer-frame");
        for (int id : {(int)COuterFrameDlg::IDC_RESULTS, (int)COuterFrameDlg::IDC_SCALING, (int)IDC_PAGE_AUTO_DESIGN,
                       (int)COuterFrameDlg::IDC_LIMIT_DEPTH}) {
            Click(Peer(d, id));
            AfxPumpMessages();
        }
        Click(Peer(d, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, page.DoModal());
    EXPECT_EQ(grabbed, 4);
    EXPECT_EQ(g_OuterFrameCount, 0);
}

TEST_F(OuterFramePagesQtTest, LimitDepthListsFollowTheKeysAndKeepThePageOpen)
{
    CLimitDepthDlg dlg;
    std::copy(g_LimitDepthRows, g_LimitDepthRows + kLimitDepthRows, dlg.m_Rows);
    int seen = 0;
    OnDialog(CLimitDepthDlg::IDD, [&](CDialog* d) {
        ++seen;
        ThenCancel(d, [&] {
            CInputGrid& grid = static_cast<CLimitDepthDlg*>(d)->m_Grid;
            QWidget* gridWidget = AfxQtWidget(&grid);
            ASSERT_NE(nullptr, gridWidget);
            const int plate = 1, pitch = 3;
            const int ringed = CLimitDepthDlg::kFirstRow + 1, empty = CLimitDepthDlg::kFirstRow + 2;

            // A List cell: the click opens its list, Down walks the entries without moving the cell.
            std::vector<CString> before = Cells(grid);
            QuickClick(gridWidget, Centre(grid, plate, empty));
            ASSERT_EQ(plate, grid.m_nCurCol);
            ASSERT_EQ(empty, grid.m_nCurRow);
            ASSERT_NE(nullptr, grid.GetDropList());
            ASSERT_EQ(GridDropState::Open, grid.GetDropState());
            Key(Qt::Key_Down);  // the empty entry first: the cell holds nothing
            Key(Qt::Key_Down);
            ASSERT_NE(nullptr, grid.GetDropList());
            EXPECT_EQ(1, grid.GetDropList()->GetHighlight());
            EXPECT_EQ(empty, grid.m_nCurRow);
            Key(Qt::Key_Return);
            EXPECT_EQ(nullptr, grid.GetDropList());
            EXPECT_FALSE(d->IsModalEnded());
            EXPECT_EQ(empty, grid.m_nCurRow);
            CString chosen;
            grid.GetCellText(plate, empty, chosen);
            EXPECT_EQ(PlateCellText(0), chosen);
            // Alt+Down opens it again on the chosen entry, Escape closes only the list.
            Key(Qt::Key_Down, Qt::AltModifier);
            ASSERT_NE(nullptr, grid.GetDropList());
            EXPECT_EQ(1, grid.GetDropList()->GetHighlight());
            Key(Qt::Key_Escape);
            EXPECT_EQ(nullptr, grid.GetDropList());
            EXPECT_FALSE(d->IsModalEnded());
            EXPECT_EQ(std::vector<CString>{CString("1,4")}, Changed(grid, before));

            // A ListEdit cell holding 1.0: Alt+Down highlights 1.0, Down takes 1.5 into the editor,
            // Enter stores it as typed.
            before = Cells(grid);
            QuickClick(gridWidget, Centre(grid, pitch, ringed));
            ASSERT_EQ(pitch, grid.m_nCurCol);
            ASSERT_EQ(ringed, grid.m_nCurRow);
            EXPECT_EQ(nullptr, grid.GetDropList());
            Key(Qt::Key_Down, Qt::AltModifier);
            ASSERT_NE(nullptr, grid.GetDropList());
            EXPECT_EQ(2, grid.GetDropList()->GetHighlight());
            Key(Qt::Key_Down);
            ASSERT_NE(nullptr, grid.GetDropList());
            EXPECT_EQ(3, grid.GetDropList()->GetHighlight());
            CString typed;
            grid.GetActiveEdit()->GetWindowText(typed);
            EXPECT_EQ(CString("1.5"), typed);
            Key(Qt::Key_Return);
            EXPECT_EQ(nullptr, grid.GetDropList());
            EXPECT_FALSE(d->IsModalEnded());
            EXPECT_EQ(ringed, grid.m_nCurRow);
            EXPECT_EQ(CString("1.5"), grid.m_pTexts[(size_t)(pitch * grid.GetRowCount() + ringed)]);
            EXPECT_EQ(std::vector<CString>{CString("3,3")}, Changed(grid, before));
        });
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(1, seen);
}

TEST_F(OuterFramePagesQtTest, OuterFrameListsTakeAClickScrollByTheWheelAndEscapeClosesOnlyThem)
{
    COuterFrameDlg page;
    int seen = 0;
    OnDialog(COuterFrameDlg::IDD, [&](CDialog* d) {
        ++seen;
        ThenCancel(d, [&] {
            CInputGrid& grid = static_cast<COuterFrameDlg*>(d)->m_Grid;
            QWidget* gridWidget = AfxQtWidget(&grid);
            ASSERT_NE(nullptr, gridWidget);
            const int plate = 2, pitch = 4, r = COuterFrameDlg::kFirstRow + 2;

            // A quick click on a pitch's drop button opens its list; a quick click on "0.5" takes it,
            // in that cell and no other, even when the list hangs over the rows below.
            std::vector<CString> before = Cells(grid);
            QuickClick(gridWidget, DropButton(grid, pitch, r));
            CGridDropList* list = grid.GetDropList();
            ASSERT_NE(nullptr, list);
            ASSERT_EQ(GridDropState::Open, grid.GetDropState());
            EXPECT_EQ(r, grid.m_nCurRow);
            QWidget* listWidget = AfxQtWidget(list);
            ASSERT_NE(nullptr, listWidget);
            QuickClick(listWidget, Entry(list, 1));
            EXPECT_EQ(nullptr, grid.GetDropList());
            EXPECT_EQ(pitch, grid.m_nCurCol);
            EXPECT_EQ(r, grid.m_nCurRow);
            CString chosen;
            grid.GetCellText(pitch, r, chosen);
            EXPECT_EQ(CString("0.5"), chosen);
            Key(Qt::Key_Up);
            EXPECT_EQ(std::vector<CString>{CString("4,4")}, Changed(grid, before));

            // The wheel scrolls the open list, and its bar shows where it is.
            QuickClick(gridWidget, DropButton(grid, pitch, r));
            list = grid.GetDropList();
            ASSERT_NE(nullptr, list);
            ASSERT_NE(nullptr, list->GetScrollBarCtrl());
            auto* bar = qobject_cast<QScrollBar*>(AfxQtWidget(list->GetScrollBarCtrl()));
            ASSERT_NE(nullptr, bar);
            const int top = list->GetTopIndex();
            Wheel(AfxQtWidget(list), -1);
            EXPECT_GT(list->GetTopIndex(), top);
            EXPECT_EQ(list->GetCount() - list->GetVisibleCount(), list->GetTopIndex());
            EXPECT_EQ(bar->maximum(), bar->value());
            Wheel(AfxQtWidget(list), 1);
            EXPECT_EQ(0, list->GetTopIndex());
            EXPECT_EQ(bar->minimum(), bar->value());
            // At the top the thumb sits high, and it is the dark part of the bar, not the track.
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = Qt::Vertical;
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = option.sliderValue = bar->value();
            option.pageStep = bar->pageStep();
            option.singleStep = bar->singleStep();
            option.subControls = QStyle::SC_All;
            const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
            const QRect track = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
            ASSERT_LT(thumb.bottom() + 3, track.bottom());
            const QImage shown = bar->grab().toImage();
            const int x = thumb.center().x();
            const int thumbGrey = qGray(shown.pixel(x, thumb.center().y()));
            const int trackGrey = qGray(shown.pixel(x, (thumb.bottom() + track.bottom()) / 2));
            EXPECT_LT(thumbGrey + 20, trackGrey);
            ASSERT_NE(nullptr, grid.GetDropList());

            // Escape in an open plate list closes the list, not the page.
            QuickClick(gridWidget, Centre(grid, plate, r + 1));
            ASSERT_NE(nullptr, grid.GetDropList());
            Key(Qt::Key_Escape);
            EXPECT_EQ(nullptr, grid.GetDropList());
            EXPECT_FALSE(d->IsModalEnded());
        });
    });
    EXPECT_EQ(IDCANCEL, page.DoModal());
    EXPECT_EQ(1, seen);
}

TEST_F(OuterFramePagesQtTest, ScaleFigureLabelsStandClearInTheFontsTheProgramDrawsWith)
{
    // A long run of one pitch beside a ring's member name, a change of ring member, shallow and
    // deep shafts, a shaft standing above the ground, short ring spans at the top (a label placed
    // early where a later ring's extension line runs): at the size the dialog opens and larger,
    // the boxes measured in the fonts the figure is drawn with.
    struct Case {
        double top, depth;
        std::vector<std::tuple<int, int, double, double>> rows;  // plate, ring, pitch, bottom
    } cases[] = {
        {0.0, 12.0, {{1, -1, 0, 1.0}, {1, 1, 0.5, 12.0}}},
        {0.0, 12.0, {{1, 0, 1.0, 4.0}, {2, 1, 0.5, 12.0}}},
        {0.0, 5.0, {{0, 0, 1.5, 5.0}}},
        {1.0, 40.0, {{1, -1, 0, 10.0}, {2, 0, 0.5, 25.0}, {2, 1, 1.0, 41.0}}},
        {-1.0, 11.0, {{1, -1, 0, 3.0}, {2, 1, 1.0, 10.0}}},
        {0.0, 10.0, {{1, -1, 0, 0.3}, {1, 0, 0.5, 1.3}, {2, 1, 1.5, 8.0}, {2, -1, 0, 10.0}}},
    };
    for (int shape : {ShaftShape::Circular, ShaftShape::Oval, ShaftShape::Rectangular}) {
        for (const Case& c : cases) {
            testing_support::SetShaft(shape, 3.0, shape == ShaftShape::Circular ? 3.0 : 6.0, c.depth, c.top);
            g_OuterFrameCount = 0;
            for (const auto& [plate, ring, pitch, bottom] : c.rows) testing_support::AddFrame(plate, ring, pitch, bottom);
            for (CSize size : {CSize(0, 0), CSize(1000, 820)}) {
                CScaleFigureDlg dlg;
                OnDialog(CScaleFigureDlg::IDD, [&](CDialog* d) {
                    if (size.cx > 0) d->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
                    AfxPumpMessages();
                    CRecordingDC dc;
                    ASSERT_TRUE(dc.Create());
                    static_cast<CScaleFigureDlg*>(d)->DrawFigure(&dc);
                    const figure_testing::TextMeasure measure = [&dc](const LOGFONT& font, const CString& text) {
                        return dc.Measure(font, text);
                    };
                    const auto faults = figure_testing::LabelConflictsBesideCrowdedSpans(dc.Drawing(), measure);
                    EXPECT_TRUE(faults.empty()) << "shape " << shape << " depth " << c.depth << " top " << c.top
                                                << " size " << size.cx << ": " << faults.size()
                                                << " faults, first: " << faults.front();
                    // The frame the figure is drawn in is its first rectangle.
                    const auto first = std::find_if(dc.Drawing().begin(), dc.Drawing().end(),
                                                    [](const RecordedDrawCall& r) { return r.op == AfxDrawCall::Rectangle; });
                    ASSERT_NE(dc.Drawing().end(), first);
                    const CRect frame(first->rect.left, first->rect.top, first->rect.right - 1, first->rect.bottom - 1);
                    const auto spans = figure_testing::SpanFaults(dc.Drawing(), frame, measure);
                    EXPECT_TRUE(spans.empty()) << "shape " << shape << " depth " << c.depth << " top " << c.top
                                               << " size " << size.cx << ": " << spans.size()
                                               << " faults, first: " << spans.front();
                    Click(Peer(d, IDOK));
                });
                dlg.DoModal();
            }
        }
    }
}
