// The dimension lines of a figure seen from one of them, a label's own: whether a point (the
// middle of a place the label may take) stands as near another of them as its own, so that the
// label would read as that span's. A label tries some hundred places while the figure's
// dimension lines stay as they are: the lines other than its own are gathered once, each with
// its box, and most are told apart from a point by the box alone.
#pragma once

#include <vector>

#include "figures/DrawnLines.h"
#include "framework/ui/WinTypes.h"

class CDimensionLinesAbout {
public:
    // The lines of a figure, about its line from-to (the same line given either way round is
    // that one).
    CDimensionLinesAbout(const std::vector<CDrawnLines::Segment>& lines, POINT from, POINT to);

    // TRUE when a line other than the own one stands as near the point as that one or nearer,
    // or, off that one's straight, farther by no more than share of that one's distance.
    // onItsStraight: only the lines on that one's straight (the spans next to it in its chain).
    bool NearerAnother(double x, double y, double share, bool onItsStraight = false) const;

    // Whether a line other than the own one, parallel to it off its straight, ends level with
    // the own one's end `end` and runs on from there at least as far as `past` beyond it: a label
    // on a leader continuing the own line past that end stands beside that line, its leader
    // ending where that span ends too.
    bool AnotherEndsThereAndGoesOn(POINT end, POINT past) const;

private:
    struct Other {
        double left = 0, top = 0, right = 0, bottom = 0;  // its box
        double apart = 0;                                 // its box's distance from the own line's
        CPoint from, to;
        bool inLine = false;  // on the own line's straight
    };
    CPoint m_from, m_to;
    std::vector<Other> m_others;
};
