// The styles of the calculation report: headings in "ＭＳ ゴシック", texts, tables and equations
// in "ＭＳ 明朝", all at 10 points with a leading of 5.
#pragma once

class CQorinFile;

// Hands the report's four styles to the writer (before its first record).
void SetReportStyles(CQorinFile& f);
