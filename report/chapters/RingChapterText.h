// Pieces the three reinforcement-ring chapters of a rectangular shaft share (ring deflection,
// joints, joint plates): which outer-frame sections they print, the section line, and lengths
// in metres printed without losing digits.
#pragma once

#include <functional>

#include "framework/core/String.h"

class CQorinFile;
struct ChapterColumns;

// TRUE when outer-frame section `section` has a reinforcement ring and so is printed.
BOOL SectionHasRing(int section);

// The section line: " 2.  深度  4.000 m ～ 8.000 m " at `indent`, then "（ｐ@_{h}＝...）" at
// column 12. `number` counts the printed sections from 1, so sections without a ring leave no
// gaps.
void WriteRingSectionLine(CQorinFile& f, int indent, int number, int section);

// For every outer-frame section with a ring: a blank line, a page feed before every section after
// the first printed, the section line, then `write`(section).
void WriteRingSections(CQorinFile& f, const ChapterColumns& columns, const std::function<void(int section)>& write);

// A length in metres (ring pitch, ring height) with at least `minDecimals` decimals and as many
// more, up to millimetres, as the value needs: 1.0 stays "1.0", 0.75 prints "0.75" and 0.125
// "0.125", where a fixed one-decimal format would print 0.8 and 0.1. `width` pads on the left
// as printf's field width does. Moved 1e-10 away from zero first, as every report value.
CString MetresText(double metres, int minDecimals = 1, int width = 0);
