// Breaks a line of inline markup into lines no wider than the room they have. A line breaks
// between characters, but not inside a word of half-width letters and digits (a number, a unit)
// unless that word alone is wider than the room, and never before a subscript or superscript.
// Blanks at a break are dropped, so a continuation starts with its first character.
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
