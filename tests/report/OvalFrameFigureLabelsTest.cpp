// The labels of the report's oval notation figure, without beams and with one to many beams a
// side: no node number, letter or dimension stands on another, on a support mark or under a
// line, read back from the recording component as boxes.
#include <gtest/gtest.h>

#include "model/ProjectModel.h"
#include "report/ReportFigures.h"
#include "tests/report/FigureLabelCheck.h"
#include "tests/report/RecordingDrawing.h"

TEST(OvalFrameFigureLabels, NoLabelStandsOnAnotherOrUnderALineForAnyBeamCount)
{
    for (int n : {0, 1, 2, 3, 5, 8, 10}) {
        g_ProjectModel = ProjectModel();
        g_VerticalBeamsPerSide = n;
        RecordingScope rec;
        DrawOvalFrameFigure("/tmp/", "a.dxf");
        const auto faults = figure_check::LabelConflicts(rec.Take());
        EXPECT_TRUE(faults.empty()) << "beams " << n << ": " << faults.size() << " faults, first: " << faults.front();
    }
    g_ProjectModel = ProjectModel();
}
