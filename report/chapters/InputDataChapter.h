// The chapter "入力データ一覧": the project's inputs as lists and tables: file and project name,
// design conditions, soil layers, adopted earth pressure, outer-frame members, the members of
// the shape (construction steps, vertical beam, wales and struts, or reinforcement joints) and
// the two member catalogues.
//
// It prints stored inputs only, with one write to the model: finding an outer-frame section with
// a reinforcement ring sets g_HasReinforcementRings to 1 (it is never cleared here).
#pragma once

#include "report/chapters/ChapterColumns.h"

class CQorinFile;

// documentTitle is the open project file's name, printed as the file name.
void WriteInputDataChapter(CQorinFile& f, const ChapterColumns& columns, const char* documentTitle);

// The sections of the chapter; `indent` is the chapter's indent, used for titles and as the
// margin of the tables. Every table is followed by one blank line.
void WriteInputConditionsTable(CQorinFile& f, const ChapterColumns& columns, const char* documentTitle);
void WriteInputPressureTable(CQorinFile& f, int indent);
void WriteInputFrameMemberTable(CQorinFile& f, int indent);
void WriteInputLinerPlateTable(CQorinFile& f, int indent);
void WriteInputSteelTable(CQorinFile& f, int indent);
