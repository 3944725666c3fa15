// bench_grid: the largest table a page shows, the steel-section catalogue (19 x 103 with two
// merged header rows): the median time of a full repaint (goal 2 ms), and of one key of a
// keyboard walk over every cell, each key with the repaint it causes (goal 0.5 ms), and the 99th
// percentile of those keys, which must stay under a frame (16 ms). The walk is made several times
// from the same start: its 99th percentile is reported as the median over the walks, so that it
// is a median like every BENCH figure and one disturbed walk does not decide it.
// It runs on the headless backend (what the grid itself costs, drawing recorded), and with --qt
// on the Qt backend offscreen (drawing with real fonts into the window's picture).
// With --qt --grab <folder> it saves the page as drawn and as the window system shows it, after
// the full repaints (grid.png, grid-screen.png) and after the walk (walked.png, walked-screen.png):
// a change to the drawing path must leave them the same to the pixel.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "framework/headless/HeadlessBackend.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/Dialog.h"
#include "ui/SteelSectionGrid.h"

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The value below which the given share of the times lie.
double Percentile(std::vector<double> v, double share)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = (size_t)(share * (double)(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void FillCatalogue(CInputGrid& grid)
{
    const int cols = grid.GetColCount(), rows = grid.GetRowCount();
    grid.SetRowHeight(0, grid.m_nFontHeight + 8);
    grid.SetRowHeight(1, 2 * grid.m_nFontHeight + 8);
    for (int c = 0; c < cols; ++c) grid.SetColWidth(c, c == 1 ? 130 : 64);
    // "No" and "名称" over both header rows; groups of columns under one header.
    grid.MergeCells(0, 0, 0, 1);
    grid.MergeCells(1, 0, 1, 1);
    grid.MergeCells(2, 0, 5, 0);
    grid.MergeCells(6, 0, 10, 0);
    grid.MergeCells(11, 0, 14, 0);
    grid.MergeCells(15, 0, 18, 0);
    const char* groups[] = {"寸法(mm)", "断面性能", "継手板", "継手用ﾎﾞﾙﾄ"};
    const int groupCols[] = {2, 6, 11, 15};
    for (int i = 0; i < 4; ++i) grid.SetCellText(groupCols[i], 0, groups[i]);
    const char* heads[] = {"No", "名称", "H", "B", "t_1", "t_2", "断面積\nＡ(cm^2)", "Ｚ\n(cm^3)", "Ｉ\n(cm^4)",
                           "ｉ_x\n(cm)", "ｉ_y\n(cm)", "幅", "厚", "孔径", "長さ", "本数", "有効断面積", "径", "長"};
    for (int c = 0; c < cols; ++c) {
        grid.SetCellText(c, c < 2 ? 0 : 1, heads[c]);
        grid.SetCellAlign(c, c < 2 ? 0 : 1, GridAlign::Center);
    }
    for (int r = 2; r < rows; ++r) {
        CString text;
        text.Format("%d", r - 1);
        grid.SetCellText(0, r, text);
        text.Format("H-%d", 100 + 25 * (r % 20));
        grid.SetCellFormat(1, r, "20s");
        grid.SetCellText(1, r, text);
        for (int c = 2; c < cols; ++c) {
            grid.SetCellFormat(c, r, "+8.3f");
            grid.SetCellAlign(c, r, GridAlign::Right);
            grid.SetCellValue(c, r, (r * 7 + c * 13) % 1000 / 10.0);
        }
    }
}

// The page as its widgets paint it, and as the window system shows it (what the last repaints
// left on screen).
void Grab(const char* folder, CWnd& page, const char* name)
{
    if (!folder) return;
    QApplication::processEvents();
    CString path;
    path.Format("%s/%s.png", folder, name);
    AfxQtGrabWindow(&page, path);
    QWidget* top = AfxQtWidget(&page)->window();
    QPixmap shown = top->screen()->grabWindow(top->winId());
    path.Format("%s/%s-screen.png", folder, name);
    shown.save(QString::fromLocal8Bit((const char*)path), "PNG");
}

}  // namespace

int main(int argc, char** argv)
{
    BOOL qt = argc > 1 && std::strcmp(argv[1], "--qt") == 0;
    const char* grabFolder = qt && argc > 3 && std::strcmp(argv[2], "--grab") == 0 ? argv[3] : nullptr;
    CHeadlessBackend* headless = nullptr;
    if (qt) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int qtArgc = 1;
        AfxQtInitialize(qtArgc, argv);
    } else {
        headless = &CHeadlessBackend::Install();
    }
    auto settle = [qt] {
        AfxPumpMessages();
        AfxPaintInvalidWindows();
        if (qt) QApplication::processEvents();
    };
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
    CWnd page;
    page.CreateEx(0, "BenchPage", "", WS_POPUP | WS_VISIBLE, 0, 0, 960, 600, nullptr, nullptr);
    page.SetFont(&font);
    CSteelSectionGrid grid;
    grid.CreateGrid(CRect(8, 8, 948, 560), &page, 1038, 19, 103, 1, 2);
    FillCatalogue(grid);
    grid.ShowWindow(SW_SHOW);
    grid.SetFocus();
    settle();

    std::vector<double> repaint;
    for (int i = 0; i < 60; ++i) {
        if (headless) headless->ClearDrawing();
        auto start = std::chrono::steady_clock::now();
        grid.Invalidate();
        grid.UpdateWindow();
        if (qt) QApplication::processEvents();
        repaint.push_back(Since(start));
    }
    Grab(grabFolder, page, "grid");

    // Down the first column, up the next and so on: every cell is the current cell once.
    std::vector<double> keys, walkP99, times;
    auto press = [&](UINT vk) {
        if (headless) headless->ClearDrawing();
        auto start = std::chrono::steady_clock::now();
        AfxPressKey(vk);
        settle();
        times.push_back(Since(start));
    };
    const int kWalks = 5;
    const int lastCol = grid.GetColCount() - 1;
    const int endRow = lastCol % 2 ? grid.GetRowCount() - 1 : grid.GetFixedRowCount();
    int visited = 0, col = 0, row = 0;
    BOOL walksEnded = TRUE;
    for (int w = 0; w < kWalks; ++w) {
        times.clear();
        if (w > 0) {
            // Back to the start: the first scrolling cell, scrolled to the top left (not timed).
            grid.SendMessage(WM_HSCROLL, SB_TOP);
            grid.SendMessage(WM_VSCROLL, SB_TOP);
            grid.SetCurrentCell(grid.GetFixedColCount(), grid.GetFixedRowCount());
            settle();
        }
        visited = 1;
        for (int c = 1; c < grid.GetColCount(); ++c) {
            for (int r = grid.GetFixedRowCount() + 1; r < grid.GetRowCount(); ++r, ++visited)
                press(c % 2 ? VK_DOWN : VK_UP);
            if (c + 1 == grid.GetColCount()) break;
            press(VK_END);  // the caret to the end of the text, so that Right leaves the cell
            press(VK_RIGHT);
            ++visited;
        }
        // The walk ends on the last column, at its bottom or top as the snake goes.
        grid.GetCurrentCell(&col, &row);
        walksEnded = walksEnded && col == lastCol && row == endRow;
        if (w == 0) Grab(grabFolder, page, "walked");
        walkP99.push_back(Percentile(times, 0.99));
        keys.insert(keys.end(), times.begin(), times.end());
    }
    std::printf("%s backend, grid 19 x 103: %d cells visited by %zu keys a walk, %d walks, the last ended on (%d, %d), "
                "%d scroll bar state\n",
                qt ? "Qt offscreen" : "headless", visited, keys.size() / kWalks, kWalks, col, row, grid.m_nScrollBars);
    std::printf("full repaint: median %.3f ms of %zu; key with its repaint: median %.3f ms of all walks' keys, worst "
                "%.3f ms;\n99th percentile of a walk's keys, median of %d walks: %.3f ms (walks:",
                Median(repaint), repaint.size(), Median(keys), *std::max_element(keys.begin(), keys.end()), kWalks,
                Median(walkP99));
    for (double p : walkP99) std::printf(" %.3f", p);
    std::printf(")\n");
    const char* suffix = qt ? "_qt" : "";
    std::printf("BENCH grid_full_repaint%s median_ms=%.3f goal_ms=2\n", suffix, Median(repaint));
    std::printf("BENCH grid_key_walk%s median_ms=%.3f goal_ms=0.5\n", suffix, Median(keys));
    std::printf("BENCH grid_key_walk_p99%s median_ms=%.3f goal_ms=16\n", suffix, Median(walkP99));
    return walksEnded ? 0 : 1;
}
