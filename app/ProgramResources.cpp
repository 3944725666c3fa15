#include "app/ProgramResources.h"

#include "dialogs/DialogTemplates.h"

void RegisterProgramResources()
{
    RegisterDialogTemplates();
}
