// The figure pane at the sizes a user meets, judged on what the screen paints: every main
// window from the first (640 x 480) to a maximised 1920 x 1080, or a random sample of them, and
// the panes named by reports. Shared by the test that keeps a sample and by sweep_figure_labels,
// the program that walks them all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/WinTypes.h"
#include "tests/figures/PaneOfWindow.h"
#include "tests/figures/PaintedTexts.h"
#include "tests/figures/SideViewTellsJudge.h"

namespace figure_testing {

// The panes named by reports and first windows: 476 x 410, 636 x 512, 800 x 600, and the panes of
// windows 640 x 480, the window as the program opens (640 x 498: the frame's 480 below the menu
// bar), 800 x 577, 964 x 665 and maximised on a 1920 x 1080 screen (1920 x 1061) and on a
// 1920 x 1200 one (1920 x 1181), taller than any window the sweep draws.
std::vector<CRect> NamedPanes();
// The first window's height, and the least the window manager lets the main frame shrink to
// (openbox; the frame has no least size of its own): 640 x 300.
const int kFirstWindowHeight = 480, kLeastWindowHeight = 300;
// The panes of every window from 640 x leastHeight to 1920 x 1080 in steps of step units each
// way.
std::vector<CRect> PanesOfEveryWindow(int step, int leastHeight = kFirstWindowHeight);
// The panes of count windows drawn at random (seeded) in the same range.
std::vector<CRect> PanesOfRandomWindows(int count, unsigned seed, int leastHeight = kFirstWindowHeight);
// The largest window the large sweep draws: maximised on a 3840 x 2160 screen, or turned upright.
const int kLargestWindowSide = 3840, kLargestWindowOtherSide = 2160;
// The panes of count windows drawn at random (seeded, from a generator of their own) among those
// beyond 1920 x 1080 either way that a larger or upright screen gives, up to 3840 x 2160 and
// 2160 x 3840: maximised windows on 1920 x 1200, 2560 x 1440, 3440 x 1440 screens, upright ones
// 1080 x 1920 and 1200 x 1920, and any window between.
std::vector<CRect> PanesOfLargeWindows(int count, unsigned seed, int leastHeight = kFirstWindowHeight);

// The fixtures the sweep draws: the handed project with seven short sections of the side view,
// the batch's sample projects, and the shafts of every parts-th case of the label grid, each
// shaft once (the grid sets one for each of its own panes). Sets the model for each in turn and hands its name;
// false when the project could not be read (nothing is handed then).
bool ForEachSweepFixture(const std::function<void(const std::string&)>& check, int gridParts);

// The faults of the pane as painted, one line each: texts end to end too close or on one another,
// leaders and lines through labels, faces across them (DimensionLabelFaults), a label that does not
// read as its own span's or is cut by the pane's edge (SpanFaults), ink outside the box the
// figure placed the text in (the placer's box must hold what the screen shows), and what the
// judge apart from the placer finds (CPaintedPaneJudge: texts too close as painted by its own
// measure, cut by the pane).
// With faces, the judge apart from the placer holds the texts off the shaft's faces as well
// (CPaintedPaneJudge::Faces).
// With tells, the side view's labels judged on what they tell as well (CSideViewTellsJudge: every
// label there from the first window's pane up, each reading as its own span, its leader to be
// followed by eye as far as leaders asks), each such line starting with the kind of its fault.
std::vector<std::string> PaintedPaneFaults(CPaintedTexts& painted, const CRect& pane, bool faces = false,
                                           bool tells = false,
                                           CSideViewTellsJudge::Leaders leaders = CSideViewTellsJudge::Leaders::Judged);

// What the side view of the pane as painted tells wrong (CSideViewTellsJudge), one line each.
std::vector<std::string> SideViewTellsFaults(CPaintedTexts& painted, const CRect& pane,
                                             CSideViewTellsJudge::Leaders leaders = CSideViewTellsJudge::Leaders::Judged);

}  // namespace figure_testing
