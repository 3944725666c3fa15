// The wale and strut calculations on the stored project, as the vertical-beam and wale pages
// run them after their own stage: the wale step (which also lays out the strut levels installed
// per construction step) and the struts again while their results are valid.
#pragma once

// CalcHbeam on the stored levels into the stored wale results.
void ComputeStoredWales();
// CalcKbeam on the stored levels into the stored strut results, when those results are valid
// and every member the calculation reads is loaded; valid results whose members are not loaded
// are marked not valid.
void RecomputeValidStruts();
