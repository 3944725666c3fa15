// The one verdict on a project's stored results: they hold where they are what the
// recalculation computes from the project as it stands, with the catalogues loaded now.
//
// The recalculation's walk (RecalculationWalk.h) is run on the open project without a window,
// a message or a question, and the project model and the library's unit system are put back as
// they were; then every stage the walk runs for this project is compared, record by record
// within the stored-result tolerance (model/StoredAsDerived.h), with what is stored: its results
// and the values the walk derives and rewrites on the way (the sections' tops and lengths, the
// rings and wales settled after the outer frame, the limit-depth table, the strut levels rebuilt
// from the strut depths, the strut spacings the wale calculation completes, the per-step table of
// installed rows). Where the recalculation would stop at a page (and send the user there), no
// stored result holds.
//
// The walk's questions are answered so that it goes on computing where one answer does (the
// special design accepted, a negative moment kept): the stored results hold when one of the
// answers gives them, as the other answer computes nothing.
#pragma once

// The first stage, in the order the recalculation computes them (ResultStage), whose stored
// results do not hold; kResultStages when all hold. Nothing of the project changes.
// specialSections: the document's special-section flag (the walk reads it as the recalculation
// would; the document's own flag stays).
int FirstStageNotHolding(int specialSections);

// The verdict applied: the results of the first stage that does not hold and of every stage
// after it are marked not valid, as the recalculation would leave them; inputs, completion flags
// of the pages and the stored values themselves stay. TRUE when a valid result was marked.
int ClearResultsNotHolding(int specialSections);
