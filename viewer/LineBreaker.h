// Breaks a line of inline markup into lines no wider than the room they have, where the
// program's line-break rule lets text break (CLineBreakRule), and never before a subscript or
// superscript.
#pragma once

#include <vector>

#include "viewer/InlineMarkup.h"
#include "viewer/PageCanvas.h"

class CLineBreaker {
public:
    // The lines of `nodes` set in `face`, each at most `width` points wide (a single character
    // wider than `width` stands alone on its line). An empty line gives one empty line.
    static std::vector<std::vector<MarkupNode>> Break(const std::vector<MarkupNode>& nodes, const TextFace& face,
                                                      double width);
};
