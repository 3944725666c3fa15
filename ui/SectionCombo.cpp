/*
 * Fills section combos from the shared catalogue and half-step labels, and reads the shown choice
 * back as a number.
 */
#include "ui/SectionCombo.h"

#include <cstdlib>

#include "ui/CatalogueLabels.h"

void CSectionCombo::FillCatalog(int selIndex, int catalogue)
{
    for (const CString& label : CatalogueLabels(catalogue)) AddString(label);
    SetCurSel(selIndex);
}

void CSectionCombo::FillHalfSteps(double current)
{
    for (const CString& label : HalfStepLabels()) AddString(label);
    // No half step is 2.5 or above, so larger values leave the selection unchanged.
    if (current < 2.5) {
        CString text;
        text.Format("%3.1f", current);
        SelectString(-1, text);
    }
}

double CSectionCombo::GetDouble() const
{
    CString text;
    GetWindowText(text);
    return std::atof(text);
}
