// Helpers of the figure tests: a project model set up shaft by shaft, and the scale figure
// drawn into a recording device context at 96 dots per inch.
#pragma once

#include <vector>

#include "figures/DrawnLines.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/headless/HeadlessTest.h"
#include "model/ProjectModel.h"
#include "tests/support/SampleProjects.h"


namespace figure_testing {

// Puts the whole model back to zero (no sections, no rows) and keeps the catalogues; the
// catalogue gets one liner plate (t = 2.7 mm) and two steel sections.
void ResetModel();
// B 3 m, L 6 m, H 10 m below a shaft top 1 m down, in two ringed sections (1 m and 0.5 m
// pitch), with `beams` vertical beams per side 1 m from the ends, wales, three struts in plan
// off the beams by 0.2 m, two strut levels of stacked members and the levelling concrete, all
// in place, and eight joints: every part of the figure the shape draws.
void SetShaftWithEveryPart(int shape, int beams);
// A circular shaft of 3.5 m, its top 1 m below the ground, 12 m deep in three sections of 3.2,
// 4.0 and 4.5 mm plates ending 5, 9 and 13 m below the ground.
void SetThreeSectionsBelowATopOneMetreDown();
using testing_support::AddFrame;
using testing_support::SetShaft;

// A test drawing through Qt (offscreen, real fonts) on a model put back to zero by
// ResetModel; the model it found is restored afterwards.
class FigureQtTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { g_ProjectModel = m_saved; }

    ProjectModel m_saved;
};

// A headless test on a model put back to zero by ResetModel; the model it found is restored
// afterwards.
class FigureModelTest : public CHeadlessTest {
protected:
    void SetUp() override
    {
        CHeadlessTest::SetUp();
        m_saved = g_ProjectModel;
        ResetModel();
    }
    void TearDown() override
    {
        g_ProjectModel = m_saved;
        CHeadlessTest::TearDown();
    }

    ProjectModel m_saved;
};

// Draws the figure pane into a memory DC of the headless backend and returns what it drew.
std::vector<RecordedDrawCall> DrawPane(CHeadlessBackend& ui, const CRect& client,
                                       CDrawnLines::Filing filing = CDrawnLines::BySquares);

// Filters of the recorded calls.
std::vector<RecordedDrawCall> CallsOf(const std::vector<RecordedDrawCall>& calls, AfxDrawCall::Op op);
const RecordedDrawCall* TextCall(const std::vector<RecordedDrawCall>& calls, const char* text);
BOOL HasLine(const std::vector<RecordedDrawCall>& calls, CPoint from, CPoint to);

}  // namespace figure_testing
