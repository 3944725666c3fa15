// The calculation of a project as the library gives it when its exports are called directly,
// in the order the recalculation calls them, on a copy of the project model (catalogues from
// the loaded ones): the library's own share of a recalculation, timed beside the whole walk.
#pragma once

#include "model/ProjectModel.h"

void LibraryChain(ProjectModel& m);
