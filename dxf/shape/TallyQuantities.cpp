// The quantity tally: the per-ring patterns the drawing found (plate pieces of each ring
// parity, the segments of one reinforcement ring, the wale and strut lengths of section 1-1)
// multiplied over the lining model into the tally tables the report prints.
//
// Nothing is ever counted outside a table: a piece without a row, a table without a free row
// and a member not chosen are left out.
#include <algorithm>
#include <cmath>

#include "dxf/shape/ShapeFigure.h"
#include "model/ProjectModel.h"
#include "model/QuantityTally.h"
#include "model/Tolerance.h"

namespace {

// The assembly-bolt counter of a plate thickness.
int& BoltsOfThickness(double t)
{
    // Returns the counter itself so callers can add or take away. It picks by thickness, compared
    // with tolerance: below 3.3 gives M16×30, below 4.6 gives M16×35, anything else gives M16×45.
    // For example, t = 3.2 counts as M16×30, 4.5 as M16×35 and 6.0 as M16×45.
    if (IsLessTol(t, 3.3)) return g_BoltsM16x30;
    if (IsLessTol(t, 4.6)) return g_BoltsM16x35;
    return g_BoltsM16x45;
}

// The name must match exactly; the five sizes must match within tolerance, so two segments
// differing only in length get separate rows.
bool SameMember(const MemberTallyRow& row, const CString& name, double h, double b, double t1, double t2, double length)
{
    return row.name == name && IsEqualTol(row.H, h) && IsEqualTol(row.B, b) && IsEqualTol(row.t1, t1) &&
           IsEqualTol(row.t2, t2) && IsEqualTol(row.length, length);
}

// Rows fill from the front, and a row of zero length counts as free. A match is therefore always
// found before the first free row, and the first free row is claimed for a new member. Returns -1
// once all kTallyRows are taken by other members, and the caller then counts nothing.
int FindOrAddRow(MemberTallyRow* rows, const CString& name, double h, double b, double t1, double t2, double length)
{
    for (int i = 0; i < kTallyRows; ++i) {
        MemberTallyRow& row = rows[i];
        if (IsZeroTol(row.length)) {
            row.name = name;
            row.H = h;
            row.B = b;
            row.t1 = t1;
            row.t2 = t2;
            row.length = length;
            return i;
        }
        if (SameMember(row, name, h, b, t1, t2, length)) return i;
    }
    return -1;
}

int FindOrAddMemberRow(MemberTallyRow* rows, const SteelSection& member, double length)
{
    return FindOrAddRow(rows, member.name, member.height, member.width, member.webThickness, member.flangeThickness,
                        length);
}

int FindOrAddRingRow(MemberTallyRow* rows, const LiningRing& ring, double length)
{
    return FindOrAddRow(rows, ring.memberName, ring.H, ring.B, ring.t1, ring.t2, length);
}

// Same scheme as FindOrAddRow, but a zero thickness marks a free row.
int FindOrAddJointPlateRow(JointPlateTallyRow* rows, const LiningRing& ring)
{
    for (int i = 0; i < kTallyRows; ++i) {
        JointPlateTallyRow& row = rows[i];
        if (IsZeroTol(row.thickness)) {
            row.thickness = ring.jointPlateThickness;
            row.width = ring.jointPlateWidth;
            row.length = ring.jointPlateLength;
            return i;
        }
        if (IsEqualTol(row.thickness, ring.jointPlateThickness) && IsEqualTol(row.width, ring.jointPlateWidth) &&
            IsEqualTol(row.length, ring.jointPlateLength))
            return i;
    }
    return -1;
}

int FindOrAddJointBoltRow(JointBoltTallyRow* rows, const LiningRing& ring)
{
    // Rounded half up to whole millimetres so rows compare as integers; 52.5 mm becomes 53.
    const int length = static_cast<int>(RoundPow10(ring.boltLength, 0, RoundHalfUp));
    for (int i = 0; i < kTallyRows; ++i) {
        JointBoltTallyRow& row = rows[i];
        if (row.diameter == 0) {
            row.diameter = ring.boltDiameter;
            row.boltsPerPlate = ring.boltsPerPlate;
            row.length = length;
            return i;
        }
        if (row.diameter == ring.boltDiameter && row.boltsPerPlate == ring.boltsPerPlate && row.length == length) return i;
    }
    return -1;
}

}  // namespace

void CShapeFigure::ClearTally()
{
    ClearQuantityTally();
}

// A piece with no positive thickness counts no plate and no plate bolts, but it can still count
// joint bolts.
void CShapeFigure::TallyPlatePiece(int kind, int size, double t, double tNext, double memberH, BOOL noJoint)
{
    const int row = QuantityRowIndex(kind, size);
    if (t > 0) {
        if (row == 20) {
            ++g_CornerAngleCount;
            BoltsOfThickness(t) -= 4;  // the angle's bolts replace those of a vertical seam
            return;
        }
        // A plate of no size is no plate.
        if (size <= 0) return;
        int column = -1;
        // Thickness columns fill from the front like the member rows. If the row is negative or
        // every column holds another thickness, the plate goes uncounted, yet its four bolts below
        // are still added.
        for (int c = 0; row >= 0 && c < kTallyThicknessColumns && column < 0; ++c) {
            if (g_TallyPlateThicknesses[c] == 0.0) {
                g_TallyPlateThicknesses[c] = t;
                column = c;
            } else if (IsEqualTol(g_TallyPlateThicknesses[c], t)) {
                column = c;
            }
        }
        if (column >= 0) ++g_TallyPlateCounts[row][column];
        BoltsOfThickness(t) += 4;
    }
    if (noJoint || size <= 0) return;
    // One bolt per pitch in the ring's lower joint.
    if (memberH > 0) {
        g_BoltsM16x45Ring += size;
        return;
    }
    // With no ring member the joint takes the thicker neighbouring plate's bolts. For example,
    // size 5 with t = 3.2 and tNext = 4.5 gives x = 4.5, so M16×35 rises by 5.
    const double x = t > tNext ? t : tNext;
    if (x > 0) BoltsOfThickness(x) += size;
}

void CShapeFigure::TallyQuantities()
{
    ClearTally();
    const int n = static_cast<int>(m_Rings.size());
    for (int s = 0; s < n; ++s) {
        const LiningRing& ring = m_Rings[s];
        const double t = ring.plateThickness;
        const double h = ring.HasMember() ? ring.H : 0.0;
        // Only interior rings look at the next ring. For the first and last ring x falls back to
        // the ring's own thickness.
        const double tNext = (s > 0 && s < n - 1) ? m_Rings[s + 1].plateThickness : 0.0;
        // The last ring has a lower joint only when it carries a member and the levelling-concrete
        // mode is not 1.
        const BOOL noJoint = s == n - 1 && !(h > 0 && g_LevellingConcreteMode != 1);
        // Rings 0, 1, 3, 5... use the odd pattern and rings 2, 4, 6... the even one.
        const std::vector<PlatePiece>& pieces = (s == 0 || s % 2 == 1) ? m_OddRingPieces : m_EvenRingPieces;
        for (const PlatePiece& piece : pieces) TallyPlatePiece(piece.kind, piece.size, t, tNext, h, noJoint);
    }

    // Each segment of one reinforcement ring, on each joint with a member, counts one ring
    // segment, two joint plates and two plates' worth of bolts. The last joint is dropped in
    // levelling mode 1.
    for (int i = 0; i < n; ++i) {
        const LiningRing& ring = m_Rings[i];
        if (!(ring.HasMember() && ring.H > 0)) continue;
        if (i == n - 1 && g_LevellingConcreteMode == 1) break;
        for (const RingSegment& segment : m_RingSegments) {
            const int r = FindOrAddRingRow(g_TallyRingRows, ring, segment.length);
            if (r >= 0) ++g_TallyRingCounts[r];
            const int p = FindOrAddJointPlateRow(g_TallyJointPlateRows, ring);
            if (p >= 0) g_TallyJointPlateCounts[p] += 2;
            const int b = FindOrAddJointBoltRow(g_TallyJointBoltRows, ring);
            // The row's boltsPerPlate equals the ring's, since the row was matched or claimed on
            // it.
            if (b >= 0) g_TallyJointBoltCounts[b] += 2 * g_TallyJointBoltRows[b].boltsPerPlate;
        }
    }

    // Circular shafts, and shafts without vertical beams, tally no beams, wales or struts.
    if (g_ShaftShape == ShaftShape::Circular || g_VerticalBeamsPerSide <= 0) return;
    if (const SteelSection* beam = SteelSectionAt(g_VerticalBeamSection)) {
        // The row is overwritten, not added to: one beam size of the full shaft depth, two sides'
        // worth of beams.
        MemberTallyRow& row = g_TallyVerticalBeamRow;
        row.name = beam->name;
        row.H = beam->height;
        row.B = beam->width;
        row.t1 = beam->webThickness;
        row.t2 = beam->flangeThickness;
        row.length = m_dShaftDepth;
        g_TallyVerticalBeamCount = 2 * g_VerticalBeamsPerSide;
    }
    // The clamp keeps i inside g_StrutLevels even if the level count is negative or too large.
    const int levels = std::clamp(g_StrutLevelCount, 0, kMaxWaleStrutLevels);
    for (int i = 0; i < levels; ++i) {
        const WaleStrutLevel& level = g_StrutLevels[i];
        if (g_NoWales == 0) {
            if (const SteelSection* wale = SteelSectionAt(level.waleSection)) {
                // The lengths per level come from the drawing of section 1-1. Each level adds
                // waleCount wales for each of two sides.
                const int r = FindOrAddMemberRow(g_TallyWaleRows, *wale, g_TallyWaleLengths[i]);
                if (r >= 0) g_TallyWaleCounts[r] += 2 * level.waleCount;
            }
        }
    }
    for (int i = 0; i < levels; ++i) {
        const WaleStrutLevel& level = g_StrutLevels[i];
        if (const SteelSection* strut = SteelSectionAt(level.strutSection)) {
            const int r = FindOrAddMemberRow(g_TallyStrutRows, *strut, g_TallyStrutLengths[i]);
            // Each level adds strutCount struts for each of the g_StrutsInPlan strut positions in
            // plan.
            if (r >= 0) g_TallyStrutCounts[r] += g_StrutsInPlan * level.strutCount;
        }
    }
}
