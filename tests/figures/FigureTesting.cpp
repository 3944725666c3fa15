#include "tests/figures/FigureTesting.h"

#include "figures/ScaleFigurePane.h"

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

std::vector<RecordedDrawCall> DrawPane(CHeadlessBackend& ui, const CRect& client)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    ui.ClearDrawing();
    DrawScaleFigurePane(&dc, client);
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
