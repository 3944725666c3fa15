/*
 * Checks that the joints of a rectangular ring leave a piece of ring on each side, converting the
 * page's stored positions to metres and testing each side's taken length against that side's
 * length.
 */
#include "model/JointSides.h"

#include "calc/MemberLayout.h"
#include "model/ProjectModel.h"

bool DoJointsFitTheirSides(int jointCount, const double* longPositions, const double* shortPositions, double longSide,
                           double shortSide, int unitSystem)
{
    const double toMetres = JointPositionToMetres(unitSystem != UnitSystem::Conventional);
    auto fits = [toMetres](double taken, double side) { return LeavesRingPiece(taken, side, toMetres); };
    const double* x = longPositions;
    const double* y = shortPositions;
    // With 4 joints each long side holds one position; otherwise x[0]+x[1] and x[2]+x[3] are the
    // pairs taken from each long side.
    const bool longSides = jointCount == 4 ? fits(x[0], longSide) && fits(x[1], longSide)
                                           : fits(x[0] + x[1], longSide) && fits(x[2] + x[3], longSide);
    // With 8 joints the short-side pairs interleave: y[0] with y[2], and y[1] with y[3].
    const bool shortSides = jointCount == 8 ? fits(y[0] + y[2], shortSide) && fits(y[1] + y[3], shortSide)
                                            : fits(y[0], shortSide) && fits(y[1], shortSide);
    return longSides && shortSides;
}
