/*
 * Registers every dialog template of the program in one place. kTemplates holds a pointer to each
 * dialog's own template, and the earth-pressure page has two entries, one for each of its forms.
 * RegisterDialogTemplates passes each pointer in list order to AfxRegisterDialogTemplate. A new
 * dialog joins by declaring its template in its header and adding one line to the list. The list
 * ends with nullptr, which is skipped.
 */
#include "dialogs/DialogTemplates.h"

#include "dialogs/AppliedStandardDeleteDlg.h"
#include "dialogs/AppliedStandardRegisterDlg.h"
#include "dialogs/ConstructionStepDlg.h"
#include "dialogs/DesignConditionsDlg.h"
#include "dialogs/EarthPressureDlg.h"
#include "dialogs/GroundWaterDlg.h"
#include "dialogs/LimitDepthDlg.h"
#include "dialogs/LinerPlateCatalogueDlg.h"
#include "dialogs/OuterFrameAutoDesignDlg.h"
#include "dialogs/OuterFrameDlg.h"
#include "dialogs/OuterFrameResultDlg.h"
#include "dialogs/ReinforcementJointDlg.h"
#include "dialogs/ReinforcementJointPositionDlg.h"
#include "dialogs/ReinforcementJointResultDlg.h"
#include "dialogs/ReportOutputDlg.h"
#include "dialogs/ResultOverviewDlg.h"
#include "dialogs/ScaleFigureDlg.h"
#include "dialogs/ShaftTypeDlg.h"
#include "dialogs/SoilConditionsDlg.h"
#include "dialogs/SoilLayerAtRestDlg.h"
#include "dialogs/SoilLayerCoulombDlg.h"
#include "dialogs/SpecialDesignDlg.h"
#include "dialogs/StandardRangeTableDlg.h"
#include "dialogs/SteelSectionCatalogueDlg.h"
#include "dialogs/StrutAutoDesignDlg.h"
#include "dialogs/StrutDepthDlg.h"
#include "dialogs/StrutDlg.h"
#include "dialogs/StrutPositionDlg.h"
#include "dialogs/StrutResultDlg.h"
#include "dialogs/LevellingConcreteDlg.h"
#include "dialogs/LevellingConcreteResultDlg.h"
#include "dialogs/VerticalBeamAutoDesignDlg.h"
#include "dialogs/VerticalBeamDlg.h"
#include "dialogs/VerticalBeamResultDlg.h"
#include "dialogs/WaleAutoDesignDlg.h"
#include "dialogs/WaleDlg.h"
#include "dialogs/WaleResultDlg.h"
#include "framework/ui/Resource.h"

namespace {

// One line per dialog of the folder.
const AfxDialogTemplate* const kTemplates[] = {
    &g_ReportOutputDlgTemplate,
    &g_ShaftTypeDlgTemplate,
    &g_DesignConditionsDlgTemplate,
    &g_AppliedStandardRegisterDlgTemplate,
    &g_AppliedStandardDeleteDlgTemplate,
    &g_LinerPlateCatalogueDlgTemplate,
    &g_SteelSectionCatalogueDlgTemplate,
    &g_SpecialDesignDlgTemplate,
    &g_StandardRangeTableDlgTemplate,
    &g_GroundWaterDlgTemplate,
    &g_SoilConditionsDlgTemplate,
    &g_SoilLayerAtRestDlgTemplate,
    &g_SoilLayerCoulombDlgTemplate,
    &g_EarthPressureAtRestDlgTemplate,
    &g_EarthPressureCoulombDlgTemplate,
    &g_OuterFrameDlgTemplate,
    &g_OuterFrameAutoDesignDlgTemplate,
    &g_LimitDepthDlgTemplate,
    &g_OuterFrameResultDlgTemplate,
    &g_ScaleFigureDlgTemplate,
    &g_StrutDepthDlgTemplate,
    &g_ConstructionStepDlgTemplate,
    &g_StrutDlgTemplate,
    &g_StrutAutoDesignDlgTemplate,
    &g_StrutPositionDlgTemplate,
    &g_StrutResultDlgTemplate,
    &g_ResultOverviewDlgTemplate,
    &g_ReinforcementJointPositionDlgTemplate,
    &g_ReinforcementJointDlgTemplate,
    &g_ReinforcementJointResultDlgTemplate,
    &g_VerticalBeamDlgTemplate,
    &g_VerticalBeamAutoDesignDlgTemplate,
    &g_VerticalBeamResultDlgTemplate,
    &g_WaleDlgTemplate,
    &g_WaleAutoDesignDlgTemplate,
    &g_WaleResultDlgTemplate,
    &g_LevellingConcreteDlgTemplate,
    &g_LevellingConcreteResultDlgTemplate,
    nullptr,
};

}  // namespace

// The range-for visits every element of the array, the trailing nullptr included. The null test
// therefore skips that entry instead of ending the loop, and a line added after it would still be
// registered.
void RegisterDialogTemplates()
{
    for (const AfxDialogTemplate* t : kTemplates)
        if (t) AfxRegisterDialogTemplate(t);
}
