// How the figures place their labels: the screen figures (figures/, CFigureDC and
// CDimensionLabelPlacer) and the report figures (report/, CFigureCanvas::DrawClearText). The
// rules both follow live here; where they differ, the reason is told here once.
//
// One rule: a label is tried at its places in order, the place its figure's rule gives it
// first, and takes the first where it is clear of what is drawn; a text keeps its distance
// from the other texts (TextTooClose) and no line runs through it. End to end, two texts keep
// the width of the wider of their characters: the smaller text's gap would read as a joint in
// the larger. Each side measures a character its own way and passes it in: the screen in
// pixels of the real font (a text's width over its bytes), the report in drawing units, where
// the viewer sets a half-width character half the text height wide.
//
// Side by side the two differ on purpose. On screen a label keeps a quarter of its height from
// the texts beside it: pixels are coarse and a label touching the next row reads as part of it.
// A report figure is printed finely and stacks its values row on row (the depth column, the
// pressure values): it asks only that texts side by side do not overlap.
//
// Where no place is clear, they differ on purpose. The screen pane has a fixed size: a label
// pushed beyond it is lost, so the screen takes, of the places inside the pane whose middle
// stands nearer the label's own dimension line than any other, the one that scores least (the
// fewest texts and lines it meets); a label crowded over its own span still says what it
// measures, one beside another span says something else. A report figure is laid out by the
// viewer from the extents of what it draws, so a label stepped farther out on its leader
// always stays on the page: the report steps aside until it is clear, or takes its last step.
//
// Trying a layout without drawing it differs as well. The screen decides among orders of
// chains, and of neighbouring labels within a chain where a label placed early leaves a later
// one no clear place, in the middle of a figure already drawn in part: a trial on the one
// context keeps what stands and forgets what the trial placed. A report figure is decided before any of it
// is drawn: it is laid out once on a canvas of its own that draws nothing, and the labels that
// stepped aside are read back from it.
#pragma once

#include "framework/core/BoxGeometry.h"

// How far apart two texts end to end keep: the width of the wider of their characters.
constexpr double EndToEndRoom(double characterWidth, double otherCharacterWidth)
{
    return characterWidth > otherCharacterWidth ? characterWidth : otherCharacterWidth;
}

// What one text keeps from another end to end, its part of EndToEndRoom. White inside a text
// narrower than a character reads as a joint between its characters: the text keeps its
// character's width. White of a character or more reads as a break between its words, and
// the break between two texts must read wider: at least one unit wider (least), and where the
// figure has room a character wider (wanted), which reads apart at a glance.
// In a monospaced font a space is a character's width and glyphs that ink their whole cell
// ("t = 5.3mm" on screen) leave exactly that between words, so two such texts a character
// apart read as one; in a proportional font a space is narrower than a character and the
// character's width stays enough.
struct TextEndToEnd {
    double least = 0;
    double wanted = 0;
};
constexpr TextEndToEnd TextEndToEndRoom(double characterWidth, double widestWordSpace)
{
    if (widestWordSpace < characterWidth) return TextEndToEnd{characterWidth, characterWidth};
    return TextEndToEnd{widestWordSpace + 1, widestWordSpace + characterWidth};
}

// Whether a text stands too close to another box to read apart from it. End to end in the
// text's reading direction (along x when readsAlongX) the two keep at least EndToEndRoom of
// their characters' widths between them, else they read as one ("0.500" and "0.500" as
// "0.5000.500"); side by side sideRoom. Boxes as for BoxesOverlap, in either direction of y;
// the first is the text's box, characterWidth its character's width, otherCharacterWidth the
// other's.
inline bool TextTooClose(double l1, double t1, double r1, double b1, double l2, double t2, double r2, double b2,
                         bool readsAlongX, double characterWidth, double otherCharacterWidth, double sideRoom)
{
    const double endToEnd = EndToEndRoom(characterWidth, otherCharacterWidth);
    const double dx = readsAlongX ? endToEnd : sideRoom, dy = readsAlongX ? sideRoom : endToEnd;
    return BoxesOverlap(l1 - dx, t1 - dy, r1 + dx, b1 + dy, l2, t2, r2, b2);
}
