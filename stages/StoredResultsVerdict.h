// The one verdict on a project's stored results: they hold where they are what the
// recalculation computes from the project as it stands, with the catalogues loaded now.
//
// The recalculation's walk (RecalculationWalk.h) is run on the open project without a window,
// a message or a question, and the project model is put back as it was however the walk ends;
// the library is left computing in the project's unit system, as the walk told it. Then every
// stage the walk runs for this project is compared, record by record within the stored-result
// tolerance (model/StoredAsDerived.h), with what is stored: its results and the values the walk
// derives and rewrites on the way (the sections' tops and lengths, the rings and wales settled
// after the outer frame, the limit-depth table, the strut levels rebuilt from the strut depths,
// the strut spacings the wale calculation completes, the per-step table of installed rows).
// Where the recalculation would stop at a page (and send the user there), no stored result
// holds.
//
// The walk's questions are answered so that it goes on computing where one answer does (the
// special design accepted, a negative moment kept): the stored results hold when one of the
// answers gives them, as the other answer computes nothing.
#pragma once

#include "model/ProjectModel.h"
#include "stages/RecalculationWalk.h"

// Whether the recalculation computes the stage's results for the project m (and the report
// prints them): the pressures and the outer frame always, the member stages on vertical beams
// (the levelling concrete with a slab row), the joints of a rectangular shaft with rings and no
// vertical beams.
bool StageRuns(ResultStage::Value stage, const ProjectModel& m);

// The first stage, in the order the recalculation computes them, that runs for the project m and
// that m marks valid; kResultStages when none does.
int FirstValidStage(const ProjectModel& m);

// The first stage, in the order the recalculation computes them (ResultStage), whose stored
// results do not hold; kResultStages when all hold. Nothing of the project changes.
// specialSections: the document's special-section flag (the walk reads it as the recalculation
// would; the document's own flag stays).
int FirstStageNotHolding(int specialSections);

// The verdict applied. The results of the first stage that does not hold and of every stage
// after it are marked not valid, as the recalculation would leave them; the inputs, the
// completion flags of the pages and those stored values stay. The valid results that hold take
// the values the recalculation computes, which lie within the tolerance of the stored ones, so
// that whatever prints them prints what the recalculation prints; nothing else changes.
// Returns the first stage that does not hold when a valid result was marked not valid, else
// kResultStages.
int ClearResultsNotHolding(int specialSections);

// The page the recalculation would stop at on the project as it stands (WalkPage::None when it
// would pass every page), found as the verdict finds it: nothing of the project changes.
WalkPage::Value PageTheRecalculationStopsAt();
