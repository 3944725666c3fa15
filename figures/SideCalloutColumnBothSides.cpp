// Where no room holds the liner plate's labels and no supports' distance is in the column (an
// oval without supports under a plan filling the pane, its side view squat at the pane's foot):
// the labels narrow enough for a room left of the chains (the lengths) stand there, and the
// others right of the shaft, below the ground and up beside the plan.
#include "figures/SideCalloutColumn.h"

#include <algorithm>
#include <vector>

void CSideCalloutColumn::SplitBothSides(CFigureDC* dc, const std::vector<size_t>& others)
{
    // Only where rooms are kept for last, from the first window's pane up: below it a label may
    // give way, which reads better than columns whose leaders bunch in a pane too short for them.
    if (m_lastOfAll.empty()) return;
    // Copies: the rooms tried go into m_rooms, which may move what it holds.
    std::vector<SideCalloutRoom> narrowRooms, wideRooms;
    for (size_t r = 0; r < m_ordinaryRooms; ++r) {
        const SideCalloutRoom& room = m_rooms[r];
        if (room.left) narrowRooms.push_back(room);
        else if (!room.besideTheWall && !room.lastResort) wideRooms.push_back(room);
    }
    for (const SideCalloutRoom& room : m_lastOfAll)
        if (room.left) narrowRooms.push_back(room);
    // The room left of the chains holding the widest texts first: its labels stay one kind
    // (the lengths) where it can.
    std::stable_sort(narrowRooms.begin(), narrowRooms.end(), [](const SideCalloutRoom& a, const SideCalloutRoom& b) {
        return a.x - a.limit > b.x - b.limit;
    });
    std::vector<int> tops;
    // Where no way holds them, the texts right of the shaft step over the plan's lines across
    // their room as well: else they stay off the rows beside the plan's edges, which only a
    // squat side view under a plan nearly as wide as the pane needs.
    std::vector<SideCalloutRoom> stepping;
    for (SideCalloutRoom room : wideRooms) {
        if (room.planLines.empty()) continue;
        room.stepOverLines.insert(room.stepOverLines.end(), room.planLines.begin(), room.planLines.end());
        stepping.push_back(room);
    }
    // The ways without stepping over first: every way they hold stays as it was.
    for (const std::vector<SideCalloutRoom>* rightRooms : {&wideRooms, &stepping}) {
        if (rightRooms->empty()) continue;
        for (const SideCalloutRoom& a : narrowRooms) {
            std::vector<size_t> narrow, wide;
            for (const size_t i : others) (Layout(a, {i}, tops) ? narrow : wide).push_back(i);
            // Where the room left is a row or few short, the narrow labels from the top down join the
            // others right of the shaft, each room still in its spans' order.
            for (size_t s = 0; s < narrow.size(); ++s) {
                const std::vector<size_t> first(narrow.begin() + long(s), narrow.end());
                std::vector<size_t> second = wide;
                second.insert(second.end(), narrow.begin(), narrow.begin() + long(s));
                std::sort(second.begin(), second.end());
                // Below the ground, under its symbol: rising past it, the texts would take the corner
                // the total depth's label may need, written across beside its line.
                bool rose = false;
                if (second.empty() || !Layout(a, first, tops, &rose) || rose) continue;
                for (const SideCalloutRoom& b : *rightRooms)
                    if (Layout(b, second, tops) && TakeWithSupports(dc, {&a, &b}, {first, second}, {nullptr}, {}, tops))
                        return;
            }
        }
    }
    m_rooms.resize(m_ordinaryRooms);
}
