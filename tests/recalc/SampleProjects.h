// Complete projects that recalculate without a fault, one per kind of shaft, built in the
// project model from a fresh one (SI units). They use the first rows of the member catalogues
// the program ships (7 liner plates, 9 H-sections), which must be loaded first.
#pragma once

// A circular shaft, D 3.5 m, 12 m deep, two soil layers, groundwater, three sections.
void BuildCircularProject();
// An oval shaft 3 x 6 m, 12 m deep: on two vertical beams a side with struts, strut depths,
// construction steps and a levelling-concrete slab, or (verticalBeams false) a free frame.
void BuildOvalProject(bool verticalBeams);
// A rectangular shaft 3 x 4 m without vertical beams, its sections on reinforcement rings with
// four joints.
void BuildRectangularRingProject();
// A rectangular shaft 3 x 4 m on one vertical beam a side with struts and no wales.
void BuildRectangularBeamProject();
// The largest project the tables hold: an oval shaft 4 x 12 m, 30 m deep, on 14 vertical
// beams a side with wales and 5 struts in plan, 10 soil layers, 10 ringed sections, 10
// limit-depth rows, 15 strut depths (the last a levelling-concrete slab), 10 steps.
void BuildLargestProject();
