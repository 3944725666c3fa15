// Vertical beams laid in the straight part of an oval shaft stand half a flange width inside its
// two ends: the two end beams of a side come that much closer to their neighbours, and with two
// beams a side the two come a whole flange width closer to each other. A spacing of the beams
// that leaves no room for that puts the beams on one another or past each other: the wale then
// takes their loads out of order and its figure prints a negative span.
#pragma once

#include "model/ProjectModel.h"

// Whether the beams of an oval shaft laid out as given stand apart: passes at once for any other
// shape, for fewer than two beams a side, for the beams at the nodes and without a loaded beam
// section (whose flange width is not known).
bool DoStraightPartBeamsStandApart(const ProjectModel& m, int layout);
