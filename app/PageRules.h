// The input pages as the shell sees them: which pages a shaft shape has (the input tree and the
// 条件 menu list them in this order), when the model lets a page be opened, and which page a
// page's ≫ or ≪ leads to. All of it reads the project model only.
#pragma once

#include <vector>

#include "framework/core/Types.h"

// End codes of the input pages that move the wizard.
enum : int { kPageEndNext = 10, kPageEndPrevious = 11 };

// The page commands of a shape, in order; empty for a value that is no shape.
std::vector<UINT> PagesOfShape(int shape);
// The text of a page's item in the input tree ("" for a command that is no page).
const char* PageTreeText(UINT command);
// The text of a page's item in the 条件 menu ("" for a command that is no page).
const char* PageMenuText(UINT command);

// Whether the completion flags and the shaft's members let a page command run. The joint
// pages count a shaft as ringed when any of its outer-frame sections has a ring.
BOOL PageRuleHolds(UINT command);
// TRUE when any of the g_OuterFrameCount sections has a reinforcement ring.
BOOL AnyOuterFrameHasRing();

// The page a page's end code leads to: kPageEndNext or kPageEndPrevious by the shape and the
// members now in the model; 0 when there is none (or for any other end code).
UINT WizardNeighbour(UINT command, int endCode);
