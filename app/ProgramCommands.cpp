// What the program's commands open: one line for each dialog, the recalculation and the report
// output; a command without a line stays disabled. A page's line:
//
//     SetPageRunner(ID_SHAFT_TYPE, [] { CShaftTypeDlg dlg(nullptr); return (int)dlg.DoModal(); });
//
// the recalculation:  SetViewCommand(ID_RECALCULATE, [](CZelkoView& view) { ... });
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Recalculation.h"
#include "calc/Enums.h"
#include "dialogs/DesignConditionsDlg.h"
#include "dialogs/EarthPressureDlg.h"
#include "dialogs/GroundWaterDlg.h"
#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/LinerPlateCatalogueDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ReinforcementJointPositionDlg.h"
#include "dialogs/ReportOutputDlg.h"
#include "dialogs/ResultOverviewDlg.h"
#include "dialogs/ShaftTypeDlg.h"
#include "dialogs/SoilConditionsDlg.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"
#include "dialogs/StandardRangeTableDlg.h"
#include "dialogs/SteelSectionCatalogueDlg.h"
#include "dialogs/VerticalBeamDlg.h"
#include "dialogs/WaleDlg.h"
#include "dialogs/ConstructionStepDlg.h"
#include "dialogs/StrutDepthDlg.h"
#include "dialogs/StrutDlg.h"
#include "dxf/shape/ShapeDrawing.h"
#include "model/ProjectModel.h"
#include "reportdriver/CalculationReport.h"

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
        return WriteShapeDrawing(path, 0.0, ShapeSheet::A4, specialDesign);
    };
    steps.writeReport = [](CZelkoDoc* doc, int reportUnit, BOOL drawingWritten) {
        WriteCalculationReport(doc, reportUnit, drawingWritten);
    };
    return steps;
}

// A dialog built on the stack without a parent and run modally; its end code.
template <class Dlg, class... Args>
PageRunner Page(Args... args)
{
    return [=] {
        Dlg dlg(args..., nullptr);
        return (int)dlg.DoModal();
    };
}

// The soil-layer and earth-pressure pages come in two kinds, by the earth-pressure method.
template <class AtRestDlg, class CoulombDlg>
PageRunner PageByMethod()
{
    return [] { return g_EarthPressureMethod == EarthPressureMethod::AtRest ? Page<AtRestDlg>()() : Page<CoulombDlg>()(); };
}

}  // namespace

void RegisterProgramCommands()
{
    SetPageRunner(ID_SHAFT_TYPE, Page<CShaftTypeDlg>());
    SetPageRunner(ID_DESIGN_CONDITIONS, Page<CDesignConditionsDlg>());
    SetPageRunner(ID_GROUND_WATER, Page<CGroundWaterDlg>());
    SetPageRunner(ID_SOIL_CONDITIONS, Page<CSoilConditionsDlg>());
    SetPageRunner(ID_SOIL_LAYERS, PageByMethod<CSoilLayerAtRestDlg, CSoilLayerCoulombDlg>());
    SetPageRunner(ID_EARTH_PRESSURE_CORRECTION, PageByMethod<CEarthPressureAtRestDlg, CEarthPressureCoulombDlg>());
    SetPageRunner(ID_OUTER_FRAME, Page<COuterFrameDlg>());
    SetPageRunner(ID_VERTICAL_BEAM, Page<CVerticalBeamDlg>());
    SetPageRunner(ID_WALES, Page<CWaleDlg>());
    SetPageRunner(ID_LEVELLING_CONCRETE, Page<CLevellingConcreteDlg>());
    SetPageRunner(ID_STRUT_DEPTHS, Page<CStrutDepthDlg>());
    SetPageRunner(ID_CONSTRUCTION_STEPS, Page<CConstructionStepDlg>());
    SetPageRunner(ID_STRUTS, Page<CStrutDlg>());
    SetPageRunner(ID_LINER_PLATE_CATALOGUE, Page<CLinerPlateCatalogueDlg>());
    SetPageRunner(ID_STEEL_SECTION_CATALOGUE, Page<CSteelSectionCatalogueDlg>());
    SetPageRunner(ID_PLATE_THICKNESS_TABLE, Page<CStandardRangeTableDlg>(0));
    SetPageRunner(ID_RING_MEMBER_TABLE, Page<CStandardRangeTableDlg>(1));
    SetPageRunner(ID_JOINT_POSITIONS, Page<CReinforcementJointPositionDlg>());
    SetPageRunner(ID_REINFORCEMENT_JOINTS, Page<CReinforcementJointDlg>());
    SetPageRunner(ID_SHOW_RESULTS, Page<CResultOverviewDlg>());
    SetReportSteps(ProgramReportSteps());
    RegisterRecalculationCommands();
}
