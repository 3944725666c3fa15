// Leaders as a reader follows them by eye: a leader is a path of straight pieces from its text
// to the span it names; how near two paths come, and a path short of its last units (the few
// where a leader enters its span, which a neighbour span's leader may have to share).
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "framework/ui/WinTypes.h"

struct PathPoint {
    double x = 0, y = 0;
};
using LeaderPath = std::vector<PathPoint>;

LeaderPath PathOf(const std::vector<CPoint>& points);
// The path without its last `length` units, measured back along it from its far end; empty
// when it is no longer than that.
LeaderPath WithoutLast(const LeaderPath& path, double length);
// The least distance between two paths: 0 where they cross or meet; a large number when either
// is empty.
double DistanceBetween(const LeaderPath& a, const LeaderPath& b);
// How much of the path runs along the segment from-to: the length of its pieces turned from the
// segment by at most `slope` (rise over run) that lies beside it (not past its ends) nearer than
// `gap`. A piece turned more steeply crosses or meets the segment at an angle, which a reader
// tells apart however near. Once the length passes `enough` it is returned as far as measured,
// for a caller that asks only whether it passes.
double LengthAlong(const LeaderPath& path, const PathPoint& from, const PathPoint& to, double gap, double slope,
                   double enough = std::numeric_limits<double>::infinity());
// Whether two paths come nearer each other than distance: DistanceBetween(a, b) < distance,
// settling the pieces far apart without measuring them.
bool ComeNearer(const LeaderPath& a, const LeaderPath& b, double distance);
// The same of the paths through count points from a and from b (part of a path kept whole).
bool ComeNearer(const PathPoint* a, size_t countA, const PathPoint* b, size_t countB, double distance);
// The box a path's points lie in (empty for an empty path), and whether the boxes of two paths
// lie so far apart that ComeNearer(a, b, distance) is false: no piece reaches beyond its path's
// box, so that a caller weighing a path again and again bounds it once.
struct PathBounds {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
};
PathBounds BoundsOf(const LeaderPath& path);
PathBounds BoundsOf(const PathPoint* points, size_t count);
bool BoundsApart(const PathBounds& a, const PathBounds& b, double distance);
