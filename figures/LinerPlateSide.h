// The liner plate of a side view: the wall outline with its inner faces, and left of it the
// depth dimensions (total depth, the part above or below the ground, each plate band) and the
// plate thickness of every band.
#pragma once

#include <functional>
#include <vector>

#include "figures/FigureDC.h"
#include "figures/SideCalloutColumn.h"
#include "figures/SideViewTables.h"

// What differs between the figure pane and the scaling dialog.
struct LinerPlateDimensionStyle {
    int extraMm = 0;                         // added to the 16, 10 and 4 mm dimension offsets
    BOOL newChainAfterAboveGround = TRUE;    // the bands start a chain of their own when Ht < 0
    LPCTSTR thicknessFormat = "t = %3.1lfmm";
    // Device units a metre of depth, where known: a label of a span thinner than two rows is
    // led to the row its middle depth rounds to.
    double scale = 0;
    // Where given, a label with no room beside its own span (a short section's length or
    // thickness, the span from the ground to the shaft's top) is handed to this column instead
    // of giving way, while the column holds them all; the caller draws the column.
    CSideCalloutColumn* callouts = nullptr;
    // Whether the column, where it holds not all, may hold the labels without the supports'
    // distances, those then standing by their line (from the first window's pane up: below it
    // labels may give way, which reads better than a column whose leaders bunch).
    bool columnWithoutDistances = false;
    // A pane below the first window's: there the total depth, by its line, gives way where the
    // column's leaders cross it wherever it stands (written across beside its line first).
    bool belowTheFirstWindow = false;
    // Drawn once every line of the chains is known, before their labels are placed (the column
    // of callouts, whose leaders the labels then keep clear of).
    std::function<void()> beforeTheLabels;
};

// side: top = the ground line, bottom = the shaft bottom; ht = trunc(Ht x scale); topDepth and
// depth are Ht and H in metres.
void DrawLinerPlateSide(CFigureDC* dc, const CRect& side, int ht, int halfMm, const std::vector<PlateBand>& bands,
                        double topDepth, double depth, const LinerPlateDimensionStyle& style);
