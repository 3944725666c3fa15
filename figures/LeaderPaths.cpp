/*
 * Treats a leader as a path of straight pieces between double points and measures paths against
 * each other. Segment distances rest on cross-product side tests. ComeNearer skips pairs of pieces
 * whose boxes already lie the distance apart. BoundsOf and BoundsApart apply the same test to
 * whole paths, so a pair can be rejected from one box each. LengthAlong samples each piece in
 * quarter-unit steps to measure how much of a path runs near and nearly parallel to a segment.
 */
#include "figures/LeaderPaths.h"

#include <algorithm>
#include <cmath>

#include "framework/core/BoxGeometry.h"

namespace {

// Twice the signed area of o-a-b: its sign tells on which side of line o-a the point b lies, and
// it is zero when the three points are collinear.
double Cross(const PathPoint& o, const PathPoint& a, const PathPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Within(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

// Whether the pieces a-b and c-d share a point (crossing, touching or overlapping).
bool Meet(const PathPoint& a, const PathPoint& b, const PathPoint& c, const PathPoint& d)
{
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // When both tests give strictly opposite signs, each piece's ends lie on opposite sides of the
    // other's line, which is a proper crossing.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onPiece = [](double side, const PathPoint& p, const PathPoint& from, const PathPoint& to) {
        return side == 0 && Within(p.x, from.x, to.x) && Within(p.y, from.y, to.y);
    };
    // Otherwise they meet only where an end is collinear with the other piece and inside its box,
    // which covers touching ends and overlapping collinear pieces.
    return onPiece(d1, a, c, d) || onPiece(d2, b, c, d) || onPiece(d3, c, a, b) || onPiece(d4, d, a, b);
}

double PieceDistance(const PathPoint& a, const PathPoint& b, const PathPoint& c, const PathPoint& d)
{
    if (Meet(a, b, c, d)) return 0;
    // Pieces that do not meet are nearest at an end of one of them, so the least of the four
    // end-to-piece distances, compared squared, gives the answer.
    const double squared = std::min({SquaredDistanceToSegment(a.x, a.y, c.x, c.y, d.x, d.y),
                                     SquaredDistanceToSegment(b.x, b.y, c.x, c.y, d.x, d.y),
                                     SquaredDistanceToSegment(c.x, c.y, a.x, a.y, b.x, b.y),
                                     SquaredDistanceToSegment(d.x, d.y, a.x, a.y, b.x, b.y)});
    return std::sqrt(squared);
}

}  // namespace

LeaderPath PathOf(const std::vector<CPoint>& points)
{
    LeaderPath path;
    path.reserve(points.size());
    for (const CPoint& p : points) path.push_back(PathPoint{double(p.x), double(p.y)});
    return path;
}

LeaderPath WithoutLast(const LeaderPath& path, double length)
{
    LeaderPath kept(path);
    // Walks back from the far end, dropping pieces the remaining length covers and cutting the
    // first longer one. For example, (0,0),(10,0),(10,4) less 6 drops the last piece (leaving 2)
    // and moves (10,0) to (8,0).
    while (kept.size() >= 2) {
        const PathPoint &from = kept[kept.size() - 2], &to = kept.back();
        const double piece = std::hypot(to.x - from.x, to.y - from.y);
        if (piece > length) {
            const double t = (piece - length) / piece;
            kept.back() = PathPoint{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
            return kept;
        }
        length -= piece;
        kept.pop_back();
    }
    return {};
}

bool ComeNearer(const LeaderPath& a, const LeaderPath& b, double distance)
{
    return ComeNearer(a.data(), a.size(), b.data(), b.size(), distance);
}

bool ComeNearer(const PathPoint* a, size_t countA, const PathPoint* b, size_t countB, double distance)
{
    // Weighed for thousands of pairs of leaders a paint: a piece of a is bounded once for all
    // the pieces of b it is weighed against.
    const size_t piecesA = countA <= 1 ? countA : countA - 1, piecesB = countB <= 1 ? countB : countB - 1;
    for (size_t i = 0; i < piecesA; ++i) {
        const PathPoint &a1 = a[i], &a2 = a[countA == 1 ? 0 : i + 1];
        const double left = std::min(a1.x, a2.x), right = std::max(a1.x, a2.x), top = std::min(a1.y, a2.y),
                     bottom = std::max(a1.y, a2.y);
        for (size_t j = 0; j < piecesB; ++j) {
            const PathPoint &b1 = b[j], &b2 = b[countB == 1 ? 0 : j + 1];
            // Boxes lying distance or more apart along x or y put the pieces at least that far
            // apart, so the pair is skipped unmeasured.
            if (std::min(b1.x, b2.x) - right >= distance || left - std::max(b1.x, b2.x) >= distance ||
                std::min(b1.y, b2.y) - bottom >= distance || top - std::max(b1.y, b2.y) >= distance)
                continue;
            if (PieceDistance(a1, a2, b1, b2) < distance) return true;
        }
    }
    return false;
}

PathBounds BoundsOf(const LeaderPath& path)
{
    return BoundsOf(path.data(), path.size());
}

PathBounds BoundsOf(const PathPoint* points, size_t count)
{
    PathBounds bounds;
    for (size_t k = 0; k < count; ++k) {
        const PathPoint& p = points[k];
        if (bounds.empty) {
            bounds = PathBounds{p.x, p.y, p.x, p.y, false};
            continue;
        }
        bounds.left = std::min(bounds.left, p.x);
        bounds.right = std::max(bounds.right, p.x);
        bounds.top = std::min(bounds.top, p.y);
        bounds.bottom = std::max(bounds.bottom, p.y);
    }
    return bounds;
}

// An empty path has no pieces, so ComeNearer finds nothing near it and its box counts as apart.
bool BoundsApart(const PathBounds& a, const PathBounds& b, double distance)
{
    // The same differences ComeNearer settles each pair of pieces by, none of them smaller here.
    return a.empty || b.empty || b.left - a.right >= distance || a.left - b.right >= distance ||
           b.top - a.bottom >= distance || a.top - b.bottom >= distance;
}

double DistanceBetween(const LeaderPath& a, const LeaderPath& b)
{
    double least = 1e9;
    // Gives the index of a piece's far end; a single-point path pairs its point with itself.
    auto pieces = [](const LeaderPath& p, size_t i) { return p.size() == 1 ? 0 : i + 1; };
    for (size_t i = 0; i < a.size() && (a.size() == 1 || i + 1 < a.size()); ++i)
        for (size_t j = 0; j < b.size() && (b.size() == 1 || j + 1 < b.size()); ++j)
            least = std::min(least, PieceDistance(a[i], a[pieces(a, i)], b[j], b[pieces(b, j)]));
    return least;
}

double LengthAlong(const LeaderPath& path, const PathPoint& from, const PathPoint& to, double gap, double slope,
                   double enough)
{
    // The segment's direction is left unnormalised: projections are divided by its squared length
    // and offsets by its length.
    const double lx = to.x - from.x, ly = to.y - from.y;
    double length = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const PathPoint &a = path[i], &b = path[i + 1];
        // Most pieces lie nowhere near the segment: settled by their boxes.
        if (std::max(a.x, b.x) + gap <= std::min(from.x, to.x) || std::min(a.x, b.x) - gap >= std::max(from.x, to.x) ||
            std::max(a.y, b.y) + gap <= std::min(from.y, to.y) || std::min(a.y, b.y) - gap >= std::max(from.y, to.y))
            continue;
        const double px = b.x - a.x, py = b.y - a.y;
        // These are the dot and cross products with the segment, so across/along is the tangent of
        // the angle between them. With slope 0.5, segment (0,0)-(10,0) and piece (0,1)-(4,3) give
        // 40 and 20, which is just kept. A zero along (perpendicular or zero length) is skipped.
        const double along = std::fabs(px * lx + py * ly), across = std::fabs(px * ly - py * lx);
        if (along == 0 || across > slope * along) continue;
        // Followed in steps of a quarter unit, each counted where its middle lies beside the
        // segment (not past its ends) within the gap.
        const double piece = std::hypot(px, py), squared = lx * lx + ly * ly;
        // A piece 2.3 long takes ceil(9.2) = 10 steps of 0.23.
        const int steps = std::max(1, int(std::ceil(piece * 4)));
        // Where a step lies along and off the segment changes linearly along the piece: a long
        // piece is followed only over the steps that can count, a few more either side so that
        // rounding never leaves out one that would.
        double first = 0, last = steps - 1;
        // The quantity at fraction t of the piece is at + change*t, and t1, t2 are where it
        // reaches lo and hi. Step k's middle lies at t=(k+0.5)/steps, so k is near t*steps-0.5. A
        // constant quantity narrows nothing and is left to the per-step test.
        auto narrow = [&](double at, double change, double lo, double hi) {
            if (change == 0) return;
            double t1 = (lo - at) / change, t2 = (hi - at) / change;
            if (t1 > t2) std::swap(t1, t2);
            first = std::max(first, std::floor(t1 * steps - 0.5) - 2);
            last = std::min(last, std::ceil(t2 * steps - 0.5) + 2);
        };
        const double ax = a.x - from.x, ay = a.y - from.y, norm = std::sqrt(squared);
        // First the fraction along the segment is kept within 0 to 1, then the signed offset in
        // units within the gap.
        narrow((ax * lx + ay * ly) / squared, (px * lx + py * ly) / squared, -1e-9, 1 + 1e-9);
        narrow((ax * ly - ay * lx) / norm, (px * ly - py * lx) / norm, -gap - 1e-6, gap + 1e-6);
        if (first > last) continue;
        for (int k = int(first); k <= int(last); ++k) {
            const double t = (k + 0.5) / steps, x = a.x + t * px - from.x, y = a.y + t * py - from.y;
            const double on = (x * lx + y * ly) / squared, off = std::fabs(x * ly - y * lx) / norm;
            if (on >= 0 && on <= 1 && off < gap) {
                // Each counted step adds its share of the piece, so a piece lying wholly beside
                // the segment counts its full length.
                length += piece / steps;
                if (length > enough) return length;
            }
        }
    }
    return length;
}
