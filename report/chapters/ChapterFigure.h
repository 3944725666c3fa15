// Embedding a figure that a generator or the report command wrote for the report.
#pragma once

#include "framework/core/String.h"

class CQorinFile;

// Embeds fileName with CQorinFile::WriteFigure when the figure was written (`written` TRUE);
// otherwise writes in its place the line "図「<fileName>」を作成できませんでした。", so a
// reader is not shown an empty frame as if the figure were there.
void WriteFigureOrNotice(CQorinFile& f, BOOL written, LPCTSTR fileName, int width, int margin, int leading);
