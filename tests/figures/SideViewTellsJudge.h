// A judge of what the side view tells its reader, apart from the label placer: it reads the
// texts and lines drawn in the pane and the project model's sections, never what the placer
// kept of its own work. From the model and the drawn outline (the ground line, the shaft's top,
// its bottom line, the plan's width) it works out the spans the side view names, each end where
// the reader sees it, on the extension line drawn there:
//
//   - every plate band (consecutive sections of one plate merged) with its length ("%5.0lf" of
//     millimetres, trimmed) and its plate thickness ("t = %3.1lfmm");
//   - the span from the ground to the shaft's top where the top is off the ground;
//   - the total depth, unless one plate runs from a shaft's top at the ground to the bottom;
//   - the distances between the supports of a shaft with vertical beams, each support on the
//     extension line drawn for it: one line each, read off in the supports' order (two lines
//     on a row are two supports closer than a row; the ground line is no support's).
//
// A run of bands of one length may be named once, "600 @ 7 = 4200", with every boundary inside
// it marked by a horizontal line off the shaft; "600 @ 7" alone reads as a pitch and is a fault.
//
// Each drawn label must read as its own span: with no leader its ink's extent along the depth
// lies within its span (kSlack units either way) and never past the shaft's top or bottom; on
// a leader, the leader's far end lies within its span; and in either case no other span of its
// kind lies as near as its own. A span thinner than two rows shares its rows with its
// neighbours: there a leader ending on the row its middle depth rounds to reads as its own, and
// texts on leaders one above the other (a column) must follow their spans' order, as in every
// column; a text beside such a span, on no leader, reads as its neighbour's as well. At every
// pane from the first window's up (kLeastFullPaneWidth x kLeastFullPaneHeight) every label must
// be there; below it one may be missing, but one that is there must still read as its own.
//
// A text standing above the side view's title (in a column of callouts beside the plan) is the
// side view's where it stands on a leader ending in the side view, and reads as its span as any
// led label does, provided its leader crosses neither the shaft nor a text; one on no such leader
// is the plan's, whatever its text.
//
// A reader follows each leader by eye: apart from its last kLeaderEnd units, where it enters its
// span and may have to pass as near the leader of a neighbour span thinner than a text, no other
// leader comes within kLeaderGap of it, and no two leaders touch. Two leaders of one span (its
// length and its thickness) may join: either leads to it. Nor does a leader run along a line the
// side view draws (an extension or dimension line, a face of the shaft, a section line) nearer
// than kLeaderGap over more than kLineRun units: the two read as one double line and a reader
// cannot tell which is the leader. A leader crossing a line, or meeting it, turned from it by
// more than kAlongSlope passes however near, and so do the last kLeaderEnd units of a leader
// along the line it ends on (its far end nearer the line than kLeaderGap: where it meets it).
#pragma once

#include <string>
#include <vector>

#include "framework/headless/HeadlessBackend.h"
#include "tests/figures/LabelClearance.h"

namespace figure_testing {

class CSideViewTellsJudge {
public:
    // How far a label's extent may reach past its span's ends.
    static constexpr int kSlack = 2;
    // Leaders nearer than this run together on the screen: two blank rows of pixels between
    // two level runs keep them apart, one does not.
    static constexpr int kLeaderGap = 3;
    // How much of a leader's far end may pass as near another leader as its span lies.
    static constexpr int kLeaderEnd = 12;
    // How far a leader may run along a drawn line nearer than kLeaderGap: a tick's or an
    // arrowhead's length, well under a digit's width; over a digit's width or more the two lines
    // read as one.
    static constexpr int kLineRun = 6;
    // How far a leader's piece may turn from a line (rise over run) and still run along it: at
    // 1 in 4 it stays within kLeaderGap of the line for no more than 2 * kLeaderGap * 4 = 24
    // units, where two lines on the screen look to part; a steeper knee crosses the line.
    static constexpr double kAlongSlope = 0.25;
    // The pane of the program's first window (640 x 480): from it up, every label is there.
    static constexpr int kLeastFullPaneWidth = 476, kLeastFullPaneHeight = 415;
    static bool EveryLabelRequiredAt(const CRect& pane)
    {
        return pane.Width() >= kLeastFullPaneWidth && pane.Height() >= kLeastFullPaneHeight;
    }

    enum class Kind {
        Missing,       // a label the side view carries is not there
        Misread,       // a label there reads as another span, or past the shaft's top or bottom
        ShortRunForm,  // a run's label without its total, or a total that is not the run's
        RunUnmarked,   // a boundary inside a run named once has no line
        Unknown,       // a label that names no span of the side view
        LeaderHardToFollow,  // another leader runs too near it, or touches it
        OutOfOrder,          // a text of a column above one whose span lies above its own
    };
    static const char* NameOf(Kind kind);

    struct Fault {
        Kind kind;
        std::string label;  // the kind of label: "length", "thickness", "run", "total depth"...
        std::string text;   // the label, its expected span, what is wrong
    };

    // A span the side view names: its label's text and where it lies along the depth.
    struct Span {
        std::string what;  // "band 3's length", "the total depth"...
        CString text;      // the label, trimmed
        int from = 0, to = 0;
        int family = 0;    // spans of one family partition the depth: a label of one may not read as another
        std::vector<int> bands;  // the plate bands a length names (1-based)
        std::string kind;        // of its label: "length", "thickness", "total depth"...
        double upper = 0, lower = 0;  // its ends' depths below the ground (m)
        int row = 0;                  // the row its middle depth rounds to, from..to
        // The row it rounds to at another scale the drawn outline allows, where that scale moves
        // its middle over a row's half (row where none does): a thin support distance's middle
        // a hair from a half reads as either row.
        int rowToo = 0;
    };

    // Leaders NotJudged: a sweep over panes whose placer is known to bunch its leaders still
    // judging every label there and reading as its own. BesideLinesNotJudged: leaders judged
    // against each other but not against the lines they run beside.
    enum class Leaders { Judged, BesideLinesNotJudged, NotJudged };
    explicit CSideViewTellsJudge(const TextReading& read, Leaders leaders = Leaders::Judged)
        : m_read(read), m_leaders(leaders)
    {
    }

    // The spans of the side view of the model as drawn in these calls; empty without an outline.
    // Each end lies where the figure drew its extension line, or where none is drawn, where the
    // scale the outline was drawn at puts it.
    static std::vector<Span> SpansOf(const std::vector<RecordedDrawCall>& calls, const CRect& pane);

    std::vector<Fault> Faults(const std::vector<RecordedDrawCall>& calls, const CRect& pane) const;
    // The faults as lines, each starting with its kind's name and its label's kind.
    std::vector<std::string> FaultLines(const std::vector<RecordedDrawCall>& calls, const CRect& pane) const;

private:
    TextReading m_read;
    Leaders m_leaders;
};

}  // namespace figure_testing
