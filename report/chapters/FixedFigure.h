// Embedding a fixed figure: a drawing that ships with the program in the folder "CmnDxf" beside
// it and that the report driver copies into the report folder after the chapters are written.
#pragma once

#include "framework/core/String.h"

class CQorinFile;

// TRUE when the fixed figure can reach the report: it lies in CmnDxf beside the program, or
// already in the report's output folder.
BOOL IsFixedFigureAvailable(const CQorinFile& f, LPCTSTR fileName);

// Embeds the fixed figure, or says in its place that it is missing (WriteFigureOrNotice).
void WriteFixedFigure(CQorinFile& f, LPCTSTR fileName, int width, int margin, int leading);
