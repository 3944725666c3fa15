// Which completion flags each input page sets and clears when it stores: the entry of
// g_InputDone it marks done, the g_ResultsValid entries a change invalidates, and the
// calculation stage whose results it recomputes (its g_ResultsValid entry set again before the
// library step runs). One table, read by CInputPage; the pages never index the flags by hand.
#pragma once

#include "framework/core/Types.h"

// The input pages, in the order of the 条件 menu.
namespace PageKind {
enum Value : int {
    None = -1,  // a dialog that touches no flag (the catalogues)
    ShaftType = 0,
    DesignConditions,
    GroundWater,
    SoilConditions,
    SoilLayers,
    EarthPressure,
    OuterFrame,
    StrutDepths,
    ConstructionSteps,
    VerticalBeam,
    Wales,
    Struts,
    LevellingConcrete,
    JointPositions,
    ReinforcementJoints,
    Count
};
}

struct PageCompletion {
    int inputDone;          // g_InputDone entry set on every store, -1 none
    int clearFrom, clearTo; // g_ResultsValid entries cleared on a change (inclusive), -1 none
    int stage;              // g_ResultsValid entry of the stage the page recomputes, -1 none
};

// The row of a page; a row of -1s for PageKind::None or an unknown kind.
const PageCompletion& CompletionOf(int pageKind);
