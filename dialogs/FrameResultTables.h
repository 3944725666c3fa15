// The tables of the outer-frame results, after the six section columns (SectionColumns.h) under
// two header rows: the result page fills them for the rows as typed on the outer-frame page, the
// results overview for the stored ones, through the same functions. Each lays out its own
// columns from column 6 on and fills a row per section from row 2; sizing the grid, the section
// columns and clearing what another table left are the caller's.
#pragma once

#include "calc/Records.h"
#include "framework/ui/Gdi.h"

class CInputGrid;

// The sections a table shows and what was computed for them, count entries each.
struct FrameResultRows {
    int count;
    const OuterFrame* frames;  // a section whose ringSection is -1 has no ring: its ring cells stay empty
    const OuterFrameResult* results;
    const double* designPressures;
};

// The columns each table adds after the section columns.
constexpr int kBucklingTableColumns = 2;
constexpr int kFrameStressTableColumns = 4;
constexpr int kJudgementTableColumns(int sides) { return 2 * sides; }

// qa and ph; qa is red below ph.
void FillBucklingTable(CInputGrid& grid, const LOGFONT& lf, const FrameResultRows& rows);

// σ_L, σca, σ_H, σsa of the bending check (bending) or of the compression check, in columns
// widths characters wide. A stress above its allowable value is red; a negative one is shown
// with its sign and red, except on the bending tab of a circular shaft, where it reads 計算不可, as
// a stress without bound, or any stress at or past the ring's critical pressure, does there
// (calc/CircularBendingStress.h).
void FillFrameStressTable(CInputGrid& grid, const LOGFONT& lf, const FrameResultRows& rows, BOOL bending,
                          const int (&widths)[4]);

// The judgement values of the liner, then of the ring: sides 2 gives the short and the long side
// of a rectangular frame, sides 1 the one value of an oval frame (held in the short-side field).
// A value above 1 is red; a member whose allowable compressive stress is 0.0 reads 計算不可, red.
void FillJudgementTable(CInputGrid& grid, const LOGFONT& lf, const FrameResultRows& rows, int sides,
                        LPCTSTR format);
