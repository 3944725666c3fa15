// The strut level each row of a project's per-step table of installed strut rows stands for, and
// whether the wale and strut results stored beside that table hold those levels.
//
// The wale calculation writes the table (waleCounts, waleDepths) with its results; the strut
// calculation reads it, and takes each row's level from what its caller hands it. Results stored
// by an older program may have checked a row at a shared depth as the first level there: those
// are not what today's calculation gives.
#pragma once

#include "model/ProjectModel.h"

// One cell per step and installed row: s * kMaxStrutDepths + j.
constexpr int kInstalledRowCells = kMaxConstructionSteps * kMaxStrutDepths;

// The level of every row the model's per-step table holds, rowLevels[s * kMaxStrutDepths + j]:
// result j of step s is the j-th row of kind Strut that step installs, and its level that row's
// own (ForEachInstalledStrutRow), a row of levels (nLevels of them) at the row's depth. False
// where the rule gives a row no level: the table is not of the steps' rows (another count or
// depth), or a row's level is beyond the level table or not at its depth. Steps beyond
// constructionStepCount are not read.
bool InstalledRowLevels(const ProjectModel& m, int nLevels, const WaleStrutLevel* levels, int* rowLevels);

// Marks the stored results of a shaft on vertical beams not valid where they hold another level
// than their rows' own: the strut results when a strut result does; with wales (noWales 0) the
// wale and strut results when a wale result does, as a change on the wale page does. Without
// wales the wale results' levels are not read (older programs left them 0). A table the rule
// gives no levels for holds no results today's calculation gives: the wale and strut results
// are marked. The inputs and the results themselves stay as they are.
void JudgeStoredRowLevels(ProjectModel& m);
