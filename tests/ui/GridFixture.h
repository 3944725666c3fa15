// A grid on a plain parent window with a 12-pixel font (rows of 16 pixels), for the tests of
// the cell model, the layout and the painting.
#pragma once

#include <memory>

#include "framework/headless/HeadlessTest.h"
#include "framework/ui/DC.h"
#include "ui/InputGrid.h"

class GridFixture : public CHeadlessTest {
protected:
    static constexpr UINT kGridId = 1038;  // the id the pages give their grid

    void SetUp() override
    {
        CHeadlessTest::SetUp();
        m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
        m_parent.CreateEx(0, "GridTestParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, nullptr, nullptr);
        m_parent.SetFont(&m_font);
        m_grid = std::make_unique<CInputGrid>();
    }
    void TearDown() override
    {
        m_grid.reset();
        m_parent.DestroyWindow();
        CHeadlessTest::TearDown();
    }
    // A visible grid of the given outer size.
    void Make(int cols, int rows, int fixedCols, int fixedRows, int width = 640, int height = 400)
    {
        ASSERT_TRUE(m_grid->CreateGrid(CRect(10, 10, 10 + width, 10 + height), &m_parent, kGridId, cols, rows, fixedCols,
                                      fixedRows));
        m_grid->ShowWindow(SW_SHOW);
    }
    // Paints the grid afresh and returns what it drew.
    std::vector<RecordedDrawCall> PaintAll()
    {
        UI().ClearDrawing();
        m_grid->Invalidate();
        m_grid->UpdateWindow();
        return UI().DrawingOf(m_grid.get());
    }
    CString Text(int col, int row)
    {
        CString s;
        m_grid->GetCellText(col, row, s);
        return s;
    }
    CString Stored(int col, int row) const { return m_grid->m_pTexts[(size_t)(col * m_grid->GetRowCount() + row)]; }

    CFont m_font;
    CWnd m_parent;
    std::unique_ptr<CInputGrid> m_grid;
};
