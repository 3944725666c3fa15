// A column of callouts beside the side view: the labels of the liner plate that find no room
// beside their own span in the chains left of the wall (a short section's length or thickness,
// a run of equal sections' length, the span from the ground to the shaft's top), each written
// horizontally in the free room beside the figure and joined by a leader to a depth inside its
// own span: slanting from the text to a knee at that depth beside the figure, then level from
// the knee to the wall right of the shaft, or to its own dimension line left of it, so that
// where it passes the labels beside the shaft it does so at its own span's depth. The texts keep the order of their spans from the top down,
// each as near its span as the others let it, so that no two leaders cross; a text above the
// ground stays above it and one below stays below, so that no leader meets the ground line, and
// no text stands across the bottom line.
#pragma once

#include <algorithm>
#include <vector>

#include "figures/FigureDC.h"

// Where a column may stand. Right of the shaft its texts begin at x or farther right and end
// before limit; left of it they end at x or farther left and begin after limit. Its leaders
// bend at kneeX and end at wallX, or toLines at their own dimension lines.
// Texts above the ground stay below upperTop, those below it between lowerTop and
// lowerBottom, off the bottom line at bottomY.
struct SideCalloutRoom {
    bool left = false;
    bool toLines = false;
    int wallX = 0;
    int kneeX = 0;
    int x = 0;
    int limit = 0;
    int upperTop = 0;
    int groundY = 0;
    int lowerTop = 0;
    int bottomY = 0;
    int lowerBottom = 0;
};

class CSideCalloutColumn {
public:
    // The rooms the column may take, the one to take first first.
    explicit CSideCalloutColumn(std::vector<SideCalloutRoom> rooms) : m_rooms(std::move(rooms)) {}

    // Whether a label stands beside its span from y1 to y2 with a unit of white each side
    // between its ends: where it does not, it goes to a column.
    static bool FitsBeside(CFigureDC* dc, const CString& text, int y1, int y2);
    // A label for the span from depth lo to hi (device units, lo above hi) of the dimension
    // line at lineX; rightOnly: a dimension right of the shaft, whose leader ends on its line and
    // which a column left of the shaft cannot reach.
    void Add(CFigureDC* dc, const CString& text, int lo, int hi, int lineX, bool rightOnly = false);
    // How many labels were added; RemoveFrom(count) takes back those added after.
    size_t Count() const { return m_added.size(); }
    void RemoveFrom(size_t count)
    {
        m_added.resize(std::min(count, m_added.size()));
        m_callouts.clear();
        m_fitting.clear();
    }
    // Whether every label added stands in one of the rooms, apart and in order; none added:
    // true.
    bool Fits();
    void Clear() { RemoveFrom(0); }
    // Draws the texts and leaders in the room Fits found that leaves least wrong, the column
    // moved away from the shaft where something drawn since stands on one of its texts, and
    // each leader ending where it meets no text, in its span.
    void Draw(CFigureDC* dc) const;

private:
    struct Callout {
        CString text;
        CSize size;
        int lo = 0, hi = 0;  // the part of its span the leader may end in
        int target = 0;      // where in it the leader ends by preference
        int lineX = 0;       // its dimension line
        bool rightOnly = false;
        bool aboveGround = false;
    };
    // Puts the callouts in their order from the top down and spreads the leaders' ends.
    void Arrange();
    // The tops of the texts of one side of the ground, packed in order about their targets
    // within top..bottom, stepping over the bottom line; false when they do not fit.
    bool Pack(const std::vector<const Callout*>& group, int top, int bottom, std::vector<int>& tops) const;
    // Both sides of the ground in room: each callout's text top, beside m_callouts.
    bool Layout(const SideCalloutRoom& room, std::vector<int>& tops) const;
    int Gap() const;
    int Widest() const;
    // The column in a room as it will be drawn: where its texts stand across and along, where
    // each leader ends, and how many texts stand on something or leaders run through a text
    // (-1: the room does not hold it).
    struct Plan {
        int x = 0;
        std::vector<int> tops, ends;
        int faults = 0;
    };
    Plan PlanIn(CFigureDC* dc, const SideCalloutRoom& room) const;
    // A callout's text box with its column at x, widened by margin each way; where its leader
    // begins.
    static CRect Box(const SideCalloutRoom& room, int x, int top, const Callout& c, int margin);
    // Where a callout's leader ends across: at the wall, or on its own dimension line.
    static int EndX(const SideCalloutRoom& room, const Callout& c);
    CPoint LeaderStart(const SideCalloutRoom& room, int x, int top, const Callout& c) const;

    std::vector<SideCalloutRoom> m_rooms;
    std::vector<size_t> m_fitting;  // the rooms that hold the column
    std::vector<Callout> m_added;     // as added
    std::vector<Callout> m_callouts;  // in their order from the top down (Arrange)
    int m_leaderGap = 1;
};
