// The labels of the rectangular frame's notation figure over none to two beams a side placed
// from very near the corner to the middle, on short and long frames: no label stands on another
// or under a line, read back from the recording component as boxes.
#include <gtest/gtest.h>

#include "model/ProjectModel.h"
#include "report/ReportFigures.h"
#include "tests/report/FigureLabelCheck.h"
#include "tests/report/RecordingDrawing.h"

TEST(RectFrameFigureLabels, NoLabelStandsOnAnotherOrUnderALineForAnyBeamPlacement)
{
    for (int n : {0, 1, 2})
        for (double longSide : {1.36, 3.0, 10.0, 50.0})
            for (double fraction : {0.005, 0.02, 0.1, 1.0 / 3, 0.45, 0.5}) {
                if (n == 2 && fraction == 0.5) continue;  // two beams on one spot: the page refuses it
                g_ProjectModel = ProjectModel();
                g_VerticalBeamsPerSide = n;
                g_DesignConditions.shortSide = 1.0;
                g_DesignConditions.longSide = longSide;
                g_VerticalBeamSpacing = longSide * fraction;
                RecordingScope rec;
                DrawRectFrameFigure("/tmp/", "a.dxf");
                const auto faults = figure_check::LabelConflicts(rec.Take());
                EXPECT_TRUE(faults.empty()) << "beams " << n << " long side " << longSide << " at " << fraction
                                            << ": " << faults.size() << " faults, first: " << faults.front();
            }
    g_ProjectModel = ProjectModel();
}
