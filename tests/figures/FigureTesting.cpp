/*
 * Sets up the global project model for figure tests, draws the scale figure pane into a memory DC
 * and filters the recorded draw calls. ResetModel seeds one liner plate and two steel sections.
 * SetShaftWithEveryPart calls ResetModel itself. SetThreeSectionsBelowATopOneMetreDown builds on
 * the current state and copies plate 0, so ResetModel must run before it. DrawPane clears the
 * backend's recording first, so the calls it returns come from that one drawing.
 */
#include "tests/figures/FigureTesting.h"

#include "calc/Enums.h"
#include "figures/ScaleFigurePane.h"
#include "framework/qt/QtBackend.h"

namespace figure_testing {

void ResetModel()
{
    g_ProjectModel = ProjectModel{};
    for (OuterFrame& f : g_OuterFrames) f.linerPlate = f.ringSection = -1;
    for (WaleStrutLevel& l : g_StrutLevels) {
        l.waleSection = l.strutSection = -1;
        l.waleCount = l.strutCount = 1;
    }
    g_StrutsInPlan = 2;
    g_NoWales = 1;
    g_UnitSystem = UnitSystem::SI;
    g_LinerPlateCount = 1;
    g_LinerPlates[0] = LinerPlate{2.7, 17.0, 10.0, 20.0, 1.0};
    g_SteelSectionCount = 2;
    g_SteelSections[0].name = "H-150";
    g_SteelSections[1].name = "H-200";
}

void SetThreeSectionsBelowATopOneMetreDown()
{
    g_LinerPlateCount = 3;
    // Plates 1 and 2 are copied from plate 0 before their thicknesses change, so all three share
    // plate 0's other values; this relies on ResetModel having seeded plate 0.
    g_LinerPlates[1] = g_LinerPlates[2] = g_LinerPlates[0];
    g_LinerPlates[0].thickness = 3.2;
    g_LinerPlates[1].thickness = 4.0;
    g_LinerPlates[2].thickness = 4.5;
    SetShaft(ShaftShape::Circular, 3.5, 3.5, 12.0, 1.0);
    AddFrame(0, -1, 1.0, 5.0);
    AddFrame(1, -1, 1.0, 9.0);
    AddFrame(2, -1, 1.0, 13.0);
}

void SetShaftWithEveryPart(int shape, int beams)
{
    ResetModel();
    SetShaft(shape, 3.0, 6.0, 10.0, 1.0);
    AddFrame(0, 0, 1.0, 5.0);
    AddFrame(0, 1, 0.5, 11.0);
    g_VerticalBeamsPerSide = beams;
    g_VerticalBeamSpacing = 1.0;
    g_NoWales = 0;
    g_StrutsInPlan = 3;
    g_StrutSpacings[0] = g_StrutSpacings[1] = 1.5;
    g_StrutEccentricity = 0.2;
    g_StrutDepthCount = 3;
    g_StrutDepths[0] = StrutDepth{1.0, SupportKind::Strut};
    g_StrutDepths[1] = StrutDepth{6.0, SupportKind::Strut};
    g_StrutDepths[2] = StrutDepth{11.0, SupportKind::LevellingConcrete};
    g_LevellingConcrete[0] = 300;
    g_StrutLevelCount = 2;
    g_StrutLevels[0] = WaleStrutLevel{1.0, 0, 1, 3, 2};
    g_StrutLevels[1] = WaleStrutLevel{6.0, 1, 1, 2, 3};
    g_ConstructionStepCount = 1;
    // The bound of 3 matches g_StrutDepthCount, so the single construction step has every strut
    // depth installed.
    for (int k = 0; k < 3; ++k) g_ConstructionSteps[0].installed[k] = 1;
    g_VerticalBeamResults[0].hasTopOverhang = 1;
    g_JointCount = 8;
    // Fills four positions per side in steps of 100: the long side gets 1000, 1100, 1200, 1300 and
    // the short side gets 600, 700, 800, 900.
    for (int i = 0; i < 4; ++i) {
        g_JointPositionsLong[i] = 1000 + 100 * i;
        g_JointPositionsShort[i] = 600 + 100 * i;
    }
}

void FigureQtTest::SetUp()
{
    // These are static so argc and argv outlive SetUp, because a Qt application keeps referring to
    // them.
    static int argc = 1;
    static char name[] = "test_figures";
    static char* argv[] = {name, nullptr};
    // Nobody answers a box here: a project whose stored results no longer hold (the steel
    // catalogue is not loaded) says so on standard error instead of waiting.
    AfxQtInitialize(argc, argv).SetUnattended(TRUE);
    // The model is saved before ResetModel so that TearDown can restore the state the test found.
    m_saved = g_ProjectModel;
    ResetModel();
}

std::vector<RecordedDrawCall> DrawPane(CHeadlessBackend& ui, const CRect& client, CDrawnLines::Filing filing)
{
    CDC dc;
    // With nullptr the memory DC is compatible with the screen.
    dc.CreateCompatibleDC(nullptr);
    // Clearing first drops calls left from earlier drawing, so only this pane's calls are
    // returned.
    ui.ClearDrawing();
    DrawScaleFigurePane(&dc, client, filing);
    return ui.Drawing();
}

std::vector<RecordedDrawCall> CallsOf(const std::vector<RecordedDrawCall>& calls, AfxDrawCall::Op op)
{
    std::vector<RecordedDrawCall> out;
    for (const RecordedDrawCall& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}

const RecordedDrawCall* TextCall(const std::vector<RecordedDrawCall>& calls, const char* text)
{
    for (const RecordedDrawCall& c : calls)
        if (c.op == AfxDrawCall::Text && c.text == text) return &c;
    return nullptr;
}

BOOL HasLine(const std::vector<RecordedDrawCall>& calls, CPoint from, CPoint to)
{
    for (const RecordedDrawCall& c : calls)
        if (c.op == AfxDrawCall::Line && c.points.size() == 2 && c.points[0] == from && c.points[1] == to) return TRUE;
    return FALSE;
}

}  // namespace figure_testing
