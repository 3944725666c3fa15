// The chapter "外力": the earth- and water-pressure figure, the earth-pressure table with its
// formula and legend, the water-pressure table and the design lateral pressure of every
// outer-frame section.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteExternalForceChapter(CQorinFile& f, const ChapterColumns& columns);

// The pressure tables at leftMargin, each followed by one blank line; the input-data list
// writes the earth-pressure tables again.
void WriteEarthPressureTableKs(CQorinFile& f, int leftMargin);
void WriteEarthPressureTableCoulomb(CQorinFile& f, int leftMargin);
void WriteWaterPressureTable(CQorinFile& f, int leftMargin);
void WriteLateralPressureTable(CQorinFile& f, int leftMargin);
