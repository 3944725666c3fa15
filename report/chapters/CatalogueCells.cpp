/*
 * Turns stored catalogue indices into table text, printing kUnchosenMember wherever the index has
 * no loaded entry, so no missing catalogue row is read.
 */
#include "report/chapters/CatalogueCells.h"

#include "model/CatalogueIndex.h"
#include "model/ProjectModel.h"
#include "report/QorinFile.h"

const char* const kUnchosenMember = "－";

const SteelSection* LoadedSteelSection(int index)
{
    return IsLoadedSteelSection(index) ? &g_SteelSections[index] : nullptr;
}

CString LinerPlateThicknessText(int index, LPCTSTR format)
{
    if (!IsLoadedLinerPlate(index)) return kUnchosenMember;
    return CQorinFile::FormatValue(format, g_LinerPlates[index].thickness);
}

CString SteelHeightText(int index, LPCTSTR format)
{
    const SteelSection* section = LoadedSteelSection(index);
    // Wrapping the constant in CString gives both branches of the conditional one type.
    return section ? CQorinFile::FormatValue(format, section->height) : CString(kUnchosenMember);
}

CString SteelNameText(int index)
{
    const SteelSection* section = LoadedSteelSection(index);
    return section ? CQorinFile::UserText(section->name) : CString(kUnchosenMember);
}

CString LinerPlateNumberText(int index)
{
    // The number is index + 1 in "%2d": index 0 prints " 1".
    return IsLoadedLinerPlate(index) ? CQorinFile::FormatInt("%2d", index + 1) : CString(kUnchosenMember);
}

CString SteelNumberText(int index)
{
    return IsLoadedSteelSection(index) ? CQorinFile::FormatInt("%2d", index + 1) : CString(kUnchosenMember);
}
