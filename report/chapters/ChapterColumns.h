// ChapterColumns: the layout every report chapter receives from the report driver.
//
// The one form of a chapter, kept by every chapter of report/chapters/:
//
//     void Write<Subject>Chapter(CQorinFile& f, const ChapterColumns& columns);
//
// The open report writer comes first, the columns second. A chapter or sub-check that writes
// one part of the model names that part in further arguments after the columns, and nothing
// else: WriteLinerPlateCheck(f, columns, section, side) writes one outer-frame section on one
// side. A chapter passes its own `columns` on unchanged to every chapter-level writer it
// calls. Chapters return nothing and keep nothing between calls; they read the project model
// and its stored results and write through `f` only.
//
// Table writers that another chapter writes again at its own margin (the soil-layer and
// pressure tables) are not chapters: they take (CQorinFile& f, int leftMargin).
//
// A default-constructed value is the report's own set: text indent 6, first value column 30,
// second value column 50, table margin 8. Columns count half-width character cells. Most
// chapters use only the indent and fix their equation margin and legend columns themselves.
#pragma once

struct ChapterColumns {
    int indent = 6;        // margin of a chapter's text lines and section heading lines
    int col1 = 30;         // first value column
    int col2 = 50;         // second value column
    int tableMargin = 8;   // margin of tables
};
