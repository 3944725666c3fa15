// The labels of the report's wale plan over a grid of shafts: short and long straight sides,
// struts inside and beyond the wale's ends by little and much, two to four struts, beams at the
// nodes and in the straight part. No label stands on another or under a line, read back from
// the recording component as boxes.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/ProjectModel.h"
#include "report/ReportFigures.h"
#include "tests/report/FigureLabelCheck.h"
#include "tests/report/RecordingDrawing.h"

namespace {

class WaleFigureLabels : public testing::Test {
protected:
    void SetUp() override { g_ProjectModel = ProjectModel(); }
    void TearDown() override { g_ProjectModel = ProjectModel(); }
};

}  // namespace

TEST_F(WaleFigureLabels, NoLabelStandsOnAnotherOrUnderALineOverAGridOfWales)
{
    for (double longSide : {2.5, 4.0, 7.0, 16.0, 50.0})
        for (double e : {-0.05, -0.1, -0.5, 0.0, 0.1, 0.5})
            for (int struts : {2, 3, 4})
                for (int layout : {0, 1}) {
                    SetUp();
                    g_VerticalBeamsPerSide = 3;
                    g_DesignConditions.shortSide = 2;
                    g_DesignConditions.longSide = longSide;
                    g_StrutEccentricity = e;
                    g_StrutsInPlan = struts;
                    // The struts spread evenly between the wale's ends.
                    const double between = longSide - 2 + 2 * e;
                    if (between <= 0) continue;  // struts crossed over: no page takes them
                    for (int i = 0; i + 1 < struts; ++i) g_StrutSpacings[i] = between / (struts - 1);
                    for (int i = 0; i < 3; ++i) g_WaleResults[0][0].loads[i] = i == 1 ? 10 : 5;
                    g_VerticalBeamLayout = layout;
                    if (layout == 1) {
                        g_SteelSectionCount = 2;
                        g_VerticalBeamSection = 1;
                        g_SteelSections[1].width = 300;
                    }
                    RecordingScope rec;
                    DrawWaleFigure("/tmp/", "a.dxf", 0, 0);
                    const auto faults = figure_check::LabelConflicts(rec.Take());
                    EXPECT_TRUE(faults.empty()) << "long side " << longSide << " eccentricity " << e << " struts "
                                                << struts << " layout " << layout << ": " << faults.size()
                                                << " faults, first: " << faults.front();
                }
}
