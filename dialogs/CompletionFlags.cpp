#include "dialogs/CompletionFlags.h"

#include "model/ProjectModel.h"

namespace {

using P = InputPage::Value;
using S = ResultStage::Value;

// The shaft-type page sets no flag of its own: a shape change clears g_InputDone 1 to 10
// through the document's shape reset and a unit change clears every result through the
// conversion. The soil-condition and groundwater pages recompute the pressures only when they
// had been computed before, which the pages decide themselves.
const PageCompletion kTable[PageKind::Count] = {
    /* ShaftType           */ {-1, -1, -1, -1},
    /* DesignConditions    */ {P::DesignConditions, S::OuterFrame, S::Joints, -1},
    /* GroundWater         */ {-1, S::Pressures, S::Joints, S::Pressures},
    /* SoilConditions      */ {-1, S::Pressures, S::Joints, S::Pressures},
    /* SoilLayers          */ {P::SoilLayers, S::OuterFrame, S::Joints, S::Pressures},
    /* EarthPressure       */ {-1, S::OuterFrame, S::Joints, -1},
    /* OuterFrame          */ {P::OuterFrame, S::VerticalBeam, S::Joints, S::OuterFrame},
    /* StrutDepths         */ {P::StrutDepths, S::VerticalBeam, S::Joints, -1},
    /* ConstructionSteps   */ {P::ConstructionSteps, S::VerticalBeam, S::Joints, -1},
    /* VerticalBeam        */ {P::VerticalBeam, -1, -1, S::VerticalBeam},
    /* Wales               */ {P::Wales, -1, -1, S::Wales},
    /* Struts              */ {P::Struts, -1, -1, S::Struts},
    /* LevellingConcrete   */ {P::LevellingConcrete, -1, -1, S::LevellingConcrete},
    /* JointPositions      */ {P::JointPositions, S::Joints, S::Joints, -1},
    /* ReinforcementJoints */ {P::ReinforcementJoints, -1, -1, S::Joints},
};

const PageCompletion kNone = {-1, -1, -1, -1};

}  // namespace

const PageCompletion& CompletionOf(int pageKind)
{
    if (pageKind < 0 || pageKind >= PageKind::Count) return kNone;
    return kTable[pageKind];
}
