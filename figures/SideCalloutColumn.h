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
#include <climits>
#include <limits>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "figures/FigureDC.h"
#include "figures/LeaderPaths.h"
#include "figures/LeaderWeighings.h"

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
    // Taken only where no text stands on the column's texts and no leader runs through a text.
    bool onlyClear = false;
    // Between the wall and the supports' dimension line: its texts all stand above the ground,
    // where that line does not reach, and its leaders end on the wall; a supports' distance,
    // led to its own line beyond, never stands there.
    bool besideTheWall = false;
    // Taken only where no other room holds the column (its leaders' slants short and steep).
    bool lastResort = false;
    // Taken only where no room above holds the column, last resorts too: left of the shaft up
    // beside the plan, its texts stepping over what stands in the room from stepOverTop to
    // stepOverBottom (the side view's title); or right of the wall below the side view, which
    // may hold the supports' distances as well.
    bool lastOfAll = false;
    // A room kept for last taken only for the liner plate's labels, the supports' distances
    // standing in a room of their own.
    bool othersOnly = false;
    int stepOverTop = 0;
    int stepOverBottom = -1;
    // Lines across the room its texts step over as well (the supports' lines, where the room lies
    // between the wall and their dimension line below the ground).
    std::vector<int> stepOverLines;
    // Tried only where no room nor pair of rooms above holds the column, those kept for last
    // included: for the liner plate's labels, the supports' distances keeping a room of theirs.
    bool afterAll = false;
    // Lines of the plan across the room (the extension lines at its top and bottom) its texts
    // step over only where the labels split about the shaft find no room else (SplitBothSides).
    std::vector<int> planLines;
};

class CSideCalloutColumn {
public:
    // The rooms the column may take, the one to take first first.
    explicit CSideCalloutColumn(std::vector<SideCalloutRoom> rooms);

    // Whether a label stands beside its span from y1 to y2 with a unit of white each side
    // between its ends, and clear of the ground line at groundY: where it does not, it goes to
    // a column.
    static bool FitsBeside(CFigureDC* dc, const CString& text, int y1, int y2, int groundY);
    // Whether nothing drawn so far crosses or touches the label at its rule's place beside its
    // upright dimension line at lineX: where something does (the rings on the wall), it goes
    // to a column.
    static bool ClearBeside(CFigureDC* dc, const CString& text, int y1, int y2, int lineX);
    // A label for the span from depth lo to hi (device units, lo above hi) of the dimension
    // line at lineX; rightOnly: a dimension right of the shaft, whose leader ends on its line and
    // which a column left of the shaft cannot reach.
    // avoid: the place of a label to be placed later beside its line left of the shaft (a
    // band's length beside the band whose thickness this is), either side of that line and along
    // its depths, which the leaders keep off where they can when they pass the chains there;
    // empty: none.
    // middle: where the span's middle depth lies (device units, unrounded), where known: a span
    // thinner than two rows shares its rows with its neighbours, and its leader ends on the row
    // its middle rounds to, which a reader takes for its own.
    // exact: where the span's upper and lower end lie by its depths at the scale (device units,
    // unrounded), where known: spans sharing a row keep their order by them.
    void Add(CFigureDC* dc, const CString& text, int lo, int hi, int lineX, bool rightOnly = false,
             const CRect& avoid = CRect(), double middle = std::numeric_limits<double>::quiet_NaN(),
             std::pair<double, double> exact = {std::numeric_limits<double>::quiet_NaN(),
                                                std::numeric_limits<double>::quiet_NaN()});
    // The total depth's label, length units long, is placed after the column along its line from
    // depth top to bottom, which the leaders of a column left of the chains cross: they leave it
    // the room, as near the line's middle as every span lets its leader end outside it.
    // across: where it is written across beside its line instead, where the column leaves that
    // room clear (CFigureDC::AcrossWay); its leaders then need not keep the room past the line's
    // lower end.
    void KeepRoomAlong(int top, int bottom, int length, const CRect& across = CRect())
    {
        m_roomAlong = {top, bottom, length};
        m_acrossWay = across;
    }
    // place: where the label of the span between the ground and the shaft's top, placed after
    // the column beside its line, stands: either side of that line and along its depths. A
    // leader moved off a line left of the chains keeps out of it as out of a length's place (Add's
    // avoid): a run a reader's gap above the shaft's top crosses the chains through its foot.
    void KeepOffTopSpanLabel(const CRect& place)
    {
        m_topSpanLabel = {place.top, place.bottom - 1};
        m_topSpanLabelAcross = {place.left, place.right - 1};
    }
    // The supports' labels placed after the column (they keep clear of its leaders as drawn, but
    // may have no other place): the leaders keep one knee and their ends' depths, as the labels'
    // places were weighed against.
    void KeepLeadersPlain() { m_plainLeaders = true; }
    // How many labels were added; RemoveFrom(count) takes back those added after.
    size_t Count() const { return m_added.size(); }
    void RemoveFrom(size_t count)
    {
        m_added.resize(std::min(count, m_added.size()));
        m_callouts.clear();
        m_ways.clear();
        m_spareWays.clear();
    }
    // Whether every label added stands in the rooms, apart and in order: all in one room, or
    // the supports' distances right of the shaft and the others left of it; none added: true.
    // A room taken only clear is weighed against what dc holds drawn.
    bool Fits(CFigureDC* dc);
    void Clear() { RemoveFrom(0); }
    // Whether the supports' distances (those added right of the shaft only) are in; taking them
    // back, whether any was.
    bool HoldsRightOnly() const
    {
        return std::any_of(m_added.begin(), m_added.end(), [](const Callout& c) { return c.rightOnly; });
    }
    bool RemoveRightOnly()
    {
        const size_t before = m_added.size();
        m_added.erase(std::remove_if(m_added.begin(), m_added.end(), [](const Callout& c) { return c.rightOnly; }),
                      m_added.end());
        if (m_added.size() == before) return false;
        RemoveFrom(m_added.size());
        return true;
    }
    // Draws the texts and leaders the way Fits found that leaves least wrong, the column
    // moved away from the shaft where something drawn since stands on one of its texts, and
    // each leader ending where it meets no text, in its span.
    void Draw(CFigureDC* dc) const;
    // How many of its texts would stand on something or leaders run through a text, drawn now.
    int Faults(CFigureDC* dc) const;
    // Where Draw would write each label, drawn now, and the depths its span lies between (Add's
    // exact where known, else the part its leader may end in); none where the column has no way.
    struct PlacedText {
        CRect box;
        std::pair<double, double> span;
    };
    std::vector<PlacedText> TextBoxes(CFigureDC* dc) const;

private:
    struct Callout {
        CString text;
        CSize size;
        int lo = 0, hi = 0;  // the part of its span the leader may end in
        int target = 0;      // where in it the leader ends by preference
        int lineTarget = 0;  // where, where the leaders end on their own lines (Arrange)
        int row = INT_MIN;   // a thin span's own row, where its middle is known
        bool thin = false;   // thinner than two rows: it has no row of its own
        int lineX = 0;       // its dimension line
        bool rightOnly = false;
        std::pair<int, int> avoid{0, -1};        // the depths of Add's avoid ({0, -1}: none)
        std::pair<int, int> avoidAcross{0, -1};  // and where it stands across
        bool aboveGround = false;
        // Its span's ends by the depths (Add).
        std::pair<double, double> exact{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    };
    // Puts the callouts in their order from the top down and spreads the leaders' ends.
    void Arrange();
    // The tops of the texts of group, packed in order about their targets within top..bottom,
    // stepping over the lines across the pane at lines; false when they do not fit.
    bool Pack(const std::vector<const Callout*>& group, int top, int bottom, const std::vector<int>& lines,
              std::vector<int>& tops) const;
    // The lines no text of room stands across: lines, and every unit of what it steps over.
    static std::vector<int> Across(const SideCalloutRoom& room, std::vector<int> lines);
    // The members' text tops in room (beside m_callouts), both sides of the ground; false
    // where the room does not hold them. rose: whether the texts below the ground had to rise
    // over it, up beside the plan.
    bool Layout(const SideCalloutRoom& room, const std::vector<size_t>& members, std::vector<int>& tops,
                bool* rose = nullptr) const;
    int Gap() const;
    int Widest(const std::vector<size_t>& members) const;
    // The column as it will be drawn, its callouts in the rooms a way gives them (beside
    // m_callouts): where each text stands across and along, where each leader ends, and how
    // many texts stand on something or leaders run through a text (-1: a room does not hold
    // its part).
    struct Plan {
        std::vector<size_t> way;
        std::vector<int> x, tops, ends;
        std::vector<int> rows;   // the depth each leader runs level at to its knee
        std::vector<int> knees;  // where across each leader bends towards its text
        std::vector<int> leads;  // how far each leader leaves its end level before it fans out
        std::vector<int> shortOf;  // how far each leader ends short of its line (Stagger)
        int faults = 0;
        int nearLeaders = 0;  // pairs of leaders a reader cannot follow apart (NearLeaders)
        // Fans sweeping past the ends of others leave their ends level first a pitch for each,
        // at any pitch (SetLeads).
        bool levelFirst = false;
        int alongLines = 0;   // leaders running along a line drawn so far (AlongLines)
    };
    // faultsOnly: for a caller that asks only how many texts stand on something, which the
    // leaders' level runs kept off the lines (KeepOffLines) do not change.
    // levelFirst: as Plan::levelFirst.
    Plan PlanIn(CFigureDC* dc, const std::vector<size_t>& way, int pitch, bool faultsOnly = false,
                bool levelFirst = false) const;
    // followed: weighing how near the leaders come as well (what the column draws), not only
    // the texts standing on something.
    Plan BestPlan(CFigureDC* dc, bool followed) const;
    // The column with the supports' distances whose spans reach well above where the labels led
    // on to the wall before them end put before those (their leaders then end above the runs
    // passing below), and those ending nearer them, a row below at most, where plan holds them
    // in one room right of the shaft; none where no distance moves.
    // nearOnly: only the distances whose leaders come too near those of the labels they pass
    // in plan move (one moved for nothing may come too near the next span's), those ending up to
    // a reader's gap below theirs too.
    // byPage: "before" as the texts stand on the page (NextOnPage); else in the column's order,
    // where a room parting the texts above the ground from those below may stand others between.
    std::unique_ptr<CSideCalloutColumn> WithDistancesFirst(const Plan& plan, bool nearOnly, bool byPage) const;
    // The callout whose text stands right below (down) or above callout k's, in its room in plan,
    // where it stands on that side of k in the column's order too (callout j of the column being
    // plan's from[j], its text's top at tops[j]); from.size() where none does.
    static size_t NextOnPage(const Plan& plan, const std::vector<size_t>& from, const std::vector<double>& tops,
                             size_t k, bool down);
    // Whether other holds the same callouts in the same order, ending at the same targets.
    bool SameOrder(const CSideCalloutColumn& other) const;
    // Whether the leaders of callouts p and q come too near each other as plan draws them.
    bool LeadersNear(const Plan& plan, size_t p, size_t q) const;
    // The column with the supports' distances right before the labels of a span led on to the
    // wall, whose leaders come too near theirs in plan, put right after them (their runs then
    // pass above the distance's end); none where no distance moves.
    std::unique_ptr<CSideCalloutColumn> WithDistancesAfter(const Plan& plan) const;
    // The column with the later of the two labels of a span led on to the wall right after the
    // other, where only supports' distances stand between them; none where no label moves.
    std::unique_ptr<CSideCalloutColumn> WithSpansTogether() const;
    // A copy with callouts in their new order, callout k having stood at from[k].
    std::unique_ptr<CSideCalloutColumn> Reordered(std::vector<Callout> callouts, const std::vector<size_t>& from) const;
    // Draws the texts and leaders as plan places them.
    void DrawPlan(CFigureDC* dc, const Plan& plan) const;
    // Right of the shaft, where a leader's level run passes the end of a leader ending short of
    // it within a reader's gap (through it, or brushing it), moves that run alone (the two labels
    // of a span on one run together) to the nearest depth between its neighbours' runs that
    // passes every such end a reader's gap off, along no line and through no text, its end with
    // it where its span reaches there; taken only where fewer leaders then come too near each other.
    void PassEndsApart(CFigureDC* dc, Plan& plan) const;
    // Right of the shaft, where a leader still touches or comes too near another of a different
    // span (thin spans' leaders ending on one point, a run on another's), moves its end alone to
    // the nearest depth in its span (its run along where it runs level into its end) that leaves
    // fewer too near, through no text and along no line, else its run alone to the nearest such
    // depth, fanning into the end it keeps; the column's later leaders first. Then two runs too
    // near that neither parts from alone part together, the upper rising and the lower sinking.
    void PartNearLeaders(CFigureDC* dc, Plan& plan) const;
    // Right of the shaft, two leaders of different spans still ending at one point (a run of
    // bands and a band inside it, both led to the row the run's middle rounds to), which no end
    // or run moved alone parts: one leaves the row, its run a reader's gap or more off the
    // other's on its text's side in the column, fanning into the end it keeps, those beyond it
    // on that side stepping on a gap past it; then the ends sharing that row comb apart along it
    // (Stagger by their runs), the other, running level, a tooth or more farther out, short of
    // the fan. Taken where fewer leaders then come too near each other, through no text and
    // along no line.
    void PartAtOnePoint(CFigureDC* dc, Plan& plan) const;
    // Right of the shaft, where the leader of a text higher in the column ends lower on the wall
    // than a later one's (its run moved off a line above the other's, fanning down across it),
    // the two leaders of different spans crossing and touching there: they swap their ends where
    // each lies inside the other's span, a leader running level into its end keeping its run
    // where it can and fanning into the new end, taken where that leaves fewer leaders too near
    // each other, through no text and along no line.
    void UncrossEnds(CFigureDC* dc, Plan& plan) const;
    // Right of the shaft, where one of the two labels of a span still runs along a line and the
    // other's leader does not, the first shares the other's run and end (a reader takes the two
    // for one span's), where that runs through no text and brings no more leaders too near.
    void ShareRunsOffLines(CFigureDC* dc, Plan& plan) const;
    // A copy whose labels of spans from the ground down stand above the ground, their leaders
    // entering their spans over the ground line; none where every such label stands there already.
    std::unique_ptr<CSideCalloutColumn> Lifted() const;
    // Whether the texts of a plan's different rooms stand apart, as texts of one column do, and
    // no leader of one room crosses a text of another.
    bool RoomsApart(const Plan& plan) const;
    // Whether a's span ends where b's begins or above it, by their depths where known.
    static bool SpanAbove(const Callout& a, const Callout& b);
    // Whether texts of a plan's different rooms standing one above the other across from each
    // other, which a reader takes for one column, keep their spans' order.
    bool ReadInOrder(const Plan& plan) const;
    // Whether a way whose rooms apart read as one column out of order is kept for where no
    // other way holds the column (a label given way reads worse); keeps the first such.
    bool KeptOutOfOrder(const Plan& plan, const std::vector<size_t>& way);
    // Where no room holds the liner plate's labels whole, they split between two rooms kept for
    // last (a run of spans from the top down in one and the rest in the other, or the labels
    // narrow enough for the one there and the wider in the other), the supports' distances in a
    // room of their own; taken only where every text stands clear and the rooms stand apart.
    void SplitLastOfAll(CFigureDC* dc, const std::vector<size_t>& rightOnly, const std::vector<size_t>& others);
    // Where still none holds them and the rooms left of the shaft are too narrow for some (a
    // thickness), the labels narrow enough for one of those stand there and the others in a room
    // tried after all, the supports' distances in a room of their own; else the others with the
    // supports' distances in their room. Taken only where every text stands clear, the rooms
    // stand apart and read in order. Tried before that room takes them whole
    // (TakeBesideSupports), whose steep leaders to the wall would crowd.
    void SplitNarrowFromWide(CFigureDC* dc, const std::vector<size_t>& rightOnly, const std::vector<size_t>& others);
    // Where none holds the liner plate's labels and no supports' distance is in the column, the
    // labels narrow enough for a room left of the chains stand there and the others right of the
    // shaft (below the ground, and up beside the plan); taken only where every text stands
    // clear, the rooms stand apart and read in order.
    void SplitBothSides(CFigureDC* dc, const std::vector<size_t>& others);
    // The liner plate's labels in the first of rooms that holds them (where there are supports'
    // distances, with those in a room of their own right of the shaft that holds them, ordinary
    // or kept for last); taken only where every text stands clear and the two rooms' texts and
    // leaders stand apart.
    void TakeBesideSupports(CFigureDC* dc, const std::vector<SideCalloutRoom>& rooms, const std::vector<size_t>& rightOnly,
                            const std::vector<size_t>& others);
    // The ordinary rooms (and, lastOfAllToo, those kept for last) that may hold the supports'
    // distances beside rooms taken for the others; none but "no room" where there are none.
    std::vector<const SideCalloutRoom*> RoomsForSupports(const std::vector<size_t>& rightOnly, bool lastOfAllToo,
                                                         size_t roomsTaken);
    // groups[g] in rooms[g], the supports' distances in the first of supports (not one of rooms)
    // that holds them, where every text stands clear, the rooms stand apart and read in order.
    bool TakeWithSupports(CFigureDC* dc, const std::vector<const SideCalloutRoom*>& rooms,
                          const std::vector<std::vector<size_t>>& groups,
                          const std::vector<const SideCalloutRoom*>& supports, const std::vector<size_t>& rightOnly,
                          std::vector<int>& tops);
    // How many pairs of leaders of different spans touch, or come nearer each other than a
    // reader can tell them apart before they enter their spans; where moved is given, only the
    // pairs with a leader it marks (two plans differing only in those leaders differ only there).
    // Counted only until the count passes enough, for a caller that asks only whether it does.
    int NearLeaders(const Plan& plan, const std::vector<bool>* moved = nullptr, int enough = INT_MAX) const;
    // Whether the texts of a plan's room beside the wall, which stand above the ground far above
    // their spans, read down into them: none above another text, drawn so far or of the plan,
    // across from it (a reader takes texts one above the other for a column in the order of
    // their spans), and no leader running level below its end, to turn back up into it.
    bool ReadDownFromAbove(CFigureDC* dc, const Plan& plan) const;
    // Whether a leader's polyline runs through a text drawn so far.
    static bool PathCrossesText(const CFigureDC* dc, const std::vector<CPoint>& path);
    // A callout's text box with its column at x, widened by margin each way; where its leader
    // begins; where it ends across: at the wall, or on its own dimension line.
    static CRect Box(const SideCalloutRoom& room, int x, int top, const Callout& c, int margin);
    CPoint LeaderStart(const SideCalloutRoom& room, int x, int top, const Callout& c) const;
    // The leader from its text to its end, running level at row from its knee at kneeX towards its span
    // and fanning out of it over the last few units where row is not its end, after leaving its
    // end level over lead units; ending shortOf units short of its line.
    std::vector<CPoint> LeaderPath(const SideCalloutRoom& room, int x, int top, int row, int end, int kneeX,
                                   const Callout& c, int lead = 0, int shortOf = 0) const;
    // The leader plan gives callout i, as it stands in the plan.
    std::vector<CPoint> PlanLeaderPath(const Plan& plan, size_t i) const;
    // LeaderPath into path, kept for the next leader: the plans weighed build paths by the
    // ten thousand, each only to be looked up.
    void LeaderPathInto(std::vector<CPoint>& path, const SideCalloutRoom& room, int x, int top, int row, int end,
                        int kneeX, const Callout& c, int lead = 0, int shortOf = 0) const;
    // Which of the leaders ending at one point Stagger leaves on the line: the first in the
    // column's order, the last, or the one whose run lies farthest off the row their ends share.
    enum class CombOrder { First, Last, ByRun };
    // Right of the shaft, leaders of different spans ending at one point (spans thinner than a row
    // sharing it) touch there: each after the one order leaves on the line ends step units
    // farther short of it, slanting straight into its end. A leader running level into its end
    // ends farthest off the line: it would pass every end beyond it. Whether any moved.
    // only: the ends touching that leader's alone (none given: every such group).
    bool Stagger(Plan& plan, CombOrder order, int step, size_t only = SIZE_MAX) const;
    static int EndX(const SideCalloutRoom& room, const Callout& c);
    // Whether a supports' distance may stand in room: its leader ends on its own line, right of
    // the shaft and beyond the texts.
    static bool HoldsSupports(const SideCalloutRoom& room) { return !room.left && !room.besideTheWall; }
    // How many of a plan's leaders run along a line drawn so far (CLeaderWeighings::BesideLine).
    int AlongLines(CFigureDC* dc, const Plan& plan) const;
    // Right of the shaft, where a leader would run along a line drawn so far, packs the runs of
    // its side of the ground again a pitch apart in their order, each stepping over such lines,
    // where that leaves fewer along a line and none nearer another leader or through a text.
    void KeepOffLines(CFigureDC* dc, Plan& plan, int pitch) const;
    // Where a leader of side (one side of the ground in room, in their runs' order) still runs
    // along a line, moves its run alone to the nearest depth between its neighbours' where it
    // runs along no line and through no text, its end with it where its span reaches there,
    // where no more leaders then come too near each other.
    void MoveOffLinesOneByOne(CFigureDC* dc, Plan& plan, const SideCalloutRoom& room, const std::vector<size_t>& side,
                              int pitch) const;
    // Where leader i of members ends by preference, from target: above the span of the supports'
    // distance next in the column where it would end a unit or two above that one's end, clear of
    // previous, where the leader before it ends.
    int PassingAbove(const SideCalloutRoom& room, const std::vector<size_t>& members, size_t i, int target,
                     int previous) const;
    // How far each leader of side (one side of the ground in room) leaves its end level before
    // it fans out, from the plan's rows and ends: where the room is tight two units for each end
    // its fan sweeps past, with the plan's levelFirst a pitch for each.
    void SetLeads(const SideCalloutRoom& room, const std::vector<size_t>& side, int pitch, Plan& plan) const;
    // Left of the shaft, where a leader's level run lies along a line drawn so far (the extension
    // line at its span's end, which it runs beside across the chains), ends it elsewhere in its
    // span where it has the room, else bends it into its end at a slant from a run off the lines,
    // where that leaves it off the lines and texts and no nearer another leader.
    void SlantOffLines(CFigureDC* dc, Plan& plan) const;
    // Left of the shaft, where leaders of spans stacked a few units apart still bunch or run along
    // the lines there, fans them out as a group: each in turn takes the run, the end in its span
    // and the level piece into it that leave fewest pairs of leaders too near and fewest leaders
    // along a line, off the texts and the depths the labels placed later keep.
    void FanOutOfTheCrowd(CFigureDC* dc, Plan& plan) const;
    // Where leader i still runs along a line so, keeps its run and ends elsewhere in its span,
    // turning into it past the chains it crosses; where no more leaders come too near each other
    // than before.
    void EndPastTheChains(CFigureDC* dc, Plan& plan, size_t i, int before) const;
    // Where leader i still runs along a line so, and each run off the lines it was tried at
    // (tries: run and end depths) only came too near another leader's, takes the first where the
    // runs beyond it step on away from it a pitch apart, each clear of texts, along no line it
    // did not run along before, and no more leaders too near each other than before. loose: each
    // steps a pitch past the last run of another span only, the two labels of a span being free
    // to share a run.
    void SlantPushingNeighbours(CFigureDC* dc, Plan& plan, size_t i, const std::vector<std::pair<int, int>>& tries,
                                bool loose) const;

    std::vector<SideCalloutRoom> m_rooms;
    // The rooms taken last of all (SideCalloutRoom::lastOfAll), out of m_rooms but where Fits
    // finds no other way: the plans weigh no room more than they may take.
    std::vector<SideCalloutRoom> m_lastOfAll;
    // The rooms tried after all others (SideCalloutRoom::afterAll), out of m_rooms likewise.
    std::vector<SideCalloutRoom> m_afterAll;
    size_t m_ordinaryRooms = 0;
    std::vector<Callout> m_added;     // as added
    std::vector<Callout> m_callouts;  // in their order from the top down (Arrange)
    // The ways the rooms hold the callouts, each the room of every callout (beside m_callouts):
    // all in one room, or the supports' distances right of the shaft and the rest left of it.
    std::vector<std::vector<size_t>> m_ways;
    // Ways taken only where every way above leaves leaders a reader cannot follow.
    std::vector<std::vector<size_t>> m_spareWays;
    // The first way (with the rooms it takes) whose rooms read as one column out of order,
    // taken only where Fits finds no other way (KeptOutOfOrder).
    std::vector<size_t> m_outOfOrderWay;
    std::vector<SideCalloutRoom> m_outOfOrderRooms;
    int m_leaderGap = 1;
    bool m_plainLeaders = false;
    // Left of the shaft a leader ending by the ground leaves the ground line at once (PlanIn).
    bool m_runsOffGround = true;
    // What the plans weigh of their leaders, each leader weighed once however many plans try
    // it; a copy of the column (trying its labels otherwise) weighs the same leaders and shares it.
    std::shared_ptr<CLeaderWeighings> m_weighings = std::make_shared<CLeaderWeighings>();
    struct RoomAlong {
        int top = 0, bottom = -1, length = 0;
    } m_roomAlong;
    CRect m_acrossWay;
    // The depths the leaders left of the chains keep off (KeepRoomAlong), worked out by Arrange.
    std::pair<int, int> m_keepOff{0, -1};
    // The place of the label of the span down to the shaft's top (KeepOffTopSpanLabel): its
    // depths and where it stands across ({0, -1}: none).
    std::pair<int, int> m_topSpanLabel{0, -1};
    std::pair<int, int> m_topSpanLabelAcross{0, -1};
};
