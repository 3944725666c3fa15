// The calculation stages before the struts, run on the project model as the outer-frame,
// vertical-beam and wale pages store them: used by the strut page tests of both backends to
// give the strut pages real earlier results. They go through the program's own stages, so a
// test never carries a second copy of a library call's argument list.
#pragma once

#include "model/ProjectModel.h"
#include "stages/MemberStages.h"
#include "stages/OuterFrameStages.h"

// The design pressures and results of the stored outer frame; its results marked valid.
// ComputeVerticalBeamAndWales: the vertical beam and the wales of the stored strut depths,
// steps and levels, both marked valid; false when the library refused the vertical beam (a
// step with fewer than two supports).
inline void ComputeStoredOuterFrame()
{
    ComputeOuterFrame();
    g_ResultsValid[ResultStage::OuterFrame] = 1;
}

inline bool ComputeVerticalBeamAndWales()
{
    if (!ComputeStoredVerticalBeam()) return false;
    ComputeStoredWales();
    g_ResultsValid[ResultStage::VerticalBeam] = 1;
    g_ResultsValid[ResultStage::Wales] = 1;
    return true;
}
