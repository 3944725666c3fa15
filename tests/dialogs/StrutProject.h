// The calculation stages before the struts, run by the library on the project model as the
// outer-frame, vertical-beam and wale pages store them: used by the strut page tests of both
// backends to give the strut pages real earlier results.
#pragma once

// The design pressures and results of the stored outer frame; its results marked valid.
void ComputeStoredOuterFrame();
// The vertical beam and the wales of the stored strut depths, steps and levels; both marked
// valid. FALSE when the library refused the vertical beam (a step with fewer than two supports).
bool ComputeVerticalBeamAndWales();
