#include "dialogs/DialogTemplates.h"

#include "dialogs/ReportOutputDlg.h"
#include "framework/ui/Resource.h"

namespace {

// One line per dialog of the folder.
const AfxDialogTemplate* const kTemplates[] = {
    &g_ReportOutputDlgTemplate,
    nullptr,
};

}  // namespace

void RegisterDialogTemplates()
{
    for (const AfxDialogTemplate* t : kTemplates)
        if (t) AfxRegisterDialogTemplate(t);
}
