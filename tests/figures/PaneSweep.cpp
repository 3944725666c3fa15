/*
 * Supplies the pane sizes a sweep judges and the fixtures it judges them on, and turns one drawn
 * pane into fault lines. Pane lists come from fixed sizes, an inclusive grid or seeded draws, each
 * passed through PaneOfWindow. The fault functions draw the pane into a CRecordingDC and hand its
 * recorded calls to each judge in turn.
 */
#include "tests/figures/PaneSweep.h"

#include <random>
#include <set>

#include "document/ZelkoDoc.h"
#include "figures/ScaleFigurePane.h"
#include "tests/figures/FigureTesting.h"
#include "tests/figures/LabelClearance.h"
#include "tests/figures/LabelGrid.h"
#include "tests/figures/PaintedPaneJudge.h"
#include "tests/figures/RecordingDC.h"
#include "tests/figures/SideViewTellsJudge.h"

namespace figure_testing {

namespace {

// Index 0 is the width, index 1 the height; the grid and the random sweep stay inside these
// bounds, and the large sweep keeps only windows past kMost.
const int kLeast[2] = {640, kFirstWindowHeight}, kMost[2] = {1920, 1080};

}  // namespace

std::vector<CRect> NamedPanes()
{
    return {CRect(0, 0, 476, 410), CRect(0, 0, 636, 512), CRect(0, 0, 800, 600),
            PaneOfWindow(640, 480), PaneOfWindow(640, 498), PaneOfWindow(800, 577), PaneOfWindow(964, 665),
            PaneOfWindow(1920, 1061), PaneOfWindow(1920, 1181)};
}

// Both ends are inclusive, but the top is reached only when step divides the range: step 100 gives
// widths 640 to 1840 and heights 480 to 1080, 13 x 7 = 91 panes. step must be positive or the
// loops never end.
std::vector<CRect> PanesOfEveryWindow(int step, int leastHeight)
{
    std::vector<CRect> panes;
    for (int w = kLeast[0]; w <= kMost[0]; w += step)
        for (int h = leastHeight; h <= kMost[1]; h += step) panes.push_back(PaneOfWindow(w, h));
    return panes;
}

std::vector<CRect> PanesOfRandomWindows(int count, unsigned seed, int leastHeight)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> width(kLeast[0], kMost[0]), height(leastHeight, kMost[1]);
    std::vector<CRect> panes;
    for (int i = 0; i < count; ++i) {
        // The width gets a statement of its own so it always takes the first number of each pair;
        // inside one call's arguments the order of the two draws would be unspecified.
        const int w = width(random);
        panes.push_back(PaneOfWindow(w, height(random)));
    }
    return panes;
}

std::vector<CRect> PanesOfLargeWindows(int count, unsigned seed, int leastHeight)
{
    // Drawn by hand from the engine's numbers, which are the same everywhere, apart from the
    // windows the other sweeps draw; a window inside their range is drawn again.
    std::mt19937 random(seed ^ 0x9e3779b9u);
    const auto between = [&random](int least, int most) { return least + (int)(random() % (unsigned)(most - least + 1)); };
    std::vector<CRect> panes;
    while ((int)panes.size() < count) {
        // One draw in four is upright, its long side being the height.
        const bool upright = random() % 4 == 0;
        const int w = between(kLeast[0], upright ? kLargestWindowOtherSide : kLargestWindowSide);
        const int h = between(leastHeight, upright ? kLargestWindowSide : kLargestWindowOtherSide);
        // Only windows wider than 1920 or taller than 1080 are kept: an upright 1500 x 1000 is
        // drawn again, while 1500 x 2000 is kept.
        if (w > kMost[0] || h > kMost[1]) panes.push_back(PaneOfWindow(w, h));
    }
    return panes;
}

bool ForEachSweepFixture(const std::function<void(const std::string&)>& check, int gridParts)
{
    CZelkoDoc doc;
    // The catalogue is loaded before any project opens; a failure at any file returns false at
    // once, so the files after it are not checked.
    if (!doc.LoadLinerPlateCatalogue() ||
        !doc.OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-side-view-short-sections.zkr"))
        return false;
    check("project-side-view-short-sections.zkr");
    // The projects the program's tests are built on, as a user opens them.
    for (const char* name : {"circular.zkr", "circular_inputs.zkr", "oval_beams.zkr", "oval_free.zkr",
                             "rectangular_beams.zkr", "rectangular_rings.zkr", "circular.zkq", "oval_beams.zkq",
                             "oval_free.zkq", "rectangular_beams.zkq", "rectangular_rings.zkq"}) {
        if (!doc.OnOpenDocument(CString(ZELKORA_SOURCE_DIR "/tests/batch/fixtures/") + name)) return false;
        check(name);
    }
    // The grid sets each shaft once for each of its own panes; the sweep draws its panes for
    // every shaft once.
    std::set<std::string> drawn;
    if (gridParts > 0)
        ForEachLabelGridCase(
            [&check, &drawn](const std::string& what, const CRect&) {
                // Cuts the pane part out of the case name, so cases differing only in pane share
                // one key: "A pane P top T" becomes "A top T". A name without " top " makes substr
                // throw.
                const std::string shaft = what.substr(0, what.find(" pane ")) + what.substr(what.find(" top "));
                if (drawn.insert(shaft).second) check(shaft);
            },
            0, gridParts);
    return true;
}

std::vector<std::string> SideViewTellsFaults(CPaintedTexts& painted, const CRect& pane,
                                             CSideViewTellsJudge::Leaders leaders)
{
    CRecordingDC dc;
    // Without a memory context the caller gets one fault line rather than an empty list that would
    // pass.
    if (!dc.Create()) return {"no memory context"};
    DrawScaleFigurePane(&dc, pane);
    return CSideViewTellsJudge(TextReading(painted), leaders).FaultLines(dc.Drawing(), pane);
}

std::vector<std::string> PaintedPaneFaults(CPaintedTexts& painted, const CRect& pane, bool faces, bool tells,
                                           CSideViewTellsJudge::Leaders leaders)
{
    CRecordingDC dc;
    if (!dc.Create()) return {"no memory context"};
    DrawScaleFigurePane(&dc, pane);
    const auto& calls = dc.Drawing();
    const TextReading read(painted);
    std::vector<std::string> faults = DimensionLabelFaults(calls, read);
    for (const std::string& f : SpanFaults(calls, pane, read)) faults.push_back(f);
    using Judge = CPaintedPaneJudge;
    for (const std::string& f : Judge(painted, faces ? Judge::Faces::Judged : Judge::Faces::NotJudged).Faults(calls, pane))
        faults.push_back(f);
    // The box the figure placed a text in is measured unturned by the backend, while read gives
    // the ink as painted.
    const TextReading placed = [&dc](const LOGFONT& font, const CString& text) { return dc.Measure(font, text); };
    for (const RecordedDrawCall& c : calls) {
        if (c.op != AfxDrawCall::Text || c.text.IsEmpty() || c.points.empty()) continue;
        const CRect ink = read(c).box, box = placed(c).box;
        // A text with no ink is not judged; otherwise ink past any side fails, as with ink right
        // 61 against a box right 60.
        if (!ink.IsRectEmpty() &&
            (ink.left < box.left || ink.top < box.top || ink.right > box.right || ink.bottom > box.bottom))
            faults.push_back("\"" + c.text.ToUtf8() + "\" inks outside the box it was placed in");
    }
    if (tells)
        for (const std::string& f : CSideViewTellsJudge(read, leaders).FaultLines(calls, pane))
            faults.push_back("side view " + f);
    return faults;
}

}  // namespace figure_testing
