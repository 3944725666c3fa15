// The level runs of a column's leaders beside the side view: where each runs level on its way
// from its knee to its end, spread so that a reader tells neighbours apart.
#pragma once

#include <vector>

// Leaders whose ends lie closer than this run too near each other to be told apart; spread, their
// level runs lie a pitch apart.
inline constexpr int kLeastLeaderGap = 4, kLeaderPitch = 4;
// How far from its end a leader fans out of a tight span at the least.
inline constexpr int kLeastFan = 6;
// How far apart neighbouring knees step; where the room is short, as little as kLeastKneeStep,
// which still keeps two slants falling as steeply as two in one to runs a pitch apart a
// reader's gap apart.
inline constexpr int kKneeStep = 4, kLeastKneeStep = 2;

// The depths the leaders of one side of the ground run level at, in their order from the top
// down: each at its end, but where ends crowd each other the crowd spread a pitch apart about
// its ends' middle, kept off the ground line (above it for those above, below for the others).
// passes[k]: leader k and the next end at different places across, so that the level run of one
// passes the other's end and fan: they keep two pitches apart.
// bounds: how near the ground each run may lie, where it passes the end of a leader on the
// other side of the ground.
std::vector<int> SpreadRows(const std::vector<int>& ends, const std::vector<int>& endXs, bool above, int groundY,
                            int pitch, const std::vector<int>& bounds);
