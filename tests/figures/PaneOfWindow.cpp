/*
 * Derives the figure pane from a main window's size by subtracting fixed width and height
 * allowances.
 */
#include "tests/figures/PaneOfWindow.h"

namespace figure_testing {

namespace {

const int kTreeWidth = 164, kBarsHeight = 65;

}  // namespace

CRect PaneOfWindow(int width, int height) { return CRect(0, 0, width - kTreeWidth, height - kBarsHeight); }

}  // namespace figure_testing
