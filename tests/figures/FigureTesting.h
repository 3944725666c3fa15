// Helpers of the figure tests: a project model set up shaft by shaft, and the scale figure
// drawn into a recording device context at 96 dots per inch.
#pragma once

#include <vector>

#include "framework/headless/HeadlessBackend.h"
#include "model/ProjectModel.h"
#include "tests/support/SampleProjects.h"


namespace figure_testing {

// Puts the whole model back to zero (no sections, no rows) and keeps the catalogues; the
// catalogue gets one liner plate (t = 2.7 mm) and two steel sections.
void ResetModel();
using testing_support::AddFrame;
using testing_support::SetShaft;

// Draws the figure pane into a memory DC of the headless backend and returns what it drew.
std::vector<RecordedDrawCall> DrawPane(CHeadlessBackend& ui, const CRect& client);

// Filters of the recorded calls.
std::vector<RecordedDrawCall> CallsOf(const std::vector<RecordedDrawCall>& calls, AfxDrawCall::Op op);
const RecordedDrawCall* TextCall(const std::vector<RecordedDrawCall>& calls, const char* text);
BOOL HasLine(const std::vector<RecordedDrawCall>& calls, CPoint from, CPoint to);

}  // namespace figure_testing
