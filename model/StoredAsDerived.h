// Whether a value stored in a project is the one the calculation derives again from the project
// as it stands: the one comparison, and its tolerance, of every stored result and derived value
// the program holds against a computation (the verdict on stored results).
//
// A value derived again from the values it was stored with is the same number: it is compared
// within kStoredResultTolerance of the larger magnitude (at least 1), which leaves room for the
// last bits another build may round otherwise and for nothing a page could enter. Whole numbers
// (counts, check marks, levels) are compared exactly; a record field by field, a table row by row.
#pragma once

#include <cstddef>
#include <cstdint>

#include "calc/Records.h"
#include "framework/core/String.h"

constexpr double kStoredResultTolerance = 1e-9;

// Both finite, within kStoredResultTolerance of the larger magnitude; or both the same infinity,
// or both not a number, as the calculation derives them again.
bool IsStoredAsDerived(double stored, double derived);
inline bool IsStoredAsDerived(int32_t stored, int32_t derived) { return stored == derived; }
inline bool IsStoredAsDerived(const CString& stored, const CString& derived) { return stored == derived; }

bool IsStoredAsDerived(const SoilLayer& stored, const SoilLayer& derived);
bool IsStoredAsDerived(const PressureSegment& stored, const PressureSegment& derived);
bool IsStoredAsDerived(const OuterFrame& stored, const OuterFrame& derived);
bool IsStoredAsDerived(const LimitDepthRow& stored, const LimitDepthRow& derived);
bool IsStoredAsDerived(const WaleStrutLevel& stored, const WaleStrutLevel& derived);
bool IsStoredAsDerived(const JointPlate& stored, const JointPlate& derived);
bool IsStoredAsDerived(const JointBolts& stored, const JointBolts& derived);
bool IsStoredAsDerived(const MemberCheck& stored, const MemberCheck& derived);
bool IsStoredAsDerived(const OuterFrameResult& stored, const OuterFrameResult& derived);
bool IsStoredAsDerived(const SlopeDeflectionResult& stored, const SlopeDeflectionResult& derived);
bool IsStoredAsDerived(const ClosedFormFrameForces& stored, const ClosedFormFrameForces& derived);
bool IsStoredAsDerived(const VerticalBeamSpan& stored, const VerticalBeamSpan& derived);
bool IsStoredAsDerived(const VerticalBeamResult& stored, const VerticalBeamResult& derived);
bool IsStoredAsDerived(const WaleResult& stored, const WaleResult& derived);
bool IsStoredAsDerived(const StrutResult& stored, const StrutResult& derived);
bool IsStoredAsDerived(const ConcreteResult& stored, const ConcreteResult& derived);
bool IsStoredAsDerived(const JointPosition& stored, const JointPosition& derived);
bool IsStoredAsDerived(const JointPlateCheck& stored, const JointPlateCheck& derived);
bool IsStoredAsDerived(const JointBoltCheck& stored, const JointBoltCheck& derived);

// A fixed-size table (of values, of rows), every cell.
template <class T, size_t N>
bool IsStoredAsDerived(const T (&stored)[N], const T (&derived)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (!IsStoredAsDerived(stored[i], derived[i])) return false;
    return true;
}

// The first count rows of two tables (count clamped to 0..N).
template <class T, size_t N>
bool RowsStoredAsDerived(const T (&stored)[N], const T (&derived)[N], int count)
{
    const int n = count < 0 ? 0 : (count > (int)N ? (int)N : count);
    for (int i = 0; i < n; ++i)
        if (!IsStoredAsDerived(stored[i], derived[i])) return false;
    return true;
}
