/*
 * Builds picker item texts from the global liner-plate and steel-section tables and from the
 * ring-pitch steps. Each table gives one text per entry, in table order.
 */
#include "ui/CatalogueLabels.h"

#include <algorithm>

#include "model/InputRanges.h"
#include "model/ProjectModel.h"

std::vector<CString> CatalogueLabels(int catalogue)
{
    std::vector<CString> labels;
    CString text;
    if (catalogue == PickerCatalogue::LinerPlates) {
        // The count is capped at kMaxLinerPlates, so a larger count never reads past the table.
        for (int i = 0; i < std::min(g_LinerPlateCount, kMaxLinerPlates); ++i) {
            text.Format("%3.1f", g_LinerPlates[i].thickness);
            labels.push_back(text);
        }
    } else if (catalogue == PickerCatalogue::SteelSections) {
        for (int i = 0; i < std::min(g_SteelSectionCount, kMaxSteelSections); ++i) {
            text.Format("%-20s H-%3.0f", (LPCTSTR)g_SteelSections[i].name, g_SteelSections[i].height);
            labels.push_back(text);
        }
    }
    return labels;
}

std::vector<CString> HalfStepLabels()
{
    std::vector<CString> labels;
    CString text;
    // The steps are summed in a double and compared with 2.0 inclusively, which makes 2.0 the last
    // item.
    for (double step = kRingPitchStep; step <= 2.0; step += kRingPitchStep) {
        text.Format("%3.1f", step);
        labels.push_back(text);
    }
    return labels;
}
