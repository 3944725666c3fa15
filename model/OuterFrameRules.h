// The outer-frame page's rules over its table of sections, as its OK applies them: the page, the
// recalculation and the automatic design's proposal are held against these same functions.
//
// A table is read as the page reads its grid: sections run from the first row down to the first
// row with nothing in it; each section's top is Ht or the bottom of the section above.
#pragma once

#include "calc/Records.h"
#include "calc/RingPitch.h"
#include "framework/core/String.h"

enum class OuterFrameFault {
    None,
    DepthOutOfRange,     // a section's depth outside the page's range
    NoLinerPlate,        // a section without its liner plate
    NoRingPitch,         // a ring without its pitch
    DepthsNotIncreasing, // a depth not below the one above
    DepthNotBelowTop,    // a depth not below Ht
    ValuesAfterEmptyRow, // something entered after the first empty row
    NoSection,           // no section at all
    LastNotAtBottom,     // the last section does not end at H + Ht
    PitchAgainstLength,  // a ring section but the last that is not a whole number of pitches long
    PitchOutOfRange,     // a ring pitch outside the page's range
    PitchNotOnStep,      // a ring pitch off the half-metre steps
};

// The column of the page's grid a fault is shown in.
enum class OuterFrameColumn { Depth = 1, Plate = 2, Ring = 3, Pitch = 4 };

struct OuterFrameCheck {
    OuterFrameFault fault = OuterFrameFault::None;
    int row = 0;                                    // the row (0-based) the fault is shown on
    OuterFrameColumn column = OuterFrameColumn::Depth;
    int sectionCount = 0;                           // the sections counted before the rule that failed
};

// A section's length: its bottom less its top. What sets a section's length derives it so, and
// what reads a section where a file may hold another length (the side view) takes it from here.
inline double SectionLength(const OuterFrame& f) { return f.zBottom - f.zTop; }

// Where section i begins: at the bottom of the section above it, the first at the shaft's top
// (Ht, shaftTop). The page derives every stored top from this, and what reads a section whose
// top may never have been derived (a project saved with its inputs only) takes it from here.
inline double SectionTop(const OuterFrame* sections, int i, double shaftTop)
{
    return i == 0 ? shaftTop : sections[i - 1].zBottom;
}

// The page's rules, in the order its OK applies them, over rowCount rows (up to kMaxOuterFrames);
// the first that fails. Every section's length is taken from the depths, whatever the rows hold.
OuterFrameCheck CheckOuterFrameRows(const OuterFrame* rows, int rowCount, const DesignConditions& dc);

// The ring rules alone over count sections whose depths already passed: that a ring section but
// the last is a whole number of pitches long, then that every pitch lies in its range and on its
// step.
OuterFrameCheck CheckRingPitches(const OuterFrame* sections, int count, const DesignConditions& dc);

// The page's message for a fault (Ht and H + Ht from dc where the message names them).
CString OuterFrameFaultText(OuterFrameFault fault, const DesignConditions& dc);
