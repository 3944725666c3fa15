#include "model/JointSides.h"

#include "model/InputRules.h"
#include "model/ProjectModel.h"

bool DoJointsFitTheirSides(int jointCount, const double* longPositions, const double* shortPositions, double longSide,
                           double shortSide, int unitSystem)
{
    const double toMetres = unitSystem == UnitSystem::Conventional ? 0.01 : 0.001;
    // What the joints of one side take of it leaves a ring piece of a length (a NaN leaves none).
    auto fits = [toMetres](double taken, double side) { return side - taken * toMetres >= kShortestSpan; };
    const double* x = longPositions;
    const double* y = shortPositions;
    const bool longSides = jointCount == 4 ? fits(x[0], longSide) && fits(x[1], longSide)
                                           : fits(x[0] + x[1], longSide) && fits(x[2] + x[3], longSide);
    const bool shortSides = jointCount == 8 ? fits(y[0] + y[2], shortSide) && fits(y[1] + y[3], shortSide)
                                            : fits(y[0], shortSide) && fits(y[1], shortSide);
    return longSides && shortSides;
}
