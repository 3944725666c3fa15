// The recalculation's walk without windows: the input pages' checks in the order of the input
// tree, each page's calculation run as soon as its page passes (CPageValidators), the first page
// that fails ending the walk with what the pages before it computed kept. The shell's
// recalculation runs it on the open project and opens the page it names; the verdict on stored
// results (StoredResultsVerdict.h) runs it on the project as it stands and puts the project back.
#pragma once

#include "stages/PageValidators.h"

// The pages the walk may stop at; None when every page that applies to the shaft passed.
namespace WalkPage {
enum Value : int {
    None = 0, ShaftType, DesignConditions, GroundWater, SoilConditions, SoilLayers, EarthPressureCorrection,
    OuterFrame, JointPositions, ReinforcementJoints, StrutDepths, ConstructionSteps, VerticalBeam, Wales, Struts,
    LevellingConcrete,
};
}

// Tells the library the project's unit system, then walks the pages on the open project model.
WalkPage::Value RunRecalculationWalk(CPageValidators& validators);
