// Scenarios of the list, summary and quantity chapters: the frame scenarios of ChapterFixture.h
// completed with what these chapters print besides the outer frame: the limit-depth rows, the
// members of a shaft on vertical beams with their stored results, the reinforcement joints of a
// rectangular shaft, and a quantity tally counted by hand.
#pragma once

#include <string>
#include <vector>

#include "tests/chapters/ChapterFixture.h"

namespace chapter_testing {

// Circular shaft of SetUpCircular (two sections, section 2 with a ring) with two limit-depth
// rows (plate 1 without ring, plate 2 with ring 1 at 1.0 m) and a circular shaft's tally.
void SetUpCircularProject(Units units);
// Oval shaft on 3 vertical beams per side (SetUpOvalBeams, mode 0) with wales: three strut
// depths (2 m strut, 5 m strut, 8 m levelling concrete), three construction steps, two strut
// levels, stored member results (step 3's vertical beam and level 2's strut fail), levelling
// concrete in step 3, no limit-depth rows, and an oval shaft's tally.
void SetUpOvalBeamsProject(Units units);
// Rectangular shaft without vertical beams (SetUpRect(units, 0, 0)): six reinforcement joints,
// the joint plate and bolts of section 2 (the section with a ring) with their stored checks
// (the short side's bolts fail), one limit-depth row, and a rectangular shaft's tally.
void SetUpRectRingsProject(Units units);
// Rectangular shaft on one vertical beam per side (SetUpRect(units, 1, 0)) with the members
// and results of SetUpOvalBeamsProject (no wales).
void SetUpRectBeamsProject(Units units);

// The cells of the first table row of `lines` that starts with `head` (UTF-8, e.g. " 2@c;"),
// alignment codes removed; empty when there is no such row.
std::vector<std::string> TableRowCells(const std::vector<std::string>& lines, const std::string& head);

// The steel sections the member scenarios add after the ring section (catalogue index 0).
constexpr int kVerticalBeamSection = 1;
constexpr int kWaleSection = 2;
constexpr int kStrutSection = 3;

}  // namespace chapter_testing
