/*
 * Runs the shell, dialog-template and page-bitmap registrations, in that order.
 */
#include "app/ProgramResources.h"

#include "app/ShellResources.h"
#include "dialogs/DialogTemplates.h"
#include "ui/PageBitmaps.h"

void RegisterProgramResources()
{
    RegisterShellResources();
    RegisterDialogTemplates();
    RegisterPageBitmaps();
}
