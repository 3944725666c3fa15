// What the plans of a column of callouts weigh of their leaders, each leader weighed once
// however many plans try it: whether it runs along a line drawn so far, and whether two leaders
// come nearer each other than a reader can follow them apart. A copy of the column (trying its
// labels otherwise) weighs the same leaders and shares its weighings.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "figures/FigureDC.h"
#include "figures/LeaderPaths.h"

// Leaders a reader follows by eye: apart from their last units, where they enter their spans
// and a neighbour's may pass as near, they keep this far from every other leader.
inline constexpr int kFollowedGap = 3;

class CLeaderWeighings {
public:
    // The place of the leader through points, the same for the same points.
    uint32_t Weighed(const std::vector<CPoint>& points);
    // Whether a leader runs along a line drawn so far, nearer than a reader tells the two apart
    // and for longer than a tick. entering: the last units where it enters its span, as near
    // another leader as the span lies, do not count along a line its end lies nearer than the gap
    // (the line it meets there).
    static bool RunsBesideLine(CFigureDC* dc, const std::vector<CPoint>& leader, bool entering = false);
    // RunsBesideLine, each leader weighed once while the lines drawn stay as they are: the plans
    // of one fitting or drawing try the same leaders again and again.
    bool BesideLine(CFigureDC* dc, const std::vector<CPoint>& leader);
    // Where a fitting or drawing begins: BesideLine's answers forgotten, the lines drawn having
    // changed since, and the counts kept (KeepCount), the column's labels maybe too.
    void ForgetBesideLineAnswers();
    // A count a caller worked out over the leaders at places key (with whatever else it weighed
    // them by appended), kept until the next fitting or drawing: plans of different ways that
    // come out the same are counted once. Whether one is kept, and what.
    bool KnownCount(const std::vector<uint32_t>& key, int* count) const;
    void KeepCount(const std::vector<uint32_t>& key, int count) { m_counts.emplace(key, count); }
    // The place of the leader through points (Weighed), made ready to be followed (Near).
    uint32_t Followed(const std::vector<CPoint>& points);
    // Whether the leaders at places a and b (both Followed) touch, or come nearer each other
    // than a reader can tell them apart before they enter their spans.
    bool Near(uint32_t a, uint32_t b);

private:
    struct WeighedLeader {
        // Whether it runs along a line (BesideLine), where weighed since the lines last changed.
        bool besideWeighed = false, beside = false;
        // As Near follows it: whole, and short of where it enters its span (body); its
        // bounds. The body's pieces but its last are the whole's first ones (head); the rest of
        // the whole (tail) and the body's last piece (lastBody) are where two leaders' nearness
        // is still open once their bodies are known to keep apart from each other's whole.
        // Followed by the thousand a paint, the three parts are kept as where they lie in
        // whole and body: the head the whole's first headPoints, the tail the whole's points
        // from tailFrom on, the last body piece the body's last two points (none where the
        // body has fewer).
        bool followed = false;
        LeaderPath whole, body;
        size_t headPoints = 0, tailFrom = 0;
        const PathPoint* Head() const { return whole.data(); }
        const PathPoint* Tail() const { return whole.data() + tailFrom; }
        size_t TailPoints() const { return whole.size() - tailFrom; }
        const PathPoint* LastBody() const { return body.data() + (body.size() >= 2 ? body.size() - 2 : 0); }
        size_t LastBodyPoints() const { return body.size() >= 2 ? 2 : 0; }
        // Their boxes: most pairs of pieces Near weighs are settled by them alone.
        PathBounds wholeBounds, bodyBounds, headBounds, tailBounds, lastBodyBounds;
    };
    struct PlacesHash {
        size_t operator()(const std::vector<uint32_t>& places) const
        {
            size_t h = places.size();
            for (const uint32_t p : places) h = h * 1000003u ^ p;
            return h;
        }
    };
    std::unordered_map<std::vector<uint32_t>, int, PlacesHash> m_counts;
    // A leader's points to its place: asked for every leader every plan weighs and mostly
    // known, so kept in one table probed in place by the points' hash (kNoLeader where empty,
    // a power of two long, at most half full), each place's points side by side in m_points
    // from m_firstPoint[place] on, rather than a node and a copy of the points for each.
    static constexpr uint32_t kNoLeader = ~uint32_t(0);
    std::vector<uint32_t> m_places;
    std::vector<size_t> m_hashes;  // each place's points' hash
    std::vector<uint32_t> m_firstPoint;
    std::vector<CPoint> m_points;
    // Where the leader through points (of hash h) is kept in m_places, or the empty slot it would take.
    size_t PlaceSlotOf(const std::vector<CPoint>& points, size_t h) const;
    std::deque<WeighedLeader> m_leaders;
    // Each leader's bounds where followed (Followed), side by side: most pairs Near is asked of
    // are settled by them alone.
    std::vector<CRect> m_bounds;
    // Pairs of leaders (the first's place in the high half) to whether a reader cannot
    // follow them apart: asked tens of thousands of times a paint and mostly known, so kept
    // in one table probed in place (kNoPair where empty, a power of two long) rather than a
    // node for each pair.
    static constexpr uint64_t kNoPair = ~uint64_t(0);
    std::vector<uint64_t> m_pairs;
    std::vector<uint8_t> m_pairNear;
    size_t m_pairsKept = 0;
    // Where pair is kept in m_pairs, or the empty slot it would take.
    size_t SlotOf(uint64_t pair) const;
    // The answer for pair kept, in the empty slot its lookup found where the table keeps its size.
    void KeepPair(uint64_t pair, bool near, size_t slot);
};
