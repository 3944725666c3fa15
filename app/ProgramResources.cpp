#include "app/ProgramResources.h"

#include "dialogs/DialogTemplates.h"
#include "ui/PageBitmaps.h"

void RegisterProgramResources()
{
    RegisterDialogTemplates();
    RegisterPageBitmaps();
}
