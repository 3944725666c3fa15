// Where no room holds the liner plate's labels whole and the rooms left of the shaft are too
// narrow for a thickness (a side view under a wide plan, its chains near the pane's edge), the
// labels narrow enough for a room there (the lengths, the span down to the shaft's top) keep it,
// and the wider ones (the thicknesses) stand right of the wall below the ground, or else with the
// supports' distances beyond their line.
#include "figures/SideCalloutColumn.h"

#include <algorithm>
#include <vector>

void CSideCalloutColumn::SplitNarrowFromWide(CFigureDC* dc, const std::vector<size_t>& rightOnly,
                                             const std::vector<size_t>& others)
{
    const std::vector<const SideCalloutRoom*> supports = RoomsForSupports(rightOnly, true, 2);
    // Copies: the rooms tried go into m_rooms, which may move what it holds.
    std::vector<SideCalloutRoom> narrowRooms;
    for (size_t r = 0; r < m_ordinaryRooms; ++r)
        if (m_rooms[r].left) narrowRooms.push_back(m_rooms[r]);
    for (const SideCalloutRoom& room : m_lastOfAll)
        if (room.left) narrowRooms.push_back(room);
    std::vector<int> tops;
    for (const SideCalloutRoom& a : narrowRooms) {
        std::vector<size_t> narrow, wide;
        for (const size_t i : others) (Layout(a, {i}, tops) ? narrow : wide).push_back(i);
        if (narrow.empty() || wide.empty()) continue;
        // Where the narrow room is a row or few too short for them all, the narrow labels from
        // the top down join the wide ones, each room still in its spans' order.
        for (size_t s = 0; s < narrow.size(); ++s) {
            const std::vector<size_t> first(narrow.begin() + long(s), narrow.end());
            if (!Layout(a, first, tops)) continue;
            std::vector<size_t> second = wide;
            second.insert(second.end(), narrow.begin(), narrow.begin() + long(s));
            std::sort(second.begin(), second.end());
            for (const SideCalloutRoom& b : m_afterAll)
                if (Layout(b, second, tops) &&
                    TakeWithSupports(dc, {&a, &b}, {first, second}, supports, rightOnly, tops))
                    return;
        }
    }
    // Else the wider ones join the supports' distances in their room beyond their line, in their
    // spans' order among them (a run's whole label under a wide plan, where a room below the side
    // view would put it in the way of the distances' leaders rising past it).
    if (!rightOnly.empty())
        for (const SideCalloutRoom& a : narrowRooms) {
            std::vector<size_t> narrow, withSupports = rightOnly;
            for (const size_t i : others) (Layout(a, {i}, tops) ? narrow : withSupports).push_back(i);
            if (narrow.empty() || withSupports.size() == rightOnly.size() || !Layout(a, narrow, tops)) continue;
            std::sort(withSupports.begin(), withSupports.end());
            if (TakeWithSupports(dc, {&a}, {narrow}, supports, withSupports, tops)) return;
        }
    m_rooms.resize(m_ordinaryRooms);
}
