// What the program's commands open. Each dialog, the recalculation and the report output add
// their lines here as they land; until then their commands stay disabled. A page's line:
//
//     SetPageRunner(ID_SHAFT_TYPE, [] { CShaftTypeDlg dlg(nullptr); return (int)dlg.DoModal(); });
//
// the recalculation:  SetViewCommand(ID_RECALCULATE, [](CZelkoView& view) { ... });
// the report output:  SetReportSteps({runDialog, writeShapeDrawing, writeReport});
#include "app/CommandIds.h"
#include "app/CommandTable.h"

void RegisterProgramCommands()
{
}
