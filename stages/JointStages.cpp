/*
 * Thin wrappers that hand the project's stored frames, design conditions, pressures and
 * closed-form frame forces to the library's joint routines. ComputeJointPositions writes the
 * proposed positions into the stored table. ComputeJoints checks the plates and bolts it is given
 * into the caller's check tables, and ComputeStoredJoints does the same with the stored ones.
 */
#include "stages/JointStages.h"

#include "calc/Mevanto.h"
#include "model/ProjectModel.h"

void ComputeJointPositions()
{
    CalcTugitebuPos(g_CornerType, g_OuterFrameCount, g_OuterFrames, &g_DesignConditions, g_FrameDesignPressures,
                    g_ClosedFormFrameForces, g_JointPositions);
}

void ComputeJoints(JointPlate* plates, JointBolts* bolts, JointPlateCheck* plateChecks, JointBoltCheck* boltChecks)
{
    CalcTugitebu(g_OuterFrameCount, g_OuterFrames, &g_DesignConditions, g_FrameDesignPressures, g_JointCount,
                 g_JointPositionsLong, g_JointPositionsShort, plates, bolts, g_OuterFrameResults, g_ClosedFormFrameForces,
                 plateChecks, boltChecks);
}

void ComputeStoredJoints() { ComputeJoints(g_JointPlates, g_JointBolts, g_JointPlateChecks, g_JointBoltChecks); }
