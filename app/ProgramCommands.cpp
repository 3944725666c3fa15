// What the program's commands open. Each dialog, the recalculation and the report output add
// their lines here as they land; until then their commands stay disabled. A page's line:
//
//     SetPageRunner(ID_SHAFT_TYPE, [] { CShaftTypeDlg dlg(nullptr); return (int)dlg.DoModal(); });
//
// the recalculation:  SetViewCommand(ID_RECALCULATE, [](CZelkoView& view) { ... });
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Recalculation.h"
#include "dialogs/ReportOutputDlg.h"
#include "dxf/shape/ShapeFigure.h"
#include "model/ProjectModel.h"
#include "report/driver/CalculationReport.h"

namespace {

// The report: its dialog, the shape drawing on an A4 sheet at the automatic scale, the report.
ReportSteps ProgramReportSteps()
{
    ReportSteps steps;
    steps.runDialog = [] {
        CReportOutputDlg dlg(nullptr);
        return (int)dlg.DoModal();
    };
    steps.writeShapeDrawing = [](const CString& path, int specialDesign) {
        CShapeFigure figure;
        figure.LoadProject(g_ShaftShape, g_CornerType, g_DesignConditions, g_OuterFrames, g_OuterFrameCount);
        return figure.WriteDxf(path, 0.0, 2, specialDesign);
    };
    steps.writeReport = [](CZelkoDoc* doc, int reportUnit) { WriteCalculationReport(doc, reportUnit, TRUE); };
    return steps;
}

}  // namespace

void RegisterProgramCommands()
{
    SetReportSteps(ProgramReportSteps());
    RegisterRecalculationCommands();
}
