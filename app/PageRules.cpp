/*
 * Describes each input page by its command. kPages pairs a command with its tree and menu texts,
 * PagesOfShape lists the pages of a shaft shape, PageRuleHolds decides from the completion flags
 * and the model whether a page may open, and WizardNeighbour picks the page that ≫ or ≪ moves to.
 * Every function reads the global project model and changes nothing in it.
 */
#include "app/PageRules.h"

#include "app/CommandIds.h"
#include "calc/Enums.h"
#include "model/ProjectModel.h"

namespace {

struct PageText {
    UINT command;
    const char* tree;
    const char* menu;
};

// Entries are looked up by command alone, so the order here sets no page order; PagesOfShape does
// that.
const PageText kPages[] = {
    {ID_SHAFT_TYPE, "立坑形式", "立坑形式(&B)..."},
    {ID_DESIGN_CONDITIONS, "設計条件", "設計条件(&C)..."},
    {ID_GROUND_WATER, "地下水位", "地下水位(&W)..."},
    {ID_SOIL_CONDITIONS, "土質条件", "土質条件(&D)..."},
    {ID_SOIL_LAYERS, "土層", "土層(&G)..."},
    {ID_EARTH_PRESSURE_CORRECTION, "土圧強度の修正", "土圧強度の修正(&M)..."},
    {ID_OUTER_FRAME, "外枠", "外枠(&F)..."},
    {ID_STRUT_DEPTHS, "切梁深度", "切梁深度(&L)..."},
    {ID_CONSTRUCTION_STEPS, "施工ステップ", "施工ｽﾃｯﾌﾟ(&S)..."},
    {ID_VERTICAL_BEAM, "縦梁", "縦梁(&T)..."},
    {ID_WALES, "腹起し", "腹起し(&H)..."},
    {ID_STRUTS, "切梁", "切梁(&K)..."},
    {ID_LEVELLING_CONCRETE, "均しコンクリート", "均しｺﾝｸﾘｰﾄ(&N)..."},
    {ID_JOINT_POSITIONS, "継手位置", "継手位置(&P)..."},
    {ID_REINFORCEMENT_JOINTS, "補強材継手部", "補強材継手部(&I)..."},
};

const PageText* Find(UINT command)
{
    for (const PageText& p : kPages)
        if (p.command == command) return &p;
    return nullptr;
}

BOOL Done(int page) { return g_InputDone[page] != 0; }
BOOL Valid(int stage) { return g_ResultsValid[stage] != 0; }
BOOL HasBeams() { return g_VerticalBeamsPerSide != 0; }

BOOL AnyLevellingConcreteRow()
{
    // The count is clamped to 0..kMaxStrutDepths, so a stored count never indexes past the table:
    // -2 gives 0 rows, and kMaxStrutDepths + 5 gives kMaxStrutDepths.
    int rows = g_StrutDepthCount < 0 ? 0 : (g_StrutDepthCount > kMaxStrutDepths ? kMaxStrutDepths : g_StrutDepthCount);
    for (int i = 0; i < rows; ++i)
        if (g_StrutDepths[i].kind == SupportKind::LevellingConcrete) return TRUE;
    return FALSE;
}

}  // namespace

// The seven common pages come first for every shape. Circular has just these 7. Oval adds the 6
// strut-side pages for 13. Rectangular adds the two joint pages before its strut pages and has no
// wales page, 14 in all.
std::vector<UINT> PagesOfShape(int shape)
{
    std::vector<UINT> pages = {ID_SHAFT_TYPE, ID_DESIGN_CONDITIONS, ID_GROUND_WATER, ID_SOIL_CONDITIONS,
                               ID_SOIL_LAYERS, ID_EARTH_PRESSURE_CORRECTION, ID_OUTER_FRAME};
    switch (shape) {
    case ShaftShape::Circular: return pages;
    case ShaftShape::Oval:
        pages.insert(pages.end(), {ID_STRUT_DEPTHS, ID_CONSTRUCTION_STEPS, ID_VERTICAL_BEAM, ID_WALES, ID_STRUTS,
                                   ID_LEVELLING_CONCRETE});
        return pages;
    case ShaftShape::Rectangular:
        pages.insert(pages.end(), {ID_JOINT_POSITIONS, ID_REINFORCEMENT_JOINTS, ID_STRUT_DEPTHS, ID_CONSTRUCTION_STEPS,
                                   ID_VERTICAL_BEAM, ID_STRUTS, ID_LEVELLING_CONCRETE});
        return pages;
    default: return {};
    }
}

const char* PageTreeText(UINT command)
{
    const PageText* p = Find(command);
    return p ? p->tree : "";
}

const char* PageMenuText(UINT command)
{
    const PageText* p = Find(command);
    return p ? p->menu : "";
}

BOOL AnyOuterFrameHasRing()
{
    // A ringSection of -1 marks a section without a ring; the count is clamped the same way as the
    // strut rows.
    int sections = g_OuterFrameCount < 0 ? 0 : (g_OuterFrameCount > kMaxOuterFrames ? kMaxOuterFrames : g_OuterFrameCount);
    for (int i = 0; i < sections; ++i)
        if (g_OuterFrames[i].ringSection != -1) return TRUE;
    return FALSE;
}

// Each page needs the page before it done and the results it builds on valid. For example, the
// strut depths need the outer frame entered, its results valid and beams per side nonzero, while
// the joint pages instead need no beams and a ringed section.
BOOL PageRuleHolds(UINT command)
{
    namespace P = InputPage;
    namespace R = ResultStage;
    switch (command) {
    case ID_SHAFT_TYPE:
    case ID_DESIGN_CONDITIONS: return TRUE;
    case ID_GROUND_WATER:
    case ID_SOIL_CONDITIONS:
    case ID_SOIL_LAYERS: return Done(P::DesignConditions);
    case ID_EARTH_PRESSURE_CORRECTION:
    case ID_OUTER_FRAME: return Done(P::DesignConditions) && Done(P::SoilLayers) && Valid(R::Pressures);
    case ID_STRUT_DEPTHS: return Done(P::OuterFrame) && Valid(R::OuterFrame) && HasBeams();
    case ID_CONSTRUCTION_STEPS: return Done(P::StrutDepths) && Valid(R::OuterFrame) && HasBeams();
    case ID_VERTICAL_BEAM: return Done(P::ConstructionSteps) && Valid(R::OuterFrame) && HasBeams();
    case ID_WALES: return Done(P::VerticalBeam) && Valid(R::VerticalBeam) && HasBeams();
    case ID_STRUTS:
        // A rectangular shaft has no wales page, so its struts follow the vertical beam directly.
        if (g_ShaftShape == ShaftShape::Rectangular) return Done(P::VerticalBeam) && Valid(R::VerticalBeam) && HasBeams();
        return Done(P::Wales) && Valid(R::Wales) && HasBeams();
    case ID_LEVELLING_CONCRETE:
        // Also requires a strut-depth row of the levelling concrete kind, so the page opens only
        // when the table holds one.
        return Done(P::VerticalBeam) && Valid(R::VerticalBeam) && HasBeams() && AnyLevellingConcreteRow();
    case ID_JOINT_POSITIONS: return Done(P::OuterFrame) && Valid(R::OuterFrame) && !HasBeams() && AnyOuterFrameHasRing();
    case ID_REINFORCEMENT_JOINTS:
        return Done(P::JointPositions) && Valid(R::OuterFrame) && !HasBeams() && AnyOuterFrameHasRing();
    default: return FALSE;
    }
}

UINT WizardNeighbour(UINT command, int endCode)
{
    const UINT none = 0;
    // Any other end code leads nowhere, and is rejected before the shape is read.
    if (endCode != kPageEndNext && endCode != kPageEndPrevious) return 0;
    const BOOL next = endCode == kPageEndNext;
    const int shape = g_ShaftShape;
    switch (command) {
    case ID_SHAFT_TYPE: return next ? (UINT)ID_DESIGN_CONDITIONS : none;
    case ID_DESIGN_CONDITIONS: return next ? ID_GROUND_WATER : ID_SHAFT_TYPE;
    case ID_GROUND_WATER: return next ? ID_SOIL_CONDITIONS : ID_DESIGN_CONDITIONS;
    case ID_SOIL_CONDITIONS: return next ? ID_SOIL_LAYERS : ID_GROUND_WATER;
    case ID_SOIL_LAYERS: return next ? ID_EARTH_PRESSURE_CORRECTION : ID_SOIL_CONDITIONS;
    case ID_EARTH_PRESSURE_CORRECTION: return next ? ID_OUTER_FRAME : ID_SOIL_LAYERS;
    // After the outer frame, a circular shaft ends with 0 and an oval shaft goes on to the strut
    // depths. A rectangular shaft goes to the strut depths with beams and to the joint positions
    // without them, matching the two branches of PagesOfShape.
    case ID_OUTER_FRAME:
        if (!next) return ID_EARTH_PRESSURE_CORRECTION;
        if (shape == ShaftShape::Oval) return ID_STRUT_DEPTHS;
        if (shape == ShaftShape::Rectangular) return HasBeams() ? ID_STRUT_DEPTHS : ID_JOINT_POSITIONS;
        return 0;
    case ID_STRUT_DEPTHS:
        if (next) return ID_CONSTRUCTION_STEPS;
        // Going back from the strut depths reaches the outer frame only for the shapes whose
        // forward path led here from it; a circular shaft gives 0.
        return (shape == ShaftShape::Oval || (shape == ShaftShape::Rectangular && HasBeams())) ? (UINT)ID_OUTER_FRAME : none;
    case ID_CONSTRUCTION_STEPS: return next ? ID_VERTICAL_BEAM : ID_STRUT_DEPTHS;
    case ID_VERTICAL_BEAM:
        if (!next) return ID_CONSTRUCTION_STEPS;
        // A rectangular shaft skips the wales both ways: VerticalBeam ≫ gives Struts, and Struts ≪
        // gives VerticalBeam.
        return shape == ShaftShape::Rectangular ? ID_STRUTS : ID_WALES;
    case ID_WALES: return next ? ID_STRUTS : ID_VERTICAL_BEAM;
    case ID_STRUTS:
        if (next) return ID_LEVELLING_CONCRETE;
        return shape == ShaftShape::Rectangular ? ID_VERTICAL_BEAM : ID_WALES;
    case ID_LEVELLING_CONCRETE: return next ? none : (UINT)ID_STRUTS;
    case ID_JOINT_POSITIONS: return next ? ID_REINFORCEMENT_JOINTS : ID_OUTER_FRAME;
    case ID_REINFORCEMENT_JOINTS: return next ? none : (UINT)ID_JOINT_POSITIONS;
    default: return 0;
    }
}
