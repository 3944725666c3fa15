/*
 * Decides whether a fixed figure file exists in the program's CmnDxf folder or in the report's
 * output folder. Then it inserts the figure, or a notice when neither file exists.
 */
#include "report/chapters/FixedFigure.h"

#include "framework/core/Paths.h"
#include "report/QorinFile.h"
#include "report/chapters/ChapterFigure.h"

BOOL IsFixedFigureAvailable(const CQorinFile& f, LPCTSTR fileName)
{
    // The program folder is checked first; a file in either place counts as available.
    return AfxFileExists(CQorinFile::GetProgramFolder() + "CmnDxf/" + fileName) ||
           AfxFileExists(f.GetOutputFolder() + fileName);
}

void WriteFixedFigure(CQorinFile& f, LPCTSTR fileName, int width, int margin, int leading)
{
    WriteFigureOrNotice(f, IsFixedFigureAvailable(f, fileName), fileName, width, margin, leading);
}
