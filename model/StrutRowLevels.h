// The strut level each row of a project's per-step table of installed strut rows stands for.
//
// The wale calculation writes the table (waleCounts, waleDepths) with its results; the strut
// calculation reads it, and takes each row's level from what its caller hands it.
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
