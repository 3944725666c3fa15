// The labels of the report's frame moment diagrams, oval and rectangular, for frames without
// beams and on one or two beams a side, with moments of either sign. No label stands on
// another or under a line, read back from the recording component as boxes.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/ProjectModel.h"
#include "report/ReportFigures.h"
#include "tests/report/FigureLabelCheck.h"
#include "tests/report/RecordingDrawing.h"

namespace {

// The model is reset before and after each test, so globals set by one test do not reach the next.
class FrameMomentFigureLabels : public testing::Test {
protected:
    void SetUp() override { g_ProjectModel = ProjectModel(); }
    void TearDown() override { g_ProjectModel = ProjectModel(); }
};

}  // namespace

TEST_F(FrameMomentFigureLabels, NoLabelStandsOnAnotherOrUnderALineInTheRectangularDiagram)
{
    for (int n : {0, 1, 2})
        for (double longSide : {2.2, 4.0, 6.0, 10.0, 50.0})
            for (double sign : {1.0, -1.0}) {
                // SetUp is called again for every combination, so each drawing starts from a fresh
                // model rather than from the terms left by the previous one.
                SetUp();
                g_VerticalBeamsPerSide = n;
                g_DesignConditions.shortSide = 2;
                g_DesignConditions.longSide = longSide;
                // With one beam a side it stands at mid length, so for a long side of 10 the
                // spacing is 5. Other counts use a spacing of 1.
                g_VerticalBeamSpacing = n == 1 ? longSide / 2 : 1;
                g_FrameRadius = longSide / 2;
                // The sign flips these moments and several slope-deflection terms, so labels are
                // placed for moments on both sides of the frame line.
                g_ClosedFormFrameTerms[0] = 0.25 * sign;
                g_ClosedFormFrameTerms[1] = -0.5 * sign;
                g_ClosedFormFrameTerms[2] = 0.1 * sign;
                double* T = g_SlopeDeflectionTerms;
                T[10] = 0.5, T[12] = 0.3 * sign, T[14] = 0.4, T[11] = 0.1, T[13] = 0.1, T[15] = 0.1;
                T[26] = 0.05, T[28] = 0.05, T[47] = 0.2 * sign, T[50] = 0.3 * sign;
                T[48] = -0.25 * sign, T[49] = -0.15 * sign, T[55] = 0.5, T[56] = 0.5;
                RecordingScope rec;
                DrawRectFrameMomentFigure("/tmp/", "a.dxf");
                // Take hands over the calls recorded while the scope was alive, and they are read
                // as text boxes, lines and faces.
                const auto faults = figure_check::LabelConflicts(rec.Take());
                // The message, and so faults.front(), is only evaluated when the check fails,
                // which is when faults is not empty.
                EXPECT_TRUE(faults.empty()) << "beams " << n << " long side " << longSide << " sign " << sign
                                            << ": " << faults.size() << " faults, first: " << faults.front();
            }
}

TEST_F(FrameMomentFigureLabels, NoLabelStandsOnAnotherOrUnderALineInTheOvalDiagram)
{
    for (int n : {0, 2, 3, 4})
        for (double longSide : {2.2, 4.0, 8.0, 30.0})
            for (double sign : {1.0, -1.0}) {
                SetUp();
                g_VerticalBeamsPerSide = n;
                g_DesignConditions.shortSide = 2;
                g_DesignConditions.longSide = longSide;
                g_FrameRadius = 1;
                // The oval has a radius of 1 at each end, so the straight part is the long side
                // less 2, halved. For a long side of 8 this gives 3.
                g_OvalHalfStraightLength = (longSide - 2) / 2;
                // The beams share the straight length, so for 4 beams on a long side of 8 they are
                // 2 apart. Counts of 0 and 1 fall back to 1, so n - 1 is never a divisor there.
                g_VerticalBeamSpacing = n > 1 ? (longSide - 2) / (n - 1) : 1;
                // Unlike the rectangular case, the first closed-form term keeps its sign here.
                g_ClosedFormFrameTerms[0] = 0.25;
                g_ClosedFormFrameTerms[1] = -0.3 * sign;
                g_ClosedFormFrameTerms[2] = 0.1 * sign;
                double* T = g_SlopeDeflectionTerms;
                T[10] = 0.5, T[12] = 0.3 * sign, T[14] = 0.4, T[11] = 0.1, T[13] = 0.1, T[15] = 0.1;
                T[25] = 0.05, T[26] = 0.05, T[28] = 0.05, T[30] = 0.05, T[47] = 0.2 * sign;
                T[48] = -0.25 * sign, T[49] = -0.15 * sign, T[55] = 0.5, T[56] = 0.5;
                RecordingScope rec;
                DrawOvalFrameMomentFigure("/tmp/", "a.dxf");
                const auto faults = figure_check::LabelConflicts(rec.Take());
                EXPECT_TRUE(faults.empty()) << "beams " << n << " long side " << longSide << " sign " << sign
                                            << ": " << faults.size() << " faults, first: " << faults.front();
            }
}
