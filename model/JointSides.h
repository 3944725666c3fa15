// Where the joints of a rectangular ring stand on its sides. A side holds one joint, measured
// from one corner, or two, measured from its two corners (the long sides with 6 and 8 joints,
// the short sides with 8). A joint at the far corner or on the other joint of its side would cut
// the ring into a piece of no length, one beyond it into a piece of negative length, which the
// drawings and the quantities would then print.
#pragma once

// Whether the joints of every side stand inside it and apart: the positions as the joint-position
// page holds them (mm in SI units, cm in conventional units), the sides in m.
bool DoJointsFitTheirSides(int jointCount, const double* longPositions, const double* shortPositions, double longSide,
                           double shortSide, int unitSystem);
