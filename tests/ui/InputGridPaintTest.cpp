// What the grid draws, on the recording device context: header markup, selection colours,
// drop buttons, merged headers scrolled half out of view, and the result grid's red marks.
#include <algorithm>

#include "tests/ui/GridFixture.h"
#include "ui/ResultGrid.h"

namespace {

using InputGridPaintTest = GridFixture;

std::vector<RecordedDrawCall> TextsOf(const std::vector<RecordedDrawCall>& calls, const CString& text)
{
    std::vector<RecordedDrawCall> out;
    for (const auto& c : calls)
        if (c.op == AfxDrawCall::Text && c.text == text) out.push_back(c);
    return out;
}

// The colour of the fill under a point (the last fill that covers it).
COLORREF FillAt(const std::vector<RecordedDrawCall>& calls, CPoint p)
{
    COLORREF colour = 0xFFFFFFFF;
    for (const auto& c : calls)
        if (c.op == AfxDrawCall::FillRect && c.rect.PtInRect(p)) colour = c.brush.color;
    return colour;
}

TEST_F(InputGridPaintTest, HeaderMarkupRaisesAndLowersOneCharacter)
{
    Make(5, 12, 1, 2);
    m_grid->SetRowHeight(0, 2 * 12 + 8);
    m_grid->SetCellText(2, 0, "断面積\nＡ(cm^2)");
    m_grid->SetCellAlign(2, 0, GridAlign::Center);
    m_grid->SetCellText(3, 0, "ｉ_x(cm)");
    auto calls = PaintAll();
    // Two lines centred in the 32-pixel header: tops at 4 and 16.
    auto first = TextsOf(calls, "断面積");
    ASSERT_EQ(1u, first.size());
    EXPECT_EQ(4, first[0].points[0].y);
    EXPECT_EQ(-12, first[0].font.lfHeight);
    auto plain = TextsOf(calls, "Ａ(cm");
    auto raised = TextsOf(calls, "2");
    auto after = TextsOf(calls, ")");
    ASSERT_EQ(1u, plain.size());
    ASSERT_EQ(1u, raised.size());
    ASSERT_EQ(1u, after.size());
    EXPECT_EQ(16, plain[0].points[0].y);
    EXPECT_EQ(16, raised[0].points[0].y);  // top at the line's top
    EXPECT_EQ(-9, raised[0].font.lfHeight);
    EXPECT_EQ(plain[0].points[0].x + 5 * 6, raised[0].points[0].x);   // after 5 bytes of the grid font
    EXPECT_EQ(raised[0].points[0].x + 4, after[0].points[0].x);       // one byte of the small font
    // Centred: the line is 5 x 6 + 4 + 6 = 40 wide in a 120-pixel cell beginning at x 242.
    EXPECT_EQ(242 + (120 - 40) / 2, plain[0].points[0].x);
    auto lowered = TextsOf(calls, "x");
    ASSERT_EQ(1u, lowered.size());
    EXPECT_EQ(-9, lowered[0].font.lfHeight);
    // Its baseline on the grid font's: 12 - 2 (descent) - 8 (small ascent) below the line's top.
    auto line = TextsOf(calls, "ｉ");
    ASSERT_EQ(1u, line.size());
    EXPECT_EQ(line[0].points[0].y + 12 - 2 - 8, lowered[0].points[0].y);
    EXPECT_TRUE(TextsOf(calls, "^").empty());
}

TEST_F(InputGridPaintTest, SelectionColoursAndTheFocusedCurrentCell)
{
    Make(5, 12, 1, 2);
    int list = m_grid->AddList("a\nb", 100);
    m_grid->SetCellType(3, 2, GridCellType::List, list);
    for (int c = 1; c <= 3; ++c)
        for (int r = 2; r <= 3; ++r) m_grid->SetCellText(c, r, "v");
    RECT sel{1, 2, 3, 3};
    m_grid->SetSelection(&sel);
    m_grid->SetFocus();
    auto calls = PaintAll();
    CRect cell;
    ASSERT_TRUE(m_grid->GetCellRect(2, 3, &cell));
    EXPECT_EQ(m_grid->m_clr[7], FillAt(calls, cell.CenterPoint()));
    // The focused current edit cell shows its editor, not the selection colours.
    ASSERT_TRUE(m_grid->GetCellRect(1, 2, &cell));
    EXPECT_EQ(m_grid->m_clr[2], FillAt(calls, CPoint(cell.left + 1, cell.top + 1)));
    for (const auto& t : TextsOf(calls, "v")) {
        BOOL current = t.rect.PtInRect(cell.CenterPoint());
        EXPECT_EQ(current ? m_grid->m_clr[5] : m_grid->m_clr[8], t.textColor);
    }
    // A focused current list cell is highlighted while its list is closed, and framed.
    m_grid->SetCurrentCell(3, 2);
    calls = PaintAll();
    ASSERT_TRUE(m_grid->GetCellRect(3, 2, &cell));
    EXPECT_EQ(m_grid->m_clr[7], FillAt(calls, CPoint(cell.left + 1, cell.top + 1)));
    auto focus = std::find_if(calls.begin(), calls.end(), [](const RecordedDrawCall& c) { return c.op == AfxDrawCall::FocusRect; });
    ASSERT_NE(calls.end(), focus);
    EXPECT_EQ(CRect(cell.left, cell.top, cell.right - m_grid->m_nDropButtonWidth, cell.bottom), focus->rect);
}

TEST_F(InputGridPaintTest, DropButtonIsRaisedAndPressedWithItsArrowShifted)
{
    Make(5, 12, 1, 2);
    int list = m_grid->AddList("\n0.5\n1.0", 100);
    m_grid->SetCellType(2, 2, GridCellType::ListEdit, list);
    auto calls = PaintAll();
    CRect cell;
    ASSERT_TRUE(m_grid->GetCellRect(2, 2, &cell));
    CRect button(cell.right - 16, cell.top, cell.right, cell.bottom);
    auto edge = std::find_if(calls.begin(), calls.end(), [&](const RecordedDrawCall& c) {
        return c.op == AfxDrawCall::Edge && c.rect == button;
    });
    ASSERT_NE(calls.end(), edge);
    auto arrow = [&](const std::vector<RecordedDrawCall>& all) {
        std::vector<RecordedDrawCall> lines;
        for (const auto& c : all)
            if (c.op == AfxDrawCall::Line && button.PtInRect(c.points[0])) lines.push_back(c);
        return lines;
    };
    auto raised = arrow(calls);
    ASSERT_EQ(5u, raised.size());
    int midX = (button.left + button.right) / 2, midY = (button.top + button.bottom) / 2;
    EXPECT_EQ(CPoint(midX - 5, midY - 3), raised[0].points[0]);
    EXPECT_EQ(CPoint(midX + 4, midY - 3), raised[0].points[1]);  // 9 pixels, the end excluded
    EXPECT_EQ(CPoint(midX - 1, midY + 1), raised[4].points[0]);
    // Pressing the button shows it flat with the arrow one pixel lower and to the right.
    m_grid->SetCurrentCell(2, 2);
    m_grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.left + 4, button.top + 4));
    ASSERT_EQ(GridDropState::ButtonDown, m_grid->GetDropState());
    calls = PaintAll();
    auto pressed = arrow(calls);
    ASSERT_EQ(5u, pressed.size());
    EXPECT_EQ(CPoint(midX - 4, midY - 2), pressed[0].points[0]);
    EXPECT_NE(calls.end(), std::find_if(calls.begin(), calls.end(), [&](const RecordedDrawCall& c) {
                  return c.op == AfxDrawCall::Rectangle && c.rect == button;
              }));
    m_grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(button.left + 4, button.top + 4));
    m_grid->CloseDropList();
}

TEST_F(InputGridPaintTest, MergedHeaderScrolledHalfOutStillShowsItsText)
{
    Make(8, 12, 1, 1, 400, 300);
    m_grid->MergeCells(2, 0, 4, 0);
    m_grid->SetCellText(2, 0, "補強リング");
    m_grid->SetCellAlign(2, 0, GridAlign::Center);
    m_grid->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), 0);
    ASSERT_EQ(3, m_grid->m_nFirstCol);
    auto calls = PaintAll();
    auto texts = TextsOf(calls, "補強リング");
    ASSERT_FALSE(texts.empty());
    for (const auto& t : texts) {
        EXPECT_GE(t.rect.left, m_grid->m_nOriginX);  // clipped: never over the fixed column
        // Centred in the whole block, which begins one column left of the scrolling area.
        EXPECT_EQ(m_grid->m_nOriginX - 121 + (362 - 60) / 2, t.points[0].x);
    }
}

TEST_F(InputGridPaintTest, ScrollingMovesThePixelsAndRepaintsOnlyTheNewColumn)
{
    Make(8, 12, 1, 1, 400, 300);
    PaintAll();
    UI().ClearDrawing();
    m_grid->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    ASSERT_EQ(2, m_grid->m_nFirstCol);
    auto scrolled = UI().DrawingOf(m_grid.get());
    ASSERT_EQ(1u, scrolled.size());
    EXPECT_EQ(AfxDrawCall::Scroll, scrolled[0].op);
    EXPECT_EQ(CPoint(-121, 0), scrolled[0].points[0]);
    EXPECT_EQ(m_grid->m_nOriginX, scrolled[0].rect.left);  // the fixed column stays
    EXPECT_EQ(1, scrolled[0].rect.top);                    // the header band moves along, below the border
    CRect invalid = m_grid->m_hWnd->invalid;
    EXPECT_GT(invalid.left, m_grid->m_nOriginX + 121);
}

TEST_F(InputGridPaintTest, ScrollingLeavesTheWindowsOwnBorderWhereItIs)
{
    // The grid paints its border inside its client area; where no scroll bar covers an edge,
    // moving the cells must not carry the border along. With no fixed column or row, the left
    // and top edges lie in the scrolling area too.
    struct Case {
        int rows, fixedCols, fixedRows;
        BOOL vertical;
    } cases[] = {
        {3, 1, 1, FALSE},   // a horizontal bar only: the right edge is the border
        {3, 0, 1, FALSE},   // and the left one
        {40, 1, 1, TRUE},   // the vertical bar covers the right edge, the bottom edge is the border
        {40, 1, 0, TRUE},   // and the top one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        m_grid = std::make_unique<CInputGrid>();
        Make(c.vertical ? 3 : 20, c.rows, c.fixedCols, c.fixedRows, 400, 300);
        ASSERT_EQ(c.vertical ? 1 : 0, m_grid->m_nScrollBars);
        PaintAll();
        UI().ClearDrawing();
        m_grid->SendMessage(c.vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
        auto scrolled = UI().DrawingOf(m_grid.get());
        ASSERT_EQ(1u, scrolled.size());
        ASSERT_EQ(AfxDrawCall::Scroll, scrolled[0].op);
        CRect client, inside;
        m_grid->GetClientRect(&client);
        inside = client;
        inside.DeflateRect(1, 1);
        CRect moved = scrolled[0].rect, within;
        within.IntersectRect(&moved, &inside);
        EXPECT_EQ(within, moved) << "moved (" << moved.left << ", " << moved.top << ", " << moved.right << ", "
                                 << moved.bottom << ")";
        if (c.vertical) EXPECT_EQ(client.bottom - 1, moved.bottom);
        else EXPECT_EQ(client.right - 1, moved.right);
    }
}

class ResultGridPaintTest : public GridFixture {};

TEST_F(ResultGridPaintTest, MarkedValuesAreRedAndNoFocusFrameIsDrawn)
{
    m_grid = std::make_unique<CResultGrid>();
    Make(4, 6, 1, 1);
    EXPECT_EQ(0u, m_grid->GetStyle() & WS_TABSTOP);
    for (int c = 1; c < 4; ++c)
        for (int r = 1; r < 6; ++r) {
            m_grid->SetCellType(c, r, GridCellType::Skip, 0);
            m_grid->SetCellText(c, r, c == 2 ? "NG" : "OK");
        }
    m_grid->SetCellMark(2, 1, 1);
    m_grid->SetCellMark(2, 3, 1);
    RECT sel{1, 1, 3, 2};
    m_grid->SetSelection(&sel);
    m_grid->SetFocus();
    auto calls = PaintAll();
    CRect marked1, marked3, selected;
    ASSERT_TRUE(m_grid->GetCellRect(2, 1, &marked1));
    ASSERT_TRUE(m_grid->GetCellRect(2, 3, &marked3));
    ASSERT_TRUE(m_grid->GetCellRect(2, 2, &selected));
    int red = 0, inSelection = 0;
    for (const auto& t : TextsOf(calls, "NG")) {
        if (t.rect.PtInRect(marked1.CenterPoint()) || t.rect.PtInRect(marked3.CenterPoint())) {
            EXPECT_EQ(RGB(255, 0, 0), t.textColor);  // selected (row 1) or not (row 3)
            ++red;
        }
        if (t.rect.PtInRect(selected.CenterPoint())) {
            EXPECT_EQ(m_grid->m_clr[8], t.textColor);
            ++inSelection;
        }
    }
    EXPECT_EQ(2, red);
    EXPECT_EQ(1, inSelection);
    EXPECT_EQ(calls.end(), std::find_if(calls.begin(), calls.end(), [](const RecordedDrawCall& c) {
                  return c.op == AfxDrawCall::FocusRect;
              }));
}

}  // namespace
