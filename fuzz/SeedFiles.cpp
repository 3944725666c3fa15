#include "fuzz/SeedFiles.h"

#include "doc/ZelkoDoc.h"
#include "framework/core/Paths.h"
#include "model/ProjectModel.h"

namespace fuzz {

namespace {

// A project of the shape with one or two rows in each table and a ring on its first section.
void FillProject(int shape)
{
    g_ShaftShape = shape;
    g_DesignConditions.shortSide = 3.0;
    g_DesignConditions.longSide = shape == ShaftShape::Circular ? 0.0 : 5.0;
    g_DesignConditions.shaftDepth = 9.0;
    g_SoilLayerCount = 2;
    g_SoilLayers[0].bottomDepth = 4.0;
    g_SoilLayers[1].bottomDepth = 12.0;
    g_EarthPressureCount = 1;
    g_OuterFrameCount = 2;
    g_OuterFrames[0] = OuterFrame{0, 0, 0.5, 0.0, 4.5, 4.5};
    g_OuterFrames[1] = OuterFrame{1, -1, 0.0, 4.5, 9.0, 4.5};
    g_VerticalBeamsPerSide = shape == ShaftShape::Circular ? 0 : 2;
    g_StrutDepthCount = 2;
    g_StrutDepths[0] = StrutDepth{2.0, SupportKind::Strut};
    g_StrutDepths[1] = StrutDepth{6.0, SupportKind::Strut};
    g_ConstructionStepCount = 2;
    g_ConstructionSteps[0].excavationDepth = 3.0;
    g_ConstructionSteps[0].name = "一次掘削";
    g_ConstructionSteps[1].excavationDepth = 9.0;
    g_ConstructionSteps[1].name = "最終掘削";
    g_StrutLevelCount = 2;
    g_StrutsInPlan = 3;
    g_LateralPressureCount = 1;
}

}  // namespace

bool WriteSeeds(const CString& folder, const CString& programFolder)
{
    bool ok = true;
    const char* readers[] = {"project", "liner-plates", "steel", "standards", "defaults", "dxf-template"};
    AfxCreateFolder(folder);
    for (const char* r : readers) AfxCreateFolder(folder + r);
    const char* names[] = {"circular.zkr", "oval.zkr", "rectangular.zkr"};
    for (int shape = ShaftShape::Circular; shape <= ShaftShape::Rectangular; ++shape) {
        CZelkoDoc doc;
        doc.OnNewDocument();
        FillProject(shape);
        ok = doc.OnSaveDocument(folder + "project/" + names[shape]) && ok;
    }
    const struct {
        const char* reader;
        const char* file;
    } copies[] = {
        {"liner-plates", "lp_data.bzi"}, {"steel", "hk_data.bzi"},       {"standards", "Kijun.dat"},
        {"defaults", "zelkosi_j.def"},   {"dxf-template", "Header.dx$"}, {"dxf-template", "Footer.dx$"},
    };
    for (const auto& c : copies)
        ok = AfxCopyFile(programFolder + c.file, folder + c.reader + "/" + c.file, FALSE) && ok;
    return ok;
}

}  // namespace fuzz
