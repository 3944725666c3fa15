// Lays out a tree of inline markup (texts, scripts, fractions, roots, bracket pairs) as page
// items. Widths come from the cells of the characters, so the same text measures the same on
// every device: a half-width character is half of the em wide, scripts are set smaller.
#pragma once

#include <vector>

#include "viewer/InlineMarkup.h"
#include "viewer/PageItem.h"

struct InlineBox {
    double width = 0;     // points
    double ascent = 0;    // above the baseline
    double descent = 0;   // below the baseline
};

class CInlineLayout {
public:
    // Size of a script relative to its base, and the glyph metrics used for every line box.
    static constexpr double kScriptSize = 0.6;
    static constexpr double kAscent = 0.88;
    static constexpr double kDescent = 0.12;

    static InlineBox Measure(const std::vector<MarkupNode>& nodes, const TextFace& face);
    // Appends the items that draw `nodes` with their baseline starting at `origin`.
    static void Emit(const std::vector<MarkupNode>& nodes, const TextFace& face, QPointF origin, const QColor& colour,
                     std::vector<PageItem>& out);
    // Advance of a plain text in points.
    static double Advance(const QString& text, const TextFace& face);
};
