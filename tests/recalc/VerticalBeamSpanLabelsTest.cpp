// The span lengths of the vertical-beam figures of a whole project, opened from its file and
// recalculated as for its report: short spans beside long ones, where a length centred by any
// other width than the one the viewer prints ends near its span's middle and reads as the next
// span's.
#include <gtest/gtest.h>

#include "app/Recalculation.h"
#include "document/ZelkoDoc.h"
#include "model/ProjectModel.h"
#include "report/ReportFigures.h"
#include "tests/report/RecordingDrawing.h"
#include "tests/report/SpanLabelCheck.h"

TEST(VerticalBeamSpanLabels, EverySpanLengthOfAProjectOfShortAndLongSpansStandsOnItsOwnSpan)
{
    g_ProjectModel = ProjectModel();
    CZelkoDoc doc;
    ASSERT_TRUE(doc.LoadLinerPlateCatalogue());
    ASSERT_TRUE(doc.LoadSteelCatalogue());
    ASSERT_TRUE(doc.OnOpenDocument(ZELKORA_SOURCE_DIR "/tests/batch/damaged/project-spans-short-and-long.zkr"));
    ASSERT_EQ(0u, RecalculateModel(nullptr, &doc));
    ASSERT_TRUE(doc.AreResultsComplete());
    int labels = 0, off = 0;
    for (int step = 0; step < g_ConstructionStepCount; ++step) {
        RecordingScope rec;
        DrawVerticalBeamFigure("/tmp/", "a.dxf", step);
        const span_label_check::Result r = span_label_check::SpanLabelsOffTheirSpans(rec.Take());
        labels += r.labels;
        off += static_cast<int>(r.faults.size());
        for (const std::string& fault : r.faults) ADD_FAILURE() << "step " << step + 1 << ": " << fault;
    }
    EXPECT_EQ(66, labels);
    EXPECT_EQ(0, off) << "of " << labels;
    g_ProjectModel = ProjectModel();
}
