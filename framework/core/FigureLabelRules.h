// How the figures place their labels: the screen figures (figures/, CFigureDC and
// CDimensionLabelPlacer) and the report figures (report/, CFigureCanvas::DrawClearText). The
// rules both follow live here; where they differ, the reason is told here once.
//
// One rule: a label is tried at its places in order, the place its figure's rule gives it
// first, and takes the first where it is clear of what is drawn; a text keeps its distance
// from the other texts (TextTooClose) and no line runs through it.
//
// Where no place is clear, they differ on purpose. The screen pane has a fixed size: a label
// pushed beyond it is lost, so the screen takes the place that scores least (the fewest texts
// and lines it meets, inside the pane). A report figure is laid out by the viewer from the
// extents of what it draws, so a label stepped farther out on its leader always stays on the
// page: the report steps aside until it is clear, or takes its last step.
//
// Trying a layout without drawing it differs as well. The screen decides among orders of
// chains in the middle of a figure already drawn in part: BeginTrial/EndTrial on the one
// context keeps what stands and forgets the trial. A report figure is decided before any of it
// is drawn: it is laid out once on a canvas of its own that draws nothing, and the labels that
// stepped aside are read back from it.
#pragma once

#include "framework/core/BoxGeometry.h"

// Whether a text stands too close to another box to read apart from it. End to end in the
// text's reading direction (along x when readsAlongX) the two keep at least one character's
// width between them, else they read as one ("0.500" and "0.500" as "0.5000.500"); side by
// side a quarter of the text's height. Boxes as for BoxesOverlap; text the text's box.
inline bool TextTooClose(double l1, double t1, double r1, double b1, double l2, double t2, double r2, double b2,
                         bool readsAlongX, double characterWidth)
{
    const double height = readsAlongX ? b1 - t1 : r1 - l1;
    const double dx = readsAlongX ? characterWidth : height / 4, dy = readsAlongX ? height / 4 : characterWidth;
    return BoxesOverlap(l1 - dx, t1 - dy, r1 + dx, b1 + dy, l2, t2, r2, b2);
}
