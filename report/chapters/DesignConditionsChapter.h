// The chapter "設計条件": shaft type and dimensions, depth of the shaft top, the earth-pressure
// method with its soil-layer table, surcharge, allowable stresses, Young's modulus and the
// groundwater. It prints stored inputs only.
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

void WriteDesignConditionsChapter(CQorinFile& f, const ChapterColumns& columns);

// The soil-layer tables of the at-rest and of the Coulomb method at leftMargin, each followed
// by one blank line; the input-data list writes them again.
void WriteSoilTableKs(CQorinFile& f, int leftMargin);
void WriteSoilTableCoulomb(CQorinFile& f, int leftMargin);
