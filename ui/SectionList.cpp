#include "ui/SectionList.h"

#include "ui/CatalogueLabels.h"

void CSectionList::FillCatalog(const int* selected, int count, int catalogue)
{
    for (const CString& label : CatalogueLabels(catalogue)) AddString(label);
    for (int i = 0; selected && i < count; ++i) {
        // SetSel with -1 would select every item, so only real item indices are passed on.
        if (selected[i] >= 0 && selected[i] < GetCount()) SetSel(selected[i], TRUE);
    }
}

void CSectionList::FillHalfSteps(const double* values, int count)
{
    for (const CString& label : HalfStepLabels()) AddString(label);
    for (int i = 0; values && i < count; ++i) {
        // Twice the value truncated is the step number; 0 (below 0.5) and 2.5 up pick none.
        const double value = values[i];
        if (!(value >= 0.5 && value < 2.5)) continue;
        SetSel((int)(value * 2) - 1, TRUE);
    }
}
