// The reinforcement-joint stages of a rectangular shaft with rings: the proposed joint positions
// and the joint checks. The pages and the recalculation compute with the stored joints; the
// result dialog with the plates and bolts its opener shows, into tables of its own.
#pragma once

#include "calc/Records.h"

// CalcTugitebuPos into the stored joint positions.
void ComputeJointPositions();

// CalcTugitebu with the stored frames and joint positions.
void ComputeJoints(JointPlate* plates, JointBolts* bolts, JointPlateCheck* plateChecks, JointBoltCheck* boltChecks);
// The same with the stored plates and bolts into the stored checks.
void ComputeStoredJoints();
