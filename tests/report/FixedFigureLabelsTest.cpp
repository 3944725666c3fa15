// The labels of the fixed figures the report embeds: no label stands on another or under a
// line, an arc or a circle, read back from the recording component as boxes.
#include <gtest/gtest.h>

#include "report/FigureCanvas.h"
#include "report/FixedFigureDrawings.h"
#include "tests/report/FigureLabelCheck.h"
#include "tests/report/RecordingDrawing.h"

TEST(FixedFigureLabels, NoLabelStandsOnAnotherOrUnderALineInEitherFixedFigure)
{
    for (void (*draw)(CFigureCanvas&) : {DrawJointFigure, DrawCantileverFigure}) {
        RecordingScope rec;
        CFigureCanvas canvas;
        canvas.Create();
        draw(canvas);
        const auto faults = figure_check::LabelConflicts(rec.Take());
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
    }
}
